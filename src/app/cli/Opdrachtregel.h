#pragma once

#include <optional>

// The options of the program beside the window: "--bereken", "--groei", "--rapport" and "--help".
// Returns the exit code when the command line asks for one of them or holds
// an option the program does not know (1, with the usage on standard error),
// and nothing when the program should start its window.
std::optional<int> OpdrachtregelUitvoeren(int argc, char** argv);
