// Product tables of the hot-water tanks: the field access of a product line,
// the import into the library folders, the export columns and the settings
// a tank hands to the one that replaces it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/storagelib/sucheintragdata.h"
#include "plugins/storagelib/tests/testtabelle.h"
#include "wwtestspeicher.h"

namespace fs = std::filesystem;

namespace {

// A field is found by the position of its name in the header and then read from the same position
// of the tab-separated line. One record serves all cases; only its line changes.
TEST(SuchEintragData, ReadsFieldsByHeaderName) {
  const std::vector<std::string> kopf = {"X", "Y", "ZAHL"};
  TSuchEintragData z;
  // The record holds a pointer to the names, so the header must outlive it.
  z.Kopfnamen = &kopf;
  z.Datenzeile = "a\t b \t1,5\t";
  EXPECT_EQ(z.GetAsString("y"), " b ");  // any letter case, blanks kept
  // "Z" is only the start of "ZAHL". The whole name has to match, and an unknown name yields an
  // empty text instead of an error.
  EXPECT_EQ(z.GetAsString("Z"), "");
  EXPECT_EQ(z.GetAsFloat("Zahl"), 1.5);  // a comma reads as well as a point
  EXPECT_EQ(z.Feldname, "Zahl");
  // The line now ends before Y and ZAHL. A missing value reads as empty, 0 or false and throws
  // nothing, unlike the malformed numbers below.
  z.Datenzeile = "a";  // fewer values than names
  EXPECT_EQ(z.GetAsString("Y"), "");
  EXPECT_EQ(z.GetAsFloat("ZAHL"), 0);
  EXPECT_EQ(z.GetAsInteger("ZAHL"), 0);
  EXPECT_FALSE(z.GetAsBoolean("ZAHL"));

  // The flag tells whether GetAsFloat must throw. "3.0" is a valid float but no valid integer, so
  // it throws only in the second check; "3" is valid for both.
  const std::pair<const char*, bool> falsch[] = {{"abc", true}, {"1.5.2", true}, {"3.0", false}, {"3", false}};
  for (const auto& [wert, zahlFehler] : falsch) {
    SCOPED_TRACE(wert);
    z.Datenzeile = std::string("\t\t") + wert;
    // The lambda turns the exception into a bool, so one expectation covers both outcomes. An
    // exception of another type is not caught here and fails the test.
    EXPECT_EQ(zahlFehler, [&] {
      try {
        z.GetAsFloat("ZAHL");
        return false;
      } catch (const Enub_StrToFloatError&) {
        return true;
      }
    }());
    if (std::string(wert) != "3") {
      // GetAsFloat has just been called for the same field. Without clearing, its leftover name
      // could satisfy the check below even if GetAsInteger had set none.
      z.Feldname.clear();
      EXPECT_THROW(z.GetAsInteger("ZAHL"), Enub_StrToFloatError);
      EXPECT_EQ(z.Feldname, "ZAHL");  // named even when the conversion fails
    }
  }
  z.Datenzeile = "\t\tTRUE";
  EXPECT_TRUE(z.GetAsBoolean("ZAHL"));
}

const std::vector<std::string> Kopf = {"Kommentar", "Bezeichnung", "Hersteller", "Typ", "Mindestkennung",
                                       "Volumenfest", "kafestKF", "kafestNH", "BrennerVorhanden", "HStabVorhanden",
                                       "HWTuRL", "Brennstoff"};

class WWSpeicherTabelle : public WWSpeicherUmgebung {
 protected:
  // The base fixture is set up before the paths are changed, and TearDown clears the picture path
  // before the base is torn down, so that setting does not outlast the test.
  void SetUp() override {
    WWSpeicherUmgebung::SetUp();
    Pfade().Komponentenpfad = pfad("bibliothek") + "/";
    Pfade().ExtraBitmapPfad = pfad("bilder") + "/";
    schreibe(pfad("programm/debugmode.txt"), "");  // debug lines become recorded messages
  }
  void TearDown() override {
    Pfade().ExtraBitmapPfad.clear();
    WWSpeicherUmgebung::TearDown();
  }

