// The thermosiphon system with stand-ins for its components: the store's
// surroundings, the heater's design, the binding of loop and store, a
// template without heater, the results of a step with and without heater,
// a repeated minute, the hourly totals, the energy balance and its schema,
// and the places' classes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/plantlib/satypsiphon.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

namespace {

// August 25 °C and February 5 °C: mean 15 °C, amplitude 10 K, so day d has
// 15 + 10 cos((d − 225) 2π/365) in the attic.
TEST(SiphonSpeicherumgebung, FollowsTheInstallation) {
  struct Fall {
    const char* name;
    uint8_t aufstellung;
    int32_t tag;
    double erwartet;
  };
  const Fall faelle[] = {
      {"attic, the warmest day", AufstellungDachstuhl, 225, 25.0},
      {"attic, half a year away", AufstellungDachstuhl, 42, 5.0004},
      {"attic, a quarter year before", AufstellungDachstuhl, 134, 15.04},
      {"attic, New Year's day", AufstellungDachstuhl, 1, 7.45},
      {"heating room", AufstellungHeizraum, 42, 18.0},
      {"outdoors", AufstellungImFreien, 42, -3.0},
  };
  const TDachstuhlklima dach = Dachstuhlklima(25.0, 5.0);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_NEAR(SiphonSpeicherumgebung(f.aufstellung, 18.0, -3.0, dach, f.tag), f.erwartet, 0.005);
  }
}

// 0.2 m³ heated from 10 to 60 °C in two hours: 0.2 × 1000 / 7200 × 4180 × 50
// = 5805.6 W, at a 10 K spread 0.13889 kg/s; no store sets a floor.
TEST(SiphonDurchlauferhitzer, IsSizedByTheDailyVolumeAlone) {
  const TZusatzkreisAuslegung a = AuslegeZusatzkreis(0.2, 60.0, 0.0);
  EXPECT_NEAR(a.Leistung, 5805.56, 0.01);
  EXPECT_NEAR(a.Massenstrom, 0.13889, 1e-5);
}

// The collector loop keeps the orientation it was given.
class TAttrappeSiphonKreis : public TAttrappeKreis {
 public:
  TKollkreisEinstellung Einstellung{};
  void setparams(TSatz daten) override {
    if (const auto* e = empfangeSatz<TKollkreisEinstellung>(daten)) Einstellung = *e;
  }
};

// The gravity loop: the field stand-in under the loop's class, with a loop
// that keeps its orientation.
class TAttrappeSchwerkraft : public TAttrappeFeld {
 public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TAttrappe::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    Kennung.Klassenname = "TKollSchwerkraft";
    auto* kreis = new TAttrappeSiphonKreis;
    ++Pfade().Urkompindex;
    kreis->init(true, "Kreis", nullptr, this, 0, 0);
    haenge(kreis);
  }
  TAttrappeSiphonKreis& SiphonKreis() { return static_cast<TAttrappeSiphonKreis&>(Kreis()); }
};

// The bivalent store: keeps its configuration, hands the draw its top
// water and reports the heat the draw took.
class TAttrappeSiphonSpeicher : public TAttrappeSpeicher {
 public:
  double Oben = 45.0;  // [°C]
  TWWSpeicherVorgabe Vorgabe{};
  void setparams(TSatz daten) override {
    if (const auto* v = empfangeSatz<TWWSpeicherVorgabe>(daten)) Vorgabe = *v;
  }
  void rechne(const TSimZeit& zeit, void* schritt) override {
    TAttrappeSpeicher::rechne(zeit, schritt);
    auto& r = *static_cast<TWWSpeicherRechendaten*>(schritt);
    r.WWAustritt = r.WWAustrittGemischt = Oben;
    r.WWWaerme = (Oben - r.Kaltwassertemperatur) * r.Zapfmassenstrom * 4180.0;
    E("WV-SP").Wert = static_cast<double>(Eingaben.size());  // the passes so far
  }
};

// A heater that finds every product of a template.
class TAttrappeSiphonKessel : public TAttrappeKessel {
 public:
  int32_t ladeAusDatenbank(const std::string&, const std::string&) override { return 1; }
};

