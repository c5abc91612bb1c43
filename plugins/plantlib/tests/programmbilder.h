// Schemes painted as the program shows them, with its shipped pictures.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/ui/qtzeichenflaeche.h"

// While it lives, pictures are drawn on Qt surfaces and read from the
// program folder's picture folders; then the folders before it are back.
class TProgrammbilder {
 public:
  TProgrammbilder()
      : m_bin(Pfade().BinBilderpfad), m_extra(Pfade().ExtraBitmapPfad), m_standard(Pfade().StandardBitmapPfad) {
    SetzeZeichenBackend(&m_backend);
    const std::string bilder = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/";
    Pfade().BinBilderpfad = bilder;
    Pfade().ExtraBitmapPfad = bilder + "extrabitmaps/";
    Pfade().StandardBitmapPfad = bilder + "standardbitmaps/";
  }
  ~TProgrammbilder() {
    SetzeZeichenBackend(nullptr);
    Pfade().BinBilderpfad = m_bin;
    Pfade().ExtraBitmapPfad = m_extra;
    Pfade().StandardBitmapPfad = m_standard;
  }
  TProgrammbilder(const TProgrammbilder&) = delete;
  TProgrammbilder& operator=(const TProgrammbilder&) = delete;

 private:
  TQtZeichenBackend m_backend;
  std::string m_bin, m_extra, m_standard;
};

// The scheme as the variant window shows it: the system's picture with its
// pipes, every part's picture over it.
inline QImage GemaltesSchema(TAbstractKomp& anlage) {
  TPunkt ende;
  anlage.initpaint({0, 0}, ende, true);
  int32_t breite = 0, hoehe = 0;
  anlage.getBildgroesse(breite, hoehe);
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  bild.fill(Qt::white);
  TQtZeichenflaeche flaeche(bild);
  anlage.resize({0, 0}, 1.0);
  anlage.paint(&flaeche);
  return bild;
}

// Whether (x, y) is white, or off the picture.
inline bool IstWeiss(const QImage& bild, int32_t x, int32_t y) {
  return !bild.valid(x, y) || (bild.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
}

// Whether a pipe (any colour but white) runs through (x, y), give or take
// a pixel sideways.
inline bool IstRohr(const QImage& bild, int32_t x, int32_t y) {
  for (int32_t dx = -1; dx <= 1; ++dx)
    if (!IstWeiss(bild, x + dx, y)) return true;
  return false;
}

// The pipe through a, as far as it runs inside `bereich`: the pixels that
// are not white, joined side by side (none when a is not on a pipe); with
// `ueberNaht` also over the one-pixel seam a pipe's pale edge leaves where
// two of its straight pieces meet at a corner.
inline std::vector<QPoint> Rohrverlauf(const QImage& bild, QPoint a, const QRect& bereich, bool ueberNaht = false) {
  const auto rohr = [&](QPoint p) { return bereich.contains(p) && !IstWeiss(bild, p.x(), p.y()); };
  std::vector<QPoint> verlauf;
  if (!rohr(a)) return verlauf;
  std::vector<bool> gesehen(static_cast<size_t>(bereich.width()) * bereich.height());
  const auto index = [&](QPoint p) {
    return static_cast<size_t>(p.y() - bereich.top()) * bereich.width() + (p.x() - bereich.left());
  };
  gesehen[index(a)] = true;
  verlauf.push_back(a);
  const QPoint schritte[] = {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1),  QPoint(0, -1),
                             QPoint(2, 0), QPoint(-2, 0), QPoint(0, 2), QPoint(0, -2)};
  const size_t anzahl = ueberNaht ? 8 : 4;
  for (size_t i = 0; i < verlauf.size(); ++i)
    for (size_t s = 0; s < anzahl; ++s) {
      const QPoint q = verlauf[i] + schritte[s];
      if (rohr(q) && !gesehen[index(q)]) {
        gesehen[index(q)] = true;
        verlauf.push_back(q);
      }
    }
  return verlauf;
}

// Whether a pipe leads from a to b without leaving `bereich`.
inline bool RohrVerbindet(const QImage& bild, QPoint a, QPoint b, const QRect& bereich, bool ueberNaht = false) {
  const std::vector<QPoint> verlauf = Rohrverlauf(bild, a, bereich, ueberNaht);
  return std::find(verlauf.begin(), verlauf.end(), b) != verlauf.end();
}