  // Every call overwrites the same file, so a returned path stands for the latest table only.
  // Import it before building the next one.
  std::string tabelle(const Tabelle& t) {
    schreibe(pfad("tabelle.txt"), t.text());
    return pfad("tabelle.txt");
  }
  // A directory is iterated in no particular order; the sorted set makes the result comparable. A
  // missing folder throws and so fails the test.
  std::set<std::string> dateien(const std::string& ordner) {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(pfad("bibliothek/" + ordner))) namen.insert(e.path().filename());
    return namen;
  }
  // Reads a library file into a new tank that has not been through init. T need not be the class
  // that wrote the file: the option test reads every class's file as TWWspbiv.
  template <typename T>
  std::unique_ptr<TOffenerSpeicher<T>> lade(const std::string& datei) {
    TKomponentenpuffer puffer;
    LiesKomponentendatei(pfad("bibliothek/" + datei), puffer);
    auto s = std::make_unique<TOffenerSpeicher<T>>();
    s->laden(false, nullptr, puffer, nullptr);
    return s;
  }
};

// Six rows give three files: the commented row, the volume "zwei" and the volume 0 produce none.
// The second good row for Sol X gets the name SolX1 instead of overwriting SolX.
TEST_F(WWSpeicherTabelle, ImportsEachProductFromTheSameStartingState) {
  auto import = neu<TWWspbiv>();
  import->Parameter().kaKFspezifisch = 0;
  import->Parameter().BrennerVorhanden = 0;
  import->ladeKomponententabelle(tabelle(Tabelle(Kopf)
      .zeile({{"Kommentar", "// alt"}, {"Hersteller", "Sol"}, {"Typ", "X"}, {"Volumenfest", "300"}})
      .zeile({{"Hersteller", "Sol"}, {"Typ", "X"}, {"Volumenfest", "300"}, {"kafestKF", "60"}, {"kafestNH", "-4"},
              {"BrennerVorhanden", "1.0"}, {"HWTuRL", "5"}, {"Brennstoff", "1"}})
      .zeile({{"Hersteller", "Sol"}, {"Typ", "X"}, {"Volumenfest", "zwei"}})
      .zeile({{"Hersteller", "Sol"}, {"Typ", "Y"}, {"Volumenfest", "0"}})
      .zeile({{"Hersteller", "STANDARD"}, {"Typ", "X"}, {"Volumenfest", "200"}, {"kafestNH", "0"}})
      .zeile({{"Hersteller", "Sol"}, {"Typ", "X"}, {"Volumenfest", "500"}, {"kafestKF", "0"},
              {"kafestNH", "1000"}})));

  EXPECT_EQ(dateien("Biv_DHW_Tank"), (std::set<std::string>{"SolX.kom", "SolX1.kom", "StandardX.kom"}));
  auto erster = lade<TWWspbiv>("Biv_DHW_Tank/SolX.kom");
  const TWWSpeicherParameter& p = erster->Parameter();
  // The table gives litres, the parameter holds cubic metres: 300 becomes 0.3.
  EXPECT_DOUBLE_EQ(p.Volumenfest, 0.3);
  // A negative kafestNH is a value per litre: -4 is stored as 4, and the fixed value follows as 4
  // x 300 = 1200.
  EXPECT_DOUBLE_EQ(p.kaspezNH, 4);
  EXPECT_DOUBLE_EQ(p.kafestNH, 1200);
  EXPECT_EQ(p.kaNHspezifisch, 1);
  EXPECT_EQ(p.kaKFspezifisch, 1);
  // A positive kafestKF is a fixed value, from which the specific one is derived: 60 / 300 = 0.2.
  // It also sets kaKFspezifisch to 1, although the importing tank started with 0.
  EXPECT_DOUBLE_EQ(p.kaspezKF, 0.2);
  EXPECT_EQ(p.BrennerVorhanden, 0);  // only the text "1" switches the burner on
  // The column is a percentage of the height: 5 becomes 0.05.
  EXPECT_DOUBLE_EQ(p.HWTuRL, 0.05);
  EXPECT_EQ(erster->getKennungPtr()->Dateiname.str(), "SolX.kom");
  EXPECT_EQ(int32_t{erster->getKennungPtr()->Bibliotheksstatus}, 1);

  auto standard = lade<TWWspbiv>("Biv_DHW_Tank/StandardX.kom");
  // The spelling "STANDARD" is normalised, in the record as well as in the file name, and this
  // manufacturer gets status 3 where Sol gets 1.
  EXPECT_EQ(standard->getKennungPtr()->Hersteller.str(), "Standard");
  EXPECT_EQ(int32_t{standard->getKennungPtr()->Bibliotheksstatus}, 3);
  // A kafestNH of 0 falls back to 1 per litre, hence 1 x 200 = 200 as the fixed value.
  EXPECT_DOUBLE_EQ(standard->Parameter().kaspezNH, 1.0);
  EXPECT_DOUBLE_EQ(standard->Parameter().kafestNH, 200);
  EXPECT_DOUBLE_EQ(standard->Parameter().HWTuRL, 0);  // not the 5 % of the row before

  // kafestKF 0: the import component's flag, whatever the row before held.
  auto letzter = lade<TWWspbiv>("Biv_DHW_Tank/SolX1.kom");
  EXPECT_EQ(letzter->Parameter().kaKFspezifisch, 0);
  EXPECT_DOUBLE_EQ(letzter->Parameter().kaspezKF, 1.0);
  // The fixed value is given here, so the specific one is 1000 / 500 = 2.
  EXPECT_DOUBLE_EQ(letzter->Parameter().kaspezNH, 2);

  // The two faulty rows and the end are in the debug log.
  std::vector<std::string> log = meldungen.Nachrichten;
  // The commented row leaves no message. The assertion also protects the indexing below from a
  // shorter log.
  ASSERT_EQ(log.size(), 3u);
  // rfind with position 0 tests for a prefix; the remainder of the message is left open.
  EXPECT_EQ(log[0].rfind("Volumenfestfehlgeschlagen! ", 0), 0u);
  EXPECT_EQ(log[1].rfind("Volumenfestfehlgeschlagen! ", 0), 0u);
  EXPECT_EQ(log[2], "Datei ausgelesen: tabelle.txt");
}

