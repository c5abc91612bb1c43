// The pool system with heat exchanger and auxiliary heating with stand-ins
// for its weather, collector field, pool, boiler and heat exchanger: how it
// binds and sizes them, what it hands from record to record in a step and
// in a repeated minute, the savings, its scheme codes, balance, schema and
// scheme.
#include "plugins/poollib/sasb_mitwt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/poollib/tests/poolattrappen.h"

namespace {

class SAsbMitWTTest : public PoolAttrappenTest {
 protected:
  TSAsb_mitWT& neueAnlage() {
    erzeugeAnlage("Tsasb_mitWT");
    return anlage();
  }
  TSAsb_mitWT& anlage() { return static_cast<TSAsb_mitWT&>(*m_anlage); }
  TPoolAttrappeWetter& wetter() { return platz<TPoolAttrappeWetter>(SBWTPlatzWetter); }
  TPoolAttrappeFeldSB& feld() { return platz<TPoolAttrappeFeldSB>(SBWTPlatzKollektorfeld); }
  TPoolAttrappeBecken& becken() { return platz<TPoolAttrappeBecken>(SBWTPlatzSchwimmbad); }
  TPoolAttrappeKessel& kessel() { return platz<TPoolAttrappeKessel>(SBWTPlatzKessel); }
  TPoolAttrappeWT& wt() { return platz<TPoolAttrappeWT>(SBWTPlatzWaermetauscher); }
  // A new system whose pool has auxiliary heating or not, set up for a run.
  TSAsb_mitWT& bereiteAnlage(bool nachheizung) {
    neueAnlage();
    becken().MitNachheizung = nachheizung ? 1 : 0;
    bereiteVor();
    return anlage();
  }
  void schritte(int anzahl, int32_t ab = 720) {
    for (int i = 0; i < anzahl; ++i) anlage().rechne(zeitpunkt(ab + 6 * i, 6), nullptr);
  }
  static TVerwaltungsrec verwaltung(TAbstractKomp& k) {
    TVerwaltungsrec v{};
    k.getVerwaltungsrec(v);
    return v;
  }
};

TEST_F(SAsbMitWTTest, ANewSystemHasItsIdentityPlacesAndResults) {
  TSAsb_mitWT& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "Tsasb_mitWT");
  EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
  EXPECT_EQ(int32_t{k.Klassenindex}, 2);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Optionen.str(), "WW=0;Hzg=0;WWSpAlt=0;KombiSp=0;SB=1;Puffer=0");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 40);
  ASSERT_EQ(a.getUnterkomponenten().size(), 5u);
  EXPECT_EQ(a.Parameter().TUmgebung, 20.0);
  EXPECT_EQ(int{a.Parameter().Merker9}, 1);
  EXPECT_EQ(int{a.Parameter().Nachheizung}, 0);
  EXPECT_EQ(int{a.Systemdatenblock().Referenzflag}, 1);
  EXPECT_EQ(int{a.Systemdatenblock().DienstSB}, 1);
  const char* namen[] = {"Einsp. HeizoEl", "Verm. CO2-Emissionen", "Deckung-SB",
                         "Nutzungsgrad",   "E-SB Solar",           "E-ZusatzHzg"};
  const int arten[] = {6, 10, 5, 5, 1, 1};
  ASSERT_EQ(a.getErgrecListe().size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    const Ergrec& e = *a.getErgrecListe()[i];
    EXPECT_EQ(e.Kurzname.str(), namen[i]);
    EXPECT_EQ(int{e.Einheit}, arten[i]);
    EXPECT_EQ(int{e.Ausgabe}, 2);
    EXPECT_EQ(int{e.Bilanzkategorie}, 0) << "the field's and the boiler's records are the balance's supplies";
  }
}

