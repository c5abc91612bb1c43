// The solar circuit's minute step on stand-in loops whose outlet, flow and
// power the test sets: the mixing of the loops, a step without flow, the
// daily maximum, the passes through the circuit's exchanger, and the
// network mode under a local-heating owner.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/anlagenstatus.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

constexpr double cWasser = 4180.0;

// A loop that gives a set outlet, flow, irradiance and power and keeps the
// inlets it was handed.
class TTestKreis06 : public TKollektorkreis06 {
 public:
  double TAus = 0, Massenstrom = 0, Einstrahlung = 0, Leistung = 0;
  std::vector<double> Zulaeufe;
  int32_t Stunden = 0;
  void kurzrechne(const TSimZeit&, void* schritt) override {
    ++Stunden;
    static_cast<TKollektorkreis06Stunde*>(schritt)->Einstrahlung = 100.0;
  }
  void initrechne(bool, void*) override {}
  void rechne(const TSimZeit&, void* schritt) override {
    auto& k = *static_cast<TKollektorkreis06Daten*>(schritt);
    Zulaeufe.push_back(k.TRuecklauf);
    k.TKollektor = TAus;
    k.Massenstrom = Massenstrom;
    k.Einstrahlung = Einstrahlung;
    k.Leistung = Leistung;
  }
};

class SolarkreisSchrittTest : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    vorherigeFabrik = SetzeKomponentenFabrik(&FeldFabrik);
    sk = static_cast<TSolarkreis*>(FeldFabrik("Solarkreis", "TSolarkreis"));
    sk->init(true, "", nullptr, &owner, 0, 0);
    sk->setmyowner(&owner);
    for (int32_t i = 2; i < 6; ++i) sk->KollektorkreisEntfernen(i);
    for (size_t platz = 1; platz <= 2; ++platz) {
      auto* neu = new TTestKreis06;
      ++Pfade().Urkompindex;
      neu->init(true, "Testkreis", nullptr, nullptr, 0, 0);
      TAbstractKomp* alt = sk->Kreis(platz);
      sk->ersetzeKomponente(alt, neu);
      kreise.push_back(neu);
    }
    sk->setzekomponenten();
    d.TRuecklauf = 20.0;
    d.TReferenz = 25.0;
  }
  void TearDown() override {
    TAbstractKomp* k = sk;
    GibKomponenteFrei(k);
    SetzeKomponentenFabrik(vorherigeFabrik);
    TestMitEinheiten::TearDown();
  }
  void mitWT() {
    wt = new TTestWT;
    ++Pfade().Urkompindex;
    wt->init(true, "WT", nullptr, nullptr, 0, 0);
    sk->WaermetauscherAnlegen();
    TAbstractKomp* alt = sk->Waermetauscher();
    sk->ersetzeKomponente(alt, wt);
    sk->setzekomponenten();
  }
  void setzeKreise(double m1, double t1, double m2, double t2) {
    kreise[0]->Massenstrom = m1;
    kreise[0]->TAus = t1;
    kreise[1]->Massenstrom = m2;
    kreise[1]->TAus = t2;
  }
  TSimZeit zeit(int32_t minuteDesTages, int32_t schritt) {
    TSimZeit z;
    z.Schritt = schritt;
    z.MinuteDesTages = minuteDesTages;
    z.MinuteDesJahres = z.Zaehler = 1440 * 100 + minuteDesTages;
    return z;
  }
  Ergrec& ergebnis(const char* kurzname) { return ErgebnisOhneDetail(*sk, kurzname); }

  TKomponentenFabrik vorherigeFabrik = nullptr;
  TKreisOwner owner;
  TSolarkreis* sk = nullptr;
  std::vector<TTestKreis06*> kreise;
  TTestWT* wt = nullptr;
  TSolarkreisDaten d;
  double flaeche = 0;
};

