/*
 * Builds dialogs that are already filled with given data and hands each to the caller, who owns
 * it. The functions share one pattern: construct the dialog, give it its input, call FormShow,
 * return it. The options dialog differs, as its weather fields and its page are set after
 * FormShow. No function here calls show or exec, so that is left to the caller.
 */
#include "app/dialoge/bildschirme.h"

#include <QLineEdit>
#include <QTabWidget>

#include "app/dialoge/frwetter.h"
#include "app/dialoge/optionendlg.h"
#include "app/dialoge/simulationsdlg.h"
#include "foundation/ui/qttext.h"
#include "modules/morcommon/dlg/dateilistdlg.h"
#include "modules/morcommon/dlg/dlgeinheiten.h"

std::unique_ptr<TDateilistDlg> BildschirmLadedialog(const TPfade& pfade, const TUnterOrdner& unterOrdner,
                                                    TErzeuger erzeuger, const std::string& ordner,
                                                    const TKomponentenKennung& aktuell) {
  auto dialog = std::make_unique<TDateilistDlg>(pfade, unterOrdner, std::move(erzeuger));
  // The preparation, with folder and current component, comes before FormShow here and in the two
  // functions below.
  dialog->bereiteVor("", ordner, true, nullptr, aktuell, TLadeAnsicht::Bericht, "", "");
  dialog->FormShow();
  return dialog;
}

std::unique_ptr<TDateilistDlg> BildschirmVorlagendialog(const TPfade& pfade, const TUnterOrdner& unterOrdner,
                                                        TErzeuger erzeuger) {
  // Uses the derived dialog class for systems, with the template folder as its start and the
  // symbol view instead of the report view.
  auto dialog = std::make_unique<TDateilistDlgAnlagen>(pfade, unterOrdner, std::move(erzeuger));
  TKomponentenKennung kennung{};
  kennung.Klassengruppe = "Solaranlagen";
  kennung.Klassenname = "TSAtypA";
  dialog->bereiteVor("", pfade.Schablonenpfad, true, nullptr, kennung, TLadeAnsicht::Symbole, "", "");
  dialog->FormShow();
  // release gives up the local ownership, so the dialog lives on in the returned base-class
  // pointer.
  return std::unique_ptr<TDateilistDlg>(dialog.release());
}

std::unique_ptr<TDateilistDlg> BildschirmVariantenauswahl(const TPfade& pfade, const TUnterOrdner& unterOrdner,
                                                          TErzeuger erzeuger, const std::string& projektordner) {
  auto dialog = std::make_unique<TDateilistDlg>(pfade, unterOrdner, std::move(erzeuger));
  TKomponentenKennung kennung{};
  kennung.Klassengruppe = "Solaranlagen";
  kennung.Klassenname = "TSAtypA";
  std::string ordner = projektordner;
  // A missing final slash is added, so "a/b" becomes "a/b/"; an empty folder stays empty rather
  // than turning into the root "/".
  if (!ordner.empty() && ordner.back() != '/') ordner += '/';
  dialog->bereiteVor("", ordner, true, nullptr, kennung, TLadeAnsicht::Bericht, "", "");
  dialog->SetzeMehrfachauswahl("Variante oEffnen");
  dialog->FormShow();
  return dialog;
}

std::unique_ptr<TDlgEinheiten> BildschirmEinheiten(const std::string& einheitendatei) {
  auto dialog = std::make_unique<TDlgEinheiten>();
  dialog->SetzeDatei(einheitendatei);
  dialog->FormShow();
  return dialog;
}

std::unique_ptr<TSimulationsDlg> BildschirmSimulation(const TSimulationsdata& daten) {
  auto dialog = std::make_unique<TSimulationsDlg>();
  // The data are assigned to the dialog's own member before FormShow runs.
  dialog->Daten = daten;
  dialog->FormShow();
  return dialog;
}

std::unique_ptr<TOptionenDlg> BildschirmOptionen(TPfade& pfade, const std::string& seite, const TDefaultKlima& wetter) {
  auto dialog = std::make_unique<TOptionenDlg>(nullptr, pfade, TOptionenHost{});
  dialog->FormShow();
  TFRwetter& rahmen = *dialog->Wetterrahmen();
  // Set after FormShow, so these two texts replace whatever it may have put into the fields.
  rahmen.EWetterdatensatz->setText(QtText(wetter.Klimadaten));
  rahmen.EStandort->setText(QtText(wetter.Standort));
  // The name may mean a page of the inner report tabs or one of the outer tabs. indexOf gives -1
  // for a widget that is not a report page, and the outer tabs are then tried. For a report page
  // both levels have to be switched, or it would stay hidden behind another outer tab. If no
  // widget has the name, the current page stays.
  if (auto* bericht = dialog->findChild<QWidget*>(QtText(seite)); bericht && dialog->Berichtseiten()->indexOf(bericht) >= 0) {
    dialog->Seiten()->setCurrentWidget(dialog->findChild<QWidget*>(QStringLiteral("TabSheetProjektbericht")));
    dialog->Berichtseiten()->setCurrentWidget(bericht);
  } else if (QWidget* seitenWidget = dialog->findChild<QWidget*>(QtText(seite))) {
    dialog->Seiten()->setCurrentWidget(seitenWidget);
  }
  return dialog;
}