// The field charges the pool alone through its own exchanger; the external
// exchanger is the pool's auxiliary heating with both pumps; the boiler
// shows in menus, lists and result names only with auxiliary heating.
TEST_F(SAsbMitWTTest, BindsTheFieldToThePoolAndTheExchangerToTheAuxiliaryHeating) {
  TSAsb_mitWT& a = neueAnlage();
  const auto& anb = feld().Anbindungen;
  EXPECT_EQ(int{anb[0].Vorhanden}, 1);
  EXPECT_EQ(int{anb[0].WTOption}, WTOptionMit);
  EXPECT_EQ(anb[0].Name.str(), "Schwimmbad");
  for (size_t i = 1; i < AnzahlAnbindungen; ++i) {
    EXPECT_EQ(int{anb[i].Vorhanden}, 0);
    EXPECT_EQ(static_cast<uint8_t>(anb[i].WTOption), 255);
    EXPECT_EQ(anb[i].Name.str(), "");
  }
  EXPECT_EQ(wt().Einstellung.Detailschluessel.str(), "NH-SB");
  EXPECT_EQ(int{wt().Einstellung.PumpeRechts}, 1);
  EXPECT_EQ(int{wt().Einstellung.PumpeLinks}, 1);
  const TVerwaltungsrec ohne = verwaltung(kessel());
  for (uint8_t f : ohne.Flag) EXPECT_EQ(int{f}, 0);
  EXPECT_EQ(int{ohne.Flag2[1]}, 0);
  EXPECT_EQ(int{ohne.MitBezeichnung}, 0);

  a.Parameter().Nachheizung = 1;
  a.setzekomponenten();
  const TVerwaltungsrec mit = verwaltung(kessel());
  for (uint8_t f : mit.Flag) EXPECT_EQ(int{f}, 1);
  EXPECT_EQ(int{mit.Flag2[1]}, 1);
  EXPECT_EQ(int{mit.MitBezeichnung}, 1);
}

// The set-up takes the pool's auxiliary heating into the block's byte and
// shows boiler and exchanger in the menus and the dialogs' steps only with
// it.
TEST_F(SAsbMitWTTest, TheSetUpTakesThePoolsAuxiliaryHeating) {
  for (const bool nachheizung : {true, false}) {
    SCOPED_TRACE(nachheizung);
    TSAsb_mitWT& a = bereiteAnlage(nachheizung);
    EXPECT_EQ(int{becken().Start.nachheizungMoeglich}, 1) << "the pool's dialog offers auxiliary heating";
    EXPECT_EQ(int{a.Parameter().Nachheizung}, nachheizung ? 1 : 0);
    uint8_t block[40];
    std::memcpy(block, &a.Parameter(), sizeof block);
    EXPECT_EQ(int{block[10]}, nachheizung ? 1 : 0);
    for (TAbstractKomp* k : {static_cast<TAbstractKomp*>(&kessel()), static_cast<TAbstractKomp*>(&wt())}) {
      const TVerwaltungsrec v = verwaltung(*k);
      EXPECT_EQ(int{v.Flag[0]}, nachheizung ? 1 : 0);
      EXPECT_EQ(int{v.Flag[2]}, nachheizung ? 1 : 0);
    }
    const SchwimmbadKopplung& k = a.Poolsatz();
    EXPECT_EQ(k.tRuecklauf, 24.0);
    EXPECT_EQ(k.tBecken, 18.0);
    EXPECT_EQ(int{k.nachheizAnforderung}, 0);
    EXPECT_EQ(a.Kesselsatz().TVorlauf, 40.0);
    EXPECT_EQ(int{a.Kesselsatz().Anforderung}, 0);
  }
}

// 8 K × 100 t × 4180 J/(kg K) over 12 hours is 77,407.4 W; at a 30 K spread
// 0.6173 kg/s. Exchanger and boiler are sized with it.
TEST_F(SAsbMitWTTest, SizesTheAuxiliaryHeatingToHeatThePoolIn12Hours) {
  neueAnlage();
  becken().Masse = 100000.0;
  becken().TStart = 20.0;
  becken().SollTemp = 28.0;
  becken().MitNachheizung = 1;
  bereiteVor();
  EXPECT_NEAR(anlage().Auslegungsleistung(), 77407.4, 0.05);
  EXPECT_NEAR(anlage().Waermetauscherstrom(), 0.6173, 5e-5);
  EXPECT_NEAR(wt().Start.PMax, 77407.4, 0.05);
  EXPECT_EQ(int{wt().Start.Beimischventil}, 0);
  EXPECT_EQ(int{wt().Start.Drehzahlgeregelt}, 0);
  EXPECT_NEAR(kessel().Auslegung.Leistung1, 77407.4, 0.05);
  EXPECT_EQ(kessel().Auslegung.Volumenstrom, anlage().Waermetauscherstrom());
  EXPECT_EQ(int{kessel().Auslegung.Volumenstromregelung}, 0);
}

