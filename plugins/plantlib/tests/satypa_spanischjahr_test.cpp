// The solar store system with heat-transfer stations as the program runs
// it: made through the module manager with its default components (the
// circuit kept at one loop of the default collectors, the stations of two
// floors), on the shipped weather, through a whole year in 6-minute steps.
//
// Hand estimate: each floor draws 160 l a day at 50 °C from cold water of
// some 12 °C, about 2,450 kWh a year, 4,900 kWh for both. The same six
// square metres of collectors give the type-A system some 2,750 kWh, a
// fraction of 0.89 that its demand of 2,450 kWh limits; here twice that
// demand draws the store's bottom down to the cold water the stations
// return, so the loop works colder and brings 3,300 to 4,500 kWh. Less the
// store's losses (1 to 2 W/K at some 30 K above the room, 250 to 500 kWh)
// the stations take 2,800 to 4,200 kWh of their 4,900: a solar fraction
// between 0.55 and 0.85, the rest from the stations' own heaters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/satz.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/satypa_spanisch.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SATypASpanischJahr : public AnlagenJahr {
 protected:
  // The stations' heaters come from the shipped component library.
  void SetUp() override {
    AnlagenJahr::SetUp();
    Pfade().Komponentenpfad = std::string(QUEL_PROGRAMM_DIR) + "/Database/Components/";
  }
  void TearDown() override {
    AnlagenJahr::TearDown();
    Pfade().Komponentenpfad.clear();
  }
  // A new system's circuit holds six loops; the one here keeps one.
  TSAtypA_Spanisch& neueStationsanlage() {
    auto& anlage = static_cast<TSAtypA_Spanisch&>(neueAnlage("TSA_spanisch", "Wohnungsstationen"));
    for (int i = 1; i < 6; ++i) anlage.kollektorkreisentfernen();
    return anlage;
  }
  TAbstractKomp& stationen() { return platz(SpPlatzStationen); }
  void keineMeldungen() {
    for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
    TFehlerliste fehler;
    m_anlage->sammleFehler(&fehler);
    for (const TErrorRec& f : fehler) ADD_FAILURE() << f.Meldung;
  }
};

TEST_F(SATypASpanischJahr, IsMadeWithItsFourPlacesAndTheStoreInTheSolarRole) {
  TSAtypA_Spanisch& anlage = neueStationsanlage();
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSA_spanisch");
  EXPECT_EQ(k.Klassenindex, 26);
  EXPECT_EQ(k.Typ.str(), "A16");
  EXPECT_EQ(k.Parametergroesse, 8040);
  EXPECT_EQ(k.AnzahlUnterkomponenten, 4);
  const char* klassen[] = {"TWetter", "Tsolarkreis", "TWWspmon", "TWWEtageWUES_4"};
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(klassen[i]);
    ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr);
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]));
  }
  ASSERT_EQ(anlage.getErgrecListe().size(), 7u);
  const Ergrec* sk = anlage.findeErgrecKurz("E-SK");
  ASSERT_NE(sk, nullptr);
  EXPECT_EQ(sk->Bilanzkategorie, 0) << "the circuit's loops supply this heat to the balance";
  EXPECT_FALSE(anlage.hatStundenmodell()) << "the hourly quick run is refused";
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// The scheme code by class and firm; the firm's name in any letter case. A
// system of another class name keeps the code it has.
TEST_F(SATypASpanischJahr, ShowsItsSchemeCodeByClassAndFirm) {
  TSAtypA_Spanisch& anlage = neueStationsanlage();
  const struct {
    const char *klasse, *hersteller, *typ;
  } faelle[] = {
      {"TSA_spanisch", "Standard", "A16"},
      {"tsa_SPANISCH", "Standard", "A16"},
      {"TSA_spanisch", "gavor bt", "GAV A16"},
      {"TSA_spanisch", "Gavor BT", "GAV A16"},
      {"TSAtypAOW", "Gavor BT", "X9"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.klasse) + " / " + f.hersteller);
    TKomponentenKennung& k = *anlage.getKennungPtr();
    k.Klassenname = f.klasse;
    k.Hersteller = f.hersteller;
    k.Typ = "X9";
    k.BildnameFest = 1;
    Ladeinfo info;
    anlage.getladeinfoZeile(info);
    EXPECT_EQ(k.Typ.str(), f.typ);
  }
}

