#include "bereken/JsonRegel.h"

namespace vdl {

std::string JsonRegel(const Json& waarde)
{
    // Indented by zero blanks the library puts every member and element on
    // a line of its own and ": " after each key. A line end in its output is
    // always such a break (one inside a text is escaped), so the line is that
    // output with ", " where a break follows a comma and nothing elsewhere.
    std::string regel = waarde.dump(0, ' ', false, Json::error_handler_t::replace);
    std::size_t n = 0;
    for (std::size_t i = 0; i < regel.size(); ++i) {
        const char c = regel[i];
        if (c != '\n')
            regel[n++] = c;
        else if (n > 0 && regel[n - 1] == ',')
            regel[n++] = ' ';
    }
    regel.resize(n);
    return regel;
}

}  // namespace vdl