TEST_F(WWSpeicherTabelle, WritesTheOptionWordsOfEachClassIntoItsFolder) {
  struct Fall {
    std::unique_ptr<TStdWWSpeicher> speicher;
    const char* ordner;
    // The complete option text before the import, or null where only the two words set by the row
    // are checked.
    const char* optionen;
  };
  std::vector<Fall> faelle;
  faelle.push_back({neu<THzgPufferSp>(), "Heat_Buffer_Tank", "WTU=1;WTO=0;Hstab=0;DrainBack=0"});
  faelle.push_back({neu<TWWspmon>(), "Mono_DHW_Tank", nullptr});
  for (Fall& f : faelle) {
    SCOPED_TRACE(f.ordner);
    // Taken before the import for the failure message only; nothing is compared with it.
    const std::string vorher = f.speicher->getKennungPtr()->Optionen.str();
    f.speicher->ladeKomponententabelle(tabelle(Tabelle(Kopf).zeile(
        {{"Hersteller", "Sol"}, {"Typ", "B"}, {"Volumenfest", "800"}, {"HStabVorhanden", "1"},
         {"BrennerVorhanden", "1"}})));
    ASSERT_EQ(dateien(f.ordner), std::set<std::string>{"SolB.kom"});
    const std::string optionen = lade<TWWspbiv>(std::string(f.ordner) + "/SolB.kom")->getKennungPtr()->Optionen.str();
    if (f.optionen != nullptr) {
      // Only the rod's word may change. The row also sets BrennerVorhanden, and the comparison of
      // the whole text shows that the buffer tank adds no burner word for it.
      EXPECT_EQ(optionen, std::string(f.optionen).replace(std::string(f.optionen).find("Hstab=0"), 7, "Hstab=1"));
    } else {
      EXPECT_NE(optionen.find("Brenner=1"), std::string::npos) << vorher << " -> " << optionen;
      EXPECT_NE(optionen.find("Hstab=1"), std::string::npos) << optionen;
    }
  }
}

