#pragma once

// The key=value lines of the project file's sections, as the module
// sections and the scenario sections both encode them.

#include "model/ProjectVelden.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vdl {

// The value of `veld` as its line holds it, reals with `decimaalTeken`.
std::string VeldWaardeTekst(const ProjectData& data, const VeldVerwijzing& veld, char decimaalTeken);

// A value that does not convert; what() is the Dutch message.
struct ConversieFout : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A section's keys in lower case, sorted, each with its field. `sectie` must
// outlive it.
class SectieSleutels {
public:
    explicit SectieSleutels(const ProjectSectie& sectie);

    // The field of a key as the line spells it, without regard to ASCII case.
    const ProjectVeld* Veld(std::string_view sleutel) const;

    // The place of `veld` among the section's fields.
    std::size_t Plaats(const ProjectVeld& veld) const { return std::size_t(&veld - FEerste); }

private:
    std::vector<std::pair<std::string, const ProjectVeld*>> FSleutels;
    const ProjectVeld* FEerste = nullptr;
    std::size_t FLangste = 0;
};

bool IsSectieKop(std::string_view regel);

struct RegelBereik {
    std::size_t begin = 0;
    std::size_t einde = 0;
};

// Keys match without regard to ASCII case and without trimming; the value is
// all of the line after the first "="; a later line overrides an earlier one.
// Throws ConversieFout. `gelezen`, when given, marks by Plaats the fields
// that had a line.
void LeesSectie(const std::vector<std::string_view>& regels, RegelBereik bereik, const SectieSleutels& sleutels,
                ProjectData& data, int& versie, std::vector<bool>* gelezen = nullptr);

}  // namespace vdl
