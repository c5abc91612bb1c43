// zwischenablage.h: the clipboard the windows use: the desktop's, unless a
// test installed one of its own.
#pragma once

#include "foundation/kern/zwischenablage.h"

// Installs the clipboard (nullptr: the desktop's) and answers the one
// before; the caller keeps ownership.
TZwischenablage* SetzeZwischenablage(TZwischenablage* ablage);
TZwischenablage& Zwischenablage();
