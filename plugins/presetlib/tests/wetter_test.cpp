// The weather component: loading a file, serving its hours, the sun and the
// irradiance split, the site figures it hands on, finding files, merging
// measured data, its stored block and its report.
#include "plugins/presetlib/wetter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/systemblock.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/komponenten/feldpruefung.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/variantenfenster.h"
#include "plugins/presetlib/strahlungsaufteilung.h"
#include "plugins/presetlib/tests/presetumgebung.h"
#include "plugins/presetlib/wetterdateisuche.h"
#include "plugins/solarbasis/sonnenstand.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double rad = pi / 180;

double reihe(const TStundenwerte& b, int32_t k, int32_t h) { return b[static_cast<size_t>(k * StundenImJahr + h)]; }

class WetterTest : public PresetTest {
protected:
  void TearDown() override {
    if (wetter) Freigeben(wetter);
    SetzeMessdatenImportFabrik({});
    Pfade().DatenimportSichtbar = false;
    PresetTest::TearDown();
  }
  // A new component that loads the file.
  bool lade(const std::string& datei, TDatenimportRec* messdaten = nullptr) {
    if (!wetter) wetter = NeueKomponente<TWetter>("Wetter");
    wetter->Parameter().Wetterdatei = datei;
    bool bereit = false;
    wetter->vorausrechne(nullptr, bereit, messdaten);
    return bereit;
  }
  TWetterDaten daten() {
    TWetterDaten d;
    wetter->getparams(&d);
    return d;
  }
  double ergebnis(const char* kurzname) { return wetter->findeErgrecKurz(kurzname)->Wert; }

  TWetter* wetter = nullptr;
};