// The loops' flows are mixed by mass; below 1e-6 kg/s nothing flows and the
// inlet and outlet temperatures add no minutes.
TEST_F(SolarkreisSchrittTest, OhneWaermetauscherMischtDieKreise) {
  struct Fall {
    double m1, t1, m2, t2;
    double mErwartet, tErwartet, minuten;
  };
  for (const Fall& f : {Fall{0.02, 60.0, 0.01, 30.0, 0.03, 50.0, 6.0}, Fall{0.02, 60.0, 0.0, 90.0, 0.02, 60.0, 6.0},
                        Fall{5e-7, 60.0, 4e-7, 30.0, 9e-7, 0.0, 6.0}, Fall{0.0, 60.0, 0.0, 30.0, 0.0, 0.0, 0.0}}) {
    SCOPED_TRACE(f.m1 + f.m2);
    sk->initrechne(true, &flaeche);
    setzeKreise(f.m1, f.t1, f.m2, f.t2);
    kreise[0]->Einstrahlung = 1000.0;
    kreise[1]->Einstrahlung = 500.0;
    kreise[0]->Leistung = 300.0;
    sk->rechne(zeit(600, 6), &d);
    EXPECT_NEAR(d.Massenstrom, f.mErwartet, 1e-12);
    EXPECT_NEAR(d.TVorlauf, f.tErwartet, 1e-9);
    EXPECT_DOUBLE_EQ(d.TVorlaufKorrigiert, d.TVorlauf);
    EXPECT_DOUBLE_EQ(d.Einstrahlung, 1500.0);
    EXPECT_DOUBLE_EQ(ergebnis("T-SK In").Wert, f.minuten * 20.0);
    EXPECT_DOUBLE_EQ(ergebnis("T-SK In").Wert2, f.minuten);
    EXPECT_NEAR(ergebnis("T-SK Out").Wert, f.minuten * f.tErwartet, 1e-9);
    EXPECT_DOUBLE_EQ(ergebnis("SK TO SolNet").Wert, 300.0);
    EXPECT_NEAR(ergebnis("Solarnetz an Speicher").Wert, f.mErwartet * cWasser * (f.tErwartet - 20.0), 1e-6);
    EXPECT_EQ(kreise[0]->Zulaeufe.back(), 20.0);
  }
}

TEST_F(SolarkreisSchrittTest, TagesmaximumStartetBeiMinusNeunundneunzigUndTaeglichBeiNull) {
  sk->initrechne(true, &flaeche);
  EXPECT_DOUBLE_EQ(sk->Zustand().TKollMax, -99.0);
  setzeKreise(0.0, -5.0, 0.0, -8.0);
  sk->rechne(zeit(600, 6), &d);
  EXPECT_DOUBLE_EQ(ergebnis("T-Koll Max").Wert, -5.0);
  sk->rechne(zeit(0, 6), &d);  // a new day
  EXPECT_DOUBLE_EQ(ergebnis("T-Koll Max").Wert, 0.0);
  setzeKreise(0.01, 70.0, 0.0, 40.0);
  sk->rechne(zeit(6, 6), &d);
  setzeKreise(0.01, 50.0, 0.0, 40.0);
  sk->rechne(zeit(12, 6), &d);
  EXPECT_DOUBLE_EQ(ergebnis("T-Koll Max").Wert, 70.0);
}

