// threadmeldungen.h: messages of threads other than the program's main one.
//
// The message output installed by SetzeMeldungsAusgabe belongs to the main
// (GUI) thread. A worker of a parallel run installs an output of its own
// for its thread, which then takes every message of that thread; the GUI
// thread shows what it collected afterwards. Another thread without one
// writes to the console, one message at a time, so that a message box is
// only ever shown on the main thread.
#pragma once

#include "foundation/kern/meldungen.h"

// Installs the calling thread's output (nullptr: none) and returns the
// previous one; the caller keeps ownership.
TMeldungsAusgabe* SetzeThreadMeldungsAusgabe(TMeldungsAusgabe* ausgabe);
