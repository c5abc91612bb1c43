// The job and module library handed to the roof-planning program: the cell
// grid of a module, the data text, the job's sections and the library.
#include "plugins/collectorlib/pictavowriter.h"

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "foundation/dachplanung/pictavoleser.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/tests/benutzerumgebung.h"
#include "plugins/collectorlib/tests/kollektorumgebung.h"

namespace {

std::unique_ptr<TModulParameterObj> Modul(const std::string& name, double dimX, double dimY, int32_t paneltyp,
                                          int32_t zellen) {
  auto m = std::make_unique<TModulParameterObj>();
  m->Name = name;
  m->ID = "{" + name + "}";
  m->DimX = dimX;
  m->DimY = dimY;
  m->DimZ = 0.04;
  m->Paneltyp = paneltyp;
  m->Zellenzahl = zellen;
  return m;
}

TEST(PictavoModul, CellGridFollowsTheModulesProportions) {
  const struct {
    const char* name;
    double dimX, dimY;
    int32_t paneltyp, zellen;
    int32_t cellsX, cellsY, zellenDanach;
  } faelle[] = {
      {"60 cells on 1 x 1.6: h 1.6, a 6, b 10", 1.0, 1.6, 0, 60, 6, 10, 60},
      {"either side may be the longer one", 1.6, 1.0, 0, 60, 6, 10, 60},
      {"no cell count means 72", 1.0, 2.0, 1, 0, 6, 12, 72},
      {"thin film keeps 10 x 1", 1.0, 1.6, 2, 60, 10, 1, 60},
      {"thin film before the count default", 1.0, 1.6, 11, 0, 10, 1, 0},
      {"no width keeps 10 x 1", 0.0, 1.6, 0, 60, 10, 1, 60},
      {"kind 10 counts the proportion", 1.0, 3.0, 10, 60, 1, 3, 3},
      {"a long module of few cells keeps one cell across", 0.5, 4.0, 0, 2, 1, 2, 2},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    auto m = Modul("M", f.dimX, f.dimY, f.paneltyp, f.zellen);
    berechneZellen(*m);
    EXPECT_EQ(m->CellsX, f.cellsX);
    EXPECT_EQ(m->CellsY, f.cellsY);
    EXPECT_EQ(m->Zellenzahl, f.zellenDanach);
  }
}

TEST(PictavoModul, PanelListsOfTheKinds) {
  EXPECT_EQ(PanelListe(0),
            "Panel#0={Morvek-0000-0000-0001-MonoK0000001};Panel#1={Morvek-0000-0000-0001-MonoK0000002};"
            "Panel#2={Morvek-0000-0000-0001-MonoK0000003}");
  EXPECT_EQ(PanelListe(3), PanelListe(0));
  EXPECT_EQ(PanelListe(10),
            "Panel#0={Morvek-0000-0000-0001-TripleJ00001};Panel#1={Morvek-0000-0000-0001-TripleJ00002};"
            "Panel#2={Morvek-0000-0000-0001-TripleJ00003}");
  EXPECT_EQ(PanelListe(1).substr(PanelListe(1).rfind(';')), ";Panel#4={Morvek-0000-0000-0001-PolyK0000005}");
  EXPECT_EQ(PanelListe(12), "");
  EXPECT_EQ(PanelListe(-1), "");
}

// Pictavo reads dimensions with a point whatever the user's number format.
TEST(PictavoModul, DataTextWithPointInEveryNumberFormat) {
  const TZahlenformat vorher = Zahlenformat();
  SetzeZahlenformat(TZahlenformat::Deutsch());
  auto m = Modul("M", 1.0, 1.6, 0, 60);
  m->ProfilWidthList = "0,0.15";
  berechneZellen(*m);
  const std::string text = Datentext(*m);
  SetzeZahlenformat(vorher);
  EXPECT_EQ(text,
            "ModulTyp=flach;ModulDimX=      1.0000;ModulDimY=      1.6000;ModulDimZ=      0.0400;CellsX=6;CellsY=10;"
            "ProfilWidthList=0,0.15;TextureOption=Stretch");
  m->Modultyp = pmRoehreB;
  m->Paneltyp = 9;
  m->DimX = 12345.67891;
  EXPECT_EQ(Datentext(*m).substr(0, 41), "ModulTyp=roehre_B;ModulDimX=  12345.6789;");
  EXPECT_NE(Datentext(*m).find(";TextureOption=fix"), std::string::npos);
}

// The flat-plate collector is placed as a thin-film panel without cells;
// the tube collector carries its profile widths.
TEST(PictavoModul, CollectorsHandTheirModules) {
  const struct {
    const char* klasse;
    const char* name;
    uint8_t modultyp;
    double laenge, breite, tiefe;
    const char* profile;
  } faelle[] = {
      {"TFlachKollektor", "Flachkollektor", pmFlach, 1.28, 0.64, 0.1, ""},
      {"TAbsorberMatte", "Flachkollektor", pmFlach, 0.0, 0.0, 0.0, ""},
      {"TRoehrenKollektor", "RoEhrenkollektor", pmRoehre, 1.28, 0.64, 0.15, "0,0.15,0,0.001"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.klasse);
    TAbstractKomp* k = KollektorFabrik("", f.klasse);
    k->init(true, "", nullptr, nullptr, 0, 0);
    std::unique_ptr<TModulParameterObj> m(static_cast<TStdKollektor*>(k)->getModulParameter());
    GibKomponenteFrei(k);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Name, f.name);
    EXPECT_EQ(m->ID, "");
    EXPECT_EQ(m->Modultyp, f.modultyp);
    EXPECT_DOUBLE_EQ(m->DimY, f.laenge);
    EXPECT_DOUBLE_EQ(m->DimX, f.breite);
    EXPECT_DOUBLE_EQ(m->DimZ, f.tiefe);
    EXPECT_EQ(m->Paneltyp, 2);
    EXPECT_EQ(m->Zellenzahl, f.modultyp == pmFlach ? 72 : 15);
    EXPECT_EQ(m->ProfilWidthList, f.profile);

    TPictavoWriter schreiber("", nullptr);
    schreiber.fuegeModulHinzu(std::move(m));
    const TModulParameterObj& im = *schreiber.Module().front();
    EXPECT_EQ(im.CellsX, 10);
    EXPECT_EQ(im.CellsY, 1);
    EXPECT_NE(Datentext(im).find(";TextureOption=fix"), std::string::npos);
  }
}

