// bildschirme.h: the dialogs of this library and of the common dialogs,
// built and filled as the screens of the program show them, without being
// shown, for the rendering of every window into pictures.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "foundation/einstellungen/defaultklima.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/komponenten/kennung.h"
#include "modules/morcommon/ladeliste.h"

class QWidget;
class TDateilistDlg;
class TDlgEinheiten;
class TOptionenDlg;
class TSimulationsDlg;

// The load dialog over a library folder, with the component of `aktuell`
// (its manufacturer and type) chosen.
std::unique_ptr<TDateilistDlg> BildschirmLadedialog(const TPfade& pfade, const TUnterOrdner& unterOrdner,
                                                    TErzeuger erzeuger, const std::string& ordner,
                                                    const TKomponentenKennung& aktuell);
// The template dialog over the templates folder.
std::unique_ptr<TDateilistDlg> BildschirmVorlagendialog(const TPfade& pfade, const TUnterOrdner& unterOrdner,
                                                        TErzeuger erzeuger);
// The multiple choice "Variante oEffnen" over a project's variants.
std::unique_ptr<TDateilistDlg> BildschirmVariantenauswahl(const TPfade& pfade, const TUnterOrdner& unterOrdner,
                                                          TErzeuger erzeuger, const std::string& projektordner);
// The units dialog on a unit table, on its first page.
std::unique_ptr<TDlgEinheiten> BildschirmEinheiten(const std::string& einheitendatei);
// The simulation-period dialog with a project's settings.
std::unique_ptr<TSimulationsDlg> BildschirmSimulation(const TSimulationsdata& daten);

// The pages of the options dialog, by their object names (the last three
// are the pages of "Projektbericht").
inline constexpr std::array<const char*, 9> OptionenSeiten = {
    "TabSheetWirtschaftlichkeit", "TabSheetKopfzeile",   "TabSheetAbschlusstext",
    "TabSheetSprache",            "TabSheetKlimadatensatz", "TabSheetAssistent",
    "TabSheetEinheiten",          "TabSheetUpdate",      "TabSheetLokalisierung"};
// The options dialog on the page, its weather frame showing `wetter` (the
// weather file and its site).
std::unique_ptr<TOptionenDlg> BildschirmOptionen(TPfade& pfade, const std::string& seite, const TDefaultKlima& wetter);
