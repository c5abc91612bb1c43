// bildschirme.h: the dialogs of the weather and load components built and
// filled for the screen pictures (scripts/screens), each shown (offscreen
// there) and ready to be grabbed.
#pragma once

#include <memory>

class TAbstractKomp;
class THeizkreisdlg;
class THeizwaermeMonatlichDlg;
class THeizwaermedlg;
class TLastgangDlg;
class TWetter_DateiladenDlg;
class TWetterDlg;
struct TDateiLadenParams;
class TWWverbraucherDlg;
class TProzesswaermeDLG;
class TProzesswaerme100DLG;
class TTrinkWWstationdlg;
class TTrinkWWEtagedlg;
class T_DLG_WUES_TWW_Etagen;

// The profile editor on the load profile, day view of Monday.
std::unique_ptr<TLastgangDlg> BildschirmLastgangDlg(TAbstractKomp& profil);
// The hot-water consumer's dialog on the consumer, on page `seite`.
std::unique_ptr<TWWverbraucherDlg> BildschirmWWverbraucherDlg(TAbstractKomp& verbraucher, int seite);
// The weather picker with the parameters, the country of its first weather
// file chosen in the parameters' settings file.
std::unique_ptr<TWetter_DateiladenDlg> BildschirmWetterDateiladenDlg(const TDateiLadenParams& parameter);
// The weather dialog on the weather component, on page `seite`.
std::unique_ptr<TWetterDlg> BildschirmWetterDlg(TAbstractKomp& wetter, int seite);
// The heating demand's dialog on the component, on page `seite`.
std::unique_ptr<THeizwaermedlg> BildschirmHeizwaermedlg(TAbstractKomp& heizwaerme, int seite);
// The monthly values of the heating demand as its dialog opens them.
std::unique_ptr<THeizwaermeMonatlichDlg> BildschirmHeizwaermeMonatlichDlg(TAbstractKomp& heizwaerme);
// The heating circuits' dialog on the circuit.
std::unique_ptr<THeizkreisdlg> BildschirmHeizkreisdlg(TAbstractKomp& kreis);
// The process-heat load's dialog on the load, on page `seite`.
std::unique_ptr<TProzesswaermeDLG> BildschirmProzesswaermeDLG(TAbstractKomp& last, int seite);
// The dialog of the process-heat load with a fixed flow, on page `seite`.
std::unique_ptr<TProzesswaerme100DLG> BildschirmProzesswaerme100DLG(TAbstractKomp& last, int seite);
// The fresh-water station's dialog on the station.
std::unique_ptr<TTrinkWWstationdlg> BildschirmTrinkWWstationdlg(TAbstractKomp& station);
// The dialog of an apartment's transfer station on the floor.
std::unique_ptr<TTrinkWWEtagedlg> BildschirmTrinkWWEtagedlg(TAbstractKomp& etage);
// The dialog of a building's transfer stations on the group.
std::unique_ptr<T_DLG_WUES_TWW_Etagen> BildschirmDLG_WUES_TWW_Etagen(TAbstractKomp& gruppe);
