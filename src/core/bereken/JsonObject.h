#pragma once

#include <string>
#include <vector>

namespace vdl {

// A JSON object written on one line, members in the order they were added.
// Texts are UTF-8 and pass through unchanged apart from the escapes JSON needs.
class JsonObject {
public:
    JsonObject& Tekst(const std::string& sleutel, const std::string& waarde);
    JsonObject& Waarheid(const std::string& sleutel, bool waarde);
    JsonObject& Object(const std::string& sleutel, const JsonObject& waarde);
    JsonObject& Teksten(const std::string& sleutel, const std::vector<std::string>& waarden);
    // Appends the members of `ander` after this object's own.
    JsonObject& Leden(const JsonObject& ander);

    std::string Json() const;

private:
    void Sleutel(const std::string& sleutel);

    std::string FLeden;  // the members in JSON form, without the braces
};

std::string JsonTekst(const std::string& tekst);

}  // namespace vdl
