// The hot-water tanks as components: sizing and geometry, the set-up of a
// run, the minute step with its control, the three classes' roles, the
// hourly run, the report and the annual summary.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "plugins/storagelib/hydraulikdaten.h"
#include "plugins/storagelib/tests/berichtszeilen.h"
#include "plugins/storagelib/tests/wwtestspeicher.h"

namespace {

class WWSpeicherTest : public WWSpeicherUmgebung {};

// Volume of a tank that the system sizes: per collector area and per daily
// consumption, rounded to whole 50 litres (a remainder below 25 l down, up
// to 74 l to 50, from 75 l up).
TEST_F(WWSpeicherTest, SizesTheTankFromCollectorAreaAndConsumption) {
  struct Fall {
    const char* name;
    bool puffer;
    double verbrauch;  // [m³/d]
    double liter;
  };
  const Fall faelle[] = {
      {"0.2 + 0.12 = 320 l", false, 0.2, 300},
      {"0.2 + 0.15 = 350 l", false, 0.25, 350},
      {"0.2 + 0.176 = 376 l", false, 0.176 / 0.6, 400},
      {"a heating buffer counts the collector area alone", true, 0.2, 200},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::unique_ptr<TStdWWSpeicher> s;
    if (f.puffer) {
      auto p = neu<THzgPufferSp>();
      p->setparams(nullptr);
      s = std::move(p);
    } else {
      s = neu<TWWspbiv>();
    }
    TWWSpeicherAnlagendaten anlage;
    anlage.Kollektorflaeche = 5;
    anlage.Tagesverbrauch = f.verbrauch;
    s->initrechne(false, &anlage);
    EXPECT_NEAR(anlage.Gesamtvolumen * 1000, f.liter, 1e-9);
  }
}

TEST_F(WWSpeicherTest, ACylinderOfThreeHundredLitresAndItsLabel) {
  auto s = neu<TWWspbiv>();
  s->Parameter().VolumenSpezifisch = 0;
  s->Parameter().Volumenfest = 0.3;
  s->Parameter().AnzahlSpeicher = 2;
  TWWSpeicherAnlagendaten anlage;
  s->initrechne(true, &anlage);
  // D = (4 V / (1.8 π))^(1/3), H = 1.8 D.
  EXPECT_NEAR(s->Durchmesser, 0.596, 5e-4);
  EXPECT_NEAR(s->Hoehe, 1.073, 1e-3);
  EXPECT_NEAR(anlage.Gesamtvolumen, 0.6, 1e-12);
  // A tank without a type of its own keeps the volume label through the run.
  EXPECT_EQ(s->m_beschriftung, "2 x 300 Ltr");
  // A set-up without `voll` after the run labels what the run had.
  s->initrechne(false, &anlage);
  EXPECT_EQ(s->m_beschriftung, "2 x 300 Ltr");
}

// The label follows the set-up it comes from: a store just loaded (no volume
// yet) and a specific volume after the collector field grew.
TEST_F(WWSpeicherTest, TheLabelShowsTheVolumeOfTheSetUpNotOfTheOneBefore) {
  auto s = neu<TWWspbiv>();
  s->Parameter().VolumenSpezifisch = 0;
  s->Parameter().Volumenfest = 0.3;
  s->Parameter().AnzahlSpeicher = 1;
  TWWSpeicherAnlagendaten anlage;
  s->initrechne(false, &anlage);
  EXPECT_EQ(s->m_beschriftung, "300  Ltr");

  s->Parameter().VolumenSpezifisch = 1;
  s->Parameter().Volumenspez_proqm = 0.05;
  s->Parameter().Volumenspez_proz = 0;
  for (const auto& [flaeche, text] : {std::pair{6.0, "300  Ltr"}, std::pair{10.0, "500  Ltr"}}) {
    SCOPED_TRACE(flaeche);
    anlage.Kollektorflaeche = flaeche;
    s->initrechne(false, &anlage);
    EXPECT_EQ(s->m_beschriftung, text);
  }
}

// Lower heating value 10, upper 11, efficiency 0.95 on the lower value: on
// the upper value it is 0.95 x 10 / 11 = 0.8636.
TEST_F(WWSpeicherTest, TheBurnerEfficiencyCountsOnTheChosenHeatingValue) {
  struct Fall {
    const char* name;
    bool brenner;
    uint8_t aufHeizwert;
    double eta, heizwert;
  };
  const Fall faelle[] = {
      {"on the lower heating value", true, 1, 0.95, 10},
      {"on the upper heating value", true, 0, 0.95 * 10 / 11, 11},
      {"without burner", false, 1, 1, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto s = neu<TWWspbiv>();
    OhneVerluste(*s);
    TWWSpeicherVorgabe vorgabe{};
    vorgabe.MitBrenner = f.brenner;
    s->setparams(&vorgabe);
    s->Parameter().Brennstoff.Heizwert = 10;
    s->Parameter().Brennstoff.Brennwert = 11;
    uint8_t flag = f.aufHeizwert;
    s->seturkompdata(6, &flag);
    TWWSpeicherAnlagendaten anlage;
    s->initrechne(true, &anlage);
    EXPECT_NEAR(s->m_eta, f.eta, 1e-12);
    EXPECT_EQ(s->m_heizwert, f.heizwert);
  }
}

// Two tanks share 0.1 kg/s of draw and 0.05 kg/s of circulation; in a step
// of 6 minutes each tank takes 0.018 m³ of cold water and 0.009 m³ of
// circulation return and gives 0.027 m³ at the top.
TEST_F(WWSpeicherTest, DividesTheFlowsAmongTheTanks) {
  auto s = neu<TWWspbiv>();
  OhneVerluste(*s);
  s->Parameter().AnzahlSpeicher = 2;
  TWWSpeicherAnlagendaten anlage;
  anlage.Zirkulation = 1;
  s->initrechne(true, &anlage);
  TWWSpeicherRechendaten r;
  r.Zapfmassenstrom = 0.1;
  r.ZirkMassenstrom = 0.05;
  s->rechne(ZeitUm(12), &r);
  ASSERT_EQ(s->AnzahlAnschluesse, 3);
  EXPECT_NEAR(s->Anschlusstabelle.Volumen[0], 0.018, 1e-15);
  EXPECT_NEAR(s->Anschlusstabelle.Volumen[1], 0.009, 1e-15);
  EXPECT_NEAR(s->Anschlusstabelle.Volumen[2], -0.027, 1e-15);
  EXPECT_GT(r.WWWaerme, 0);
}

// The saved choice of a circulation stays; the run follows the system.
TEST_F(WWSpeicherTest, TheRunFollowsTheSystemsCirculationAndTheSavedChoiceStays) {
  for (uint8_t gespeichert : {0, 1}) {
    for (uint8_t anlageHat : {0, 1}) {
      SCOPED_TRACE(std::to_string(gespeichert) + " " + std::to_string(anlageHat));
      auto s = neu<TWWspbiv>();
      OhneVerluste(*s);
      s->Parameter().Zirkulation = gespeichert;
      TWWSpeicherAnlagendaten anlage;
      anlage.Zirkulation = anlageHat;
      s->initrechne(true, &anlage);
      EXPECT_EQ(s->AnzahlAnschluesse, anlageHat ? 3 : 2);  // the outlet is the last
      EXPECT_EQ(s->Anschlusstabelle.Hoehe[static_cast<size_t>(s->AnzahlAnschluesse - 1)], 1.0);
      EXPECT_EQ(s->Parameter().Zirkulation, gespeichert);
    }
  }
}

// A tank of uniform temperature without losses keeps its sensors at that
// temperature through a step; the control then decides on exact values.
// Set temperature 45 + 5 = 50 °C; on below 47 at sensor 2, off above 53 at
// sensor 1; the boiler is asked for 50 + 3 + 10.
TEST_F(WWSpeicherTest, TheAuxiliaryHeatingSwitchesAtItsSensorsWithinItsHours) {
  struct Fall {
    const char* name;
    double tank;
    uint8_t vorher;
    int32_t stunde;
    bool uhr;  // charging only by the clock
    double dtBaus;
    uint8_t ein;
    double anforderung;
  };
  const Fall faelle[] = {
      {"46.9 switches on", 46.9, 0, 12, false, 3, 1, 63},
      {"47.0 does not", 47.0, 0, 12, false, 3, 0, 0},
      {"53.0 keeps it on", 53.0, 1, 12, false, 3, 1, 63},
      {"53.1 switches off", 53.1, 1, 12, false, 3, 0, 0},
      {"not at 8:00 by the clock", 40, 0, 8, true, 3, 0, 0},
      {"a running heating stops at 8:00", 40, 1, 8, true, 3, 0, 0},
      {"at 10:00 it may start", 40, 0, 10, true, 3, 1, 63},
      {"a negative switch-off difference is not added", 40, 0, 12, false, -2, 1, 60},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto s = neu<TWWspbiv>();
    OhneVerluste(*s);
    TWWSpeicherParameter& p = s->Parameter();
    p.Solltemp = 5;
    p.LadezeitUnbegrenzt = f.uhr ? 0 : 1;
    p.DTBaus = f.dtBaus;
    TWWSpeicherAnlagendaten anlage;
    s->initrechne(true, &anlage);
    s->Gleichmaessig(f.tank);
    TWWSpeicherRechendaten r;
    r.Umgebungstemperatur = f.tank;
    r.WWSolltemperatur = 45;
    r.NachheizungEin = f.vorher;
    s->rechne(ZeitUm(f.stunde), &r);
    EXPECT_EQ(r.Solltemperatur, 50);
    EXPECT_EQ(r.NachheizungEin, f.ein);
    EXPECT_EQ(r.NHAnforderung, f.anforderung);
    EXPECT_EQ(r.NHRuecklauf, 0);  // no boiler flow
  }
}

TEST_F(WWSpeicherTest, SetTemperatureSlidesWithTheCollectorSensorAndChargingStopsAtTkab) {
  struct Fall {
    const char* name;
    uint8_t gleitend;
    double tank;
    double soll;
    uint8_t ladung;
  };
  const Fall faelle[] = {
      {"fixed rule", 0, 30, 50, 1},
      {"sliding, cold collector sensor", 1, 16, 53, 1},
      {"sliding, warm collector sensor", 1, 36, 47, 1},
      {"at Tkab no charging", 0, 90, 50, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto s = neu<TWWspbiv>();
    OhneVerluste(*s);
    s->Parameter().Solltemp = 5;
    s->Parameter().OptimierteWWNH = f.gleitend;
    TWWSpeicherAnlagendaten anlage;
    s->initrechne(true, &anlage);
    s->Gleichmaessig(f.tank);
    TWWSpeicherRechendaten r;
    r.Umgebungstemperatur = f.tank;
    r.WWSolltemperatur = 45;
    s->rechne(ZeitUm(12), &r);
    EXPECT_NEAR(r.Solltemperatur, f.soll, 1e-12);
    EXPECT_EQ(r.KollektorladungErlaubt, f.ladung);
    EXPECT_EQ(r.Kollektorbezugstemperatur, f.tank);
  }
}

// The burner aims at the set temperature of the previous step; a new run
// starts without one, whatever the last run left.
TEST_F(WWSpeicherTest, TheFirstStepOfARunDoesNotDependOnTheRunBefore) {
  const auto einSchritt = [](TOffenerSpeicher<TWWspmon>& s) {
    TWWSpeicherAnlagendaten anlage;
    s.initrechne(true, &anlage);
    s.Gleichmaessig(30);
    TWWSpeicherRechendaten r;
    r.Umgebungstemperatur = 30;
    r.WWSolltemperatur = 45;
    r.NachheizungEin = 1;
    s.rechne(ZeitUm(12), &r);
    return r;
  };
  const auto brennerspeicher = [this] {
    auto s = neu<TWWspmon>();
    OhneVerluste(*s);
    TWWSpeicherOptionen o{};
    o.Nachheizanschluss = o.Brenner = 1;
    s->setparams(&o);
    s->Parameter().BrennerLeistung = 1e6;
    return s;
  };
  auto frisch = brennerspeicher();
  auto gebraucht = brennerspeicher();
  einSchritt(*gebraucht);
  einSchritt(*gebraucht);  // now its set temperature stands at 45
  const TWWSpeicherRechendaten a = einSchritt(*frisch), b = einSchritt(*gebraucht);
  EXPECT_EQ(a.Brennerwaerme, b.Brennerwaerme);
  EXPECT_EQ(a.Brennerwaerme, 0);  // aiming at 0 + 3 + 1 °C in a tank at 30
  EXPECT_EQ(a.WWAustritt, b.WWAustritt);
}

TEST_F(WWSpeicherTest, TheHeatingBufferDischargesOnlyAboveTheReturnPlusItsDifference) {
  struct Fall {
    const char* name;
    double vorher;  // the previous step's outlet
    bool entlaedt;
  };
  const Fall faelle[] = {{"39.9: valve closed", 39.9, false}, {"40.0: discharges", 40.0, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto s = neu<THzgPufferSp>();
    OhneVerluste(*s);
    s->setparams(nullptr);
    TWWSpeicherAnlagendaten anlage;
    s->initrechne(true, &anlage);
    s->Gleichmaessig(60);
    TWWSpeicherRechendaten r;
    r.Umgebungstemperatur = 60;
    r.Kaltwassertemperatur = 35;
    r.Zapfmassenstrom = 0.1;
    r.WWAustritt = f.vorher;
    s->rechne(ZeitUm(12), &r);
    EXPECT_EQ(r.Zapfmassenstrom, f.entlaedt ? 0.1 : 0.0);
    EXPECT_EQ(r.WWAustrittGemischt, f.entlaedt ? 60 : 35);
    EXPECT_EQ(r.WWAustritt, 60);
  }
}

TEST_F(WWSpeicherTest, AMonovalentTankTakesItsRoleFromTheSystem) {
  struct Fall {
    const char* name;
    int32_t nachheizung, kollektor, brenner;
    const char* parametersatz;
    uint8_t kollAusgabe, nhAusgabe, brennerAusgabe;
  };
  const Fall faelle[] = {
      {"solar preheat tank", 0, 1, 0, "Solar beheizter VorwaErmspeicher", 2, 3, 3},
      {"standby tank with burner", 1, 0, 1, "WW-Bereitschaftsspeicher", 3, 2, 2},
      {"both roles", 1, 1, 0, "Solar beheizter VorwaErmspeicher", 2, 2, 3},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto s = neu<TWWspmon>();
    TWWSpeicherOptionen o{};
    o.Nachheizanschluss = f.nachheizung;
    o.Kollektoranschluss = f.kollektor;
    o.WTUnten = f.kollektor;
    o.Brenner = f.brenner;
    o.Name = "Speicher (S)";
    s->setparams(&o);
    EXPECT_EQ(s->getKennungPtr()->Name.str(), f.parametersatz);
    const TErgrecListe& e = s->getErgrecListe();
    EXPECT_EQ(e[5]->Ausgabe, f.kollAusgabe);      // T-Koll Ein/Aus
    EXPECT_EQ(e[7]->Ausgabe, f.nhAusgabe);        // T-NH Ein
    EXPECT_EQ(e[10]->Ausgabe, f.brennerAusgabe);  // E Brenner
    EXPECT_EQ(e[10]->Bilanzkategorie, f.brenner ? 200 : 0);
    EXPECT_EQ(s->Parameter().BrennerVorhanden, f.brenner);
    std::string detail;
    s->getDetailschluessel(detail);
    EXPECT_EQ(detail, "S");
  }
  // A new monovalent tank keeps the name of a heating buffer.
  EXPECT_EQ(neu<TWWspmon>("Heizungspufferspeicher")->getKennungPtr()->Name.str(), "Heizungspufferspeicher");
  EXPECT_EQ(neu<TWWspmon>("x")->getKennungPtr()->Name.str(), "Monovalenter WW-Bereitschaftsspeicher");
}

TEST_F(WWSpeicherTest, TheSystemsValuesAndATemplateSetTheParameters) {
  struct Fall {
    double anzahl;
    int32_t tanks;
  };
  for (const Fall& f : {Fall{2.5, 2}, Fall{3.5, 4}, Fall{0.5, 1}, Fall{std::nan(""), 1}}) {
    SCOPED_TRACE(f.anzahl);
    auto s = neu<TWWspbiv>();
    TWWSpeicherVorgabe v{};
    v.WerteVorhanden = 1;
    v.Volumen = 0.4;
    v.HeizstabVorhanden = 7;
    v.Heizstableistung = 2000;
    v.AnzahlSpeicher = f.anzahl;
    s->setparams(&v);
    EXPECT_EQ(int32_t{s->Parameter().AnzahlSpeicher}, f.tanks);
    EXPECT_EQ(double{s->Parameter().Volumenfest}, 0.4);
    EXPECT_EQ(s->Parameter().HStabVorhanden, 1);
    EXPECT_EQ(s->Parameter().HStabLstgSpez, 0);
    EXPECT_EQ(s->getKennungPtr()->Name.str(), "Speicher");
  }

  Vorgabesatz vorlage{};
  vorlage.KlassenName = "tsaelektro";
  auto s = neu<TWWspbiv>();
  s->setzedefaultwerte(4, &vorlage);
  EXPECT_EQ(s->Parameter().HStabVorhanden, 1);
  for (uint8_t tag : s->Parameter().HStabBetriebstage) ASSERT_EQ(tag, 1);

  vorlage.KlassenName = "TSAtypA";
  vorlage.SASiphon = 1;
  vorlage.SpLanze = 1;
  s = neu<TWWspbiv>();
  s->setzedefaultwerte(4, &vorlage);
  EXPECT_EQ(double{s->Parameter().Dicke}, 0.05);
  EXPECT_EQ(double{s->Parameter().HdurchD}, 0.5);
  EXPECT_EQ(double{s->Parameter().HStabLstg}, 10.0);
  EXPECT_EQ(s->Parameter().LadezeitUnbegrenzt, 0);
  EXPECT_EQ(s->Parameter().Ladestunden[5], 1);
  EXPECT_EQ(s->Parameter().Ladestunden[6], 0);
  EXPECT_EQ(s->Parameter().MitWTLanze, 0);  // the lance template is for heating buffers
  auto puffer = neu<THzgPufferSp>();
  puffer->setparams(nullptr);
  puffer->setzedefaultwerte(4, &vorlage);
  EXPECT_EQ(puffer->Parameter().MitWTLanze, 1);
}

// The design assistant's quick design (mode 2) gives each tank the volume of
// its role; a role without a volume, and every other mode, leave the tank.
TEST_F(WWSpeicherTest, TheQuickDesignGivesEachTankTheVolumeOfItsRole) {
  auto assi = std::make_unique<TQUEL_assiData>();
  assi->VolumenVorwaermspeicher = 0.6;
  assi->VolumenBereitschaftsspeicher = 0.12;
  assi->VolumenBivSpeicher = 0.84;
  assi->VolumenHeizpuffer = 1.8;
  const auto monovalent = [this](int32_t kollektor) {
    auto s = neu<TWWspmon>();
    TWWSpeicherOptionen o{};
    o.Nachheizanschluss = 1 - kollektor;
    o.Kollektoranschluss = kollektor;
    o.WTUnten = kollektor;
    s->setparams(&o);
    return std::unique_ptr<TStdWWSpeicher>(std::move(s));
  };
  const auto puffer = [this] {
    auto p = neu<THzgPufferSp>();
    p->setparams(nullptr);
    return std::unique_ptr<TStdWWSpeicher>(std::move(p));
  };
  struct Fall {
    const char* name;
    std::unique_ptr<TStdWWSpeicher> tank;
    double volumen;  // [m³]
  };
  Fall faelle[] = {
      {"solar preheat tank", monovalent(1), 0.6},
      {"standby tank", monovalent(0), 0.12},
      {"bivalent tank", neu<TWWspbiv>(), 0.84},
      {"heating buffer", puffer(), 1.8},
  };
  for (Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TStdWWSpeicher& s = *f.tank;
    s.getKennungPtr()->Typ = "Katalogspeicher 300";
    s.Parameter().VolumenSpezifisch = 1;
    const double vorher = s.Parameter().Volumenfest;
    s.TSSchnellauslegung(1, assi.get());
    s.TSSchnellauslegung(3, assi.get());
    EXPECT_EQ(double{s.Parameter().Volumenfest}, vorher);
    s.TSSchnellauslegung(2, assi.get());
    EXPECT_EQ(double{s.Parameter().Volumenfest}, f.volumen);
    EXPECT_EQ(s.Parameter().VolumenSpezifisch, 0);  // the design's volume is the one the run takes
    EXPECT_EQ(s.getKennungPtr()->Typ.str(), "       ");
  }
  auto ohne = std::make_unique<TQUEL_assiData>();
  auto s = neu<TWWspbiv>();
  const double vorher = s->Parameter().Volumenfest;
  s->TSSchnellauslegung(2, ohne.get());
  EXPECT_EQ(double{s->Parameter().Volumenfest}, vorher);
  EXPECT_NE(s->getKennungPtr()->Typ.str(), "       ");
}

// The load dialog lists a tank by manufacturer, type, designation, volume in
// the user's unit of volume (litres in the default table) and lance.
TEST_F(WWSpeicherTest, TheLoadDialogColumnsAndTheRowOfATank) {
  auto biv = neu<TWWspbiv>();
  TKomponentenpuffer kopf;
  EXPECT_TRUE(biv->getladeinfoKopf(kopf));
  ASSERT_EQ(kopf.Anzahl(), 5 * sizeof(Ladespalte));
  const std::vector<std::tuple<std::string, std::string, uint8_t>> erwartet = {
      {"Hersteller", "", LadespalteText}, {"Typ", "", LadespalteText}, {"Bezeichnung", "", LadespalteText},
      {"Volumen", "[l]", LadespalteZahl}, {"Schichtenladevorrichtung", "", LadespalteText}};
  kopf.ZurueckAuf(0);
  for (const auto& [name, einheit, art] : erwartet) {
    Ladespalte spalte{};
    kopf.Lese(spalte);
    EXPECT_EQ(spalte.Name.str(), name);
    EXPECT_EQ(spalte.Einheit.str(), einheit);
    EXPECT_EQ(spalte.Art, art);
  }
  TKomponentenKennung k = *biv->getKennungPtr();
  k.Hersteller = "Standard";
  k.Typ = "Bivalent 300";
  biv->setKennung(k);
  biv->Parameter().Volumenfest = 0.3;
  for (const uint8_t lanze : {0, 1}) {
    biv->Parameter().MitWTLanze = lanze;
    Ladeinfo zeile;
    EXPECT_TRUE(biv->getladeinfoZeile(zeile));
    ASSERT_EQ(zeile.Anzahl, 5);
    EXPECT_EQ(zeile.Zeilen[0].str(), "Standard");
    EXPECT_EQ(zeile.Zeilen[1].str(), "Bivalent 300");
    EXPECT_EQ(zeile.Zeilen[2].str(), "Bivalenter WW-Speicher");
    EXPECT_EQ(zeile.Zeilen[3].str(), "300");
    EXPECT_EQ(zeile.Zeilen[4].str(), lanze ? "X" : "");
  }
}

TEST_F(WWSpeicherTest, OptionKeysForTheLibraryAndTheHydraulicData) {
  auto biv = neu<TWWspbiv>();
  bool flag = true;
  std::string text;
  biv->getAnzeigename(flag, text, 255);
  EXPECT_EQ(text, "WTU=1;WTO=1;;Brenner=0;DrainBack=0;HStab=0;|;Lanze=0;");
  biv->getAnzeigename(flag, text, 20);
  EXPECT_EQ(text, "WTU=1;WTO=1;;Brenner");
  std::string kennungen;
  auto mon = neu<TWWspmon>();
  mon->sammleFirmenkennungen(kennungen, 255);
  EXPECT_EQ(kennungen, "WTU=1;WTO=0;HStab=0;Brenner=0;Lanze=0");
  auto puffer = neu<THzgPufferSp>();
  puffer->setAnzeigename("puff=1");
  puffer->getAnzeigename(flag, text, 255);
  EXPECT_EQ(text, "puff=1");

  TVerwaltungsrec rec{};
  Pfade().Komponentenpfad = "/bib/";
  mon->getVerwaltungsrec(rec);
  EXPECT_EQ(rec.Ordner.str(), "/bib/Mono_DHW_Tank/");
  Pfade().Komponentenpfad.clear();

  biv->Parameter().Druckverlust[9][1] = 7;
  biv->Parameter().HydraulikB = 3;
  THydraulikdaten h{};
  biv->geturkompdata(DatenIdHydraulik, &h);
  EXPECT_EQ(h.Druckverlust[9][1], 7);
  EXPECT_EQ(h.HydraulikB, 3);
  THydraulikdaten unberuehrt{};
  biv->geturkompdata(5, &unberuehrt);
  EXPECT_EQ(unberuehrt.HydraulikB, 0);

  TWWSpeicherEckwerte werte;
  biv->getparams(&werte);
  EXPECT_EQ(werte.DTBein, -3.0);
  EXPECT_EQ(werte.Volumen, 0.0);
}

// 300 litres; lower exchanger up to 0.5, upper exchanger's return at 0.6,
// heating rod at 0.7 (its zone reaches 0.3 above it, to the top).
TEST_F(WWSpeicherTest, TheHourlyRunSplitsEachTankAtItsExchangers) {
  auto biv = neu<TWWspbiv>(), elektrisch = neu<TWWspbiv>();
  auto solar = neu<TWWspmon>(), bereitschaft = neu<TWWspmon>();
  auto puffer = neu<THzgPufferSp>();
  TWWSpeicherVorgabe vorgabe{};
  vorgabe.ElektrischeNachheizung = 1;
  elektrisch->setparams(&vorgabe);
  TWWSpeicherOptionen o{};
  o.Kollektoranschluss = o.WTUnten = 1;
  solar->setparams(&o);
  o = TWWSpeicherOptionen{};
  o.Nachheizanschluss = 1;
  bereitschaft->setparams(&o);
  puffer->setparams(nullptr);
  struct Fall {
    const char* name;
    TStdWWSpeicher* speicher;
    const TWWZonen* zonen;
    std::array<double, 4> masse;
  };
  const Fall faelle[] = {
      {"bivalent", biv.get(), &biv->m_zonen, {120, 30, 75, 75}},
      {"bivalent with heating rod", elektrisch.get(), &elektrisch->m_zonen, {75, 75, 75, 75}},
      {"monovalent solar tank", solar.get(), &solar->m_zonen, {75, 75, 75, 75}},
      {"monovalent standby tank", bereitschaft.get(), &bereitschaft->m_zonen, {300, 0, 0, 0}},
      {"heating buffer", puffer.get(), &puffer->m_zonen, {75, 75, 75, 75}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    f.speicher->Parameter().VolumenSpezifisch = 0;
    f.speicher->Parameter().Volumenfest = 0.3;
    TWWSpeicherAnlagendaten anlage;
    f.speicher->initrechne(true, &anlage);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(f.zonen->m[i], f.masse[i], 1e-9);
  }
}

// The hourly run of a solar preheat tank: 3000 W for an hour at 60 °C into
// the lower zones at 40 and 20 °C (75 kg each) is all taken; the system gets
// the exchanger's kA in place of the collector temperature.
TEST_F(WWSpeicherTest, TheHourlyRunChargesTheLowerZones) {
  auto s = neu<TWWspmon>();
  OhneVerluste(*s);
  TWWSpeicherOptionen o{};
  o.Kollektoranschluss = o.WTUnten = 1;
  s->setparams(&o);
  TWWSpeicherAnlagendaten anlage;
  s->initrechne(true, &anlage);
  s->m_zonen.T = {70, 65, 40, 20};
  TWWSpeicherRechendaten r;
  r.Umgebungstemperatur = 20;
  r.SolarVorlauf = 60;
  r.SolarLeistung = 3000;
  s->kurzrechne(ZeitUm(12, 60), &r);
  EXPECT_DOUBLE_EQ(r.SolarLeistung, 3000);
  EXPECT_NEAR(r.SolarRuecklaufKorrigiert, 20 + 4.53e6 / (75 * 4180), 1e-9);
  EXPECT_DOUBLE_EQ(r.SolarVorlauf, 4.0 * 300);  // 4 W/K per litre
  EXPECT_EQ(r.WWAustritt, 70);
}

// 6 W per litre of a fixed 300 litres: 1800 W in the hourly run, the report
// and the annual summary.
TEST_F(WWSpeicherTest, AHeatingRodPerLitreCountsTheTanksVolume) {
  auto s = neu<TWWspbiv>();
  OhneVerluste(*s);
  TWWSpeicherParameter& p = s->Parameter();
  p.HStabVorhanden = 1;
  EXPECT_DOUBLE_EQ(s->Heizstableistung(), 1800);  // before any run, by Volumenfest

  TWWSpeicherVorgabe vorgabe{};
  vorgabe.ElektrischeNachheizung = 1;
  s->setparams(&vorgabe);
  TWWSpeicherAnlagendaten anlage;
  s->initrechne(true, &anlage);
  s->m_zonen.T = {20, 20, 20, 20};
  TWWSpeicherRechendaten r;
  r.Umgebungstemperatur = 20;
  r.WWSolltemperatur = 60;
  s->kurzrechne(ZeitUm(12, 60), &r);
  EXPECT_DOUBLE_EQ(r.Heizstableistung, 1800);

  const std::vector<std::string> zeilen = berichtszeilen(*s);
  EXPECT_TRUE(enthaelt(zeilen, "leer n Zwischentitel Heizstab text Leistung: wert 1.8 kW")) << alle(zeilen);

  TMainInfo info{};
  s->getmaininfo(info);
  EXPECT_DOUBLE_EQ(info.HeizstabLeistung, 1800);
  EXPECT_EQ(info.WWSpVolumen, 0.3);
}

// What the report shows depends on the tank's role and on whether it ran.
TEST_F(WWSpeicherTest, TheReportShowsWhatTheTankHas) {
  auto biv = neu<TWWspbiv>();
  OhneVerluste(*biv);
  biv->Parameter().Zirkulation = 0;
  biv->Parameter().HStabVorhanden = 2;  // not allowed: no rows
  std::vector<std::string> z = berichtszeilen(*biv);
  EXPECT_FALSE(enthaelt(z, "text Volumen:")) << alle(z);  // a library tank: no run, no volume
  EXPECT_TRUE(enthaelt(z, "text HoEhe/Durchmesser: wert 1.80")) << alle(z);
  EXPECT_TRUE(enthaelt(z, "text1 ZirkulationsruEcklauf: wert1 -ohne- wert2")) << alle(z);
  // Both exchangers: the collector's kA opens the block, the auxiliary one follows as a row.
  EXPECT_TRUE(enthaelt(z, "leer l Zwischentitel WaErmetauscher: text kA-Wert Anbindung Kollektorkreis:")) << alle(z);
  EXPECT_TRUE(enthaelt(z, "text kA-Wert Nachheizung: wert 4")) << alle(z);
  EXPECT_TRUE(enthaelt(z, "leer m Zwischentitel Regelung: text Solltemperatur Speicher: wert Solltemp. WW + 0 K"))
      << alle(z);
  EXPECT_FALSE(enthaelt(z, "leer n")) << alle(z);
  EXPECT_TRUE(enthaelt(z, "Titel Bivalenter WW-Speicher Bild - leer1 q text Hersteller: wert")) << alle(z);

  TWWSpeicherAnlagendaten anlage;
  biv->initrechne(true, &anlage);
  z = berichtszeilen(*biv);
  EXPECT_TRUE(enthaelt(z, "text Volumen: wert 300")) << alle(z);

  auto puffer = neu<THzgPufferSp>();
  puffer->setparams(nullptr);
  z = berichtszeilen(*puffer);
  for (const std::string& zeile : z) EXPECT_EQ(zeile.find("Zirkulation"), std::string::npos) << zeile;
  EXPECT_TRUE(enthaelt(z, "text1 Umlenkventil einschalten bei: wert1  wert2 5")) << alle(z);
}

// The annual summary: each role in its fields, the burner as the boiler,
// and the scheme's captions (the volume only when the type lacks it).
TEST_F(WWSpeicherTest, TheAnnualSummaryFillsTheFieldsOfTheTanksRole) {
  auto s = neu<TWWspmon>();
  OhneVerluste(*s);
  TWWSpeicherOptionen o{};
  o.Nachheizanschluss = o.Kollektoranschluss = o.WTUnten = o.Brenner = 1;
  s->setparams(&o);
  s->getKennungPtr()->Typ = "Solar";
  s->Parameter().Brennstoff.Brennstofftyp = 1;
  s->getErgrecListe()[12]->Jahr = 2500;  // the consumption
  TMainInfo info{};
  info.WWSp2ohne = true;
  s->getmaininfo(info);
  EXPECT_FALSE(info.WWSp2ohne);
  EXPECT_EQ(info.WWSp2bez.str(), "Solar beheizter VorwaErmspeicher");
  EXPECT_EQ(info.WWSpTyp.str(), "Solar");
  EXPECT_EQ(info.WWSpVolumen, 0.3);
  EXPECT_EQ(info.KesselHersteller.str(), "siehe WW-Bereitschaftsspeicher");
  EXPECT_EQ(info.KesselLeistung, 1000);
  EXPECT_EQ(info.Brennstoffbedarf, 2.5);  // fuel type 1 counts in thousands
  EXPECT_EQ(info.EHeizstab, -1.0) << "the mark of a store without electric element";
  EXPECT_EQ(s->m_texte[0], "Solar");
  EXPECT_EQ(s->m_texte[1], "Vol : 300 l");
  s->getKennungPtr()->Typ = "SP 300";
  s->getmaininfo(info);
  EXPECT_EQ(s->m_texte[1], "");

  auto puffer = neu<THzgPufferSp>();
  puffer->setparams(nullptr);
  puffer->Parameter().AnzahlSpeicher = 2;
  TWWSpeicherAnlagendaten anlage;
  anlage.Kollektorflaeche = 10;
  puffer->initrechne(false, &anlage);
  info = TMainInfo{};
  info.PufferSpohne = true;
  puffer->getmaininfo(info);
  EXPECT_FALSE(info.PufferSpohne);
  EXPECT_NEAR(info.PufferSpVolumen, 0.8, 1e-12);  // two tanks of 400 l, sized by the collector area
  EXPECT_EQ(info.PufferSpTyp.str(), "2 x ");
  EXPECT_EQ(info.PufferSpAnzahl, 2);
}

}  // namespace
