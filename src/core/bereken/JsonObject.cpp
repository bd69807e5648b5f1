/*
 * Builds JSON objects as single-line text, member by member. FLeden holds the members written so
 * far, without braces. Sleutel writes the separator and the escaped key, and each value method
 * then appends its value right after it. Json wraps the result in braces. VoegJsonTekstToe does
 * the escaping for both keys and values, and JsonTekst offers it on its own.
 */
#include "bereken/JsonObject.h"

#include <cstdio>

namespace vdl {

namespace {

// Only the quote, the backslash and control bytes below 0x20 need escaping; bytes from 0x80 up
// pass through, so UTF-8 sequences stay as they are.
bool MoetOntsnappen(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

void VoegJsonTekstToe(std::string& json, const std::string& tekst)
{
    json += '"';
    std::size_t vanaf = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (!MoetOntsnappen(c)) {
            continue;
        }
        // Copies the run of plain characters since the last escape in one append. For "a\"b": at i
        // = 1 it appends "a", then \", sets vanaf to 2, and the final append adds "b".
        json.append(tekst, vanaf, i - vanaf);
        vanaf = i + 1;
        switch (c) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\n': json += "\\n"; break;
        case '\r': json += "\\r"; break;
        case '\t': json += "\\t"; break;
        default: {
            char code[7];
            std::snprintf(code, sizeof code, "\\u%04x", unsigned(c));
            json += code;
        }
        }
    }
    // Whatever follows the last escaped character, or the whole text when nothing needed escaping.
    json.append(tekst, vanaf, std::string::npos);
    json += '"';
}

}  // namespace

std::string JsonTekst(const std::string& tekst)
{
    std::string json;
    VoegJsonTekstToe(json, tekst);
    return json;
}

void JsonObject::Sleutel(const std::string& sleutel)
{
    // The separator goes only before the second and later members, so an empty object never starts
    // with a comma.
    if (!FLeden.empty()) {
        FLeden += ", ";
    }
    VoegJsonTekstToe(FLeden, sleutel);
    FLeden += ": ";
}

JsonObject& JsonObject::Tekst(const std::string& sleutel, const std::string& waarde)
{
    Sleutel(sleutel);
    VoegJsonTekstToe(FLeden, waarde);
    return *this;
}

JsonObject& JsonObject::Waarheid(const std::string& sleutel, bool waarde)
{
    Sleutel(sleutel);
    FLeden += waarde ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::Object(const std::string& sleutel, const JsonObject& waarde)
{
    Sleutel(sleutel);
    FLeden += '{';
    FLeden += waarde.FLeden;
    FLeden += '}';
    return *this;
}

JsonObject& JsonObject::Teksten(const std::string& sleutel, const std::vector<std::string>& waarden)
{
    Sleutel(sleutel);
    FLeden += '[';
    for (std::size_t i = 0; i < waarden.size(); ++i) {
        if (i > 0) {
            FLeden += ", ";
        }
        VoegJsonTekstToe(FLeden, waarden[i]);
    }
    FLeden += ']';
    return *this;
}

JsonObject& JsonObject::Leden(const JsonObject& ander)
{
    // The separator is skipped when either side is empty, so merging with an empty object adds
    // nothing and leaves no stray comma.
    if (!FLeden.empty() && !ander.FLeden.empty()) {
        FLeden += ", ";
    }
    FLeden += ander.FLeden;
    return *this;
}

std::string JsonObject::Json() const { return "{" + FLeden + "}"; }

}  // namespace vdl