TEST_F(WetterTest, ConstantTenDegreesGiveMeanAndColdWaterOfTen) {
  ASSERT_TRUE(lade(schreibeWetter("wetter/land/konstant.wbv", [](int) { return 10.0; }, sonnig)));
  const TWetterDaten d = daten();
  EXPECT_DOUBLE_EQ(d.MittlereTemperatur, 10.0);
  EXPECT_EQ(d.KaltwasserFebruar, 10.0);
  EXPECT_EQ(d.KaltwasserAugust, 10.0);
  EXPECT_EQ(d.Tagesmittel[0], 10.0);
  EXPECT_EQ(d.Tagesmittel[364], 10.0);
  ASSERT_NE(d.Stundenwerte, nullptr);
  EXPECT_EQ(*d.Stundenwerte, wetter->Stundenwerte());
  EXPECT_EQ(d.MitWind, 1);
  EXPECT_EQ(wetter->getKennungPtr()->Hersteller.str(), "Testort");  // the data set
  EXPECT_EQ(wetter->getKennungPtr()->Dateiname.str(), "konstant.wbv");
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(WetterTest, TellsItsVariantWindowTheFileWithoutFolder) {
  struct TFenster : TVariantenfenster {
    std::string Variantendatei() const override { return "Haus.var"; }
    void MeldeKlimadatei(const std::string& name) override { gemeldet.push_back(name); }
    void BeginneAltformatliste() override {}
    void MeldeAltformat(const std::string&) override {}
    void BeendeAltformatliste() override {}
    void UebernehmeParameterAuswahl(const TParameterAuswahl&) override {}
    std::vector<std::string> gemeldet;
  } fenster;
  wetter = new TWetter;
  ++Pfade().Urkompindex;
  wetter->init(true, "Wetter", &fenster, nullptr, 0, 0);
  ASSERT_TRUE(lade(schreibeWetter("wetter/land/konstant.wbv", [](int) { return 10.0; }, sonnig)));
  EXPECT_EQ(fenster.gemeldet, std::vector<std::string>{"konstant.wbv"});
}

TEST_F(WetterTest, ServesEveryMinuteTheValuesOfItsHour) {
  // A temperature that tells the hours apart and stays a weather's.
  const auto temperatur = [](int h) { return h % 140 - 70.0; };
  ASSERT_TRUE(lade(schreibeWetter("wetter/land/stunden.wbv", temperatur, [](int h) { return h % 24; })));
  struct Fall {
    const char* name;
    int32_t zaehler;  // minute counter of the step
    int32_t stunde;   // hour of the year served
  };
  const Fall faelle[] = {{"first minute", 0, 0},          {"last minute of the first hour", 59, 0},
                         {"minute 60", 60, 1},           {"last minute of the year", 525599, 8759},
                         {"pre-run minute -60", -60, 8759}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSimZeit zeit;
    zeit.Schritt = 6;
    zeit.Vorlauf = f.zaehler < 0;
    SetzeMinute(f.zaehler, zeit);
    double werte[6] = {};
    wetter->rechne(zeit, werte);
    EXPECT_EQ(werte[5], temperatur(f.stunde));  // outside temperature
    EXPECT_EQ(werte[0], f.stunde % 24);         // global irradiance
    EXPECT_EQ(ergebnis("T-W auSZen"), temperatur(f.stunde));
    EXPECT_EQ(ergebnis("v-Wind"), 2.5);
    wetter->kurzrechne(zeit, nullptr);
    EXPECT_EQ(ergebnis("G-W horizontal"), f.stunde % 24);
  }
}

TEST_F(WetterTest, ItsBlockSurvivesSavingAndLoading) {
  wetter = NeueKomponente<TWetter>("Wetter");
  TWetterParameter& p = wetter->Parameter();
  p.Wetterdatei = "/daten/Ort.wbv";
  p.Standort = "Ort";
  p.Breitengrad = 0.8;
  p.Laengengrad = -0.17;
  p.Zeitverschiebung = -0.33;
  p.JahressummeGlobal = 1.1e6;
  p.JahressummeDiffus = 5.5e5;
  p.MittlereTemperatur = 9.5;
  p.WindMonat[11] = 4.5;
  p.Normaussentemperatur = -12.5;
  p.NormTempAusMinimum = 0;
  p.Zeitbezug = 1;
  EXPECT_EQ(wetter->getKennungPtr()->Parametergroesse, 928);

  TKomponentenpuffer puffer;
  wetter->speichern(puffer);
  puffer.ZurueckAuf(0);
  TWetter* geladen = new TWetter;
  ++Pfade().Urkompindex;
  geladen->laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(std::memcmp(&geladen->Parameter(), &p, sizeof p), 0);
  EXPECT_EQ(geladen->getKennungPtr()->Klassenindex, 23);
  Freigeben(geladen);
}

// The equator on day 81, when the declination is 0: sin α = cos ω, and the
// time correction puts the hour angle where the case wants it. G0 at noon
// is 1367 (1 + 0.033 cos(2π 81/365)).
// A system whose heating demand answers exchange id 3 with its design
// outside temperature.
class TAuslegendeAnlage : public TUrKomp {
public:
  void geturkompdata(uint8_t id, void* daten) override {
    if (id == 3) static_cast<double*>(daten)[0] = -9.5;
  }
};

// Blocks of format 1008 and older end before the design temperature.
TEST_F(WetterTest, AnOldBlockTakesTheSystemsDesignTemperature) {
  wetter = NeueKomponente<TWetter>("Wetter");
  TKomponentenKennung kennung = *wetter->getKennungPtr();
  kennung.Version = 1008;
  kennung.Parametergroesse = offsetof(TWetterParameter, Normaussentemperatur);
  kennung.AnzahlErgrecs = 0;
  TKomponentenpuffer puffer;
  puffer.Schreibe(kennung);
  puffer.Schreibe(&wetter->Parameter(), static_cast<size_t>(kennung.Parametergroesse));

  TAuslegendeAnlage anlage;
  for (TAbstractKomp* owner : {static_cast<TAbstractKomp*>(&anlage), static_cast<TAbstractKomp*>(nullptr)}) {
    SCOPED_TRACE(owner ? "with a system" : "alone");
    puffer.ZurueckAuf(0);
    TWetter* geladen = new TWetter;
    ++Pfade().Urkompindex;
    geladen->laden(true, owner, puffer, nullptr);
    EXPECT_EQ(geladen->Parameter().Normaussentemperatur, owner ? -9.5 : -14.0);
    EXPECT_EQ(geladen->Parameter().NormTempAusMinimum, 0);
    EXPECT_EQ(geladen->Parameter().Wetterdatei.str(), StandardWetterdatei);
    Freigeben(geladen);
  }
}

TEST_F(WetterTest, SplitsTheIrradianceByTheSunsAltitude) {
  const double e = equationOfTime(81) / 60;  // [h]
  const double g0 = 1367 * (1 + 0.033 * std::cos(2 * pi * 81 / 365));
  struct Fall {
    const char* name;
    int32_t uhrzeit;       // clock hour of day 81
    double korrektur;      // hours to solar time, without e
    double global;         // [W/m²]
    double direkt, diffus, kt;
  };
  const Fall faelle[] = {
      {"night: sin α = cos 97.5° below -0.05", 6, -0.5, 50, 0, 0, 0},
      {"at the horizon: sin α = cos 88.5° below 0.08, all diffuse", 6, 0.1, 50, 0, 50, 0},
      {"noon, clear: G above G0 is capped", 12, 0, 2000, 0.696 * g0, 0.304 * g0, 1},
      {"noon, kt = 500/G0 in the middle band", 12, 0, 500, 500 - (1.4 - 1.749 * 500 / g0 + 0.177) * 500,
       (1.4 - 1.749 * 500 / g0 + 0.177) * 500, 500 / g0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const HourlySun s = sunAndSplit(80 * 24 + f.uhrzeit + 1, f.global, SunSite{0.0, f.korrektur - e, true});
    EXPECT_NEAR(s.beam, f.direkt, 1e-6);
    EXPECT_NEAR(s.diffuse, f.diffus, 1e-6);
    EXPECT_NEAR(s.kt, f.kt, 1e-9);
  }
}

TEST_F(WetterTest, ReindlsBandsMeetAtTheirLimits) {
  struct Fall {
    const char* name;
    double kt, sinAlpha, diffus;  // of 100 W/m²
  };
  const Fall faelle[] = {
      {"kt 0.3 in the first band", 0.3, 0.5, 94.995},
      {"kt 0.78 in the second band", 0.78, 0.5, 12.428},
      {"kt 0.9 in the third band", 0.9, 0.5, 34.64},
      {"first band at most G", 0.1, 0.9, 100},
      {"second band at least 0.1 G", 0.78, 0.0, 10},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_NEAR(reindlDiffuse(f.kt, f.sinAlpha, 100), f.diffus, 1e-9);
  }
}

// With the shipped weather the computed sun must rise and set with the
// measured irradiance: shifting the sun against the data in 5-minute steps,
// the best correlation of sin α with G lies within a quarter of an hour of
// no shift. A wrong time zone, longitude sign or hour convention would move
// it by 30 minutes or more.
TEST_F(WetterTest, TheSunOfTheShippedWeatherMatchesItsMeasurements) {
  Pfade().Wetterpfad = std::string(QUEL_PROGRAMM_DIR) + "/Database/wetter/";
  wetter = NeueKomponente<TWetter>("Wetter");
  EXPECT_EQ(wetter->Parameter().Wetterdatei.str(), StandardWetterdatei);  // a new system's weather
  bool bereit = false;
  wetter->vorausrechne(nullptr, bereit, nullptr);
  ASSERT_TRUE(bereit);
  const TStundenwerte& b = *wetter->Stundenwerte();
  const TWetterParameter& p = wetter->Parameter();

  const auto sinusHoehe = [&](int32_t h, double verschiebung) {
    const int32_t tag = h / 24 + 1;
    const double omega = hourAngle(h % 24, p.Zeitbezug != 0, p.Zeitverschiebung + verschiebung, equationOfTime(tag));
    return std::max(0.0, sunPosition(p.Breitengrad, solarDeclination(tag), omega).sinAltitude);
  };
  for (int32_t h = 0; h < StundenImJahr; ++h) {  // the block's sun is the one shifted by 0
    if (reihe(b, ReiheSonnenhoehe, h) <= 0) continue;
    ASSERT_NEAR(std::sin(reihe(b, ReiheSonnenhoehe, h)), sinusHoehe(h, 0), 1e-9);
  }

  int32_t beste = 0;
  double besteKorrelation = -2;
  for (int32_t minuten = -90; minuten <= 90; minuten += 5) {
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int32_t h = 0; h < StundenImJahr; ++h) {
      const double x = sinusHoehe(h, minuten / 60.0), y = reihe(b, ReiheGlobal, h);
      sx += x, sy += y, sxx += x * x, syy += y * y, sxy += x * y;
    }
    const double n = StundenImJahr;
    const double r = (n * sxy - sx * sy) / std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy));
    if (r > besteKorrelation) besteKorrelation = r, beste = minuten;
  }
  // The source's hourly values are the satellite's of ten minutes past the
  // hour, which the data show as a best shift of about 10 minutes.
  EXPECT_LE(std::abs(beste), 15) << "best shift " << beste << " min";
}

