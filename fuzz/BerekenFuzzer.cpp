// Any bytes as the one project file of `vandrelo --bereken`: reading, the
// five calculations and the JSON line, with either decimal separator. A file
// that reads gives exactly one line of valid JSON with every module in it.

#include "Eis.h"
#include "TijdelijkBestand.h"

#include "bereken/ProjectBerekening.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t grootte)
{
    static const TijdelijkBestand project("project.vdl");
    project.Schrijf(bytes, grootte);

    for (const char decimaalTeken : {',', '.'}) {
        std::ostringstream uit;
        std::ostringstream fout;
        const int afsluitCode = vdl::BerekenProjectBestanden({project.Naam()}, decimaalTeken, uit, fout);
        const std::string json = uit.str();
        if (afsluitCode == 2) {
            Eis(json.empty(), "uitvoer voor een bestand dat niet leest: " + json);
            continue;
        }
        Eis(afsluitCode == 0, "afsluitcode " + std::to_string(afsluitCode));
        Eis(!json.empty() && json.find('\n') == json.size() - 1, "niet precies een regel: " + json);

        QJsonParseError foutInJson;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &foutInJson);
        Eis(foutInJson.error == QJsonParseError::NoError && document.isObject(),
            "geen geldige JSON (" + foutInJson.errorString().toStdString() + "): " + json);
        const QJsonObject resultaat = document.object();
        for (const char* module : {"Slop", "Harders", "Brilon", "Akcelik", "Oversteekbaarheid"}) {
            Eis(resultaat.value(QLatin1String(module)).isObject(), std::string(module) + " ontbreekt: " + json);
        }
        Eis(resultaat.value(QLatin1String("Meldingen")).isArray(), "Meldingen ontbreekt: " + json);
    }
    return 0;
}
