// The schemes of the bundled example of the system types, drawn with the
// program's pictures, and where the parts' pictures lie on them.
#pragma once

#include <QDialog>
#include <QImage>

#include <algorithm>
#include <optional>

#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/tests/programmbilder.h"

class BeispielschemaTest : public AnlagenDlgUmgebung<QDialog> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung<QDialog>::SetUp();
    m_bilder.emplace();
  }
  void TearDown() override {
    m_bilder.reset();
    AnlagenDlgUmgebung<QDialog>::TearDown();
  }
  QImage gemalt() { return GemaltesSchema(*anlage); }
  TAbstractKomp& platz(size_t i) { return *anlage->getUnterkomponenten()[i]; }

 private:
  std::optional<TProgrammbilder> m_bilder;
};

struct TRechteckVon {
  int32_t links, oben, rechts, unten;
};
// The part's own picture.
inline TRechteckVon bildVon(TAbstractKomp& k) {
  const TKomponentenKennung& kennung = *k.getKennungPtr();
  int32_t breite = 0, hoehe = 0;
  k.getBildgroesse(breite, hoehe);
  return {kennung.ZeichenX, kennung.ZeichenY, kennung.ZeichenX + breite, kennung.ZeichenY + hoehe};
}
// How far right the pictures of the part and all parts under it reach.
inline int32_t rechterRand(TAbstractKomp& k) {
  int32_t rand = bildVon(k).rechts;
  for (const TKomponentenPlatz& p : k.getUnterkomponenten())
    if (p) rand = std::max(rand, rechterRand(*p));
  return rand;
}
