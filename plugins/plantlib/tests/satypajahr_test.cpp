// The type-A system as the program runs it: created through the module
// manager from the built plug-ins with its default components, on the
// shipped weather of 45° N 8° E, through a whole year in 6-minute steps with
// hourly rows, and through the hourly quick run.
//
// Hand estimate of the defaults: six selective flat-plate collectors of
// 1 m² (eta0 0.85, a1 2.8 W/(m² K)) at 30° facing south, 160 l a day at
// 50 °C, a bivalent store of 0.04 m³/m² + 0.6 of the daily draw = 350 l
// with 0.1 m of insulation, the boiler reheating its upper part to 47..53 °C:
// - hot-water demand: the cold water follows the climate of the site, about
//   14 °C over the year, so 160 kg/d × 365 d × 4180 J/(kg K) × 36 K
//   ≈ 8.9 GJ ≈ 2,450 kWh a year (2,700 kWh from water of 10 °C);
// - store losses: 0.045 W/(m K) / 0.1 m over the 2.9 m² of a cylinder of
//   height 1.8 × diameter, 1.3 W/K, and 0.7 W/K of its connections, at some
//   35 K above the room on the year's mean: 500 to 700 kWh;
// - irradiation on the plane: about 1,700 kWh/(m² a) at 45° N, 10,000 kWh on
//   the field. From April to September 6,000 kWh meet some 1,500 kWh of
//   draw and losses: covered entirely. From October to March 4,000 kWh at a
//   winter efficiency of 30 to 45 % give 1,200 to 1,800 kWh for some
//   1,650 kWh: three quarters to all of it, less where cloudy spells outlast
//   the store;
// - so the hot-water solar fraction lies between 0.75 and 0.95 (a large
//   field for its draw: 27 l per m² and day, where 50 to 70 l give about
//   60 %), the collector loop brings 2,400 to 3,000 kWh, 400 to 500 kWh per m²
//   (300 to 550 allowed), and the boiler the rest, a few hundred kWh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/modulbindung.h"
#include "foundation/komponenten/simulationslauf.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

constexpr double Flaeche = 6.0;  // default collector reference area [m²]

using SATypAJahr = AnlagenJahr;

TEST_F(SATypAJahr, IsMadeWithItsFivePlacesThroughTheModuleManager) {
  TAbstractKomp& anlage = neueAnlage();
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
  EXPECT_EQ(k.Klassenname.str(), "Tsatypa");
  EXPECT_EQ(k.Klassenindex, 1);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0");
  EXPECT_EQ(k.Parametergroesse, 8040);
  EXPECT_EQ(k.AnzahlUnterkomponenten, 5);
  const char* klassen[] = {"TWetter", "TWarmwasserverbraucher", "TKollektorfelder1", "TWWspbiv", "Tbrenner_mod"};
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(klassen[i]);
    ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr);
    EXPECT_EQ(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]);
  }
  bool flag = false;
  std::string anzeige;
  platz(3).getAnzeigename(flag, anzeige, 255);
  EXPECT_NE(anzeige.find("WTU=1;WTO=1"), std::string::npos);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// The type-A system with space heating takes the real heat demand, field
