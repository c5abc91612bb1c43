// plantdialoge.h: the dialogs of the standard system types in the table of
// component dialogs.
#pragma once

// Registers "TSATypADlg".
void RegistrierePlantdialoge();
