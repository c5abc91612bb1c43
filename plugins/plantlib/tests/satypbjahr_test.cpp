// The type-B system as the program runs it: made through the module
// manager with its default components, on the shipped weather of 45° N
// 8° E, through a whole year in 6-minute steps with hourly rows, and
// through the hourly quick run.
//
// Hand estimate beside the type-A system's (the same six collectors of
// 1 m² at 30° facing south, 160 l a day at 50 °C, about 2,450 kWh of hot
// water; type A: "Deckung WW" about 0.89, "E Solar WW" about 2,750 kWh):
// - the standby store is kept at the set temperature by the boiler all
//   year, so its losses (0.7 to 2 W/K at some 35 K above the room, 200 to
//   600 kWh) are the boiler's, and the solar store loses another 100 to
//   400 kWh at its lower mean temperature: 300 to 1,000 kWh together;
// - the draw takes from the solar store what reaches the standby store's
//   bottom: in summer the solar store runs above the standby store's set
//   temperature, so it carries the whole demand and the standby store's
//   losses with it; in winter only the preheat of the cold water. So the
//   solar heat to hot water is at most demand plus standby losses, some
//   2,800 kWh, and at least the summer half of it: 1,500 to 2,700 kWh;
// - its solar fraction counts the boiler's heat for the standby store's
//   losses in winter: (1,500 .. 2,700) / (2,450 + 300 .. 600) lies between
//   0.6 and 0.9, below the type-A system's, whose one store needs no
//   boiler heat at all in summer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/plantlib/satypb.h"
#include "foundation/einstellungen/pfade.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SATypBJahr : public AnlagenJahr {
 protected:
  // A result of the solar store, whose names carry its detail key.
  double solarJahr(const std::string& kurzname) {
    TAbstractKomp& s = platz(4);
    std::string schluessel;
    s.getDetailschluessel(schluessel);
    return jahr(s, KomponentenBezeichnung(kurzname, schluessel, s.getDetailindex()).c_str());
  }
};