// with two heat exchangers, heating circuit and heating buffer.
TEST_F(SATypAJahr, TheSystemWithSpaceHeatingIsMadeWithItsEightPlaces) {
  m_bindung.getobj("Solaranlagen", "Tsatypa_hzg", &m_anlage);
  ASSERT_NE(m_anlage, nullptr);
  m_anlage->init(true, "Typ A Heizung", nullptr, nullptr, 0, 0);
  const TKomponentenKennung& k = *m_anlage->getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "Tsatypa_hzg");
  EXPECT_EQ(k.Parametergroesse, 48);
  EXPECT_EQ(k.AnzahlUnterkomponenten, 8);
  const char* klassen[] = {"TWetter",  "TWarmwasserverbraucher", "THeizwaerme", "TKollektorfelder2WT",
                           "TWWspbiv", "Tbrenner_mod",           "THeizkreis",  "ThzgPuffersp"};
  ASSERT_EQ(m_anlage->getUnterkomponenten().size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(klassen[i]);
    ASSERT_NE(m_anlage->getUnterkomponenten()[i], nullptr);
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]));
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(SATypAJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TAbstractKomp& anlage = neueAnlage();
  const std::string erste = minutenjahr();
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
  TFehlerliste fehler;
  anlage.sammleFehler(&fehler);
  for (const TErrorRec& f : fehler) ADD_FAILURE() << f.Meldung;
  EXPECT_EQ(zeilen(erste), 8760u);

  TMainInfo info{};
  anlage.getmaininfo(info);
  TAbstractKomp& feld = platz(2);
  TAbstractKomp& speicher = platz(3);
  const double solar = jahr(anlage, "E Solar WW") / 1000;    // [kWh]
  const double zusatz = jahr(anlage, "E-ZusatzHzg") / 1000;  // [kWh]
  const double deckung = quotient(anlage, "Deckung WW");
  const double ertrag = jahr(feld, "E-KK") / 1000 / Flaeche;  // [kWh/m²]
  const double verluste = jahr(speicher, "WV-SP") / 1000;     // [kWh]
  const double bedarf = jahr(platz(1), "E-WW Vorg.") / 1000;  // [kWh]
  RecordProperty("DeckungWW", std::to_string(deckung));
  RecordProperty("ESolarWW_kWh", std::to_string(solar));
  RecordProperty("EZusatz_kWh", std::to_string(zusatz));
  RecordProperty("Kollektorertrag_kWh_m2", std::to_string(ertrag));
  RecordProperty("Speicherverluste_kWh", std::to_string(verluste));

  EXPECT_GT(deckung, 0.75);
  EXPECT_LT(deckung, 0.95);
  EXPECT_GT(ertrag, 300.0);
  EXPECT_LT(ertrag, 550.0);
  EXPECT_GT(verluste, 300.0);
  EXPECT_LT(verluste, 900.0);
  EXPECT_GT(zusatz, 100.0);
  EXPECT_LT(zusatz, 1000.0);
  EXPECT_NEAR(bedarf, 2450.0, 250.0);
  EXPECT_NEAR(jahr(platz(1), "E-TWW") / 1000, bedarf, 0.02 * bedarf) << "the store delivered the draw";
  EXPECT_NEAR(solar, ertrag * Flaeche, 1e-9 * solar) << "the solar heat is the loop's";
  EXPECT_NEAR(deckung, solar / (solar + zusatz), 1e-9);
  EXPECT_NEAR(info.DeckungWW, deckung, 1e-12);
  EXPECT_GT(info.BrennstoffEinsparung, 0.0);
  EXPECT_GT(info.CO2Einsparung, 0.0);
  EXPECT_EQ(info.ESolarWW, jahr(feld, "E-KK"));
  EXPECT_EQ(info.EHeizstab, -1.0) << "the default store has no element";
  const TKollektorfeldInfo& kollektoren = info.Kollektorfelder[0];
  EXPECT_GT(kollektoren.Anzahl, 0.0);
  EXPECT_EQ(kollektoren.Bruttoflaeche, info.Bruttoflaeche);
  EXPECT_EQ(kollektoren.Bezugsflaeche, info.Bezugsflaeche);
  EXPECT_EQ(info.Kollektorfelder[1].Anzahl, 0.0) << "one collector circuit";

  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << satz.EnergieEin << " Wh, out " << satz.EnergieAus << " Wh";
  EXPECT_GT(satz.EnergieEin, 1e6);

  // The energy-flow schema: the largest energy (the gross irradiation,
  // arrow 69) gets the full width, the others their share; without
  // circulation and element their arrows hide and the delivered hot water
  // is centred.
  pugi::xml_document schema;
  ASSERT_TRUE(schema.load_string(R"(<schema>
  <head maxarrowwidth="40" name="A1"/>
  <objects>
    <arrow id="1" x="10"/>
    <arrow id="7"/>
    <arrow id="8"/>
    <arrow id="9" visible="1"/>
    <arrow id="11"/>
    <arrow id="12" align="left"/>
    <arrow id="13" visible="1"/>
    <label text="Kollektor"/>
    <arrow id="69"/>
  </objects>
</schema>)"));
  pugi::xml_node wurzel = schema.document_element();
  anlage.FillEnergieSchema(wurzel, info);
  TEnergiebilanz bilanz;
  std::copy(std::begin(info.Energiebilanz), std::end(info.Energiebilanz), bilanz.begin());
  for (pugi::xml_node pfeil : wurzel.child("objects").children("arrow")) {
    const int id = pfeil.attribute("id").as_int();
    SCOPED_TRACE(id);
    const double breite = pfeil.attribute("width").as_double();
    EXPECT_GE(breite, 0.0);
    EXPECT_LE(breite, 40.0);
    EXPECT_NEAR(breite, 40.0 * bilanz[static_cast<size_t>(id - 1)] / bilanz[68], 1e-7);
  }
  const pugi::xml_node objekte = wurzel.child("objects");
  EXPECT_STREQ(objekte.find_child_by_attribute("arrow", "id", "69").attribute("width").value(), "40.00000000");
  EXPECT_STREQ(objekte.find_child_by_attribute("arrow", "id", "9").attribute("visible").value(), "0");
  EXPECT_STREQ(objekte.find_child_by_attribute("arrow", "id", "13").attribute("visible").value(), "0");
  EXPECT_STREQ(objekte.find_child_by_attribute("arrow", "id", "12").attribute("align").value(), "center");
  EXPECT_NEAR(wurzel.child("head").attribute("maxenergy").as_double(), bilanz[68], 1e-6);
  EXPECT_STREQ(objekte.child("label").attribute("text").value(), "Kollektor");
  EXPECT_GE(bilanz[68], bilanz[0]) << "the gross area is at least the reference area";
  EXPECT_NEAR(bilanz[3], bilanz[6] + bilanz[4] + bilanz[5], 1e-9 * bilanz[3]);

  // The same system again gives the same file to the byte.
  const std::string zweite = minutenjahr();
  EXPECT_TRUE(zweite == erste) << "the second run differs";

  // The hourly quick run of the same system comes close: its zone model of
  // the store and hourly collector loop differ from the layered store in
  // 6-minute steps, so it may be some percent off.
  const Kurzbilanz stunden = stundenjahr();
  const double solarStunden = stunden[1] / 1000, zusatzStunden = stunden[4] / 1000;
  const double deckungStunden = solarStunden / (solarStunden + zusatzStunden);
  RecordProperty("Stunden_DeckungWW", std::to_string(deckungStunden));
  RecordProperty("Stunden_ESolarWW_kWh", std::to_string(solarStunden));
  RecordProperty("Stunden_EZusatz_kWh", std::to_string(zusatzStunden));
  RecordProperty("Stunden_Einstrahlung_kWh", std::to_string(stunden[0] / 1000));
  RecordProperty("Stunden_EWWVorg_kWh", std::to_string(stunden[12] / 1000));
  RecordProperty("Stunden_ETWW_kWh", std::to_string(stunden[13] / 1000));
  EXPECT_NEAR(deckungStunden, deckung, 0.06);
  EXPECT_NEAR(solarStunden, solar, 0.1 * solar);
  EXPECT_NEAR(stunden[12] / 1000, bedarf, 0.01 * bedarf);
  EXPECT_NEAR(stunden[0], jahr(*feld.getUnterkomponenten()[0], "G Bezug, Versch."), 0.01 * stunden[0]);
}

// The system with space heating as a new variant makes it: its defaults on
// the shipped weather, a year in 6-minute steps with hourly rows, and the
// hourly quick run.
//
// Hand estimate beside that of the type-A system above (the same 6 m² field,
// 160 l a day, the boiler on the hot-water store):
// - heating demand: 6.5 kW at -12 °C for 21 °C in the room, 197 W/K; the
//   heating season of about 200 days at a mean outdoor temperature near
//   7 °C asks 197 W/K × 14 K ≈ 2.8 kW, less 0.65 kW of internal gains by
//   day, some solar gains and the night setback: 1.5 to 2.3 kW over
//   4,800 hours, 7,000 to 11,000 kWh (6,000 to 14,000 allowed);
// - hot water keeps its priority in the field: the store charges whenever
//   the loop is warm enough for it, so its solar fraction stays near the
//   type-A system's, 0.65 to 0.95;
// - the buffer gets the loop only while the store would not take it, in the
//   heating season at the heating return of 30 to 40 °C: of the field's
//   winter yield of 1,200 to 1,800 kWh a few hundred kWh, 2 to 12 % of the
//   demand (1 to 15 % allowed);
// - so the total fraction is (2,000 + 500) / (2,450 + 10,000) ≈ 0.2, between
//   0.1 and 0.35.
TEST_F(SATypAJahr, TheSystemWithSpaceHeatingRunsAPlausibleYearThatBalancesAndRepeatsItself) {
  m_bindung.getobj("Solaranlagen", "Tsatypa_hzg", &m_anlage);
  ASSERT_NE(m_anlage, nullptr);
  m_anlage->init(true, "Typ A Heizung", nullptr, nullptr, 0, 0);
  TAbstractKomp& anlage = *m_anlage;
  const std::string erste = minutenjahr();
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
  TFehlerliste fehler;
  anlage.sammleFehler(&fehler);
  for (const TErrorRec& f : fehler) ADD_FAILURE() << f.Meldung;
  EXPECT_EQ(zeilen(erste), 8760u);
  for (const char* spalte : {"Deckung WW", "Deckung Hzg", "Deckung Ges.", "Nutzungsgrad"})
    EXPECT_NE(erste.find(spalte), std::string::npos) << spalte;

  const double deckungWW = quotient(anlage, "Deckung WW");
  const double deckungHzg = quotient(anlage, "Deckung Hzg");
  const double deckungGes = quotient(anlage, "Deckung Ges.");
  const double heizbedarf = jahr(platz(2), "E-Heiz") / 1000;  // [kWh]
  const double solarWW = jahr(anlage, "E Solar WW") / 1000, solarHzg = jahr(anlage, "E Solar Hzg") / 1000;
  RecordProperty("Heizbedarf_kWh", std::to_string(heizbedarf));
  RecordProperty("DeckungWW", std::to_string(deckungWW));
  RecordProperty("DeckungHzg", std::to_string(deckungHzg));
  RecordProperty("DeckungGes", std::to_string(deckungGes));
  RecordProperty("ESolarWW_kWh", std::to_string(solarWW));
  RecordProperty("ESolarHzg_kWh", std::to_string(solarHzg));
  RecordProperty("EKessHzg_kWh", std::to_string(jahr(anlage, "E-Kess Hzg") / 1000));
  RecordProperty("EKessWW_kWh", std::to_string(jahr(anlage, "E-Kess WW") / 1000));
  EXPECT_GT(heizbedarf, 6000.0);
  EXPECT_LT(heizbedarf, 14000.0);
  EXPECT_GT(deckungWW, 0.65);
  EXPECT_LT(deckungWW, 0.95);
  EXPECT_GT(deckungHzg, 0.01);
  EXPECT_LT(deckungHzg, 0.15);
  EXPECT_GT(deckungGes, 0.1);
  EXPECT_LT(deckungGes, 0.35);
  TMainInfo info{};
  anlage.getmaininfo(info);
  EXPECT_NEAR(info.DeckungHzg, deckungHzg, 1e-12);

  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << satz.EnergieEin << " Wh, out " << satz.EnergieAus << " Wh";
  EXPECT_GT(satz.Heizkreisenergie, 0.9 * heizbedarf * 1000) << "the circuits delivered the demand";

  // Its energy-flow picture through the shipped template of its scheme code.
  pugi::xml_document schema;
  ASSERT_TRUE(schema.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A3.xml").c_str()));
  pugi::xml_node wurzel = schema.document_element();
  anlage.FillEnergieSchema(wurzel, info);
  erwarteVollenPfeil(wurzel);

  const std::string zweite = minutenjahr();
  EXPECT_TRUE(zweite == erste) << "the second run differs";

  // The hourly quick run: zone models of both tanks and an hourly collector
  // loop that gives each hour to one side.
  const Kurzbilanz stunden = stundenjahr();
  const double solarStunden = stunden[1] / 1000, zusatzStunden = stunden[4] / 1000;
  const double deckungStunden = solarStunden / (solarStunden + zusatzStunden);
  const double deckungWWStunden = stunden[2] / (stunden[2] + stunden[5]);
  RecordProperty("Stunden_DeckungGes", std::to_string(deckungStunden));
  RecordProperty("Stunden_DeckungWW", std::to_string(deckungWWStunden));
  RecordProperty("Stunden_ESolar_kWh", std::to_string(solarStunden));
  RecordProperty("Stunden_ESolarWW_kWh", std::to_string(stunden[2] / 1000));
  RecordProperty("Stunden_EZusatz_kWh", std::to_string(zusatzStunden));
  EXPECT_NEAR(deckungStunden, deckungGes, 0.05);
  EXPECT_NEAR(deckungWWStunden, deckungWW, 0.08);
  EXPECT_NEAR(solarStunden, solarWW + solarHzg, 0.15 * (solarWW + solarHzg));
}

// The design assistant's sizing runs on one system: each run replaces the
// store from a library file through the system's quick design and then
// runs the hourly year. The small and the large store must give different
// years (more solar heat, less backup from the large one), and going back
// to the small store must give its first year again, so nothing of the
// replaced store's zones carries over.
TEST_F(SATypAJahr, TheHourlyYearFollowsTheVolumeOfTheStoreThatReplacedTheOld) {
  TAbstractKomp& anlage = neueAnlage();
  Pfade().Komponentenpfad = pfad("bibliothek") + "/";
  schreibe(pfad("tabelle.txt"),
           "//\r\n//\r\nHersteller\tTyp\tVolumenfest\tHdurchD\tdicke\tlambda\tHWTuVL\tHWToRL\tkafestKF\tTKab\t"
           "HFKeinaus\tHFKab\tDTBein\tDTBaus\r\n"
           "Sol\tK\t200\t1.8\t100\t0.045\t50\t60\t600\t90\t20\t90\t-3\t3\r\n"
           "Sol\tG\t750\t1.8\t100\t0.045\t50\t60\t2250\t90\t20\t90\t-3\t3\r\n");
  platz(3).ladeKomponententabelle(pfad("tabelle.txt"));
  const auto jahrMit = [&](const char* datei) {
    auto d = std::make_unique<TQUEL_assiData>();
    anlage.TSSchnellauslegung(1, d.get());
    d->Speicherdatei = pfad(std::string("bibliothek/Biv_DHW_Tank/") + datei);
    d->KesselBehalten = 1;
    anlage.TSSchnellauslegung(2, d.get());
    const Kurzbilanz jahr = stundenjahr();
    TMainInfo info{};
    anlage.getmaininfo(info);
    return std::pair{jahr, info.WWSpVolumen};
  };
  const auto [klein, vKlein] = jahrMit("SolK.kom");
  const auto [gross, vGross] = jahrMit("SolG.kom");
  const auto [wieder, vWieder] = jahrMit("SolK.kom");
  Pfade().Komponentenpfad.clear();
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;

  EXPECT_DOUBLE_EQ(vKlein, 0.2);
  EXPECT_DOUBLE_EQ(vGross, 0.75);
  EXPECT_GT(gross[1], 1.1 * klein[1]) << "solar heat";
  EXPECT_LT(gross[4], 0.8 * klein[4]) << "backup heat";
  EXPECT_EQ(wieder, klein);
  EXPECT_DOUBLE_EQ(vWieder, 0.2);
}

}  // namespace