// The default pool (60 t, set at 22 °C) starts on day 124, ten days before
// its season, at the fresh water's 8.833 °C: 13.167 K × 60 t × 4180 J/(kg
// K) over 12 hours is 76,442 W, at a 30 K spread 0.6096 kg/s. Its
// auxiliary heating is in use once the pool has it, before any run.
TEST_F(SAsbMitWTTest, SizesTheAuxiliaryHeatingOfTheDefaultPool) {
  TPoolAttrappenFabrik::EchtesBecken = true;
  TSAsb_mitWT& a = neueAnlage();
  auto& pool = platz<TSchwimmbad>(SBWTPlatzSchwimmbad);
  pool.Parameter.mitNachheizung = 1;
  a.setzekomponenten();
  EXPECT_EQ(int{a.Parameter().Nachheizung}, 1);
  EXPECT_EQ(int{verwaltung(kessel()).Flag[0]}, 1);
  bereiteVor();
  EXPECT_NEAR(a.Auslegungsleistung(), 76442.0, 1.0);
  EXPECT_NEAR(a.Waermetauscherstrom(), 0.6096, 5e-5);
  EXPECT_NEAR(a.Poolsatz().tBecken, 8.833, 5e-4);
  EXPECT_EQ(a.Poolsatz().tRuecklauf, 22.0);
  EXPECT_EQ(int{pool.Parameter.nachheizungSichtbar}, 1);
}

// The pool (scripted) has dropped to 22.4 °C at its set temperature 23: it
// asks; the stream of the exchanger reaches it in the next steps while the
// boiler's time program allows, and it keeps asking up to 23.5 °C; at
// 23.6 °C it stops. The boiler is asked exactly while the pool asks, with
// its set temperature 20 K above the pool's return.
TEST_F(SAsbMitWTTest, HeatsThePoolThroughTheExchangerWhileItAsksAndTheBoilerIsOn) {
  neueAnlage();
  TPoolAttrappeBecken& b = becken();
  b.SollTemp = 23.0;
  b.MitNachheizung = 1;
  b.Verlauf = {{23.0, 0}, {22.4, 1}, {22.8, 1}, {23.5, 1}, {23.5, 1}, {23.6, 0}, {23.4, 0}};
  bereiteVor();
  kessel().Betriebstag = 1;
  schritte(3);
  kessel().Betriebstag = 0;  // a day off of the boiler's time program
  schritte(1, 738);
  kessel().Betriebstag = 1;
  schritte(3, 744);
  ASSERT_EQ(b.Eingaben.size(), 7u);
  const double strom = anlage().Waermetauscherstrom();
  // Whether the stream reaches the pool in step i: the pool asked after step
  // i - 1 and the boiler was on after step i - 1.
  const bool erwartet[] = {false, false, true, true, false, true, false};
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const SchwimmbadKopplung& k = b.Eingaben[i];
    const TexternerWTSchritt& w = wt().Eingaben[i];
    const TKesselSchritt& r = kessel().Eingaben[i];
    if (erwartet[i]) {
      EXPECT_NEAR(k.massenstromNachheizung, strom, 1e-12);
      EXPECT_EQ(w.WpPrimaer, strom * 4180.0);
      EXPECT_EQ(w.WpSekundaer, strom * 4180.0);
      EXPECT_EQ(k.tZulaufNachheizung, w.TSekEin + 0.5 * (w.TPrimEin - w.TSekEin));
    } else {
      EXPECT_EQ(k.massenstromNachheizung, 0.0);
      EXPECT_EQ(w.WpPrimaer, 0.0);
    }
    const double tVorher = i == 0 ? 18.0 : b.Verlauf[i - 1].first;
    EXPECT_EQ(w.TSekEin, tVorher) << "the pool sends its water at its own temperature";
    EXPECT_EQ(w.SollTemp, tVorher);
    EXPECT_EQ(r.TRuecklauf, w.TPrimEin - (erwartet[i] ? 0.5 * (w.TPrimEin - w.TSekEin) : 0.0));
    const bool fragt = i > 0 && b.Verlauf[i - 1].second != 0;
    EXPECT_EQ(int{r.Anforderung}, fragt ? 1 : 0);
    EXPECT_EQ(r.Solltemperatur, b.Eingaben[i].tRuecklauf + 20.0);
    EXPECT_EQ(r.Volumenstrom, strom);
    EXPECT_EQ(int{r.Heiztag}, 1);
  }
}

