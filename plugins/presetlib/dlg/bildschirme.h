// bildschirme.h: the dialogs of the weather and load components built and
// filled for the screen pictures (scripts/screens), each shown (offscreen
// there) and ready to be grabbed.
#pragma once

#include <memory>

class TAbstractKomp;
class TLastgangDlg;

// The profile editor on the load profile, day view of Monday.
std::unique_ptr<TLastgangDlg> BildschirmLastgangDlg(TAbstractKomp& profil);