TEST_F(SATypBJahr, IsMadeWithItsSixPlacesThroughTheModuleManager) {
  TAbstractKomp& anlage = neueAnlage("Tsatypb", "Typ B");
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "Tsatypb");
  EXPECT_EQ(int32_t{k.Klassenindex}, 3);
  EXPECT_EQ(int32_t{k.Parametergroesse}, 120);
  EXPECT_EQ(int32_t{k.AnzahlUnterkomponenten}, 6);
  const char* klassen[] = {"TWetter", "TWarmwasserverbraucher", "TKollektorfelder1", "TWWspmon", "TWWspmon",
                           "Tbrenner_mod"};
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr);
    EXPECT_EQ(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]);
  }
  EXPECT_EQ(platz(3).getKennungPtr()->Name.str(), "WW-Bereitschaftsspeicher");
  EXPECT_EQ(platz(4).getKennungPtr()->Name.str(), "Solar beheizter VorwaErmspeicher");
  std::string schluessel;
  platz(4).getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "S");
  bool flag = false;
  std::string anzeige;
  platz(3).getAnzeigename(flag, anzeige, 255);
  EXPECT_NE(anzeige.find("WTU=1;WTO=0;Brenner=0"), std::string::npos) << anzeige;
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(SATypBJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TAbstractKomp& anlage = neueAnlage("Tsatypb", "Typ B");
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  TMainInfo info{};
  anlage.getmaininfo(info);
  const double solar = jahr(anlage, "E Solar WW") / 1000;    // [kWh]
  const double zusatz = jahr(anlage, "E-ZusatzHzg") / 1000;  // [kWh]
  const double deckung = quotient(anlage, "Deckung WW");
  const double kk = jahr(platz(2), "E-KK") / 1000;             // [kWh]
  const double vBereitschaft = jahr(platz(3), "WV-SP") / 1000;  // [kWh]
  const double vSolar = solarJahr("WV-SP") / 1000;             // [kWh]
  const double bedarf = jahr(platz(1), "E-WW Vorg.") / 1000;   // [kWh]
  RecordProperty("DeckungWW", std::to_string(deckung));
  RecordProperty("ESolarWW_kWh", std::to_string(solar));
  RecordProperty("EZusatz_kWh", std::to_string(zusatz));
  RecordProperty("EKK_kWh", std::to_string(kk));
  RecordProperty("WV_Bereitschaft_kWh", std::to_string(vBereitschaft));
  RecordProperty("WV_Solar_kWh", std::to_string(vSolar));
  RecordProperty("EWWVorg_kWh", std::to_string(bedarf));

  EXPECT_GT(deckung, 0.6);
  EXPECT_LT(deckung, 0.9);
  EXPECT_LT(deckung, 0.89) << "below the type-A system's";
  EXPECT_GT(solar, 1500.0);
  EXPECT_LT(solar, 2700.0);
  EXPECT_GT(vBereitschaft + vSolar, 300.0);
  EXPECT_LT(vBereitschaft + vSolar, 1000.0);
  EXPECT_NEAR(bedarf, 2450.0, 250.0);
  EXPECT_NEAR(jahr(platz(1), "E-TWW") / 1000, bedarf, 0.02 * bedarf) << "the stores delivered the draw";
  EXPECT_LT(solar, kk) << "the solar store loses some of the loop's heat";
  EXPECT_NEAR(deckung, solar / (solar + zusatz), 1e-9);
  EXPECT_NEAR(info.DeckungWW, deckung, 1e-12);
  EXPECT_EQ(info.ESolarWW, jahr(anlage, "E Solar WW"));
  EXPECT_NEAR(info.ESpeicherverluste / 1000, vBereitschaft + vSolar, 1e-9);
  EXPECT_FALSE(info.WWSp2ohne);

  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << double{satz.EnergieEin} << " Wh, out " << double{satz.EnergieAus} << " Wh";
  EXPECT_NEAR(satz.Speicherverluste[1] / 1000, vSolar, 1e-9);

  // The energy-flow picture through the shipped template: the largest
  // arrow gets the full width, the element's arrow hides.
  pugi::xml_document schema;
  ASSERT_TRUE(schema.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A2.xml").c_str()));
  pugi::xml_node wurzel = schema.document_element();
  anlage.FillEnergieSchema(wurzel, info);
  const pugi::xml_node objekte = wurzel.child("objects");
  erwarteVollenPfeil(wurzel);
  for (int id : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 69})
    EXPECT_TRUE(objekte.find_child_by_attribute("arrow", "id", std::to_string(id).c_str())) << id;
  EXPECT_STREQ(objekte.find_child_by_attribute("arrow", "id", "13").attribute("visible").value(), "0");
  EXPECT_GT(objekte.find_child_by_attribute("arrow", "id", "16").attribute("width").as_double(), 0.0);

  const std::string zweite = minutenjahr();
  EXPECT_TRUE(zweite == erste) << "the second run differs";

  // The hourly quick run: zone models of both stores, no exchange.
  const Kurzbilanz stunden = stundenjahr();
  const double solarStunden = stunden[1] / 1000, zusatzStunden = stunden[4] / 1000;
  const double deckungStunden = solarStunden / (solarStunden + zusatzStunden);
  RecordProperty("Stunden_DeckungWW", std::to_string(deckungStunden));
  RecordProperty("Stunden_ESolarWW_kWh", std::to_string(solarStunden));
  RecordProperty("Stunden_EZusatz_kWh", std::to_string(zusatzStunden));
  EXPECT_NEAR(deckungStunden, deckung, 0.08);
  EXPECT_NEAR(solarStunden, solar, 0.15 * solar);
}

