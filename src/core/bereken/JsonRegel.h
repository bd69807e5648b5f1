#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace vdl {

// A JSON value whose members keep the order they were added in.
using Json = nlohmann::ordered_json;

// An object built member by member, in order:
//   Json stroom = JsonObject().Lid("IPAE", "110").Lid("Po", "750");
// Cheaper than the library's initializer lists, which copy every member once
// more, and no search for an existing key: the keys must differ.
class JsonObject {
public:
    // Room for eight members at once: the objects of the command line rarely
    // have more, and growing the member list step by step costs more than
    // the members themselves.
    JsonObject() : FObject(Json::object()) { FObject.get_ref<Json::object_t&>().reserve(8); }

    JsonObject& Lid(std::string sleutel, Json waarde) &
    {
        FObject.get_ref<Json::object_t&>().emplace_back(std::move(sleutel), std::move(waarde));
        return *this;
    }
    JsonObject&& Lid(std::string sleutel, Json waarde) &&
    {
        return std::move(Lid(std::move(sleutel), std::move(waarde)));
    }

    operator Json() && { return std::move(FObject); }

private:
    Json FObject;
};

// `waarde` on one line, with ", " between members and ": " after each key,
// as the command line has always written it. Texts are UTF-8; a byte that
// does not decode becomes U+FFFD, so the line is valid UTF-8 whatever a file
// name holds.
std::string JsonRegel(const Json& waarde);

}  // namespace vdl