TEST_F(WetterTest, AMissingFileFailsWithItsMessageAndNoDialog) {
  wetter = NeueKomponente<TWetter>("Wetter");
  TWetterDaten vorher = daten();  // before any load
  EXPECT_EQ(vorher.Stundenwerte, nullptr);
  EXPECT_EQ(vorher.KaltwasserFebruar, 0.0);
  EXPECT_EQ(vorher.KaltwasserAugust, 0.0);

  EXPECT_FALSE(lade("fehlt.wbv"));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Klimadaten nicht gefunden\r\nfehlt.wbv");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
  EXPECT_EQ(daten().Stundenwerte, nullptr);
}

// A file that does not cover the year, or lacks a column, is refused with
// a message; the component keeps what it had.
TEST_F(WetterTest, RefusesAFileThatDoesNotHoldTheYear) {
  TWetterKomp2 kurz;
  kurz.ErsteStunde = 1;
  kurz.LetzteStunde = 100;
  kurz.AnzahlSpalten = 2;
  kurz.Daten.assign(200, 1.0f);
  std::filesystem::create_directories(ordner / "wetter/land");
  kurz.SchreibeWbv(pfad("wetter/land/kurz.wbv"), "T;G", WbvStempel);
  const std::string ohneG = schreibeWetter("wetter/land/ohneG.wbv", [](int) { return 1.0; }, sonnig, true, 48, -10,
                                           [](TWbvKopf& k) { k.Spalten = "T;GH;WGS"; });
  for (const std::string& datei : {pfad("wetter/land/kurz.wbv"), ohneG}) {
    SCOPED_TRACE(datei);
    meldungen.Meldungen.clear();
    EXPECT_FALSE(lade(datei));
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text.rfind("Die ausgewaEhlten klimatischen Daten enthalten nicht\r\n", 0), 0u);
    EXPECT_EQ(wetter->Stundenwerte(), nullptr);
  }
}

