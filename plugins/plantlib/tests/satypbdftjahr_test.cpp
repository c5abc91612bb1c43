// The directly fired two-store systems as the program runs them and as the
// bundled examples hold them: made through the module manager with their
// default components and one collector loop, on the shipped weather of
// 45° N 8° E, through a whole year in 6-minute steps with hourly rows.
//
// Hand estimate (one loop of six collectors of 1 m², 160 l a day at 50 °C,
// about 2,450 kWh of hot water, as for the type-B system with a solar
// circuit, whose solar fraction lies near 0.8):
// - the burner keeps the standby store at the set temperature all year, so
//   it covers the standby store's losses (200 to 600 kWh) and in winter
//   the part of the demand the preheat store leaves: a third to a half of
//   the winter half's demand, 200 to 600 kWh; its heat lies between 300
//   and 1,300 kWh;
// - the preheat store's heat to hot water is the type-B system's, 1,500
//   to 2,700 kWh, so "Deckung WW" = solar / (solar + burner) lies between
//   0.55 and 0.9;
// - the variant with the catalogue tank charges it through the circuit's
//   external exchanger, a few kelvin warmer loop: the same bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

struct TDFTFall {
  const char* Klasse;
  const char* Name;
  int32_t Klassenindex;
  int32_t Parametergroesse;
  const char* Vorwaermklasse;
  const char* Typ;
};
const TDFTFall DFTFaelle[] = {
    {"TSAtypB_DFT", "Typ B direkt befeuert", 13, 120, "TWWspmon", "A2.2"},
    {"TSAtypB_DFT_extWT", "Typ B direkt befeuert mit WT", 14, 128, "Twwspeicherorvat", "A2.3"},
};

class SATypBDFTJahr : public AnlagenJahr {
 protected:
  // The example's variant: a new system keeps its first loop.
  TStdSA& neueDFTAnlage(const TDFTFall& f) {
    auto& anlage = static_cast<TStdSA&>(neueAnlage(f.Klasse, f.Name));
    for (int i = 1; i < 6; ++i) anlage.kollektorkreisentfernen();
    return anlage;
  }
  // The loops' heat: each loop of the circuit names its "E-KK" with its
  // detail key [Wh].
  double kollektorkreiswaerme() {
    double summe = 0.0;
    for (const TKomponentenPlatz& kreis : platz(2).getUnterkomponenten()) {
      if (!kreis) continue;
      std::string schluessel;
      kreis->getDetailschluessel(schluessel);
      const Ergrec* e = kreis->findeErgrecKurz(KomponentenBezeichnung("E-KK", schluessel, kreis->getDetailindex()));
      if (e != nullptr) summe += e->Jahr;
    }
    return summe;
  }
  void keineMeldungen() {
    for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
    TFehlerliste fehler;
    m_anlage->sammleFehler(&fehler);
    for (const TErrorRec& f : fehler) ADD_FAILURE() << f.Meldung;
  }
};

