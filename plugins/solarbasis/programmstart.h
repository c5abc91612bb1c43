// programmstart.h: running an outside program and waiting for its end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Starts the program argumente[0] (a path; no search along PATH, no shell)
// with the further arguments as they are, in the current folder, waits
// without time limit until it ends and returns its exit code; 128 + the
// signal number when a signal ended it; -1 when it could not be started or
// the list is empty.
int32_t StarteUndWarte(const std::vector<std::string>& argumente);