// A value no weather gives stops the load with the file and the hour named;
// the bounds themselves are weather.
TEST_F(WetterTest, RefusesAFileWithAValueNoWeatherGives) {
  const double extraterrestrisch = extraterrestrialIrradiance(1);  // 1 January [W/m²]
  struct Fall {
    const char* name;
    double temperatur, global;  // at hour 13 (from 1), the others 10 °C and 0 W/m²
    std::string text;           // empty: loaded
  };
  const Fall faelle[] = {
      {"the bounds", -70, extraterrestrisch * 0.999, ""},
      {"the upper temperature bound", 70, 0, ""},
      {"too hot", 70.5, 0, "Stunde 13: AuSZentemperatur 70.5"},
      {"too cold", -71, 0, "Stunde 13: AuSZentemperatur -71"},
      {"no number", std::nan(""), 0, "Stunde 13: AuSZentemperatur"},
      {"negative irradiance", 10, -1, "Stunde 13: Globalstrahlung -1"},
      {"above the extraterrestrial value", 10, extraterrestrisch + 1, "Stunde 13: Globalstrahlung"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.Meldungen.clear();
    if (wetter) Freigeben(wetter);
    const std::string datei = schreibeWetter(
        "wetter/land/grenzen.wbv", [&](int h) { return h == 12 ? f.temperatur : 10.0; },
        [&](int h) { return h == 12 ? f.global : 0.0; });
    EXPECT_EQ(lade(datei), f.text.empty());
    if (f.text.empty()) {
      EXPECT_TRUE(meldungen.Meldungen.empty());
      continue;
    }
    EXPECT_EQ(wetter->Stundenwerte(), nullptr);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    const std::string& text = meldungen.Meldungen[0].Text;
    EXPECT_EQ(text.rfind("UnmoEgliche Werte in den Klimadaten\r\n" + datei + "\r\n" + f.text, 0), 0u) << text;
  }
}

// A site off the globe or a time zone no clock keeps still loads (its
// hours are weather), but the check before a run refuses it, naming the
// weather, the field, the file and the value.
TEST_F(WetterTest, ASiteOffTheGlobeOrItsClocksIsRefusedBeforeARun) {
  struct Fall {
    const char* name;
    double breite, laenge, zeitzone;
    std::string text;  // empty: kept
  };
  const Fall faelle[] = {
      {"the pole, the date line and the last zone", -90, 180, -14, ""},
      {"north of the pole", 95, -10, -1, "(Breitengrad, ort.wbv): der Wert 95 "},
      {"no latitude", std::nan(""), -10, -1, "(Breitengrad, ort.wbv): der Wert NaN "},
      {"beyond the date line", 48, -181, -1, "(Laengengrad, ort.wbv): der Wert -181 "},
      {"a zone of 1000 hours", 48, -10, 1000, "(Zeitzone, ort.wbv): der Wert 1000 "},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    if (wetter) Freigeben(wetter);
    const std::string datei = schreibeWetter(
        "wetter/land/ort.wbv", [](int) { return 10.0; }, sonnig, true, f.breite, f.laenge,
        [&](TWbvKopf& k) {
          k.ZeitzoneGenau = f.zeitzone;
          k.ZeitzoneGenauGueltig = 1;
        });
    ASSERT_TRUE(lade(datei));
    const std::string meldung = PruefeVorDemLauf(*wetter);
    if (f.text.empty()) {
      EXPECT_EQ(meldung, "");
      continue;
    }
    EXPECT_EQ(meldung.rfind("Komponente \"" + KomponentenName(*wetter) + "\"", 0), 0u) << meldung;
    EXPECT_NE(meldung.find(f.text), std::string::npos) << meldung;
  }
}

TEST_F(WetterTest, FindsFilesInTheSubFoldersOfTheWeatherFolderWhateverTheirCase) {
  const auto leer = [](int) { return 0.0; };
  const std::string land = schreibeWetter("wetter/land/Ort.wbv", leer, leer);
  const std::string nutzer = schreibeWetter("wetter/_userfiles/eigene/Mein.wbv", leer, leer);
  schreibeWetter("wetter/direkt.wbv", leer, leer);
  const std::string meteo = schreibeWetter("programm/meteo/Doppelt.wbv", leer, leer);
  schreibeWetter("wetter/land/Doppelt.wbv", leer, leer);
  schreibe("wetter/land/text.wet", "kein Wetter");
  struct Fall {
    const char* gesucht;
    std::string gefunden;  // empty: not found
  };
  const Fall faelle[] = {{"ort.WBV", land},         {"/anderswo/Mein.wbv", nutzer}, {"direkt.wbv", ""},
                         {"doppelt.wbv", meteo},    {"text.wet", ""},               {"fehlt.wbv", ""}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.gesucht);
    std::string datei = f.gesucht;
    EXPECT_EQ(SucheWetterdatei(datei), !f.gefunden.empty());
    EXPECT_EQ(datei, f.gefunden.empty() ? f.gesucht : f.gefunden);
  }
}

