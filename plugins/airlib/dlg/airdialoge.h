// airdialoge.h: the dialogs of the solar air systems in the table of
// component dialogs.
#pragma once

// Registers the dialog both air systems open by name.
void RegistriereAirdialoge();
