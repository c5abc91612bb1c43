// The schemes of real systems as the program shows them: made through the
// module manager with their shipped pictures on Qt surfaces, with where
// each part stands and the whole scheme as one image.
#pragma once

#include <QImage>
#include <optional>
#include <string_view>

#include "foundation/kern/stringfunktionen.h"
#include "plugins/plantlib/tests/anlagenjahr.h"
#include "plugins/plantlib/tests/programmbilder.h"

class Schemabild : public AnlagenJahr {
 protected:
  void SetUp() override {
    AnlagenJahr::SetUp();
    m_bilder.emplace();
  }
  void TearDown() override {
    m_bilder.reset();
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
    a.setBild(nullptr);
    return GemaltesSchema(a);
  }

 private:
  std::optional<TProgrammbilder> m_bilder;
};
