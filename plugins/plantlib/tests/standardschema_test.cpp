// The standard systems' schemes with their real parts and pictures: every
// pipe the scheme draws meets the part it joins.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "plugins/basis/wwschnittstelle.h"
#include "plugins/plantlib/tests/schemabild.h"
#include "plugins/storagelib/externerwtsaetze.h"
#include "plugins/storagelib/kesselsaetze.h"

namespace {

constexpr QRgb Rohrgrau = 0xD0D8DA;  // the core of a solid pipe
constexpr QRgb Vorlauf = 0xDC5E00, Ruecklauf = 0x2080E0;  // the solar circuit's pipes

class Standardschema : public Schemabild {};

// Where a pipe meets a part: right outside its picture's edge, `Versatz`
// pixels along that edge from the picture's top left.
enum class Rand { Links, Rechts, Unten };
struct TRohrende {
  const char* Teil;  // class
  Rand Seite;
  int32_t Versatz;
  QRgb Farbe = Rohrgrau;
};
struct TSchemarohre {
  const char* Klasse;
  std::vector<TRohrende> Enden;
};

// The heater's flow and return at its left edge, and the consumer's pipe.
const std::vector<TRohrende> MitKessel{{"Tbrenner_mod", Rand::Links, KesselbildVorlauf},
                                       {"Tbrenner_mod", Rand::Links, KesselbildRuecklauf},
                                       {"TWarmwasserverbraucher", Rand::Unten, WWVerbraucherAnschluss.X}};
const std::vector<TRohrende> OhneKessel{{"TWarmwasserverbraucher", Rand::Unten, WWVerbraucherAnschluss.X}};
// A store's coil pair enters its 110-pixel picture 45 and 19 pixels above
// its bottom (the pipe's core a row lower), here from the solar circuit.
std::vector<TRohrende> amKreis(const char* speicher, std::vector<TRohrende> enden) {
  enden.push_back({speicher, Rand::Links, 110 - 44, Vorlauf});
  enden.push_back({speicher, Rand::Links, 110 - 18, Ruecklauf});
  return enden;
}

// The pipes of each system's scheme reach its parts: right outside each
// connection the scheme shows a pipe's grey, not the white of a pipe ending
// short or leading elsewhere.
TEST_F(Standardschema, EveryPipeMeetsItsPart) {
  const TSchemarohre Systeme[] = {
      {"Tsatypa_Durchlauf", MitKessel},
      {"Tsatypa_DurchlaufOW", amKreis("TWWspmon", MitKessel)},
      {"TsatypaOW", amKreis("TWWspbiv", MitKessel)},
      {"Tsaelektro", OhneKessel},
      {"TsaelektroOW", amKreis("TWWspbiv", OhneKessel)},
      // The buffer's coil from the field's second pair.
      {"Tsatypa_hzg", {{"ThzgPuffersp", Rand::Links, 110 - 44}, {"ThzgPuffersp", Rand::Links, 110 - 18}}},
  };
  for (const TSchemarohre& s : Systeme) {
    SCOPED_TRACE(s.Klasse);
    TAbstractKomp& a = neueAnlage(s.Klasse);
    const QImage b = gesamtbild(a);
    for (const TRohrende& e : s.Enden) {
      TAbstractKomp* k = teil(a, e.Teil);
      ASSERT_NE(k, nullptr) << e.Teil;
      const TPunkt o = ort(k), u = ecke(k);
      const TPunkt p = e.Seite == Rand::Links    ? TPunkt{o.X - 1, o.Y + e.Versatz}
                       : e.Seite == Rand::Rechts ? TPunkt{u.X, o.Y + e.Versatz}
                                                 : TPunkt{o.X + e.Versatz, u.Y};
      EXPECT_EQ(b.pixel(p.X, p.Y) & 0xFFFFFF, e.Farbe) << e.Teil << " at " << p.X << "," << p.Y;
    }
  }
}

// Inside the store the coil pair's entries turn to the coil's ends, the
// upper entry down to the lower end and the lower one up past it: their
// legs run in two columns (10 and 5 pixels in), each pipe's core unbroken
// where it turns.
TEST_F(Standardschema, TheStoresCoilPairTurnsInTwoColumns) {
  TAbstractKomp& a = neueAnlage("TsatypaOW");
  const QImage b = gesamtbild(a);
  TAbstractKomp* speicher = teil(a, "TWWspbiv");
  ASSERT_NE(speicher, nullptr);
  const TPunkt o = ort(speicher);
  const int32_t h = speicher->getBild()->Hoehe();
  const auto farbe = [&](int32_t x, int32_t y) { return b.pixel(o.X + x, o.Y + y) & 0xFFFFFF; };
  const int32_t mitte = h - 32;  // between the entries
  EXPECT_EQ(farbe(3, mitte), Rohrgrau);
  EXPECT_EQ(farbe(4, mitte), Rohrgrau);
  EXPECT_EQ(farbe(6, mitte), 0xFFFFFFu);
  EXPECT_EQ(farbe(8, mitte), Rohrgrau);
  EXPECT_EQ(farbe(9, mitte), Rohrgrau);
  for (int32_t x = 0; x <= 4; ++x) EXPECT_EQ(farbe(x, h - 18), Rohrgrau) << x;  // the lower entry into its leg
}

// Set up for a run as the program shows it, the type-A system with heating
// through the field's heating exchanger: the field's second pair comes out
// of the field's picture at its bottom and runs on into the exchanger's
// primary stubs, two pipes apart; from its secondary stubs the pair runs on
// to the buffer.
TEST_F(Standardschema, TheFieldsHeatingExchangerSitsInTheSecondPair) {
  TAbstractKomp& a = neueAnlage("Tsatypa_WThzg");
  bool bereit = true;
  a.vorausrechne(nullptr, bereit, nullptr);
  a.initrechne(false, nullptr);
  const QImage b = gesamtbild(a);
  TAbstractKomp* feld = teil(a, "TKollektorfelder2WT");
  TAbstractKomp* wt = teil(a, "TexternerWT");
  TAbstractKomp* puffer = teil(a, "Tpufferspeicherorvat");
  ASSERT_TRUE(feld != nullptr && wt != nullptr && puffer != nullptr);
  const TPunkt w = ort(wt), we = ecke(wt), f = ecke(feld);
  // Below the field's picture, left of the exchanger; between the
  // exchanger and the buffer.
  const QRect links(QPoint(ort(feld).X, f.Y), QPoint(w.X - 1, b.height() - 1));
  const QRect rechts(QPoint(we.X, 0), QPoint(ort(puffer).X, b.height() - 1));
  const auto kleinstesY = [](const std::vector<QPoint>& v) {
    return std::min_element(v.begin(), v.end(), [](QPoint p, QPoint q) { return p.y() < q.y(); })->y();
  };
  const auto groesstesX = [](const std::vector<QPoint>& v) {
    return std::max_element(v.begin(), v.end(), [](QPoint p, QPoint q) { return p.x() < q.x(); })->x();
  };
  for (const int32_t zeile : {ExternerWTRohrObenY, ExternerWTRohrUntenY}) {
    SCOPED_TRACE(zeile);
    const std::vector<QPoint> zumFeld = Rohrverlauf(b, QPoint(w.X - 1, w.Y + zeile), links);
    const std::vector<QPoint> zumPuffer = Rohrverlauf(b, QPoint(we.X, w.Y + zeile), rechts);
    ASSERT_FALSE(zumFeld.empty()) << "the primary stub's pipe";
    ASSERT_FALSE(zumPuffer.empty()) << "the secondary stub's pipe";
    EXPECT_EQ(kleinstesY(zumFeld), f.Y) << "up to the field's picture";
    EXPECT_EQ(groesstesX(zumPuffer), ort(puffer).X) << "on to the buffer";
    const QPoint anderer(w.X - 1, w.Y + (zeile == ExternerWTRohrObenY ? ExternerWTRohrUntenY : ExternerWTRohrObenY));
    EXPECT_EQ(std::find(zumFeld.begin(), zumFeld.end(), anderer), zumFeld.end()) << "apart from the other pipe";
  }
}

}  // namespace
