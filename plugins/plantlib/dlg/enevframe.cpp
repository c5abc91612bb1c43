#include "plugins/plantlib/dlg/enevframe.h"

#include <QLabel>
#include <QVBoxLayout>

#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

TEnEVFrame::TEnEVFrame(const char* titel, QWidget* eltern) : QWidget(eltern) {
  setFixedSize(Breite, Hoehe);
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(8, 4, 8, 4);
  LBL_FrameTitle = new QLabel(QtText(_(titel)));
  LBL_FrameTitle->setObjectName(QStringLiteral("LBL_FrameTitle"));
  spalte->addWidget(LBL_FrameTitle);
  m_inhalt = new QVBoxLayout;
  spalte->addLayout(m_inhalt, 1);
  m_einheiten.SetDatei(EinheitenDatei());
}

void TEnEVFrame::aktiviere() {
  QFont schrift = LBL_FrameTitle->font();
  schrift.setPointSize(14);
  LBL_FrameTitle->setFont(schrift);
}

void TEnEVFrame::uebernehme(EnEVModell&) {}

void TEnEVFrame::zeige(const EnEVModell&) {}

void TEnEVFrame::meldeAenderung() {
  if (!Benachrichtigen) return;
  const uint8_t satz[1] = {1};
  Feuere(Aenderung, satz);
}
