// The combination-store system with stand-ins for its seven components:
// what a new system holds, how it binds and sizes its places, the split of
// its heats and the minute step's hand-over between the components.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "foundation/tests/testordner.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/schnellauslegung.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/plantlib/tests/kombiattrappen.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

namespace {

// A collector field stored with its own heat exchanger: it keeps the
// exchanger option it was last given and the one it was drawn with.
class TAttrappeFeldMitWT : public TAttrappeFeld {
 public:
  int32_t WTOption = WTOptionMit;
  int32_t GezeichnetMit = 0;
  void setparams(TSatz daten) override {
    if (const auto* k = empfangeSatz<TKollektorfeldKonfig>(daten)) WTOption = k->WTOption;
  }
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override {
    GezeichnetMit = WTOption;
    TAttrappeFeld::initpaint(ursprung, untenRechts, flag);
  }
};

// Makes the system and stand-ins of its places, leaving out the classes
// named in `Fehlend`; the store is of the class `Speicherklasse`.
struct TKombiFabrik {
  static inline std::set<std::string> Fehlend;
  static inline const char* Speicherklasse = "TKombiSpWT";
  static constexpr const char* Anlagenklasse = "Tsakombi";

  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    if (TAbstractKomp* k = ErzeugeHeizungsattrappe(klasse)) return k;
    TAbstractKomp* k = nullptr;
    if (klasse == "Tsakombi")
      k = new TSAKombi;
    else if (klasse == "TKombiSpWT")
      k = new TAttrappeKombi(Speicherklasse);
    else if (klasse == "TKollektorfelder1")
      k = new TAttrappeFeldMitWT;
    else
      return TAttrappenFabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
};

class SAKombiTest : public KombiAttrappenTest<TSAKombi, TKombiFabrik> {
 protected:
  TAttrappeFeld& feld() { return platz<TAttrappeFeld>(KombiPlatzKollektorfeld); }
};

TEST_F(SAKombiTest, ANewSystemHasItsIdentitySevenPlacesFourteenResultsAndDefaults) {
  TSAKombi& anlage = neueAnlage();
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
  EXPECT_EQ(k.Klassenname.str(), "Tsakombi");
  EXPECT_EQ(int32_t{k.Klassenindex}, 5);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=1;KombiSp=1;Puffer=0;Tank=0");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 152);
  // Shown with its heating before its first run.
  EXPECT_EQ(anlage.Parameter().HTKreis, 1);
  EXPECT_EQ(anlage.Parameter().NTKreis, 1);
  Ladeinfo zeile;
  anlage.getladeinfoZeile(zeile);
  EXPECT_EQ(k.Typ.str(), "A5-Alt");

  const auto& plaetze = anlage.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 7u);
  for (size_t i = 0; i < plaetze.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(plaetze[i]);
    EXPECT_TRUE(PasstInPlatz(SAKombiPlaetze[i], plaetze[i]->getKennungPtr()->Klassengruppe.str(),
                             plaetze[i]->getKennungPtr()->Klassenname.str()));
  }

  const char* const namen[] = {"Einsp. HeizoEl",    "Verm. CO2-Emissionen", "Deckung Ges.", "Deckung WW",
                               "Deckung Hzg",       "Nutzungsgrad",         "E Solar WW",   "E Solar Hzg",
                               "E-Kess WW",         "E-Kess Hzg",           "E-ZusatzHzg",  "E-Solar",
                               "E-Kessel-Speicher", "E-Kessel-Hzg"};
  const int32_t arten[] = {6, 10, 5, 5, 5, 5, 1, 1, 1, 1, 1, 1, 1, 1};
  const TErgrecListe& liste = anlage.getErgrecListe();
  ASSERT_EQ(liste.size(), std::size(namen));
  for (size_t i = 0; i < liste.size(); ++i) {
    SCOPED_TRACE(namen[i]);
    EXPECT_EQ(liste[i]->Kurzname.str(), namen[i]);
    EXPECT_EQ(int32_t{liste[i]->Einheit}, arten[i]);
  }

  std::memset(&anlage.Parameter(), 0xAB, sizeof anlage.Parameter());
  anlage.setzedefaultwerte(0, nullptr);
  const double raum = anlage.Parameter().Raumtemperatur;
  EXPECT_EQ(raum, 20.0);
  EXPECT_EQ(anlage.Parameter().WWVorrang, 1);
  EXPECT_EQ(anlage.Parameter().Reserve8[0], 0xAB) << "the other bytes stay as they were";
}

// A class built on this one makes its own identity and places.
TEST_F(SAKombiTest, AClassBuiltOnItGetsTheResultsButNoPlaces) {
  struct TAbgeleitet : TSAKombi {};
  TAbgeleitet anlage;
  anlage.init(true, "Abgeleitet", nullptr, nullptr, 0, 0);
  EXPECT_TRUE(anlage.getUnterkomponenten().empty());
  EXPECT_EQ(anlage.getErgrecListe().size(), size_t{TSAKombi::ErgAnzahl});
  EXPECT_NE(anlage.getKennungPtr()->Klassenname.str(), "Tsakombi");
  anlage.done();
}

// The store has no detail key and its external loop connected; it lists
// the firm's stores without buffer function.
TEST_F(SAKombiTest, BindsTheStoreWithItsSettingsAndTheFirmsFilter) {
  struct Fall {
    const char* hersteller;
    const char* filter;
  };
  const Fall faelle[] = {
      {"Standard", "Puff=0"},
      {"Dressel & CO", "FA=Dressel;Puff=0"},
      {"Corvell GmbH", "FA=Corvell;Puff=0"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.hersteller);
    TSAKombi& anlage = neueAnlage();
    anlage.getKennungPtr()->Hersteller = f.hersteller;
    anlage.setzekomponenten();
    EXPECT_EQ(speicher().Einstellung.Detail.str(), "");
    EXPECT_EQ(speicher().Einstellung.mitExternemKreis, 1);
    EXPECT_EQ(speicher().Anzeigename, f.filter);
  }
}

