// The buffer store with fresh-water station and boiler-fed heating as the
// program runs it: made through the module manager with its default
// components as the bundled example (one loop of six 1 m² collectors), on
// the shipped weather of 45° N 8° E, through a whole year in 6-minute steps
// with hourly rows.
//
// Hand estimate (the components of the A18 system; the store loaded by the
// boiler for the station only, the heating fed by the boiler):
// - the default heat demand on this weather is that of the other systems
//   with space heating, about 10,500 kWh (6,000 to 12,000 allowed); hot
//   water 160 l a day at 50 °C, about 2,470 kWh, drawn through the station
//   from the store's top;
// - six square metres at 45° N take some 1,700 kWh/m² (about 10,000 kWh);
//   in summer the collectors serve the hot water, the circulation and the
//   store's losses; from October to April the heating return (30 to 40 °C)
//   passes the store whenever its lower part is warmer, which keeps the
//   collectors working cool: an efficiency of 0.2 to 0.45 ("Nutzungsgrad"),
//   "E-Solar" 2,000 to 4,600 kWh (330 to 770 kWh per m²);
// - solar over solar + boiler heat (some 14,000 kWh with the store's
//   losses): "Deckung Ges." between 0.08 and 0.35;
// - the heating takes most of its heat straight from the boiler: the store
//   gives it at most the solar heat, a quarter of the heating's 10,500 kWh
//   or so, so "E-Kessel-Hzg" lies between 40 % and 100 % of the heating
//   circuits' heat; what the boiler gives is what the loads take and the
//   store loses, less the solar heat: within 5 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/sakombispeicherfwwstation.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SAKombispeicherJahr : public AnlagenJahr {
 protected:
  // The example's variant: the defaults, and one loop of the six a new
  // circuit holds.
  TSAKombispeicherFWWstation& beispiel() {
    auto& a = static_cast<TSAKombispeicherFWWstation&>(
        neueAnlage("TSAKombispeicherFWWstation", "Pufferspeicher mit Frischwasserstation und Kesselheizung"));
    a.setzedefaultwerte(0, nullptr);
    for (int i = 0; i < 6; ++i) a.kollektorkreisentfernen();
    return a;
  }
  double kWh(TAbstractKomp& k, const std::string& kurzname) { return jahr(k, kurzname.c_str()) / 1000.0; }
};

TEST_F(SAKombispeicherJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAKombispeicherFWWstation& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  for (size_t i = 0; i < 7; ++i) ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double solar = kWh(a, "E-Solar"), zusatz = kWh(a, "E-ZusatzHzg");
  const double anSpeicher = kWh(a, "E-Kessel-Speicher"), anHeizung = kWh(a, "E-Kessel-Hzg");
  const double deckung = quotient(a, "Deckung Ges."), nutzung = quotient(a, "Nutzungsgrad");
  TAbstractKomp& verbraucher = *a.FWstation->getUnterkomponenten().front();
  const double heizung = kWh(*a.heizkreis, "E-HK HT") + kWh(*a.heizkreis, "E-HK NT");
  const double warmwasser = kWh(verbraucher, "E-TWW") + kWh(verbraucher, "E-Zirk");
  const double verluste = kWh(*a.pufferspeicher, KomponentenBezeichnung("WV-SP", "P", 0));
  const double kessel = kWh(*a.kessel, "E-Kess");
  EXPECT_GT(kWh(*a.heizwaerme, "E-Heiz"), 6000.0);
  EXPECT_LT(kWh(*a.heizwaerme, "E-Heiz"), 12000.0);
  EXPECT_GT(solar, 2000.0);
  EXPECT_LT(solar, 4600.0);
  EXPECT_GT(deckung, 0.08);
  EXPECT_LT(deckung, 0.35);
  EXPECT_GT(nutzung, 0.2);
  EXPECT_LT(nutzung, 0.45);
  EXPECT_GT(anHeizung, 0.4 * heizung);
  EXPECT_LT(anHeizung, heizung);
  EXPECT_NEAR(anSpeicher + anHeizung, zusatz, 1e-6 * zusatz);
  EXPECT_NEAR(kessel, heizung + warmwasser + verluste - solar, 0.05 * kessel);

  // The system's own balance check, with the solar heat it handed the store.
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);

  // The balance window's check: every heat flow counted once.
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);

  // The balance record and the type's schema on the year: the store's share
  // of the space heat, the largest energy's arrow exactly as wide as the
  // template allows.
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_DOUBLE_EQ(w[10], anSpeicher * 1000.0);
  EXPECT_DOUBLE_EQ(w[20], anHeizung * 1000.0);
  EXPECT_DOUBLE_EQ(w[23], w[21] + w[22] - anHeizung * 1000.0);
  pugi::xml_document d;
  ASSERT_TRUE(d.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A17.xml").c_str()));
  pugi::xml_node wurzel = d.document_element();
  a.FillEnergieSchema(wurzel, TMainInfo{});
  const pugi::xml_node objekte = wurzel.child("objects");
  const auto groesste = std::max_element(w.begin(), w.end()) - w.begin();
  const std::string id = std::to_string(groesste + 1);
  EXPECT_DOUBLE_EQ(objekte.find_child_by_attribute("arrow", "id", id.c_str()).attribute("width").as_double(),
                   wurzel.child("head").attribute("maxarrowwidth").as_double());
  EXPECT_GT(objekte.find_child_by_attribute("arrow", "id", "21").attribute("width").as_double(), 0.0);

  // A second run starts with the valve closed, so it gives the first's rows.
  EXPECT_EQ(minutenjahr(), erste);
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
}

// A winter week step by step: in every step the boiler's heat is what it
// gave the store plus what it gave the heating; the valve leads the return
// through the store in some steps and past it in others.
TEST_F(SAKombispeicherJahr, TheBoilersHeatPartsInEveryStepOfAWinterWeek) {
  TSAKombispeicherFWWstation& a = beispiel();
  bool bereit = true;
  a.vorausrechne(nullptr, bereit, nullptr);
  ASSERT_TRUE(bereit);
  a.initrechne(true, nullptr);
  a.sperreFeinschritt(true);
  const Ergrec& kessel = *a.kessel->findeErgrecKurz("E-Kess");
  const TErgrecListe& e = a.getErgrecListe();
  TSimZeit zeit;
  SetzeMinute(0, zeit);
  zeit.Schritt = 6;
  int offen = 0, geladen = 0, schritte = 0;
  for (; zeit.MinuteDesJahres < 7 * MinutenProTag; NaechsterSchritt(zeit), ++schritte) {
    a.rechne(zeit, nullptr);
    const double speicher = e[KombispeicherErgKesselSpeicher]->Wert, heizung = e[KombispeicherErgKesselHzg]->Wert;
    ASSERT_NEAR(speicher + heizung, kessel.Wert, 1e-9 * std::max(1.0, kessel.Wert)) << "minute " << zeit.MinuteDesJahres;
    offen += a.DurchSpeicher() ? 1 : 0;
    geladen += speicher > 0.0 ? 1 : 0;
  }
  EXPECT_EQ(schritte, 7 * 240);
  EXPECT_GT(offen, 0);
  EXPECT_LT(offen, schritte);
  EXPECT_GT(geladen, 0);
  keineMeldungen();
}

}  // namespace
