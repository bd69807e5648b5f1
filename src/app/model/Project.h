#pragma once

#include "model/ProjectData.h"

// The one open project of the run and its document state.
vdl::ProjectData& Project();
vdl::DocumentStatus& Document();
