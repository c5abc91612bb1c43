// pooldialoge.h: the dialogs of the pool plug-in's components, put into the
// table of component dialogs by the dialog library.
#pragma once

void RegistrierePooldialoge();