// The design assistant's quick design: mode 1 hands it the standby store
// as the monovalent store and the boiler; mode 3 sizes the store as the
// type-A system does on the same components, with one storage day less
// added than its 1.5.
TEST_F(SATypBJahr, TheQuickDesignSizesTheStoreLikeTypeAWithOneDayAdded) {
  const auto speichertage = [&](const char* klasse, const char* name, std::unique_ptr<TQUEL_assiData>& d) {
    TAbstractKomp& anlage = neueAnlage(klasse, name);
    bool bereit = true;
    anlage.vorausrechne(nullptr, bereit, nullptr);  // the weather's year
    d = std::make_unique<TQUEL_assiData>();
    anlage.TSSchnellauslegung(1, d.get());
    anlage.TSSchnellauslegung(3, d.get());
  };
  std::unique_ptr<TQUEL_assiData> a, b;
  speichertage("Tsatypa", "Typ A", a);
  GibKomponenteFrei(m_anlage);
  speichertage("Tsatypb", "Typ B", b);
  EXPECT_EQ(b->Variantenname.str(), "Typ B");
  EXPECT_EQ(double{b->Auslegungswert}, 0.5);
  EXPECT_EQ(b->MitWarmwasser, 1);
  EXPECT_EQ(b->SpeicherVorhanden, 1);
  EXPECT_EQ(b->MonoWWSpeicherdatei.str(), platz(3).getKennungPtr()->Typ.str());
  EXPECT_EQ(b->Kesseldatei.str(), platz(5).getKennungPtr()->Typ.str());
  EXPECT_GT(double{b->WWBedarfTag}, 0.0);
  int erreichbar = 0;
  for (int i = 0; i < AuslegungStufen; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b->Erreichbar[i], a->Erreichbar[i]);
    erreichbar += b->Erreichbar[i];
    EXPECT_NEAR(b->Speicher1[i], b->Erreichbar[i] ? a->Speicher1[i] - 0.5 * a->WWBedarfTag : 0.0, 1e-9);
    EXPECT_EQ(double{b->Speicher2[i]}, 0.0);
  }
  EXPECT_GT(erreichbar, 0);
}

}  // namespace

namespace {

// The variant with a solar circuit: a new circuit holds six loops; the
// variants here keep `kreise` of them.
class SATypBOWJahr : public SATypBJahr {
 protected:
  TStdSA& neueOWAnlage(int kreise = 1) {
    auto& anlage = static_cast<TStdSA&>(neueAnlage("Tsatypb_OW", "Typ B mit Solarkreis"));
    for (int i = kreise; i < 6; ++i) anlage.kollektorkreisentfernen();
    return anlage;
  }
  TAbstractKomp& kreis(size_t i) { return *platz(2).getUnterkomponenten()[i]; }
  double kreisJahr(TAbstractKomp& k, const char* kurzname) {
    std::string schluessel;
    k.getDetailschluessel(schluessel);
    return jahr(k, KomponentenBezeichnung(kurzname, schluessel, k.getDetailindex()).c_str());
  }
};

TEST_F(SATypBOWJahr, IsMadeWithTheSolarCircuitAndKeepsItsLastLoop) {
  TStdSA& anlage = neueOWAnlage();
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "Tsatypb_OW");
  EXPECT_EQ(int32_t{k.Klassenindex}, 30);
  EXPECT_EQ(int32_t{k.Parametergroesse}, 120);
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 6u);
  EXPECT_TRUE(GleichOhneGross(platz(2).getKennungPtr()->Klassenname.str(), "TSolarkreis"));
  EXPECT_EQ(anlage.getErgrecListe().size(), 7u);
  EXPECT_EQ(anlage.getErgrecListe()[5]->Kurzname.str(), "SK an Speicher");
  EXPECT_EQ(anlage.getErgrecListe()[5]->Bilanzkategorie, 0) << "the circuit's loops supply this heat to the balance";
  EXPECT_FALSE(anlage.zweiKollektorkreisevorhanden());
  anlage.kollektorkreisentfernen();
  EXPECT_NE(anlage.getkollektorkreis1_obj(), nullptr) << "the only loop stays";
  anlage.kollektorkreishinzufuegen();
  EXPECT_TRUE(anlage.zweiKollektorkreisevorhanden());
  EXPECT_NE(anlage.getkollektorkreis2_obj(), nullptr);

  // The stores' filter names no firm; the North-American library's mark
  // follows a blank.
  const auto filter = [&](uint8_t lokalisierung) {
    Pfade().Lokalisierung = lokalisierung;
    anlage.setzekomponenten();
    Pfade().Lokalisierung = lokNichtDefiniert;
    bool flag = false;
    std::string anzeige;
    platz(4).getAnzeigename(flag, anzeige, 255);
    return anzeige;
  };
  anlage.getKennungPtr()->Hersteller = "Dressel & CO";
  EXPECT_NE(filter(lokNichtDefiniert).find("WTU=1;WTO=0;Brenner=0;"), std::string::npos);
  EXPECT_EQ(filter(lokNichtDefiniert).find("FA="), std::string::npos);
  EXPECT_NE(filter(lokNordamerika).find("WTU=1;WTO=0;Brenner=0; NA=1"), std::string::npos);

  // Scheme codes: a stored "A2-OW" loads as "A2".
  anlage.getKennungPtr()->Typ = "A2-OW";
  TKomponentenpuffer puffer;
  anlage.speichern(puffer);
  puffer.ZurueckAuf(0);
  TAbstractKomp* geladen = nullptr;
  m_bindung.getobj("Solaranlagen", "Tsatypb_OW", &geladen);
  ASSERT_NE(geladen, nullptr);
  geladen->laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(geladen->getKennungPtr()->Typ.str(), "A2");
  GibKomponenteFrei(geladen);
  struct Fall {
    const char* hersteller;
    const char* bisher;
    const char* erwartet;
  };
  const Fall faelle[] = {{"Standard", "", "A2"},           {"Dressel & CO", "", "DRE A2"},
                         {"Gavor BT", "", "GAV A2"},        {"Corvell GmbH", "X", "X"},
                         {"Brisset Loval", "", "A2"},       {"Brisset Loval", "BL", "BL"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.hersteller);
    anlage.getKennungPtr()->Hersteller = f.hersteller;
    anlage.getKennungPtr()->Typ = f.bisher;
    Ladeinfo zeilen;
    anlage.getladeinfoZeile(zeilen);
    EXPECT_EQ(anlage.getKennungPtr()->Typ.str(), f.erwartet);
  }
}

