// The type-B system with space heating with stand-ins for its nine
// components: what a new system holds, the boiler's sizing, who gets
// boiler heat in a step, the repeated minute, the balance check and the
// energy-flow arrows of the heating circuits.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

#include <pugixml.hpp>

#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/schrittzustand.h"
#include "foundation/tests/fremdeklassengruppe.h"
#include "foundation/tests/testordner.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/satypb_hzg.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

namespace {

// Makes this system, the heating stand-ins and the tank stand-in for both
// monovalent stores and the buffer; the rest through the common factory.
struct TBHzgFabrik {
  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (TAbstractKomp* k = ErzeugeHeizungsattrappe(klasse)) return k;
    TAbstractKomp* k = nullptr;
    if (klasse == "Tsatypb_hzg")
      k = new TSAtypB_Hzg;
    else if (klasse == "TWWspmon")
      k = new TAttrappeTank("WWspmon", "TWWspmon");
    else
      return TAttrappenFabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
};

class SATypBHzgTest : public AttrappenAnlageTest {
 protected:
  TKomponentenFabrik fabrik() const override { return &TBHzgFabrik::Erzeuge; }

  TSAtypB_Hzg& neueAnlage() {
    erzeugeAnlage("Tsatypb_hzg", BHzgPlatzKessel);
    return anlage();
  }
  TSAtypB_Hzg& anlage() { return static_cast<TSAtypB_Hzg&>(*m_anlage); }
  TAttrappeTank& bereitschaft() { return platz<TAttrappeTank>(BHzgPlatzBereitschaftsspeicher); }
  TAttrappeTank& solar() { return platz<TAttrappeTank>(BHzgPlatzSolarspeicher); }
  TAttrappeTank& puffer() { return platz<TAttrappeTank>(BHzgPlatzPuffer); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(BHzgPlatzKessel); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(BHzgPlatzHeizkreis); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(BHzgPlatzHeizwaerme); }
  TAttrappeVerbraucher& verbraucher() { return platz<TAttrappeVerbraucher>(BHzgPlatzVerbraucher); }

  // A new system with the test oil in its boiler, prepared and set up.
  TSAtypB_Hzg& eingerichteteAnlage() {
    neueAnlage();
    bereiteVor();
    return anlage();
  }
  // An annual value put into a stand-in's record; `detail` the tank's key.
  void setzeJahr(TAttrappe& k, const std::string& kurzname, double wert, const std::string& detail = "") {
    const std::string name = detail.empty() ? kurzname : KomponentenBezeichnung(kurzname, detail, 0);
    ASSERT_NE(k.findeErgrecKurz(name), nullptr) << name;
    k.E(name).Jahr = wert;
  }
};

TEST_F(SATypBHzgTest, ANewSystemHasItsIdentityNinePlacesElevenResultsAndDefaults) {
  TSAtypB_Hzg& anlage = neueAnlage();
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "Tsatypb_hzg");
  EXPECT_EQ(k.Klassenindex, 4);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=1;KombiSp=0;Puffer=0");
  EXPECT_EQ(k.Parametergroesse, 136);

