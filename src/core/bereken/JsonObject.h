#pragma once

#include <string>
#include <utility>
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

    std::string Json() const;

private:
    std::vector<std::pair<std::string, std::string>> FLeden;  // key, value already in JSON form
};

std::string JsonTekst(const std::string& tekst);

}  // namespace vdl