TEST_F(SAKombiTest, TheRoomTemperatureComesThroughId26AndTheCirculationGoesOutWithTheRunRecord) {
  TSAKombi& anlage = neueAnlage();
  double raum = 16.5;
  anlage.seturkompdata(26, &raum);
  const double gesetzt = anlage.Parameter().Raumtemperatur;
  EXPECT_EQ(gesetzt, 16.5);
  verbraucher().Zirkulation = 1;
  bereiteVor();
  TLaufsatz lauf{};
  anlage.getparams(&lauf);
  EXPECT_EQ(lauf.Weitere[0], 1);
}

// The boiler heats the peak day's volume from 10 °C in two hours; the flow
// is that power over a 10 K spread, or the store turned over in ten hours.
TEST_F(SAKombiTest, SizesTheBoilersLoadingByTheDrawOrByTheStore) {
  struct Fall {
    double tagesvolumen, soll, volumen, leistung, massenstrom;
  };
  const Fall faelle[] = {
      {0.2, 60.0, 0.8, 5805.5556, 0.138889},  // 0.2 m³ × 1000/7200 × 4180 × 50
      {0.1, 50.0, 6.0, 2322.2222, 0.166667},  // the store's 6000 l over 36000 s wins
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.volumen);
    neueAnlage();
    verbraucher().Tagesvolumen = f.tagesvolumen;
    verbraucher().Solltemperatur = f.soll;
    speicher().Volumen = f.volumen;
    bereiteVor();
    EXPECT_NEAR(anlage().Ladeleistung(), f.leistung, 1e-3);
    EXPECT_NEAR(anlage().Ladekreis(), f.massenstrom, 1e-6);
    const TKombiAuslegung a = speicher().Auslegung;
    EXPECT_EQ(a.Kollektorflaeche, 6.0);
    EXPECT_EQ(a.mitHeizung, 1);
  }
}

