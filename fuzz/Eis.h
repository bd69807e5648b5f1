#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A property every input must keep. A broken one stops the fuzzer, which
// then keeps the input as a crash file.
inline void Eis(bool voldaan, const std::string& wat)
{
    if (!voldaan) {
        std::fprintf(stderr, "Eis geschonden: %s\n", wat.c_str());
        std::abort();
    }
}
