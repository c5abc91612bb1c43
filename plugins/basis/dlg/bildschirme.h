// bildschirme.h: the windows of the dialog bases built and filled for the
// screen pictures (scripts/screens), each shown (offscreen there) and ready
// to be grabbed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTabWidget>

#include "foundation/ui/tagesuhr.h"
#include "plugins/basis/dlg/basisdialoge.h"

class TAbstractKomp;
class TDlgCompany;
class TDlgComponentSelection;
class TRepository;
struct TProduktauswahl;
class TJahrdetail2;
class TParameterDlggross;
class TStdanlageDlg;
class TZeitEdit;
class Tstdkompdlg;
class TDatenimportDlg;
class TMesslueckenDlg;

// A window shown (offscreen there) with the layouts its filling asked for
// done, ready for its picture.
template <typename T>
std::unique_ptr<T> Gezeigt(std::unique_ptr<T> fenster) {
  fenster->show();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  return fenster;
}

// A parameter dialog bound to the component (mode 0), shown (offscreen) so
// that its FormShow fills the controls, on page `seite` with its layout done.
template <typename TDlg>
std::unique_ptr<TDlg> GezeigterDialog(std::unique_ptr<TDlg> dialog, TAbstractKomp& komponente, int seite = 0) {
  BindeDialog(*dialog, komponente, 0);
  dialog->show();
  dialog->PageControl1->setCurrentIndex(seite);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  return dialog;
}

// The pages of a parameter dialog that its mode shows, by index.
std::vector<int> SichtbareSeiten(const TParameterDlggross& dialog);

// The plain component dialog on the component (as its showdialog opens it),
// on page `seite`.
std::unique_ptr<Tstdkompdlg> BildschirmStdkompdlg(TAbstractKomp& komponente, int seite);
// The system dialog base on the system, on page `seite`.
std::unique_ptr<TStdanlageDlg> BildschirmStdanlageDlg(TAbstractKomp& anlage, int seite);
// The day picker with the 365 day values (index 0 = 1 January).
std::unique_ptr<TJahrdetail2> BildschirmJahrdetail(const uint8_t* tage);
// The day clock on the week table (by reference), weekday Monday.
std::unique_ptr<TTagesUhr> BildschirmTagesuhr(TTagesUhr::TWochenzeiten& zeiten);
// The time edit showing the time of the minute counter.
std::unique_ptr<TZeitEdit> BildschirmZeitEdit(int32_t minuten);
// The product selection on the request, prepared and shown, with the
// favourites tree open and the company of that name chosen in the companies
// tree.
std::unique_ptr<TDlgComponentSelection> BildschirmKomponentenauswahl(TProduktauswahl& auswahl,
                                                                     const std::string& firma);
// The company editor on the stored company of that name.
std::unique_ptr<TDlgCompany> BildschirmFirma(TRepository& repository, const std::string& firma);
// The data-import dialog on the system with a measured-data file of weather
// and hot-water columns, written at `messdatei`, ticked; on page `seite`.
std::unique_ptr<TDatenimportDlg> BildschirmDatenimportDlg(TAbstractKomp& anlage, const std::string& messdatei,
                                                          int seite);
// The gap report with two series.
std::unique_ptr<TMesslueckenDlg> BildschirmMesslueckenDlg();
