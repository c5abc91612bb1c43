// presetdialoge.h: the dialogs of the weather and load components in the
// table of component dialogs.
#pragma once

// Registers "TLastgangDlg", "TWWverbraucherDlg", "TWetterDlg", "THeizwaermedlg",
// "THeizkreisdlg", "TProzesswaermeDLG" and "TProzesswaerme100DLG".
// "THeizkreisdlg" and "TTrinkWWstationdlg".
void RegistrierePresetdialoge();
