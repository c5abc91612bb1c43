// The library the program ships, with the program's own plug-ins and
// common-dialogs library from the build's program folder: a first start
// completes the user's library from it, the silent load dialog of the loaded
// morcommon.so picks a store from it as the store search asks, the template
// dialog lists the shipped templates, and the example projects are set up in
// the user's projects folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "app/projekte/projektmanager.h"
#include "app/projekte/variante.h"
#include "app/start/arbeitsordner.h"
#include "app/start/benutzerbibliothek.h"
#include "app/start/commandline.h"
#include "app/start/tests/startumgebung.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/inilist.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/warteanzeige.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/produkte/sqliteprodukte.h"
#include "modules/morcommon/anlagenladeliste.h"
#include "modules/morcommon/ladeliste.h"
#include "plugins/basis/lastgangprofil.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/storagelib/wwspeicherdaten.h"

namespace fs = std::filesystem;

namespace {

const fs::path Programmordner(QUEL_PROGRAMMORDNER);

class BibliothekTest : public StartUmgebung {
 protected:
  void SetUp() override {
    StartUmgebung::SetUp();
    SetzeProgrammDatei((Programmordner / "quelpro").string());
  }
  // The shipped files, relative to the program folder's "Database/".
  static std::vector<fs::path> mitgeliefert() {
    std::vector<fs::path> dateien;
    for (const char* ordner : {"Components", "Profiles"})
      for (const fs::directory_entry& e : fs::recursive_directory_iterator(Programmordner / "Database" / ordner))
        if (e.is_regular_file()) dateien.push_back(fs::relative(e.path(), Programmordner / "Database"));
    return dateien;
  }
  std::string benutzerdatei(const fs::path& relativ) const { return Pfade().Benutzerpfad + relativ.string(); }
  std::string bivalenterOrdner() const { return Pfade().Komponentenpfad + UnterOrdner().BivSpeicherOrdner; }
};

TEST_F(BibliothekTest, AFirstStartTakesTheUsersFoldersWithEveryShippedFileAndEveryCheckedFolder) {
  starte();
  const TPfade& p = Pfade();
  EXPECT_EQ(p.Komponentenpfad, p.Benutzerpfad + "Components/");
  EXPECT_EQ(p.Profilpfad, p.Benutzerpfad + "Profiles/");
  const std::vector<fs::path> dateien = mitgeliefert();
  for (const char* erwartet : {"Components/Collector/StandardStandard-Flachkollektor.kom",
                               "Components/Boiler/StandardGaskessel  - 30.kom",
                               "Components/Biv_DHW_Tank/StandardBivalent 300 l.kom",
                               "Components/DHW_Tank/StandardWarmwasserspeicher 300 l.kom",
                               "Components/Buffer_Tank/StandardKatalog-Pufferspeicher.kom",
                               "Components/Freshwater_station/StandardFrischwasserstation 25.kom",
                               "Components/Combination_Tank/StandardKombispeicher interner WT.kom",
                               "Components/Combination_Tank/StandardKombispeicher Tank in Tank.kom",
                               "Components/Combination_Tank/StandardKombipuffer interner WT.kom",
                               "Profiles/Consumption/Mehrfamilienhaus.kom",
                               "Profiles/Consumption/Einfamilienhaus morgens.kom",
                               "Profiles/Consumption/Einfamilienhaus abends.kom",
                               "Profiles/Consumption/konstanter Lastgang.kom",
                               "Profiles/Consumption/Buerogebaeude.kom"})
    EXPECT_NE(std::find(dateien.begin(), dateien.end(), fs::path(erwartet)), dateien.end()) << erwartet;
  for (const fs::path& datei : dateien) EXPECT_TRUE(fs::is_regular_file(benutzerdatei(datei))) << datei;
  // The folders the main window checks when it opens.
  const TUnterOrdner& u = UnterOrdner();
  for (const std::string& ordner :
       {p.Profilpfad + u.VerschattungOrdner, p.Profilpfad + u.VerbrauchOrdner, p.Komponentenpfad + u.KesselOrdner,
        p.Komponentenpfad + u.KollektorOrdner, p.Komponentenpfad + u.PufferspeicherOrdner,
        p.Komponentenpfad + u.KombispeicherOrdner, p.Komponentenpfad + u.WaermetauscherOrdner,
        p.Komponentenpfad + u.MonoSpeicherOrdner, p.Komponentenpfad + u.BivSpeicherOrdner,
        p.Komponentenpfad + u.WWSpeicherOrdner, p.Komponentenpfad + u.HeizungspufferOrdner,
        p.BinBilderpfad, p.Komponentenpfad + u.FrischwasserOrdner})
    EXPECT_TRUE(PruefeVerzeichnis(ordner)) << ordner;
  // The dynamic building's profiles, one record each, and its year-use
  // calendars of 365 days.
  const std::string gebaeude = p.Komponentenpfad + u.GebaeudeOrdner;
  const auto groesse = [](const std::string& datei) {
    std::error_code fehler;
    const auto bytes = fs::file_size(datei, fehler);
    return fehler ? -1 : static_cast<int64_t>(bytes);
  };
  for (const char* profil :
       {"QUEL_House", "QUEL_Holiday", "QUEL_Work", "QUEL_Const", "QUEL_Comm", "QUEL_Inst", "QUEL_Prod"})
    for (const char* endung : {".upt", ".uph", ".upl"})
      EXPECT_EQ(groesse(gebaeude + profil + endung), 6008) << profil << endung;
  for (const char* nutzung : {"Wohnhaus", "Ferienhaus", "BuErogebaEude", "Krankenhaus", "Kaufhaus", "Kirche", "Schule",
                              "Konstante Werte", "Produktionshalle"})
    EXPECT_EQ(groesse(gebaeude + nutzung + ".upa"), 365) << nutzung;
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
}

TEST_F(BibliothekTest, AChangedCopySurvivesTheNextStartAndADeletedOneComesBack) {
  // The wait window shows while files are copied, and only then.
  TAufzeichnendeWarteanzeige warten;
  TWarteanzeige* vorher = SetzeWarteanzeige(&warten);
  starte();
  EXPECT_EQ(warten.Verlauf, "+-");
  presenter.GibModuleFrei();
  const std::string geaendert = benutzerdatei("Components/Boiler/StandardGaskessel  - 30.kom");
  const std::string geloescht = benutzerdatei("Components/Biv_DHW_Tank/StandardBivalent 500 l.kom");
  schreibe(geaendert, "vom Nutzer");
  fs::remove(geloescht);
  starte();
  EXPECT_EQ(lies(geaendert), "vom Nutzer");
  EXPECT_EQ(lies(geloescht), lies((Programmordner / "Database/Components/Biv_DHW_Tank/StandardBivalent 500 l.kom")));
  EXPECT_EQ(warten.Verlauf, "+-+-");
  presenter.GibModuleFrei();
  starte();
  EXPECT_EQ(warten.Verlauf, "+-+-");
  SetzeWarteanzeige(vorher);
}

// A start killed while it copied leaves each copy whole or absent: the
// copies not yet renamed lie under temporary names, unlocked and perhaps
// cut short. The next start completes the library and takes them away.
TEST_F(BibliothekTest, ALibraryWhoseCopyAKillBrokeOffIsCompletedAtTheNextStart) {
  starte();
  presenter.GibModuleFrei();
  const std::vector<fs::path> dateien = mitgeliefert();
  ASSERT_GE(dateien.size(), 3u);
  for (size_t i = 0; i < dateien.size(); i += 3) {
    const std::string datei = benutzerdatei(dateien[i]);
    fs::remove(datei);
    schreibe(datei + ".quelneu-Ab12cD", lies((Programmordner / "Database" / dateien[i]).string()).substr(0, 10));
  }
  starte();
  for (const fs::path& datei : dateien)
    EXPECT_EQ(lies(benutzerdatei(datei)), lies((Programmordner / "Database" / datei).string())) << datei;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(Pfade().Benutzerpfad))
    EXPECT_FALSE(IstTempname(e.path().filename().string())) << e.path();
}

