// The schemes of real systems as the program shows them: made through the
// module manager with their shipped pictures on Qt surfaces, with where
// each part stands and the whole scheme as one image.
#pragma once

#include <QImage>
#include <string>
#include <string_view>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

class Schemabild : public AnlagenJahr {
 protected:
  void SetUp() override {
    AnlagenJahr::SetUp();
    SetzeZeichenBackend(&m_backend);
    const std::string bilder = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/";
    Pfade().BinBilderpfad = bilder;
    Pfade().ExtraBitmapPfad = bilder + "extrabitmaps/";
    Pfade().StandardBitmapPfad = bilder + "standardbitmaps/";
  }
  void TearDown() override {
    SetzeZeichenBackend(nullptr);
    Pfade().BinBilderpfad.clear();
    Pfade().ExtraBitmapPfad.clear();
    Pfade().StandardBitmapPfad.clear();
    AnlagenJahr::TearDown();
  }
  // The last component of the class in the tree in pre-order, letter case
  // ignored, as the schemes find their parts.
  static TAbstractKomp* teil(TAbstractKomp& a, std::string_view klasse) {
    TAbstractKomp* gefunden = GleichOhneGross(a.getKennungPtr()->Klassenname.bytes(), klasse) ? &a : nullptr;
    for (TKomponentenPlatz& platz : a.getUnterkomponenten())
      if (TAbstractKomp* k = platz ? teil(*platz, klasse) : nullptr) gefunden = k;
    return gefunden;
  }
  static TPunkt ort(TAbstractKomp* k) { return {k->getKennungPtr()->ZeichenX, k->getKennungPtr()->ZeichenY}; }
  static TPunkt ecke(TAbstractKomp* k) {
    const TPunkt o = ort(k);
    return {o.X + k->getBild()->Breite(), o.Y + k->getBild()->Hoehe()};
  }
  static void zeichne(TAbstractKomp& a) {
    a.setBild(nullptr);
    TPunkt l;
    a.initpaint({0, 0}, l, true);
  }
  // The scheme as the variant window shows it: the system's picture with
  // its pipes, every part's picture over it.
  static QImage gesamtbild(TAbstractKomp& a) {
    zeichne(a);
    int32_t breite = 0, hoehe = 0;
    a.getBildgroesse(breite, hoehe);
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    TQtZeichenflaeche flaeche(bild);
    a.resize({0, 0}, 1.0);
    a.paint(&flaeche);
    return bild;
  }

 private:
  TQtZeichenBackend m_backend;
};
