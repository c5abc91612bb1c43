#include "app/assistent/assistentlogik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TKomponentenKennung kennung(const char* gruppe, const char* typ, const char* hersteller, const char* name,
                            const char* merkmale = "") {
  TKomponentenKennung k{};
  k.Klassengruppe = gruppe;
  k.Klassenname = "Tsatypa";
  k.Typ = typ;
  k.Hersteller = hersteller;
  k.Name = name;
  k.Optionen = merkmale;
  return k;
}

std::unique_ptr<TQUEL_assiData> leererSatz() { return std::make_unique<TQUEL_assiData>(); }

}  // namespace

TEST(Schablonenkatalog, AdmitsOnlyStandardSystemsOfTheSizedTypes) {
  struct Fall {
    const char* was;
    TKomponentenKennung k;
    bool zulaessig;
  } faelle[] = {
      {"type A1 of the maker Standard", kennung("Solaranlagen", "A1", "Standard", "WW-System"), true},
      {"every sized type", kennung("Solaranlagen", "A5.2", "Standard", "X"), true},
      {"a type outside the set", kennung("Solaranlagen", "A1.1", "Standard", "X"), false},
      {"the excluded template", kennung("Solaranlagen", "A1", "Standard", "WW-System - US"), false},
      {"another maker", kennung("Solaranlagen", "A1", "Dressel & CO", "X"), false},
      {"the maker in other case", kennung("Solaranlagen", "A1", "standard", "X"), false},
      {"another class group", kennung("WWspbiv", "A1", "Standard", "X"), false},
  };
  for (const Fall& f : faelle) EXPECT_EQ(SchabloneZulaessig(f.k), f.zulaessig) << f.was;
}

TEST(Schablonenkatalog, ReadsTheIdentityOfEachTemplateFileAndSkipsShortOnes) {
  const fs::path ordner = fs::temp_directory_path() / ("quel_schablonen_" + std::to_string(::getpid()));
  fs::remove_all(ordner);
  fs::create_directories(ordner);
  const auto schreibe = [&](const char* datei, const TKomponentenKennung& k) {
    std::ofstream(ordner / datei, std::ios::binary).write(reinterpret_cast<const char*>(&k), sizeof k);
  };
  schreibe("a.var", kennung("Solaranlagen", "A1", "Standard", "WW-System", "WW=1"));
  schreibe("us.var", kennung("Solaranlagen", "A1", "Standard", "WW-System - US"));
  schreibe("kein.kom", kennung("Solaranlagen", "A1", "Standard", "Anders"));
  std::ofstream(ordner / "kurz.var") << "Solaranlagen";
  const std::vector<TSchablone> katalog = LeseSchablonen(ordner.string());
  ASSERT_EQ(katalog.size(), 1u);
  EXPECT_EQ(katalog[0].Kennung.Optionen.str(), "WW=1");
  EXPECT_EQ(fs::path(katalog[0].Pfad).filename(), "a.var");
  EXPECT_TRUE(LeseSchablonen((ordner / "fehlt").string()).empty());
  fs::remove_all(ordner);
}

TEST(Verbraucherfilter, BuildsTheFilterAndSortsTemplatesIntoCategories) {
  EXPECT_EQ(Verbraucherfilter(false, false), "WW=1;Hzg=0;SB=0;");
  EXPECT_EQ(Verbraucherfilter(true, true), "WW=1;Hzg=1;SB=1;");

  const char* typA = "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0";
  const std::string nurWW = Verbraucherfilter(false, false), mitHzg = Verbraucherfilter(true, false);
  struct Fall {
    const char* merkmale;
    const std::string& filter;
    bool klein, kombi, puffer;
  } faelle[] = {
      {typA, nurWW, true, false, false},
      {typA, mitHzg, false, false, false},  // heating hides templates without it
      {"WW=1;Hzg=1;SB=0;KombiSp=1;Puffer=0", mitHzg, false, true, false},
      {"WW=1;Hzg=1;SB=0;KombiSp=0;Puffer=1", mitHzg, false, false, true},
      {"WW=1;Hzg=0;SB=0;Puffer=0", nurWW, false, false, false},            // "KombiSp=0" missing
      {"ww=1;Hzg=0;SB=0;Puffer=0;KombiSp=0", nurWW, false, false, false},  // case counts
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(PasstKategorie(f.filter, KategorieKlein, f.merkmale), f.klein) << f.merkmale << " " << f.filter;
    EXPECT_EQ(PasstKategorie(f.filter, KategorieKombi, f.merkmale), f.kombi) << f.merkmale << " " << f.filter;
    EXPECT_EQ(PasstKategorie(f.filter, KategoriePuffer, f.merkmale), f.puffer) << f.merkmale << " " << f.filter;
  }
  EXPECT_TRUE(EnthaeltAlle("", "beliebig"));
  EXPECT_TRUE(IstStandardtyp("Tsatypa"));
  EXPECT_TRUE(IstStandardtyp("TSATYPAOW"));
  EXPECT_FALSE(IstStandardtyp("TSAtypB"));
}

