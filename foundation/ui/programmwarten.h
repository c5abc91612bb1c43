// programmwarten.h: running an outside program from a window without
// freezing the program while it runs.
//
// Every outside program is started through StarteProgramm. The windowed
// program keeps the default, which runs it as a process; a test installs a
// function that does what the program would and reports its end, so no test
// starts a process or waits in an event loop for one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;

// Gets how a started program ended: its exit code, or -1 after a crash.
using TProgrammende = std::function<void(int32_t exitcode)>;
// Starts the program argumente[0] with the further arguments and answers
// whether it started; only then is `fertig` called, once, when it ended.
using TProgrammstart = std::function<bool(const std::vector<std::string>& argumente, TProgrammende fertig)>;

// Starts the program argumente[0], an absolute path (never searched along
// PATH or in the current folder; no shell), with the further arguments as
// they are, in the current folder, and returns at once; it reads no input,
// its output is discarded and its error output goes to ours. When it has
// ended (the caller's event loop runs on) `fertig` gets its exit code, or -1
// after a crash. False, with the reason in the debug log and `fertig` never
// called, when the list is empty, the path is relative or the program cannot
// start.
bool StarteProgramm(const std::vector<std::string>& argumente, TProgrammende fertig);

// Starts the program as StarteProgramm does and waits in a local event loop
// for its end with `fenster` disabled meanwhile, so the program's windows
// still paint. Its exit code; -1 when it could not start or crashed.
int32_t StarteUndWarteImFenster(const std::vector<std::string>& argumente, QWidget* fenster);

// Installs the start used from now on and answers the one before; an empty
// function goes back to starting a process.
TProgrammstart SetzeProgrammstart(TProgrammstart start);
