#include "bereken/JsonRegel.h"

namespace vdl {

std::string JsonRegel(const Json& waarde)
{
    // The library writes the value without any blank; a blank goes after
    // each separator outside the texts.
    const std::string compact = waarde.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::string regel(compact.size() + compact.size() / 4, ' ');
    std::size_t n = 0;
    bool inTekst = false;
    for (std::size_t i = 0; i < compact.size(); ++i) {
        const char c = compact[i];
        if (n + 2 > regel.size())
            regel.resize(2 * regel.size(), ' ');
        regel[n++] = c;
        if (inTekst) {
            if (c == '\\')
                regel[n++] = compact[++i];
            else if (c == '"')
                inTekst = false;
        } else if (c == '"') {
            inTekst = true;
        } else if (c == ',' || c == ':') {
            regel[n++] = ' ';
        }
    }
    regel.resize(n);
    return regel;
}

}  // namespace vdl
