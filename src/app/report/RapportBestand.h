#pragma once

#include "metafile/Metafile.h"

#include <QString>

#include <string>
#include <vector>

// The title a report file and a print job carry: "Vandrelo 3.1 - Kruispunt.vdl"
// for the project file `projectBestand`, as the main window's caption.
QString RapportTitel(const QString& projectBestand);

// Writes a composed page to `pad`, in the format its extension names: ".wmf"
// (placeable Windows metafile), ".pdf" (an A4 page with searchable text),
// ".svg" (A4 in size, the page's pixels as its view box) or ".png" (the
// page's own size in pixels); a PDF and an SVG carry `titel`. The file is
// replaced only once it is complete. Returns an empty text, or the Dutch
// message of what went wrong.
QString RapportBestandSchrijven(const vdl::Metafile& pagina, vdl::RgbKleur achtergrond, const QString& pad,
                                const QString& titel);
// The same with `pad` in bytes as the system spells it, UTF-8 or not (a name
// from the command line).
QString RapportBestandSchrijven(const vdl::Metafile& pagina, vdl::RgbKleur achtergrond, const std::string& pad,
                                const QString& titel);

// Several pages, one after the other, in one A4 PDF at `pad` (bytes); as above.
QString RapportPdfSchrijven(const std::vector<const vdl::Metafile*>& paginas, const std::string& pad,
                            const QString& titel);

// Whether RapportBestandSchrijven knows the extension of `pad`.
bool RapportBestandsTypeBekend(const QString& pad);

// The bytes of the file for `extensie` ("wmf", "pdf", "svg" or "png");
// nothing for another extension.
QByteArray RapportBestandInhoud(const vdl::Metafile& pagina, vdl::RgbKleur achtergrond, const QString& extensie,
                                const QString& titel);