// Each standard profile draws when its name says: the peak hour of a
// January Monday, and whether the night and the Sunday draw at all.
TEST_F(BibliothekTest, TheShippedLoadProfilesDrawWhenTheirNamesSay) {
  starte();
  struct Fall {
    const char* name;
    int fruehesteSpitze, spaetesteSpitze;  // [h]
    bool nachts, sonntags;                 // draws at 2:00 on a Monday; draws on a Sunday
  };
  const Fall faelle[] = {
      {"Einfamilienhaus morgens", 5, 8, true, true},
      {"Einfamilienhaus abends", 18, 21, true, true},
      {"Mehrfamilienhaus", 7, 8, true, true},
      {"Buerogebaeude", 8, 13, false, true},
  };
  const auto profil = [](const std::string& name) {
    TLastgangProfil werte{};
    TKomponentenPlatz k = LadeKomponente(KomponentenFabrik(), nullptr, Lastgangordner() + name + ".kom");
    EXPECT_TRUE(k) << name;
    if (!k) return werte;
    EXPECT_EQ(k->getKennungPtr()->Name.str(), name);
    EXPECT_EQ(k->getKennungPtr()->Hersteller.str(), "Standard");
    k->getparams(&werte);
    return werte;
  };
  constexpr int Montag = 0, Sonntag = 6;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TLastgangProfil p = profil(f.name);
    int spitze = 0;
    for (int h = 1; h < 24; ++h)
      if (p.Gewicht(1, Montag, h) > p.Gewicht(1, Montag, spitze)) spitze = h;
    EXPECT_GE(spitze, f.fruehesteSpitze);
    EXPECT_LE(spitze, f.spaetesteSpitze);
    EXPECT_EQ(p.Gewicht(1, Montag, 2) > 0, f.nachts);
    double sonntag = 0;
    for (int h = 0; h < 24; ++h) sonntag += p.Gewicht(1, Sonntag, h);
    EXPECT_EQ(sonntag > 0, f.sonntags);
  }
  // The constant profile draws alike in every hour of the year.
  const TLastgangProfil konstant = profil("konstanter Lastgang");
  for (int monat = 1; monat <= 12; ++monat)
    for (int tag = 0; tag < 7; ++tag)
      for (int h = 0; h < 24; ++h) EXPECT_DOUBLE_EQ(konstant.Gewicht(monat, tag, h), konstant.Gewicht(1, 0, 0));
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
}

