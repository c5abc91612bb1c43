// The load dialog without its window: which files it lists, the silent best
// match, sorting, the manufacturer and extra filters, the template dialog's
// consumer filter, the stored choices and the export of the table.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "modules/morcommon/anlagenladeliste.h"
#include "modules/morcommon/tests/ladetestumgebung.h"

namespace fs = std::filesystem;

namespace {

// Gives the tests a list that is prepared but still empty. Interactive tests then call Fuelle()
// themselves, while still() runs a whole silent pass. A test can so look at the list before and
// after filling.
class LadelisteTest : public LadeUmgebung {
 protected:
  // A prepared list over the folder.
  template <typename Liste = TLadeliste>
  std::unique_ptr<Liste> liste(const std::string& ordnerpfad, const TKomponentenKennung& k, bool interaktiv,
                               const std::string& vorgaben = "", const std::string& filter = "") {
    // The list gets the test's own paths and the factory of the small components, so what it finds
    // depends only on the files a test has saved.
    auto l = std::make_unique<Liste>(pfade, unterOrdner, &LadeFabrik);
    l->bereiteVor("", ordnerpfad, interaktiv, nullptr, k, TLadeAnsicht::Bericht, filter, vorgaben);
    return l;
  }
  // The file the silent mode picks ("" for none).
  std::string still(const std::string& vorgaben, const TKomponentenKennung& k = kennung("WWspbiv", "TLadeSpeicher")) {
    // Not interactive, so durchsucheOrdner() alone makes the choice. Gewaehlt() is an index into
    // Eintraege(), negative when nothing was picked, and the path is copied out before
    // Schliesse().
    auto l = liste(ordner("Biv_DHW_Tank"), k, false, vorgaben);
    l->durchsucheOrdner();
    const int32_t gewaehlt = l->Gewaehlt();
    const std::string pfad = gewaehlt < 0 ? "" : l->Eintraege()[static_cast<size_t>(gewaehlt)].Pfad;
    l->Schliesse();
    return fs::path(pfad).filename().string();
  }
  // Anzeige() holds indices into Eintraege() in the order shown, so these names reflect both the
  // sorting and the filters. Eintraege() itself still holds the hidden rows.
  static std::vector<std::string> namen(const TLadeliste& l) {
    std::vector<std::string> n;
    for (const size_t i : l.Anzeige()) n.push_back(fs::path(l.Eintraege()[i].Pfad).filename().string());
    return n;
  }
};

TEST_F(LadelisteTest, ListsTheFilesOfTheClassGroupWhateverTheirNameAndOnlyWholeOnes) {
  speicher("a.kom", "A", 300);
  speicher("b.xyz", "A", 400);
  // A whole component file with the right extension, but of the boilers' class group. It must be
  // missing from the result, whereas b.xyz counts although its extension is different.
  teil(ordner("Biv_DHW_Tank") + "kessel.kom", "TLadeKessel", "A", "K", 1);
  schreibe(ordner("Biv_DHW_Tank") + "liesmich.txt", "kein Speicher");
  fs::create_directories(ordner("Biv_DHW_Tank") + "unterordner");
  // An identity record alone: 2176 bytes are a component, one byte less none.
  TKomponentenKennung k = kennung("WWspbiv", "TLadeSpeicher");
  // This record is written as raw bytes and not through SpeichereKomponentendatei(), so the test
  // has to fill in record kind and version itself.
  k.Satzart = KomponentenSatzart;
  k.Version = KomponentenVersion;
  k.Typ = "nur Kennung";
  const std::string ganz(reinterpret_cast<const char*>(&k), sizeof k);
  schreibe(ordner("Biv_DHW_Tank") + "c_ganz.kom", ganz);
  schreibe(ordner("Biv_DHW_Tank") + "d_kurz.kom", ganz.substr(0, sizeof k - 1));

  auto l = liste(ordner("Biv_DHW_Tank"), kennung("WWspbiv", "TLadeSpeicher"), true);
  l->Fuelle();
  std::vector<std::string> gefunden;
  for (const TLadeEintrag& e : l->Eintraege()) gefunden.push_back(fs::path(e.Pfad).filename().string());
  EXPECT_EQ(gefunden, (std::vector<std::string>{"a.kom", "b.xyz", "c_ganz.kom"}));
  // Entry 2 is c_ganz.kom and cell 1 the column "Typ": the identity alone is enough to fill the
  // row.
  EXPECT_EQ(l->Eintraege()[2].Zelle(1), "nur Kennung");
  // Foreign, short and unreadable files are passed over without a message to the user.
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// A FIFO in the folder would block the scan until some program wrote to
// it; it and a link to a device are no component files.
TEST_F(LadelisteTest, PassesOverWhatIsNoRegularFile) {
  speicher("a.kom", "A", 300);
  ASSERT_EQ(::mkfifo((ordner("Biv_DHW_Tank") + "b_fifo.kom").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", ordner("Biv_DHW_Tank") + "c_null.kom");

  auto l = liste(ordner("Biv_DHW_Tank"), kennung("WWspbiv", "TLadeSpeicher"), true);
  l->Fuelle();
  // An assertion that ends the test, because the next line reads entry 0.
  ASSERT_EQ(l->Eintraege().size(), 1u);
  EXPECT_EQ(fs::path(l->Eintraege()[0].Pfad).filename(), "a.kom");
}

// For a target of 300 the volumes lie 100, 10, 20 and 10 away, so s2_290 and s4_310 tie and the
// first one found wins. At 315 s3_320 and s4_310 are both 5 away and s3_320 wins. With the
// manufacturer Neu as well, only s3_320 and s4_310 are left, 20 and 10 away.
TEST_F(LadelisteTest, TheSilentModePicksTheFileNearestToItsTargets) {
  speicher("s1_200.kom", "Standard", 200);
  speicher("s2_290.kom", "Standard", 290);
  speicher("s3_320.kom", "Neu", 320);
  speicher("s4_310.kom", "Neu", 310);
  struct Fall {
    const char* name;
    const char* vorgaben;
    const char* erwartet;
  } const faelle[] = {
      {"nearest volume", "Volumen=300", "s2_290.kom"},
      {"a tie keeps the file found first", "Volumen=300.0;", "s2_290.kom"},
      {"a tie the other way round", "Volumen=315", "s3_320.kom"},
      {"a second target must match exactly", "Volumen=300;Hersteller=Neu", "s4_310.kom"},
      {"a title no column bears: the first file", "Hoehe=300", "s1_200.kom"},
      {"no targets: the first file", "", "s1_200.kom"},
      {"a value that is no number is ignored", "Volumen=viel", "s1_200.kom"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(still(f.vorgaben), f.erwartet);
  }
  // The current component (type and manufacturer of the identity) wins over
  // the first file; the type of a silent request must occur in the file's.
  TKomponentenKennung aktuell = kennung("WWspbiv", "TLadeSpeicher");
  // speicher() uses the file name as the type, so these two values describe s3_320.kom. Both
  // differ from the stored text in letter case, which must not matter.
  aktuell.Hersteller = "neu";
  aktuell.Typ = "S3_320.kom";
  EXPECT_EQ(still("Hoehe=1", aktuell), "s3_320.kom");
  aktuell.Typ = "_3";  // s3_320 and s4_310
  // s2_290 is as near to 300 as s4_310, but its type does not contain "_3". Of the two left,
  // s4_310 is 10 away and s3_320 is 20 away.
  EXPECT_EQ(still("Volumen=300", aktuell), "s4_310.kom");
  // Without a target nothing ranks the two matching files, so the first one found stays.
  EXPECT_EQ(still("", aktuell), "s3_320.kom");
}

// Only a.kom meets both items: b.kom has another FA, and c.kom has the right FA in small letters
// but Lanze=1. The empty item between the two semicolons demands nothing, and "lanze=0" finds
// "Lanze=0".
TEST_F(LadelisteTest, TheOptionFilterKeepsFilesWhoseOptionsHoldEveryItem) {
  speicher("a.kom", "A", 300, "FA=Standard;WTU=1;Lanze=0");
  speicher("b.kom", "A", 300, "FA=Anders;WTU=1;Lanze=0");
  speicher("c.kom", "A", 300, "fa=standard;Lanze=1");
  auto l = liste(ordner("Biv_DHW_Tank"), kennung("WWspbiv", "TLadeSpeicher"), true, "", "FA=Standard;;lanze=0");
  l->Fuelle();
  EXPECT_EQ(namen(*l), std::vector<std::string>{"a.kom"});
}

TEST_F(LadelisteTest, ClickingAColumnSortsItAndClickingItAgainReverses) {
  speicher("a.kom", "beta", 1000);
  speicher("b.kom", "Alpha", 90);
  speicher("c.kom", "gamma", 200);
  auto l = liste(ordner("Biv_DHW_Tank"), kennung("WWspbiv", "TLadeSpeicher"), true);
  // Before Fuelle() the two entries have no cells to compare, so the comparison must report them
  // as equal.
  EXPECT_EQ(l->listviewCompare(TLadeEintrag{"", "b"}, TLadeEintrag{"", "a"}), 0);  // not filled yet
  l->Fuelle();
  EXPECT_EQ(namen(*l), (std::vector<std::string>{"b.kom", "a.kom", "c.kom"}));  // text, letter case ignored
  // The volumes 90, 200 and 1000 tell the two kinds of comparison apart: as text "1000" would come
  // before "200" and "90", giving a, c, b instead of b, c, a.
  l->KlickeSpalte(2);  // the volume, as a number
  EXPECT_EQ(namen(*l), (std::vector<std::string>{"b.kom", "c.kom", "a.kom"}));
  l->KlickeSpalte(2);
  EXPECT_EQ(namen(*l), (std::vector<std::string>{"a.kom", "c.kom", "b.kom"}));
  // The volume column was left descending; that direction must not carry over to the next column.
  l->KlickeSpalte(0);  // a new column: ascending
  EXPECT_EQ(namen(*l), (std::vector<std::string>{"b.kom", "a.kom", "c.kom"}));
}

TEST_F(LadelisteTest, ManufacturerFilterAndItsGroupShownOnlyForSeveral) {
  speicher("a.kom", "Eins", 100);
  auto l = liste(ordner("Biv_DHW_Tank"), kennung("WWspbiv", "TLadeSpeicher"), true);
  l->Fuelle();
  EXPECT_FALSE(l->HerstellergruppeSichtbar());
  speicher("b.kom", "Zwei", 200);
  speicher("c.kom", "eins", 300);
  // A fresh list is needed because the first one was filled before the two new files existed.
  l = liste(ordner("Biv_DHW_Tank"), kennung("WWspbiv", "TLadeSpeicher"), true);
  l->Fuelle();
  EXPECT_TRUE(l->HerstellergruppeSichtbar());
  EXPECT_EQ(l->Herstellerliste(), (std::vector<std::string>{AlleAnzeigen, "Eins", "eins", "Zwei"}));
  // Item 0 is the one for all, so 2 is "eins". The list keeps both spellings as items of their
  // own, yet choosing either one is meant to show the files of both.
  l->WaehleHersteller(2);
  EXPECT_EQ(namen(*l), (std::vector<std::string>{"a.kom", "c.kom"}));  // letter case ignored
}

TEST_F(LadelisteTest, TheBoilerFolderFiltersByItsAuxiliaryHeating) {
  const std::string kessel = ordner("Boiler");
  teil(kessel + "a.kom", "TLadeKessel", "A", "A", 10, "Gas");
  // The trailing blank is deliberate: the filter list must show "Oel" without it, and choosing
  // "Oel" must still find this file.
  teil(kessel + "b.kom", "TLadeKessel", "A", "B", 20, "Oel ");
  teil(kessel + "c.kom", "TLadeKessel", "A", "C", 30, "Gas");
  auto l = liste(kessel, kennung("Kessel", "TLadeKessel"), true);
  // Asked before Fuelle(): preparing the list for the boiler folder is enough to make the group
  // visible.
  EXPECT_TRUE(l->ZusatzgruppeSichtbar());
  EXPECT_EQ(l->Zusatztitel(), "Nachheizung");
  l->Fuelle();
  EXPECT_EQ(l->Zusatzliste(), (std::vector<std::string>{AlleAnzeigen, "Gas", "Oel"}));
  // The filter ignores letter case and finds both "Gas" files, although the selection box can only
  // stand on an item spelled exactly alike.
  l->WaehleZusatz("gas");
  EXPECT_EQ(namen(*l), (std::vector<std::string>{"a.kom", "c.kom"}));
  EXPECT_EQ(l->Zusatzwahl(), AlleAnzeigen);  // "gas" is no item of the list: back to all
  l->WaehleZusatz("Oel");
  EXPECT_EQ(namen(*l), std::vector<std::string>{"b.kom"});
  // The stores' folder has no extra filter.
  EXPECT_FALSE(liste(ordner("Biv_DHW_Tank"), kennung("WWspbiv", "TLadeSpeicher"), true)->ZusatzgruppeSichtbar());
}

TEST_F(LadelisteTest, ASilentScanStoresNoManufacturerChoiceWhichReadsBackAsAll) {
  speicher("a.kom", "Eins", 100);
  speicher("b.kom", "Zwei", 200);
  // A choice left by an earlier dialog. The silent pass must overwrite it with -1, and the default
  // of 99 in the reading calls would reveal a missing key.
  IniSchreibeInteger(ProgrammIniDatei(), "Biv_DHW_Tank", "CoBoHersteller", 2);
  still("Volumen=100");
  EXPECT_EQ(IniLiesInteger(ProgrammIniDatei(), "Biv_DHW_Tank", "CoBoHersteller", 99), -1);
  auto l = liste(ordner("Biv_DHW_Tank"), kennung("WWspbiv", "TLadeSpeicher"), true);
  l->Fuelle();
  // The stored -1 is no valid item, so the dialog starts on item 0, which shows all manufacturers.
  EXPECT_EQ(l->Herstellerwahl(), 0);
  EXPECT_EQ(l->Herstellerliste()[0], AlleAnzeigen);
  l->WaehleHersteller(2);
  l->Schliesse();
  EXPECT_EQ(IniLiesInteger(ProgrammIniDatei(), "Biv_DHW_Tank", "CoBoHersteller", 99), 2);
}

// The export goes by the entries and not by the rows shown, so the two rows of "Zwei" hidden by
// the filter are written too. Each caption is title, blank and unit; a column without a unit
// therefore ends in a blank.
TEST_F(LadelisteTest, CopyExportsEveryRowOfTheFullListBehindTheCaptions) {
  speicher("a.kom", "Eins", 100);
  speicher("b.kom", "Zwei", 200);
  speicher("c.kom", "Zwei", 300);
  auto l = liste(ordner("Biv_DHW_Tank"), kennung("WWspbiv", "TLadeSpeicher"), true);
  EXPECT_FALSE(l->Exportiere());  // nothing listed yet: nothing written
  l->Fuelle();
  l->WaehleHersteller(1);  // hides two rows
  ASSERT_EQ(l->Anzeige().size(), 1u);
  ASSERT_TRUE(l->Exportiere());
  EXPECT_EQ(lies(pfade.Temppfad + "Ladedialog.txt"),
            "Hersteller \tTyp \tVolumen [l]\tNachheizung \n"
            "Eins\ta.kom\t100\tTeil\n"
            "Zwei\tb.kom\t200\tTeil\n"
            "Zwei\tc.kom\t300\tTeil\n");
}

TEST_F(LadelisteTest, ClosingHandsOverTheSelectionAndTheNameList) {
  speicher("a.kom", "Eins", 100);
  speicher("b.kom", "Zwei", 200);
  Ladeinfo namensliste;
  // The count starts one below the limit, so of the two files selected later the first takes the
  // last place and the second no longer fits.
  namensliste.Anzahl = MaxLadeinfoZeilen - 1;  // room for one more
  // Built by hand because liste() passes no name list. The list gets only a pointer to
  // namensliste, which must therefore outlive it up to Schliesse().
  auto l = std::make_unique<TLadeliste>(pfade, unterOrdner, &LadeFabrik);
  l->bereiteVor("", ordner("Biv_DHW_Tank"), true, &namensliste, kennung("WWspbiv", "TLadeSpeicher"),
                TLadeAnsicht::Bericht, "", "");
  l->Mehrfachauswahl = true;
  l->Fuelle();
  l->WaehleAngezeigt(0);
  // The second argument adds the row to the selection instead of replacing the first.
  l->WaehleAngezeigt(1, true);
  EXPECT_TRUE(l->Uebernimm());
  // With several rows selected, the result is the path of the first; the whole selection is
  // fetched with NimmAuswahl() after closing.
  EXPECT_EQ(l->Ergebnis(), ordner("Biv_DHW_Tank") + "a.kom");
  l->Schliesse();
  const std::unique_ptr<Ladeinfo> auswahl = l->NimmAuswahl();
  ASSERT_EQ(auswahl->Anzahl, 2);
  EXPECT_EQ(auswahl->Zeilen[1].str(), ordner("Biv_DHW_Tank") + "b.kom");
  EXPECT_EQ(namensliste.Anzahl, MaxLadeinfoZeilen);
  EXPECT_EQ(namensliste.Zeilen[MaxLadeinfoZeilen - 1].str(), ordner("Biv_DHW_Tank") + "a.kom");
  // Only the file without a place is reported. The selection list is separate and still holds
  // both.
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "too many strings: " + ordner("Biv_DHW_Tank") + "b.kom");
  // Without a selected row OK chooses nothing.
  l->WaehleAngezeigt(-1);
  EXPECT_FALSE(l->Uebernimm());
  EXPECT_EQ(l->Ergebnis(), "");
}

// LadeFabrik() returns null for this class name. The list must then stay empty although the folder
// holds a file, and tell the user once which group and class it missed.
TEST_F(LadelisteTest, AClassTheFactoryDoesNotKnowListsNothing) {
  speicher("a.kom", "Eins", 100);
  auto l = liste(ordner("Biv_DHW_Tank"), kennung("WWspbiv", "TUnbekannt"), true);
  l->Fuelle();
  EXPECT_TRUE(l->Eintraege().empty());
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "WWspbiv:TUnbekanntnicht gefunden");
}

TEST_F(LadelisteTest, FoldersOfTheClassGroupsAndTheTitle) {
  pfade.Profilpfad = "/p/";
  pfade.Komponentenpfad = "/k/";
  struct Fall {
    const char* gruppe;
    const char* ordner;
  } const faelle[] = {{"kessel", "/k/Boiler/"},          {"Kollektoren", "/k/Collector/"},
                      {"WWspmon", "/k/Mono_DHW_Tank/"}, {"wwspmono", "/k/Mono_DHW_Tank/"},
                      {"Speicher03", "/k/Buffer_Tank/"}, {"Lastgang", "/p/Consumption/"},
                      {"Verschattung", "/p/Shade/"},    {"Solaranlagen", ""}};
  // Class groups match whatever their letter case. Load and shading profiles lie below the profile
  // path, the others below the component path, and a group without a folder here gives an empty
  // text.
  for (const Fall& f : faelle) EXPECT_EQ(OrdnerDerKlassengruppe(f.gruppe, pfade, unterOrdner), f.ordner) << f.gruppe;
  EXPECT_EQ(LetzterOrdnername("/k/Biv_DHW_Tank/"), "Biv_DHW_Tank");
  // ordner() now builds on the changed "/k/", but the title needs only a prepared list, not a
  // filled one.
  EXPECT_EQ(liste(ordner("Biv_DHW_Tank"), kennung("WWspbiv", "TLadeSpeicher"), true)->Titel(), "Auswahl: Speicher");
}

// Sub-numbers count as numbers, so A1.2 comes before A1.10. Blanks and letter case are ignored, a
// missing sub-number counts as 0, and text that is no code compares as equal from either side.
TEST(Schemacodes, SortByLettersNumberAndSubNumber) {
  const auto code = [](const char* c) { return std::string(c) + "\r\nName"; };
  EXPECT_LT(VergleicheSchemacodes(code("A1.2"), code("A1.10")), 0);
  EXPECT_LT(VergleicheSchemacodes(code("A1.10"), code("A2")), 0);
  EXPECT_LT(VergleicheSchemacodes(code("a 3"), code("B1")), 0);
  EXPECT_EQ(VergleicheSchemacodes(code("A1"), code("a1.0")), 0);
  EXPECT_GT(VergleicheSchemacodes(code("B1"), code("A9.9")), 0);
  for (const char* anders : {"X-1", "A1.2.3", ""}) {
    EXPECT_EQ(VergleicheSchemacodes(code(anders), code("A1")), 0) << anders;
    EXPECT_EQ(VergleicheSchemacodes(code("Z9"), code(anders)), 0) << anders;
  }
  EXPECT_EQ(VergleicheSchemacodes("A1", "A2"), 0);  // no line break: no code
}

// Adds the template dialog to the fixture. Unlike liste(), vorlagen() returns a list that is
// already filled, so sorting, filters and stored choices can be read at once.
class AnlagenLadelisteTest : public LadelisteTest {
 protected:
  std::unique_ptr<TAnlagenLadeliste> vorlagen() {
    auto l = std::make_unique<TAnlagenLadeliste>(pfade, unterOrdner, &LadeFabrik);
    l->bereiteVor("", pfade.Schablonenpfad, true, nullptr, kennung("Solaranlagen", "TLadeAnlage"),
                  TLadeAnsicht::Symbole, "", "");
    l->Fuelle();
    return l;
  }
  static std::vector<std::string> texte(const TAnlagenLadeliste& l) {
    std::vector<std::string> t;
    for (const TVerbraucherauswahl& v : l.Verbraucherliste()) t.push_back(v.Text);
    return t;
  }
};

TEST_F(AnlagenLadelisteTest, ListsTemplatesByConsumersAndSortsBySchemeCode) {
  anlage("1.var", "A1.10", "Standard", true, false);
  anlage("2.var", "A1.2", "Standard", true, true);
  anlage("3.var", "P1", "Firma", false, true, true);
  anlage("4.var", "A2", "Firma", true, false);
  auto l = vorlagen();
  // The codes A1.2, A1.10, A2 and P1 in ascending order, whatever the file names.
  EXPECT_EQ(namen(*l), (std::vector<std::string>{"2.var", "1.var", "4.var", "3.var"}));
  EXPECT_EQ(l->Eintraege()[0].Beschriftung, "A1.10\r\nSystem A1.10");
  // An index into Eintraege(), which keeps the order of the files: 1 is 2.var, shown first because
  // of its code A1.2.
  EXPECT_EQ(l->Gewaehlt(), 1);  // the first row shown
  // The component itself names this column "Bezeichnung"; the template dialog puts its own title
  // in place of it.
  EXPECT_EQ(l->Tabellenspalten()[2].Titel(), "Modul ");
  // Only combinations of services that occur among the templates become items, so two templates
  // with hot water alone share one.
  EXPECT_EQ(texte(*l),
            (std::vector<std::string>{" Alle anzeigen", "Warmwasser", "Warmwasser, Heizung", "ProzesswaErme, nur Heizung"}));
  l->WaehleVerbraucher(1);
  EXPECT_EQ(namen(*l), (std::vector<std::string>{"1.var", "4.var"}));  // hot water and heating is not hot water alone
  l->WaehleVerbraucher(2);
  EXPECT_EQ(namen(*l), std::vector<std::string>{"2.var"});
  l->WaehleVerbraucher(3);
  EXPECT_EQ(namen(*l), std::vector<std::string>{"3.var"});
  // Another manufacturer starts the consumer choice anew.
  l->WaehleHersteller(2);
  EXPECT_EQ(l->Herstellerliste()[2], "Standard");
  EXPECT_EQ(l->Verbraucherwahl(), 0);
  // The process heat item is gone because 3.var, its only template, belongs to "Firma".
  EXPECT_EQ(texte(*l), (std::vector<std::string>{" Alle anzeigen", "Warmwasser", "Warmwasser, Heizung"}));
  EXPECT_EQ(namen(*l), (std::vector<std::string>{"2.var", "1.var"}));
  // Closing keeps the consumer choice and deletes the pictures.
  l->WaehleVerbraucher(1);
  // The path is copied before closing, so that the file can still be looked for afterwards.
  const std::string bild = l->Bilder().front();
  ASSERT_TRUE(fs::exists(bild));
  l->Schliesse();
  EXPECT_FALSE(fs::exists(bild));
  EXPECT_EQ(IniLiesInteger(ProgrammIniDatei(), "Systemauswahl", "RGAnlagenAuswahlWWHzgSb", 0), 1);
  // A new dialog reads the stored choice back and starts on it.
  EXPECT_EQ(vorlagen()->Verbraucherwahl(), 1);
}

}  // namespace