TEST(Warmwasser, CorrectsLitresPerPersonToTheSetTemperatureAndConvertsBothWays) {
  const TWarmwasserVorgabe vorgabe{50.0, 50.0};
  const double liter = LiterProPersonBei(vorgabe, 10.0, 12.0, 60.0);
  EXPECT_NEAR(liter, 50.0 * 39.0 / 49.0, 1e-12);  // 39.80 l
  EXPECT_EQ(LiterProPersonBei(vorgabe, 10.0, 12.0, 11.0), 0.0);
  EXPECT_EQ(LiterProPersonBei(vorgabe, -10.0, -12.0, 11.0), 0.0);  // the mean counts by its amount

  EXPECT_NEAR(PersonenAusBedarf(0.2, liter), 5.03, 0.005);
  EXPECT_NEAR(BedarfAusPersonen(PersonenAusBedarf(0.2, liter), liter), 0.2, 1e-12);
  EXPECT_EQ(PersonenAusBedarf(0.2, 0.0), 0.0);

  auto d = leererSatz();
  d->KaltwasserFebruar = 10.0;
  d->KaltwasserAugust = 12.0;
  d->WWTemperatur = 60.0;
  SetzeWarmwasser(*d, vorgabe, true, 0.2);  // a known demand gives the persons the toggle shows
  EXPECT_DOUBLE_EQ(d->WWBedarfTag, 200.0);
  EXPECT_NEAR(d->Personen, 5.03, 0.005);
  EXPECT_EQ(d->BedarfBekannt, 1);
  SetzeWarmwasser(*d, vorgabe, false, 0.4);  // at least one person, silently
  EXPECT_DOUBLE_EQ(d->Personen, 1.0);
  EXPECT_NEAR(d->WWBedarfTag, liter, 1e-12);
  EXPECT_EQ(d->BedarfBekannt, 0);
}

TEST(Heizung, EstimatesTheHeatLoadFromTheSpecificLoadTable) {
  struct Fall {
    int typ, daemmung;
    double spezifisch;
  } faelle[] = {{0, 0, 150}, {0, 3, 45}, {1, 2, 55}, {2, 1, 70}, {2, 3, 35}, {3, 0, 0}, {0, 4, 0}, {-1, 0, 0}};
  for (const Fall& f : faelle) EXPECT_EQ(SpezifischeHeizlast(f.typ, f.daemmung), f.spezifisch) << f.typ << f.daemmung;
  // A terraced house of 150 m² to the 1995 regulation before the system gave
  // a design temperature.
  EXPECT_NEAR(SchaetzeHeizlast(1, 2, 150.0, 0.0), 3807.7, 0.05);
  EXPECT_NEAR(SchaetzeHeizlast(1, 2, 150.0, -14.0), 55.0 * 150.0, 1e-9);
}

TEST(Deckungsziel, RangeFollowsTheReachableStepsAndTheValueStaysInside) {
  uint8_t keine[AuslegungStufen] = {};
  EXPECT_EQ(Deckungsbereich(keine, {30, 60}).Von, 30);
  EXPECT_EQ(Deckungsbereich(keine, {30, 60}).Bis, 60);
  uint8_t einige[AuslegungStufen] = {0, 1, 1, 0, 1, 0, 0, 0, 0, 0};
  const TDeckungsbereich b = Deckungsbereich(einige, {30, 60});
  EXPECT_EQ(b.Von, 20);
  EXPECT_EQ(b.Bis, 50);
  EXPECT_EQ(Deckungswert(0.4, b), 40);
  EXPECT_EQ(Deckungswert(0.6, b), 35);  // outside: the middle
  EXPECT_EQ(Zielstufe(60.0), 6);
  EXPECT_EQ(Zielstufe(25.0), 2);  // half to even
  EXPECT_EQ(Zielstufe(35.0), 4);
}

