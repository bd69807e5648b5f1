#include "bereken/JsonObject.h"

#include <cstdio>

namespace vdl {

std::string JsonTekst(const std::string& tekst)
{
    std::string json = "\"";
    for (const char c : tekst) {
        switch (c) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\n': json += "\\n"; break;
        case '\r': json += "\\r"; break;
        case '\t': json += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char code[7];
                std::snprintf(code, sizeof code, "\\u%04x", unsigned(c));
                json += code;
            } else {
                json += c;
            }
        }
    }
    return json + "\"";
}

JsonObject& JsonObject::Tekst(const std::string& sleutel, const std::string& waarde)
{
    FLeden.emplace_back(sleutel, JsonTekst(waarde));
    return *this;
}

JsonObject& JsonObject::Waarheid(const std::string& sleutel, bool waarde)
{
    FLeden.emplace_back(sleutel, waarde ? "true" : "false");
    return *this;
}

JsonObject& JsonObject::Object(const std::string& sleutel, const JsonObject& waarde)
{
    FLeden.emplace_back(sleutel, waarde.Json());
    return *this;
}

JsonObject& JsonObject::Teksten(const std::string& sleutel, const std::vector<std::string>& waarden)
{
    std::string lijst = "[";
    for (const std::string& waarde : waarden) {
        lijst += (lijst.size() > 1 ? ", " : "") + JsonTekst(waarde);
    }
    FLeden.emplace_back(sleutel, lijst + "]");
    return *this;
}

std::string JsonObject::Json() const
{
    std::string json = "{";
    for (const auto& [sleutel, waarde] : FLeden) {
        json += (json.size() > 1 ? ", " : "") + JsonTekst(sleutel) + ": " + waarde;
    }
    return json + "}";
}

}  // namespace vdl