// A round trip: parameters to columns, columns to a table file, the file through the import into
// the library, and the library file back into a tank.
TEST_F(WWSpeicherTabelle, ExportsTheFamilysColumnsAndReadsThemBack) {
  auto s = neu<TWWspbiv>();
  TWWSpeicherParameter& p = s->Parameter();
  p.Volumenfest = 0.4;
  p.MitWTLanze = 1;
  p.HLanze = 0.7;
  p.HWTuRL = 0.1;
  p.HWTuVL = 0.3;
  p.kafestKF = 80;
  p.kafestNH = 900;
  p.HStabVorhanden = 1;
  p.HStabLstg = 3000;
  p.hHStab = 0.6;
  p.Tkab = 85;
  p.Volwt = 0.012;

  // The same list receives the headings with true and the values with false, so the headings are
  // copied before the second call.
  s->fuelleParameterliste(true);
  const std::vector<std::string> kopf = s->Parameternamen();
  ASSERT_EQ(kopf.size(), 114u);
  // Headings bring their own tab and values do not, which is why the table below appends one to
  // the values only.
  for (const std::string& n : kopf) EXPECT_EQ(n.back(), '\t') << n;
  EXPECT_EQ(kopf[7], "Volumenfest\t");
  // This heading occurs twice, so its text alone does not identify one of the two columns.
  EXPECT_EQ(kopf[86], kopf[58]);

  s->fuelleParameterliste(false);
  std::vector<std::string> werte = s->Parameternamen();
  ASSERT_EQ(werte.size(), 114u);
  EXPECT_EQ(werte[0], "Bivalent (Schichtenladesystem)");
  EXPECT_EQ(werte[5], " ");  // Artikelnummer is blanked
  // Volumes are exported in litres: 0.4 m³ gives 400, and Volwt below gives 0.012 x 1000 = 12.
  EXPECT_EQ(werte[7], "400");
  EXPECT_EQ(werte[66], "12");
  EXPECT_EQ(werte[94], "4");
  EXPECT_EQ(werte[38], "0");  // FKF

  // The table the writer would make, read by a fresh tank.
  std::string text = "//1\r\n//2\r\n";
  for (const std::string& n : kopf) text += n;
  text += "\r\n";
  for (const std::string& w : werte) text += w + "\t";
  schreibe(pfad("export.txt"), text + "\r\n");
  // The importing tank may be a temporary, because the result is the file in the library folder.
  neu<TWWspbiv>()->ladeKomponententabelle(pfad("export.txt"));
  // Exactly one file must exist before its name is taken from begin() below.
  ASSERT_EQ(dateien("Biv_DHW_Tank").size(), 1u);
  auto zurueck = lade<TWWspbiv>("Biv_DHW_Tank/" + *dateien("Biv_DHW_Tank").begin());
  const TWWSpeicherParameter& q = zurueck->Parameter();
  const std::pair<double, double> gleich[] = {
      {double{q.Volumenfest}, double{p.Volumenfest}},
      {double{q.HdurchD}, double{p.HdurchD}},
      {double{q.Dicke}, double{p.Dicke}},
      {double{q.lambda}, double{p.lambda}},
      {double{q.HZRL}, double{p.HZRL}},
      {double{q.HWTuRL}, double{p.HWTuRL}},
      {double{q.HWTuVL}, double{p.HWTuVL}},
      {double{q.HWToRL}, double{p.HWToRL}},
      {double{q.HWToVL}, double{p.HWToVL}},
      {double{q.VZRL}, double{p.VZRL}},
      {double{q.VWWAus}, double{p.VWWAus}},
      {double{q.VKWEin}, double{p.VKWEin}},
      {double{q.VWTuRL}, double{p.VWTuRL}},
      {double{q.VWTuVL}, double{p.VWTuVL}},
      {double{q.VWToRL}, double{p.VWToRL}},
      {double{q.VWToVL}, double{p.VWToVL}},
      {double{q.vpturbWT}, double{p.vpturbWT}},
      {double{q.kafestKF}, double{p.kafestKF}},
      {double{q.kafestNH}, double{p.kafestNH}},
      {double{q.HFBein}, double{p.HFBein}},
      {double{q.HFBaus}, double{p.HFBaus}},
      {double{q.DTBein}, double{p.DTBein}},
      {double{q.DTBaus}, double{p.DTBaus}},
      {double{q.HFKeinaus}, double{p.HFKeinaus}},
      {double{q.HFKab}, double{p.HFKab}},
      {double{q.Tkab}, double{p.Tkab}},
      {double{q.DTUVein}, double{p.DTUVein}},
      {double{q.DTUVaus}, double{p.DTUVaus}},
      {double{q.HLanze}, double{p.HLanze}},
      {double{q.HStabLstg}, double{p.HStabLstg}},
      {double{q.hHStab}, double{p.hHStab}},
      {double{q.Volwt}, double{p.Volwt}},
  };
  // Unit conversions such as 0.4 to 400 and back can cost the last bits, hence the tolerance. The
  // pairs carry no names; the printed index gives the place in the list.
  for (size_t i = 0; i < std::size(gleich); ++i) EXPECT_NEAR(gleich[i].first, gleich[i].second, 1e-12) << i;
  EXPECT_EQ(q.MitWTLanze, 1);
  EXPECT_EQ(q.HStabVorhanden, 1);
  EXPECT_EQ(q.HStabLstgSpez, p.HStabLstgSpez);
  EXPECT_EQ(zurueck->getKennungPtr()->Name, s->getKennungPtr()->Name);
}