// Hand estimate: the loop's collectors and the stores, draw and boiler are
// the type-B system's defaults, so the year lies near that system's; the
// loop runs on its own target-temperature control instead of the field's
// switching differences, which moves the solar fraction by some percent.
TEST_F(SATypBOWJahr, RunsAYearNearTheTypeBSystemsThatBalances) {
  TStdSA& b = static_cast<TStdSA&>(neueAnlage("Tsatypb", "Typ B"));
  minutenjahr();
  const double deckungB = quotient(b, "Deckung WW");
  GibKomponenteFrei(m_anlage);

  TStdSA& anlage = neueOWAnlage();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);
  const double deckung = quotient(anlage, "Deckung WW");
  const double solar = jahr(anlage, "E Solar WW") / 1000;
  const double anSpeicher = jahr(anlage, "SK an Speicher") / 1000;
  RecordProperty("DeckungWW", std::to_string(deckung));
  RecordProperty("DeckungWW_TypB", std::to_string(deckungB));
  RecordProperty("ESolarWW_kWh", std::to_string(solar));
  RecordProperty("SKanSpeicher_kWh", std::to_string(anSpeicher));
  EXPECT_NEAR(deckung, deckungB, 0.1);
  EXPECT_GT(anSpeicher, solar) << "the solar store loses some of the circuit's heat";
  EXPECT_NEAR(anSpeicher, kreisJahr(kreis(1), "E-KK") / 1000, 0.05 * anSpeicher);

  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << double{satz.EnergieEin} << " Wh, out " << double{satz.EnergieAus} << " Wh";
  EXPECT_EQ(double{satz.Kollektorkreiswaerme}, jahr(anlage, "SK an Speicher"));

  TMainInfo info{};
  anlage.getmaininfo(info);
  EXPECT_FALSE(info.hatZwei_Kolls_OW);
  EXPECT_EQ(info.Energiebilanz[13], info.Energiebilanz[6]);
  pugi::xml_document schema;
  ASSERT_TRUE(schema.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A2-OW.xml").c_str()));
  pugi::xml_node wurzel = schema.document_element();
  anlage.FillEnergieSchema(wurzel, info);
  erwarteVollenPfeil(wurzel);

  EXPECT_TRUE(minutenjahr() == erste) << "the second run differs";
  const Kurzbilanz stunden = stundenjahr();
  const double deckungStunden = stunden[1] / (stunden[1] + stunden[4]);
  RecordProperty("Stunden_DeckungWW", std::to_string(deckungStunden));
  RecordProperty("Stunden_ESolarWW_kWh", std::to_string(stunden[1] / 1000));
  EXPECT_NEAR(deckungStunden, deckung, 0.08);
}