TEST_F(SATypBDFTJahr, AreMadeWithTheirFivePlacesThroughTheModuleManager) {
  for (const TDFTFall& f : DFTFaelle) {
    SCOPED_TRACE(f.Klasse);
    TStdSA& anlage = neueDFTAnlage(f);
    const TKomponentenKennung& k = *anlage.getKennungPtr();
    EXPECT_EQ(k.Klassenname.str(), f.Klasse);
    EXPECT_EQ(k.Klassenindex, f.Klassenindex);
    EXPECT_EQ(k.Parametergroesse, f.Parametergroesse);
    EXPECT_EQ(k.AnzahlUnterkomponenten, 5);
    ASSERT_EQ(anlage.getUnterkomponenten().size(), 5u);
    for (size_t i = 0; i < 5; ++i) ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr) << i;
    EXPECT_EQ(platz(3).getKennungPtr()->Klassenname.str(), "TWWspmon");
    EXPECT_EQ(platz(4).getKennungPtr()->Klassenname.str(), f.Vorwaermklasse);
    EXPECT_EQ(platz(4).getKennungPtr()->Name.str(), "Solar beheizter VorwaErmspeicher");
    EXPECT_FALSE(anlage.hatStundenmodell());
    EXPECT_FALSE(anlage.zweiKollektorkreisevorhanden());
    bool flag = false;
    std::string anzeige;
    platz(3).getAnzeigename(flag, anzeige, 255);
    EXPECT_NE(anzeige.find("WTU=1;WTO=0;Brenner=1"), std::string::npos) << anzeige;
    Ladeinfo zeilen;
    anlage.getladeinfoZeile(zeilen);
    EXPECT_EQ(k.Typ.str(), f.Typ);
    GibKomponenteFrei(m_anlage);
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// A component of another class is refused in every place that takes a
// record of its own, naming the place; the place keeps its component.
TEST_F(SATypBDFTJahr, RefuseAComponentOfAnotherClassInTheirPlaces) {
  for (const TDFTFall& f : DFTFaelle) {
    SCOPED_TRACE(f.Klasse);
    TStdSA& anlage = neueDFTAnlage(f);
    const std::string datei = std::string(::testing::TempDir()) + "verbraucher.kom";
    SpeichereKomponentendatei(platz(1), datei);
    for (size_t i : {2u, 3u, 4u}) {
      SCOPED_TRACE(i);
      TAbstractKomp* vorher = anlage.getUnterkomponenten()[i].get();
      TAbstractKomp* k = vorher;
      try {
        anlage.ersetzeAusDatei(k, datei, false);
        ADD_FAILURE() << "not refused";
      } catch (const QuelException& e) {
        const std::string text = "Platz " + std::to_string(i + 1) + " von \"" + f.Klasse + "\"";
        EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
      }
      EXPECT_EQ(anlage.getUnterkomponenten()[i].get(), vorher);
    }
    GibKomponenteFrei(m_anlage);
  }
}

TEST_F(SATypBDFTJahr, RunAPlausibleYearThatBalancesAndRepeatsItself) {
  for (const TDFTFall& f : DFTFaelle) {
    SCOPED_TRACE(f.Klasse);
    TStdSA& anlage = neueDFTAnlage(f);
    const std::string erste = minutenjahr();
    keineMeldungen();
    EXPECT_EQ(zeilen(erste), 8760u);

    const std::string p = std::string(f.Klasse) + "_";
    const double deckung = quotient(anlage, "Deckung WW");
    const double solar = jahr(anlage, "E Solar WW") / 1000;          // [kWh]
    const double anSpeicher = jahr(anlage, "SK an Speicher") / 1000;  // [kWh]
    const double brenner = jahr(platz(3), "E Brenner") / 1000;        // [kWh]
    RecordProperty(p + "DeckungWW", std::to_string(deckung));
    RecordProperty(p + "ESolarWW_kWh", std::to_string(solar));
    RecordProperty(p + "SKanSpeicher_kWh", std::to_string(anSpeicher));
    RecordProperty(p + "EBrenner_kWh", std::to_string(brenner));
    EXPECT_GT(deckung, 0.55);
    EXPECT_LT(deckung, 0.9);
    EXPECT_GT(brenner, 300.0);
    EXPECT_LT(brenner, 1300.0);
    EXPECT_GT(anSpeicher, solar) << "the preheat store loses some of the circuit's heat";
    const double kollektorkreise = kollektorkreiswaerme() / 1000;  // [kWh]
    EXPECT_NEAR(anSpeicher, kollektorkreise, 0.01 * kollektorkreise) << "the store takes the loops' heat";
    EXPECT_NEAR(jahr(anlage, "E-ZusatzHzg") / 1000, brenner, 1e-6) << "the burner is the only auxiliary heat";

    // The summary carries the burner as the boiler.
    TMainInfo info{};
    info.EHeizstab = -1.0;
    anlage.getmaininfo(info);
    const TKomponentenKennung& speicher = *platz(3).getKennungPtr();
    EXPECT_EQ(info.EKessel, jahr(platz(3), "E Brenner"));
    EXPECT_EQ(info.EprimaerKessel, jahr(platz(3), "PE Brenner"));
    EXPECT_GT(info.Brennstoffbedarf, 0.0);
    EXPECT_EQ(info.Kesselbez.str(), speicher.Name.str());
    EXPECT_EQ(info.KesselHersteller.str(), speicher.Hersteller.str());
    EXPECT_EQ(info.KesselTyp.str(), speicher.Typ.str());
    EXPECT_GT(info.KesselLeistung, 0.0);
    EXPECT_NEAR(info.DeckungWW, deckung, 1e-12);
    EXPECT_FALSE(info.hatZwei_Kolls_OW);
    EXPECT_EQ(info.Energiebilanz[10], info.EKessel);
    EXPECT_NEAR(info.Energiebilanz[66], info.Energiebilanz[9] - info.Energiebilanz[10], 1e-6);

    Bilanzpruefsatz satz;
    anlage.bilanzpruefen(&satz);
    RecordProperty(p + "Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
    EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
        << "in " << satz.EnergieEin << " Wh, out " << satz.EnergieAus << " Wh";
    EXPECT_EQ(satz.Kesselwaerme, jahr(platz(3), "E Brenner"));
    EXPECT_EQ(satz.Kollektorkreiswaerme, jahr(anlage, "SK an Speicher"));

    // The energy-flow picture through the shipped template: the largest
    // arrow gets the full width; without circulation its arrow hides and
    // the hot water's arrow is centred.
    pugi::xml_document schema;
    ASSERT_TRUE(schema.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A2_DFT.xml").c_str()));
    pugi::xml_node wurzel = schema.document_element();
    anlage.FillEnergieSchema(wurzel, info);
    const pugi::xml_node objekte = wurzel.child("objects");
    erwarteVollenPfeil(wurzel);
    const bool zirkulation = info.Energiebilanz[8] != 0.0;
    EXPECT_STREQ(objekte.find_child_by_attribute("arrow", "id", "9").attribute("visible").value(),
                 zirkulation ? "1" : "0");
    EXPECT_STREQ(objekte.find_child_by_attribute("arrow", "id", "12").attribute("align").value(),
                 zirkulation ? "left" : "center");
    EXPECT_GT(objekte.find_child_by_attribute("arrow", "id", "11").attribute("width").as_double(), 0.0);

    EXPECT_TRUE(minutenjahr() == erste) << "the second run differs";
    GibKomponenteFrei(m_anlage);
  }
}

}  // namespace