// The settings travel through a file: the second argument of kopiereEinstellungen is true for
// writing it and false for reading it.
TEST_F(WWSpeicherTabelle, CopiesSettingsToTheTankThatReplacesIt) {
  auto quelle = neu<TWWspbiv>();
  TWWSpeicherParameter& a = quelle->Parameter();
  a.Tkab = 88;
  a.SolltempFest = 1;
  a.Solltemp = 62;
  a.HStabVorhanden = 2;
  // Clearing all days first makes day index 9 the only one set, so a shifted or partial copy of
  // the array would show.
  a.HStabBetriebstage.fill(0);
  a.HStabBetriebstage[9] = 1;
  const std::string datei = pfad("SaveLoadData.txt");
  quelle->kopiereEinstellungen(datei, true, false);

  // Compares just the five settings changed above; other parameters may differ unnoticed.
  const auto vergleiche = [&](const TWWSpeicherParameter& b) {
    return std::make_tuple(double{b.Tkab}, b.SolltempFest, double{b.Solltemp}, b.HStabVorhanden, b.HStabBetriebstage) ==
           std::make_tuple(double{a.Tkab}, a.SolltempFest, double{a.Solltemp}, a.HStabVorhanden, a.HStabBetriebstage);
  };
  auto ohneFrage = neu<TWWspbiv>();
  ohneFrage->kopiereEinstellungen(datei, false, false);
  EXPECT_TRUE(vergleiche(ohneFrage->Parameter()));
  EXPECT_TRUE(meldungen.Meldungen.empty());

  auto mitFrage = neu<TWWspbiv>();
  // The record is read, changed in one flag and written back, so the tank's other administrative
  // values stay as they were.
  TVerwaltungsrec rec{};
  mitFrage->getVerwaltungsrec(rec);
  rec.Flag2[0] = 1;
  mitFrage->setVerwaltungsrec(rec);
  const TWWSpeicherParameter vorher = mitFrage->Parameter();
  // With the flag set the tank asks before it takes settings over. Two questions come, and both
  // are declined.
  meldungen.Antworten = {mrNo, mrNo};
  mitFrage->kopiereEinstellungen(datei, false, false);
  EXPECT_EQ(meldungen.Meldungen.size(), 2u);
  // Compares the bytes of the whole record, so a change to any parameter would show, beyond the
  // five settings compared earlier.
  EXPECT_EQ(std::memcmp(&vorher, &mitFrage->Parameter(), sizeof vorher), 0);
}

}  // namespace

namespace {

TEST_F(WWSpeicherTabelle, CheckModeWithoutItsDialogNamesTheStore) {
  auto s = neu<TWWspbiv>();
  // The code works in both directions: it passes the requested mode in and carries the dialog's
  // result out.
  int32_t code = TStdWWSpeicher::PruefModus;
  std::string fehler;
  s->showdialog(code, &fehler);
  EXPECT_EQ(code, 2);  // no dialog library in a model test: cancelled
  EXPECT_EQ(fehler, "Fehler in " + s->getKennungPtr()->Name.str());
}

}  // namespace
