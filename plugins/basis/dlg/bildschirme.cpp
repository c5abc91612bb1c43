/*
 * Brings dialogs and controls into a defined state and shows them, ready for a picture to be
 * taken. The Bildschirm functions create the widget, give it its data and hand it to the caller,
 * who owns it through the unique_ptr. Components, repositories and time arrays are passed on by
 * reference or address, so the caller keeps them alive as long as the widget. Parameter dialogs go
 * through zeigeSeite, which opens the wanted page. An unknown company or a component that is no
 * TStdSA raises std::runtime_error.
 */
#include "plugins/basis/dlg/bildschirme.h"

#include <QCoreApplication>
#include <QTabWidget>

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/jahrdetail.h"
#include "foundation/ui/zeitedit.h"
#include "plugins/basis/dlg/datenimportdlg.h"
#include "plugins/basis/dlg/komponentenauswahl.h"
#include "plugins/basis/dlg/messlueckendlg.h"
#include "plugins/basis/dlg/produkteditoren.h"
#include "plugins/basis/dlg/stdanlagedlg.h"
#include "plugins/basis/dlg/stdkompdlg.h"
#include "plugins/basis/stdsa.h"

namespace {

// The layouts that the filling asked for are done before a picture is taken.
void ordneAn() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }

void zeigeSeite(TParameterDlggross& dialog, int seite) {
  dialog.show();  // FormShow fills the controls and opens the first page
  // A page chosen before show() would be replaced by the first one. The layout requests are then
  // delivered at once instead of waiting for the event loop.
  dialog.PageControl1->setCurrentIndex(seite);
  ordneAn();
}

}  // namespace

// Gives tab indexes, not a running count: with page 1 of the pages 0 to 3 hidden the result is 0,
// 2, 3, and each value can be passed on as seite.
std::vector<int> SichtbareSeiten(const TParameterDlggross& dialog) {
  std::vector<int> seiten;
  for (int i = 0; i < dialog.PageControl1->count(); ++i)
    if (dialog.PageControl1->isTabVisible(i)) seiten.push_back(i);
  return seiten;
}

std::unique_ptr<Tstdkompdlg> BildschirmStdkompdlg(TAbstractKomp& komponente, int seite) {
  auto dialog = std::make_unique<Tstdkompdlg>();
  dialog->Binde(komponente, 0);
  zeigeSeite(*dialog, seite);
  return dialog;
}

std::unique_ptr<TStdanlageDlg> BildschirmStdanlageDlg(TAbstractKomp& anlage, int seite) {
  auto dialog = std::make_unique<TStdanlageDlg>();
  // The false leaves out back and forward, which BindeDialog asks for only in mode -10.
  dialog->setzeKomponente(&anlage, false);
  zeigeSeite(*dialog, seite);
  return dialog;
}

std::unique_ptr<TJahrdetail2> BildschirmJahrdetail(const uint8_t* tage) {
  auto form = std::make_unique<TJahrdetail2>();
  form->SetzeWerte(tage);
  return Gezeigt(std::move(form));
}

std::unique_ptr<TTagesUhr> BildschirmTagesuhr(TTagesUhr::TWochenzeiten& zeiten) {
  auto uhr = std::make_unique<TTagesUhr>();
  uhr->SetZeitenArray(&zeiten);
  // The weekday is chosen after the array is set, so that the clock has times to show for it.
  uhr->SetWochentag(0);
  return Gezeigt(std::move(uhr));
}

std::unique_ptr<TZeitEdit> BildschirmZeitEdit(int32_t minuten) {
  auto edit = std::make_unique<TZeitEdit>();
  edit->setMinuten(minuten);
  return Gezeigt(std::move(edit));
}

