#pragma once

#include "model/ProjectBestandFormaat.h"

#include <stdexcept>
#include <string>

// A project file of tests/data, read as opening it in the program does; a
// file that does not read stops the test.
inline vdl::ProjectData TestProject(const std::string& naam)
{
    struct Meldingen : vdl::Meldingen {
        void Fout(const std::string& tekst) override { throw std::runtime_error(tekst); }
        void Waarschuwing(const std::string&) override {}
    } meldingen;
    vdl::ProjectData data;
    vdl::DocumentStatus document;
    vdl::DataBestandOpenen(std::string(VANDRELO_TEST_DATA) + "/" + naam, data, document, meldingen);
    return data;
}
