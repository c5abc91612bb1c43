// The type-A system with stand-ins for its five components: the sizing of
// the auxiliary loop, the refusal of runs it cannot do, the results of a
// step, a repeated minute, the energy-balance record and check, the scheme
// codes and the conversion of old stored blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "foundation/tests/testordner.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

namespace {

// Expected values: 0.2 m³ heated by 50 K in two hours is
// 0.2 * 1000 / 7200 * 4180 * 50 = 5805.6 W, whose flow at a 10 K spread is
// 0.1389 kg/s; 5 m³ turned over in six hours need 5000 / 21600 = 0.2315 kg/s.
TEST(SATypAZusatzkreis, TakesThePeakDayOrTheStoreTurnoverWhicheverNeedsMoreFlow) {
  struct Fall {
    const char* name;
    double tagesvolumen, solltemperatur, speichervolumen, leistung, massenstrom;
  };
  const Fall faelle[] = {
      {"the store's turnover needs more", 0.2, 60.0, 5.0, 5805.56, 0.23148},
      {"the peak day needs more", 0.2, 60.0, 0.3, 5805.56, 0.13889},
      {"no draw and no store", 0.0, 60.0, 0.0, 0.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TZusatzkreisAuslegung a = AuslegeZusatzkreis(f.tagesvolumen, f.solltemperatur, f.speichervolumen);
    EXPECT_NEAR(a.Leistung, f.leistung, 0.01);
    EXPECT_NEAR(a.Massenstrom, f.massenstrom, 1e-5);
  }
}

class SATypATest : public AttrappenAnlageTest {
 protected:
  TSAtypA& neueAnlage() {
    erzeugeAnlage("Tsatypa", PlatzKessel);
    return anlage();
  }
  TSAtypA& anlage() { return static_cast<TSAtypA&>(*m_anlage); }
  TAttrappeWetter& wetter() { return platz<TAttrappeWetter>(PlatzWetter); }
  TAttrappeVerbraucher& verbraucher() { return platz<TAttrappeVerbraucher>(PlatzVerbraucher); }
  TAttrappeFeld& feld() { return platz<TAttrappeFeld>(PlatzKollektorfeld); }
  TAttrappeSpeicher& speicher() { return platz<TAttrappeSpeicher>(PlatzSpeicher); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(PlatzKessel); }
};

TEST_F(SATypATest, RefusesARunWhileAPlaceIsEmptyAndThenDoesNothing) {
  TAttrappenFabrik::Fehlend = {"Tbrenner_mod"};
  neueAnlage();
  ASSERT_EQ(anlage().getUnterkomponenten().size(), 5u);
  EXPECT_EQ(anlage().getUnterkomponenten()[PlatzKessel], nullptr);

  bool bereit = true;
  anlage().vorausrechne(nullptr, bereit, nullptr);
  EXPECT_FALSE(bereit);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("\"Kessel\""), std::string::npos);
  EXPECT_EQ(wetter().Vorausrechnungen, 0) << "refused before any component is prepared";

  // The hourly run of a variant sets up and steps without asking.
  feld().Leistung = 1000.0;
  anlage().initrechne(true, nullptr);
  anlage().rechne(zeitpunkt(720, 6), nullptr);
  Kurzbilanz summe{};
  anlage().kurzrechne(zeitpunkt(720, 60), &summe);
  EXPECT_EQ(wert(4), 0.0);
  EXPECT_EQ(summe, Kurzbilanz{});
}

TEST_F(SATypATest, RefusesARunWithoutHourlyClimateData) {
  neueAnlage();
  wetter().MitKlimadaten = false;
  bool bereit = true;
  anlage().vorausrechne(nullptr, bereit, nullptr);
  EXPECT_FALSE(bereit);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Klimadaten nicht gefunden");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtWarning);
  EXPECT_EQ(feld().Vorausrechnungen, 0);
}

TEST_F(SATypATest, ReportsAFailingStepAndKeepsTheFailureInside) {
  neueAnlage();
  bereiteVor();
  feld().Leistung = 800.0;
  kessel().Wirft = true;
  EXPECT_NO_THROW(anlage().rechne(zeitpunkt(720, 6), nullptr));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Rechenfehler"), std::string::npos);
  EXPECT_EQ(wert(4), 0.0) << "the step's results are not written";
  EXPECT_EQ(anlage().Laufsummen().Schrittminuten, 0);
}

// One step with the solar heat Qs = 800 W, the efficiency 0.8 of the boiler
// or 0.5 of the reference heat generator: the fuel power saved is Qs / eta,
// its amount that over the heating value the run counts with, the CO2 that
// power times the fuel's factor. The solar fraction counts the element's heat
// as auxiliary heat in the minute step only.
TEST_F(SATypATest, CountsTheSavingsOfAStepInTheChosenFuelAndHeatingValue) {
  struct Fall {
    const char* name;
    bool stuendlich;
    uint8_t bezugHu, referenz;
    double solar, zusatz, heizstab;
    double einsparung, co2, nenner;
    int32_t kollektorminuten;
  };
  const Fall faelle[] = {
      {"lower heating value", false, 1, 0, 800, 300, 0, 800 / 0.8 / 36e6, 800 / 0.8 * 7.5e-8, 1100, 6},
      {"upper heating value", false, 0, 0, 800, 300, 0, 800 / 0.8 / 38e6, 800 / 0.8 * 7.5e-8, 1100, 6},
      {"the hour always on the lower value", true, 0, 0, 800, 300, 0, 800 / 0.8 / 36e6, 800 / 0.8 * 7.5e-8, 1100, 60},
      {"reference heat generator and fuel", false, 1, 1, 800, 300, 0, 800 / 0.5 / 10e6, 800 / 0.5 * 5e-8, 1100, 6},
      {"no solar heat, an element", false, 1, 0, 0, 2000, 500, 0, 0, 2500, 0},
      {"the hour leaves the element out", true, 1, 0, 0, 2000, 500, 0, 0, 2000, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neueAnlage();
    TSystemdaten& block = anlage().Systemdatenblock();
    block.BezugHu = f.bezugHu;
    block.Referenzflag = f.referenz;
    block.Referenznutzungsgrad = 0.5;
    block.Referenzbrennstoff = Testoel();
    block.Referenzbrennstoff.Heizwert = 10e6;
    block.Referenzbrennstoff.CO2Emission = 5e-8;
    bereiteVor();
    feld().Leistung = f.solar;
    feld().Einstrahlung = 4000.0;
    kessel().Waerme = f.zusatz;
    speicher().Heizstab = f.heizstab;
    Kurzbilanz summe{};
    if (f.stuendlich)
      anlage().kurzrechne(zeitpunkt(720, 60), &summe);
    else
      anlage().rechne(zeitpunkt(720, 6), nullptr);

    EXPECT_NEAR(wert(0), f.einsparung, 1e-15);
    EXPECT_NEAR(wert(1), f.co2, 1e-15);
    EXPECT_EQ(wert(2), f.solar);
    EXPECT_EQ(wert2(2), f.nenner);
    EXPECT_EQ(wert(3), f.solar);
    EXPECT_EQ(wert2(3), 4000.0);
    EXPECT_EQ(wert(4), f.solar);
    EXPECT_EQ(wert(5), f.nenner - f.solar);
    EXPECT_EQ(anlage().Laufsummen().MinutenKollektorkreis, f.kollektorminuten);
    // The summary names the fuel the savings count in: the reference fuel
    // only when the reference is switched on.
    auto info = std::make_unique<TMainInfo>();
    anlage().getmaininfo(*info);
    EXPECT_EQ(info->Brennstoff.Heizwert == 10e6, f.referenz == 1);
    EXPECT_EQ(info->Brennstoff.EinsparungKurz.str(), anlage().getErgrecListe()[0]->Kurzname.str());
    GibKomponenteFrei(m_anlage);
  }
}

// The store takes three quarters of the 800 W offered in the hour; the rest
// goes back to the field for the next hour, and the totals get the hour.
TEST_F(SATypATest, HandsTheHeatTheStoreRefusedBackToTheFieldAndSumsTheHour) {
  neueAnlage();
  bereiteVor();
  feld().Leistung = 800.0;
  feld().Einstrahlung = 4000.0;
  speicher().SolarAnteil = 0.75;
  kessel().Waerme = 300.0;
  verbraucher().E("E-WW Vorg.").Wert = 350.0;
  verbraucher().E("E-TWW").Wert = 340.0;
  Kurzbilanz summe{};
  anlage().kurzrechne(zeitpunkt(720, 60), &summe);
  EXPECT_EQ(wert(4), 600.0);
  EXPECT_EQ(anlage().Schrittsaetze().Kollektorfeld.Leistung, 200.0);
  const Kurzbilanz erwartet = {4000, 600, 600, 0, 300, 300, 0, 0, 0, 0, 0, 0, 350, 340};
  EXPECT_EQ(summe, erwartet);
}

// A daily mean of exactly 14 °C is no heating day; the boiler learns it in
// both runs.
TEST_F(SATypATest, TellsTheBoilerItsHeatingSeasonBelowFourteenDegrees) {
  const std::pair<double, uint8_t> faelle[] = {{13.99, 1}, {14.0, 0}};
  for (const auto& [tagesmittel, heiztag] : faelle) {
    SCOPED_TRACE(tagesmittel);
    neueAnlage();
    wetter().Tagesmittel = tagesmittel;
    bereiteVor();
    anlage().rechne(zeitpunkt(720, 6), nullptr);
    Kurzbilanz summe{};
    anlage().kurzrechne(zeitpunkt(780, 60), &summe);
    ASSERT_EQ(kessel().Eingaben.size(), 2u);
    EXPECT_EQ(kessel().Eingaben[0].Heiztag, heiztag);
    EXPECT_EQ(kessel().Eingaben[1].Heiztag, heiztag);
    GibKomponenteFrei(m_anlage);
  }
}

// When the year loop computes a minute again, it puts back what the system
// registered: the second pass hands store and boiler the records of the
// first, and the step sums count the minute once.
TEST_F(SATypATest, ARepeatedMinuteStartsFromTheSameRecords) {
  neueAnlage();
  bereiteVor();
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(anlage());
  TSimZeit zeit = zeitpunkt(720, 6);
  for (int i = 0; i < 3; ++i) {  // the latch and the outlets move
    zustand.Vorbereiten(zeit.Zaehler);
    anlage().rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
  }
  zustand.Vorbereiten(zeit.Zaehler);
  anlage().rechne(zeit, nullptr);
  zustand.Vorbereiten(zeit.Zaehler);
  zeit.Schritt = 1;
  anlage().rechne(zeit, nullptr);

  const auto& s = speicher().Eingaben;
  const auto& k = kessel().Eingaben;
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[4].NachheizungEin, s[3].NachheizungEin);
  EXPECT_EQ(s[4].NHVorlauf, s[3].NHVorlauf);
  EXPECT_EQ(s[4].NHMassenstrom, s[3].NHMassenstrom);
  EXPECT_EQ(s[4].WWAustritt, s[3].WWAustritt);
  EXPECT_EQ(k[4].TVorlauf, k[3].TVorlauf);
  EXPECT_EQ(k[4].Anforderung, k[3].Anforderung);
  EXPECT_NE(s[3].NachheizungEin, s[2].NachheizungEin) << "the stand-in's latch moves from step to step";
  EXPECT_EQ(anlage().Laufsummen().Schrittminuten, 3 * 6 + 1);

  // With the boiler's day and the store's demand the boiler's water flows at
  // the design flow of 160 l heated by 40 K in two hours at a 10 K spread;
  // without demand nothing flows.
  const size_t mit = s[3].NachheizungEin ? 3 : 2, ohne = 5 - mit;
  EXPECT_NEAR(s[mit].NHMassenstrom, 0.16 * 1000 / 7200 * 4180 * 40 / 41800, 1e-12);
  EXPECT_EQ(s[mit].NHVorlauf, k[mit].TVorlauf);
  EXPECT_EQ(s[ohne].NHMassenstrom, 0.0);
}

// Annual values put into the stand-ins' records [Wh]; the balance of the
// store: in = E-KK + E-Kess + E-el HS − E-SP Inhalt, out = E-TWW + E-Zirk +
// WV-SP.
TEST_F(SATypATest, ChecksTheStoresBalanceWithCirculationAndElement) {
  struct Fall {
    const char* name;
    double kk, kess, heizstab, inhalt, tww, zirk, verluste;
    bool heizstabAktiv;
    double ein, aus, relativ;
    bool gemeldet;
  };
  const Fall faelle[] = {
      {"circulation and element close it", 1000, 500, 100, 50, 1200, 200, 150, true, 1550, 1550, 0, false},
      {"nothing flowed", 0, 0, 0, 0, 0, 0, 0, true, 0, 0, 0, false},
      {"an element not written counts 0", 1000, 500, 100, 50, 1200, 200, 150, false, 1450, 1550, -100.0 / 1450, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neueAnlage();
    kessel().Brennstoff.VerbrauchKurz = "E-Kess";  // a consumption record the stand-in has
    bereiteVor();
    feld().E("E-KK").Jahr = f.kk;
    kessel().E("E-Kess").Jahr = f.kess;
    speicher().E("E-el HS").Jahr = f.heizstab;
    if (!f.heizstabAktiv) speicher().E("E-el HS").Einheit = 0;  // a mean temperature is not copied
    speicher().E("E-SP Inhalt").Jahr = f.inhalt;
    speicher().E("WV-SP").Jahr = f.verluste;
    verbraucher().E("E-TWW").Jahr = f.tww;
    verbraucher().E("E-Zirk").Jahr = f.zirk;

    Bilanzpruefsatz satz;
    satz.Heizwaermebedarf = satz.Speicherverluste[1] = 99.0;  // cleared by the check
    meldungen.Nachrichten.clear();
    anlage().bilanzpruefen(&satz);
    EXPECT_EQ(satz.Klassenname.str(), "Tsatypa");
    EXPECT_EQ(satz.Name.str(), "Testanlage");
    EXPECT_EQ(satz.EnergieEin, f.ein);
    EXPECT_EQ(satz.EnergieAus, f.aus);
    EXPECT_EQ(satz.Differenz, f.ein - f.aus);
    EXPECT_DOUBLE_EQ(satz.RelativeDifferenz, f.relativ);
    EXPECT_EQ(satz.Zirkulation, f.zirk);
    EXPECT_EQ(satz.Heizwaermebedarf, 0.0);
    EXPECT_EQ(satz.Speicherverluste[1], 0.0);
    const bool gemeldet = !meldungen.Nachrichten.empty() &&
                          meldungen.Nachrichten[0].find("Ergrec nicht gefunden:E-el HS") != std::string::npos;
    EXPECT_EQ(gemeldet, f.gemeldet);
    EXPECT_EQ(meldungen.Nachrichten.size(), f.gemeldet ? 1u : 0u);
    GibKomponenteFrei(m_anlage);
  }
}

TEST_F(SATypATest, FillsTheEnergyBalanceFromItsComponentsAndNothingWithoutOne) {
  neueAnlage();
  bereiteVor();
  const std::pair<const char*, double> kreis[] = {{"G Brutto, Versch.", 9000}, {"G Bezug, Versch.", 8000},
                                                  {"WV-Koll opt", 2000},       {"WV-Koll therm", 1500},
                                                  {"WV-Koll Rohrinnen", 200},  {"WV-Koll RohrauSZen", 300}};
  for (const auto& [name, jahr] : kreis) feld().Kreis().E(name).Jahr = jahr;
  feld().E("E-KK").Jahr = 4000;
  speicher().E("WV-SP").Jahr = 400;
  speicher().E("E-el HS").Jahr = 50;
  kessel().E("PE-WaErmeerzeuger").Jahr = 1250;
  kessel().E("E-Kess").Jahr = 1000;
  verbraucher().E("E-Zirk").Jahr = 150;
  verbraucher().E("E-TWW").Jahr = 4300;

  TEnergiebilanz werte{};
  anlage().geturkompdata(DatenIdEnergiebilanz, werte.data());
  TEnergiebilanz erwartet{};
  erwartet[68] = 9000;
  erwartet[0] = 8000;
  erwartet[1] = 2000;
  erwartet[2] = 1500;
  erwartet[4] = 200;
  erwartet[5] = 300;
  erwartet[6] = 4000;
  erwartet[3] = 4000 + 300 + 200;
  erwartet[7] = 400;
  erwartet[12] = 50;
  erwartet[9] = 1250;
  erwartet[10] = 1000;
  erwartet[8] = 150;
  erwartet[11] = 4300;
  EXPECT_EQ(werte, erwartet);

  // A store without its element record: the balance cannot be filled, and
  // the caller's record stays as it was.
  speicher().getErgrecListe().pop_back();
  TEnergiebilanz unberuehrt;
  unberuehrt.fill(-7.0);
  TEnergiebilanz ziel = unberuehrt;
  EXPECT_THROW(anlage().geturkompdata(DatenIdEnergiebilanz, ziel.data()), QuelException);
  EXPECT_EQ(ziel, unberuehrt);
}

TEST_F(SATypATest, NamesItsSchemeByLanceAndManufacturer) {
  struct Fall {
    const char* name;
    const char* klasse;
    const char* hersteller;
    uint8_t lanze;
    const char* bisher;
    const char* erwartet;
    bool bekannt = false;  // the code names a type of the program's system-type table
  };
  const Fall faelle[] = {
      {"without a lance", "Tsatypa", "Standard", 0, "", "A1-Alt"},
      {"with a lance", "Tsatypa", "Standard", 1, "A1-Alt", "A1.1"},
      {"a manufacturer in any case", "Tsatypa", "DRESSEL & Co", 1, "", "DRE A1", true},
      {"a manufacturer's code the system-type table knows", "Tsatypa", "Lucchena", 0, "", "LCA A1", true},
      {"... another one", "Tsatypa", "Quentra", 0, "", "QTR A1", true},
      {"... and a third", "Tsatypa", "Dovrane", 0, "", "DOV A1", true},
      {"a manufacturer that keeps its code", "Tsatypa", "Corvell Italy", 1, "X 7", "X 7"},
      {"... even an empty one", "Tsatypa", "Corvell GmbH", 1, "", ""},
      {"one that keeps only a code it has", "Tsatypa", "Brisset Loval", 0, "", "A1-Alt"},
      {"... and has one", "Tsatypa", "Brisset Loval", 0, "BL 2", "BL 2"},
      {"another class keeps its own", "TSAtypAOW", "Dressel & CO", 1, "A1-OW", "A1-OW"},
      {"the class name is compared exactly", "TSATYPA", "Standard", 1, "A3", "A3"},
  };
  neueAnlage();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TKomponentenKennung& kennung = *anlage().getKennungPtr();
    kennung.Klassenname = f.klasse;
    kennung.Hersteller = f.hersteller;
    kennung.Typ = f.bisher;
    kennung.BildnameFest = 1;
    anlage().Parameter().Lanze = f.lanze;
    Ladeinfo zeilen;
    anlage().getladeinfoZeile(zeilen);
    EXPECT_EQ(kennung.Typ.str(), f.erwartet);
    EXPECT_EQ(kennung.BildnameFest, std::string(f.klasse) == "Tsatypa" ? 0 : 1);
    if (f.bekannt) {
      EXPECT_NE(AnlagentypNummer(f.erwartet), KeinAnlagentyp);
    }
  }
}

// A block stored before format 1002: the parameter record, then 1320 bytes
// of old system data and more. The parameters are read, the rest is passed
// over, and the system block keeps its defaults.
TEST_F(SATypATest, ReadsAPre1002BlockWithoutTakingItsOldSystemData) {
  neueAnlage();
  TKomponentenKennung kennung = *anlage().getKennungPtr();
  kennung.Version = 1001;
  kennung.Systemblockgroesse = 0;
  kennung.AnzahlErgrecs = 0;
  kennung.AnzahlUnterkomponenten = 0;
  constexpr size_t Altdaten = 1320 + 100;
  kennung.Parametergroesse = static_cast<int32_t>(sizeof(TSAtypAdata) + Altdaten);
  TSAtypAdata alt{};
  alt.TUmgebung = 17.5;
  alt.WWVorrang = 0;
  alt.Lanze = 1;
  const std::vector<uint8_t> muell(Altdaten, 0xAB);
  TKomponentenpuffer puffer;
  puffer.Schreibe(kennung);
  puffer.Schreibe(alt);
  puffer.Schreibe(muell.data(), muell.size());
  const size_t ende = puffer.Position();
  puffer.ZurueckAuf(0);

  TSAtypA geladen;
  ++Pfade().Urkompindex;
  geladen.laden(false, nullptr, puffer, nullptr);
  EXPECT_EQ(puffer.Position(), ende);
  EXPECT_EQ(geladen.Parameter().TUmgebung, 17.5);
  EXPECT_EQ(geladen.Parameter().Lanze, 1);
  EXPECT_EQ(geladen.Systemdatenblock().Referenznutzungsgrad, 0.78);
  EXPECT_EQ(geladen.Systemdatenblock().Referenzflag, 0);
  geladen.done();
}

// The scheme: the field 190 pixels below the origin, the store 110 above
// where the field's layout ends, the boiler where the store's ends at 20
// below the store's top, the consumer 20 right of and 70 above the store.
TEST_F(SATypATest, DrawsItsComponentsWhereTheSchemePutsThem) {
  neueAnlage();
  TPunkt ende;
  anlage().initpaint({10, 0}, ende, true);
  int32_t breite = 0, hoehe = 0;
  anlage().getPosition(breite, hoehe);
  EXPECT_EQ(breite, 280);
  EXPECT_EQ(hoehe, 280);
  const auto an = [](const TAttrappe& k) { return std::pair{k.Gezeichnet.X, k.Gezeichnet.Y}; };
  EXPECT_EQ(an(feld()), std::pair(10, 190));
  EXPECT_EQ(an(speicher()), std::pair(110, 140));
  EXPECT_EQ(an(kessel()), std::pair(218, 166));
  EXPECT_EQ(an(verbraucher()), std::pair(196, 71));
  EXPECT_EQ(an(wetter()), std::pair(-1, -1));
}

TEST_F(SATypATest, LeavesAnEmptyPlaceOutOfTheScheme) {
  TAttrappenFabrik::Fehlend = {"TKollektorfelder1"};
  neueAnlage();
  TPunkt ende;
  anlage().initpaint({10, 0}, ende, true);
  // The store then stands where the field would have begun.
  EXPECT_EQ(speicher().Gezeichnet.X, 10);
  EXPECT_EQ(speicher().Gezeichnet.Y, 80);
}

// A class built on the type draws its own scheme: the type leaves its
// components alone.
class TAbgeleiteteAnlage : public TSAtypA {};

TEST_F(SATypATest, AClassBuiltOnItDrawsNoComponents) {
  auto* abgeleitet = new TAbgeleiteteAnlage;
  m_anlage = abgeleitet;
  abgeleitet->init(true, "Abgeleitet", nullptr, nullptr, 0, 0);
  TPunkt ende;
  abgeleitet->initpaint({10, 0}, ende, true);
  for (const TKomponentenPlatz& platz : abgeleitet->getUnterkomponenten())
    EXPECT_EQ(static_cast<TAttrappe&>(*platz).Gezeichnet.X, -1);
}

}  // namespace