// A name without folder is looked up in the project's folder first, then in
// the program's weather folders, and never in the working folder, wherever
// the run was started.
TEST_F(WetterTest, LooksUpANameWithoutFolderInTheProjectThenTheProgramButNeverTheWorkingFolder) {
  const auto kalt = [](int) { return -5.0; };
  const auto warm = [](int) { return 25.0; };
  const std::string programm = schreibeWetter("programm/meteo/Ort.wbv", warm, sonnig);
  schreibeWetter("arbeitsordner/Ort.wbv", kalt, sonnig);
  schreibeWetter("arbeitsordner/NurHier.wbv", kalt, sonnig);
  const std::string projekt = schreibeWetter("projekt/Ort.wbv", kalt, sonnig);

  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(ordner / "arbeitsordner");
  const bool ohneProjekt = lade("Ort.wbv");
  const std::string ohneProjektDatei = wetter->Parameter().Wetterdatei.str();
  const bool nurImArbeitsordner = lade("NurHier.wbv");
  Pfade().Projektordner = pfad("projekt/");
  Freigeben(wetter);
  const bool mitProjekt = lade("Ort.wbv");
  const std::string mitProjektDatei = wetter->Parameter().Wetterdatei.str();
  Pfade().Projektordner.clear();
  std::filesystem::current_path(vorher);

  EXPECT_TRUE(ohneProjekt);
  EXPECT_EQ(ohneProjektDatei, programm);
  EXPECT_FALSE(nurImArbeitsordner);
  EXPECT_TRUE(mitProjekt);
  EXPECT_EQ(mitProjektDatei, projekt);
  EXPECT_EQ(daten().MittlereTemperatur, -5.0);
}

// A reader standing in for the measured-data import: temperature 20 °C with
// a hole at hour 100, irradiance 50 W/m² above the file's with a hole at
// hour 12.
class TMesswerte : public TMessdatenQuelle {
public:
  int32_t getSpalte(const std::string& name) override {
    return name == "T-W auSZen" ? 1 : name == "G-W horizontal" ? 2 : 0;
  }
  std::vector<std::vector<double>> LeseSpalten(const std::vector<int32_t>& positionen) override {
    std::vector<std::vector<double>> spalten;
    for (int32_t p : positionen) {
      std::vector<double>& s = spalten.emplace_back(StundenImJahr);
      for (int h = 0; h < StundenImJahr; ++h) s[static_cast<size_t>(h)] = p == 1 ? 20.0 : sonnig(h) + 50;
      s[p == 1 ? 100 : 12] = MesswertFehlt;
    }
    return spalten;
  }
};

TEST_F(WetterTest, MeasuredHoursReplaceTheFilesAndHolesKeepIt) {
  Pfade().DatenimportSichtbar = true;
  SetzeMessdatenImportFabrik([](const std::string&) { return std::make_unique<TMesswerte>(); });
  TDatenimportRec messdaten{};
  messdaten.Aktiv = 1;
  messdaten.Datei.setze("messung.txt");
  messdaten.MitGlobalstrahlung = messdaten.MitAussentemperatur = 1;
  messdaten.Standort = "Messort";
  messdaten.Breitengrad = 50;
  messdaten.Laengengrad = -10;
  messdaten.Zeitzone = 23;  // Central European Time
  ASSERT_TRUE(lade(schreibeWetter("wetter/land/ort.wbv", [](int) { return 10.0; }, sonnig), &messdaten));
  const TStundenwerte& b = *wetter->Stundenwerte();

  EXPECT_EQ(reihe(b, ReiheTemperatur, 99), 20.0);
  EXPECT_EQ(reihe(b, ReiheTemperatur, 100), 10.0);  // the hole keeps the file's
  EXPECT_EQ(reihe(b, ReiheGlobal, 12), sonnig(12));
  EXPECT_DOUBLE_EQ(reihe(b, ReiheGlobal, 13), sonnig(13) + 50);
  // The measured irradiance is split for the measurement's site, 50° N.
  const HourlySun messort = sunAndSplit(14, sonnig(13) + 50, SunSite{50 * rad, -1 + 10.0 / 15, false});
  EXPECT_DOUBLE_EQ(reihe(b, ReiheDiffus, 13), messort.diffuse);
  EXPECT_DOUBLE_EQ(reihe(b, ReiheDirekt, 13), messort.beam);
  EXPECT_DOUBLE_EQ(wetter->Parameter().MittlereTemperatur, 10.0);  // the file's figures stay
  EXPECT_EQ(daten().Messdaten, &messdaten);

  // The hole shows in the presence records; the measured records are offered.
  TSimZeit zeit;
  for (const auto& [stunde, vorhanden] : std::map<int, double>{{12, 0.0}, {13, 1.0}}) {
    SetzeMinute(stunde * 60, zeit);
    wetter->rechne(zeit, nullptr);
    EXPECT_EQ(ergebnis("G-W hor. Messw. vorh."), vorhanden);
    EXPECT_EQ(ergebnis("G-W horizontal Mess."), vorhanden * (sonnig(13) + 50));
  }
  EXPECT_EQ(wetter->findeErgrecKurz("G-W horizontal Mess.")->Ausgabe, ErgrecNichtAusgeben);
  EXPECT_EQ(wetter->findeErgrecKurz("v-Wind Mess.")->Ausgabe, 3);  // wind is not measured

  TMainInfo info{};
  wetter->getmaininfo(info);
  EXPECT_EQ(info.Standort.str(), "Messort");
  EXPECT_EQ(info.Wetterort.str(), "gemaESZ Datenimport");
  EXPECT_DOUBLE_EQ(info.WetterBreitengrad, 50 * rad);
  double summe = 0;
  for (int h = 0; h < StundenImJahr; ++h) summe += reihe(b, ReiheGlobal, h);
  EXPECT_DOUBLE_EQ(info.WetterEnergie, summe);
  std::string knopf;
  wetter->getSpeedButtonName(knopf);
  EXPECT_EQ(knopf, "TWETTER_SPBTNMESSDATEN");
}

