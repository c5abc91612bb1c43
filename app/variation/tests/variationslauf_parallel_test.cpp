// The runs of a variation on several workers, over a small system whose
// run reports its value: every run lands at its indices with the messages
// it said, a calculation error keeps zeros, and no copy outlives the runs.
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "app/variation/variationslauf.h"
#include "foundation/kern/simzeit.h"
#include "foundation/tests/testkomponenten.h"
#include "plugins/basis/bilanzpruefsatz.h"

namespace {

// Its run says its value; a negative value is a calculation error. The
// check record carries the value as N.
class TLaufsystem : public TTestSystem {
 public:
  const char* Klasse() const override { return "TLaufsystem"; }
  void simuliere(TSimulationsLauf&) override {
    MeldungsDialog("Wert " + std::to_string(Parameter.Wert), mtInformation, mbOKOnly, 0, mbOK);
    if (Parameter.Wert < 0) meldeRechenfehler(0, TSimZeit{});
  }
  void bilanzpruefen(void* daten) override {
    auto& satz = *static_cast<Bilanzpruefsatz*>(daten);
    satz = Bilanzpruefsatz{};
    satz.Systemnutzungsgrad = Parameter.Wert;
    satz.Kesselwaerme = 1000 * Parameter.Wert;
  }
};

TAbstractKomp* laufFabrik(const std::string& gruppe, const std::string& klasse) {
  if (Grossbuchstaben(klasse) != "TLAUFSYSTEM") return TestFabrik(gruppe, klasse);
  ++Pfade().Urkompindex;
  return new TLaufsystem;
}

TEST(VariationslaufParallel, EveryRunKeepsItsIndicesAndMessagesAndACalculationErrorKeepsZeros) {
  const TKomponentenFabrik vorher = SetzeKomponentenFabrik(&laufFabrik);
  const int32_t lebend = Pfade().Urkompindex;
  {
    TKomponentenPlatz anlage(laufFabrik("Solaranlagen", "TLaufsystem"));
    anlage->init(true, "Anlage", nullptr, nullptr, 0, 0);
    std::vector<TVariationsauftrag> auftraege;
    for (int32_t i = 0; i < 12; ++i) {
      TVariationsauftrag a;
      a.I = i % 6;
      a.K = i / 6;
      a.Werte.push_back({TVariationsziel{{}, "TLaufsystem", 0}, i == 7 ? -1.0 : i + 0.5});
      auftraege.push_back(a);
    }
    TVariationslauf lauf;
    TVariationseinstellungen einstellungen;
    einstellungen.Arbeiter = 4;
    lauf.Starte(*anlage, auftraege, einstellungen);
    EXPECT_EQ(lauf.Arbeiterzahl(), 4);
    std::map<std::pair<int32_t, int32_t>, TLaufergebnis> ergebnisse;
    while (lauf.Laeuft())
      if (auto e = lauf.Hole(50)) ergebnisse[{e->I, e->K}] = *e;
    ASSERT_EQ(ergebnisse.size(), 12u);
    for (int32_t i = 0; i < 12; ++i) {
      const TLaufergebnis& e = ergebnisse[{i % 6, i / 6}];
      const double wert = i == 7 ? -1.0 : i + 0.5;
      ASSERT_EQ(e.Meldungen.size(), i == 7 ? 2u : 1u) << i;  // the error's own message too
      EXPECT_EQ(e.Meldungen[0].Text, "Wert " + std::to_string(wert));
      EXPECT_EQ(e.Rechenfehler, i == 7);
      EXPECT_EQ(e.Werte.N, i == 7 ? 0.0 : wert);
      EXPECT_EQ(e.Werte.E, i == 7 ? 0.0 : wert);
    }
    // The live system is untouched.
    EXPECT_EQ(static_cast<TTestSystem&>(*anlage).Parameter.Wert, 1.5);  // its default
  }
  EXPECT_EQ(Pfade().Urkompindex, lebend);
  SetzeKomponentenFabrik(vorher);
}

// A worker that is done with every run before the next one is started must
// not leave the variation waiting for a worker that was never started.
TEST(VariationslaufParallel, AVariationWhoseFirstWorkerDoesEveryRunEndsAllTheSame) {
  const TKomponentenFabrik vorher = SetzeKomponentenFabrik(&laufFabrik);
  {
    TKomponentenPlatz anlage(laufFabrik("Solaranlagen", "TLaufsystem"));
    anlage->init(true, "Anlage", nullptr, nullptr, 0, 0);
    std::vector<TVariationsauftrag> auftraege(3);
    TVariationseinstellungen einstellungen;
    einstellungen.Arbeiter = 3;
    for (int versuch = 0; versuch < 300; ++versuch) {
      TVariationslauf lauf;
      lauf.Starte(*anlage, auftraege, einstellungen);
      const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      int fertig = 0;
      while (lauf.Laeuft() && std::chrono::steady_clock::now() < frist)
        if (lauf.Hole(1)) ++fertig;
      ASSERT_FALSE(lauf.Laeuft()) << "variation " << versuch << " never ends";
      ASSERT_EQ(fertig, 3);
    }
  }
  SetzeKomponentenFabrik(vorher);
}

TEST(VariationslaufParallel, WorkersAreTheCoresOrTheWishButNeverMoreThanTheRuns) {
  EXPECT_EQ(Arbeiterzahl(4, 8), 4);
  EXPECT_EQ(Arbeiterzahl(4, 3), 3);
  EXPECT_EQ(Arbeiterzahl(0, 1), 1);
  EXPECT_EQ(Arbeiterzahl(0, 0), 1);
  EXPECT_GE(Arbeiterzahl(0, 1000), 1);
}

}  // namespace
