#include "plugins/presetlib/dlg/bildschirme.h"

#include <QCoreApplication>

#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/presetlib/dlg/lastgangdlg.h"

namespace {

template <typename T>
std::unique_ptr<T> gezeigt(std::unique_ptr<T> dialog, TAbstractKomp& komponente) {
  BindeDialog(*dialog, komponente, 0);
  dialog->show();  // FormShow fills the controls
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  return dialog;
}

}  // namespace

std::unique_ptr<TLastgangDlg> BildschirmLastgangDlg(TAbstractKomp& profil) {
  return gezeigt(std::make_unique<TLastgangDlg>(), profil);
}
