// qtzeichenflaeche.h: the foundation's drawing surface and pictures on Qt.
//
// A surface draws either with a painter that a widget's paint event has
// begun, or into a picture (QImage), for which it opens its own painter on
// the first drawing and closes it before pixels are read or saved. Drawing is
// aliased; a thin line leaves out its end point, whichever way it runs, as
// the scheme pictures were drawn. The not-XOR pen mode works where Qt's
// raster operations do: in a picture, or with a painter on a QImage.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>

#include "foundation/komponenten/zeichnen.h"

QColor QtFarbe(TFarbe farbe);
TFarbe FarbeAusQt(const QColor& farbe);

class TQtZeichenflaeche : public TZeichenflaeche {
 public:
  // Draws with the caller's painter, which must stay active while this
  // surface is used.
  explicit TQtZeichenflaeche(QPainter& maler);
  // Draws into the image, which must outlive the surface.
  explicit TQtZeichenflaeche(QImage& bild);
  ~TQtZeichenflaeche() override;

  void SetzeSchrift(const std::string& name, int32_t hoehe, bool fett) override;
  void Text(int32_t x, int32_t y, const std::string& text) override;
  void FuelleRechteck(const TRechteck& r, TFarbe farbe) override;
  void SetzeSchriftfarbe(TFarbe farbe) override { m_schriftfarbe = farbe; }
  void SetzeSchriftGedreht(bool gedreht) override { m_gedreht = gedreht; }
  bool SchriftGedreht() const override { return m_gedreht; }
  bool IstBildschirm() const override { return m_bildschirm; }
  // Marks the surface as the one a window shows (false at first).
  void SetzeBildschirm(bool bildschirm) { m_bildschirm = bildschirm; }
  void SetzeStift(const TStift& stift) override { m_stift = stift; }
  TStift Stift() const override { return m_stift; }
  void SetzePinsel(const TPinsel& pinsel) override { m_pinsel = pinsel; }
  TPinsel Pinsel() const override { return m_pinsel; }
  void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Rechteck(const TRechteck& r) override;
  void Ellipse(const TRechteck& r) override;
  void Polygon(const std::vector<TPunkt>& punkte) override;
  void Bogen(const TRechteck& r, TPunkt von, TPunkt bis) override;
  void SetzePixel(int32_t x, int32_t y, TFarbe farbe) override;
  TFarbe Pixel(int32_t x, int32_t y) const override;
  void KopiereBild(const TRechteck& ziel, TBild& quelle, std::optional<TFarbe> transparent) override;
  int32_t TextBreite(const std::string& text) const override;
  int32_t TextHoehe(const std::string& text) const override;

  // Closes the painter of a picture, so that its pixels can be read.
  void Abschliessen() const;

 private:
  // The painter with pen and brush of this surface; nullptr when nothing can
  // be drawn (an empty picture).
  QPainter* maler(bool mitStift, bool mitPinsel);
  // Where texts are measured: the painter's device or the picture.
  QPaintDevice* geraet() const;

  QPainter* m_fremderMaler = nullptr;
  QImage* m_bild = nullptr;
  mutable std::unique_ptr<QPainter> m_eigenerMaler;
  TStift m_stift;
  TPinsel m_pinsel;
  QFont m_schrift;
  TFarbe m_schriftfarbe = 0;
  bool m_gedreht = false;
  bool m_bildschirm = false;
};

// A picture in memory; new pictures are white.
class TQtBild : public TBild {
 public:
  TQtBild(int32_t breite, int32_t hoehe);
  int32_t Breite() const override { return m_bild.width(); }
  int32_t Hoehe() const override { return m_bild.height(); }
  TZeichenflaeche& Zeichenflaeche() override { return m_flaeche; }
  // Any format Qt reads (BMP, PNG, ...); the format is taken from the contents.
  bool Laden(const std::string& datei) override;
  // The format follows the file's extension.
  bool Speichern(const std::string& datei) const override;
  std::unique_ptr<TBild> Kopie() const override;
  // The pixels, with all drawing so far.
  const QImage& Bild() const;

 private:
  QImage m_bild;
  TQtZeichenflaeche m_flaeche{m_bild};
};

class TQtZeichenBackend : public TZeichenBackend {
 public:
  std::unique_ptr<TBild> NeuesBild(int32_t breite, int32_t hoehe) override;
};