struct TSiphonFabrik {
  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    TAbstractKomp* k = nullptr;
    if (klasse == "TsaTypSiphon")
      k = new TSATypSiphon;
    else if (klasse == "TKollSchwerkraft")
      k = new TAttrappeSchwerkraft;
    else if (klasse == "TWWspbiv")
      k = new TAttrappeSiphonSpeicher;
    else if (klasse == "Tbrenner_mod")
      k = new TAttrappeSiphonKessel;
    else
      return TAttrappenFabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
};

class SATypSiphonTest : public AttrappenAnlageTest {
 protected:
  TKomponentenFabrik fabrik() const override { return &TSiphonFabrik::Erzeuge; }
  TSATypSiphon& neueAnlage() {
    erzeugeAnlage("TsaTypSiphon", SiphonPlatzKessel);
    return anlage();
  }
  TSATypSiphon& anlage() { return static_cast<TSATypSiphon&>(*m_anlage); }
  TAttrappeVerbraucher& verbraucher() { return platz<TAttrappeVerbraucher>(SiphonPlatzVerbraucher); }
  TAttrappeSchwerkraft& feld() { return platz<TAttrappeSchwerkraft>(SiphonPlatzKollektorfeld); }
  TAttrappeSiphonSpeicher& speicher() { return platz<TAttrappeSiphonSpeicher>(SiphonPlatzSpeicher); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(SiphonPlatzKessel); }
  // The energy-flow schema hides the heater's picture and its two arrows
  // and keeps the rest.
  void pruefeSchemaOhneHeizer() {
    pugi::xml_document doc;
    doc.load_string(
        "<energybalanceschema><head maxarrowwidth='36'/><objects>"
        "<graphic id='9' visible='1'/><graphic id='3' visible='1'/><arrow id='34' visible='1'/>"
        "<arrow id='35' visible='1'/><arrow id='7' visible='1'/></objects></energybalanceschema>");
    pugi::xml_node schema = doc.document_element();
    anlage().FillEnergieSchema(schema, TMainInfo{});
    for (const char* pfad : {"//graphic[@id='9']", "//arrow[@id='34']", "//arrow[@id='35']"})
      EXPECT_STREQ(doc.select_node(pfad).node().attribute("visible").value(), "0") << pfad;
    for (const char* pfad : {"//graphic[@id='3']", "//arrow[@id='7']"})
      EXPECT_STREQ(doc.select_node(pfad).node().attribute("visible").value(), "1") << pfad;
  }
  // A template of the type; `ohneHeizer` marks the system without heater.
  void nimmVorlage(bool ohneHeizer) {
    Vorgabesatz v{};
    v.SASiphon = ohneHeizer ? 10 : 0;
    v.SpVolWWBiv = 0.2;
    v.KKAnz = 3.0;
    m_anlage->setzedefaultwerte(4, &v);
  }
};

TEST_F(SATypSiphonTest, GivesTheLoopAllCollectorsOfAllSystemsAndTheStoreItsShape) {
  TSATypSiphon& a = neueAnlage();
  a.setzedefaultwerte(0, nullptr);
  a.Parameter().AnzahlKollektoren = 5;
  a.Parameter().AnzahlAnlagen = 2;
  a.Parameter().Azimut = 0.25;
  a.Parameter().Heizstab = 1;
  bereiteVor();

  const TKollkreisEinstellung& e = feld().SiphonKreis().Einstellung;
  EXPECT_EQ(e.MitAusrichtung, 1);
  EXPECT_EQ(e.Anzahl, 10.0);
  EXPECT_EQ(e.Azimut, 0.25);
  EXPECT_NEAR(e.Neigung, std::numbers::pi / 6, 1e-15);

  const TWWSpeicherVorgabe& v = speicher().Vorgabe;
  EXPECT_EQ(v.WerteVorhanden, 1);
  EXPECT_EQ(v.ElektrischeNachheizung, 1);
  EXPECT_EQ(v.MitBrenner, 0);
  EXPECT_EQ(v.Volumen, 0.3);
  EXPECT_EQ(v.HdurchD, 0.5);
  EXPECT_EQ(v.Dicke, 0.05);
  EXPECT_EQ(v.HeizstabVorhanden, 1);
  EXPECT_EQ(v.Heizstableistung, 2000.0);
  EXPECT_EQ(v.AnzahlSpeicher, 2.0);
  EXPECT_EQ(v.HeizstabBetriebstage[200], 1);
  bool flag = false;
  std::string filter;
  kessel().getAnzeigename(flag, filter, 255);
  EXPECT_EQ(filter, "DL=1");
  EXPECT_TRUE(a.istThermosiphon());
}