// A record of the wrong size is refused; so is a stored system whose store
// place holds another class.
TEST_F(SATypASpanischJahr, RefusesAWrongRecordAndAWrongClassInAPlace) {
  TSAtypA_Spanisch& anlage = neueStationsanlage();
  double falscherSatz = 0;
  try {
    anlage.getparams(&falscherSatz);
    ADD_FAILURE() << "no exception";
  } catch (const QuelException& e) {
    EXPECT_EQ(e.Nummer(), FehlerFalscherSatz);
  }
  erwarteFremdeKlasseAbgelehnt(anlage, SpPlatzSpeicher);
  EXPECT_TRUE(GleichOhneGross(platz(SpPlatzSpeicher).getKennungPtr()->Klassenname.str(), "TWWspmon"));
}

TEST_F(SATypASpanischJahr, RunsAYearOfTwoFloorsThatBalancesAndRepeatsItself) {
  TSAtypA_Spanisch& anlage = neueStationsanlage();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double solar = jahr(anlage, "E Solar WW") / 1000;  // [kWh]
  const double zusatz = jahr(anlage, "E-ZusatzHzg") / 1000;
  const double sk = jahr(anlage, "E-SK") / 1000;
  const double nutz = jahr(stationen(), "Nutzenergie") / 1000;
  const double deckung = quotient(anlage, "Deckung WW");
  RecordProperty("DeckungWW", std::to_string(deckung));
  RecordProperty("ESolarWW_kWh", std::to_string(solar));
  RecordProperty("EZusatz_kWh", std::to_string(zusatz));
  RecordProperty("ESK_kWh", std::to_string(sk));
  RecordProperty("Nutzenergie_kWh", std::to_string(nutz));
  EXPECT_GT(deckung, 0.55);
  EXPECT_LT(deckung, 0.85);
  EXPECT_GT(nutz, 4000);
  EXPECT_LT(nutz, 5800);
  EXPECT_GT(sk, solar) << "the store's losses come out of the circuit's heat";

  // Without its own reference fuel the saving divides the solar heat [Wh,
  // 3,600 J each] by the system block's reference efficiency (default 0.78)
  // and the heating value of the stations' fuel.
  const TSystemdaten& block = anlage.Systemdatenblock();
  ASSERT_EQ(block.Referenzflag, 0);
  EXPECT_DOUBLE_EQ(block.Referenznutzungsgrad, 0.78);
  const TBrennstoffRecord& brennstoff = anlage.Brennstoff();
  const double heizwert = block.BezugHu != 0 ? brennstoff.Heizwert : brennstoff.Brennwert;
  ASSERT_GT(heizwert, 0.0);
  const double einsparung = jahr(anlage, "E Solar WW") * 3600.0 / 0.78 / heizwert;
  EXPECT_NEAR(anlage.getErgrecListe()[0]->Jahr, einsparung, 1e-9 * einsparung);

  TMainInfo info{};
  anlage.getmaininfo(info);
  EXPECT_NEAR(info.DeckungWW, deckung, 1e-12);
  EXPECT_EQ(info.EKessel, jahr(anlage, "E-ZusatzHzg"));
  EXPECT_TRUE(info.WWBereitschaftsspeicherohne);
  EXPECT_FALSE(info.hatZwei_Kolls_OW);
  const struct {
    size_t index;
    const char* kurzname;
  } stationswerte[] = {
      {33, "PE-WaErmeerzeuger"}, {52, "Nutzenergie"}, {58, "UEbertragene Energie an Station"}};
  for (const auto& w : stationswerte) {
    SCOPED_TRACE(w.kurzname);
    EXPECT_GT(info.Energiebilanz[w.index], 0.0);
    EXPECT_EQ(info.Energiebilanz[w.index], jahr(stationen(), w.kurzname));
  }
  EXPECT_EQ(info.Energiebilanz[54], jahr(anlage, "E-ZusatzHzg"));
  EXPECT_EQ(info.Energiebilanz[7], jahr(platz(SpPlatzSpeicher), "WV-SP"));
  EXPECT_EQ(info.Energiebilanz[8], 0.0);
  keineMeldungen();

  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << satz.EnergieEin << " Wh, out " << satz.EnergieAus << " Wh, difference " << satz.Differenz;
  EXPECT_GT(satz.Einstrahlung, 1e6);
  // The circuit's one loop: its yield is the loop's own, whose record
  // carries the loop's detail in its name.
  TAbstractKomp* kreis = anlage.getkollektorkreis1_obj();
  ASSERT_NE(kreis, nullptr);
  std::string detail;
  kreis->getDetailschluessel(detail);
  const std::string nutzKoll = KomponentenBezeichnung("Nutz Koll", detail, kreis->getDetailindex());
  EXPECT_GT(satz.Kollektornutzungsgrad, 0.1);
  EXPECT_NEAR(satz.Kollektornutzungsgrad, quotient(*kreis, nutzKoll.c_str()), 1e-12);

  // The energy-flow picture through the shipped template: the largest
  // arrow gets the full width; the circulation's arrow never shows, every
  // other arrow shows a value the system fills (a template arrow of
  // another numbering would stay at width 0).
  pugi::xml_document schema;
  ASSERT_TRUE(schema.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A16.xml").c_str()));
  pugi::xml_node wurzel = schema.document_element();
  anlage.FillEnergieSchema(wurzel, info);
  const pugi::xml_node objekte = wurzel.child("objects");
  double breiteste = 0.0;
  for (pugi::xml_node pfeil : objekte.children("arrow"))
    breiteste = std::max(breiteste, pfeil.attribute("width").as_double());
  EXPECT_DOUBLE_EQ(breiteste, wurzel.child("head").attribute("maxarrowwidth").as_double());
  EXPECT_STREQ(objekte.find_child_by_attribute("arrow", "id", "9").attribute("visible").value(), "0");
  for (pugi::xml_node pfeil : objekte.children("arrow")) {
    if (pfeil.attribute("id").as_int() == 9) continue;
    EXPECT_GT(pfeil.attribute("width").as_double(), 0.0) << "arrow " << pfeil.attribute("id").value();
  }

  const std::string zweite = minutenjahr();
  EXPECT_TRUE(zweite == erste) << "the second run differs";
}

// A record the energy balance cannot find refuses the request and leaves
// the caller's record as it was.
TEST_F(SATypASpanischJahr, RefusesTheEnergyBalanceWhenARecordIsMissing) {
  TSAtypA_Spanisch& anlage = neueStationsanlage();
  anlage.getUnterkomponenten()[SpPlatzStationen].reset();
  anlage.setzekomponenten();
  TEnergiebilanz werte;
  werte.fill(-7.0);
  EXPECT_THROW(anlage.geturkompdata(DatenIdEnergiebilanz, werte.data()), QuelException);
  for (double w : werte) EXPECT_EQ(w, -7.0);
}

// The year loop computes a 6-minute step again in 1-minute passes from the
// state the step started with: the store's, the circuit's and the
// stations' records are put back, so the pass gives what a 1-minute pass
// right after the same morning gives.
TEST_F(SATypASpanischJahr, AMinuteComputedAgainStartsFromTheRecordsOfItsFirstPass) {
  TSAtypA_Spanisch& anlage = neueStationsanlage();
  const std::vector<double> wiederholt = mittag(anlage, true);
  const std::vector<double> direkt = mittag(anlage, false);
  ASSERT_EQ(wiederholt.size(), direkt.size());
  for (size_t i = 0; i < direkt.size(); ++i) EXPECT_EQ(wiederholt[i], direkt[i]) << i;
  EXPECT_GT(platz(SpPlatzSolarkreis).findeErgrecKurz("Vp-SK")->Wert, 0.0) << "the circuit runs at noon";
  keineMeldungen();
}

}  // namespace
