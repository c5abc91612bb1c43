#include "plugins/largeplantlib/dlg/bildschirme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTabWidget>

#include "plugins/basis/dlg/basisdialoge.h"

template <class TDlg>
std::unique_ptr<TDlg> BildschirmGrossanlagenDlg(TAbstractKomp& anlage, int seite) {
  auto dialog = std::make_unique<TDlg>();
  BindeDialog(*dialog, anlage, 0);
  dialog->initAnsicht(true);
  dialog->show();  // FormShow fills the controls and opens the first page
  dialog->PageControl1->setCurrentIndex(seite);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  return dialog;
}

template std::unique_ptr<TSAOrvatBDlg> BildschirmGrossanlagenDlg(TAbstractKomp&, int);
template std::unique_ptr<TSAGAC1Dlg> BildschirmGrossanlagenDlg(TAbstractKomp&, int);
