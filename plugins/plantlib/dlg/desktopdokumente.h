// desktopdokumente.h: the desktop's opener of the plug-ins' documents,
// which the dialog library installs when it registers its dialogs.
#pragma once

#include "plugins/basis/dokumentoeffner.h"

// Opens a local file through QDesktopServices.
TDokumentoeffner& DesktopDokumentoeffner();