// A stand-in whose every hour is one measured temperature and irradiance.
class TKonstanteMesswerte : public TMessdatenQuelle {
public:
  TKonstanteMesswerte(double temperatur, double global) : m_temperatur(temperatur), m_global(global) {}
  int32_t getSpalte(const std::string& name) override {
    return name == "T-W auSZen" ? 1 : name == "G-W horizontal" ? 2 : 0;
  }
  std::vector<std::vector<double>> LeseSpalten(const std::vector<int32_t>& positionen) override {
    std::vector<std::vector<double>> spalten;
    for (int32_t p : positionen) spalten.emplace_back(StundenImJahr, p == 1 ? m_temperatur : m_global);
    return spalten;
  }

private:
  double m_temperatur, m_global;
};

// Measured hours take the place of the file's before the bounds of the
// weather are checked: a measured year of impossible values refuses the
// load, naming the measured-data file, and leaves no weather to run on.
TEST_F(WetterTest, MeasuredValuesPassTheBoundsOfTheWeather) {
  struct Fall {
    const char* name;
    double temperatur, global;
    std::string text;  // empty: loaded
  };
  const Fall faelle[] = {
      {"plausible", 15, 0, ""},
      {"-1000 degrees", -1000, 0, "Stunde 1: AuSZentemperatur -1000"},
      {"-1e300 degrees", -1e300, 0, "Stunde 1: AuSZentemperatur -1E300"},
      {"-1000 W/m2", 15, -1000, "Stunde 1: Globalstrahlung -1000"},
  };
  Pfade().DatenimportSichtbar = true;
  const std::string datei = schreibeWetter("wetter/land/ort.wbv", [](int) { return 10.0; }, sonnig);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.Meldungen.clear();
    if (wetter) Freigeben(wetter);
    SetzeMessdatenImportFabrik([&](const std::string&) { return std::make_unique<TKonstanteMesswerte>(f.temperatur, f.global); });
    TDatenimportRec messdaten{};
    messdaten.Aktiv = 1;
    messdaten.Datei.setze("messung.mes");
    messdaten.MitGlobalstrahlung = messdaten.MitAussentemperatur = 1;
    messdaten.Breitengrad = 50;
    EXPECT_EQ(lade(datei, &messdaten), f.text.empty());
    if (f.text.empty()) continue;
    EXPECT_EQ(wetter->Stundenwerte(), nullptr);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    const std::string& text = meldungen.Meldungen[0].Text;
    EXPECT_EQ(text.rfind("UnmoEgliche Werte in den Klimadaten\r\nmessung.mes\r\n" + f.text, 0), 0u) << text;
  }
}

// Measured data asked for but not to be read fail the load: the run would
// otherwise be one on the file's weather that looks like one on measured.
TEST_F(WetterTest, AMissingMeasuredDataFileFailsTheLoad) {
  Pfade().DatenimportSichtbar = true;
  TDatenimportRec messdaten{};
  messdaten.Aktiv = 1;
  messdaten.Datei.setze(pfad("fehlt.mes"));
  messdaten.MitAussentemperatur = 1;
  EXPECT_FALSE(lade(schreibeWetter("wetter/land/ort.wbv", [](int) { return 10.0; }, sonnig), &messdaten));
  EXPECT_EQ(wetter->Stundenwerte(), nullptr);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_NE(meldungen.Nachrichten[0].find("fehlt.mes"), std::string::npos);
}

