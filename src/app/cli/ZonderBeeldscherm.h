#pragma once

// Before the GUI application of a command that needs fonts but no display:
// Qt's offscreen platform, and where the environment names no runtime
// folder (a cron job), the one Qt would take itself, made private as Qt
// makes it, so that Qt has no reason to warn that it had to choose one.
void ZonderBeeldschermVoorbereiden();
