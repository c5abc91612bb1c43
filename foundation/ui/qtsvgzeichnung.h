// qtsvgzeichnung.h: a drawing on the foundation's surface written as SVG
// data, into a buffer or a file: the scheme and chart pictures that reports
// take up.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QSvgGenerator>
#include <memory>
#include <string>

#include "foundation/komponenten/vektorzeichnung.h"
#include "foundation/ui/qtzeichenflaeche.h"

class TQtSvgZeichnung {
 public:
  // A white drawing of that size [px].
  TQtSvgZeichnung(int32_t breite, int32_t hoehe);
  ~TQtSvgZeichnung();
  TQtSvgZeichnung(const TQtSvgZeichnung&) = delete;
  TQtSvgZeichnung& operator=(const TQtSvgZeichnung&) = delete;

  // The surface to draw on, until the drawing ends.
  TZeichenflaeche& Zeichenflaeche() { return *m_flaeche; }
  // Ends the drawing (nothing can be drawn afterwards) and gives its SVG data.
  const QByteArray& Daten();
  // Ends the drawing and writes its data to the file, replacing it whole;
  // false when it cannot be written.
  bool Speichern(const std::string& datei);

 private:
  QByteArray m_daten;
  QBuffer m_puffer{&m_daten};
  QSvgGenerator m_generator;
  QPainter m_maler;
  std::unique_ptr<TQtZeichenflaeche> m_flaeche;
};

// Vector drawings of the foundation as SVG drawings.
class TQtVektorBackend : public TVektorBackend {
 public:
  std::unique_ptr<TBild> NeueVektorzeichnung(int32_t breite, int32_t hoehe) override;
};
