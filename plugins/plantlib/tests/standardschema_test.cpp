// The standard systems' schemes with their real parts and pictures: every
// pipe the scheme draws meets the part it joins.
#include <gtest/gtest.h>

#include <vector>

#include "plugins/basis/wwschnittstelle.h"
#include "plugins/plantlib/tests/schemabild.h"
#include "plugins/storagelib/kesselsaetze.h"

namespace {

constexpr QRgb Rohrgrau = 0xD0D8DA;  // the core of a solid pipe

class Standardschema : public Schemabild {};

// Where a pipe meets a part: right outside its picture's edge, `Versatz`
// pixels along that edge from the picture's top left.
enum class Rand { Links, Rechts, Unten };
struct TRohrende {
  const char* Teil;  // class
  Rand Seite;
  int32_t Versatz;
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

// The pipes of each system's scheme reach its parts: right outside each
// connection the scheme shows a pipe's grey, not the white of a pipe ending
// short or leading elsewhere.
TEST_F(Standardschema, EveryPipeMeetsItsPart) {
  const TSchemarohre Systeme[] = {
      {"Tsatypa_Durchlauf", MitKessel}, {"Tsatypa_DurchlaufOW", MitKessel}, {"TsatypaOW", MitKessel},
      {"Tsaelektro", OhneKessel},       {"TsaelektroOW", OhneKessel},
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
      EXPECT_EQ(b.pixel(p.X, p.Y) & 0xFFFFFF, Rohrgrau) << e.Teil << " at " << p.X << "," << p.Y;
    }
  }
}

}  // namespace
