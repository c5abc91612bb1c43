#include "plugins/largeplantlib/dlg/bildschirme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTabWidget>

#include "plugins/basis/dlg/basisdialoge.h"

std::unique_ptr<TSAOrvatBDlg> BildschirmSAOrvatBDlg(TAbstractKomp& anlage, int seite) {
  auto dialog = std::make_unique<TSAOrvatBDlg>();
  BindeDialog(*dialog, anlage, 0);
  dialog->initAnsicht(true);
  dialog->show();  // FormShow fills the controls and opens the first page
  dialog->PageControl1->setCurrentIndex(seite);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  return dialog;
}
