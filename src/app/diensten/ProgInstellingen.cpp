#include "diensten/ProgInstellingen.h"

#include "diensten/BestandOpzij.h"
#include "diensten/Eu.h"
#include "model/BestandsGetal.h"
#include "model/GewoonBestand.h"
#include "model/ProjectData.h"
#include "model/TekstRegels.h"
#include "model/Windows1252.h"
#include "telling/TellingIndeling.h"
#include "telling/TellingTeksten.h"
#include "toolkit/EVcl.h"
#include "toolkit/Thema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <variant>

namespace {

using Record = ProgrammaInstellingenRecord;
using Veld = std::variant<QString Record::*, int Record::*, bool Record::*>;

struct Sleutel {
    const char* naam;
    Veld veld;
};

// The keys in the order the file lists them.
const std::array<Sleutel, 13> Sleutels = {{
    {"FontName", &Record::FontName},
    {"FontSize", &Record::FontSize},
    {"LineWidth", &Record::LineWidth},
    {"PathToPelvaro", &Record::PathToPelvaro},
    {"InterfaceTheme", &Record::InterfaceTheme},
    {"CheckForUpdates", &Record::CheckForUpdates},
    {"CheckForUpdatesDate", &Record::CheckForUpdatesDate},
    {"CheckForUpdatesVersion", &Record::CheckForUpdatesVersion},
    {"MainWindowMaximized", &Record::MainWindowMaximized},
    {"MainWindowLeft", &Record::MainWindowLeft},
    {"MainWindowTop", &Record::MainWindowTop},
    {"MainWindowWidth", &Record::MainWindowWidth},
    {"MainWindowHeight", &Record::MainWindowHeight},
}};

const QString SectieKop = QStringLiteral("[**General variables**]");
// Keys the reader of the general section does not know, so an older reader
// passes over them.
const QString TellingSectieKop = QStringLiteral("[**Telling inlezen**]");
const QLatin1String KolomSleutel("Kolom");
const QLatin1String PaeFactorSleutel("PaeFactor");
// The file holds a few short lines; a path is at most a few kilobytes. The
// reader refuses a longer file, so the writer never writes one.
constexpr qsizetype GrootsteBestandsLengte = 64 * 1024;
const QString RegelEinde = QStringLiteral("\r\n");
const QString OnleesbaarAchtervoegsel = QStringLiteral(".onleesbaar");

// Set when a file the reader refused is still in place: saving would
// overwrite what the user may yet want back.
bool NietOverschrijven = false;

QString ApplicatieNaam()
{
    return QString::fromLatin1(vdl::ApplicatieNaam);
}

Record Standaard()
{
    Record record;
    record.FontName = QFontDatabase::families().contains(QStringLiteral("Segoe UI")) ? QStringLiteral("Segoe UI")
                                                                                     : QStringLiteral("Arial");
    record.PathToPelvaro = QStandardPaths::findExecutable(PelvaroProgramma());
    return record;
}

// Takes one key's value; false with the message when an integer is not one.
bool WaardeZetten(Record& record, const Sleutel& sleutel, const QString& waarde, QString& fout)
{
    if (auto* tekst = std::get_if<QString Record::*>(&sleutel.veld)) {
        record.*(*tekst) = waarde;
    } else if (auto* geheel = std::get_if<int Record::*>(&sleutel.veld)) {
        const auto getal = vdl::BestandsTekstNaarInt(waarde.toStdString());
        if (!getal) {
            fout = QString::fromStdString(vdl::GeenGeldigeIntegerMelding(waarde.toStdString()));
            return false;
        }
        record.*(*geheel) = *getal;
    } else {
        auto* waarOnwaar = std::get_if<bool Record::*>(&sleutel.veld);
        record.*(*waarOnwaar) = *waarOnwaar == &Record::MainWindowMaximized ? waarde == QLatin1String("1")
                                                                            : Eu::TekstNaarBool(waarde, true);
    }
    return true;
}

// Reads the key lines below the section header into the record; stops at the
// first integer that is not one and returns its message.
QString RegelsLezen(const std::vector<std::string_view>& regels, Record& record)
{
    const std::string kop = SectieKop.toStdString();
    auto regel = std::find(regels.begin(), regels.end(), kop);
    if (regel == regels.end())
        return {};
    for (++regel; regel != regels.end(); ++regel) {
        const std::size_t p = regel->find('=');
        if (p == std::string_view::npos)
            continue;
        const QString sleutel = QString::fromUtf8(regel->data(), qsizetype(p));
        for (const Sleutel& bekend : Sleutels) {
            if (sleutel.compare(QLatin1String(bekend.naam), Qt::CaseInsensitive) != 0)
                continue;
            const std::string_view waarde = regel->substr(p + 1);
            QString fout;
            if (!WaardeZetten(record, bekend, QString::fromUtf8(waarde.data(), qsizetype(waarde.size())), fout))
                return fout;
            break;
        }
    }
    return {};
}

// "Kolom3" for the name "Kolom": the name, in any case, and a number.
bool GenummerdeSleutel(const QString& sleutel, QLatin1String naam)
{
    if (!sleutel.startsWith(naam, Qt::CaseInsensitive) || sleutel.size() == naam.size())
        return false;
    const QStringView nummer = QStringView(sleutel).mid(naam.size());
    return std::all_of(nummer.begin(), nummer.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "7;licht;R7": stream, class and the header, which may hold anything else.
std::optional<OnthoudenTellingKolom> KolomUitTekst(const QString& waarde)
{
    const qsizetype na = waarde.indexOf(QLatin1Char(';'));
    const qsizetype klasseEind = na < 0 ? -1 : waarde.indexOf(QLatin1Char(';'), na + 1);
    if (klasseEind < 0)
        return std::nullopt;
    const QString stroomTekst = waarde.left(na);
    bool getal = false;
    const int stroom = stroomTekst.toInt(&getal);
    if (!getal || stroomTekst != QString::number(stroom) || stroom < 0 || stroom > vdl::AantalStromen)
        return std::nullopt;
    const QString klasse = waarde.mid(na + 1, klasseEind - na - 1);
    if (klasse.isEmpty())
        return std::nullopt;
    return OnthoudenTellingKolom{waarde.mid(klasseEind + 1), stroom, klasse};
}

// "middelzwaar;1,5".
std::optional<OnthoudenPaeFactor> PaeFactorUitWaarde(const QString& waarde)
{
    const qsizetype na = waarde.indexOf(QLatin1Char(';'));
    if (na <= 0)
        return std::nullopt;
    const auto factor = vdl::PaeFactorUitTekst(waarde.mid(na + 1).toStdString());
    if (!factor)
        return std::nullopt;
    return OnthoudenPaeFactor{waarde.left(na), *factor};
}

// The mapping remembered for "Telling inlezen". A value that does not read
// is passed over: the dialog then maps that column as it would unremembered.
void TellingSectieLezen(const std::vector<std::string_view>& regels, Record& record)
{
    const std::string kop = TellingSectieKop.toStdString();
    auto regel = std::find(regels.begin(), regels.end(), kop);
    if (regel == regels.end())
        return;
    for (++regel; regel != regels.end() && !regel->starts_with('['); ++regel) {
        const std::size_t p = regel->find('=');
        if (p == std::string_view::npos)
            continue;
        const QString sleutel = QString::fromUtf8(regel->data(), qsizetype(p));
        const std::string_view rest = regel->substr(p + 1);
        const QString waarde = QString::fromUtf8(rest.data(), qsizetype(rest.size()));
        if (GenummerdeSleutel(sleutel, KolomSleutel)) {
            const auto kolom = KolomUitTekst(waarde);
            const auto zelfdeKop = [&](const OnthoudenTellingKolom& k) { return k.Kop == kolom->Kop; };
            if (kolom && std::none_of(record.TellingKolommen.begin(), record.TellingKolommen.end(), zelfdeKop))
                record.TellingKolommen.push_back(*kolom);
        } else if (GenummerdeSleutel(sleutel, PaeFactorSleutel)) {
            const auto factor = PaeFactorUitWaarde(waarde);
            const auto zelfdeKlasse = [&](const OnthoudenPaeFactor& f) { return f.Klasse == factor->Klasse; };
            if (factor &&
                std::none_of(record.TellingPaeFactoren.begin(), record.TellingPaeFactoren.end(), zelfdeKlasse))
                record.TellingPaeFactoren.push_back(*factor);
        }
    }
}

// A text that would not come back from the file as it is (a line end, a
// character Windows-1252 lacks) is not written: it could never match again.
bool KomtOngewijzigdTerug(const QString& tekst)
{
    const std::string utf8 = tekst.toStdString();
    return !tekst.contains(QLatin1Char('\r')) && !tekst.contains(QLatin1Char('\n')) &&
           vdl::VanWindows1252(vdl::NaarWindows1252(utf8)) == utf8;
}

QString TellingSectieTekst(const Record& record)
{
    QString regels;
    int nummer = 0;
    for (const OnthoudenTellingKolom& kolom : record.TellingKolommen) {
        if (KomtOngewijzigdTerug(kolom.Kop) && KomtOngewijzigdTerug(kolom.Klasse) &&
            !kolom.Klasse.contains(QLatin1Char(';')))
            regels += KolomSleutel + QString::number(++nummer) + QLatin1Char('=') + QString::number(kolom.Stroom) +
                      QLatin1Char(';') + kolom.Klasse + QLatin1Char(';') + kolom.Kop + RegelEinde;
    }
    nummer = 0;
    for (const OnthoudenPaeFactor& factor : record.TellingPaeFactoren) {
        if (KomtOngewijzigdTerug(factor.Klasse) && !factor.Klasse.contains(QLatin1Char(';')))
            regels += PaeFactorSleutel + QString::number(++nummer) + QLatin1Char('=') + factor.Klasse +
                      QLatin1Char(';') + QString::fromStdString(vdl::PaeFactorTekst(factor.PaeHonderdsten)) +
                      RegelEinde;
    }
    return regels.isEmpty() ? QString() : RegelEinde + TellingSectieKop + RegelEinde + regels;
}

QString WaardeTekst(const Record& record, const Veld& veld)
{
    if (auto* tekst = std::get_if<QString Record::*>(&veld))
        return record.*(*tekst);
    if (auto* geheel = std::get_if<int Record::*>(&veld))
        return QString::number(record.*(*geheel));
    return Eu::BoolNaarTekst(record.*std::get<bool Record::*>(veld));
}

QString InstellingenTekst(const Record& record)
{
    QString tekst = QLatin1Char('[') + ApplicatieNaam() + QLatin1String(" settings]") + RegelEinde + RegelEinde +
                    SectieKop + RegelEinde;
    for (const Sleutel& sleutel : Sleutels)
        tekst += QLatin1String(sleutel.naam) + QLatin1Char('=') + WaardeTekst(record, sleutel.veld) + RegelEinde;
    return tekst + TellingSectieTekst(record);
}

QByteArray Bestandsinhoud(const Record& record)
{
    return QByteArray::fromStdString(vdl::NaarWindows1252(InstellingenTekst(record).toStdString()));
}

// A text too long for the file, which no real font name or path is, goes
// back to its default, the longest first, until the file fits.
QByteArray PassendeBestandsinhoud(Record record)
{
    QByteArray inhoud = Bestandsinhoud(record);
    if (inhoud.size() <= GrootsteBestandsLengte)
        return inhoud;
    // The count mapping goes first: losing it costs the least.
    record.TellingKolommen.clear();
    record.TellingPaeFactoren.clear();
    inhoud = Bestandsinhoud(record);
    if (inhoud.size() <= GrootsteBestandsLengte)
        return inhoud;
    std::vector<QString Record::*> teksten;
    for (const Sleutel& sleutel : Sleutels)
        if (auto* tekst = std::get_if<QString Record::*>(&sleutel.veld))
            teksten.push_back(*tekst);
    std::stable_sort(teksten.begin(), teksten.end(),
                     [&](auto a, auto b) { return (record.*a).size() > (record.*b).size(); });
    const Record standaard = Standaard();
    for (QString Record::*tekst : teksten) {
        record.*tekst = standaard.*tekst;
        inhoud = Bestandsinhoud(record);
        if (inhoud.size() <= GrootsteBestandsLengte)
            break;
    }
    return inhoud;
}

QString OnleesbaarMelding(const QString& pad, const QString& opzij)
{
    if (!opzij.isEmpty())
        return QLatin1String("Het instellingenbestand \"") + pad +
               QLatin1String("\" is niet te lezen. Het is bewaard als \"") + opzij +
               QLatin1String("\"; het programma start met de standaardinstellingen.");
    return QLatin1String("Het instellingenbestand \"") + pad +
           QLatin1String(
               "\" is niet te lezen en kan niet opzij worden gezet. Het programma start met de "
               "standaardinstellingen en laat het bestand bij afsluiten ongemoeid.");
}

struct Gelezen {
    QString fout;            // the message of an integer that is none
    bool geweigerd = false;  // there is a file, but not one the reader takes
};

Gelezen Lezen()
{
    Record& instellingen = ProgrammaInstellingen();
    instellingen = Standaard();
    // A folder, a FIFO, a file that cannot be opened or one far larger
    // than any settings file is not read: the defaults stay.
    const QString pad = InstellingenBestand();
    const vdl::GelezenBestand bestand =
        vdl::LeesGewoonBestand(QFile::encodeName(pad).toStdString(), GrootsteBestandsLengte);
    if (bestand.uitkomst != vdl::LeesUitkomst::Gelezen) {
        struct stat status {};
        const bool ontbreekt = ::stat(QFile::encodeName(pad).constData(), &status) != 0 && errno == ENOENT;
        return {QString(), !ontbreekt};
    }
    const std::string tekst = vdl::VanWindows1252(bestand.inhoud);
    const std::vector<std::string_view> regels = vdl::TekstRegels(tekst);
    TellingSectieLezen(regels, instellingen);
    return {RegelsLezen(regels, instellingen), false};
}

void OpslaanMislukt(const QString& pad)
{
    EVcl::MesError(ApplicatieNaam(), QString(),
                   QLatin1String("Kan instellingenbestand \"") + pad +
                       QLatin1String("\" niet opslaan. Mogelijk geen schrijfrechten of schijf is schrijfbeveiligd."),
                   QStringLiteral("&OK"));
}

}  // namespace

bool ThemaVolgensInstellingen()
{
    ProgrammaInstellingenRecord& instellingen = ProgrammaInstellingen();
    const Thema::Toepassing toepassing = Thema::ThemaToepassen(instellingen.InterfaceTheme);
    Eu::Log(QStringLiteral("EVcl ThemaToepassen InterfaceTheme=%1>%2 DesktopDonker=%3 Donker=%4")
                .arg(instellingen.InterfaceTheme)
                .arg(toepassing.besluit.interfaceTheme)
                .arg(toepassing.desktopDonker)
                .arg(toepassing.besluit.donker));
    instellingen.InterfaceTheme = toepassing.besluit.interfaceTheme;
    return toepassing.nuDonker;
}

QString PelvaroProgramma()
{
    return QStringLiteral("pelvaro");
}

ProgrammaInstellingenRecord& ProgrammaInstellingen()
{
    static ProgrammaInstellingenRecord instellingen = Standaard();
    return instellingen;
}

QString InstellingenBestand()
{
    return Eu::AppDataMap() + ApplicatieNaam() + QLatin1Char('/') + ApplicatieNaam() + QLatin1String(".ini");
}

QString InstellingenLezen()
{
    return Lezen().fout;
}

void InstellingenOphalen()
{
    const Gelezen gelezen = Lezen();
    NietOverschrijven = false;
    if (gelezen.geweigerd) {
        const QString pad = InstellingenBestand();
        const QString opzij = BestandOpzijZetten(pad, OnleesbaarAchtervoegsel);
        NietOverschrijven = opzij.isEmpty();
        EVcl::MesWarning(ApplicatieNaam(), QString(), OnleesbaarMelding(pad, opzij), QStringLiteral("&OK"));
    }
    if (!gelezen.fout.isEmpty())
        EVcl::MesError(ApplicatieNaam(), QString(), gelezen.fout, QStringLiteral("&OK"));
}

bool InstellingenOpslaan(const QWidget& hoofdVenster)
{
    Record& instellingen = ProgrammaInstellingen();
    instellingen.MainWindowMaximized = hoofdVenster.isMaximized();
    // The inside of the window, which HerstelVensterPlaats restores exactly.
    const QRect plaats = hoofdVenster.geometry();
    instellingen.MainWindowLeft = plaats.x();
    instellingen.MainWindowTop = plaats.y();
    instellingen.MainWindowWidth = plaats.width();
    instellingen.MainWindowHeight = plaats.height();

    // Said so at the start already.
    if (NietOverschrijven)
        return false;
    const QString pad = InstellingenBestand();
    QDir().mkpath(QFileInfo(pad).path());
    // QSaveFile replaces the old settings only once the new ones are complete.
    QSaveFile bestand(pad);
    const QByteArray inhoud = PassendeBestandsinhoud(instellingen);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(inhoud) != inhoud.size() || !bestand.commit()) {
        OpslaanMislukt(pad);
        return false;
    }
    return true;
}
