// bildknopf.h: the picture buttons of the system dialogs' first pages
// (heat demand, heating circuit, process heat), as large as the weather's.
#pragma once

class QToolButton;

// A named tool button with the translated hint `hinweis` (a msgid); its
// picture is set when the dialog is shown.
QToolButton* NeuerBildknopf(const char* name, const char* hinweis);
