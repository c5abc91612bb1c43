// The pool system without heat exchanger with stand-ins for its weather,
// collector field and pool: what it hands from record to record in a step,
// the hour, the savings, its refusals, its balance, schema, scheme and
// identity.
#include "plugins/poollib/sasb_ohnewt.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/poollib/tests/poolattrappen.h"

namespace {

class SAsbOhneWTTest : public PoolAttrappenTest {
 protected:
  TSAsb_ohneWT& neueAnlage() {
    erzeugeAnlage("Tsasb_ohneWT");
    return anlage();
  }
  TSAsb_ohneWT& anlage() { return static_cast<TSAsb_ohneWT&>(*m_anlage); }
  TPoolAttrappeWetter& wetter() { return platz<TPoolAttrappeWetter>(SBPlatzWetter); }
  TPoolAttrappeFeld& feld() { return platz<TPoolAttrappeFeld>(SBPlatzKollektorfeld); }
  TPoolAttrappeBecken& becken() { return platz<TPoolAttrappeBecken>(SBPlatzSchwimmbad); }
};

TEST_F(SAsbOhneWTTest, ANewSystemHasItsIdentityPlacesAndDefaults) {
  TSAsb_ohneWT& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "Tsasb_ohneWT");
  EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
  EXPECT_EQ(int32_t{k.Klassenindex}, 1);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Optionen.str(), "WW=0;Hzg=0;WWSpAlt=0;KombiSp=0;SB=1;Puffer=0");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 32);
  ASSERT_EQ(a.getUnterkomponenten().size(), 3u);
  EXPECT_EQ(double{a.Parameter().TUmgebung}, 20.0);
  EXPECT_EQ(int{a.Parameter().Merker9}, 1);
  EXPECT_EQ(int{a.Systemdatenblock().Referenzflag}, 1);
  EXPECT_EQ(int{a.Systemdatenblock().DienstSB}, 1);
  const char* namen[] = {"Einsp. Erdgas", "Verm. CO2-Emissionen", "Nutzungsgrad", "E-SB Solar"};
  const int arten[] = {6, 10, 5, 1};
  ASSERT_EQ(a.getErgrecListe().size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const Ergrec& e = *a.getErgrecListe()[i];
    EXPECT_EQ(e.Kurzname.str(), namen[i]);
    EXPECT_EQ(int{e.Einheit}, arten[i]);
    EXPECT_EQ(int{e.Ausgabe}, 2);
    EXPECT_EQ(int{e.Bilanzkategorie}, 0) << "the field's E-KK is the balance's solar supply";
  }
  Ladeinfo info;
  a.getladeinfoZeile(info);
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "B6");
}

TEST_F(SAsbOhneWTTest, RefusesARunWhileAPlaceIsEmpty) {
  TPoolAttrappenFabrik::Fehlend = {"TSchwimmbad"};
  neueAnlage();
  EXPECT_EQ(anlage().getUnterkomponenten()[SBPlatzSchwimmbad], nullptr);
  bool bereit = true;
  anlage().vorausrechne(nullptr, bereit, nullptr);
  EXPECT_FALSE(bereit);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("\"Schwimmbad\""), std::string::npos);
  // Set-up and steps of a system that was not prepared do nothing.
  anlage().initrechne(true, nullptr);
  EXPECT_NO_THROW(anlage().rechne(zeitpunkt(720, 6), nullptr));
  EXPECT_EQ(feld().Schritte, 0);
}

TEST_F(SAsbOhneWTTest, RefusesARunWithoutHourlyClimateData) {
  neueAnlage();
  wetter().MitKlimadaten = false;
  bool bereit = true;
  anlage().vorausrechne(nullptr, bereit, nullptr);
  EXPECT_FALSE(bereit);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Klimadaten nicht gefunden");
  EXPECT_EQ(becken().Wetter, nullptr);
}

