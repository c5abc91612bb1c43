#include "plugins/storagelib/dlg/bildschirme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>

#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/storagelib/dlg/wwspeicherdlg.h"
#include "plugins/storagelib/dlg/wwspeicherdlgwerte.h"

std::unique_ptr<TStdWWSpeicherDlg> BildschirmStdWWSpeicherDlg(TAbstractKomp& speicher, int seite) {
  auto dialog = std::make_unique<TStdWWSpeicherDlg>();
  BindeDialog(*dialog, speicher, 0);
  dialog->show();  // FormShow fills the controls
  dialog->PageControl1->setCurrentIndex(seite);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  return dialog;
}

std::unique_ptr<QLabel> BildschirmSpeicherbild(TAbstractKomp& komponente) {
  auto label = std::make_unique<QLabel>();
  label->setStyleSheet(QStringLiteral("background: white"));
  auto* speicher = dynamic_cast<TStdWWSpeicher*>(&komponente);
  if (speicher == nullptr) return label;
  if (speicher->getFensterHandleRef() == nullptr && speicher->Anlagendaten() == nullptr) {
    const int32_t art = WWSpeicherBibliotheksart(speicher->getKennungPtr()->Klassenname.str());
    speicher->setzeRolle(Bibliotheksrolle(art, speicher->Rolle()));
  }
  TPunkt ende;
  speicher->initpaint({0, 0}, ende, true);
  if (auto* bild = dynamic_cast<TQtBild*>(speicher->getBild())) {
    const QImage& b = bild->Bild();
    label->setPixmap(QPixmap::fromImage(b.scaled(b.width() * 2, b.height() * 2)));
    label->resize(b.width() * 2 + 20, b.height() * 2 + 20);
    label->setAlignment(Qt::AlignCenter);
  }
  return label;
}
