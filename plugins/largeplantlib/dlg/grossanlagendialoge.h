// grossanlagendialoge.h: the dialogs of the large systems in the table of
// component dialogs.
#pragma once

// Registers "TSAOrvatBDlg" and "TSAGAC1Dlg".
void RegistriereGrossanlagendialoge();