TEST_F(SAsbOhneWTTest, PreparesTheFieldWithoutHeatExchangerAndStartsThePoolFromRest) {
  neueAnlage();
  bereiteVor();
  EXPECT_EQ(feld().Konfig.WTOption, WTOptionOhne);
  EXPECT_NE(feld().Konfig.Wetter, nullptr);
  EXPECT_EQ(becken().Wetter, feld().Konfig.Wetter) << "the pool reads the same weather record";
  EXPECT_EQ(int{becken().Start.nachheizungMoeglich}, 0) << "no auxiliary heating to offer";
  const SchwimmbadKopplung& k = anlage().Poolsatz();
  EXPECT_EQ(k.tRuecklauf, 24.0);
  EXPECT_EQ(k.tBecken, 18.0);
  EXPECT_EQ(k.tBeckenAus, 18.0);
  EXPECT_EQ(int{k.solarFreigabe}, 0);
}

// Step by step: the field sees the pool after the previous step and runs
// only while the pool released it; the pool gets the field's stream and
// never an auxiliary one; q is what the pool counted.
TEST_F(SAsbOhneWTTest, HandsThePoolTheFieldsStreamOnlyWhileThePoolReleasesIt) {
  struct Fall {
    const char* name;
    uint8_t freigabe;  // the pool's answer in every step
    double massenstrom, q;
  };
  const Fall faelle[] = {
      {"released", 1, 0.1, 0.1 * 4180.0 * 5.0},
      {"out of season or above its maximum", 0, 0.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neueAnlage();
    bereiteVor();
    becken().Freigabe = f.freigabe;
    for (int i = 0; i < 3; ++i) anlage().rechne(zeitpunkt(720 + 6 * i, 6), nullptr);
    ASSERT_EQ(feld().Eingaben.size(), 3u);
    ASSERT_EQ(becken().Eingaben.size(), 3u);
    EXPECT_EQ(int{feld().Eingaben[0].Freigabe}, 0) << "not released before the pool answered";
    for (size_t i = 1; i < 3; ++i) {
      const TKollektorfeldDaten& d = feld().Eingaben[i];
      const SchwimmbadKopplung& vorher = becken().Eingaben[i - 1];
      EXPECT_EQ(int{d.Freigabe}, int{f.freigabe});
      EXPECT_NEAR(d.TReferenz, vorher.tBecken + 0.1, 1e-12);
      EXPECT_NEAR(d.TBasis, vorher.tBecken + 2.1, 1e-12);
      EXPECT_NEAR(d.TRuecklauf, vorher.tBecken + 0.1, 1e-12);
      EXPECT_EQ(d.TInnen, 20.0);
      EXPECT_EQ(becken().Eingaben[i].massenstromSolar, f.massenstrom);
    }
    for (const SchwimmbadKopplung& k : becken().Eingaben) EXPECT_EQ(k.massenstromNachheizung, 0.0);
    EXPECT_NEAR(wert(3), f.q, 1e-9);
    EXPECT_NEAR(wert(2), f.q, 1e-9);
    EXPECT_EQ(wert2(2), 3000.0);
    EXPECT_EQ(anlage().Laufsummen().MinutenKollektorkreis, f.freigabe ? 12 : 0);
  }
}

// q = 2090 W over the reference efficiency 0.5 is 4180 W of fuel power:
// per second 4180 / 38e6 of the fuel with "Bezogen auf Brennwert Ho", 4180 /
// 36e6 with "Hu"; the CO2 4180 W × the factor either way.
TEST_F(SAsbOhneWTTest, SavesTheReferenceFuelOnTheHeatingValueTheBlockRefersTo) {
  struct Fall {
    const char* name;
    uint8_t bezugHu;
    double heizwert;
  };
  const Fall faelle[] = {{"upper heating value", 0, 38e6}, {"lower heating value", 1, 36e6}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neueAnlage();
    TSystemdaten& block = anlage().Systemdatenblock();
    block.Referenznutzungsgrad = 0.5;
    block.BezugHu = f.bezugHu;
    block.Referenzbrennstoff.Name = "Testoel";
    block.Referenzbrennstoff.Heizwert = 36e6;
    block.Referenzbrennstoff.Brennwert = 38e6;
    block.Referenzbrennstoff.CO2Emission = 7.5e-8;
    block.Referenzbrennstoff.Einheitencode = 6;
    bereiteVor();
    const std::string kurzname = anlage().getErgrecListe()[0]->Kurzname.str();
    EXPECT_NE(kurzname.find("Testoel"), std::string::npos);
    EXPECT_EQ(kurzname, anlage().Brennstoff().EinsparungKurz.str()) << "the summary finds the record by it";
    anlage().rechne(zeitpunkt(720, 6), nullptr);
    anlage().rechne(zeitpunkt(726, 6), nullptr);
    EXPECT_NEAR(wert(0), 4180.0 / f.heizwert, 1e-15);
    EXPECT_NEAR(wert(1), 4180.0 * 7.5e-8, 1e-15);
  }
}

TEST_F(SAsbOhneWTTest, ReportsAFailingStepAndKeepsTheFailureInside) {
  neueAnlage();
  bereiteVor();
  becken().Wirft = true;
  EXPECT_NO_THROW(anlage().rechne(zeitpunkt(720, 6), nullptr));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Rechenfehler"), std::string::npos);
  EXPECT_EQ(anlage().Laufsummen().Schrittminuten, 0) << "the step is not counted";
}

// The hourly run computes weather and field only: the pool is not stepped
// and keeps its temperature; the field is released unless the pool is
// above its maximum.
TEST_F(SAsbOhneWTTest, TheHourStepsWeatherAndFieldOnlyAndLeavesThePoolAlone) {
  neueAnlage();
  bereiteVor();
  const double tVorher = anlage().Poolsatz().tBecken;
  anlage().kurzrechne(zeitpunkt(720, 60), nullptr);
  EXPECT_EQ(wetter().Stunden, 1);
  EXPECT_EQ(feld().Stunden, 1);
  EXPECT_EQ(becken().Schritte, 0);
  EXPECT_EQ(anlage().Poolsatz().tBecken, tVorher);
  EXPECT_EQ(int{feld().Eingaben.back().Freigabe}, 1);
  EXPECT_EQ(wert(3), 0.0);
  // Hence the hourly quick run refuses the system.
  EXPECT_FALSE(anlage().hatStundenmodell());
  EXPECT_THROW(PruefeStundenmodell(anlage()), std::runtime_error);
}

// Until the windows register the system's dialog, asking for it counts as
// cancelled and changes nothing.
TEST_F(SAsbOhneWTTest, WithoutItsDialogTheDialogCountsAsCancelled) {
  neueAnlage();
  int32_t code = 0;
  anlage().showdialog(code, nullptr);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(double{anlage().Parameter().TUmgebung}, 20.0);
}

TEST_F(SAsbOhneWTTest, ThePlantRoomTemperatureComesThroughId26) {
  neueAnlage();
  double t = 14.5;
  anlage().seturkompdata(26, &t);
  EXPECT_EQ(double{anlage().Parameter().TUmgebung}, 14.5);
}

// The annual values of the components and the system go into the balance:
// element 4 is 39 + 6 + 5, element 7 the field's E-KK.
TEST_F(SAsbOhneWTTest, FillsTheEnergyBalanceAndHidesTheBoilerInTheSchema) {
  neueAnlage();
  feld().setzeKollektorjahr();
  feld().E("E-KK").Jahr = 3700.0;
  anlage().getErgrecListe()[3]->Jahr = 3400.0;
  becken().E("WV-SB").Jahr = 12000.0;
  becken().E("E-SB Strahlung").Jahr = 8800.0;

  TEnergiebilanz w{};
  anlage().geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_EQ(w[0], 8000.0);
  EXPECT_EQ(w[1], 1500.0);
  EXPECT_EQ(w[2], 2500.0);
  EXPECT_EQ(w[3], 3400.0 + 200.0 + 100.0);
  EXPECT_EQ(w[4], 100.0);
  EXPECT_EQ(w[5], 200.0);
  EXPECT_EQ(w[6], 3700.0);
  EXPECT_EQ(w[38], 3400.0);
  EXPECT_EQ(w[39], 12000.0);
  EXPECT_EQ(w[40], 8800.0);
  EXPECT_EQ(w[68], 9000.0);
  EXPECT_EQ(w[9], 0.0);
  EXPECT_EQ(w[41], 0.0);

  const TPoolSchema schema(anlage());
  EXPECT_FALSE(schema.sichtbar("arrow", 10));
  EXPECT_FALSE(schema.sichtbar("arrow", 42));
  EXPECT_FALSE(schema.sichtbar("graphic", 5));
  EXPECT_TRUE(schema.sichtbar("arrow", 39));
  EXPECT_TRUE(schema.sichtbar("graphic", 3));
  // The pool's losses are the largest energy here.
  EXPECT_DOUBLE_EQ(schema.element("arrow", 40).attribute("width").as_double(), 40.0);
}

// The check compares the field's heat with the heat the stream brought into
// the pool: content change less passive gain plus losses.
TEST_F(SAsbOhneWTTest, TheBalanceCheckComparesTheFieldsHeatWithWhatThePoolTook) {
  neueAnlage();
  feld().Kreis().E("G Bezug, Versch.").Jahr = 8000.0;
  feld().E("E-KK").Jahr = 3700.0;
  becken().E("WV-SB").Jahr = 12000.0;
  becken().E("E-SB Strahlung").Jahr = 8800.0;
  becken().E("E-SB Inhalt").Jahr = 500.0 - 37.0;
  Bilanzpruefsatz satz{};
  anlage().bilanzpruefen(&satz);
  EXPECT_EQ(satz.Klassenname.str(), "Tsasb_ohneWT");
  EXPECT_EQ(double{satz.Einstrahlung}, 8000.0);
  EXPECT_EQ(double{satz.Solarwaerme}, 3700.0);
  EXPECT_EQ(double{satz.EnergieEin}, 3700.0);
  EXPECT_EQ(double{satz.EnergieAus}, 463.0 - 8800.0 + 12000.0);
  EXPECT_NEAR(double{satz.RelativeDifferenz}, 37.0 / 3700.0, 1e-12);
  EXPECT_EQ(double{satz.Inhaltsaenderung[0]}, 0.0);
}

TEST_F(SAsbOhneWTTest, DrawsTheFieldBelowTheOriginAndThePoolAtItsCorner) {
  neueAnlage();
  TPunkt ende;
  anlage().initpaint({10, 20}, ende, true);
  EXPECT_EQ(feld().Gezeichnet.X, 10);
  EXPECT_EQ(feld().Gezeichnet.Y, 210);
  EXPECT_EQ(becken().Gezeichnet.X, 110);
  EXPECT_EQ(becken().Gezeichnet.Y, 270 - 90);
}

TEST_F(SAsbOhneWTTest, TheQuickDesignNamesTheSystemAndPassesWeatherAndField) {
  neueAnlage();
  auto assi = std::make_unique<TQUEL_assiData>();
  anlage().TSSchnellauslegung(1, assi.get());
  EXPECT_EQ(assi->Variantenname.str(), "Testanlage");
  EXPECT_EQ(assi->Merkmale.str(), "WW=0;Hzg=0;WWSpAlt=0;KombiSp=0;SB=1;Puffer=0");
  EXPECT_EQ(double{assi->Auslegungswert}, 0.5);
  EXPECT_EQ(int{assi->MitHeizung}, 0);
  EXPECT_EQ(int{assi->MitWarmwasser}, 1);
  EXPECT_EQ(int{assi->MitSchwimmbad}, 0);
  EXPECT_EQ(int{assi->KesselBehalten}, 1);
  assi->Variantenname = "Neu";
  anlage().TSSchnellauslegung(2, assi.get());
  EXPECT_EQ(anlage().getKennungPtr()->Name.str(), "Neu");
}

}  // namespace