// The silent choice through morcommon.so as the program loaded it; this
// process has no display and no Qt.
TEST_F(BibliothekTest, TheLoadedLibraryPicksTheShippedStoreNearestToTheVolumeWithoutAWindow) {
  starte();
  ASSERT_NE(presenter.Module.showladedialog0, nullptr);
  TLadeauftrag auftrag;
  auftrag.Ordner = bivalenterOrdner();
  auftrag.Kennung.Klassengruppe = "WWspbiv";
  auftrag.Kennung.Klassenname = "TWWspbiv";
  auftrag.Optionsfilter = "FA=Standard;WTU=1;WTO=1;Lanze=0";
  auftrag.Vorgaben = "Volumen=300";
  EXPECT_EQ(RufeLadedialog(auftrag), bivalenterOrdner() + "StandardBivalent 300 l.kom");
  auftrag.Vorgaben = "Volumen=900";
  EXPECT_EQ(RufeLadedialog(auftrag), bivalenterOrdner() + "StandardBivalent 1000 l.kom");
  auftrag.Ordner.clear();  // derived from the class group
  auftrag.Vorgaben = "Volumen=420";
  EXPECT_EQ(RufeLadedialog(auftrag), bivalenterOrdner() + "StandardBivalent 400 l.kom");
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
}