// A changed mixed outlet asks for one-minute steps in a six-minute step and
// makes a second pass in a one-minute step; the store gets the secondary
// flow at the outlet that carries the loops' heat.
TEST_F(SolarkreisSchrittTest, MitWaermetauscherFeinschrittOderZweiterDurchgang) {
  mitWT();
  ASSERT_TRUE(sk->mitWaermetauscher());
  sk->Parameter().SekVolumenstrom = 36.0;  // l/h fixed: 0.01 kg/s
  sk->Parameter().SekVolumenstromSpezifisch = 0;
  struct Fall {
    int32_t schritt;
    int32_t feinschritte;
    size_t durchgaenge;
  };
  for (const Fall& f : {Fall{6, 1, 1}, Fall{1, 0, 2}}) {
    SCOPED_TRACE(f.schritt);
    sk->initrechne(true, &flaeche);
    owner.Feinschritte = 0;
    kreise[0]->Zulaeufe.clear();
    wt->Aufrufe.clear();
    setzeKreise(0.02, 60.0, 0.0, 30.0);
    sk->rechne(zeit(600, f.schritt), &d);
    EXPECT_EQ(owner.Feinschritte, f.feinschritte);
    EXPECT_EQ(kreise[0]->Zulaeufe.size(), f.durchgaenge);
    // The first pass knows no loop flow yet: the exchanger sees none.
    EXPECT_DOUBLE_EQ(wt->Aufrufe.front().WpPrimaer, 0.0);
    EXPECT_DOUBLE_EQ(d.Massenstrom, 0.01);
    // Steady: the same outlet makes no further request.
    owner.Feinschritte = 0;
    sk->rechne(zeit(600 + f.schritt, f.schritt), &d);
    EXPECT_EQ(owner.Feinschritte, 0);
    const TexternerWTSchritt& letzter = wt->Aufrufe.back();
    EXPECT_DOUBLE_EQ(letzter.SollTemp, ModusSekundaerstrom);
    EXPECT_DOUBLE_EQ(letzter.TPrimEin, 60.0);
    EXPECT_DOUBLE_EQ(letzter.WpPrimaer, 0.02 * cWasser);
    EXPECT_DOUBLE_EQ(letzter.WpSekundaer, 0.01 * cWasser);
    EXPECT_DOUBLE_EQ(d.TVorlauf, (60.0 - letzter.TPrimAus) * 2.0 + 20.0);
  }
  setzeKreise(0.0, 30.0, 0.0, 30.0);
  sk->rechne(zeit(700, 1), &d);
  sk->rechne(zeit(701, 1), &d);
  EXPECT_DOUBLE_EQ(d.Massenstrom, 0.0);
}

// The hourly step goes to the first present loop only, also when the user
// removed the loop of place 1.
TEST_F(SolarkreisSchrittTest, StundenschrittGehtAnDenErstenVorhandenenKreis) {
  TKollektorkreis06Stunde h;
  sk->kurzrechne(zeit(600, 60), &h);
  EXPECT_EQ(kreise[0]->Stunden, 1);
  EXPECT_EQ(kreise[1]->Stunden, 0);
  EXPECT_EQ(h.Einstrahlung, 100.0);
  TTestKreis06* zweiter = kreise[1];
  sk->KollektorkreisEntfernen(0);
  sk->kurzrechne(zeit(660, 60), &h);
  EXPECT_EQ(zweiter->Stunden, 1);
}

// The year loop's step-state store puts the loops' records, the exchanger
// record and the daily maximum back, so a repeated minute gives the same
// step.
TEST_F(SolarkreisSchrittTest, WiederholteMinuteGibtDenselbenSchritt) {
  mitWT();
  sk->initrechne(true, &flaeche);
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(*sk);
  for (int32_t i = 0; i < 3; ++i) {
    const TSimZeit z = zeit(600 + i, 1);
    setzeKreise(0.01 * i, 50.0 + 10.0 * i, 0.02, 40.0 + 5.0 * i);
    const TSolarkreisDaten dVorher = d;
    zustand.Vorbereiten(z.Zaehler);
    const double maxVorher = sk->Zustand().TKollMax;
    const TexternerWTSchritt wtVorher = sk->Zustand().WT;
    sk->rechne(z, &d);
    const TSolarkreis::TSchrittzustand z1 = sk->Zustand();
    const TSolarkreisDaten d1 = d;
    d = dVorher;
    zustand.Vorbereiten(z.Zaehler);
    EXPECT_EQ(sk->Zustand().TKollMax, maxVorher);
    EXPECT_EQ(sk->Zustand().WT.TPrimEin, wtVorher.TPrimEin);
    sk->rechne(z, &d);
    const TSolarkreis::TSchrittzustand& z2 = sk->Zustand();
    EXPECT_EQ(z2.TKollMax, z1.TKollMax);
    EXPECT_EQ(z2.WT.TPrimAus, z1.WT.TPrimAus);
    EXPECT_EQ(z2.WT.TSekAus, z1.WT.TSekAus);
    EXPECT_EQ(z2.Kreise[0].TRuecklauf, z1.Kreise[0].TRuecklauf);
    EXPECT_EQ(d.TVorlauf, d1.TVorlauf);
    EXPECT_EQ(d.Massenstrom, d1.Massenstrom);
  }
}

