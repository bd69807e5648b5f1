#pragma once

struct Aanroep;

// "vandrelo --rapport PROJECT.vdl --module NAAM --uit BESTAND [--breedte PIXELS]",
// as OpdrachtregelLezen read and checked it: composes the report of one
// module (or of the growth) from a project, as its dialog holds it right
// after loading, and writes it as .wmf, .pdf, .svg or .png; "--module alle"
// writes the whole annex, a page per module with traffic and the growth
// page, as one PDF. Needs no display and never waits for input; `argc` and
// `argv` are the program's, for the GUI application that measures fonts.
// Returns the exit code.
int RapportOpdrachtUitvoeren(const Aanroep& aanroep, int& argc, char** argv);