// The combination-store system's choice asks the combination tanks' folder
// for stores that are no heating buffer ("Puff=0"): both shipped ones fit,
// a filter for a heating buffer finds neither.
TEST_F(BibliothekTest, TheShippedCombinationStoresFitTheCombinationStoreSystemsFilter) {
  starte();
  ASSERT_NE(presenter.Module.showladedialog0, nullptr);
  const std::string ordner = Pfade().Komponentenpfad + UnterOrdner().KombispeicherOrdner;
  const struct {
    const char *klasse, *typ;
  } speicher[] = {{"TKombiSpWT", "Kombispeicher interner WT"}, {"TKombiSpTank", "Kombispeicher Tank in Tank"}};
  for (const auto& [klasse, typ] : speicher) {
    SCOPED_TRACE(typ);
    TLadeauftrag auftrag;
    auftrag.Ordner = ordner;
    auftrag.Kennung.Klassengruppe = "Kombispeicher";
    auftrag.Kennung.Klassenname = klasse;
    auftrag.Kennung.Typ = typ;
    auftrag.Optionsfilter = "Puff=0";
    EXPECT_EQ(RufeLadedialog(auftrag), ordner + "Standard" + typ + ".kom");
    auftrag.Optionsfilter = "Puff=1";
    EXPECT_EQ(RufeLadedialog(auftrag), "");
  }
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
}

TEST_F(BibliothekTest, TheStoreSearchOfTheTypeASystemTakesTheShippedStoreOfItsVolume) {
  starte();
  TKomponentenPlatz anlage(ErzeugeKomponente("Solaranlagen", "TSAtypA"));
  if (!anlage) GTEST_SKIP() << "the plug-ins offer no TSAtypA yet";
  anlage->init(true, "Anlage", nullptr, nullptr, 0, 0);
  auto* system = dynamic_cast<TStdKompNonUI*>(anlage.get());
  ASSERT_NE(system, nullptr);
  TAbstractKomp* speicher = anlage->findeKomponenteNachKennung("WWspbiv", "TWWspbiv", 0, "");
  ASSERT_NE(speicher, nullptr);
  Vorgabesatz vorgabe{};
  vorgabe.SpVolWWBiv = 0.3;
  TKlassenSatz klassen;
  system->sucheSpeicher(vorgabe, klassen, speicher);
  speicher = anlage->findeKomponenteNachKennung("WWspbiv", "TWWspbiv", 0, "");
  ASSERT_NE(speicher, nullptr);
  EXPECT_EQ(speicher->getKennungPtr()->Typ.str(), "Bivalent 300 l");
  EXPECT_EQ(speicher->getKennungPtr()->Hersteller.str(), "Standard");
  // Named by its volume, it keeps that volume in the system: fixed, not sized
  // from the collector area and the daily draw.
  auto* teil = dynamic_cast<TUrKomp*>(speicher);
  ASSERT_NE(teil, nullptr);
  ASSERT_EQ(teil->Parameterbytes().size(), sizeof(TWWSpeicherParameter));
  const auto* parameter = reinterpret_cast<const TWWSpeicherParameter*>(teil->Parameterbytes().data());
  EXPECT_EQ(parameter->VolumenSpezifisch, 0);
  EXPECT_DOUBLE_EQ(parameter->Volumenfest, 0.3);
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
}

