// konsolenlauf.h: the program's run without windows ("-console" first on the
// command line).
#pragma once

class TCommandLine;

// Runs the start-up, takes over the working folders as the main window would,
// runs what the command line asks for with the console on standard output
// (messages go to standard error), and frees the plug-ins. Returns the exit
// code of the process: 0 after success, 1 when the start-up requested the end
// of the program or the run reported an error.
int KonsolenLauf(TCommandLine& kommandozeile);
