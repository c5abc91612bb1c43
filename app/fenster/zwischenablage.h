// zwischenablage.h: the system clipboard of the windowed program as the
// component exchange reads and writes it (komponentenaustausch.h). The
// program uses the desktop's clipboard; tests may install one of their own.
#pragma once

#include "app/projekte/komponentenaustausch.h"

// Installs the clipboard (nullptr: the desktop's) and answers the one
// before; the caller keeps ownership.
TZwischenablage* SetzeZwischenablage(TZwischenablage* ablage);
TZwischenablage& Zwischenablage();