// The relative humidity comes from the file's column "F", in per cent,
// wherever the file has it among its columns; a file without it says so.
TEST_F(WetterTest, TakesTheHourlyHumidityWhereTheFileHasIt) {
  ASSERT_TRUE(lade(schreibeSpalten("wetter/land/feucht.wbv", "F;T;G", [](int h) {
    return std::vector<float>{40.0f + static_cast<float>(h % 50), 12.0f, 0.0f};
  })));
  const TStundenwerte& b = *wetter->Stundenwerte();
  EXPECT_EQ(daten().MitFeuchte, 1);
  EXPECT_EQ(daten().MitWind, 0);
  EXPECT_DOUBLE_EQ(reihe(b, ReiheFeuchte, 0), 0.40);
  EXPECT_DOUBLE_EQ(reihe(b, ReiheFeuchte, 8759), (40.0 + 8759 % 50) / 100.0);
  EXPECT_EQ(reihe(b, ReiheTemperatur, 8759), 12.0);

  Freigeben(wetter);
  ASSERT_TRUE(lade(schreibeWetter("wetter/land/trocken.wbv", [](int) { return 5.0; }, sonnig)));
  EXPECT_EQ(daten().MitFeuchte, 0);

  // A humidity no air has stops the load with the file and the hour named;
  // 0 and 100 % are air's.
  struct Fall {
    float feuchte;    // at hour 13 (from 1), the others 50 %
    std::string text;  // empty: loaded
  };
  for (const Fall& f : {Fall{0.0f, ""}, Fall{100.0f, ""}, Fall{100.5f, "Stunde 13: Relative Feuchte 100.5"},
                        Fall{-1.0f, "Stunde 13: Relative Feuchte -1"},
                        Fall{std::nanf(""), "Stunde 13: Relative Feuchte"}}) {
    SCOPED_TRACE(f.feuchte);
    meldungen.Meldungen.clear();
    if (wetter) Freigeben(wetter);
    const std::string datei = schreibeSpalten("wetter/land/feuchtegrenzen.wbv", "T;G;F", [&](int h) {
      return std::vector<float>{10.0f, 0.0f, h == 12 ? f.feuchte : 50.0f};
    });
    EXPECT_EQ(lade(datei), f.text.empty());
    if (f.text.empty()) continue;
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    const std::string& text = meldungen.Meldungen[0].Text;
    EXPECT_EQ(text.rfind("UnmoEgliche Werte in den Klimadaten\r\n" + datei + "\r\n" + f.text, 0), 0u) << text;
  }
}

TEST_F(WetterTest, AFileWithoutWindTakesTheMonthlyWind) {
  wetter = NeueKomponente<TWetter>("Wetter");
  for (int m = 0; m < 12; ++m) wetter->Parameter().WindMonat[m] = m + 1;
  ASSERT_TRUE(lade(schreibeWetter("wetter/land/still.wbv", [](int) { return 5.0; }, sonnig, false)));
  const TStundenwerte& b = *wetter->Stundenwerte();
  EXPECT_EQ(reihe(b, ReiheWind, 0), 1.0);
  EXPECT_EQ(reihe(b, ReiheWind, 743), 1.0);    // 31 January 23:00
  EXPECT_EQ(reihe(b, ReiheWind, 744), 2.0);    // 1 February
  EXPECT_EQ(reihe(b, ReiheWind, 8759), 12.0);
  EXPECT_EQ(daten().MitWind, 0);
}