TEST(Speicherrollen, EachRowOfTheRoleTableInItsOrder) {
  struct Fall {
    const char* merkmale;
    int variation;
    std::array<int, 3> fest;
  } faelle[] = {
      {"Puffer=1;KombiSp=1;Tank=1;Hzg=1", 0, {5, 6, 0}},
      {"KombiSp=1;Tank=1;Hzg=1;WWSpAlt=1", 8, {0, 0, 0}},
      {"KombiSp=1;Tank=0;Hzg=1;WWSpAlt=1", 7, {0, 0, 0}},
      {"Hzg=1;WWSpAlt=1;Puffer=0;KombiSp=0", 4, {2, 3, 0}},
      {"Hzg=1;WWSpAlt=0;Puffer=0;KombiSp=0", 4, {1, 0, 0}},
      {"Hzg=0;WWSpAlt=1;Puffer=0", 2, {3, 0, 0}},
      {"WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0", 1, {0, 0, 0}},
  };
  for (const Fall& f : faelle) {
    TSpeicherrollen rollen{9, {9, 9, 9}};
    EXPECT_TRUE(BestimmeSpeicherrollen(f.merkmale, rollen)) << f.merkmale;
    EXPECT_EQ(rollen.Variation, f.variation) << f.merkmale;
    EXPECT_EQ(rollen.Fest, f.fest) << f.merkmale;
  }
  TSpeicherrollen bisher{2, {3, 0, 0}};
  EXPECT_FALSE(BestimmeSpeicherrollen("Hzg=1;WWSpAlt=0;Puffer=0", bisher));  // no row: the roles stay
  EXPECT_EQ(bisher.Variation, 2);
  EXPECT_EQ(bisher.Fest[0], 3);
}

TEST(Speicherrollen, KindsAndTheirTargetVolumes) {
  EXPECT_EQ(Speicherart(0), nullptr);
  EXPECT_EQ(Speicherart(9), nullptr);
  EXPECT_STREQ(Speicherart(1)->Klasse, "TWWspbiv");
  EXPECT_EQ(UnterOrdner().*(Speicherart(1)->Ordner), "Biv_DHW_Tank/");
  EXPECT_EQ(UnterOrdner().*(Speicherart(8)->Ordner), "Combination_Tank/");
  auto d = leererSatz();
  d->Speicher1[5] = 300.0;
  d->Speicher2[5] = 800.0;
  d->WWBedarfTag = 240.0;
  struct Fall {
    int art, stufe;
    double volumen;
  } faelle[] = {{1, 6, 300}, {2, 6, 300}, {4, 6, 800}, {5, 6, 800}, {7, 6, 800}, {8, 6, 800},
                {3, 6, 120}, {6, 0, 120}, {1, 0, 0},   {1, 11, 0},  {0, 6, 0}};
  for (const Fall& f : faelle) EXPECT_EQ(Zielvolumen(*d, f.art, f.stufe), f.volumen) << f.art << "/" << f.stufe;
  EXPECT_EQ(FesterSpeicher(*d, 2).Datei, &d->MonoSolarSpeicherdatei);
  EXPECT_EQ(FesterSpeicher(*d, 7).Datei, nullptr);
}

// Step 6 of a design whose hot-water store holds one storage day, (1 + 1.5)
// x 240 l, and whose buffer two, (2 + 1) x 6000 W x 0.1 l/W: the stores take
// their roles' volumes in m³ when the answer asks to determine the volume.
TEST(Speicherrollen, TheStoresOfTheNewSystemTakeTheirRolesVolumes) {
  auto d = leererSatz();
  d->WWBedarfTag = 240.0;
  d->Speicher1[5] = 600.0;
  d->Speicher2[5] = 1800.0;
  for (const uint8_t ermitteln : {0, 1}) {
    d->SpeichervolumenErmitteln = ermitteln;
    SetzeSpeicherauslegung(*d, 6);
    EXPECT_EQ(d->SpeicherAuslegen, ermitteln);
  }
  EXPECT_DOUBLE_EQ(d->VolumenBivSpeicher, 0.6);
  EXPECT_DOUBLE_EQ(d->VolumenVorwaermspeicher, 0.6);
  EXPECT_DOUBLE_EQ(d->VolumenBereitschaftsspeicher, 0.12);
  EXPECT_DOUBLE_EQ(d->VolumenHeizpuffer, 1.8);
}