// The store search of the buffer stores with fresh-water station and
// heating finds the shipped general tank of 1 m³ under the type's options,
// also under a German locale, whose decimal comma the volume does not take:
// the buffer for the A18 system, the tank on the heating return for the A17
// system.
TEST_F(BibliothekTest, TheStoreSearchOfTheA17AndA18SystemsTakesTheShippedGeneralTank) {
  starte();
  const struct {
    const char *klasse, *typ;
  } systeme[] = {
      {"TSAKombiPufferFWWstation", "Pufferspeicher 1000 l"},
      {"TSAKombispeicherFWWstation", "Pufferspeicher 1000 l RL-Anhebung"},
  };
  for (const auto& s : systeme) {
    TKomponentenPlatz anlage(ErzeugeKomponente("Solaranlagen", s.klasse));
    ASSERT_TRUE(anlage) << s.klasse;
    anlage->init(true, "Anlage", nullptr, nullptr, 0, 0);
    auto* system = dynamic_cast<TStdKompNonUI*>(anlage.get());
    ASSERT_NE(system, nullptr);
    for (const char* ort : {"C", "de_DE.UTF-8"}) {
      SCOPED_TRACE(std::string(s.klasse) + " " + ort);
      const bool deutsch = std::setlocale(LC_NUMERIC, ort) != nullptr;
      if (!deutsch && std::string(ort) != "C") continue;
      TAbstractKomp* speicher = anlage->findeKomponenteNachKennung("Speicher", "Tspeicher03", 0, "");
      ASSERT_NE(speicher, nullptr);
      speicher->getKennungPtr()->Typ = "vorher";
      Vorgabesatz vorgabe{};
      vorgabe.SpVolPuff = 1.0;
      TKlassenSatz klassen;
      system->sucheSpeicher(vorgabe, klassen, speicher);
      speicher = anlage->findeKomponenteNachKennung("Speicher", "Tspeicher03", 0, "");
      ASSERT_NE(speicher, nullptr);
      EXPECT_EQ(speicher->getKennungPtr()->Typ.str(), s.typ);
      EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
    }
    std::setlocale(LC_NUMERIC, "C");
  }
}

// The buffer library offers each buffer system the tank its store choice
// filters for: the catalogue buffer without internal exchangers for the
// buffer-store system with fresh-water station, the general tank for the
// one that reheats itself and for the controller maker's systems, the one
// with its heating on the reheating return for the boiler-fed heating.
TEST_F(BibliothekTest, TheBufferLibraryOffersEachBufferSystemItsTank) {
  starte();
  const fs::path ordner = Pfade().Komponentenpfad + UnterOrdner().PufferspeicherOrdner;
  const auto passende = [&](const std::string& filter) {
    std::vector<std::string> typen;
    for (const fs::directory_entry& e : fs::directory_iterator(ordner)) {
      TKomponentenKennung kennung{};
      std::ifstream(e.path(), std::ios::binary).read(reinterpret_cast<char*>(&kennung), sizeof kennung);
      if (PasstOptionsfilter(filter, kennung.Optionen.str())) typen.push_back(kennung.Typ.str());
    }
    return typen;
  };
  const struct {
    const char* filter;
    const char* typ;
  } faelle[] = {
      {"WTO=0;WTU=0;FA=Standard;", "Katalog-Pufferspeicher"},
      {"WTU=1;nh=1;puff=1;FA=Standard;", "Pufferspeicher 1000 l"},
      {"WTU=1;nh=1;puff=0;FA=Standard;", "Pufferspeicher 1000 l RL-Anhebung"},
      {"FA=Corvell", "Pufferspeicher 1000 l"},
  };
  for (const auto& f : faelle) EXPECT_EQ(passende(f.filter), std::vector<std::string>{f.typ}) << f.filter;
}

// The system classes of the variant files in a folder.
std::set<std::string> klassenDerVarianten(const fs::path& ordner) {
  std::set<std::string> klassen;
  for (const TDateiEintrag& datei : ListeDateien(ordner.string(), "var", false)) {
    TKomponentenKennung kennung{};
    std::ifstream(ordner / datei.Name, std::ios::binary).read(reinterpret_cast<char*>(&kennung), sizeof kennung);
    klassen.insert(kennung.Klassenname.str());
  }
  return klassen;
}

// Every system class of the bundled examples has its template.
TEST_F(BibliothekTest, EverySystemClassOfTheExamplesHasATemplate) {
  std::set<std::string> beispiele;
  for (const fs::directory_entry& projekt : fs::directory_iterator(Programmordner / "Examples"))
    beispiele.merge(klassenDerVarianten(projekt.path()));
  EXPECT_EQ(beispiele.size(), 64u);
  EXPECT_EQ(klassenDerVarianten(Programmordner / "Database/Templates"), beispiele);
}