// The circuit under a solar local-heating system: its loops reach the store
// through a pipe network without losses (its defaults), which they fill
// within a few minutes at 1 kg/s.
class SolarkreisNetzTest : public SolarkreisSchrittTest {
 protected:
  SolarkreisNetzTest() { owner.getKennungPtr()->Klassenname = KlasseNetzbetrieb; }
  void SetUp() override {
    SolarkreisSchrittTest::SetUp();
    netz = sk->Netz();
    ASSERT_NE(netz, nullptr);
    netz->setzedefaultwerte(0, nullptr);
    sk->initrechne(true, &flaeche);
    d.TReferenz = d.TRuecklauf = 40.0;
  }
  // Runs `minuten` one-minute steps with both loops at that outlet and
  // flow; the pump state goes round through the record as the system does.
  void laufe(double tKreise, double strom, int32_t minuten = 30) {
    setzeKreise(strom / 2, tKreise, strom / 2, tKreise);
    for (int32_t i = 0; i < minuten; ++i) sk->rechne(zeit(minute++, 1), &d);
  }
  const TNetzAnschluss& entnahme() const { return sk->Zustand().Netz.Entnahmen[0]; }

  Twaermenetz* netz = nullptr;
  int32_t minute = 600;
};

TEST_F(SolarkreisNetzTest, DasNetzStehtImPlatzNullUndBenenntSeineErgebnisse) {
  EXPECT_FALSE(sk->ohneNetz());
  EXPECT_EQ(sk->getUnterkomponenten()[TSolarkreis::PlatzNetz].get(), netz);
  EXPECT_EQ(netz->getKennungPtr()->Name.str(), "Solarnetz");
  EXPECT_TRUE(netz->gehoertZumSolarkreis());
  TKollektorkreis06Konfig konfig;
  sk->setparams(&konfig);
  std::string schluessel;
  netz->getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "SN");
  // The plant status carries the network's totals as a solar network.
  TAnlagenStatusRec status{};
  sk->geturkompdata(DatenIdAnlagenstatus, &status);
  EXPECT_EQ(status.AnzahlKollektorkreise, 2);
  EXPECT_DOUBLE_EQ(status.LaengeSolarnetz, 20.0);
  EXPECT_DOUBLE_EQ(status.VolumenSolarnetz, Twaermenetz::Summen(netz->Parameter()).Volumen);
  EXPECT_EQ(status.LaengeNahwaermenetz, 0.0);
  // The report names the network among the circuit's parts.
  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  sk->SchreibeBericht(bericht);
  std::ostringstream text;
  dokument.save(text);
  EXPECT_NE(text.str().find("Solarnetz"), std::string::npos);
}

// On at 8 K above the reference, kept down to 3 K, never without loop flow;
// while off the network's drawing connection hands the flow-line water back.
TEST_F(SolarkreisNetzTest, SchaltetMitAchtUndDreiKelvin) {
  struct Fall {
    double tKreise, strom;
    uint8_t ein;
  };
  const Fall faelle[] = {{47.0, 1.0, 0}, {49.0, 1.0, 1}, {44.0, 1.0, 1}, {42.5, 1.0, 0},
                         {47.0, 1.0, 0}, {60.0, 0.0, 0}, {60.0, 1.0, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.tKreise);
    laufe(f.tKreise, f.strom);
    EXPECT_EQ(d.PumpeEin, f.ein);
    EXPECT_EQ(sk->Zustand().Netz.Durchreichen, f.ein ? 0 : 1);
    if (f.ein) {
      EXPECT_DOUBLE_EQ(d.Massenstrom, f.strom);
      EXPECT_EQ(entnahme().TEin, d.TRuecklauf);
      EXPECT_NEAR(d.TVorlauf, f.tKreise, 1e-4);
      EXPECT_NEAR(ergebnis("Solarnetz an Speicher").Wert, f.strom * cWasser * (f.tKreise - 40.0), 1.0);
    } else {
      EXPECT_EQ(d.Massenstrom, 0.0);
      EXPECT_EQ(entnahme().TKorrigiert, entnahme().TGeliefert);
    }
  }
}

