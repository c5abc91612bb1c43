/*
 * Lays out what the pages share, a title above a content column that takes the remaining height,
 * and loads the units table before a derived constructor builds its edits with it. Derived pages
 * fill that column through the label helpers and override the empty uebernehme and zeige. Their
 * input handlers end in meldeAenderung.
 */
#include "plugins/plantlib/dlg/enevframe.h"

#include <QGridLayout>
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
  m_einheiten = *GespeicherteEinheiten(EinheitenDatei());
}

QLabel* TEnEVFrame::NeueAbdeckung(const char* name, const char* text) {
  auto* abdeckung = new QLabel(QtText(_(text)));
  abdeckung->setObjectName(QString::fromLatin1(name));
  abdeckung->setAlignment(Qt::AlignCenter);
  abdeckung->setWordWrap(true);
  abdeckung->hide();
  return abdeckung;
}

QLabel* TEnEVFrame::NeueWertzeile(QGridLayout& raster, const char* name, const char* text) {
  // An empty QGridLayout already reports one row, so rowCount alone would leave row 0 blank: the
  // first call takes row 0, the second row 1.
  const int zeile = raster.count() == 0 ? 0 : raster.rowCount();
  raster.addWidget(new QLabel(QtText(_(text))), zeile, 0);
  auto* wert = new QLabel;
  wert->setObjectName(QString::fromLatin1(name));
  raster.addWidget(wert, zeile, 1);
  return wert;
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
  // The record lives on the stack, so a handler must not keep the pointer beyond the call.
  const uint8_t satz[1] = {1};
  Feuere(Aenderung, satz);
}