// With the heater the taps get its water and the solar heat is what the
// store gave the draw; the heater sees the store's top water, the draw as
// its flow and a demand below the set temperature.
TEST_F(SATypSiphonTest, AStepWithHeaterCountsTheStoresHeatToTheDraw) {
  neueAnlage().setzedefaultwerte(0, nullptr);
  bereiteVor();
  kessel().Waerme = 300.0;
  feld().Leistung = 900.0;
  feld().Einstrahlung = 2000.0;
  speicher().Oben = 40.0;  // below the set 50 °C
  TSimZeit zeit = zeitpunkt(720, 6);
  anlage().rechne(zeit, nullptr);
  NaechsterSchritt(zeit);
  anlage().rechne(zeit, nullptr);

  const TKesselSchritt& k = kessel().Eingaben.back();
  EXPECT_EQ(k.TRuecklauf, 40.0);
  EXPECT_EQ(k.Anforderung, 1);
  EXPECT_EQ(k.Solltemperatur, 50.0);
  EXPECT_EQ(k.Volumenstrom, 0.0019);
  const double draw = (40.0 - 10.0) * 0.0019 * 4180.0;
  EXPECT_NEAR(wert(4), draw, 1e-9);           // E Solar WW
  EXPECT_NEAR(wert2(2), draw + 300.0, 1e-9);  // Deckung WW: solar + heater
  EXPECT_EQ(wert(5), 300.0);
  EXPECT_EQ(wert2(3), 2000.0);
  // The heater had its day in the first step: the taps got its water.
  EXPECT_EQ(anlage().Schrittsaetze().Verbraucher.Vorlauftemperatur, 21.0);
}

// A template without heater: "A7.1", the heater's place emptied, the system
// block's own fuel; the taps get the store's water, the solar heat is the
// loop's and the auxiliary heat is the rod's alone.
TEST_F(SATypSiphonTest, ATemplateWithoutHeaterRunsOnTheStoreAndTheRod) {
  neueAnlage().setzedefaultwerte(0, nullptr);
  nimmVorlage(true);
  EXPECT_EQ(anlage().getKennungPtr()->Typ.str(), "A7.1");
  EXPECT_EQ(anlage().Parameter().ZusatzheizungVorhanden, 0);
  EXPECT_EQ(anlage().Parameter().Volumen, 0.2);
  EXPECT_EQ(anlage().Parameter().AnzahlKollektoren, 3.0);
  EXPECT_EQ(anlage().Systemdatenblock().Referenzflag, 1);
  ASSERT_EQ(anlage().getUnterkomponenten().size(), 4u);

  anlage().Systemdatenblock().Referenzbrennstoff = Testoel();
  anlage().Systemdatenblock().Referenznutzungsgrad = 0.5;
  bereiteVor();
  feld().Leistung = 900.0;
  speicher().Heizstab = 2000.0;
  speicher().Oben = 44.0;
  TSimZeit zeit = zeitpunkt(720, 6);
  anlage().rechne(zeit, nullptr);
  NaechsterSchritt(zeit);
  anlage().rechne(zeit, nullptr);
  EXPECT_EQ(anlage().Schrittsaetze().Verbraucher.Vorlauftemperatur, 44.0);
  EXPECT_EQ(wert(4), 900.0);
  EXPECT_EQ(wert(5), 2000.0);
  EXPECT_NEAR(wert(0), 900.0 / 0.5 / 36e6, 1e-15);  // the block's fuel and efficiency

  // The heater's index is not filled and its schema elements go.
  TEnergiebilanz werte{};
  feld().E("E-KK").Jahr = 100;
  anlage().geturkompdata(DatenIdEnergiebilanz, werte.data());
  EXPECT_EQ(werte[33], 0.0);
  EXPECT_EQ(werte[34], 0.0);
  pruefeSchemaOhneHeizer();
}

