#pragma once

// "vandrelo --groei PROJECT.vdl [...] [--van F] [--tot F] [--stap F]": the
// growth sweep of each project as one JSON line. Needs no display. Returns
// the exit code.
int GroeiOpdrachtUitvoeren(int argc, char** argv);
