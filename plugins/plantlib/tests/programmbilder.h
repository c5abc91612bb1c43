// Schemes painted as the program shows them, with its shipped pictures.
#pragma once

#include <QImage>
#include <string>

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
