/*
 * Works out from the screen's pixels and dpi whether a form must shrink, then applies the result
 * to the widgets. Bildschirmanpassung is pure arithmetic without Qt objects. PasseFormAnBildschirm
 * feeds it the sizes measured before any change, scales the contents and resizes the form last.
 */
#include "foundation/ui/bildschirmanpassung.h"

#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {

// Design size [pixels at 96 dpi] and in thousandths of an inch.
constexpr int32_t DesignBreite = 800, DesignHoehe = 600;
constexpr double DesignBreiteMil = 8333, DesignHoeheMil = 6250;  // R(800 / 96 * 1000), R(600 / 96 * 1000)

int32_t R(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

void skaliere(QWidget& w, double faktor) {
  QFont schrift = w.font();
  // Other children inherit the window's font, so scaling theirs too would shrink them twice.
  if (w.testAttribute(Qt::WA_SetFont) || w.isWindow()) {
    schrift.setPointSizeF(schrift.pointSizeF() * faktor);
    w.setFont(schrift);
  }
  if (w.minimumWidth() == w.maximumWidth()) w.setFixedWidth(R(w.minimumWidth() * faktor));
  if (w.minimumHeight() == w.maximumHeight()) w.setFixedHeight(R(w.minimumHeight() * faktor));
}

}  // namespace

TFormanpassung Bildschirmanpassung(int32_t bildschirmBreite, int32_t bildschirmHoehe, double dpi, int32_t breite,
                                   int32_t hoehe, int32_t clientBreite, int32_t clientHoehe) {
  const int32_t w96 = R(bildschirmBreite * 96.0 / dpi), h96 = R(bildschirmHoehe * 96.0 / dpi);
  const int32_t wMil = R(bildschirmBreite / dpi * 1000.0), hMil = R(bildschirmHoehe / dpi * 1000.0);
  const int32_t rahmenHoehe = hoehe - clientHoehe, rahmenBreite = breite - clientBreite;
  // A 640-pixel screen at 96 dpi gives factor 0.8; a client width of 400 with an 8-pixel frame
  // becomes 328, since the frame is not scaled.
  if (w96 < 0.9 * DesignBreite)
    return {R(static_cast<double>(clientBreite * w96) / DesignBreite + rahmenBreite),
            R(static_cast<double>(clientHoehe * h96) / DesignHoehe + rahmenHoehe),
            static_cast<double>(w96) / DesignBreite};
  // 1439 pixels at 192 dpi round to w96 = 720 and miss the first test, but wMil = 7495 is below
  // 7499.7.
  if (wMil < 0.9 * DesignBreiteMil)
    return {R(clientBreite * wMil / DesignBreiteMil + rahmenBreite),
            R(clientHoehe * hMil / DesignHoeheMil + rahmenHoehe), wMil / DesignBreiteMil};
  return {breite, hoehe, 1.0};
}

void PasseFormAnBildschirm(QWidget& form) {
  const QScreen* bildschirm = form.screen();
  if (bildschirm == nullptr) return;
  const QRect flaeche = bildschirm->geometry();
  const QRect aussen = form.frameGeometry();
  const TFormanpassung a = Bildschirmanpassung(flaeche.width(), flaeche.height(), bildschirm->logicalDotsPerInch(),
                                               aussen.width(), aussen.height(), form.width(), form.height());
  if (a.Faktor == 1.0) return;
  skaliere(form, a.Faktor);
  for (QWidget* w : form.findChildren<QWidget*>()) skaliere(*w, a.Faktor);
  form.resize(form.width() + a.Breite - aussen.width(), form.height() + a.Hoehe - aussen.height());
}