// The split of the heats, over circulation, the store's class, the heating
// circuits and the manufacturer marker.
TEST_F(SAKombiTest, SplitsOnlyWhereTheStoreAllowsItAndNeverForTheMarkedManufacturers) {
  for (uint8_t marker = 0; marker <= 7; ++marker) {
    const bool markerErlaubt = marker == 0 || marker == 6;
    for (bool zirkulation : {false, true})
      for (bool tank : {false, true})
        for (bool heizkreis : {false, true}) {
          SCOPED_TRACE(::testing::Message() << "marker " << int{marker} << " zirk " << zirkulation << " tank " << tank
                                            << " hk " << heizkreis);
          EXPECT_EQ(KombiTrennungMoeglich(zirkulation, tank, heizkreis, marker),
                    markerErlaubt && (!zirkulation || tank || !heizkreis));
        }
  }
  // Through the set-up: without the split the six records are switched off.
  struct Fall {
    const char* klasse;
    uint8_t zirkulation, markierung;
    bool trennung;
  };
  const Fall faelle[] = {
      {"TKombiSpWT", 1, 0, false},
      {"TKombiSpWT", 0, 0, true},
      {"TKombiSpTank", 1, 0, true},
      {"TKombiSpTank", 1, 3, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    TKombiFabrik::Speicherklasse = f.klasse;
    TSAKombi& anlage = neueAnlage();
    verbraucher().Zirkulation = f.zirkulation;
    anlage.getKennungPtr()->Markierung = f.markierung;
    bereiteVor();
    EXPECT_EQ(anlage.trennungMoeglich(), f.trennung);
    for (size_t i : {3u, 4u, 6u, 7u, 8u, 9u}) EXPECT_EQ(IstAktiv(ergebnis(i)), f.trennung) << i;
    EXPECT_TRUE(IstAktiv(ergebnis(TSAKombi::ErgSolar)));
  }
}

TEST_F(SAKombiTest, TheFeatureStringNamesTheStoreKindAndKeepsTheFirmOnlyWhereItWas) {
  EXPECT_EQ(KombiMerkmale("WW=1", "Standard", false), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=1;Puffer=0;Tank=0");
  EXPECT_EQ(KombiMerkmale("FA=Dressel & CO;WW=1", "Dressel & CO", true),
            "FA=Dressel & CO;WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=1;Puffer=0;Tank=1");
  EXPECT_EQ(KombiMerkmale("WW=1;Tank=0", "Dressel & CO", false), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=1;Puffer=0;Tank=0");

  TKombiFabrik::Speicherklasse = "TKombiSpTank";
  TSAKombi& anlage = neueAnlage();
  bereiteVor();
  EXPECT_EQ(anlage.Parameter().Tank, 1);
  EXPECT_EQ(anlage.getKennungPtr()->Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=1;Puffer=0;Tank=1");
}

// The minute step's hand-over as a table of hand-set children. The
// boiler's demand of the previous step gates whom it serves now.
TEST_F(SAKombiTest, TheBoilerServesStoreAndHeatingByThePreviousStepsRequests) {
  struct Fall {
    const char* name;
    bool vorrang, speicherFordert, heizungFordert;
    double angebotHzg;   // offered to the circuits in the second step [°C]
    double kesselstrom;  // the boiler's flow in the second step [kg/s]
    double ruecklauf;    // its return [°C]
    double soll;         // the set temperature of the second step [°C]
    double speichersoll = 62.0;  // what the store asks when it asks [°C]
  };
  // Store: 40 °C to the boiler, 35 °C on the heating side, asks 62 °C;
  // circuit: 0.05 kg/s at 30 °C return asking 45 °C and 0.15 at 25 asking 65.
  const double mww = 0.138889;  // the loading flow of 0.2 m³ at 60 °C
  const Fall faelle[] = {
      {"priority, store asks", true, true, true, 0.0, mww, 40.0, 62.0},
      {"no priority, both ask", false, true, true, 1.0, mww + 0.2, (mww * 40.0 + 0.2 * 35.0) / (mww + 0.2), 65.0},
      {"no priority, both ask, the store highest", false, true, true, 1.0, mww + 0.2,
       (mww * 40.0 + 0.2 * 35.0) / (mww + 0.2), 70.0, 70.0},
      {"no priority, only heating", false, false, true, 1.0, 0.2, 35.0, 65.0},
      {"nobody asks", false, false, false, 0.0, 0.0, 0.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neueAnlage();
    verbraucher().Tagesvolumen = 0.2;
    verbraucher().Solltemperatur = 60.0;
    bereiteVor();
    anlage().Parameter().WWVorrang = f.vorrang ? 1 : 0;
    speicher().Fordert = f.speicherFordert;
    speicher().Soll = f.speicherFordert ? f.speichersoll : -100.0;
    heizkreis().Antwort = Heizkreisschnittstelle{};
    if (f.heizungFordert) {
      heizkreis().Antwort.MassenstromHT = 0.05;
      heizkreis().Antwort.RuecklaufHT = 30.0;
      heizkreis().Antwort.VorlaufSollHT = 45.0;
      heizkreis().Antwort.MassenstromNT = 0.15;
      heizkreis().Antwort.RuecklaufNT = 25.0;
      heizkreis().Antwort.VorlaufSollNT = 65.0;
    }
    TSimZeit zeit = zeitpunkt(720, 1);
    anlage().rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
    anlage().rechne(zeit, nullptr);

    const std::vector<TKesselSchritt>& k = kessel().Eingaben;
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].Volumenstrom, 0.0) << "the first step follows a step without demand";
    EXPECT_EQ(k[0].TRuecklauf, 0.0);
    EXPECT_EQ(heizkreis().Eingaben[0].QuelleHT, 0.0);
    EXPECT_NEAR(k[1].Volumenstrom, f.kesselstrom, 1e-6);
    EXPECT_NEAR(k[1].TRuecklauf, f.ruecklauf, 1e-4);
    EXPECT_EQ(k[1].Solltemperatur, f.soll);
    // The circuits are offered the boiler's flow of the previous step.
    const double angebot = heizkreis().Eingaben[1].QuelleHT;
    EXPECT_EQ(angebot, f.angebotHzg > 0.0 ? k[0].TVorlauf + 1.0 : 0.0);
    const TKombiSchnittstelle& s = speicher().Eingaben[1];
    const double mhz = f.heizungFordert && !(f.vorrang && f.speicherFordert) ? 0.2 : 0.0;
    EXPECT_NEAR(s.mHzg, mhz, 1e-12);
    EXPECT_NEAR(s.THzgRL, mhz > 0.0 ? (0.05 * 30.0 + 0.15 * 25.0) / 0.2 : 0.0, 1e-12);
  }
}

// Daily mean 14.0 °C without heat demand is outside the heating season.
TEST_F(SAKombiTest, TheHeatingSeasonStartsBelowADailyMeanOf14) {
  struct Fall {
    double tagesmittel, bedarf;
    uint8_t heiztag;
  };
  const Fall faelle[] = {{14.0, 0.0, 0}, {13.9, 0.0, 1}, {20.0, 500.0, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.tagesmittel);
    neueAnlage();
    wetter().Tagesmittel = f.tagesmittel;
    heizwaerme().Bedarf = f.bedarf;
    bereiteVor();
    anlage().rechne(zeitpunkt(720, 1), nullptr);
    ASSERT_EQ(kessel().Eingaben.size(), 1u);
    EXPECT_EQ(kessel().Eingaben[0].Heiztag, f.heiztag);
  }
}

// The fuel saved: 2000 W of solar heat at the boiler's 80 % over the test
// oil's upper (38 MJ/l) or lower (36 MJ/l) heating value as the system data
// block asks in the minute step; the hour counts the store's 1500 W on the
// lower always.
TEST_F(SAKombiTest, TheSavingsCountOnTheHeatingValueTheSystemAsksForAndTheHourOnTheLower) {
  struct Fall {
    bool stunde;
    uint8_t bezugHu;
    double einsparung;  // [l/s]
  };
  const Fall faelle[] = {
      {false, 0, 2000.0 / 0.8 / 38e6},
      {false, 1, 2000.0 / 0.8 / 36e6},
      {true, 0, 1500.0 / 0.8 / 36e6},
      {true, 1, 1500.0 / 0.8 / 36e6},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << (f.stunde ? "hour" : "minute") << " BezugHu " << int{f.bezugHu});
    neueAnlage();
    bereiteVor();
    anlage().Systemdatenblock().Referenzflag = 0;
    anlage().Systemdatenblock().BezugHu = f.bezugHu;
    feld().Leistung = 2000.0;
    if (f.stunde) {
      Kurzbilanz summe{};
      anlage().kurzrechne(zeitpunkt(720, 60), &summe);
    } else {
      anlage().rechne(zeitpunkt(720, 1), nullptr);
    }
    EXPECT_DOUBLE_EQ(ergebnis(TSAKombi::ErgEinsparung).Wert, f.einsparung);
  }
}

// The results of a step from hand-set heats: 2000 W solar of which the
// store gave 500 W to the heating, the boiler at 50 °C after its first
// step feeding the standby part (40 °C back) and the heating side (35 °C).
TEST_F(SAKombiTest, TheResultsSplitTheHeatsWhereTheSplitIsPossible) {
  for (bool trennung : {true, false}) {
    SCOPED_TRACE(trennung);
    neueAnlage();
    verbraucher().Tagesvolumen = 0.2;
    verbraucher().Solltemperatur = 60.0;
    verbraucher().Zirkulation = trennung ? 0 : 1;
    bereiteVor();
    anlage().Parameter().WWVorrang = 0;
    speicher().Fordert = true;
    speicher().SolarHzg = 500.0;
    heizkreis().Antwort.MassenstromNT = 0.2;
    heizkreis().Antwort.RuecklaufNT = 30.0;
    heizkreis().Antwort.VorlaufSollNT = 45.0;
    feld().Leistung = 2000.0;
    feld().Einstrahlung = 5000.0;
    kessel().Nutzungsgrad = 0.8;
    TSimZeit zeit = zeitpunkt(720, 1);
    anlage().rechne(zeit, nullptr);
    anlage().Schrittsaetze().Kessel.TVorlauf = 50.0;
    NaechsterSchritt(zeit);
    anlage().rechne(zeit, nullptr);

    const double mww = anlage().Ladekreis();
    const double kww = 10.0 * mww * 4180.0, khz = 15.0 * 0.2 * 4180.0;
    const auto wert = [&](size_t i) { return ergebnis(i).Wert; };
    EXPECT_NEAR(wert(TSAKombi::ErgSolar), 2000.0, 1e-9);
    EXPECT_NEAR(wert(TSAKombi::ErgKesselSpeicher), kww, 1e-6);
    EXPECT_NEAR(wert(TSAKombi::ErgKesselHeizung), khz, 1e-6);
    EXPECT_NEAR(wert(TSAKombi::ErgZusatz), kww + khz, 1e-6);
    EXPECT_NEAR(ergebnis(TSAKombi::ErgDeckungGes).Wert2, 2000.0 + kww + khz, 1e-6);
    EXPECT_NEAR(ergebnis(TSAKombi::ErgNutzungsgrad).Wert2, 5000.0, 1e-9);
    EXPECT_EQ(wert(TSAKombi::ErgSolarWW), trennung ? 1500.0 : 0.0);
    EXPECT_EQ(wert(TSAKombi::ErgSolarHzg), trennung ? 500.0 : 0.0);
    EXPECT_NEAR(ergebnis(TSAKombi::ErgDeckungHzg).Wert2, trennung ? 500.0 + khz : 0.0, 1e-6);
  }
}

// The boiler's demand starts at 0 in every full set-up: a second run's
// first step equals the first run's.
TEST_F(SAKombiTest, ASecondRunStartsLikeTheFirst) {
  neueAnlage();
  bereiteVor();
  speicher().Fordert = true;
  const TSimZeit zeit = zeitpunkt(720, 1);
  anlage().rechne(zeit, nullptr);
  TSimZeit weiter = zeit;
  NaechsterSchritt(weiter);
  anlage().rechne(weiter, nullptr);
  ASSERT_EQ(anlage().Schrittsaetze().Kessel.Anforderung, 1);
  anlage().initrechne(true, nullptr);
  anlage().rechne(zeit, nullptr);
  const std::vector<TKesselSchritt>& k = kessel().Eingaben;
  ASSERT_EQ(k.size(), 3u);
  EXPECT_EQ(k[2].Volumenstrom, k[0].Volumenstrom);
  EXPECT_EQ(k[2].TRuecklauf, k[0].TRuecklauf);
  EXPECT_EQ(k[2].TVorlauf, k[0].TVorlauf);
  EXPECT_EQ(speicher().Eingaben[2].mKessel, speicher().Eingaben[0].mKessel);
  EXPECT_EQ(speicher().Eingaben[2].TWW, speicher().Eingaben[0].TWW);
}

// A minute computed again in finer steps starts from the records the first
// attempt started from.
TEST_F(SAKombiTest, ARepeatedMinuteStartsFromTheSameRecords) { pruefeWiederholteMinute(); }

// An empty place or weather without hourly values refuses the run with a
// warning; a set-up with an empty place does nothing.
TEST_F(SAKombiTest, AnEmptyPlaceOrMissingClimateRefusesTheRun) {
  struct Fall {
    const char* name;
    const char* fehlend;
    bool klimadaten;
    const char* text;
  };
  const Fall faelle[] = {
      {"no heating circuit", "THeizkreis", true, "Heizkreis"},
      {"no climate", "", false, "Klimadaten nicht gefunden"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TKombiFabrik::Fehlend = {f.fehlend};
    GibKomponenteFrei(m_anlage);
    m_anlage = ErzeugeKomponente("Solaranlagen", "Tsakombi");
    m_anlage->init(true, "Testanlage", nullptr, nullptr, 0, 0);
    wetter().MitKlimadaten = f.klimadaten;
    TVorbereitungen::Aufrufe.clear();
    meldungen.Meldungen.clear();
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    EXPECT_FALSE(bereit);
    EXPECT_TRUE(TVorbereitungen::Aufrufe.empty());
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_NE(meldungen.Meldungen[0].Text.find(f.text), std::string::npos);
  }
}

// The scheme code by the store, the heating circuits and the manufacturer;
// every code chosen is a row of the system-type table.
TEST_F(SAKombiTest, TheSchemeCodeFollowsStoreHeatingAndManufacturer) {
  struct Fall {
    bool tank, heizkreis;
    const char* hersteller;
    const char* bisher;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {true, true, "Standard", "", "A5.2"},
      {true, true, "dressel & co", "", "DRE A5.2"},
      {true, true, "Marbeck International KG", "", "Marbeck A5.2"},
      {true, true, "Bramwick", "", "BRA A5.2"},
      {true, true, "Solvinor", "", "SVN A5.2"},
      {true, true, "Lucchena", "", "LCA A5.2"},
      {true, true, "Dovrane", "", "DOV A5.2"},
      {true, true, "Quentra", "", "QTR A5.2"},
      {true, false, "Standard", "", "A5.3"},
      {true, false, "Dressel & CO", "", "DRE A5.3"},
      {true, false, "Marbeck International KG", "", "A5.3"},
      {false, true, "Standard", "", "A5-Alt"},
      {false, true, "Marbeck International KG", "", "Marbeck A5"},
      {false, false, "Standard", "", "A5.1"},
      {false, false, "Marbeck International KG", "", "A5.1"},
      {true, true, "Corvell GmbH", "A5.3", "A5.3"},
      {false, true, "Corvell Italy", "A5.2", "A5.2"},
      {true, true, "Brisset Loval", "", "A5.2"},
      {true, true, "Brisset Loval", "A5.1", "A5.1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << f.hersteller << " tank " << f.tank << " hk " << f.heizkreis);
    const std::string typ = KombiTypkennung(f.tank, f.heizkreis, f.hersteller, f.bisher);
    EXPECT_EQ(typ, f.erwartet);
    EXPECT_NE(AnlagentypNummer(typ), KeinAnlagentyp) << typ;
  }

  // Through the system: its own class sets the code, a class built on it
  // keeps its own.
  TKombiFabrik::Speicherklasse = "TKombiSpTank";
  TSAKombi& anlage = neueAnlage();
  bereiteVor();
  Ladeinfo zeilen;
  anlage.getladeinfoZeile(zeilen);
  EXPECT_EQ(anlage.getKennungPtr()->Typ.str(), "A5.2");
  anlage.getKennungPtr()->Klassenname = "TDRESATYPKOMBIPUFFER";
  anlage.getKennungPtr()->Typ = "eigen";
  anlage.getladeinfoZeile(zeilen);
  EXPECT_EQ(anlage.getKennungPtr()->Typ.str(), "eigen");
}

// The plain class gets the short description; a manufacturer's system
// built on it the long one with its manufacturer and test-report lines,
// Dressel's also the example store.
TEST_F(SAKombiTest, TheReportDescribesThePlainAndTheManufacturersSystems) {
  struct Fall {
    const char* klasse;
    bool lang, beispiel;
  };
  const Fall faelle[] = {
      {"Tsakombi", false, false},
      {"TDRESATYPKOMBIPUFFER", true, true},
      {"TKemmSATYPKOMBIPUFFER", true, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    TSAKombi& anlage = neueAnlage();
    anlage.getKennungPtr()->Klassenname = f.klasse;
    pugi::xml_document doc;
    pugi::xml_node bericht = doc.append_child("Bericht");
    anlage.SchreibeBericht(bericht);
    std::ostringstream text;
    doc.save(text);
    const std::string t = text.str();
    const bool lang = t.find("Solaranlage mit Kombispeicher zur Warmwasserbereitung") != std::string::npos;
    EXPECT_EQ(lang, f.lang) << t;
    EXPECT_EQ(!lang && t.find("Solaranlage mit Kombispeicher.") != std::string::npos, !f.lang) << t;
    // The manufacturer and the test explanation, but no test-report line
    // while its numbers are not known (never a bare "Nr.: und").
    EXPECT_EQ(t.find("Hersteller:") != std::string::npos, f.lang) << t;
    EXPECT_EQ(t.find("unabhaEngigen PruEfinstitut") != std::string::npos, f.lang) << t;
    EXPECT_EQ(t.find("PruEfbericht Nr."), std::string::npos) << t;
    EXPECT_EQ(t.find("KS 700 Beispiel") != std::string::npos, f.beispiel) << t;
  }
}

// The energy balance takes the children's annual values and the system's
// own boiler heats; a child without a record leaves the caller's record.
TEST_F(SAKombiTest, TheEnergyBalanceReadsTheChildrenAndTheSystemsBoilerHeats) {
  TSAKombi& anlage = neueAnlage();
  feld().E("E-KK").Jahr = 3000.0;
  feld().Kreis().E("WV-Koll Rohrinnen").Jahr = 40.0;
  feld().Kreis().E("WV-Koll RohrauSZen").Jahr = 60.0;
  feld().Kreis().E("G Bezug, Versch.").Jahr = 9000.0;
  speicher().E("WV-SP").Jahr = 400.0;
  speicher().E("E-SP Hzg RL").Jahr = 1500.0;
  verbraucher().E("E-Zirk").Jahr = 300.0;
  verbraucher().E("E-TWW").Jahr = 2400.0;
  kessel().E("PE-WaErmeerzeuger").Jahr = 12000.0;
  heizkreis().E("E-HK HT").Jahr = 2000.0;
  heizkreis().E("E-HK NT").Jahr = 6000.0;
  anlage.getErgrecListe()[TSAKombi::ErgKesselSpeicher]->Jahr = 1100.0;
  anlage.getErgrecListe()[TSAKombi::ErgKesselHeizung]->Jahr = 6500.0;
  TEnergiebilanz w{};
  anlage.geturkompdata(DatenIdEnergiebilanz, w.data());
  const std::array<std::pair<size_t, double>, 13> erwartet = {{{0, 9000.0},
                                                               {3, 3100.0},
                                                               {4, 40.0},
                                                               {5, 60.0},
                                                               {6, 3000.0},
                                                               {7, 400.0},
                                                               {8, 300.0},
                                                               {9, 12000.0},
                                                               {10, 1100.0},
                                                               {11, 2400.0},
                                                               {20, 6500.0},
                                                               {22, 6000.0},
                                                               {23, 1500.0}}};
  for (const auto& [element, wert] : erwartet) EXPECT_EQ(w[element], wert) << "element " << element + 1;
  EXPECT_EQ(w[21], 2000.0);

  TKombiFabrik::Fehlend = {"THeizkreis"};
  TSAKombi& ohne = neueAnlage();
  TEnergiebilanz unveraendert{};
  unveraendert.fill(7.0);
  EXPECT_THROW(ohne.geturkompdata(DatenIdEnergiebilanz, unveraendert.data()), QuelException);
  EXPECT_EQ(unveraendert[0], 7.0);
}

// Without the split the summary says so and the whole solar heat counts
// for hot water; with it, the split heats.
TEST_F(SAKombiTest, TheAnnualSummaryTakesTheSplitOrTheWholeSolarHeat) {
  for (bool trennung : {true, false}) {
    SCOPED_TRACE(trennung);
    TSAKombi& anlage = neueAnlage();
    verbraucher().Zirkulation = trennung ? 0 : 1;
    bereiteVor();
    const auto jahr = [&](size_t i, double wert, double bezug) {
      anlage.getErgrecListe()[i]->Jahr = wert;
      anlage.getErgrecListe()[i]->Jahr2 = bezug;
    };
    jahr(TSAKombi::ErgSolar, 2000.0, 0.0);
    jahr(TSAKombi::ErgSolarWW, 1200.0, 0.0);
    jahr(TSAKombi::ErgSolarHzg, 800.0, 0.0);
    jahr(TSAKombi::ErgDeckungGes, 2000.0, 8000.0);
    speicher().E("WV-SP").Jahr = 250.0;
    TMainInfo info{};
    info.EHeizstab = -1.0;
    anlage.getmaininfo(info);
    EXPECT_EQ(info.TrennungWW_hzg_nichtmgl, !trennung);
    EXPECT_EQ(info.ESolarWW, trennung ? 1200.0 : 2000.0);
    EXPECT_DOUBLE_EQ(info.DeckungGes, 0.25);
    EXPECT_EQ(info.ESpeicherverluste, 250.0);
    EXPECT_TRUE(info.Warmwasservorrang);
    EXPECT_TRUE(info.PufferSpohne);
    EXPECT_FALSE(info.Heizungohne);
  }
}

// A run without the split after one with it (the circulation switched on)
// reports no split: its summary and balance check equal those of a system
// that never ran with the split, not the split of the run before.
TEST_F(SAKombiTest, ARunWithoutTheSplitForgetsTheSplitOfTheRunBefore) {
  const auto jahr = [&](size_t i, double wert, double bezug) {
    anlage().getErgrecListe()[i]->Jahr = wert;
    anlage().getErgrecListe()[i]->Jahr2 = bezug;
  };
  struct Ergebnis {
    double deckungWW, deckungHzg, solarWW, solarHzg, solarwaerme;
  };
  // The second run's own result: 1500 Wh of solar heat.
  const auto ohneTrennung = [&]() {
    verbraucher().Zirkulation = 1;
    anlage().initrechne(true, nullptr);
    EXPECT_FALSE(anlage().trennungMoeglich());
    jahr(TSAKombi::ErgSolar, 1500.0, 0.0);
    TMainInfo info{};
    info.EHeizstab = -1.0;
    anlage().getmaininfo(info);
    Bilanzpruefsatz satz{};
    anlage().bilanzpruefen(&satz);
    return Ergebnis{info.DeckungWW, info.DeckungHzg, info.ESolarWW, info.ESolarHzg, double{satz.Solarwaerme}};
  };
  neueAnlage();
  bereiteVor();
  const Ergebnis nie = ohneTrennung();

  neueAnlage();
  bereiteVor();
  ASSERT_TRUE(anlage().trennungMoeglich());
  // What the first run summed with the split.
  jahr(TSAKombi::ErgSolarWW, 1200.0, 0.0);
  jahr(TSAKombi::ErgSolarHzg, 800.0, 0.0);
  jahr(TSAKombi::ErgDeckungWW, 1200.0, 3000.0);
  jahr(TSAKombi::ErgDeckungHzg, 800.0, 4000.0);
  jahr(TSAKombi::ErgKesselWW, 1800.0, 0.0);
  jahr(TSAKombi::ErgKesselHzg, 3200.0, 0.0);
  const Ergebnis danach = ohneTrennung();

  EXPECT_EQ(danach.deckungWW, nie.deckungWW);
  EXPECT_EQ(danach.deckungHzg, nie.deckungHzg);
  EXPECT_EQ(danach.solarWW, 1500.0);
  EXPECT_EQ(danach.solarHzg, 0.0);
  EXPECT_EQ(danach.solarwaerme, nie.solarwaerme);
  EXPECT_EQ(nie.solarWW, 1500.0);
  EXPECT_EQ(nie.solarHzg, 0.0);
}

// Mode 3's last step: one store, the larger of the hot-water store's and
// the buffer's size of each fraction. By hand: days 0.5 at 2 l a day give
// (0.5 + 1.5) × 2 = 4, days 0.2 at 10 W give (0.2 + 1) × 10 / 6000 × 600
// = 1.2; days 5 at 6000 W give 3600; a fraction out of reach has 0 and 0.
TEST_F(SAKombiTest, TheQuickDesignSizesOneStoreForEachFraction) {
  TQUEL_assiData assi{};
  const std::array<std::array<double, 3>, 3> faelle = {{{4.0, 1.2, 4.0}, {0.0, 3600.0, 3600.0}, {0.0, 0.0, 0.0}}};
  for (size_t i = 0; i < faelle.size(); ++i) {
    assi.Speicher1[i] = faelle[i][0];
    assi.Speicher2[i] = faelle[i][1];
  }
  KombispeicherAusTagen(assi);
  for (size_t i = 0; i < faelle.size(); ++i) {
    const double speicher = assi.Speicher2[i], erste = assi.Speicher1[i];
    EXPECT_EQ(speicher, faelle[i][2]) << i;
    EXPECT_EQ(erste, 0.0) << i;
  }
}

// Mode 3 through the system: the estimate's storage days of each fraction
// (the same for both stores) give the hot-water store (days + 1.5) × the
// daily draw and the buffer (days + 1) × the heating load / 6000 × 600;
// one store of the larger, the first 0; a fraction the estimate cannot
// reach (`Erreichbar` 0) gets 0 and 0. At a draw of 2 l a day the hot
// water is the larger beside a load of 10 W, the heating beside 6000 W.
TEST_F(SAKombiTest, TheQuickDesignThroughTheSystemGivesEachReachableFractionOneStore) {
  struct Fall {
    double tagesbedarf, heizlast;
    bool warmwasserGroesser;
  };
  const Fall faelle[] = {{2.0, 10.0, true}, {2.0, 6000.0, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.heizlast);
    neueAnlage();
    auto assi = std::make_unique<TQUEL_assiData>();
    for (int tag = 0; tag < AuslegungTage; ++tag) {
      assi->Einstrahlung[tag] = 4.0;
      assi->Absorbiert[tag] = 2.5;
      assi->Heizbedarf[tag] = tag < 120 || tag > 280 ? 40.0 : 0.0;
      assi->WWBedarf[tag] = 8.0;
    }
    assi->WWBedarfTag = f.tagesbedarf;
    assi->Heizlast = f.heizlast;
    auto schaetzung = std::make_unique<TQUEL_assiData>(*assi);
    Schnellauslegung(*schaetzung);
    anlage().TSSchnellauslegung(3, assi.get());
    std::set<bool> erreichbar;
    for (int i = 0; i < AuslegungStufen; ++i) {
      SCOPED_TRACE(i);
      const bool ja = schaetzung->Erreichbar[i] != 0;
      erreichbar.insert(ja);
      const double tage = schaetzung->Speicher1[i];
      const double warmwasser = ja ? (tage + 1.5) * f.tagesbedarf : 0.0;
      const double heizung = ja ? (tage + 1.0) * f.heizlast / 6000.0 * 600.0 : 0.0;
      const double speicher = assi->Speicher2[i], erste = assi->Speicher1[i];
      EXPECT_DOUBLE_EQ(speicher, std::max(warmwasser, heizung));
      EXPECT_EQ(erste, 0.0);
      if (ja) EXPECT_EQ(speicher == warmwasser, f.warmwasserGroesser);
    }
    EXPECT_EQ(erreichbar.size(), 2u) << "reachable and unreachable fractions";
  }
}

// The schema's arrows by the energy balance, the largest exactly as wide as
// the template allows; the type without heating circuit hides the
// heating's pictures and arrows.
TEST_F(SAKombiTest, TheSchemaHidesTheHeatingForTheTypesWithoutIt) {
  for (const char* typ : {"A5.1", "A5.2"}) {
    SCOPED_TRACE(typ);
    TSAKombi& anlage = neueAnlage();
    kessel().E("PE-WaErmeerzeuger").Jahr = 12000.0;
    heizkreis().E("E-HK NT").Jahr = 6000.0;
    anlage.getKennungPtr()->Typ = typ;
    pugi::xml_document d;
    pugi::xml_node wurzel = d.append_child("schema");
    wurzel.append_child("head").append_attribute("maxarrowwidth") = "20";
    pugi::xml_node objekte = wurzel.append_child("objects");
    for (int id : {6, 7, 8}) {
      pugi::xml_node g = objekte.append_child("graphic");
      g.append_attribute("id") = id;
      g.append_attribute("visible") = "1";
    }
    for (int id = 1; id <= 24; ++id) {
      pugi::xml_node p = objekte.append_child("arrow");
      p.append_attribute("id") = id;
      p.append_attribute("visible") = "1";
    }
    anlage.FillEnergieSchema(wurzel, TMainInfo{});
    const auto pfeil = [&](const char* id) { return objekte.find_child_by_attribute("arrow", "id", id); };
    const auto grafik = [&](const char* id) { return objekte.find_child_by_attribute("graphic", "id", id); };
    EXPECT_DOUBLE_EQ(pfeil("10").attribute("width").as_double(), 20.0);
    const bool ohneHeizung = std::string(typ) == "A5.1";
    for (const char* id : {"21", "23", "24"})
      EXPECT_EQ(pfeil(id).attribute("visible").as_int(), ohneHeizung ? 0 : 1) << id;
    for (const char* id : {"6", "7"}) EXPECT_EQ(grafik(id).attribute("visible").as_int(), ohneHeizung ? 0 : 1) << id;
    EXPECT_EQ(grafik("8").attribute("visible").as_int(), 1);
    // Only the low-temperature circuit delivered: the high one's arrow is
    // hidden and the other centred.
    if (!ohneHeizung) {
      EXPECT_EQ(pfeil("22").attribute("visible").as_int(), 0);
      EXPECT_STREQ(pfeil("23").attribute("align").value(), "center");
    }
  }
}

// A saved system loads byte-equal, the kept bytes among them, and binds its
// places again.
TEST_F(SAKombiTest, ASavedSystemLoadsByteEqualAndBindsItsPlacesAgain) {
  TSAKombi& a = neueAnlage();
  a.Parameter().WWVorrang = 0;
  a.Parameter().Raumtemperatur = 17.0;
  a.Parameter().Reserve45[3] = 0x5A;
  std::vector<uint8_t> vorher(sizeof a.Parameter());
  std::memcpy(vorher.data(), &a.Parameter(), vorher.size());
  const std::string datei = pfad("kombi.var");
  SpeichereKomponentendatei(a, datei);
  TKomponentenPlatz platz = LadeAnlage(KomponentenFabrik(), nullptr, datei);
  auto& b = static_cast<TSAKombi&>(*platz);
  std::vector<uint8_t> nachher(sizeof b.Parameter());
  std::memcpy(nachher.data(), &b.Parameter(), nachher.size());
  EXPECT_EQ(nachher, vorher);
  ASSERT_EQ(b.getUnterkomponenten().size(), 7u);
  auto& speicher = static_cast<TAttrappeKombi&>(*b.getUnterkomponenten()[KombiPlatzSpeicher]);
  EXPECT_EQ(speicher.Anzeigename, "Puff=0");
  EXPECT_EQ(speicher.Einstellung.mitExternemKreis, 1);
  EXPECT_EQ(b.getkollektorkreis1_obj(), b.getUnterkomponenten()[KombiPlatzKollektorfeld].get());
}

// A block stored before format 1002: the parameter record, then old system
// data. The parameters are read, the rest is passed over, and the system
// block keeps its defaults.
TEST_F(SAKombiTest, ReadsAPre1002BlockWithoutTakingItsOldSystemData) { ladeBlockVor1002<TSAKombidata>(); }

// The hour: the store's accepted solar heat is the solar heat, the refused
// part goes back to the field; the boiler delivers the reheating and what
// the store did not give the heating; both boiler results are written.
TEST_F(SAKombiTest, TheHourCountsTheAcceptedSolarHeatAndTheBoilersTwoHeats) {
  neueAnlage();
  bereiteVor();
  feld().Leistung = 2000.0;
  feld().Einstrahlung = 5000.0;
  heizkreis().Antwort.LeistungNT = 4000.0;
  heizkreis().Antwort.MassenstromNT = 0.1;
  heizkreis().Antwort.RuecklaufNT = 30.0;
  Kurzbilanz summe{};
  anlage().kurzrechne(zeitpunkt(720, 60), &summe);

  const auto wert = [&](size_t i) { return ergebnis(i).Wert; };
  EXPECT_EQ(wert(TSAKombi::ErgSolar), 1500.0);
  EXPECT_EQ(wert(TSAKombi::ErgKesselSpeicher), 800.0);
  EXPECT_EQ(wert(TSAKombi::ErgKesselHeizung), 3700.0);
  EXPECT_EQ(wert(TSAKombi::ErgZusatz), 4500.0);
  const double abgelehnt = anlage().Schrittsaetze().Kollektorfeld.Leistung;
  EXPECT_EQ(abgelehnt, 500.0);
  EXPECT_EQ(summe[0], 5000.0);
  EXPECT_EQ(summe[1], 1500.0);
  EXPECT_EQ(summe[2], 1200.0);
  EXPECT_EQ(summe[4], 4500.0);
  EXPECT_EQ(summe[5], 800.0);
  const TKombiSchnittstelle s = speicher().Eingaben.back();
  EXPECT_EQ(s.QKollAngebot, 2000.0);
  EXPECT_EQ(s.PHzg, 4000.0);
  EXPECT_EQ(s.mHzg, 0.1);
  EXPECT_EQ(s.THzgRL, 30.0);
  const TKesselSchritt k = kessel().Eingaben.back();
  EXPECT_EQ(k.Waerme, 4500.0);
  EXPECT_EQ(k.TRuecklauf, 40.0);
  EXPECT_EQ(k.Heiztag, 1);
  // The heating circuits were offered the store's heating side: the
  // boiler had no operating day before the first hour.
  EXPECT_EQ(heizkreis().Eingaben.back().QuelleNT, 0.0);
  // The consumer's record keeps its boiler state even after an hour in
  // which the boiler ran.
  anlage().kurzrechne(zeitpunkt(780, 60), &summe);
  const int kesselbetrieb = anlage().Schrittsaetze().Verbraucher.MischgrenzeA;
  EXPECT_EQ(kesselbetrieb, 0);
}

}  // namespace

namespace {

// The scheme, 450 x 280 pixels: each pipe of the system ends where a
// component's picture has its connection (the store's as it answers them,
// with and without its heating connection), and every pipe lies inside it.
// The field is drawn without the exchanger it was stored with, as it runs:
// with it, its pipes would end at the exchanger below the store's coil.
TEST_F(SAKombiTest, TheSchemesPipesMeetTheComponentsConnections) {
  const TPunkt o{10, 20};
  for (const OrvatAnschlussorte& orte : Speicheranschluesse()) {
    SCOPED_TRACE(orte.Entladung.Vorhanden ? "mit Heizungsanschluss" : "ohne");
    TTestBackend backend;
    if (pruefeKombischema(orte, o) == nullptr) continue;
    EXPECT_EQ(static_cast<TAttrappeFeldMitWT&>(feld()).GezeichnetMit, WTOptionOhne);
    // The consumer's pipe (12 from its picture's left, at its bottom 70
    // down) on the store's hot-water pipe at its top right.
    const TPunkt s = speicher().Gezeichnet, w = verbraucher().Gezeichnet;
    EXPECT_EQ(w.X + 12, s.X + 130 - 2);
    EXPECT_EQ(w.Y + 70, s.Y);
  }
}

}  // namespace
