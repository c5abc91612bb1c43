/*
 * Makes the air systems' dialog available under its name.
 */
#include "plugins/airlib/dlg/airdialoge.h"

#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/airlib/dlg/dlgsaair1.h"

void RegistriereAirdialoge() { RegistriereKomponentendialog("TDlgSAAir1", ZeigeDlgSAAir1); }