// Without auxiliary heating the pool never gets the second stream and the
// boiler is never asked, whatever the pool says.
TEST_F(SAsbMitWTTest, WithoutAuxiliaryHeatingThePoolGetsNoSecondStream) {
  neueAnlage();
  becken().Verlauf = {{20.0, 1}, {20.0, 1}, {20.0, 1}};
  bereiteVor();
  schritte(3);
  for (const SchwimmbadKopplung& k : becken().Eingaben) EXPECT_EQ(k.massenstromNachheizung, 0.0);
  for (const TKesselSchritt& r : kessel().Eingaben) EXPECT_EQ(int{r.Anforderung}, 0);
  for (const TexternerWTSchritt& w : wt().Eingaben) EXPECT_EQ(w.WpSekundaer, 0.0);
}

// The field sees the pool after the previous step and runs only while the
// pool released it; q is what the pool counted.
TEST_F(SAsbMitWTTest, HandsThePoolTheFieldsStreamOnlyWhileThePoolReleasesIt) {
  struct Fall {
    const char* name;
    uint8_t freigabe;
    double massenstrom, q;
  };
  const Fall faelle[] = {
      {"released", 1, 0.1, 0.1 * 4180.0 * 5.0},
      {"out of season or above its maximum", 0, 0.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    bereiteAnlage(false);
    becken().Freigabe = f.freigabe;
    schritte(3);
    ASSERT_EQ(feld().Eingaben.size(), 3u);
    EXPECT_EQ(int{feld().Eingaben[0].Anforderung[0]}, 0) << "not released before the pool answered";
    for (size_t i = 1; i < 3; ++i) {
      const TKollektorfeldSBDaten& d = feld().Eingaben[i];
      const SchwimmbadKopplung& vorher = becken().Eingaben[i - 1];
      EXPECT_EQ(int{d.Anforderung[0]}, int{f.freigabe});
      EXPECT_NEAR(d.TReferenz[0], vorher.tBecken + 0.1, 1e-12);
      EXPECT_NEAR(d.TZiel[0], vorher.tBecken + 2.1, 1e-12);
      EXPECT_NEAR(d.TRuecklauf[0], vorher.tBecken + 0.1, 1e-12);
      EXPECT_EQ(becken().Eingaben[i].massenstromSolar, f.massenstrom);
    }
    EXPECT_NEAR(wert(4), f.q, 1e-9);
    EXPECT_NEAR(wert(3), f.q, 1e-9);
    EXPECT_EQ(wert2(3), 3000.0);
    EXPECT_NEAR(wert(2), f.q, 1e-9);
    EXPECT_NEAR(wert2(2), f.q, 1e-9) << "no boiler heat";
    EXPECT_EQ(anlage().Laufsummen().MinutenKollektorkreis, f.freigabe ? 12 : 0);
  }
}

// The year loop computes a minute again in finer steps: pool, exchanger and
// boiler start the second attempt from the records the first one found.
TEST_F(SAsbMitWTTest, ARepeatedMinuteStartsFromTheFirstAttemptsRecords) {
  neueAnlage();
  becken().MitNachheizung = 1;
  becken().Verlauf = {{17.0, 1}, {18.0, 1}, {19.0, 1}, {19.5, 1}};
  bereiteVor();
  schritte(2);
  anlage().rechne(zeitpunkt(732, 6), nullptr);
  anlage().rechne(zeitpunkt(732, 6), nullptr);
  ASSERT_EQ(becken().Eingaben.size(), 4u);
  const auto gleich = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  EXPECT_TRUE(gleich(becken().Eingaben[2], becken().Eingaben[3]));
  EXPECT_TRUE(gleich(wt().Eingaben[2], wt().Eingaben[3]));
  EXPECT_TRUE(gleich(kessel().Eingaben[2], kessel().Eingaben[3]));
  // The first attempt had changed all three (the boiler heated).
  EXPECT_EQ(kessel().Eingaben[2].TVorlauf, 39.0);
  // The next minute starts from the second attempt.
  anlage().rechne(zeitpunkt(738, 6), nullptr);
  EXPECT_EQ(becken().Eingaben[4].tBecken, 19.5);
  EXPECT_EQ(kessel().Eingaben[4].TVorlauf, 40.0);
}

// q = 2090 W. Without a reference system and with auxiliary heating the
// saving is the boiler's fuel at the boiler's efficiency of the step (0.8);
// with a reference system, or without auxiliary heating, the reference's
// fuel at its efficiency (0.5). On the upper heating value with "Ho", on
// the lower with "Hu".
TEST_F(SAsbMitWTTest, SavesTheFuelAtTheEfficiencyTheBlockAndTheBoilerGive) {
  struct Fall {
    const char* name;
    uint8_t referenz, nachheizung, bezugHu;
    const char* brennstoff;
    double nutzungsgrad, heizwert, co2;
  };
  const Fall faelle[] = {
      {"boiler, upper heating value", 0, 1, 0, "Kesseloel", 0.8, 32e6, 8e-8},
      {"boiler, lower heating value", 0, 1, 1, "Kesseloel", 0.8, 30e6, 8e-8},
      {"reference with auxiliary heating", 1, 1, 0, "Testgas", 0.5, 38e6, 7.5e-8},
      {"reference without auxiliary heating", 1, 0, 1, "Testgas", 0.5, 36e6, 7.5e-8},
      {"no reference, no auxiliary heating", 0, 0, 0, "Kesseloel", 0.5, 32e6, 8e-8},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neueAnlage();
    becken().MitNachheizung = f.nachheizung;
    TSystemdaten& block = anlage().Systemdatenblock();
    block.Referenzflag = f.referenz;
    block.Referenznutzungsgrad = 0.5;
    block.BezugHu = f.bezugHu;
    block.Referenzbrennstoff.Name = "Testgas";
    block.Referenzbrennstoff.Heizwert = 36e6;
    block.Referenzbrennstoff.Brennwert = 38e6;
    block.Referenzbrennstoff.CO2Emission = 7.5e-8;
    block.Referenzbrennstoff.Einheitencode = 6;
    bereiteVor();
    EXPECT_EQ(anlage().Brennstoff().Name.str(), f.brennstoff);
    EXPECT_NE(anlage().getErgrecListe()[0]->Kurzname.str().find(f.brennstoff), std::string::npos);
    schritte(2);
    const double leistung = 0.1 * 4180.0 * 5.0 / f.nutzungsgrad;
    EXPECT_NEAR(wert(0), leistung / f.heizwert, 1e-15);
    EXPECT_NEAR(wert(1), leistung * f.co2, 1e-15);
  }
}

TEST_F(SAsbMitWTTest, ReportsAFailingStepAndRefusesARunWithAnEmptyPlace) {
  bereiteAnlage(true);
  becken().Wirft = true;
  EXPECT_NO_THROW(anlage().rechne(zeitpunkt(720, 6), nullptr));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Rechenfehler"), std::string::npos);

  for (const char* klasse : {"Tbrenner_mod", "TexternerWt"}) {
    SCOPED_TRACE(klasse);
    meldungen.Meldungen.clear();
    TPoolAttrappenFabrik::Fehlend = {klasse};
    neueAnlage();
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    EXPECT_FALSE(bereit);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    const std::string gruppe = klasse == std::string("Tbrenner_mod") ? "\"Kessel\"" : "\"externerWT\"";
    EXPECT_NE(meldungen.Meldungen[0].Text.find(gruppe), std::string::npos) << meldungen.Meldungen[0].Text;
    anlage().initrechne(true, nullptr);
    EXPECT_NO_THROW(anlage().rechne(zeitpunkt(720, 6), nullptr));
  }
}

// The hour computes weather and field only, the field released with its
// second class unless the pool is above its maximum.
TEST_F(SAsbMitWTTest, TheHourStepsWeatherAndFieldOnlyAndLeavesThePoolAlone) {
  TSAsb_mitWT& a = bereiteAnlage(true);
  const double tVorher = a.Poolsatz().tBecken;
  a.kurzrechne(zeitpunkt(720, 60), nullptr);
  EXPECT_EQ(wetter().Stunden, 1);
  EXPECT_EQ(feld().Stunden, 1);
  EXPECT_EQ(becken().Schritte, 0);
  EXPECT_TRUE(kessel().Eingaben.empty());
  EXPECT_EQ(a.Poolsatz().tBecken, tVorher);
  EXPECT_EQ(int{feld().Eingaben.back().Anforderung[0]}, 2);
  EXPECT_FALSE(a.hatStundenmodell());
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
}

TEST_F(SAsbMitWTTest, SchemeCodesByAuxiliaryHeatingAndManufacturer) {
  struct Fall {
    bool nachheizung;
    const char* hersteller;
    const char* bisher;
    const char* code;
  };
  const Fall faelle[] = {
      {false, "Standard", "", "B6.1"},
      {true, "Standard", "B6.1", "B6.2"},
      {false, "marbeck international kg", "", "Marbeck B6.1"},
      {true, "Marbeck International KG", "", "Marbeck B6.2"},
      {false, "Bramwick", "", "BRA B6.1"},
      {true, "BRAMWICK", "", "BRA B6.2"},
      {false, "Solvinor", "", "SVN B6.1"},
      {true, "Solvinor", "", "SVN B6.2"},
      {true, "Corvell GmbH", "COR B6", "COR B6"},
      {false, "Corvell Italy", "", ""},
      {true, "Brisset Loval", "BL 6", "BL 6"},
      {true, "Brisset Loval", "", "B6.2"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.hersteller) + " " + f.bisher);
    EXPECT_EQ(SAsbMitWTTypkennung(f.nachheizung, f.hersteller, f.bisher), f.code);
  }
  // The system writes its code into its identity, which then names its
  // picture.
  TSAsb_mitWT& a = neueAnlage();
  a.getKennungPtr()->BildnameFest = 1;
  Ladeinfo info;
  a.getladeinfoZeile(info);
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "B6.1");
  EXPECT_EQ(int{a.getKennungPtr()->BildnameFest}, 0);
  a.Parameter().Nachheizung = 1;
  a.getladeinfoZeile(info);
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "B6.2");
}

