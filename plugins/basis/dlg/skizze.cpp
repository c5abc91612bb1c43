/*
 * Shows a fixed square sketch by clearing the background to the window colour and handing a
 * drawing surface to the supplied callback at each paint.
 */
#include "plugins/basis/dlg/skizze.h"

#include <QPainter>

#include "foundation/ui/qtzeichenflaeche.h"

TSkizze::TSkizze(const char* name, TZeichner zeichner, QWidget* eltern) : QWidget(eltern), m_zeichner(std::move(zeichner)) {
  setObjectName(QString::fromLatin1(name));
  setFixedSize(Groesse, Groesse);
}

void TSkizze::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  maler.fillRect(rect(), palette().window());
  TQtZeichenflaeche flaeche(maler);
  m_zeichner(flaeche, width(), height());
}
