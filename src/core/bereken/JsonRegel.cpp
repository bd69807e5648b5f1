#include "bereken/JsonRegel.h"

namespace vdl {

namespace {

std::string Enkel(const Json& waarde)
{
    return waarde.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Schrijf(const Json& waarde, std::string& regel)
{
    if (waarde.is_object()) {
        regel += '{';
        bool eerste = true;
        for (auto lid = waarde.begin(); lid != waarde.end(); ++lid) {
            if (!eerste)
                regel += ", ";
            eerste = false;
            regel += Enkel(Json(lid.key()));
            regel += ": ";
            Schrijf(lid.value(), regel);
        }
        regel += '}';
    } else if (waarde.is_array()) {
        regel += '[';
        bool eerste = true;
        for (const Json& element : waarde) {
            if (!eerste)
                regel += ", ";
            eerste = false;
            Schrijf(element, regel);
        }
        regel += ']';
    } else {
        regel += Enkel(waarde);
    }
}

}  // namespace

std::string JsonRegel(const Json& waarde)
{
    std::string regel;
    Schrijf(waarde, regel);
    return regel;
}

}  // namespace vdl
