// programmwarten.h: running an outside program from a window without
// freezing the program while it runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QWidget;

// Starts the program argumente[0] (a path; no shell) with the further
// arguments as they are, in the current folder, and waits in a local event
// loop for its end with `fenster` disabled meanwhile, so the program's
// windows still paint. Its exit code; 128 + the signal number when a signal
// ended it; -1 when it could not be started or the list is empty.
int32_t StarteUndWarteImFenster(const std::vector<std::string>& argumente, QWidget* fenster);
