// Any bytes as the one project file of `vandrelo --bereken`: reading, the
// five calculations and the JSON line. Every file gives exactly one line of
// valid JSON that names it: with every module when it reads, with a message
// in "Fout" (and on standard error) when it does not. A file that reads is
// also swept by `vandrelo --groei`, over a few factors to keep it quick.

#include "Eis.h"
#include "TijdelijkBestand.h"

#include "bereken/GroeiJson.h"
#include "bereken/ProjectBerekening.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

QJsonObject GeldigeJson(const std::string& json)
{
    Eis(!json.empty() && json.find('\n') == json.size() - 1, "niet precies een regel: " + json);
    QJsonParseError foutInJson;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &foutInJson);
    Eis(foutInJson.error == QJsonParseError::NoError && document.isObject(),
        "geen geldige JSON (" + foutInJson.errorString().toStdString() + "): " + json);
    return document.object();
}

void GroeiNagaan(const std::string& naam)
{
    std::ostringstream uit;
    std::ostringstream fout;
    const int afsluitCode = vdl::GroeiProjectBestanden({naam}, {50, 300, 50}, uit, fout);
    Eis(afsluitCode == 0, "--groei faalt op een bestand dat --bereken las: " + fout.str());
    Eis(GeldigeJson(uit.str()).value(QLatin1String("Bestand")).toString().toStdString() == naam,
        "Bestand ontbreekt in --groei: " + uit.str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t grootte)
{
    static const TijdelijkBestand project("project.vdl");
    project.Schrijf(bytes, grootte);

    std::ostringstream uit;
    std::ostringstream fout;
    const int afsluitCode = vdl::BerekenProjectBestanden({project.Naam()}, uit, fout);
    const std::string json = uit.str();
    Eis(afsluitCode == 0 || afsluitCode == 2, "afsluitcode " + std::to_string(afsluitCode));
    const QJsonObject resultaat = GeldigeJson(json);
    Eis(resultaat.value(QLatin1String("Bestand")).toString().toStdString() == project.Naam(),
        "Bestand ontbreekt: " + json);
    if (afsluitCode == 2) {
        const QJsonValue melding = resultaat.value(QLatin1String("Fout"));
        Eis(melding.isString() && !melding.toString().isEmpty(), "Fout ontbreekt of is leeg: " + json);
        Eis(!fout.str().empty(), "geen melding op de standaardfout: " + json);
        return 0;
    }
    for (const char* module : {"Slop", "Harders", "Brilon", "Akcelik", "Oversteekbaarheid"}) {
        Eis(resultaat.value(QLatin1String(module)).isObject(), std::string(module) + " ontbreekt: " + json);
    }
    Eis(resultaat.value(QLatin1String("Meldingen")).isArray(), "Meldingen ontbreekt: " + json);
    GroeiNagaan(project.Naam());
    return 0;
}
