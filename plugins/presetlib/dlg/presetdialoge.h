// presetdialoge.h: the dialogs of the weather and load components in the
// table of component dialogs.
#pragma once

// Registers "TLastgangDlg", "TWWverbraucherDlg", "TWetterDlg", "THeizwaermedlg",
// "THeizkreisdlg", "TProzesswaermeDLG", "TProzesswaerme100DLG",
// "TTrinkWWstationdlg", "TTrinkWWEtagedlg" and "T_DLG_WUES_TWW_Etagen".
void RegistrierePresetdialoge();
