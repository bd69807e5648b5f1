#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace vdl {

// A JSON value whose members keep the order they were added in.
using Json = nlohmann::ordered_json;

// `waarde` on one line, with ", " between members and ": " after each key,
// as the command line has always written it. Texts are UTF-8; a byte that
// does not decode becomes U+FFFD, so the line is valid UTF-8 whatever a file
// name holds.
std::string JsonRegel(const Json& waarde);

}  // namespace vdl