  const auto& plaetze = anlage.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 9u);
  for (size_t i = 0; i < plaetze.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(plaetze[i]);
    EXPECT_TRUE(PasstInPlatz(SATypBHzgPlaetze[i], plaetze[i]->getKennungPtr()->Klassengruppe.str(),
                             plaetze[i]->getKennungPtr()->Klassenname.str()));
  }
  EXPECT_EQ(platz<TAbstractKomp>(BHzgPlatzSolarspeicher).getKennungPtr()->Name.str(),
            "Solar beheizter VorwaErmspeicher");
  EXPECT_EQ(anlage.getkollektorkreis1_obj(), plaetze[BHzgPlatzKollektorfeld].get());

  const char* kurznamen[] = {"Einsp. HeizoEl", "Verm. CO2-Emissionen", "Deckung WW", "Deckung Hzg",
                             "Deckung Ges.",   "Nutzungsgrad",         "E Solar WW", "E Solar Hzg",
                             "E-Kess WW",      "E-Kess Hzg",           "E-ZusatzHzg"};
  const TErgrecListe& liste = anlage.getErgrecListe();
  ASSERT_EQ(liste.size(), std::size(kurznamen));
  for (size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(liste[i]->Kurzname.str(), kurznamen[i]);

  // The stores offer the monovalent tanks, the solar store names its results
  // with "S", the buffer with "P" and offers the firm's tanks.
  EXPECT_EQ(bereitschaft().Anzeigename, "WTU=1;WTO=0;Brenner=0;");
  EXPECT_EQ(solar().Anzeigename, "WTU=1;WTO=0;Brenner=0;");
  EXPECT_EQ(bereitschaft().Detail, "");
  EXPECT_EQ(solar().Detail, "S");
  EXPECT_EQ(puffer().Detail, "P");
  EXPECT_EQ(puffer().Anzeigename, "");

  std::memset(&anlage.Parameter(), 0xAB, sizeof anlage.Parameter());
  anlage.setzedefaultwerte(0, nullptr);
  const TSAtypB_Hzgdata& p = anlage.Parameter();
  EXPECT_EQ(double{p.Umgebungstemperatur}, 20.0);
  EXPECT_EQ(double{p.SpeicherumschichtungEin}, 8.0);
  EXPECT_EQ(double{p.SpeicherumschichtungAus}, 4.0);
  EXPECT_EQ(double{p.SpeicherumschichtungZeit}, 3600.0);
  EXPECT_EQ(p.Warmwasservorrang, 1);
  EXPECT_EQ(p.Heizkreis1vorhanden, 0);
  EXPECT_EQ(p.Heizkreis2vorhanden, 0);
  EXPECT_EQ(double{p.Legionellen.Schutztemperatur}, 60.0);
  EXPECT_EQ(int32_t{p.Legionellen.MaxDauer}, 7200);
}

// A stored system whose place holds a component of another class group is
// refused with the error naming the place; a record of another size is
// refused too.
TEST_F(SATypBHzgTest, AStoredSystemWithAWrongClassInAPlaceIsRefusedNamingIt) {
  struct Fall {
    const char* gruppe;
    const char* fremd;
    const char* platz;
  };
  const Fall faelle[] = {
      {"HeizwaErme", "Heizkreis", "Platz 3"},
      {"kollektorfelder2WT", "kollektorfelder1", "Platz 4"},
      {"WWspmon", "hzgPufferspeicher", "Platz 5"},
      {"hzgPufferspeicher", "WWspmon", "Platz 9"},
  };
  TSAtypB_Hzg& anlage = neueAnlage();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.gruppe);
    TKomponentenpuffer geaendert;
    MitFremderKlassengruppe(anlage, f.gruppe, f.fremd, geaendert);
    ErwarteAbgelehntenPlatz<TSAtypB_Hzg>(geaendert, f.platz);
  }
  std::array<uint8_t, 20> kurz{};
  EXPECT_THROW(anlage.getparams(&kurz), QuelException);
}