class PictavoAuftrag : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    ordner = pfad("projekte/Haus") + "/";
    std::filesystem::create_directories(ordner);
  }
  // The job of roof area n with these modules, as `starte` writes it.
  void schreibe(TPictavoReader& leser, std::initializer_list<int32_t> paneltypen) {
    TPictavoWriter schreiber(pfad("hilfe") + "/", &leser);
    int i = 0;
    for (int32_t typ : paneltypen) schreiber.fuegeModulHinzu(Modul("Typ" + std::to_string(i++), 1.0, 1.6, typ, 60));
    schreiber.schreibeAuftrag();
  }
  std::string ordner;
};

TEST_F(PictavoAuftrag, JobNamesTheFilesOfItsRoofArea) {
  TPictavoReader leser(2, false, pfad("gemeinsam"), ordner);
  schreibe(leser, {0});
  const TIniDatei auftrag(ordner + "Inifile2.ini");
  EXPECT_EQ(auftrag.LiesString("Param", "Action", ""), "New");
  EXPECT_EQ(auftrag.LiesString("Param", "DocTitle", ""), "DachflaEche 2");
  EXPECT_EQ(auftrag.LiesString("Param", "InternalFile", ""), ordner + "DachflaEche2.fpl");
  EXPECT_EQ(auftrag.LiesString("Param", "ImgFileBefore", ""), ordner + "DachflaEche2_vor.jpg");
  EXPECT_EQ(auftrag.LiesString("Param", "ImgFileResult", ""), ordner + "DachflaEche2_nach.jpg");
  EXPECT_EQ(auftrag.LiesString("Param", "ReturnFile", ""), ordner + "DachflaEche2.xml");
  EXPECT_EQ(auftrag.LiesString("Param", "Animationlink", ""), pfad("hilfe") + "/PictavoHelp/Video_Auswahl_DE.htm");
  EXPECT_EQ(auftrag.LiesString("Lib0", "Typ", ""), "Thermie");
  EXPECT_EQ(auftrag.LiesString("Lib0", "LibFile", ""), ordner + "LibfileThermie2.ini");
  EXPECT_EQ(auftrag.LiesString("Lib0", "Lock", ""), "false");
  EXPECT_FALSE(auftrag.SektionVorhanden("Lib1"));

  BenutzerUmgebung::schreibe(ordner + "DachflaEche2.fpl", "planung");
  schreibe(leser, {0});
  EXPECT_EQ(TIniDatei(ordner + "Inifile2.ini").LiesString("Param", "Action", ""), "Change");
}