TEST(Auslegung, KeyFiguresOfTheRunsSummary) {
  Kurzbilanz b{};
  b[0] = 2000.0;  // 1: irradiation
  b[1] = 1000.0;  // 2: solar yield
  b[2] = 600.0;   // 3: solar hot water
  b[4] = 3000.0;  // 5: auxiliary
  b[5] = 400.0;   // 6: auxiliary hot water
  Auslegungskennzahlen(b, true);
  EXPECT_DOUBLE_EQ(b[KurzSystemnutzungsgrad], 0.5);
  EXPECT_DOUBLE_EQ(b[KurzDeckungWW], 0.6);
  EXPECT_DOUBLE_EQ(b[KurzDeckungGesamt], 0.25);
  Kurzbilanz leer{};
  leer[10] = 7.0;
  Auslegungskennzahlen(leer, false);  // without heating double 11 stays the system's
  EXPECT_DOUBLE_EQ(leer[KurzSystemnutzungsgrad], 1.0);
  EXPECT_DOUBLE_EQ(leer[KurzDeckungWW], 0.0);
  EXPECT_DOUBLE_EQ(leer[KurzDeckungGesamt], 7.0);
}

TEST(Auslegung, FirstNumberOfCollectorsFromTheDesignArea) {
  auto d = leererSatz();
  d->WWBedarfTag = 240.0;
  struct Fall {
    double flaeche;  // of step 6
    int stufe;
    double referenz;
    int anzahl;
  } faelle[] = {
      {6.0, 6, 2.0, 4},                      // log2 3 + 0.5 = 2.08
      {8.0, 6, 2.0, 4},                      // 2.5 rounds to even 2
      {12.0, 6, 2.0, 8}, {0.0, 6, 2.0, 4},   // no area: 6 m²
      {-3.0, 6, 2.0, 4}, {99.0, 0, 2.0, 8},  // step 0: 240 l a day give 9.6 m²
      {6.0, 6, 0.0, 8},                      // a reference area of 0 counts as 1 m²: log2 6 + 0.5 = 3.08
      {6.0, 6, 1.0, 8},
  };
  for (const Fall& f : faelle) {
    d->Flaeche[5] = f.flaeche;
    EXPECT_EQ(Startanzahl(*d, f.stufe, f.referenz), f.anzahl) << f.flaeche << " " << f.stufe << " " << f.referenz;
  }
  d->Flaeche[5] = 9.0;
  EXPECT_EQ(KollektoranzahlAusFlaeche(*d, 6, 2.0), 4);  // 4.5 to even
  EXPECT_EQ(KollektoranzahlAusFlaeche(*d, 6, 0.0), 0);
}

TEST(Auslegung, IntervalHalvingOnTheNumberOfCollectors) {
  // The fraction rises with n; the target lies closest at 5.
  const auto deckung = [](int n) { return n * 0.1; };
  struct Fall {
    int start;
    double ziel;
    std::vector<int> laeufe;
    int ergebnis;
  } faelle[] = {
      {8, 0.51, {8, 4, 6, 5, 5}, 5},
      {1, 0.51, {1, 2, 2}, 2},  // the step is 0: the loop runs once from 2
      {1, 0.05, {1, 2, 2}, 2},  // the first run is never a candidate
      {4, 0.95, {4, 6, 7, 7}, 7},
  };
  for (const Fall& f : faelle) {
    std::vector<int> laeufe;
    std::vector<bool> ergebnisse;
    int zwischendurch = 0;
    const int n = SucheKollektoranzahl(
        f.start, f.ziel,
        [&](int anzahl) {
          laeufe.push_back(anzahl);
          return deckung(anzahl);
        },
        [&](int, double, bool ergebnis) { ergebnisse.push_back(ergebnis); }, [&] { ++zwischendurch; });
    EXPECT_EQ(laeufe, f.laeufe) << f.start;
    EXPECT_EQ(n, f.ergebnis) << f.start;
    ASSERT_EQ(ergebnisse.size(), laeufe.size());
    EXPECT_TRUE(ergebnisse.back());
    EXPECT_EQ(std::count(ergebnisse.begin(), ergebnisse.end(), true), 1);
    EXPECT_EQ(zwischendurch, static_cast<int>(laeufe.size()) - 2);
  }
}