// The cold season is hours 0 to 1920 and 6301 to 8759.
TEST_F(WetterTest, DerivesColdWaterAndWinterSunFromTheSite) {
  struct Fall {
    const char* name;
    double breite, kalt, warm;        // [°], season means [°C]
    double februar, august, sonne;    // cold water [°C], winter noon sun [°]
  };
  const Fall faelle[] = {
      {"a mild climate", 48, -2, 14, 2.0, 10.0, 90 - 48 - 23.45},
      {"cold water at least 1 °C", 0, -10, 10, 1.0, 5.0, 90 - 23.45},
      {"the arctic winter sun stays below the horizon", 70, 0, 8, 2.0, 6.0, -1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto temperatur = [&](int h) { return h <= 1920 || h >= 6301 ? f.kalt : f.warm; };
    ASSERT_TRUE(lade(schreibeWetter("wetter/land/jahr.wbv", temperatur, sonnig, true, f.breite)));
    const TWetterDaten d = daten();
    EXPECT_EQ(d.KaltwasserFebruar, f.februar);
    EXPECT_EQ(d.KaltwasserAugust, f.august);
    EXPECT_NEAR(d.MinSonnenhoehe, f.sonne, 0.01);
    EXPECT_EQ(wetter->MinimaleTemperatur(), f.kalt);
  }
}

TEST_F(WetterTest, ASelectionTakesFileSiteAndTheHeadersDesignTemperature) {
  const std::string mit = schreibeWetter("wetter/land/mit.wbv", [](int h) { return h % 10; }, sonnig, true, 48, -10,
                                         [](TWbvKopf& k) { k.Auslegungstemperatur = -12; });
  const std::string ohne = schreibeWetter("wetter/land/ohne.wbv", [](int h) { return h % 10 - 3; }, sonnig);
  wetter = NeueKomponente<TWetter>("Wetter");

  TWetterAuswahl auswahl{};
  auswahl.Standort = "Irgendwo";
  wetter->setparams(&auswahl);  // no file: nothing changes
  EXPECT_EQ(wetter->Parameter().Standort.str(), "");
  EXPECT_EQ(wetter->Parameter().Wetterdatei.str(), StandardWetterdatei);

  auswahl.Wetterdatei = "MIT.wbv";
  wetter->setparams(&auswahl);
  EXPECT_EQ(wetter->Parameter().Wetterdatei.str(), mit);
  EXPECT_EQ(wetter->Parameter().Standort.str(), "Irgendwo");
  EXPECT_EQ(wetter->Parameter().NormTempAusMinimum, 0);
  EXPECT_EQ(wetter->GibNormaussentemperatur(), -12);

  auswahl.Wetterdatei = ohne;
  wetter->setparams(&auswahl);
  EXPECT_EQ(wetter->Parameter().NormTempAusMinimum, 1);
  ASSERT_TRUE(lade(ohne));
  EXPECT_EQ(wetter->GibNormaussentemperatur(), -3);  // the file's lowest hour

  TWetter::SchreibeAuslegungstemperatur(*wetter, -16.5);
  EXPECT_TRUE(wetter->DateiHatAuslegungstemperatur());
  EXPECT_EQ(wetter->AuslegungstemperaturDerDatei(), -16.5);
  ASSERT_TRUE(lade(ohne));  // the hours are untouched
  EXPECT_EQ(wetter->MinimaleTemperatur(), -3);
}

// What a store or a collector loop takes, handed to the weather component
// that stands where they belong: refused without a byte read or written
// past the record.
TEST_F(WetterTest, RefusesRecordsOfAnotherSize) {
  wetter = NeueKomponente<TWetter>("Wetter");
  struct {
    double dt = -3, volumen = 0.3;
  } speicherwerte;
  struct {
    const void* standort = nullptr;
    uint8_t flag = 1;
    double anzahl = 6, azimut = 0, neigung = 0.5;
  } kreiseinstellung;
  static_assert(sizeof kreiseinstellung == 40);
  const TWetterParameter vorher = wetter->Parameter();
  for (const std::function<void()>& aufruf : std::vector<std::function<void()>>{
           [&] { wetter->getparams(&speicherwerte); }, [&] { wetter->setparams(&kreiseinstellung); }}) {
    try {
      aufruf();
      ADD_FAILURE() << "no exception";
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), FehlerFalscherSatz);
    }
  }
  EXPECT_EQ(speicherwerte.dt, -3);
  EXPECT_EQ(speicherwerte.volumen, 0.3);
  EXPECT_EQ(std::memcmp(&wetter->Parameter(), &vorher, sizeof vorher), 0);
}

TEST_F(WetterTest, ReportsItsDataSet) {
  ASSERT_TRUE(lade(schreibeWetter("wetter/land/bericht.wbv", [](int) { return 10.0; }, sonnig)));
  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  wetter->SchreibeBericht(bericht);
  std::vector<std::vector<std::string>> zeilen;
  for (pugi::xml_node z : bericht.child("Gruppe").child("Felder").children("Zeilen")) {
    std::vector<std::string>& werte = zeilen.emplace_back();
    for (pugi::xml_attribute a : z.attributes()) werte.emplace_back(a.value());
  }
  const TWetterParameter& p = wetter->Parameter();
  EXPECT_NEAR(p.JahressummeDiffus / p.JahressummeGlobal, 0.42, 0.2);
  const std::vector<std::vector<std::string>> erwartet = {
      {"Titel", "Klima", "LL_TEXT"},
      {"Bild", "-", "LL_IMAGE", "leer1", "t", "LL_TEXT"},
      {"text", "Datensatz:", "LL_TEXT", "wert", "Testort", "LL_TEXT"},
      {"text", "Standort:", "LL_TEXT", "wert", "", "LL_TEXT"},
      {"text", "Breitengrad:", "LL_TEXT", "wert", "48 GGG", "LL_TEXT"},
      {"text", "LaEngengrad:", "LL_TEXT", "wert", "10 GGG Ost", "LL_TEXT"},
      {"text", "Jahressumme Globalstrahlung:", "LL_TEXT", "wert", WertMitEinheit("specIrr", -1, p.JahressummeGlobal),
       "LL_TEXT"},
      {"text", "Anteil Diffusstrahlung:", "LL_TEXT", "wert",
       WertMitEinheit("PP", -1, p.JahressummeDiffus / p.JahressummeGlobal), "LL_TEXT"},
      {"text", "Mittlere AusZentemperatur:", "LL_TEXT", "wert", "10 GGGC", "LL_TEXT", "text1", "", "LL_TEXT", "wert1",
       "", "LL_TEXT", "wert2", "", "LL_TEXT", "Einzeiler", "", "LL_TEXT"},
  };
  EXPECT_EQ(zeilen, erwartet);
}

}  // namespace