// Element 39 is the field's heat to the pool, 10 the boiler's primary
// energy, 42 the boiler's heat; element 4 is 39 + 6 + 5. "B6.1" hides the
// boiler's picture and arrows, "B6.2" shows them.
TEST_F(SAsbMitWTTest, FillsTheEnergyBalanceAndHidesTheBoilerOnlyWithoutAuxiliaryHeating) {
  for (const bool nachheizung : {false, true}) {
    SCOPED_TRACE(nachheizung);
    TSAsb_mitWT& a = neueAnlage();
    a.Parameter().Nachheizung = nachheizung ? 1 : 0;
    feld().setzeKollektorjahr();
    feld().E("E-KK").Jahr = 3700.0;
    feld().E("E-KK->SB").Jahr = 3600.0;
    kessel().E("PE-WaErmeerzeuger").Jahr = 2500.0;
    a.getErgrecListe()[5]->Jahr = 2000.0;
    becken().E("WV-SB").Jahr = 12000.0;
    becken().E("E-SB Strahlung").Jahr = 8800.0;

    TEnergiebilanz w{};
    a.geturkompdata(DatenIdEnergiebilanz, w.data());
    EXPECT_EQ(w[0], 8000.0);
    EXPECT_EQ(w[1], 1500.0);
    EXPECT_EQ(w[2], 2500.0);
    EXPECT_EQ(w[3], 3600.0 + 200.0 + 100.0);
    EXPECT_EQ(w[6], 0.0);
    EXPECT_EQ(w[9], 2500.0);
    EXPECT_EQ(w[38], 3600.0);
    EXPECT_EQ(w[39], 12000.0);
    EXPECT_EQ(w[40], 8800.0);
    EXPECT_EQ(w[41], 2000.0);
    EXPECT_EQ(w[68], 9000.0);

    const TPoolSchema schema(a);
    EXPECT_EQ(schema.sichtbar("arrow", 10), nachheizung);
    EXPECT_EQ(schema.sichtbar("arrow", 42), nachheizung);
    EXPECT_EQ(schema.sichtbar("graphic", 5), nachheizung);
    EXPECT_TRUE(schema.sichtbar("arrow", 39));
    EXPECT_TRUE(schema.sichtbar("graphic", 3));
  }
}