// A system still drawn as "A7" whose heater place was emptied: the savings
// count against the block's reference efficiency, the balance leaves the
// heater out and the schema hides it.
TEST_F(SATypSiphonTest, AnA7SystemWithItsHeaterPlaceEmptiedBalancesWithoutHeater) {
  neueAnlage().setzedefaultwerte(0, nullptr);
  TAbstractKomp* heizer = anlage().getUnterkomponenten()[SiphonPlatzKessel].get();
  anlage().entferneUnterkomponente(heizer);
  anlage().setzekomponenten();
  ASSERT_EQ(anlage().getKennungPtr()->Typ.str(), "A7");
  TSystemdaten& block = anlage().Systemdatenblock();
  block.Referenzflag = 0;
  block.Referenzbrennstoff = Testoel();
  block.Referenznutzungsgrad = 0.5;
  bereiteVor();
  feld().Leistung = 900.0;
  TSimZeit zeit = zeitpunkt(720, 6);
  anlage().rechne(zeit, nullptr);
  EXPECT_NEAR(wert(0), 900.0 / 0.5 / 36e6, 1e-15);

  feld().E("E-KK").Jahr = 100;
  verbraucher().E("E-TWW").Jahr = 80;
  TEnergiebilanz werte{};
  anlage().geturkompdata(DatenIdEnergiebilanz, werte.data());
  EXPECT_EQ(werte[33], 0.0);
  EXPECT_EQ(werte[34], 0.0);
  EXPECT_EQ(werte[11], 80.0);
  pruefeSchemaOhneHeizer();
}

TEST_F(SATypSiphonTest, AStandardTemplateKeepsTheHeaterAndItsBalance) {
  neueAnlage().setzedefaultwerte(0, nullptr);
  nimmVorlage(false);
  EXPECT_EQ(anlage().getKennungPtr()->Typ.str(), "A7");
  EXPECT_EQ(anlage().Parameter().ZusatzheizungVorhanden, 1);
  bereiteVor();
  feld().E("E-KK").Jahr = 1000;
  kessel().E("PE-WaErmeerzeuger").Jahr = 500;
  kessel().E("E-Kess").Jahr = 400;
  verbraucher().E("E-TWW").Jahr = 1300;
  TEnergiebilanz werte{};
  anlage().geturkompdata(DatenIdEnergiebilanz, werte.data());
  EXPECT_EQ(werte[33], 500.0);
  EXPECT_EQ(werte[34], 400.0);
  EXPECT_EQ(werte[11], 900.0);
  EXPECT_EQ(werte[6], 1000.0);

  TMainInfo info{};
  anlage().getmaininfo(info);
  EXPECT_TRUE(info.thermosyphonanlage);
  EXPECT_EQ(info.Energiebilanz[34], 400.0);
}

TEST_F(SATypSiphonTest, ARepeatedMinuteStartsFromTheFirstAttemptsRecords) {
  neueAnlage().setzedefaultwerte(0, nullptr);
  bereiteVor();
  feld().Leistung = 500.0;
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(anlage());
  TSimZeit zeit = zeitpunkt(720, 6);
  for (int i = 0; i < 3; ++i) {  // the stand-ins' latch and heater water move
    zustand.Vorbereiten(zeit.Zaehler);
    anlage().rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
  }
  zustand.Vorbereiten(zeit.Zaehler);
  anlage().rechne(zeit, nullptr);
  const TSATypSiphon::TSchrittsaetze erster = anlage().Schrittsaetze();
  zustand.Vorbereiten(zeit.Zaehler);
  zeit.Schritt = 1;
  anlage().rechne(zeit, nullptr);

  const auto& s = speicher().Eingaben;
  const auto& k = kessel().Eingaben;
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[4].NachheizungEin, s[3].NachheizungEin);
  EXPECT_EQ(k[4].TVorlauf, k[3].TVorlauf);
  EXPECT_NE(s[3].NachheizungEin, s[2].NachheizungEin) << "the stand-in's latch moves from step to step";
  EXPECT_EQ(anlage().Schrittsaetze().Kessel.TVorlauf, erster.Kessel.TVorlauf);
  EXPECT_EQ(anlage().Schrittsaetze().Verbraucher.Vorlauftemperatur, erster.Verbraucher.Vorlauftemperatur);
}

