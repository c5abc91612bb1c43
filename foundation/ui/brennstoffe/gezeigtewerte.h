// gezeigtewerte.h: how the fuel and economy dialogs take back a value the
// user did not touch. After filling an edit the dialog remembers the text it
// showed; while the edit still shows that text, the stored value stays as it
// is, to the last bit, instead of coming back through the shown decimals.
#pragma once

class TAdvNEdit;

// Remembers the text the edit shows now as the one the dialog gave it.
void MerkeGezeigt(TAdvNEdit& edit);
// True while the edit shows the text the dialog gave it.
bool Unberuehrt(const TAdvNEdit& edit);
// The edit's value, or `gespeichert` while the edit is untouched.
double WertVon(const TAdvNEdit& edit, double gespeichert);
