#pragma once

#include <optional>

// The options of the program beside the window: "--bereken", "--rapport" and "--help".
// Returns the exit code when the command line asks for one of them, and
// nothing when the program should start its window.
std::optional<int> OpdrachtregelUitvoeren(int argc, char** argv);