// The hour is the minute step with the hour's clock; its solar and
// auxiliary heat go into the run's totals.
TEST_F(SATypSiphonTest, TheHourlyRunCountsItsSolarHeat) {
  neueAnlage().setzedefaultwerte(0, nullptr);
  bereiteVor();
  feld().Leistung = 800.0;
  feld().Einstrahlung = 2000.0;
  kessel().Waerme = 100.0;
  verbraucher().Zapfstrom = 0.0;  // no draw: the store's heat to the taps is 0, the loop's counts
  Kurzbilanz summe{};
  anlage().kurzrechne(zeitpunkt(720, 60), &summe);
  EXPECT_EQ(summe[0], 2000.0);
  EXPECT_EQ(summe[1], 0.0);
  EXPECT_EQ(summe[4], 100.0);
  // The components' results hold the mean of the hour's ten passes.
  EXPECT_DOUBLE_EQ(speicher().E("WV-SP").Wert, 5.5);

  anlage().Parameter().Heizstab = 1;  // with the rod the loop's heat counts
  anlage().kurzrechne(zeitpunkt(780, 60), &summe);
  EXPECT_EQ(summe[1], 800.0);
  EXPECT_EQ(summe[2], 800.0);
  EXPECT_EQ(summe[0], 4000.0);
}

// In: the loop's, the heater's and the rod's heat less the store's content
// change; out: the hot water and the store's losses.
TEST_F(SATypSiphonTest, ChecksTheBalanceWithHeaterAndRod) {
  neueAnlage().setzedefaultwerte(0, nullptr);
  bereiteVor();
  feld().Kreis().E("G Bezug, Versch.").Jahr = 8000;
  feld().E("E-KK").Jahr = 3000;
  kessel().E("E-Kess").Jahr = 1000;
  speicher().E("E-el HS").Jahr = 200;
  speicher().E("E-SP Inhalt").Jahr = 100;
  speicher().E("WV-SP").Jahr = 600;
  verbraucher().E("E-TWW").Jahr = 3500;
  Bilanzpruefsatz satz{};
  anlage().bilanzpruefen(&satz);
  EXPECT_EQ(satz.EnergieEin, 3000.0 + 1000.0 + 200.0 - 100.0);
  EXPECT_EQ(satz.EnergieAus, 3500.0 + 600.0);
  EXPECT_EQ(satz.Differenz, 0.0);
  EXPECT_EQ(satz.Einstrahlung, 8000.0);
}

// Each place takes only its role; the loop's and the heater's only their
// class. A record of the wrong size is refused too.
TEST_F(SATypSiphonTest, RefusesAComponentOfTheWrongClassNamingThePlace) {
  struct TSiphonPlaetze : TSATypSiphon {
    using TSATypSiphon::pruefePlatz;
  } plaetze;
  struct Fall {
    size_t platz;
    const char *gruppe, *klasse;
  };
  const Fall faelle[] = {
      {SiphonPlatzKollektorfeld, "kollektorfelder1", "TKollektorfelder1"},
      {SiphonPlatzSpeicher, "Kessel", "Tbrenner_mod"},
      {SiphonPlatzKessel, "Kessel", "TKessel"},
      {SiphonPlatzWetter, "Warmwasserverbraucher", "TWarmwasserverbraucher"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    try {
      plaetze.pruefePlatz(f.platz, f.gruppe, f.klasse);
      ADD_FAILURE() << "accepted";
    } catch (const QuelException& e) {
      EXPECT_NE(std::string(e.what()).find("Platz " + std::to_string(f.platz + 1)), std::string::npos) << e.what();
    }
  }
  EXPECT_NO_THROW(plaetze.pruefePlatz(SiphonPlatzKollektorfeld, "kollektorfelder1", "TKollSchwerkraft"));

  neueAnlage();
  double zuKurz[2] = {};
  EXPECT_THROW(anlage().getparams(&zuKurz), QuelException);
}

}  // namespace