// The check compares the field's and the boiler's heat with the heat the
// streams brought into the pool, and carries the system efficiency and the
// pool's solar fraction.
TEST_F(SAsbMitWTTest, TheBalanceCheckComparesFieldAndBoilerWithWhatThePoolTook) {
  TSAsb_mitWT& a = neueAnlage();
  feld().Kreis().E("G Bezug, Versch.").Jahr = 8000.0;
  feld().E("E-KK").Jahr = 3600.0;
  feld().E("E-KK->SB").Jahr = 3600.0;
  kessel().E("E-Kess").Jahr = 2000.0;
  becken().E("WV-SB").Jahr = 12000.0;
  becken().E("E-SB Strahlung").Jahr = 8800.0;
  becken().E("E-SB Inhalt").Jahr = 2400.0 - 56.0;
  Ergrec& nutzung = *a.getErgrecListe()[3];
  nutzung.Jahr = 3600.0;
  nutzung.Jahr2 = 9000.0;
  Ergrec& deckung = *a.getErgrecListe()[2];
  deckung.Jahr = 3600.0;
  deckung.Jahr2 = 5600.0;
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_EQ(satz.Klassenname.str(), "Tsasb_mitWT");
  EXPECT_EQ(double{satz.Einstrahlung}, 8000.0);
  EXPECT_EQ(double{satz.Kollektorkreiswaerme}, 3600.0);
  EXPECT_EQ(double{satz.Kesselwaerme}, 2000.0);
  EXPECT_EQ(double{satz.EnergieEin}, 5600.0);
  EXPECT_EQ(double{satz.EnergieAus}, 2344.0 - 8800.0 + 12000.0);
  EXPECT_NEAR(double{satz.RelativeDifferenz}, 56.0 / 5600.0, 1e-12);
  EXPECT_NEAR(double{satz.Systemnutzungsgrad}, 0.4, 1e-12);
  EXPECT_NEAR(double{satz.Deckungsanteil}, 3600.0 / 5600.0, 1e-12);
  EXPECT_EQ(double{satz.Kollektornutzungsgrad}, 0.0);
}