// Templates whose feature text does not name every service the system
// supplies, with the services the catalogue gives them: Halvorn's systems
// without "WW=1" that make hot water, and the building comparison whose
// feature text is the type-A system's though it heats two buildings.
struct TKatalogdienste {
  const char* Datei;
  bool Trinkwarmwasser, Heizung;
};
constexpr TKatalogdienste AndereDienste[] = {
    {"WW-System Halvorn HV B1.var", true, false},
    {"WW-SB-System Halvorn HV Kavelo-1.var", true, false},
    {"WW-Hzg-SB-System Halvorn HV Kavelo-2.var", true, true},
    {"Hzg-System PCM-Vergleich.var", false, true},
};

// Every template of the templates folder has its row in the shipped
// catalogue, which names its file, its type, the services its feature text
// names and a picture drawn of it; a standard system's row is the standard
// company's; and it makes a new variant ready to run.
TEST_F(BibliothekTest, EveryShippedTemplateIsCataloguedWithItsPictureAndMakesAVariantReadyToRun) {
  starte();
  RegistriereProduktdatenbank();
  TDatabaseConfig datenbank;
  datenbank.Datenbankdatei = (Programmordner / "Database/quel.sdf").string();
  const std::unique_ptr<TSystemTemplateRepository> katalog = HoleSystemTemplateRepository(datenbank);
  // As the template selection lists them.
  katalog->EnableSwimmingPoolSystemsModul = katalog->EnableLargeScaleSystemsModul = true;
  const TSystemTemplateListe zeilen = katalog->GetSystemTemplates();
  const std::vector<TDateiEintrag> dateien = ListeDateien(Pfade().Schablonenpfad, "var", false);
  EXPECT_EQ(dateien.size(), 64u);  // the standard system and one of each type with an example
  EXPECT_EQ(zeilen.size(), dateien.size());
  for (const auto& z : zeilen) EXPECT_TRUE(fs::is_regular_file(Pfade().Schablonenpfad + z->TemplateFilename)) << z->ID;
  Projekt projekt;
  projekt.Ordner = pfad("Projekte/Vorlagen");
  fs::create_directories(projekt.Ordner);
  for (const TDateiEintrag& datei : dateien) {
    SCOPED_TRACE(datei.Name);
    TKomponentenKennung kennung{};
    std::ifstream(Pfade().Schablonenpfad + datei.Name, std::ios::binary)
        .read(reinterpret_cast<char*>(&kennung), sizeof kennung);
    EXPECT_EQ(kennung.Klassengruppe.str(), "Solaranlagen");
    EXPECT_EQ(kennung.Name.str() + ".var", datei.Name);
    const auto zeile = std::find_if(zeilen.begin(), zeilen.end(),
                                    [&](const auto& z) { return z->TemplateFilename == datei.Name; });
    ASSERT_NE(zeile, zeilen.end());
    const TSystemTemplate& t = **zeile;
    if (t.CompanyName == "Standard") EXPECT_EQ(kennung.Hersteller.str(), "Standard");
    EXPECT_EQ(t.name, kennung.Typ.str());
    const std::string merkmale = kennung.Optionen.str();
    const auto andere = std::find_if(std::begin(AndereDienste), std::end(AndereDienste),
                                     [&](const TKatalogdienste& a) { return datei.Name == a.Datei; });
    const bool anders = andere != std::end(AndereDienste);
    EXPECT_EQ(t.Trinkwarmwasser, anders ? andere->Trinkwarmwasser : merkmale.find("WW=1") != std::string::npos)
        << merkmale;
    EXPECT_EQ(t.Heizung, anders ? andere->Heizung : merkmale.find("Hzg=1") != std::string::npos) << merkmale;
    EXPECT_EQ(t.Pufferspeicher, merkmale.find("Puffer=1") != std::string::npos) << merkmale;
    EXPECT_EQ(t.Schwimmbad, merkmale.find("SB=1") != std::string::npos) << merkmale;
    EXPECT_EQ(t.Schwimmbadsystem, t.Schwimmbad) << merkmale;
    EXPECT_EQ(t.Prozesswaerme, merkmale.find("ProzW=1") != std::string::npos) << merkmale;
    EXPECT_EQ(t.PictureFilename, fs::path(datei.Name).stem().string() + ".bmp");
    EXPECT_TRUE(fs::is_regular_file(Pfade().SystemIconPfad + t.PictureFilename));

    TVariante variante(projekt, nullptr);
    ASSERT_TRUE(variante.ErzeugeVarianteAusDatei(Pfade().Schablonenpfad + datei.Name, kennung.Name.str()));
    // A loaded manufacturer's system may spell its class in other letter case.
    EXPECT_TRUE(GleichOhneGross(variante.Anlage()->getKennungPtr()->Klassenname.str(), kennung.Klassenname.str()));
    EXPECT_TRUE(variante.Rechenbereit());
  }
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
}