// The network's loss and content change reach the circuit's results; data
// id 5 with 0 switches the network's results off and its flags with them.
TEST_F(SolarkreisNetzTest, NetzergebnisseUndAbschalten) {
  Vorgabesatz v{};
  netz->setzedefaultwerte(4, &v);  // 73 m per line with insulation
  sk->initrechne(true, &flaeche);
  d.TErdreich = 10.0;
  laufe(60.0, 0.2, 60);
  EXPECT_GT(ergebnis("PV SN").Wert, 0.0);
  EXPECT_EQ(ergebnis("PV SN").Wert, sk->Zustand().Netz.Verlust);
  EXPECT_EQ(ergebnis("PDQ SN").Wert, sk->Zustand().Netz.Inhaltsaenderung);
  EXPECT_NE(ergebnis("PDQ SN").Wert, 0.0);
  uint8_t aus = 0;
  sk->seturkompdata(DatenIdKreisErgebnisse, &aus);
  for (const auto& e : netz->getErgrecListe()) EXPECT_FALSE(IstAktiv(*e));
  TVerwaltungsrec v5;
  netz->getVerwaltungsrec(v5);
  EXPECT_EQ(v5.Flag[0] + v5.Flag[2] + v5.Flag[3] + v5.Flag2[1] + v5.MitBezeichnung, 0);
}

// The loops stand 200 pixels apart and the circuit is hit anywhere in its
// picture, edges included.
TEST_F(SolarkreisNetzTest, ZeichnungUndTreffer) {
  TTestBackend zeichnen;
  TPunkt ende;
  sk->initpaint({10, 20}, ende, true);
  EXPECT_EQ(kreise[1]->getKennungPtr()->ZeichenX - kreise[0]->getKennungPtr()->ZeichenX, 200);
  sk->resize({0, 0}, 1.0);
  int32_t breite = 0, hoehe = 0;
  sk->getBildgroesse(breite, hoehe);
  EXPECT_EQ(breite, 2 * 200 + 60);
  TAbstractKomp* gefunden = nullptr;
  EXPECT_TRUE(sk->isSelected({10 + breite, 20 + hoehe}, gefunden));
  EXPECT_EQ(gefunden, sk);
  gefunden = nullptr;
  EXPECT_FALSE(sk->isSelected({9, 20}, gefunden));
  EXPECT_EQ(gefunden, nullptr);
}

// The network's place takes the network only: a stored circuit with another
// class there is refused, naming the place.
TEST_F(SolarkreisNetzTest, FremdeKlasseImNetzplatzWirdAbgelehnt) {
  TKomponentenpuffer puffer;
  sk->speichern(puffer);
  std::string bytes(reinterpret_cast<const char*>(puffer.Daten()), puffer.Anzahl());
  const size_t stelle = bytes.find("Twaermenetz");
  ASSERT_NE(stelle, std::string::npos);
  bytes[stelle + 10] = 'x';
  TKomponentenpuffer fremd;
  fremd.Schreibe(bytes.data(), bytes.size());
  fremd.ZurueckAuf(0);
  TAbstractKomp* k = FeldFabrik("Solarkreis", "TSolarkreis");
  try {
    k->laden(true, &owner, fremd, nullptr);
    ADD_FAILURE() << "geladen";
  } catch (const QuelException& fehler) {
    EXPECT_EQ(fehler.Nummer(), FehlerUnterkomponenteNichtLadbar);
    EXPECT_NE(std::string(fehler.what()).find("Platz 1"), std::string::npos) << fehler.what();
  }
  GibKomponenteFrei(k);
}

}  // namespace
