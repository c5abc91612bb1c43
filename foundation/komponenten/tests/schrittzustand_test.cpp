// The step-state store: a repeated minute starts from the state of its first
// pass, for fields side by side, single fields, lists of which a part is in
// use, and the state of sub-components.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "foundation/komponenten/schrittzustand.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/tests/testkomponenten.h"

namespace {

// A list with room for eight values of which the first `Anzahl` are in use.
struct TListe {
  int32_t Anzahl = 0;
  std::array<double, 8> Werte{};
  static size_t Belegt(const void* daten) {
    const auto& l = *static_cast<const TListe*>(daten);
    return offsetof(TListe, Werte) + sizeof(double) * static_cast<size_t>(l.Anzahl);
  }
  // Equal in the values in use.
  bool operator==(const TListe& b) const {
    return Anzahl == b.Anzahl && std::equal(Werte.begin(), Werte.begin() + Anzahl, b.Werte.begin());
  }
};

// State of all kinds: two fields side by side, a record of 12 bytes apart, a
// larger one, a list right after it, records of 5, 24 and 40 bytes and a
// single field; beside them fields that are no step state.
struct TZustand {
  double Erstes = 1, Zweites = 2;
  double Frei = 0;
  std::array<int32_t, 3> Klein{};
  std::array<double, 40> Gross{};
  TListe Liste;
  // Records of the other sizes the store copies each in its own way, apart
  // from each other.
  std::array<uint8_t, 5> Winzig{};
  double Frei2 = 0;
  std::array<double, 3> Drei{};
  double Frei3 = 0;
  std::array<double, 5> Fuenf{};
  double Frei4 = 0;
  double Einzeln = 0;
  bool operator==(const TZustand& b) const {
    return Erstes == b.Erstes && Zweites == b.Zweites && Klein == b.Klein && Gross == b.Gross && Liste == b.Liste &&
           Winzig == b.Winzig && Drei == b.Drei && Fuenf == b.Fuenf && Einzeln == b.Einzeln;
  }
  // A step: every kind of state changes.
  void schritt(double x) {
    Erstes += x;
    Zweites -= x;
    Frei = x;
    Klein[0] += 1;
    Klein[2] = static_cast<int32_t>(x);
    for (double& g : Gross) g = 2 * g + x;
    Liste.Werte[static_cast<size_t>(Liste.Anzahl % 8)] = x;
    Liste.Anzahl = Liste.Anzahl % 8 + 1;
    Frei2 = Frei3 = x;
    for (uint8_t& w : Winzig) w = static_cast<uint8_t>(w + 1);
    for (double& d : Drei) d = d * 3 + x;
    for (double& f : Fuenf) f = f - x;
    Frei4 = x;
    Einzeln = Einzeln * 2 + x;
  }
};

// A component that registers its state, the two side-by-side fields apart
// and in the reverse order.
class TZustandsKomp : public TTestKomp {
public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TTestKomp::init(voll, name, fenster, owner, x, y);
    RegistriereSchrittzustand(&Z.Zweites, sizeof Z.Zweites);
    RegistriereSchrittzustand(&Z.Erstes, sizeof Z.Erstes);
    RegistriereSchrittzustand(&Z.Klein, sizeof Z.Klein);
    RegistriereSchrittzustand(&Z.Gross, sizeof Z.Gross);
    RegistriereSchrittzustand(&Z.Liste, sizeof Z.Liste, &TListe::Belegt);
    RegistriereSchrittzustand(&Z.Fuenf, sizeof Z.Fuenf);
    RegistriereSchrittzustand(&Z.Winzig, sizeof Z.Winzig);
    RegistriereSchrittzustand(&Z.Drei, sizeof Z.Drei);
    RegistriereSchrittzustand(&Z.Einzeln, sizeof Z.Einzeln);
  }
  TZustand Z;
};

TZustandsKomp* neueKomp() {
  auto* k = new TZustandsKomp;
  ++Pfade().Urkompindex;
  k->init(true, "Zustand", nullptr, nullptr, 0, 0);
  k->Z.Gross.fill(1.0);
  return k;
}

TEST(Schrittzustand, ARepeatedMinuteStartsFromTheStateOfItsFirstPass) {
  TZustandsKomp* wurzel = neueKomp();
  TZustandsKomp* kind = neueKomp();
  wurzel->Haenge(kind);
  TSchrittzustandsspeicher speicher;
  speicher.Erfasse(*wurzel);

  for (int32_t minute = 0; minute < 60; minute += 6) {
    speicher.Vorbereiten(minute);
    const TZustand vorher = wurzel->Z, kindVorher = kind->Z;
    wurzel->Z.schritt(minute + 0.5);
    kind->Z.schritt(minute + 0.25);
    if (minute % 12 != 0) continue;
    // The same minute again: both components are as before the first pass,
    // the list with the values that were in use then.
    speicher.Vorbereiten(minute);
    EXPECT_TRUE(wurzel->Z == vorher) << minute;
    EXPECT_TRUE(kind->Z == kindVorher) << minute;
    wurzel->Z.schritt(minute + 0.5);
    kind->Z.schritt(minute + 0.25);
  }
  TAbstractKomp* w = wurzel;
  GibKomponenteFrei(w);
}

TEST(Schrittzustand, APassThatAlwaysStandsKeepsNoCopy) {
  TZustandsKomp* k = neueKomp();
  TSchrittzustandsspeicher speicher;
  speicher.Erfasse(*k);
  speicher.Vorbereiten(6);
  k->Z.schritt(1);
  // A pass without a copy: the next pass of the same minute starts from
  // what it left.
  speicher.Vorbereiten(12, false);
  k->Z.schritt(2);
  const TZustand danach = k->Z;
  speicher.Vorbereiten(12, false);
  EXPECT_TRUE(k->Z == danach);
  // Nor does the minute copied before come back.
  speicher.Vorbereiten(6);
  EXPECT_TRUE(k->Z == danach);
  TAbstractKomp* a = k;
  GibKomponenteFrei(a);
}

// A component that stands for another one, as a manufacturer's class wraps a
// standard one: it answers getSelbst with the component it wraps.
class THuelle : public TTestKomp {
public:
  explicit THuelle(TZustandsKomp* innen) : Innen(innen) {}
  ~THuelle() override {
    TAbstractKomp* i = Innen;
    GibKomponenteFrei(i);
  }
  TAbstractKomp* getSelbst() override { return Innen; }
  TZustandsKomp* Innen;
};

TEST(Schrittzustand, AWrappedComponentsStateComesBackAtARepeatedMinute) {
  TZustandsKomp* wurzel = neueKomp();
  auto* huelle = new THuelle(neueKomp());
  wurzel->Haenge(huelle);
  EXPECT_EQ(SelbstAls<TZustandsKomp>(huelle), huelle->Innen);
  TSchrittzustandsspeicher speicher;
  speicher.Erfasse(*wurzel);
  speicher.Vorbereiten(6);
  const TZustand vorher = huelle->Innen->Z;
  huelle->Innen->Z.schritt(3);
  speicher.Vorbereiten(6);
  EXPECT_TRUE(huelle->Innen->Z == vorher);
  TAbstractKomp* w = wurzel;
  GibKomponenteFrei(w);
}

}  // namespace