// The boiler loop: the peak day from 10 °C to the set temperature in two
// hours at a 10 K spread, at least the standby store's content in three
// hours; the boiler also serves the building's design load.
TEST_F(SATypBHzgTest, TheBoilerLoopTakesThePeakDayOrTheStandbyStoreInThreeHours) {
  struct Fall {
    double tag, volumen, erwartet;  // [m³], [m³], [kg/s]
  };
  const Fall faelle[] = {
      {0.1, 0.5, 0.1 * 1000 / 7200 * 50 / 10},  // 0.0694 kg/s; the store's 0.0463 does not raise it
      {0.1, 1.0, 1.0 * 1000 / 10800},           // a large store: its content in three hours
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.volumen);
    neueAnlage();
    verbraucher().Tagesvolumen = f.tag;
    verbraucher().Solltemperatur = 60.0;
    bereitschaft().Volumen = f.volumen;
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    anlage().initrechne(true, nullptr);
    EXPECT_NEAR(anlage().Kesselmassenstrom(), f.erwartet, 1e-12);
    EXPECT_NEAR(anlage().Kesselauslegung().Leistung2, 0.1 * 1000 / 7200 * 4180 * 50, 1e-9);
    EXPECT_EQ(anlage().Kesselauslegung().Leistung3, 8000.0) << "the design heat load";
    EXPECT_EQ(anlage().Kesselauslegung().Vorrang, 0);
  }
  EXPECT_NEAR(0.1 * 1000 / 7200 * 50 / 10, 0.0694, 1e-4);
  // The circuits' flags: the stand-in has only its low-temperature circuit.
  EXPECT_EQ(anlage().Parameter().Heizkreis1vorhanden, 0);
  EXPECT_EQ(anlage().Parameter().Heizkreis2vorhanden, 1);
  EXPECT_EQ(heizkreis().Auslegung.Heizlast, 8000.0);
  EXPECT_EQ(anlage().Systemdatenblock().DienstHzg, 1);
}

