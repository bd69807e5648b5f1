// Any bytes as the settings file at start-up. What reads is written back at
// the end of the run; the next start must read that file and write the same
// one again, or a setting drifts from run to run.

#include "Eis.h"
#include "TijdelijkBestand.h"

#include "diensten/Eu.h"
#include "diensten/ProgInstellingen.h"
#include "toolkit/EVcl.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <cstddef>
#include <cstdint>

namespace {

const TijdelijkBestand& InstellingenMap()
{
    static const TijdelijkBestand bestand("Vandrelo/Vandrelo.ini");
    return bestand;
}

QByteArray Inhoud(const std::string& naam)
{
    QFile bestand(QString::fromStdString(naam));
    Eis(bestand.open(QIODevice::ReadOnly), "het instellingenbestand is er niet: " + naam);
    return bestand.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    // Qt gets its own copy of the arguments: they are the fuzzer's options.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(qtArgc, qtArgv);
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(InstellingenMap().Map()));
    Eu::Initialiseren();
    // A value that is no integer gives a message; nobody is there to close it.
    EVcl::ZetAntwoorder([](const EVcl::Melding&) { return int(EVcl::MrOk); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t grootte)
{
    static const QWidget hoofdVenster;
    const TijdelijkBestand& bestand = InstellingenMap();
    Eis(InstellingenBestand().toStdString() == bestand.Naam(), "instellingen op een andere plaats");
    bestand.Schrijf(bytes, grootte);

    InstellingenOphalen();
    Eis(InstellingenOpslaan(hoofdVenster), "opslaan mislukt");
    const QByteArray opgeslagen = Inhoud(bestand.Naam());
    InstellingenOphalen();
    Eis(InstellingenOpslaan(hoofdVenster), "opnieuw opslaan mislukt");
    Eis(Inhoud(bestand.Naam()) == opgeslagen, "een start verandert de instellingen:\n" + opgeslagen.toStdString());
    return 0;
}