std::unique_ptr<TDlgComponentSelection> BildschirmKomponentenauswahl(TProduktauswahl& auswahl,
                                                                    const std::string& firma) {
  auto dialog = std::make_unique<TDlgComponentSelection>(auswahl);
  dialog->show();
  dialog->PrepareDialog();
  // The node is chosen by ID, so the name is resolved first. If that throws, the unique_ptr
  // destroys the dialog that is already on screen.
  const auto gefunden = auswahl.Repository->GetCompanyByName(firma);
  if (!gefunden) throw std::runtime_error("kein Unternehmen " + firma);
  dialog->WaehleFirmenknoten(gefunden->ID);
  return dialog;
}

std::unique_ptr<TDlgCompany> BildschirmFirma(TRepository& repository, const std::string& firma) {
  // Looked up before the dialog is created, so an unknown name never puts a window on screen.
  const auto gefunden = repository.GetCompanyByName(firma);
  if (!gefunden) throw std::runtime_error("kein Unternehmen " + firma);
  auto dialog = std::make_unique<TDlgCompany>();
  dialog->ShowCompany(gefunden, false, repository);
  dialog->show();
  return dialog;
}

std::unique_ptr<TDatenimportDlg> BildschirmDatenimportDlg(TAbstractKomp& anlage, const std::string& messdatei,
                                                          int seite) {
  // A year of a mild site, named in the header: outdoor temperature and irradiance by the hour of
  // the day, 10 litres of hot water in the hours of the day.
  std::ofstream datei(messdatei, std::ios::binary | std::ios::trunc);
  datei << "Headerrowcount=3\nLocation=Norditalien\nLatitude=45\nLongitude=-8\n";
  datei << "T-W auSZen\tG-W horizontal\tVp-WW vorg\tE-Zirk\n";
  for (int h = 0; h < 8760; ++h) {
    const int stunde = h % 24;
    // The sine is 0 at hour 6, 1 at hour 12 and 0 again at hour 18; the negative night values are
    // cut to 0. Hour 12 thus gets 14 degrees and an irradiance of 600, hour 0 gets 8 degrees and
    // none.
    const double sonne = std::max(0.0, std::sin((stunde - 6) * M_PI / 12.0));
    datei << 8.0 + 6.0 * sonne << '\t' << 600.0 * sonne << '\t' << (stunde >= 6 && stunde < 22 ? 10 : 0) << "\t50\n";
  }
  // Closing writes out what is still buffered, so the file is complete before the dialog is given
  // its path.
  datei.close();
  auto* system = SelbstAls<TStdSA>(&anlage);
  if (system == nullptr) throw std::runtime_error("BildschirmDatenimportDlg: keine Anlage");
  auto dialog = std::make_unique<TDatenimportDlg>();
  const TSystemdaten& block = system->Systemdatenblock();
  // The three records are copied out of the system's block. The path and switches set below change
  // only the dialog's copies, and the system keeps its own settings.
  dialog->Einstellungen = block.Datenimport;
  dialog->Prozesswaerme = block.Prozesswaermeimport;
  dialog->Gebaeude = block.Gebaeudeimport;
  dialog->Einstellungen.Datei.setze(messdatei);
  dialog->Einstellungen.Aktiv = 1;
  dialog->Einstellungen.MitAussentemperatur = dialog->Einstellungen.MitGlobalstrahlung = 1;
  dialog->Einstellungen.MitWWVolumen = 1;
  anlage.getmaininfo(dialog->Jahresdaten);
  dialog->Merkmale = anlage.getKennungPtr()->Optionen.str();
  dialog->show();
  dialog->PageControl1->setCurrentIndex(seite);
  ordneAn();
  return dialog;
}

std::unique_ptr<TMesslueckenDlg> BildschirmMesslueckenDlg() {
  auto dialog = std::make_unique<TMesslueckenDlg>();
  // Fixed rows keep the picture independent of a measured file.
  dialog->setzeListe({{N_("Aussentemperatur"), 3, 27, 8760}, {N_("Warmwasserverbrauch"), 1, 168, 8760}});
  return Gezeigt(std::move(dialog));
}
