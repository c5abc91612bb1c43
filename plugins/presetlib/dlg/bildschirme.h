// bildschirme.h: the dialogs of the weather and load components built and
// filled for the screen pictures (scripts/screens), each shown (offscreen
// there) and ready to be grabbed.
#pragma once

#include <memory>

class TAbstractKomp;
class TLastgangDlg;
class TWetter_DateiladenDlg;
class TWetterDlg;
struct TDateiLadenParams;
class TWWverbraucherDlg;

// The profile editor on the load profile, day view of Monday.
std::unique_ptr<TLastgangDlg> BildschirmLastgangDlg(TAbstractKomp& profil);
// The hot-water consumer's dialog on the consumer, on page `seite`.
std::unique_ptr<TWWverbraucherDlg> BildschirmWWverbraucherDlg(TAbstractKomp& verbraucher, int seite);
// The weather picker with the parameters, the country of its first weather
// file chosen in the parameters' settings file.
std::unique_ptr<TWetter_DateiladenDlg> BildschirmWetterDateiladenDlg(const TDateiLadenParams& parameter);
// The weather dialog on the weather component, on page `seite`.
std::unique_ptr<TWetterDlg> BildschirmWetterDlg(TAbstractKomp& wetter, int seite);
class THeizkreisdlg;
// The heating circuits' dialog on the circuit.
std::unique_ptr<THeizkreisdlg> BildschirmHeizkreisdlg(TAbstractKomp& kreis);