TEST_F(PictavoAuftrag, LibraryHasEightFrameColoursPerModuleType) {
  TPictavoReader leser(1, false, pfad("gemeinsam"), ordner);
  schreibe(leser, {0, 2});
  const TIniDatei bibliothek(ordner + "LibfileThermie1.ini");
  std::vector<std::string> erwartet;
  for (int k = 0; k < 16; ++k) erwartet.push_back("Modul" + std::to_string(k));
  EXPECT_EQ(bibliothek.LiesSektionen(), erwartet);
  EXPECT_EQ(bibliothek.LiesString("Modul0", "Name", ""), "Typ0 Rahmenfarbe: Weiss");
  EXPECT_EQ(bibliothek.LiesString("Modul7", "Name", ""), "Typ0 Rahmenfarbe: Schwarz matt");
  EXPECT_EQ(bibliothek.LiesString("Modul8", "Name", ""), "Typ1 Rahmenfarbe: Weiss");
  EXPECT_EQ(bibliothek.LiesString("Modul7", "ID", ""), "{Typ0}");
  EXPECT_EQ(bibliothek.LiesString("Modul8", "ID", ""), "{Typ1}");
  EXPECT_EQ(bibliothek.LiesString("Modul0", "Color", ""),
            PanelListe(0) + ";Rahmen={Morvek-0000-0000-0002-Weiss0000000}");
  EXPECT_EQ(bibliothek.LiesString("Modul13", "Color", ""),
            PanelListe(2) + ";Rahmen={Morvek-0000-0000-0002-AnthrazitM00}");
  EXPECT_NE(bibliothek.LiesString("Modul3", "Data", "").find("CellsX=6;CellsY=10;"), std::string::npos);
  EXPECT_NE(bibliothek.LiesString("Modul9", "Data", "").find("TextureOption=fix"), std::string::npos);

  // A new job replaces the library as a whole.
  schreibe(leser, {0});
  EXPECT_EQ(TIniDatei(ordner + "LibfileThermie1.ini").LiesSektionen().size(), 8u);
}

