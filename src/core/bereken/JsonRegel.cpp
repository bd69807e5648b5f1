#include "bereken/JsonRegel.h"

#include <algorithm>

namespace vdl {

namespace {

// Printable ASCII without quote or backslash stands in a JSON text as it is.
bool ZonderEscapes(const std::string& tekst)
{
    return std::all_of(tekst.begin(), tekst.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x20 && b < 0x80 && c != '"' && c != '\\';
    });
}

void SchrijfTekst(std::string& regel, const std::string& tekst)
{
    if (ZonderEscapes(tekst)) {
        regel += '"';
        regel += tekst;
        regel += '"';
        return;
    }
    // Escapes and the replacement of bytes that do not decode: the library's.
    regel += Json(tekst).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void SchrijfWaarde(std::string& regel, const Json& waarde)
{
    if (waarde.is_object()) {
        regel += '{';
        const char* tussen = "";
        for (const auto& [sleutel, lid] : waarde.get_ref<const Json::object_t&>()) {
            regel += tussen;
            SchrijfTekst(regel, sleutel);
            regel += ": ";
            SchrijfWaarde(regel, lid);
            tussen = ", ";
        }
        regel += '}';
    } else if (waarde.is_array()) {
        regel += '[';
        const char* tussen = "";
        for (const Json& element : waarde.get_ref<const Json::array_t&>()) {
            regel += tussen;
            SchrijfWaarde(regel, element);
            tussen = ", ";
        }
        regel += ']';
    } else if (waarde.is_string()) {
        SchrijfTekst(regel, waarde.get_ref<const std::string&>());
    } else {
        regel += waarde.dump();
    }
}

}  // namespace

std::string JsonRegel(const Json& waarde)
{
    // Written here rather than by the library's dump: nearly every text of a
    // result line is plain ASCII, and checking that is far cheaper than the
    // library's decoding of each byte, which made up a quarter of --bereken.
    std::string regel;
    regel.reserve(4096);
    SchrijfWaarde(regel, waarde);
    return regel;
}

}  // namespace vdl
