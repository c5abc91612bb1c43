// The air system with hot water with stand-ins for its seven components:
// its identity, block and results, the boiler's design from the hot water,
// the mode of a step with the passes over the heat exchanger, the savings
// outside the heating season, the annual summary, the energy balance and
// the template's heat exchanger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/berichte/energiebilanzschema.h"
#include "plugins/airlib/tests/luftanlageattrappen.h"

namespace {

class SAAirTWWTest : public LuftanlageTest {
 protected:
  TSAAirTWW& neu() { return static_cast<TSAAirTWW&>(neueAnlage("TSAAirTWW")); }
  TSAAirTWW& eingerichtet() {
    neu();
    bereiteVor();
    return tww();
  }
  TSAAirTWW& tww() { return static_cast<TSAAirTWW&>(anlage()); }
  TAttrappeLuftverbraucher& verbraucher() { return platz<TAttrappeLuftverbraucher>(LuftPlatzVerbraucher); }
  TAttrappeLuftspeicher& speicher() { return platz<TAttrappeLuftspeicher>(LuftPlatzSpeicher); }
  TAttrappeLuftWT& wt() { return platz<TAttrappeLuftWT>(LuftPlatzWT); }
  double ergebnis(TSAAirTWW::TErgebnis e) { return wert(e); }
  double ergebnis2(TSAAirTWW::TErgebnis e) { return wert2(e); }
};

TEST_F(SAAirTWWTest, ANewSystemHasItsIdentityBlockFourteenResultsAndSevenPlaces) {
  TSAAirTWW& a = neu();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAAirTWW");
  EXPECT_EQ(int32_t{k.Klassenindex}, 2);
  EXPECT_EQ(k.Typ.str(), "LK-TWW");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0");
  EXPECT_FALSE(a.hatStundenmodell());
  std::vector<uint8_t> golden(32, 0);
  const double zwanzig = 20.0;
  std::memcpy(golden.data(), &zwanzig, sizeof zwanzig);
  const auto* block = reinterpret_cast<const uint8_t*>(&a.Parameter());
  EXPECT_EQ(std::vector<uint8_t>(block, block + 32), golden);
  EXPECT_EQ(a.Systemdatenblock().DienstWW, 1);
  EXPECT_EQ(a.Luftbild(), "building_frischluft_mit_tww.bmp");
  a.Parameter().Umluft = 1;
  EXPECT_EQ(a.Luftbild(), "building_umluft_mit_tww.bmp");
  a.Parameter().Umluft = 0;

  const TKomponentenListe& p = a.getUnterkomponenten();
  ASSERT_EQ(p.size(), 7u);
  const char* namen[] = {"",         "Solarkreis",           "GebaEude",
                         "Heizkessel", "Warmwasserverbrauch", "Bivalenter WW-Speicher",
                         "Luft-Wasser WaErmetauscher"};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(p[i]->getKennungPtr()->Name.str(), namen[i]) << i;
  EXPECT_EQ(a.WT, &wt());
  // The exchanger is told it carries air, and is not offered for choice.
  EXPECT_EQ(wt().DatenIds, std::vector<uint8_t>{24});
  EXPECT_EQ(wt().getKennungPtr()->Auswaehlbar, 0);

  struct Ergebnis {
    const char* kurz;
    uint8_t art, bilanz;
  };
  const Ergebnis ergebnisse[] = {
      {"Einsp. HeizoEl", 6, 0},   {"Verm. CO2-Emissionen", 10, 0}, {"Nutzungsgrad", 5, 0},
      {"Deckung Ges.", 5, 0},     {"E-Solar", 1, 0},               {"Tluft Hzg", 0, 0},
      {"E Solar Hzg", 1, 199},    {"E Solar WW", 1, 199},          {"E Lufthzg", 1, 202},
      {"E-Kessel-Speicher", 1, 0}, {"E-Kessel-Hzg", 1, 0},         {"E-ZusatzHzg", 1, 0},
      {"Deckung WW", 5, 0},       {"Deckung Hzg", 5, 0}};
  ASSERT_EQ(a.getErgrecListe().size(), 14u);
  for (size_t i = 0; i < 14; ++i) {
    const Ergrec& e = *a.getErgrecListe()[i];
    EXPECT_EQ(e.Kurzname.str(), ergebnisse[i].kurz) << i;
    EXPECT_EQ(int{e.Einheit}, ergebnisse[i].art) << i;
    EXPECT_EQ(int{e.Bilanzkategorie}, ergebnisse[i].bilanz) << i;
  }
  int32_t schritt = 6;
  a.geturkompdata(DatenIdZeitschritt, &schritt);
  EXPECT_EQ(schritt, 1);
}

// 0.2 m³ a day heated from 10 to 60 °C within two hours: 0.2 × 1000 / 7200 ×
// 4180 × 50 = 5,805.6 W, at a 10 K spread 0.13889 kg/s; a store that turns
// over in six hours asks more.
TEST_F(SAAirTWWTest, TheBoilerIsSizedForTheHotWaterAndTheBuilding) {
  struct Fall {
    double speichervolumen;  // [m³]
    double ladestrom;        // [kg/s]
  };
  for (const Fall& f : {Fall{0.3, 0.1388888888888889}, Fall{3.6, 3.6 * 1000.0 / 21600.0}}) {
    neu();
    verbraucher().Tagesvolumen = 0.2;
    verbraucher().Solltemperatur = 60.0;
    speicher().Volumen = f.speichervolumen;
    bereiteVor();
    ASSERT_EQ(kessel().Starts.size(), 1u);
    const TKesselAuslegung& k = kessel().Starts.back();
    EXPECT_NEAR(k.Leistung2, 5805.555555555556, 1e-9);
    EXPECT_DOUBLE_EQ(k.Leistung3, 6075.0);
    EXPECT_EQ(k.Vorrang, 1);
    EXPECT_NEAR(k.Volumenstrom, f.ladestrom, 1e-12);
    EXPECT_NEAR(tww().Ladestrom(), f.ladestrom, 1e-12);
    EXPECT_DOUBLE_EQ(tww().Wasserstrom(), 0.02);
  }
}

// The air leaving the collectors in the last step decides: above the
// switch-off difference the building takes it and the exchanger sees no
// flow; below it the air runs over the exchanger into the store.
TEST_F(SAAirTWWTest, WhileTheBuildingTakesTheHeatTheExchangerSeesNoFlow) {
  eingerichtet();
  kreis().Erwaermung = 25.0;
  wt().Abkuehlung = 25.0;
  // The circuit starts at 21.1 °C, 1.1 K above the rooms: hot water, the
  // fan runs (the store has told no sensor yet), one pass as the
  // exchanger's outlet is what the circuit took in.
  schritt(600);
  EXPECT_EQ(tww().Durchlaeufe(), 1);
  const Luftkreiszustand warmwasser = kreis().Eingaben.back();
  EXPECT_TRUE(warmwasser.mitWT);
  EXPECT_EQ(warmwasser.dTEin, 8.0);
  EXPECT_EQ(warmwasser.dTAus, 3.0);
  EXPECT_EQ(warmwasser.TEin, 20.0);  // the exchanger's outlet at the start
  EXPECT_DOUBLE_EQ(wt().Eingaben.back().WpPrimaer, 300.0 / 3600.0 * 1200.0);
  EXPECT_DOUBLE_EQ(wt().Eingaben.back().WpSekundaer, 0.02 * 4180.0);
  EXPECT_EQ(wt().Eingaben.back().TSekEin, 20.0);
  EXPECT_EQ(gebaeude().Eingaben.back().LukoVolumenstrom, 0.0);
  EXPECT_DOUBLE_EQ(speicher().Eingaben.back().SolarMassenstrom, 0.02);
  EXPECT_EQ(ergebnis(TSAAirTWW::ErgSolarHzg), 0.0);
  EXPECT_GT(ergebnis(TSAAirTWW::ErgSolarWW), 0.0);

  // Now 25 K above the rooms: heating.
  const size_t vorher = kreis().Eingaben.size();
  schritt(601);
  EXPECT_EQ(tww().Durchlaeufe(), 1);
  EXPECT_EQ(kreis().Eingaben.size(), vorher + 1);
  const Luftkreiszustand heizung = kreis().Eingaben.back();
  EXPECT_FALSE(heizung.mitWT);
  EXPECT_EQ(heizung.dTEin, 6.0);
  EXPECT_EQ(heizung.TEin, 5.0);  // outdoor air
  EXPECT_EQ(wt().Eingaben.back().WpPrimaer, 0.0);
  EXPECT_EQ(wt().Eingaben.back().WpSekundaer, 0.0);
  EXPECT_EQ(speicher().Eingaben.back().SolarMassenstrom, 0.0);
  EXPECT_DOUBLE_EQ(gebaeude().Eingaben.back().LukoVolumenstrom, 300.0 / 3600.0);
  EXPECT_GT(ergebnis(TSAAirTWW::ErgSolarHzg), 0.0);
  EXPECT_EQ(ergebnis(TSAAirTWW::ErgSolarWW), 0.0);
}

TEST_F(SAAirTWWTest, InHotWaterWithTheFanOffOnePassAndNoHeat) {
  eingerichtet();
  speicher().Fuehler = 65.0;  // above the circuit's 60 °C
  kreis().Erwaermung = 0.0;   // the air left the collectors as it came
  schritt(600);
  schritt(601);
  EXPECT_EQ(tww().Durchlaeufe(), 1);
  EXPECT_FALSE(kreis().Eingaben.back().Bedarf);
  EXPECT_EQ(kreis().Eingaben.back().TReferenz, 65.0);
  EXPECT_EQ(speicher().Eingaben.back().SolarMassenstrom, 0.0);
  EXPECT_EQ(gebaeude().Eingaben.back().LukoVolumenstrom, 0.0);
  EXPECT_EQ(ergebnis(TSAAirTWW::ErgSolarWW), 0.0);
}

// An exchanger whose outlet stays 1 K off what the circuit took in: three
// passes and no more; within 0.05 K the first pass is the last.
TEST_F(SAAirTWWTest, ThePassesStopAfterTheThird) {
  struct Fall {
    double abstand;  // of the exchanger's outlet below the circuit's inlet [K]
    int durchlaeufe;
  };
  for (const Fall& f : {Fall{1.0, 3}, Fall{0.06, 3}, Fall{0.04, 1}}) {
    eingerichtet();
    wt().Abkuehlung = 15.0 + f.abstand;
    // From the first pass on the circuit takes the exchanger's last outlet.
    schritt(600);
    EXPECT_EQ(tww().Durchlaeufe(), f.durchlaeufe) << f.abstand;
  }
}

// 1000 W to the building at the boiler's 0.8 on the test oil's net value;
// outside the building's season only the hot water saves.
TEST_F(SAAirTWWTest, OutsideTheHeatingSeasonOnlyTheHotWaterCounts) {
  for (uint8_t heizperiode : {uint8_t{1}, uint8_t{0}}) {
    TSAAirTWW& a = eingerichtet();
    a.Systemdatenblock().BezugHu = 1;
    gebaeude().Heizperiode = heizperiode;
    kessel().Waerme = 2000.0;
    kreis().Erwaermung = 25.0;
    wt().Abkuehlung = 25.0;
    schritt(600);  // hot water: the air's gain in the circuit
    const double qw = kreis().E("LKK DHluft").Wert;
    ASSERT_GT(qw, 0.0);
    EXPECT_EQ(ergebnis(TSAAirTWW::ErgSolarWW), qw);
    EXPECT_NEAR(ergebnis(TSAAirTWW::ErgEinsparung), qw / 0.8 / 36e6, 1e-15);
    EXPECT_EQ(ergebnis(TSAAirTWW::ErgDeckungWW), qw);
    EXPECT_EQ(ergebnis2(TSAAirTWW::ErgDeckungWW), 500.0);
    schritt(601);  // heating: the building's collector heat
    const double qh = 1000.0;
    EXPECT_NEAR(ergebnis(TSAAirTWW::ErgSolarHzg), qh, 1e-9);
    EXPECT_NEAR(ergebnis(TSAAirTWW::ErgLufthzg), qh, 1e-9);
    EXPECT_NEAR(ergebnis(TSAAirTWW::ErgSolar), qh, 1e-9);
    EXPECT_NEAR(ergebnis(TSAAirTWW::ErgEinsparung), heizperiode ? qh / 0.8 / 36e6 : 0.0, 1e-15);
    EXPECT_NEAR(ergebnis(TSAAirTWW::ErgDeckung), heizperiode ? qh : 0.0, 1e-9);
    EXPECT_NEAR(ergebnis2(TSAAirTWW::ErgDeckung), (heizperiode ? qh : 0.0) + 2000.0, 1e-9);
    EXPECT_NEAR(ergebnis(TSAAirTWW::ErgDeckungHzg), heizperiode ? qh : 0.0, 1e-9);
  }
}

TEST_F(SAAirTWWTest, TheBoilerServesTheStoreAndTheBuildingWithTheWeightedReturn) {
  eingerichtet();
  // The store latches its reheating and asks 63 °C, above the building's
  // curve of 45 °C; its coil had no flow yet, the building draws 0.05 kg/s
  // at a 35 °C return.
  schritt(600);
  const TKesselSchritt k = kessel().Eingaben.back();
  EXPECT_EQ(k.Solltemperatur, 63.0);
  EXPECT_EQ(k.Anforderung, 1);
  EXPECT_DOUBLE_EQ(k.Volumenstrom, 0.05);
  EXPECT_DOUBLE_EQ(k.TRuecklauf, 35.0);
  // The boiler had its day: the coil takes the loading flow, returning at
  // 45 °C, and the store lets go; the building's curve is the flow.
  schritt(601);
  const double l = tww().Ladestrom();
  EXPECT_DOUBLE_EQ(speicher().Eingaben.back().NHMassenstrom, l);
  const TKesselSchritt m = kessel().Eingaben.back();
  EXPECT_EQ(m.Solltemperatur, 45.0);
  EXPECT_DOUBLE_EQ(m.Volumenstrom, l + 0.05);
  EXPECT_NEAR(m.TRuecklauf, (l * 45.0 + 0.05 * 35.0) / (l + 0.05), 1e-12);
  EXPECT_NEAR(ergebnis(TSAAirTWW::ErgKesselSpeicher),
              (speicher().Eingaben.back().NHVorlauf - 45.0) * l * 4180.0, 1e-9);
}

TEST_F(SAAirTWWTest, TheSummaryAndTheEnergyBalanceReadTheAnnualValues) {
  TSAAirTWW& a = eingerichtet();
  TErgrecListe& e = a.getErgrecListe();
  e[TSAAirTWW::ErgSolarHzg]->Jahr = 1500.0;
  e[TSAAirTWW::ErgKesselHzg]->Jahr = 4000.0;
  e[TSAAirTWW::ErgKesselSpeicher]->Jahr = 1200.0;
  wt().E("E-WT").Jahr = 700.0;
  speicher().E("WV-SP").Jahr = 300.0;
  speicher().E("E-el HS").Jahr = 0.0;
  verbraucher().E("E-Zirk").Jahr = 0.0;
  verbraucher().E("E-TWW").Jahr = 1800.0;
  gebaeude().E("LW Luko").Jahr = 600.0;
  TMainInfo info{};
  a.getmaininfo(info);
  EXPECT_EQ(info.ESolarHzg, 1500.0);
  EXPECT_EQ(info.ELieferHzg, 5500.0);  // solar and boiler heating
  EXPECT_FALSE(info.Heizungohne);
  EXPECT_EQ(info.TotalAirExchangeFromAirCollectors, 10.0);

  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_EQ(w[6], 700.0);
  EXPECT_EQ(w[7], 300.0);
  EXPECT_EQ(w[8], 0.0);
  EXPECT_EQ(w[10], 1200.0);
  EXPECT_EQ(w[11], 1800.0);
  EXPECT_EQ(w[20], 4000.0);
  EXPECT_EQ(w[65], 1500.0);
}

// The shipped template filled from hand-set annual values: the largest
// flow is exactly the widest arrow; the circulation's arrow 9 shows only
// with circulation losses.
TEST_F(SAAirTWWTest, TheTemplateShowsTheCirculationOnlyWithItsLosses) {
  for (double zirkulation : {0.0, 150.0}) {
    TSAAirTWW& a = eingerichtet();
    kreis().Kollektor().E("G Brutto, Versch.").Jahr = 7000.0;
    kreis().Kollektor().E("G Bezug, Versch.").Jahr = 6300.0;
    verbraucher().E("E-Zirk").Jahr = zirkulation;
    verbraucher().E("E-TWW").Jahr = 2400.0;
    TEnergyBalanceSchema schema("");
    schema.Schablonenordner = std::string(QUEL_PROGRAMM_DIR) + "/Reports/";
    schema.LadeAnlagenschablone(a, TMainInfo{});
    ASSERT_TRUE(schema.HatDokument());
    const pugi::xml_node wurzel = schema.Dokument().document_element();
    double breiteste = 0.0;
    for (pugi::xml_node p : schema.Objekte().children("arrow"))
      breiteste = std::max(breiteste, p.attribute("width").as_double());
    EXPECT_EQ(breiteste, wurzel.child("head").attribute("maxarrowwidth").as_double());
    EXPECT_EQ(wurzel.child("head").attribute("maxenergy").as_double(), 7000.0);
    const pugi::xml_node pfeil = schema.Objekte().find_child_by_attribute("arrow", "id", "9");
    EXPECT_STREQ(pfeil.attribute("visible").value(), zirkulation != 0.0 ? "1" : "0");
    EXPECT_NEAR(pfeil.attribute("width").as_double(), 36.0 * zirkulation / 7000.0, 1e-6);
  }
}

// A template naming a heat exchanger the library does not have: the
// replacement's message, and the exchanger stays.
TEST_F(SAAirTWWTest, ATemplatesMissingHeatExchangerKeepsTheExchanger) {
  TSAAirTWW& a = neu();
  TAbstractKomp* vorher = a.WT;
  auto vorgabe = std::make_unique<Vorgabesatz>();
  vorgabe->WTDatei = "Fehlt.kom";
  a.setzedefaultwerte(4, vorgabe.get());
  EXPECT_EQ(a.WT, vorher);
  ASSERT_FALSE(Meldungen.Meldungen.empty());
  EXPECT_NE(Meldungen.Meldungen.back().Text.find("Fehlt.kom"), std::string::npos) << Meldungen.Meldungen.back().Text;
}

}  // namespace