// The circuit keeps the address of the system's collector area from its
// set-up on: a loop added to a prepared circuit writes the new area there.
TEST_F(SATypBOWJahr, ALoopAddedToAPreparedCircuitSetsTheSystemsArea) {
  TStdSA& anlage = neueOWAnlage();
  bool bereit = true;
  anlage.vorausrechne(nullptr, bereit, nullptr);
  ASSERT_TRUE(bereit);
  anlage.initrechne(true, nullptr);
  const auto& b = static_cast<const TSAtypBBasis&>(anlage);
  const auto kreisflaeche = [&] {
    double werte[4] = {};
    platz(2).geturkompdata(DatenIdKreisSumme, werte);
    return werte[0];
  };
  const double eine = kreisflaeche();
  EXPECT_GT(eine, 0.0);
  EXPECT_EQ(b.Kollektorflaeche(), eine);
  anlage.kollektorkreishinzufuegen();
  ASSERT_TRUE(anlage.zweiKollektorkreisevorhanden());
  EXPECT_GT(kreisflaeche(), eine);
  EXPECT_EQ(b.Kollektorflaeche(), kreisflaeche());
}

// With two loops the collector values of the balance are the sums of both.
TEST_F(SATypBOWJahr, SumsBothLoopsInTheEnergyBalance) {
  TStdSA& anlage = neueOWAnlage(2);
  ASSERT_TRUE(anlage.zweiKollektorkreisevorhanden());
  minutenjahr();
  keineMeldungen();
  TEnergiebilanz w{};
  anlage.geturkompdata(DatenIdEnergiebilanz, w.data());
  TAbstractKomp& k1 = kreis(1);
  TAbstractKomp& k2 = kreis(2);
  const auto summe = [&](const char* kurzname, bool kollektor) {
    TAbstractKomp& a = kollektor ? *k1.getUnterkomponenten()[0] : k1;
    TAbstractKomp& b = kollektor ? *k2.getUnterkomponenten()[0] : k2;
    std::string s1, s2;
    k1.getDetailschluessel(s1);
    k2.getDetailschluessel(s2);
    return jahr(a, KomponentenBezeichnung(kurzname, s1, k1.getDetailindex()).c_str()) +
           jahr(b, KomponentenBezeichnung(kurzname, s2, k2.getDetailindex()).c_str());
  };
  EXPECT_GT(w[6], 0.0);
  EXPECT_DOUBLE_EQ(w[6], summe("E-KK", false));
  EXPECT_DOUBLE_EQ(w[0], summe("G Bezug, Versch.", true));
  EXPECT_DOUBLE_EQ(w[1], summe("WV-Koll opt", true));
  EXPECT_DOUBLE_EQ(w[2], summe("WV-Koll therm", true));
  EXPECT_DOUBLE_EQ(w[4], summe("WV-Koll Rohrinnen", true));
  EXPECT_DOUBLE_EQ(w[5], summe("WV-Koll RohrauSZen", true));
  EXPECT_DOUBLE_EQ(w[3], w[6] + w[5] + w[4]);
  EXPECT_EQ(w[13], w[6]);
}

}  // namespace
