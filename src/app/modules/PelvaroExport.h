#pragma once

#include "harders/PelvaroBestand.h"

#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <string>

// PelvaroButtonClick of the Harders and Brilon/Stuwe dialogs: hands the
// intensities to Pelvaro, which draws them as a flow diagram.
//   PelvaroExporteren(vdl::PelvaroRegels(gegevens));
// with gegevens.Vorm from vdl::PelvaroKruispuntVorm (Harders) or
// vdl::PelvaroRotondeVorm (Brilon/Stuwe) and the texts through RecordTekst.

// Writes the twenty lines to the exchange file "Nieuw.pvr" (Windows-1252,
// CR LF) in a new folder of its own below the user's own folder (PriveMap),
// starts the program of the setting PathToPelvaro with the file as its one
// argument (no shell) and deletes the file and its folder three seconds
// later; the window stays responsive meanwhile. The messages of a file that
// cannot be written and of a program that cannot be started are the
// program's own. Clicking again within the three seconds writes a file of
// its own, which lives its own three seconds.
void PelvaroExporteren(const std::array<std::string, vdl::PelvaroRegelAantal>& regels);

// How the export waits before it deletes the file: by default a timer of
// the application. Tests put their own in place; an empty function restores
// the timer.
using PelvaroUitstel = std::function<void(std::chrono::milliseconds wachttijd, std::function<void()> daarna)>;
void ZetPelvaroUitstel(PelvaroUitstel uitstel);
