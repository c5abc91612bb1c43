#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "plugins/buildinglib/netzsteuerung.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "plugins/buildinglib/raumcontainer.h"
#include "plugins/buildinglib/raumverbund.h"
#include "plugins/buildinglib/tests/raumverbundumgebung.h"

namespace {

class RaumverbundTest : public RaumverbundUmgebung {};

// The short names of a group's records, and their balance categories, in order.
std::vector<std::string> kurznamen(TAbstractKomp& g) {
  std::vector<std::string> namen;
  for (const auto& e : g.getErgrecListe()) namen.push_back(OhneKlammerzusatz(UebersetzeZusammengesetzt(e->Kurzname.str())));
  return namen;
}
std::vector<int> kategorien(TAbstractKomp& g) {
  std::vector<int> k;
  for (const auto& e : g.getErgrecListe()) k.push_back(e->Bilanzkategorie);
  return k;
}
const std::vector<std::string> Gruppennamen = {"PH", "PK", "PHAF", "PKAF", "PGew", "PLWf", "PLWm", "PVerl", "Pkapaz"};

}  // namespace

// Which records a group has follows the module's counter and its balance
// flag when it is initialised; each heat flow is counted in the balance
// once, by the group-wide record.
TEST_F(RaumverbundTest, CreatesTheResultFamiliesTheModuleAsksFor) {
  const std::vector<int> bilanz = {200, 202, 200, 202, 200, 201, 201, 201, 203};
  struct Fall {
    const char* name;
    int32_t zaehler;
    bool bilanzgruppen;
    size_t anzahl;
  };
  const Fall faelle[] = {
      {"balance groups only: the nine group-wide heat flows", -1, true, 9},
      {"neither: no record at all", -1, false, 0},
      {"per-room results with balance groups", 0, true, 71},
      {"per-room results without", 3, false, 71},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    GebaeudeModulzustand().AnzahlDetailergebnisse = f.zaehler;
    GebaeudeModulzustand().Bilanzgruppen = f.bilanzgruppen;
    TRaumverbund& g = neueGruppe();
    const std::vector<std::string> namen = kurznamen(g);
    const std::vector<int> k = kategorien(g);
    ASSERT_EQ(namen.size(), f.anzahl);
    if (f.anzahl == 0) continue;
    // The group-wide family follows the four rooms' families of twelve.
    const size_t gruppe = f.anzahl == 9 ? 0 : 48;
    for (size_t i = 0; i < namen.size(); ++i) {
      const bool gruppenweit = i >= gruppe && i < gruppe + 9;
      if (gruppenweit) {
        EXPECT_EQ(namen[i], Gruppennamen[i - gruppe]);
      }
      EXPECT_EQ(k[i], gruppenweit && f.bilanzgruppen ? bilanz[i - gruppe] : 0) << namen[i];
    }
    if (f.anzahl == 71) {
      EXPECT_EQ(namen.front(), "TR3");
      EXPECT_EQ(namen[47], "PWin0");
      EXPECT_EQ(namen[57], "TR1Bo");
      EXPECT_EQ(namen.back(), "GGlas");
    }
  }
}

// The name is the detail of every result, however often it is set.
TEST_F(RaumverbundTest, ResultsCarryTheGroupsName) {
  GebaeudeModulzustand().AnzahlDetailergebnisse = 0;
  TRaumverbund& g = neueGruppe("1");
  const auto hat = [&](const std::string& kurz, const std::string& lang) {
    for (const auto& e : g.getErgrecListe())
      if (UebersetzeZusammengesetzt(e->Kurzname.str()) == kurz)
        return UebersetzeZusammengesetzt(e->Langname.str()) == lang;
    return false;
  };
  EXPECT_TRUE(hat("TR0 (1)", "T Raum 0 (1)"));
  ShortString<255> neu("2");
  g.setparams(&neu);
  EXPECT_TRUE(hat("TR0 (2)", "T Raum 0 (2)"));
  EXPECT_EQ(g.Name(), "2");
}

