#!/usr/bin/env bash
# Installs the build into a temporary folder under /usr and checks the tree:
# every file where the desktop and the program look for it, the desktop file
# valid, the MIME type readable by the desktop's own tool, the manual page
# rendering without warnings, the installed program computing a project,
# and the network library only in the download module.
#   InstallatieProef.sh BOUWMAP DATAMAP_VANAF_PROGRAMMA PROJECT.vdl MODULEMAP_VANAF_PROGRAMMA
set -euo pipefail
bouw="$1"
datamapVanafProgramma="$2"
project="$3"
modulemapVanafProgramma="$4"

tijdelijk="$(mktemp -d)"
trap 'rm -rf "$tijdelijk"' EXIT
boom="$tijdelijk/boom"
fouten=0
fout() { echo "FOUT: $*" >&2; fouten=$((fouten + 1)); }

DESTDIR="$boom" cmake --install "$bouw" --prefix /usr > "$tijdelijk/install.log"
usr="$boom/usr"
downloadModule="$(realpath -m --relative-to="$usr" "$usr/bin/$modulemapVanafProgramma/vandrelo-download.so")"

verwacht=(
  bin/vandrelo
  "$downloadModule"
  share/vandrelo/LeesMij.txt
  share/applications/vandrelo.desktop
  share/mime/packages/vandrelo.xml
  share/icons/hicolor/scalable/apps/vandrelo.svg
  share/man/man1/vandrelo.1.gz
  share/doc/vandrelo/copyright
  share/doc/vandrelo/changelog.gz
)
for maat in 16 22 24 32 48 64 128 256; do
  verwacht+=("share/icons/hicolor/${maat}x${maat}/apps/vandrelo.png")
done
for bestand in "${verwacht[@]}"; do
  [ -s "$usr/$bestand" ] || fout "$bestand ontbreekt of is leeg"
done
# Nothing installed that this list does not know.
(cd "$usr" && find . -type f | sed 's|^\./||' | sort) > "$tijdelijk/geinstalleerd"
printf '%s\n' "${verwacht[@]}" | sort > "$tijdelijk/verwacht"
if ! diff -u "$tijdelijk/verwacht" "$tijdelijk/geinstalleerd"; then
  fout "andere bestanden geïnstalleerd dan verwacht"
fi

# The PNG icons are the sizes their folders name.
for maat in 16 48 256; do
  kop="$(od -An -tx1 -j16 -N8 "$usr/share/icons/hicolor/${maat}x${maat}/apps/vandrelo.png" | tr -d ' \n')"
  [ "$kop" = "$(printf '%08x%08x' "$maat" "$maat")" ] || fout "icoon ${maat}x${maat} heeft kop $kop"
done

# Where the installed program looks for the files that come with it.
[ -f "$usr/bin/$datamapVanafProgramma/LeesMij.txt" ] ||
  fout "het programma zoekt LeesMij.txt in bin/$datamapVanafProgramma, daar staat het niet"

# The program maps the network library only when it loads the module. (The
# tables are read whole first: grep -q stops early, which pipefail would
# take for a failing readelf.)
programmaNodig="$(readelf -d "$usr/bin/vandrelo")"
moduleNodig="$(readelf -d "$usr/$downloadModule")"
moduleSymbolen="$(readelf -W --dyn-syms "$usr/$downloadModule")"
if grep -q 'libQt6Network' <<< "$programmaNodig"; then
  fout "bin/vandrelo is gekoppeld aan libQt6Network"
fi
grep -q 'libQt6Network' <<< "$moduleNodig" || fout "$downloadModule gebruikt libQt6Network niet"
grep -q ' VandreloDownloadStarten$' <<< "$moduleSymbolen" ||
  fout "$downloadModule heeft geen ingang VandreloDownloadStarten"

desktop-file-validate "$usr/share/applications/vandrelo.desktop" || fout "desktop-bestand ongeldig"
grep -qx 'Exec=vandrelo %f' "$usr/share/applications/vandrelo.desktop" || fout "Exec zonder %f"
grep -qx 'MimeType=application/x-vandrelo-project;' "$usr/share/applications/vandrelo.desktop" ||
  fout "desktop-bestand noemt het projecttype niet"

# update-mime-database reads the type as a desktop does; it rejects a file it
# cannot parse (and notes a folder outside the search path).
mime="$tijdelijk/mime"
mkdir -p "$mime/packages"
cp "$usr/share/mime/packages/vandrelo.xml" "$mime/packages/"
if XDG_DATA_DIRS="$tijdelijk" update-mime-database "$mime" > "$tijdelijk/mime.log" 2>&1 && ! [ -s "$tijdelijk/mime.log" ]; then
  grep -qx 'application/x-vandrelo-project:\*\.vdl' "$mime/globs" || fout "MIME-type zonder *.vdl"
  grep -q '<comment xml:lang="nl">Vandrelo-projectbestand</comment>' \
    "$mime/application/x-vandrelo-project.xml" || fout "MIME-type zonder Nederlandse omschrijving"
else
  cat "$tijdelijk/mime.log" >&2
  fout "update-mime-database leest vandrelo.xml niet"
fi

# The manual page renders without a single warning from groff, and names
# every option of the program.
handleiding="$usr/share/man/man1/vandrelo.1.gz"
zcat "$handleiding" | groff -man -ww -z -Tutf8 2> "$tijdelijk/man.fout" || fout "groff faalt"
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$handleiding" > "$tijdelijk/man.txt" 2>> "$tijdelijk/man.fout" ||
  fout "man -l faalt"
if [ -s "$tijdelijk/man.fout" ]; then
  cat "$tijdelijk/man.fout" >&2
  fout "meldingen bij het opmaken van de handleiding"
fi
for optie in --bereken --groei --rapport --module --uit --breedte --van --tot --stap --help; do
  grep -q -- "$optie" "$tijdelijk/man.txt" || fout "de handleiding noemt $optie niet"
done

# The installed program runs and computes a project.
uit="$("$usr/bin/vandrelo" --bereken "$project")" || fout "vandrelo --bereken faalt"
case "$uit" in
  '{"Bestand": '*'"Harders": {'*) ;;
  *) fout "vandrelo --bereken gaf: $uit" ;;
esac

[ "$fouten" -eq 0 ] || { echo "$fouten fouten" >&2; exit 1; }
echo "Installatie in orde"
