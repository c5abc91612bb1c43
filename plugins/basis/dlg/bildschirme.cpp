#include "plugins/basis/dlg/bildschirme.h"

#include <QCoreApplication>
#include <QTabWidget>

#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/ui/jahrdetail.h"
#include "foundation/ui/zeitedit.h"
#include "plugins/basis/dlg/stdanlagedlg.h"
#include "plugins/basis/dlg/stdkompdlg.h"

namespace {

// The layouts that the filling asked for are done before a picture is taken.
void ordneAn() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }

template <typename T>
std::unique_ptr<T> gezeigt(std::unique_ptr<T> fenster) {
  fenster->show();
  ordneAn();
  return fenster;
}

void zeigeSeite(TParameterDlggross& dialog, int seite) {
  dialog.show();  // FormShow fills the controls and opens the first page
  dialog.PageControl1->setCurrentIndex(seite);
  ordneAn();
}

}  // namespace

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
  dialog->setzeKomponente(&anlage, false);
  zeigeSeite(*dialog, seite);
  return dialog;
}

std::unique_ptr<TJahrdetail2> BildschirmJahrdetail(const uint8_t* tage) {
  auto form = std::make_unique<TJahrdetail2>();
  form->SetzeWerte(tage);
  return gezeigt(std::move(form));
}

std::unique_ptr<TTagesUhr> BildschirmTagesuhr(TTagesUhr::TWochenzeiten& zeiten) {
  auto uhr = std::make_unique<TTagesUhr>();
  uhr->SetZeitenArray(&zeiten);
  uhr->SetWochentag(0);
  return gezeigt(std::move(uhr));
}

std::unique_ptr<TZeitEdit> BildschirmZeitEdit(int32_t minuten) {
  auto edit = std::make_unique<TZeitEdit>();
  edit->setMinuten(minuten);
  return gezeigt(std::move(edit));
}
