#pragma once

#include "harders/StroomIntensiteiten.h"

#include <QString>

#include <array>

class QSpinBox;

// PasteIntButton of the Harders and Brilon/Stuwe dialogs: the twelve stream
// intensities that the other module stored in the project (last confirmed
// with OK there, or read from the file), not what its dialog shows now.

// The button's hint in the dialog of `doel`.
QString PlakKnopHint(vdl::Module doel);

// PasteIntButtonClick: asks whether to take them over and only on "&Ja"
// sets the spin edits (stream n at [n - 1], hidden ones included), each
// change emitting valueChanged. Returns whether it copied.
//   Harders: IntensiteitenPlakken(vdl::Module::Harders, FSpinEdits);
//   Brilon:  IntensiteitenPlakken(vdl::Module::Brilon, FSpinEdits);
bool IntensiteitenPlakken(vdl::Module doel, const std::array<QSpinBox*, 12>& spinEdits);