// Field 190 pixels below the origin, then pool and exchanger each at the
// previous picture's corner raised by 90 and 50 pixels, the boiler beside
// the exchanger with its flow at the exchanger's; without auxiliary heating
// neither exchanger nor boiler.
TEST_F(SAsbMitWTTest, DrawsFieldPoolExchangerAndBoilerCornerToCorner) {
  for (const bool nachheizung : {true, false}) {
    SCOPED_TRACE(nachheizung);
    TSAsb_mitWT& a = neueAnlage();
    a.Parameter().Nachheizung = nachheizung ? 1 : 0;
    TPunkt ende;
    a.initpaint({10, 20}, ende, true);
    EXPECT_EQ(feld().Gezeichnet.X, 10);
    EXPECT_EQ(feld().Gezeichnet.Y, 210);
    EXPECT_EQ(becken().Gezeichnet.X, 110);
    EXPECT_EQ(becken().Gezeichnet.Y, 270 - 90);
    if (nachheizung) {
      EXPECT_EQ(wt().Gezeichnet.X, 210);
      EXPECT_EQ(wt().Gezeichnet.Y, 240 - 50);
      // 16 px right of the exchanger, its flow connection (15 px below its
      // top) level with the exchanger's (60 px below its top).
      EXPECT_EQ(kessel().Gezeichnet.X, 310 + 16);
      EXPECT_EQ(kessel().Gezeichnet.Y, 190 + 60 - 15);
    } else {
      EXPECT_EQ(wt().Gezeichnet.X, -1);
      EXPECT_EQ(kessel().Gezeichnet.X, -1);
    }
  }
}

TEST_F(SAsbMitWTTest, ThePlantRoomTemperatureComesThroughId26) {
  neueAnlage();
  double t = 14.5;
  anlage().seturkompdata(26, &t);
  EXPECT_EQ(anlage().Parameter().TUmgebung, 14.5);
}

}  // namespace