// The example projects land in the user's projects folder at the first
// start, each once: a copy the user changed stays, one the user deleted
// does not come back, and a project of the user's of the same name is kept.
TEST_F(BibliothekTest, TheExampleProjectsAreSetUpOnceInTheUsersProjectsFolder) {
  starte();
  const std::string projekte = Pfade().Projektpfad;
  const fs::path beispiele = Programmordner / "Examples";
  const std::string warmwasser = projekte + "Beispiel Warmwasser", typen = projekte + "Beispiel Anlagentypen";
  fs::create_directories(typen);
  schreibe(typen + "/eigenes.txt", "vom Nutzer");
  RichteBeispielprojekteEin(Pfade());

  EXPECT_TRUE(ProjektManager::IstProjektVerzeichnis(warmwasser));
  EXPECT_EQ(lies(warmwasser + "/" + ProjektIniName), lies((beispiele / "Beispiel Warmwasser" / ProjektIniName).string()));
  EXPECT_EQ(ListeDateien(warmwasser, "var", false).size(),
            ListeDateien((beispiele / "Beispiel Warmwasser").string(), "var", false).size());
  EXPECT_FALSE(ProjektManager::IstProjektVerzeichnis(typen));  // the user's folder of that name is left as it was
  EXPECT_EQ(lies(typen + "/eigenes.txt"), "vom Nutzer");
  const std::vector<std::string> angeboten = ProjektManager(Pfade().Projektpfad).ProjektVerzeichnisse();
  EXPECT_NE(std::find(angeboten.begin(), angeboten.end(), FileHelper::CombinePath(projekte, "Beispiel Warmwasser")),
            angeboten.end());
  // The copy is the user's own: it can be written.
  schreibe(warmwasser + "/" + ProjektdatenName, "geaendert");

  fs::remove_all(typen);
  RichteBeispielprojekteEin(Pfade());
  EXPECT_EQ(lies(warmwasser + "/" + ProjektdatenName), "geaendert");
  EXPECT_FALSE(fs::exists(typen));
  fs::remove_all(warmwasser);
  RichteBeispielprojekteEin(Pfade());
  EXPECT_FALSE(fs::exists(warmwasser));
  EXPECT_TRUE(ProjektManager::IstProjektVerzeichnis((beispiele / "Beispiel Warmwasser").string()));
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
}

