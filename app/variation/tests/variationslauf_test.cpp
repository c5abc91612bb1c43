// The runs of a variation on the bundled example (a copy of its project,
// January only to stay fast): the number of collectors of its collector
// loop over 4, 6 and 8, loaded from a configuration file.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "app/ergebnisgrafik/tests/beispielumgebung.h"
#include "app/variation/variationskonfiguration.h"
#include "app/variation/variationslauf.h"
#include "foundation/komponenten/komponentenpuffer.h"

namespace {

std::vector<uint8_t> gespeichert(TAbstractKomp& anlage) {
  TKomponentenpuffer puffer;
  anlage.speichern(puffer);
  return {puffer.Daten(), puffer.Daten() + puffer.Gueltig()};
}

class VariationslaufTest : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    if (IsSkipped()) return;
    variante = ladeBeispiel();
    ASSERT_TRUE(variante);
    kollkreis = variante->Anlage()->findeKomponenteNachKennung("kollektorkreise", "TKollektorkreis", 0, "");
    ASSERT_NE(kollkreis, nullptr);
    std::string fehler;
    ASSERT_TRUE(LiesKonfiguration(modell, std::string(QUEL_VARIATION_TESTDATEN) + "/Kollektoranzahl.PIni", fehler))
        << fehler;
    menue = {{"Kollektorkreis", kollkreis, true}};
    ASSERT_EQ(VerbindeSlot(modell.Slots[0], *variante->Anlage(), menue), "");
    ASSERT_TRUE(modell.Slots[0].Verbunden);
    modell.Slots[1].Anzahl = 1;
    modell.BerechneLaufwerte(0);
    einstellungen.Simulation = variante->Projektdaten().Simulation;
    einstellungen.Simulation.Begin = 0;
    einstellungen.Simulation.End = 30 * 1440;  // through 31 January
  }
  void TearDown() override {
    variante.reset();
    BeispielUmgebung::TearDown();
  }

  // All runs of the model with that many workers, in order of (i, k).
  std::vector<TLaufergebnis> rechne(int32_t arbeiter, TVariationslauf* lauf = nullptr) {
    TVariationslauf eigener;
    TVariationslauf& l = lauf != nullptr ? *lauf : eigener;
    einstellungen.Arbeiter = arbeiter;
    l.Starte(*variante->Anlage(), modell.Auftraege(0), einstellungen);
    std::vector<TLaufergebnis> ergebnisse(static_cast<size_t>(modell.Anzahl(0)));
    while (l.Laeuft())
      if (auto e = l.Hole(100)) ergebnisse[static_cast<size_t>(e->I)] = *e;
    return ergebnisse;
  }

  std::unique_ptr<TVariante> variante;
  TAbstractKomp* kollkreis = nullptr;
  TVariationsmodell modell;
  std::vector<TKomponentenwahl> menue;
  TVariationseinstellungen einstellungen;
};

TEST_F(VariationslaufTest, MoreCollectorsRaiseTheFractionAndOneOrFourWorkersGiveTheSameBits) {
  const std::vector<uint8_t> vorher = gespeichert(*variante->Anlage());
  const auto eins = rechne(1);
  const auto vier = rechne(4);
  ASSERT_EQ(eins.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(eins[i].Rechenfehler) << eins[i].Fehlertext;
    for (const TMeldung& m : eins[i].Meldungen) ADD_FAILURE() << m.Text;
    EXPECT_EQ(std::memcmp(&eins[i].Werte, &vier[i].Werte, sizeof(TVariationswerte)), 0) << i;
  }
  EXPECT_GT(eins[0].Werte.D, 0.0);
  EXPECT_LT(eins[0].Werte.D, eins[1].Werte.D);
  EXPECT_LT(eins[1].Werte.D, eins[2].Werte.D);
  EXPECT_GT(eins[0].Werte.E, eins[1].Werte.E);
  EXPECT_GT(eins[1].Werte.E, eins[2].Werte.E);
  // The live variant is untouched.
  EXPECT_EQ(gespeichert(*variante->Anlage()), vorher);

  // The middle value run the old way: written into the live variant, which
  // is prepared and simulated with its result file.
  ASSERT_TRUE(SchreibeZielwert(*variante->Anlage(), modell.Slots[0].Ziel, 6.0));
  variante->PruefeRechenbereit();
  ASSERT_TRUE(variante->StarteSimulation(einstellungen.Simulation));
  const TVariationswerte live = LiesVariationswerte(*variante->Anlage());
  EXPECT_EQ(std::memcmp(&live, &eins[1].Werte, sizeof live), 0)
      << live.N << " " << eins[1].Werte.N << " " << live.D << " " << eins[1].Werte.D;
}

TEST_F(VariationslaufTest, ACancelDuringTheThirdOfFiveRunsLetsItFinishAndStartsNoMore) {
  modell.Slots[0].Anzahl = 5;
  modell.Slots[0].Schritt = 1;
  modell.BerechneLaufwerte(0);
  TVariationslauf lauf;
  lauf.BeimLaufbeginn = [&lauf](size_t nummer) {
    if (nummer == 2) lauf.Abbrechen();
  };
  const auto e = rechne(1, &lauf);
  ASSERT_EQ(e.size(), 5u);
  for (size_t i = 0; i < 3; ++i) EXPECT_GT(e[i].Werte.D, 0.0) << i;
  for (size_t i = 3; i < 5; ++i) EXPECT_EQ(e[i].Werte.D, 0.0) << i;
}

}  // namespace

// An hourly variation of a system without an hourly model is refused with
// the hourly run's message instead of a year of nothing computed.
TEST_F(VariationslaufTest, AnHourlyRunOfASystemWithoutAnHourlyModelIsRefused) {
  einstellungen.Stuendlich = true;
  for (const char* klasse : {"TSAtypB_DFT", "TSAtypB_DFT_extWT"}) {
    SCOPED_TRACE(klasse);
    TKomponentenPlatz anlage(ErzeugeKomponente(StandardAnlagengruppe, klasse));
    ASSERT_TRUE(anlage);
    anlage->init(true, "Anlage 1", nullptr, nullptr, 0, 0);
    TVariationslauf lauf;
    lauf.Starte(*anlage, {TVariationsauftrag{}}, einstellungen);
    std::optional<TLaufergebnis> ergebnis;
    while (lauf.Laeuft())
      if (auto e = lauf.Hole(100)) ergebnis = *e;
    ASSERT_TRUE(ergebnis);
    EXPECT_TRUE(ergebnis->Rechenfehler);
    EXPECT_NE(ergebnis->Fehlertext.find("kein Stundenmodell"), std::string::npos) << ergebnis->Fehlertext;
  }
}