// Two steps: the first leaves the boiler asked for heat (or not), the
// second shows who is served. The stand-in boiler warms by 1 K a step, so
// it offers 41 °C in the second; the standby store returns 45 °C while its
// water flows, the buffer hands the heating return on at 30 °C, the
// circuits ask for 55 and 48 °C at 0.1 and 0.2 kg/s and return at 35 and
// 28 °C; the store asks for 63 °C.
TEST_F(SATypBHzgTest, WhoGetsBoilerHeatFollowsThePreviousStepsDemandAndThePriority) {
  struct Fall {
    const char* name;
    bool vorrang, speicherVorher, heizungVorher, speicherJetzt, heizungJetzt;
    bool speicherVersorgt, heizungVersorgt;
    double ruecklauf, soll;  // the boiler's inputs of the second step
  };
  const double m = 0.16 * 1000 / 7200 * 40 / 10;  // the boiler loop's flow to the standby store [kg/s]
  const double gemischt = (45.0 * m + 30.0 * 0.3) / (m + 0.3);
  const Fall faelle[] = {
      {"priority and the store asks: the store alone", true, true, true, true, true, true, false, 45.0, 63.0},
      {"without priority both, the flows added", false, true, true, true, true, true, true, gemischt, 63.0},
      {"the store alone without priority", false, true, false, true, false, true, false, 45.0, 63.0},
      {"the heating alone", true, false, true, false, true, false, true, 30.0, 55.0},
      {"nobody asked before: nobody is served", false, false, false, true, true, false, false, 0.0, 63.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    eingerichteteAnlage();
    anlage().Parameter().Warmwasservorrang = f.vorrang ? 1 : 0;
    heizwaerme().Bedarf = 5000.0;
    const auto heizungFordert = [&](bool ja) {
      heizkreis().Antwort = Heizkreisschnittstelle{};
      heizkreis().Antwort.MassenstromHT = 0.1;
      heizkreis().Antwort.RuecklaufHT = 35.0;
      heizkreis().Antwort.MassenstromNT = 0.2;
      heizkreis().Antwort.RuecklaufNT = 28.0;
      heizkreis().Antwort.VorlaufSollHT = ja ? 55.0 : 0.0;
      heizkreis().Antwort.VorlaufSollNT = ja ? 48.0 : 0.0;
    };
    puffer().Austritt = 30.0;
    heizungFordert(f.heizungVorher);
    bereitschaft().Fordert = f.speicherVorher;
    anlage().rechne(zeitpunkt(720, 6), nullptr);
    heizungFordert(f.heizungJetzt);
    bereitschaft().Fordert = f.speicherJetzt;
    kessel().Waerme = 3000.0;
    anlage().rechne(zeitpunkt(726, 6), nullptr);

    ASSERT_EQ(heizkreis().Eingaben.size(), 2u);
    // The first step after the set-up serves neither.
    EXPECT_EQ(heizkreis().Eingaben[0].QuelleHT, 0.0);
    EXPECT_EQ(bereitschaft().Eingaben[0].NHMassenstrom, 0.0);
    EXPECT_EQ(anlage().Schrittsaetze().WarmwasserFordert, f.speicherVersorgt ? 1 : 0);
    EXPECT_EQ(anlage().Schrittsaetze().HeizungFordert, f.heizungVersorgt ? 1 : 0);
    const Heizkreisschnittstelle& h = heizkreis().Eingaben[1];
    EXPECT_EQ(h.QuelleHT, f.heizungVersorgt ? 41.0 : 0.0);
    EXPECT_EQ(h.QuelleNT, h.QuelleHT);
    const TWWSpeicherRechendaten& s = bereitschaft().Eingaben[1];
    EXPECT_EQ(s.NHVorlauf, 41.0) << "the boiler's flow always reaches the exchanger";
    EXPECT_DOUBLE_EQ(s.NHMassenstrom, f.speicherVersorgt ? m : 0.0);
    EXPECT_EQ(s.NHLeistung, 0.0);
    const TWWSpeicherRechendaten& p = puffer().Eingaben[1];
    EXPECT_DOUBLE_EQ(p.Zapfmassenstrom, f.heizungVersorgt ? 0.3 : 0.0);
    EXPECT_DOUBLE_EQ(p.Kaltwassertemperatur, f.heizungVersorgt ? (0.1 * 35 + 0.2 * 28) / 0.3 : 0.0);
    const TKesselSchritt& k = kessel().Eingaben[1];
    EXPECT_DOUBLE_EQ(k.Volumenstrom, (f.speicherVersorgt ? m : 0.0) + (f.heizungVersorgt ? 0.3 : 0.0));
    EXPECT_DOUBLE_EQ(k.TRuecklauf, f.ruecklauf);
    EXPECT_EQ(k.Solltemperatur, f.soll);
    EXPECT_EQ(k.Anforderung, 1);
    EXPECT_EQ(k.Heiztag, 1);
    // The boiler's heat by whom it served, from its 41 °C flow.
    EXPECT_DOUBLE_EQ(wert(8), f.speicherVersorgt ? (41.0 - 45.0) * m * 4180 : 0.0);
    EXPECT_DOUBLE_EQ(wert(9), f.heizungVersorgt ? (41.0 - 30.0) * 0.3 * 4180 : 0.0);
    // The auxiliary heat is what the burner put in, whoever its water served.
    EXPECT_DOUBLE_EQ(wert(10), 3000.0);
  }
}

// Without priority the boiler's set temperature is the largest of the
// circuits' and the store's; a step without heating demand is no heating
// day.
TEST_F(SATypBHzgTest, TheBoilerGetsTheHighestSetTemperatureAndItsHeatingDayFromTheDemand) {
  const std::pair<double, double> faelle[] = {{70.0, 70.0}, {50.0, 63.0}};
  for (const auto& [ht, soll] : faelle) {
    SCOPED_TRACE(ht);
    eingerichteteAnlage();
    anlage().Parameter().Warmwasservorrang = 0;
    bereitschaft().Fordert = true;
    heizkreis().Antwort.VorlaufSollHT = ht;
    heizkreis().Antwort.VorlaufSollNT = 40.0;
    heizwaerme().Bedarf = 0.0;
    anlage().rechne(zeitpunkt(720, 6), nullptr);
    heizwaerme().Bedarf = 100.0;
    anlage().rechne(zeitpunkt(726, 6), nullptr);
    ASSERT_EQ(kessel().Eingaben.size(), 2u);
    EXPECT_EQ(kessel().Eingaben[0].Solltemperatur, soll);
    EXPECT_EQ(kessel().Eingaben[0].Heiztag, 0);
    EXPECT_EQ(kessel().Eingaben[1].Heiztag, 1);
  }
}

// A minute computed again in finer steps starts from the first attempt's
// records, demand flags and exchange state.
TEST_F(SATypBHzgTest, ARepeatedMinuteStartsFromTheFirstAttemptsState) {
  eingerichteteAnlage();
  anlage().Parameter().Warmwasservorrang = 0;
  anlage().Parameter().Speicherumschichtung = 1;
  anlage().initrechne(true, nullptr);
  bereitschaft().Fordert = true;
  heizkreis().Antwort.MassenstromNT = 0.1;
  heizkreis().Antwort.VorlaufSollNT = 45.0;
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(anlage());
  TSimZeit zeit = zeitpunkt(720, 6);
  for (int i = 0; i < 2; ++i) {
    zustand.Vorbereiten(zeit.Zaehler);
    anlage().rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
  }
  zustand.Vorbereiten(zeit.Zaehler);
  std::array<uint8_t, sizeof(TSAtypB_Hzg::TSchrittsaetze)> vorher;
  std::memcpy(vorher.data(), &anlage().Schrittsaetze(), vorher.size());
  anlage().rechne(zeit, nullptr);
  bereitschaft().Fordert = false;  // what the discarded pass asked must not count
  zustand.Vorbereiten(zeit.Zaehler);
  EXPECT_EQ(std::memcmp(&anlage().Schrittsaetze(), vorher.data(), vorher.size()), 0);
  zeit.Schritt = 1;
  anlage().rechne(zeit, nullptr);

  const auto& k = kessel().Eingaben;
  ASSERT_EQ(k.size(), 4u);
  EXPECT_EQ(k[3].Volumenstrom, k[2].Volumenstrom);
  EXPECT_EQ(k[3].TRuecklauf, k[2].TRuecklauf);
  EXPECT_NE(k[3].Solltemperatur, k[2].Solltemperatur) << "only this step's demand changed";
  EXPECT_EQ(heizkreis().Eingaben[3].QuelleNT, heizkreis().Eingaben[2].QuelleNT);
  EXPECT_EQ(bereitschaft().Eingaben[3].NHMassenstrom, bereitschaft().Eingaben[2].NHMassenstrom);
  EXPECT_EQ(solar().Eingaben[3].Zapfmassenstrom, solar().Eingaben[2].Zapfmassenstrom);
}

// An exchange time of 0 gives no exchange flow, with the exchange or the
// legionella protection on.
TEST_F(SATypBHzgTest, AnExchangeTimeOfZeroGivesNoExchangeFlow) {
  eingerichteteAnlage();
  solar().Volumen = 0.4;
  anlage().Parameter().Speicherumschichtung = 1;
  anlage().initrechne(true, nullptr);
  EXPECT_NEAR(anlage().Umschichtmassenstrom(), 0.4 * 1000 / 3600, 1e-12);
  anlage().Parameter().SpeicherumschichtungZeit = 0.0;
  anlage().initrechne(true, nullptr);
  EXPECT_EQ(anlage().Umschichtmassenstrom(), 0.0);
  anlage().Parameter().Speicherumschichtung = 0;
  anlage().Parameter().Legionellenschaltung = 1;
  anlage().initrechne(true, nullptr);
  EXPECT_EQ(anlage().Umschichtmassenstrom(), 0.0);
  EXPECT_EQ(solar().Auslegung.PumpeUndSteuerleitung, 0);
}

// Annual values put into the stand-ins' records [Wh]: in = E-KK + E-Kess +
// E-el HS − the three stores' content changes; out = E-TWW + E-Zirk + both
// circuits + the three stores' losses.
TEST_F(SATypBHzgTest, TheBalanceCheckCountsTheHeatingAndTheElementAndAllThreeStores) {
  eingerichteteAnlage();
  setzeJahr(platz<TAttrappe>(BHzgPlatzKollektorfeld), "E-KK", 4000.0);
  setzeJahr(kessel(), "E-Kess", 9000.0);
  setzeJahr(bereitschaft(), "E-el HS", 100.0);
  setzeJahr(bereitschaft(), "E-SP Inhalt", 50.0);
  setzeJahr(solar(), "E-SP Inhalt", 20.0, "S");
  setzeJahr(puffer(), "E-SP Inhalt", 30.0, "P");
  setzeJahr(verbraucher(), "E-TWW", 2500.0);
  setzeJahr(verbraucher(), "E-Zirk", 300.0);
  setzeJahr(heizkreis(), "E-HK HT", 1000.0);
  setzeJahr(heizkreis(), "E-HK NT", 7000.0);
  setzeJahr(bereitschaft(), "WV-SP", 1200.0);
  setzeJahr(solar(), "WV-SP", 500.0, "S");
  setzeJahr(puffer(), "WV-SP", 500.0, "P");
  Bilanzpruefsatz satz;
  anlage().bilanzpruefen(&satz);
  EXPECT_DOUBLE_EQ(satz.EnergieEin, 4000.0 + 9000.0 + 100.0 - 100.0);
  EXPECT_DOUBLE_EQ(satz.EnergieAus, 2500.0 + 300.0 + 8000.0 + 2200.0);
  EXPECT_DOUBLE_EQ(satz.Heizkreisenergie, 8000.0);
  EXPECT_DOUBLE_EQ(satz.Speicherverluste[2], 500.0);
  EXPECT_DOUBLE_EQ(satz.Gesamtverluste, 2200.0);
  EXPECT_DOUBLE_EQ(satz.Differenz, 0.0);
  EXPECT_EQ(satz.Klassenname.str(), "Tsatypb_hzg");
}

// The heating circuits' arrows: a circuit without heat hides its arrow and
// centres the other; a schema without them keeps its other arrows.
TEST_F(SATypBHzgTest, TheHeatingArrowsFollowWhichCircuitHadHeat) {
  struct Fall {
    double ht, nt;
    const char* sicht22;
    const char* sicht23;
    const char* lage22;
    const char* lage23;
  };
  const Fall faelle[] = {
      {1000.0, 0.0, "1", "0", "center", "right"},
      {0.0, 1000.0, "0", "1", "left", "center"},
      {1000.0, 1000.0, "1", "1", "left", "right"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ht);
    eingerichteteAnlage();
    setzeJahr(heizkreis(), "E-HK HT", f.ht);
    setzeJahr(heizkreis(), "E-HK NT", f.nt);
    pugi::xml_document schema;
    ASSERT_TRUE(schema.load_string(
        "<s><head width='100' height='100' maxarrowwidth='10' maxenergy='0'/><objects>"
        "<arrow id='22' align='left' visible='1'/><arrow id='23' align='right' visible='1'/></objects></s>"));
    pugi::xml_node wurzel = schema.document_element();
    TMainInfo info{};
    anlage().FillEnergieSchema(wurzel, info);
    const pugi::xml_node o = wurzel.child("objects");
    const pugi::xml_node p22 = o.find_child_by_attribute("arrow", "id", "22");
    const pugi::xml_node p23 = o.find_child_by_attribute("arrow", "id", "23");
    EXPECT_STREQ(p22.attribute("visible").value(), f.sicht22);
    EXPECT_STREQ(p23.attribute("visible").value(), f.sicht23);
    EXPECT_STREQ(p22.attribute("align").value(), f.lage22);
    EXPECT_STREQ(p23.attribute("align").value(), f.lage23);
  }
  pugi::xml_document ohne;
  ASSERT_TRUE(
      ohne.load_string("<s><head width='100' height='100' maxarrowwidth='10' maxenergy='0'/><objects>"
                       "<arrow id='22' align='left' visible='1'/></objects></s>"));
  pugi::xml_node wurzel = ohne.document_element();
  TMainInfo info{};
  anlage().FillEnergieSchema(wurzel, info);
  EXPECT_STREQ(wurzel.child("objects").child("arrow").attribute("visible").value(), "1");
}

}  // namespace
