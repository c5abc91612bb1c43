// bildschirme.h: the storage plug-in's dialogs and scheme pictures built and
// filled for the screen pictures (scripts/screens), each shown (offscreen
// there) and ready to be grabbed.
#pragma once

#include <memory>
#include <string>

class QLabel;
class QWidget;
class TAbstractKomp;
class TDlgBrenner_mod;
class TDlgComponent;
class TexternerWTDlg;
class TKombiSpeicherTankDlg;
class TKombiSpeicherWTDlg;
class TOrvatSpeicherDlg;
class TPufferspeicherDlg;
class TSpeicher03Dlg;
class TRepository;
class TStdWWSpeicherDlg;
class TStdWWBereiterBivDlg;
class TWWBereiterDlg;

// The hot-water tank dialog on the tank, on page `seite`.
std::unique_ptr<TStdWWSpeicherDlg> BildschirmStdWWSpeicherDlg(TAbstractKomp& speicher, int seite);
// The tank's scheme picture as initpaint draws it, twice enlarged. A tank of
// no system gets the role its class has in the library.
std::unique_ptr<QLabel> BildschirmSpeicherbild(TAbstractKomp& speicher);
// The boiler's dialog on the boiler, on page `seite`.
std::unique_ptr<TDlgBrenner_mod> BildschirmDlgBrenner_mod(TAbstractKomp& kessel, int seite);
// The boiler's product editor on the product of that name, on page `seite`.
std::unique_ptr<TDlgComponent> BildschirmKesselprodukt(TRepository& repository, const std::string& produkt,
                                                       const std::string& firma, int seite);
// The exchanger's dialog on the exchanger.
std::unique_ptr<TexternerWTDlg> BildschirmexternerWTDlg(TAbstractKomp& waermetauscher);
// The component's scheme picture (drawn where it lies when the scheme has
// not drawn it yet), at twice its size.
std::unique_ptr<QWidget> BildschirmKomponentenbild(TAbstractKomp& komponente);
// The buffer tank's dialog on the tank, set up with a low-temperature
// circuit so that every page shows, on page `seite`.
std::unique_ptr<TPufferspeicherDlg> BildschirmPufferspeicherDlg(TAbstractKomp& speicher, int seite);
// The buffer tank's scheme picture, twice enlarged: with both heating
// circuits and all three diverters, or with the high-temperature circuit and
// no diverter.
std::unique_ptr<QWidget> BildschirmPufferbild(TAbstractKomp& speicher, bool mitUmlenkventilen);
// The general tank's dialog on the tank, on page `seite`.
std::unique_ptr<TSpeicher03Dlg> BildschirmSpeicher03Dlg(TAbstractKomp& speicher, int seite);
// The general tank's scheme picture, twice enlarged: as it is, or with the
// switch valve on the charging loop, the two-level heater and the hot water
// with one return and the bypass.
std::unique_ptr<QWidget> BildschirmSpeicher03bild(TAbstractKomp& speicher, bool umschaltventil);
// The catalogue tank's dialog on the tank (a TOrvatSpeicherR, new), with
// the circuits of a year tank: the buffer tank's (collector loop,
// through-flow, charging loop, monovalent heating) or the hot-water tank's
// (lower collector loop, bivalent heating with a blocked night, drinking
// water with circulation and admixture, legionella); on page `seite`.
std::unique_ptr<TOrvatSpeicherDlg> BildschirmOrvatSpeicherDlg(TAbstractKomp& speicher, bool warmwasser, int seite);
// A catalogue tank's scheme picture, twice enlarged, in the picture variant
// 0 (buffer tank with collector loop, through-flow with middle entry,
// charging loop and heating), 1 (hot-water tank with the lower collector
// loop, the upper heating, drinking water with circulation and cold-water
// admixture and the legionella circuit) or 2 (preheating tank with the
// lower collector loop, through-flow and drinking water).
std::unique_ptr<QWidget> BildschirmOrvatbild(TAbstractKomp& speicher, int variante);
// A combination tank's scheme picture, twice enlarged, with heating: with
// buffer function (and the boiler's middle inlet) or with return raising;
// with or without circulation.
std::unique_ptr<QWidget> BildschirmKombibild(TAbstractKomp& speicher, bool pufferfunktion, bool zirkulation = true);
// The combination tanks' dialogs on the tank (a tank-in-tank store, or a
// tank with the exchanger tank's block), on page `seite`.
std::unique_ptr<TKombiSpeicherTankDlg> BildschirmKombiSpeicherTankDlg(TAbstractKomp& speicher, int seite);
std::unique_ptr<TKombiSpeicherWTDlg> BildschirmKombiSpeicherWTDlg(TAbstractKomp& speicher, int seite);
// A hot-water charging system's dialog (of TWWbereiterBiv1, TWWbereiterBiv2,
// TWWbereiterBiv3 or TWWbereiterundHzg) on the component, on page `seite`.
std::unique_ptr<TStdWWBereiterBivDlg> BildschirmWWBereiterBivDlg(TAbstractKomp& ladesystem, int seite);
// The hot-water heater's dialog on the component, on page `seite`.
std::unique_ptr<TWWBereiterDlg> BildschirmWWBereiterDlg(TAbstractKomp& heizer, int seite);