TEST_F(BibliothekTest, TheTemplateDialogListsTheShippedTemplatesUnderTheirServices) {
  starte();
  TKomponentenKennung vorlage{};
  std::ifstream(Pfade().Schablonenpfad + "WW-System.var", std::ios::binary)
      .read(reinterpret_cast<char*>(&vorlage), sizeof vorlage);
  EXPECT_EQ(vorlage.Klassenname.str(), "Tsatypa");
  EXPECT_EQ(vorlage.Name.str(), "WW-System");
  EXPECT_EQ(vorlage.Hersteller.str(), "Standard");
  EXPECT_EQ(vorlage.Typ.str(), "A1");
  EXPECT_EQ(vorlage.Optionen.str(), "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0");

  TAnlagenLadeliste liste(Pfade(), UnterOrdner(), KomponentenFabrik());
  TKomponentenKennung kennung{};
  kennung.Klassengruppe = "Solaranlagen";
  kennung.Klassenname = "TSAtypA";
  liste.bereiteVor("", Pfade().Schablonenpfad, true, nullptr, kennung, TLadeAnsicht::Symbole, "", "");
  liste.Fuelle();
  // Each template is listed under the one combination of services it
  // supplies; the building comparison, which supplies none of them, only
  // among all.
  constexpr const char* OhneDienste = "Hzg-System PCM-Vergleich.var";
  std::vector<std::string> alle, warmwasser, ohneWahl;
  for (size_t v = 0; v < liste.Verbraucherliste().size(); ++v) {
    if (liste.Verbraucherliste()[v].Kombination < 0) {
      liste.WaehleVerbraucher(static_cast<int32_t>(v));
      for (const size_t i : liste.Anzeige()) ohneWahl.push_back(fs::path(liste.Eintraege()[i].Pfad).filename().string());
      continue;
    }
    const bool nurWarmwasser = liste.Verbraucherliste()[v].Text == _("Warmwasser");
    liste.WaehleVerbraucher(static_cast<int32_t>(v));
    for (const size_t i : liste.Anzeige()) {
      const std::string datei = fs::path(liste.Eintraege()[i].Pfad).filename().string();
      alle.push_back(datei);
      if (nurWarmwasser) warmwasser.push_back(datei);
      // The type-A system shows the code of its class's rule (without a
      // lance "A1-Alt") over the name.
      if (datei == "WW-System.var") EXPECT_EQ(liste.Eintraege()[i].Beschriftung, "A1-Alt\r\nWW-System");
    }
  }
  std::vector<std::string> dateien;
  for (const TDateiEintrag& e : ListeDateien(Pfade().Schablonenpfad, "var", false))
    if (e.Name != OhneDienste) dateien.push_back(e.Name);
  EXPECT_NE(std::find(ohneWahl.begin(), ohneWahl.end(), OhneDienste), ohneWahl.end());
  std::sort(alle.begin(), alle.end());
  std::sort(dateien.begin(), dateien.end());
  EXPECT_EQ(alle, dateien);
  EXPECT_NE(std::find(warmwasser.begin(), warmwasser.end(), "WW-System.var"), warmwasser.end());
  EXPECT_EQ(std::find(warmwasser.begin(), warmwasser.end(), "Hzg-System.var"), warmwasser.end());
  EXPECT_EQ(std::find(warmwasser.begin(), warmwasser.end(), "WW-Hzg-System WT.var"), warmwasser.end());
  liste.Schliesse();
}

// Without the module manager's handle the library says so once and then
// creates no components, so the load dialogs list nothing.
TEST_F(BibliothekTest, WithoutTheModuleManagerTheLoadDialogsListNothing) {
  starte();
  ASSERT_NE(presenter.Module.initmorcommondll, nullptr);
  presenter.Module.initmorcommondll(&Pfade(), &UnterOrdner(), nullptr, nullptr);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, _("\"Dllverwaltung\" falsches Handle uEbergeben!"));
  TLadeauftrag auftrag;
  auftrag.Ordner = bivalenterOrdner();
  auftrag.Kennung.Klassengruppe = "WWspbiv";
  auftrag.Kennung.Klassenname = "TWWspbiv";
  Ladeinfo namen;
  auftrag.Namensliste = &namen;
  EXPECT_EQ(RufeLadedialog(auftrag), "");
  EXPECT_EQ(namen.Anzahl, 0);
}

}  // namespace
