// fensterprogramm.h: the windowed program, the body of "quelpro" started
// without "-console".
//
// The library that holds it (libquelfenster.so) lies beside the program,
// which opens it only for a windowed run, so that a batch run loads no Qt.
// QuelproFenster runs the whole windowed program and returns its exit code;
// tests and the screens tool call it in their own process with options.
#pragma once

#include <functional>

class TMainForm;

struct TFensterOptionen {
  int SplashWartezeit = 3000;  // [ms] the splash stays on screen
  // Installs the program's message box; without it the output installed
  // before (the recording of a test) stays.
  bool QtMeldungen = true;
  // Called once when the main window's start sequence is done.
  std::function<void(TMainForm&)> NachStart;
  // Whether the start sequence asks the update service (the silent check);
  // tests and the screens run without it.
  bool Updatepruefung = true;
};

// The windowed program with the process's arguments (argv[0] the program):
// the start-up, the splash, the main window and its message loop. Returns 1
// when the start-up requests the end before any window, else the loop's exit
// code (0 when the main window closed). Options nullptr: the defaults.
extern "C" int QuelproFenster(int argc, char** argv, const TFensterOptionen* optionen);

// The type of the entry, for the program that looks it up by name.
using TQuelproFenster = int (*)(int argc, char** argv, const TFensterOptionen* optionen);