// A library of the other kind stays locked beside the new one as long as its
// file exists; one of the own kind is replaced.
TEST_F(PictavoAuftrag, LibrarySectionsOfBothKinds) {
  const std::string pv = ordner + "LibfilePV1.ini";
  const struct {
    const char* name;
    std::string vorher;
    bool pvDatei;
    const char* lib0Typ;
    const char* lib0Lock;
    const char* lib1Typ;
  } faelle[] = {
      {"photovoltaic library stays locked", "[Lib0]\nTyp=PV\nLibFile=" + pv + "\nLock=false\n", true, "PV", "true",
       "Thermie"},
      {"photovoltaic library without its file goes", "[Lib0]\nTyp=PV\nLibFile=" + pv + "\nLock=false\n", false,
       "Thermie", "false", ""},
      {"own kind in Lib1 is replaced in Lib0", "[Lib1]\nTyp=Thermie\nLibFile=alt.ini\nLock=true\n", false, "Thermie",
       "false", ""},
      {"own kind in Lib0 beside photovoltaic in Lib1",
       "[Lib0]\nTyp=Thermie\nLibFile=alt.ini\n[Lib1]\nTyp=PV\nLibFile=" + pv + "\n", true, "Thermie", "false", "PV"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    std::filesystem::remove_all(ordner);
    BenutzerUmgebung::schreibe(ordner + "Inifile1.ini", "[Param]\nAction=New\n" + f.vorher);
    if (f.pvDatei) BenutzerUmgebung::schreibe(pv, "[Modul0]\n");
    TPictavoReader leser(1, false, pfad("gemeinsam"), ordner);
    schreibe(leser, {0});
    const TIniDatei auftrag(ordner + "Inifile1.ini");
    EXPECT_EQ(auftrag.LiesString("Lib0", "Typ", ""), f.lib0Typ);
    EXPECT_EQ(auftrag.LiesString("Lib0", "Lock", ""), f.lib0Lock);
    EXPECT_EQ(auftrag.LiesString("Lib1", "Typ", ""), f.lib1Typ);
    const char* eigene = std::string(f.lib0Typ) == "Thermie" ? "Lib0" : "Lib1";
    EXPECT_EQ(auftrag.LiesString(eigene, "LibFile", ""), ordner + "LibfileThermie1.ini");
    EXPECT_EQ(auftrag.LiesString(eigene, "Lock", ""), "false");
    EXPECT_EQ(std::filesystem::exists(pv), f.pvDatei);
  }
}

// An imported project may carry links: the job is not written through one,
// dangling or not; a library in the way is removed, as an old library is,
// and made anew in the project. Nothing outside the project comes into
// being or changes.
TEST_F(PictavoAuftrag, NoJobOrLibraryIsWrittenThroughALink) {
  const std::string draussen = pfad("draussen");
  const struct {
    const char* name;
    const char* link;
    bool zielDa;
    bool verweigert;
  } faelle[] = {
      {"job linked to a file outside", "Inifile1.ini", true, true},
      {"job linked to nothing", "Inifile1.ini", false, true},
      {"library linked to a file outside", "LibfileThermie1.ini", true, false},
      {"library linked to nothing", "LibfileThermie1.ini", false, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    std::filesystem::remove_all(ordner);
    std::filesystem::remove_all(draussen);
    std::filesystem::create_directories(ordner);
    std::filesystem::create_directories(draussen);
    const std::string ziel = draussen + "/fremd.ini";
    if (f.zielDa) BenutzerUmgebung::schreibe(ziel, "[Param]\nAction=Fremd\n");
    std::filesystem::create_symlink(ziel, ordner + f.link);
    TPictavoReader leser(1, false, pfad("gemeinsam"), ordner);
    if (f.verweigert) {
      EXPECT_THROW(schreibe(leser, {0}), std::runtime_error);
      EXPECT_TRUE(std::filesystem::is_symlink(ordner + f.link));
    } else {
      schreibe(leser, {0});
      EXPECT_FALSE(std::filesystem::is_symlink(ordner + f.link));
      EXPECT_EQ(TIniDatei(ordner + f.link).LiesSektionen().size(), 8u);
    }
    std::vector<std::string> aussen;
    for (const auto& e : std::filesystem::directory_iterator(draussen)) aussen.push_back(e.path().filename().string());
    EXPECT_EQ(aussen, f.zielDa ? std::vector<std::string>{"fremd.ini"} : std::vector<std::string>{});
    if (f.zielDa) EXPECT_EQ(lies(ziel), "[Param]\nAction=Fremd\n");
  }
}

TEST(PictavoSchreiber, UnitWord) {
  TPictavoWriter schreiber("", nullptr);
  EXPECT_EQ(schreiber.Einheit(), "metric");
  schreiber.Metrisch = false;
  EXPECT_EQ(schreiber.Einheit(), "Imp");
}

}  // namespace
