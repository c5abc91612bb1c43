// berichtbilder.h: the pictures a report draws, recognised by their content.
//
// A report names picture files whose extension need not match what they hold
// (the scheme picture "anlage.emf" holds PNG or SVG data), so the kind is
// taken from the first bytes: PNG, BMP, JPEG or SVG. SVG is drawn as vectors,
// so it stays vector in a PDF. Files are read once per report.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class QPainter;
class QRectF;
class QSvgRenderer;

enum class TBildart { Keins, Png, Bmp, Jpeg, Svg };

// The kind of picture the bytes hold; Keins for anything else.
TBildart ErkenneBildart(const QByteArray& daten);

// The report's pictures by file name.
class TBildspeicher {
 public:
  TBildspeicher();
  ~TBildspeicher();
  TBildspeicher(const TBildspeicher&) = delete;
  TBildspeicher& operator=(const TBildspeicher&) = delete;

  // The picture's natural size (any unit; only its proportions count), or an
  // empty size when there is nothing to draw: an empty name, "-", a missing
  // or unreadable file, or content of no known kind.
  QSizeF Groesse(const std::string& datei);
  // Draws the picture into the rectangle, proportions kept, centred in it
  // horizontally by `zentriert`, else at its left.
  void Zeichne(QPainter& maler, const std::string& datei, const QRectF& rahmen, bool zentriert);

 private:
  struct TBild {
    QImage Raster;
    std::unique_ptr<QSvgRenderer> Vektor;
  };
  const TBild* bild(const std::string& datei);
  std::map<std::string, std::unique_ptr<TBild>> m_bilder;  // nullptr: nothing to draw
};
