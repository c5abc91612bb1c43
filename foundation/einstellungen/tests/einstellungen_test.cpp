#include "foundation/einstellungen/einstellungen.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/einstellungen/lokalisierung.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/standardklima.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/tests/benutzerumgebung.h"

namespace {

using EinstellungenTest = BenutzerUmgebung;

TEST_F(EinstellungenTest, LocalisationComesFromTheProgramIniElseFromTheShippedFile) {
  struct Fall {
    const char* name;
    const char* programmIni;        // "" for none
    const char* lokalisierungsdatei;  // "" for none
    uint8_t lokalisierung;
    const char* nichtDefiniert;  // stored afterwards in the program INI
    const char* nordamerika;
  };
  const Fall faelle[] = {
      {"nothing anywhere", "", "", lokNichtDefiniert, "1", "0"},
      {"shipped North America", "", "[Localization]\nNorth America=1\n", lokNordamerika, "0", "1"},
      {"program INI wins over the shipped file", "[Localization]\nNot defined=1\n",
       "[Localization]\nNorth America=1\n", lokNichtDefiniert, "1", ""},
      {"both true means North America", "[Localization]\nNot defined=1\nNorth America=1\n", "", lokNordamerika,
       "1", "1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::filesystem::remove(ProgrammIniDatei());
    std::filesystem::remove(pfad("programm/quelLocalization.ini"));
    if (*f.programmIni) schreibe(ProgrammIniDatei(), f.programmIni);
    if (*f.lokalisierungsdatei) schreibe(pfad("programm/quelLocalization.ini"), f.lokalisierungsdatei);
    Pfade().Lokalisierung = 7;  // neither value: shows that it was set

    LeseLokalisierungsoptionen();
    EXPECT_EQ(Pfade().Lokalisierung, f.lokalisierung);
    const TIniDatei ini(ProgrammIniDatei());
    EXPECT_EQ(ini.LiesString("Localization", "Not defined", ""), f.nichtDefiniert);
    EXPECT_EQ(ini.LiesString("Localization", "North America", ""), f.nordamerika);
  }
}

TEST_F(EinstellungenTest, OptionalFeaturesFollowTheLocalisationUnlessStored) {
  schreibe(pfad("programm/quelLocalization.ini"), "[Localization]\nNorth America=1\n");
  LeseLokalisierungsoptionen();
  EXPECT_TRUE(IstNordamerika());
  EXPECT_TRUE(Pfade().AssistentVerborgen);
  EXPECT_FALSE(Pfade().EnevSichtbar);
  EXPECT_FALSE(Pfade().AnteiligeEnergieSichtbar);
  const TIniDatei ini(ProgrammIniDatei());
  for (const auto& [sektion, schluessel, wert] :
       {std::tuple{"Localization", "Assi_visible", "0"}, {"Localization", "ENEV_visible", "0"},
        {"Localization", "AnteiligeEnergie_visible", "0"}, {"Languages", "PB_AbwSprache", "0"},
        {"Drucken", "Deckblatt", "1"}}) {
    SCOPED_TRACE(schluessel);
    EXPECT_EQ(ini.LiesString(sektion, schluessel, "fehlt"), wert);
  }

  // Stored switches count, whatever the localisation says.
  schreibe(ProgrammIniDatei(), "[Localization]\nNot defined=1\nAssi_visible=0\nENEV_visible=1\n");
  LeseLokalisierungsoptionen();
  EXPECT_FALSE(IstNordamerika());
  EXPECT_TRUE(Pfade().AssistentVerborgen);
  EXPECT_TRUE(Pfade().EnevSichtbar);
  EXPECT_TRUE(Pfade().AnteiligeEnergieSichtbar);
  EXPECT_EQ(IniLiesString(ProgrammIniDatei(), "Drucken", "Deckblatt", ""), "0");
}

TEST_F(EinstellungenTest, DefaultWeatherFallsBackOnTheProgramIniThenOnTheBundledWeather) {
  const std::string projekt = pfad("projekt/project.ini");
  schreibe(projekt, "[Default]\nKlimadaten=\nStandort=Irgendwo\n");
  TDefaultKlima klima = LeseDefaultKlima(projekt);
  EXPECT_EQ(klima.Klimadaten, "PVGIS_TMY_45N_8E.wbv");
  EXPECT_EQ(klima.Standort, "Norditalien 45.000N 8.000E");

  // Every localisation starts from the weather the program ships.
  Pfade().Lokalisierung = lokNordamerika;
  EXPECT_EQ(LeseDefaultKlima().Klimadaten, "PVGIS_TMY_45N_8E.wbv");
  EXPECT_EQ(HoleDefaultKlima(projekt).Standort, "Norditalien 45.000N 8.000E");

  SchreibeDefaultKlima(ProgrammIniDatei(), {"Bozen.wbv", "Bozen"});
  EXPECT_EQ(HoleDefaultKlima(projekt).Klimadaten, "Bozen.wbv");
  SchreibeDefaultKlima(projekt, {"Wien.wbv", "Wien"});
  klima = LeseDefaultKlima(projekt);
  EXPECT_EQ(klima.Klimadaten, "Wien.wbv");
  EXPECT_EQ(klima.Standort, "Wien");
}

TEST_F(EinstellungenTest, DatabaseSettingsFallBackOnTheProgramIni) {
  TDatabaseConfig konfig;
  LeseDatenbankKonfig("", konfig);
  EXPECT_EQ(konfig.Datenbankdatei, "");
  EXPECT_EQ(konfig.Passwort, "");  // no built-in password
  EXPECT_EQ(LeseFavoritenDatei(), "queldb_favorites.config");

  schreibe(ProgrammIniDatei(), "[Database]\nDatabaseFile=/d/quel.sdf\nPassword=geheim\nFavoriteProductsConfigFile=fav.config\n");
  const std::string projekt = pfad("projekt/project.ini");
  schreibe(projekt, "[Database]\nPassword=anders\nFavoriteProductsConfigFile=\n");
  LeseDatenbankKonfig(projekt, konfig);
  EXPECT_EQ(konfig.Datenbankdatei, "/d/quel.sdf");
  EXPECT_EQ(konfig.Passwort, "geheim");
  EXPECT_EQ(LeseFavoritenDatei(projekt), "fav.config");

  schreibe(projekt, "[Database]\nDatabaseFile=/p/eigen.sdf\n");
  LeseDatenbankKonfig(projekt, konfig);
  EXPECT_EQ(konfig.Datenbankdatei, "/p/eigen.sdf");
  EXPECT_EQ(konfig.Passwort, "");
}

TEST_F(EinstellungenTest, AssistantValuesRoundTripInTheUsersNumberFormat) {
  const std::string bibliothek = pfad("bibliothek") + "/";
  Pfade().Komponentenpfad = bibliothek;
  EXPECT_THROW(LeseAssistentWerte(), QuelException);  // the library's collector is missing

  schreibe(bibliothek + "Collector/StandardStandard-Flachkollektor.kom", "Kollektor");
  schreibe(bibliothek + "Boiler/StandardGaskessel  - 30.kom", "Kessel");
  const TAssistentVorgaben vorgabe = LeseAssistentWerte();
  EXPECT_EQ(vorgabe.Kollektordatei, AssistentKollektorDatei());
  EXPECT_EQ(lies(AssistentKollektorDatei()), "Kollektor");
  EXPECT_EQ(lies(AssistentKesselDatei()), "Kessel");
  EXPECT_EQ(vorgabe.WWTemp, 50.0);
  EXPECT_EQ(vorgabe.DeckungWW, 0.6);
  EXPECT_EQ(vorgabe.verbr_pro_person, 0.04);

  const TZahlenformat vorher = Dateizahlenformat();
  SetzeDateizahlenformat(TZahlenformat::Deutsch());
  TAssistentVorgaben werte = vorgabe;
  werte.Kollektordatei = "/anders.kom";
  werte.DeckungWW = 0.55;
  werte.KWFeb = 7.5;
  SchreibeAssistentWerte(werte);
  SetzeDateizahlenformat(vorher);
  EXPECT_EQ(IniLiesString(ProgrammIniDatei(), "Assistent", "DeckungWW", ""), "0,55");
  EXPECT_EQ(IniLiesString(ProgrammIniDatei(), "Assistent", "Kollektor", ""), "/anders.kom");

  const TAssistentVorgaben gelesen = LeseAssistentWerte();  // read back with '.' as the user's separator
  EXPECT_EQ(gelesen.DeckungWW, 0.55);
  EXPECT_EQ(gelesen.KWFeb, 7.5);
  EXPECT_EQ(gelesen.Kollektordatei, AssistentKollektorDatei());  // the stored path is not read back
}

TEST_F(EinstellungenTest, ReportSettingsHaveTheirDefaults) {
  auto grafiken = LeseGrafikDruckoptionen();
  EXPECT_FALSE(grafiken[0].Drucken);
  EXPECT_EQ(grafiken[0].Schluessel, "Deckung");
  EXPECT_EQ(grafiken[0].Titel, "");
  EXPECT_TRUE(grafiken[3].Drucken);
  EXPECT_EQ(grafiken[3].Schluessel, "GebaeudeLueftung");
  EXPECT_EQ(grafiken[3].Titel, "GebaEudeluEftung");

  schreibe(ProgrammIniDatei(), "[Drucken]\nDeckung=1\nDeckungTitel=Solare Deckung\nEnergien=0\nZeile1=Kopf\n");
  grafiken = LeseGrafikDruckoptionen();
  EXPECT_TRUE(grafiken[0].Drucken);
  EXPECT_EQ(grafiken[0].Titel, "Solare Deckung");
  EXPECT_FALSE(grafiken[1].Drucken);

  std::string zeile1, zeile2;
  LeseKopfzeilen(zeile1, zeile2);
  EXPECT_EQ(zeile1, "Kopf");
  EXPECT_EQ(zeile2, "-");
  LeseKopfzeilenAusIni(nullptr, zeile1, zeile2);
  EXPECT_EQ(zeile1, "Kopf");
}

TEST_F(EinstellungenTest, LogGoesToTheUsersFolderInACommandLineRun) {
  SchreibeLog("erste Zeile");
  SchreibeLog("zweite Zeile");
  EXPECT_EQ(lies(ProgrammBenutzerOrdner() + "/quel.log"), "erste Zeile\nzweite Zeile\n");
  Pfade().MitOberflaeche = true;
  SchreibeLog("im Fenster");
  EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{"im Fenster"});
}

TEST_F(EinstellungenTest, NamesTheDataSourceKindsAndTheTitle) {
  Pfade().BinBilderpfad = "/bilder/";
  struct Fall {
    int32_t art;
    const char* text;
    const char* bild;
  };
  const Fall faelle[] = {{1, "Original Quelvo Bibliothek", "/bilder/leerIcon.bmp"},
                         {4, "Mit PruEfbericht", "/bilder/geprueftIcon.bmp"},
                         {6, "GepruEft", "/bilder/Sondernorm1Icon.bmp"},
                         {0, "", "/bilder/leerIcon.bmp"},
                         {7, "", "/bilder/leerIcon.bmp"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.art);
    EXPECT_EQ(QuellenText(f.art), f.text);
    EXPECT_EQ(QuellenIconDatei(f.art), f.bild);
  }
  EXPECT_EQ(ProgrammTitel(), "Quelvo Pro 5.0");
}

}  // namespace