// Loading counts the module's counter down before the group is set up: set
// to 3, three loaded groups get their per-room results and a fourth does
// not. A stored group's name comes back with it.
TEST_F(RaumverbundTest, LoadedGroupsTakeTheirPerRoomResultsFromTheCounter) {
  GebaeudeModulzustand().AnzahlDetailergebnisse = 0;
  TKomponentenpuffer puffer;
  neueGruppe("2").speichern(puffer);
  GebaeudeModulzustand().AnzahlDetailergebnisse = 3;
  std::vector<bool> detailliert;
  for (int n = 0; n < 4; ++n) {
    puffer.ZurueckAuf(0);
    auto& g = gruppen.emplace_back(new TRaumverbund);
    g->laden(true, nullptr, puffer, nullptr);
    auto& gruppe = static_cast<TRaumverbund&>(*g);
    detailliert.push_back(gruppe.HatDetailergebnisse());
    EXPECT_EQ(gruppe.Name(), "2");
    EXPECT_EQ(g->getErgrecListe().size(), gruppe.HatDetailergebnisse() ? 71u : 0u);
  }
  EXPECT_EQ(detailliert, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(GebaeudeModulzustand().AnzahlDetailergebnisse, -1);
}

// Panel-heating flow temperature with −12 °C design, 15 °C end of the curve,
// 27 °C at most and 20 °C + 2 K at its end.
TEST(RaumverbundHeizkurve, RunsFromTheHighestToTheEndTemperature) {
  struct Fall {
    double ta, erwartet;
  };
  for (const Fall& f : {Fall{-15.0, 27.0}, Fall{-12.0, 27.0}, Fall{1.5, 24.5}, Fall{15.0, 22.0}, Fall{20.0, 22.0}}) {
    SCOPED_TRACE(f.ta);
    EXPECT_DOUBLE_EQ(Heizkurventemperatur(f.ta, -12.0, 15.0, 27.0, 22.0), f.erwartet);
  }
}

// The cooling of a step follows the services read from the document and the
// step record's seasons.
TEST(RaumverbundSchrittwerte, SwitchCoolingAsServicesAndSeasonsSay) {
  TXMLProjekt projekt = LeseProjekt("<Projekt/>", "Test");
  const TXMLEnergietechnik gleitend = projekt.Referenzsystem().Energietechnik();
  gleitend.Kaelte().Solltemperatur().SetWert(26.0);
  gleitend.Kaelte().Solltemperatur().SetIsKonstant(false);
  const TKuehlvorgaben sollwert = LiesKuehlvorgaben(gleitend);
  ASSERT_TRUE(sollwert.SollwertGegeben && sollwert.Gleitend && !sollwert.Splitgeraet);
  gleitend.Kaelte().Kaeltequelle().SplitGeraet().SetMaxSpezLeistung(50.0);
  const TKuehlvorgaben split = LiesKuehlvorgaben(gleitend);
  ASSERT_TRUE(split.Splitgeraet && !split.SollwertGegeben);
  EXPECT_EQ(split.SpezLeistung, 50.0);

  TCalcParams p;  // DTgliding 6 K
  struct Fall {
    const char* name;
    const TKuehlvorgaben& kuehlung;
    uint8_t heizperiode, kuehlperiode;
    int32_t minute;
    double tAussen;
    uint8_t sollwertkuehlung, leistungskuehlung;
    double tSoll;
  };
  const Fall faelle[] = {
      {"gliding: 33 °C outside − 6 K lies above 26 °C", sollwert, 0, 1, 600, 33.0, 1, 0, 27.0},
      {"gliding: 32 °C outside − 6 K does not", sollwert, 0, 1, 600, 32.0, 1, 0, 26.0},
      {"set-point cooling rests at minute 360", sollwert, 0, 1, 360, 33.0, 0, 0, -1.0},
      {"outside the cooling season the set point stays", sollwert, 0, 0, 600, 33.0, 0, 0, -1.0},
      {"a split unit never cools by set point", split, 0, 1, 600, 33.0, 0, 1, 27.0},
      {"a split unit runs at minute 360 too", split, 0, 0, 360, 30.0, 0, 1, 26.0},
      {"a split unit is off in the heating season", split, 1, 1, 600, 33.0, 0, 0, -1.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TConditions c;
    c.TCoolingSetpoint = -1.0;
    c.heatingFlowSum = c.coolingFlowSum = 5.0;
    TRaumverbundSchritt s;
    s.Heizperiode = f.heizperiode;
    s.Kuehlperiode = f.kuehlperiode;
    s.TAussen = f.tAussen;
    s.TKaltwasserVorlauf = 16.0;
    TSimZeit zeit;
    zeit.MinuteDesTages = f.minute;
    SetzeSchrittwerte(c, s, zeit, f.kuehlung, p);
    EXPECT_EQ(c.coolingEnabled, f.sollwertkuehlung);
    EXPECT_EQ(c.coolingByPower, f.leistungskuehlung);
    EXPECT_EQ(c.TCoolingSetpoint, f.tSoll);
    EXPECT_EQ(c.heatingSeason, f.heizperiode);
    EXPECT_EQ(c.TSupplyPanelCooling, 16.0);
    EXPECT_EQ(c.heatingFlowSum, 0.0);
    EXPECT_EQ(c.coolingFlowSum, 0.0);
  }
}
