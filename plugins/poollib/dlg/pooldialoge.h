// pooldialoge.h: the dialogs of the pool plug-in's components and systems,
// put into the table of component dialogs by the dialog library.
#pragma once

void RegistrierePooldialoge();
