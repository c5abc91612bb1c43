// The combination tanks in product tables: the import of their rows into
// the library's combination tanks and the way back from their export.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <set>

#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/kombispwt.h"
#include "plugins/storagelib/tests/testtabelle.h"

namespace fs = std::filesystem;

namespace {

// Runs a product table through the import of a combination tank and looks at the component files
// that come out. importiere() writes the table text to a file and lets the `import` component read
// it, dateien() lists what then lies in the library folder, and lade() reads one of those files
// into a fresh tank. exportiert() goes the other way and turns a tank into table text that
// importiere() accepts. TTank selects the tank kind, and with it the rows that count.
template <typename TTank>
class KombiTabellenumgebung : public BrennstoffUmgebung {
 protected:
  // The library and picture folders are pointed into the test's own directories before the import
  // component is created. Nothing here puts a picture into "bilder", so a row that names one leads
  // to a "nicht gefunden" message.
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    Pfade().Komponentenpfad = pfad("bibliothek") + "/";
    Pfade().ExtraBitmapPfad = pfad("bilder") + "/";
    schreibe(pfad("programm/debugmode.txt"), "");  // debug lines become recorded messages
    import = neu();
  }
  // Pfade() is not part of the fixture and outlives it, so the picture folder is emptied again for
  // the tests that follow.
  void TearDown() override {
    Pfade().ExtraBitmapPfad.clear();
    BrennstoffUmgebung::TearDown();
  }
  // A tank with its default values, ready to be changed by a test. It serves both as the importing
  // component and as the source of an export.
  static std::unique_ptr<TTank> neu() {
    auto t = std::make_unique<TTank>();
    t->init(true, "Kombi", nullptr, nullptr, 0, 0);
    t->setzedefaultwerte(0, nullptr);
    return t;
  }
  std::string ordner() const { return pfad("bibliothek/Combination_Tank"); }
  // The set makes the comparison independent of the order in which the directory is walked. The
  // iterator throws if the folder does not exist, so an import that never creates it fails the
  // test too.
  std::set<std::string> dateien() const {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner())) namen.insert(e.path().filename());
    return namen;
  }
  // The tank gets neither init() nor default values before laden(), so a default set there cannot
  // stand in for a value the file fails to deliver.
  std::unique_ptr<TTank> lade(const std::string& datei) {
    TKomponentenpuffer puffer;
    LiesKomponentendatei(ordner() + "/" + datei, puffer);
    auto t = std::make_unique<TTank>();
    t->laden(false, nullptr, puffer, nullptr);
    return t;
  }
  // The import always runs on the same component, so whatever a test sets on `import` beforehand
  // is the state its rows start from. The file name matters as well: the exchanger tank's closing
  // log message repeats it.
  void importiere(const std::string& text) {
    schreibe(pfad("tabelle.txt"), text);
    import->ladeKomponententabelle(pfad("tabelle.txt"));
  }
  // The table the export of `quelle` writes: two comment lines, the names
  // and the one row of values.
  static std::string exportiert(TTank& quelle) {
    // Both calls fill the same list, first with the column names and then with the values, so the
    // names have to be copied out before the second call. The names are joined as they stand,
    // while a tab is added after each value.
    quelle.fuelleParameterliste(true);
    std::string text = "//\r\n//\r\n";
    for (const std::string& n : quelle.Parameternamen()) text += n;
    quelle.fuelleParameterliste(false);
    text += "\r\n";
    for (const std::string& w : quelle.Parameternamen()) text += w + "\t";
    return text + "\r\n";
  }

  // The component that reads the table. Its parameters are the starting point for the tanks made
  // from the rows.
  std::unique_ptr<TTank> import;
};

using KombiTabelle = KombiTabellenumgebung<TKombiSpTank>;

// The columns of the test table. A row gives pairs of column and text and names just the cells it
// fills.
const std::vector<std::string> Kopf = {"Kommentar", "Art",       "Bezeichnung", "Hersteller", "Typ",
                                       "Bibliothek", "Mindestkennung", "Hzgpuffer", "Extrabitmap", "Gruppe",
                                       "Volumenfest", "kafestKF", "HKW",        "HKoZ23",     "ProzVolZ3",
                                       "Modell_4_2", "WTNHkAFest"};

// Comment rows (two in a row, and the last row), a row of the other
// combination tank and a row with a text for a number give no file; every
// file starts from the import component as it was.
TEST_F(KombiTabelle, OnlyTheTankRowsBecomeFilesEachFromTheSameStart) {
  import->TankParameter().Kombi.kaspezKF = 7;
  // The row for B comes after the one for A and leaves buffer, picture, group and refined model
  // blank, so anything carried over from A would show up in B. "Art" is matched regardless of
  // case: "tank" gives a file, and "TANK" gets as far as the fault in its volume. The 7 set above
  // must not survive in either file.
  importiere(Tabelle(Kopf)
                 .zeile({{"Kommentar", "// Kombispeicher"}, {"Art", "Tank"}, {"Typ", "K1"}})
                 .zeile({{"Kommentar", "// zweite"}, {"Art", "Tank"}, {"Typ", "K2"}, {"Volumenfest", "300"}})
                 .zeile({{"Art", "Tank"}, {"Hersteller", "Sol"}, {"Typ", "A"}, {"Bibliothek", "1"},
                         {"Mindestkennung", "FA=Sol"}, {"Hzgpuffer", "1"}, {"Extrabitmap", " C:\\bilder\\eigen.bmp "},
                         {"Gruppe", "G1"}, {"Volumenfest", "300"}, {"kafestKF", "80"}, {"HKW", "2"},
                         {"HKoZ23", "55"}, {"ProzVolZ3", "60"}, {"Modell_4_2", "1"}, {"WTNHkAFest", "0.7"}})
                 .zeile({{"Art", "internerWT"}, {"Hersteller", "Sol"}, {"Typ", "W"}, {"Volumenfest", "300"}})
                 .zeile({{"Art", "TANK"}, {"Hersteller", "Sol"}, {"Typ", "C"}, {"Volumenfest", "drei"}})
                 .zeile({{"Art", "tank"}, {"Hersteller", "STANDARD"}, {"Typ", "B"}, {"Bibliothek", "4"},
                         {"Volumenfest", "500"}, {"kafestKF", "0"}, {"WTNHkAFest", "0.7"}})
                 .zeile({{"Bezeichnung", "// Ende"}, {"Art", "Tank"}, {"Typ", "K3"}, {"Volumenfest", "200"}})
                 .text());

  // A file is named after manufacturer and type, so "Sol" and "A" give SolA.kom. STANDARD is
  // turned into "Standard", and the name of that file also gets " (P)".
  EXPECT_EQ(dateien(), (std::set<std::string>{"SolA.kom", "StandardB (P).kom"}));

  auto a = lade("SolA.kom");
  const TKombiTankParameter& t = a->TankParameter();
  const TKombiParameter& p = t.Kombi;
  const TKomponentenKennung& k = *a->getKennungPtr();
  // The options are put together from the kind of tank, the buffer flag and the row's
  // "Mindestkennung". Without the latter the text ends after the flag, as for B below.
  EXPECT_EQ(k.Optionen.str(), "Tank;;puff=1;;FA=Sol");
  EXPECT_EQ(k.Hersteller.str(), "Sol");
  // The picture stays selected although its file is not found; that is merely logged.
  EXPECT_EQ(k.AlternativesBild, 1);
  EXPECT_EQ(k.AlternativerBildname.str(), "eigen.bmp");  // the file name only
  EXPECT_EQ(k.Bibliotheksstatus, 1);
  EXPECT_EQ(p.Gruppe.str(), "G1");
  // The table holds litres and percent, the block cubic metres and fractions: 300 becomes 0.3, 2
  // becomes 0.02 and 55 becomes 0.55.
  EXPECT_DOUBLE_EQ(p.Volumenfest, 0.3);
  EXPECT_DOUBLE_EQ(p.HKW, 0.02);
  EXPECT_DOUBLE_EQ(t.HKoZ23, 0.55);
  EXPECT_DOUBLE_EQ(t.ProzvolZ3, 0.6);
  EXPECT_EQ(p.Hzgpuffer, 1);
  // A fixed kA above 0 switches the specific one off and clears its value, here the 7 of the
  // import component.
  EXPECT_EQ(p.kAspezifisch, 0);
  EXPECT_EQ(p.kaspezKF, 0.0);
  EXPECT_EQ(p.kafestKF, 80);
  EXPECT_EQ(p.WTNHkAFest, 0.7);  // with the refined model
  // No column of this table sets the sizing kind or the charging hours; an imported tank has a
  // fixed volume and may charge at every hour.
  EXPECT_EQ(p.VolumenSpezifisch, 0);
  EXPECT_EQ(p.LadezeitUnbegrenzt, 1);
  EXPECT_EQ(p.Ladestunden, (std::array<uint8_t, 24>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                     1, 1, 1, 1}));
  EXPECT_EQ(t.Voltankspez, 0.3);

  // Nothing of the row before: kA 1 W/K per litre, the import component's
  // heights, no inner backup exchanger without the refined model.
  auto b = lade("StandardB (P).kom");
  const TKombiParameter& q = b->TankParameter().Kombi;
  EXPECT_EQ(b->getKennungPtr()->Hersteller.str(), "Standard");
  EXPECT_EQ(b->getKennungPtr()->Bibliotheksstatus, 4);
  EXPECT_EQ(b->getKennungPtr()->AlternativesBild, 0);
  // A fixed kA of 0 counts as not given: the tank changes to the specific kA, and 1 replaces the
  // import component's 7.
  EXPECT_EQ(q.kAspezifisch, 1);
  EXPECT_EQ(q.kaspezKF, 1.0);
  EXPECT_EQ(q.HKW, 0.0);
  EXPECT_EQ(q.Hzgpuffer, 0);
  // The cell holds 0.7, but "Modell_4_2" is blank in this row, so the value is dropped.
  EXPECT_EQ(q.WTNHkAFest, 0.0);
  EXPECT_EQ(b->getKennungPtr()->Optionen.str(), "Tank;;puff=0;");

  // The missing picture, the faulty row and the end in the debug log.
  const std::vector<std::string>& log = meldungen.Nachrichten;
  // The count is asserted first because the entries are read by index below. It also shows that
  // comment rows and the row of the other tank kind are skipped without a message.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_NE(log[0].find("eigen.bmp nicht gefunden"), std::string::npos) << log[0];
  // The message begins with the row's type and the column at fault, which is how a user finds the
  // cell.
  EXPECT_EQ(log[1].rfind("C -> Volumenfest\n", 0), 0u) << log[1];
  EXPECT_EQ(log[2].rfind("Dateien abgespeichert in: ", 0), 0u) << log[2];
}

// The table the export writes reads back into the same heights, shares and
// coefficients.
TEST_F(KombiTabelle, ExportThenImportGivesTheTankBack) {
  // The source is a component separate from `import`, so the values set here can reach the file
  // only through the text of the table.
  auto quelle = neu();
  quelle->getKennungPtr()->Hersteller = "Sol";
  quelle->getKennungPtr()->Typ = "R";
  TKombiTankParameter& t = quelle->TankParameter();
  TKombiParameter& p = t.Kombi;
  p.Volumenfest = 0.8;
  p.Dicke = 0.08;
  p.DickeOben = 0.12;
  p.HKW = 0.02;
  p.HWW = 0.97;
  p.HWTuVL = 0.35;
  p.HFBein = 0.75;
  p.HFUVHzg = 0.45;
  p.vpturbWT = 0.05;
  p.kafestKF = 120;
  p.WTWWkaKoeffMP = 0.3;
  p.WTkollkaKoeffT = 0.012;
  p.TauLanze = 0.95;
  p.hBelUnten = 0.07;
  p.Modell_4_2 = p.MitLanze = p.Hzgpuffer = 1;
  t.HKoZ12 = 0.25;
  t.HKoZ23 = 0.65;
  t.ProzvolZ1 = 0.15;
  t.ProzvolZ2 = 0.25;
  t.ProzvolZ3 = 0.6;
  t.Voltankfest = 0.15;
  t.dickeTank = 0.004;
  // This is the form the import itself writes for a tank with buffer and no "Mindestkennung", in
  // line with Hzgpuffer = 1 above.
  quelle->getKennungPtr()->Optionen = "Tank;;puff=1;";

  importiere(exportiert(*quelle));

  ASSERT_EQ(dateien(), std::set<std::string>{"SolR.kom"});
  auto zurueck = lade("SolR.kom");
  const TKombiTankParameter& u = zurueck->TankParameter();
  const TKombiParameter& q = u.Kombi;
  using Feld = std::function<double(const TKombiTankParameter&)>;
  // Pairs a name for the failure message with a getter. The same getter is applied to the source
  // and to the tank read back, so a further field needs just one more row here.
  const std::pair<const char*, Feld> felder[] = {
      {"Volumenfest", [](auto& x) { return x.Kombi.Volumenfest; }},
      {"Dicke", [](auto& x) { return x.Kombi.Dicke; }},
      {"DickeOben", [](auto& x) { return x.Kombi.DickeOben; }},
      {"HKW", [](auto& x) { return x.Kombi.HKW; }},
      {"HWW", [](auto& x) { return x.Kombi.HWW; }},
      {"HWTuVL", [](auto& x) { return x.Kombi.HWTuVL; }},
      {"HBRL", [](auto& x) { return x.Kombi.HBRL; }},
      {"HFBein", [](auto& x) { return x.Kombi.HFBein; }},
      {"HFUVHzg", [](auto& x) { return x.Kombi.HFUVHzg; }},
      {"HBVLM", [](auto& x) { return x.Kombi.HBVLM; }},
      {"vpturbWT", [](auto& x) { return x.Kombi.vpturbWT; }},
      {"kafestKF", [](auto& x) { return x.Kombi.kafestKF; }},
      {"VWTuRL", [](auto& x) { return x.Kombi.VWTuRL; }},
      {"DTBein", [](auto& x) { return x.Kombi.DTBein; }},
      {"Tkab", [](auto& x) { return x.Kombi.Tkab; }},
      {"DTKesselZuWWSoll", [](auto& x) { return x.Kombi.DTKesselZuWWSoll; }},
      {"WTWWkaKoeffMP", [](auto& x) { return x.Kombi.WTWWkaKoeffMP; }},
      {"WTkollkaKoeffT", [](auto& x) { return x.Kombi.WTkollkaKoeffT; }},
      {"TauLanze", [](auto& x) { return x.Kombi.TauLanze; }},
      {"TauWWWT", [](auto& x) { return x.Kombi.TauWWWT; }},
      {"hBelUnten", [](auto& x) { return x.Kombi.hBelUnten; }},
      {"HKoZ12", [](auto& x) { return x.HKoZ12; }},
      {"HKoZ23", [](auto& x) { return x.HKoZ23; }},
      {"ProzvolZ1", [](auto& x) { return x.ProzvolZ1; }},
      {"ProzvolZ2", [](auto& x) { return x.ProzvolZ2; }},
      {"ProzvolZ3", [](auto& x) { return x.ProzvolZ3; }},
      {"Voltankfest", [](auto& x) { return x.Voltankfest; }},
      {"dickeTank", [](auto& x) { return x.dickeTank; }},
  };
  // The tolerance is absolute up to 1 and relative above it: 1e-12 for a height of 0.02, but
  // 1.2e-10 for the kA of 120. It covers the rounding on the way to percent or litres and back.
  for (const auto& [name, feld] : felder) EXPECT_NEAR(feld(u), feld(t), 1e-12 * std::max(1.0, feld(t))) << name;
  EXPECT_EQ(q.Modell_4_2, 1);
  EXPECT_EQ(q.MitLanze, 1);
  EXPECT_EQ(q.Hzgpuffer, 1);
  // Follows from the fixed kA of 120, as no getter above looks at the flag.
  EXPECT_EQ(q.kAspezifisch, 0);
  EXPECT_EQ(zurueck->getKennungPtr()->AlternativesBild, 0);  // the export's blank
}

using KombiWTTabelle = KombiTabellenumgebung<TKombiSpWT>;

// There is no column for HKoZ23 or for the middle share ProzKokAZ2. The first comes out as 0, the
// second is computed from the two outer shares.
const std::vector<std::string> KopfWT = {"Kommentar", "Art",        "Bezeichnung", "Hersteller", "Typ",
                                         "Bibliothek", "Mindestkennung", "Hzgpuffer", "Extrabitmap", "Gruppe",
                                         "Volumenfest", "kafestKF", "Kokafest",   "HKW",        "HKoZ12",
                                         "ProzKokAZ1", "ProzKokAZ3", "WTWWExtern", "WTKollImTank"};

// Comment rows (two in a row, and the last row), rows of another "Art" (also
// the exchanger tank's in other letters) and a row with a text for a number
// give no file. Every file starts from the import component as it was: the
// values a row sets only for its kind of kA are not carried on to the next.
TEST_F(KombiWTTabelle, OnlyTheExchangerRowsBecomeFilesEachFromTheSameStart) {
  // These three values are marks that show where a field came from. B is read first and gets
  // specific values of 1 and 1.8; A, read later, gives fixed kAs only and must show the 7 and 3
  // from here, not those of B.
  TKombiWTParameter& start = import->WTParameter();
  start.Kombi.kaspezKF = 7;
  start.Kombi.Kokaspez = 3;
  start.Kombi.Anzahlspeicher = 2;
  importiere(Tabelle(KopfWT)
                 .zeile({{"Kommentar", "// Kombispeicher"}, {"Art", "internerWT"}, {"Typ", "K1"}})
                 .zeile({{"Kommentar", "// zweite"}, {"Art", "internerWT"}, {"Typ", "K2"}, {"Volumenfest", "300"}})
                 .zeile({{"Art", "internerWT"}, {"Hersteller", "STANDARD"}, {"Typ", "B"}, {"Bibliothek", "4"},
                         {"Volumenfest", "500"}, {"kafestKF", "0"}, {"Kokafest", "0"}, {"HKoZ12", "40"}})
                 .zeile({{"Art", "Tank"}, {"Hersteller", "Sol"}, {"Typ", "T"}, {"Volumenfest", "300"}})
                 .zeile({{"Art", "INTERNERWT"}, {"Hersteller", "Sol"}, {"Typ", "G"}, {"Volumenfest", "300"}})
                 .zeile({{"Art", "internerWT"}, {"Hersteller", "Sol"}, {"Typ", "C"}, {"HKoZ12", "vierzig"}})
                 .zeile({{"Art", "internerWT"}, {"Hersteller", "Sol"}, {"Typ", "A"}, {"Bibliothek", "1"},
                         {"Mindestkennung", "FA=Sol"}, {"Hzgpuffer", "1"}, {"Extrabitmap", " C:\\bilder\\eigen.bmp "},
                         {"Gruppe", "G1"}, {"Volumenfest", "300"}, {"kafestKF", "80"}, {"Kokafest", "250"},
                         {"HKW", "2"}, {"HKoZ12", "50"}, {"ProzKokAZ1", "30"}, {"ProzKokAZ3", "50"},
                         {"WTWWExtern", "1"}, {"WTKollImTank", "1"}})
                 .zeile({{"Bezeichnung", "// Ende"}, {"Art", "internerWT"}, {"Typ", "K3"}, {"Volumenfest", "200"}})
                 .text());

  // Neither T, G nor C leaves a file. Unlike the tank-in-tank import above, this one compares
  // "Art" with its case, so "INTERNERWT" is not taken.
  EXPECT_EQ(dateien(), (std::set<std::string>{"SolA.kom", "StandardB (P).kom"}));

  // Without fixed kAs: the collector exchanger at 1 W/K per litre, the
  // hot-water exchanger at 1.8 W/K per litre.
  auto b = lade("StandardB (P).kom");
  const TKombiWTParameter& v = b->WTParameter();
  EXPECT_EQ(b->getKennungPtr()->Hersteller.str(), "Standard");
  EXPECT_EQ(b->getKennungPtr()->Optionen.str(), "WT;;puff=0;");
  // Both fixed cells hold 0, which counts as not given, so both exchangers change to specific
  // values that replace the 7 and 3 of the import component.
  EXPECT_EQ(v.Kombi.kAspezifisch, 1);
  EXPECT_EQ(v.Kombi.kaspezKF, 1.0);
  EXPECT_EQ(v.Kombi.KokAspezifisch, 1);
  EXPECT_EQ(v.Kombi.Kokaspez, 1.8);
  EXPECT_EQ(v.Kombi.KoKAfest, 0.0);
  EXPECT_DOUBLE_EQ(v.HKoZ12, 0.4);

  auto a = lade("SolA.kom");
  const TKombiWTParameter& w = a->WTParameter();
  const TKombiParameter& p = w.Kombi;
  const TKomponentenKennung& k = *a->getKennungPtr();
  // The options begin with "WT" where the tank-in-tank store has "Tank"; the rest is built in the
  // same way.
  EXPECT_EQ(k.Optionen.str(), "WT;;puff=1;;FA=Sol");
  EXPECT_EQ(k.Klassenname.str(), "TKombiSpWT");
  EXPECT_EQ(k.AlternativesBild, 1);
  EXPECT_EQ(k.AlternativerBildname.str(), "eigen.bmp");  // the file name only
  EXPECT_EQ(p.Gruppe.str(), "G1");
  EXPECT_DOUBLE_EQ(p.Volumenfest, 0.3);
  EXPECT_DOUBLE_EQ(p.HKW, 0.02);
  EXPECT_DOUBLE_EQ(w.HKoZ12, 0.5);
  EXPECT_DOUBLE_EQ(w.ProzKokAZ1, 0.3);
  EXPECT_DOUBLE_EQ(w.ProzKokAZ3, 0.5);
  // The middle share is what the outer ones leave: 1 - 0.3 - 0.5 = 0.2.
  EXPECT_DOUBLE_EQ(w.ProzKokAZ2, 0.2);
  EXPECT_EQ(w.HKoZ23, 0.0);  // an empty cell
  // The fixed kAs: each "spezifisch" off, the other value the component's.
  EXPECT_EQ(p.KokAspezifisch, 0);
  EXPECT_EQ(p.KoKAfest, 250);
  EXPECT_EQ(p.Kokaspez, 3);
  EXPECT_EQ(p.kAspezifisch, 0);
  EXPECT_EQ(p.kafestKF, 80);
  EXPECT_EQ(p.kaspezKF, 7);
  EXPECT_EQ(p.WTWWExtern, 1);
  EXPECT_EQ(p.KollWTimTank, 1);
  EXPECT_EQ(p.Anzahlspeicher, 2);  // a field no column fills
  // The fixed settings of an imported tank.
  EXPECT_EQ(p.VolumenSpezifisch, 0);
  // None of these has a column in the table. A change to the import's presets has to be carried
  // over to the expectations down to the charging hours.
  EXPECT_EQ(p.Zirkulation, 0);
  EXPECT_EQ(p.SolltemperaturFest, 0);
  EXPECT_EQ(p.LadezeitUnbegrenzt, 1);
  EXPECT_DOUBLE_EQ(p.Volumenspez_proqm, 0.04);
  EXPECT_DOUBLE_EQ(p.Volumenspez_proz, 0.5);
  // Starts with every hour at 0 and then opens ten of them. While LadezeitUnbegrenzt is 1 the
  // report shows no hour as blocked; the pattern matters there once that flag is 0.
  std::array<uint8_t, 24> stunden{};
  for (int h : {10, 11, 16, 17, 18, 19, 20, 21, 22, 23}) stunden[static_cast<size_t>(h)] = 1;
  EXPECT_EQ(p.Ladestunden, stunden);

  // The missing picture, the faulty row named by its type and column, and
  // the end in the debug log.
  const std::vector<std::string>& log = meldungen.Nachrichten;
  // The messages follow the order of the rows, so the fault in C comes before the missing picture
  // of A. The wrongly filled and the wrongly spelled "Art" rows leave no message.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].rfind("C -> HKoZ12\n", 0), 0u) << log[0];
  EXPECT_NE(log[0].find("vierzig"), std::string::npos) << log[0];
  EXPECT_NE(log[1].find("eigen.bmp nicht gefunden"), std::string::npos) << log[1];
  // The closing message differs from that of the tank-in-tank import: it names the table without
  // its folder, not the place of the saved files.
  EXPECT_EQ(log[2], "Datei ausgelesen: tabelle.txt");
}

// The export writes the tank's own "Art", its zones in percent and a blank
// for the inner tank's columns; read back, it gives the same heights, shares
// and coefficients.
TEST_F(KombiWTTabelle, ExportThenImportGivesTheTankBack) {
  auto quelle = neu();
  quelle->getKennungPtr()->Hersteller = "Sol";
  quelle->getKennungPtr()->Typ = "W";
  TKombiWTParameter& w = quelle->WTParameter();
  TKombiParameter& p = w.Kombi;
  p.Volumenfest = 0.8;
  p.Dicke = 0.08;
  p.DickeOben = 0.12;
  p.HKW = 0.03;
  p.HWW = 0.96;
  p.HWTuVL = 0.35;
  p.HFKab = 0.85;
  p.vpturbWT = 0.05;
  p.kafestKF = 120;
  p.KoKAfest = 900;
  p.WTWWkaKoeffMP = 0.3;
  p.WTWWkaKoeffT = 0.02;
  p.TauWWWT = 0.5;
  p.VKW = 0.3;
  p.DTSoll = 7;
  p.Modell_4_2 = 1;
  w.HKoZ12 = 0.35;
  w.HKoZ23 = 0.7;
  w.ProzKokAZ1 = 0.25;
  // With 0.25 and 0.45 beside it this share would bring the sum to 1.6, so a value copied instead
  // of recomputed is noticed below.
  w.ProzKokAZ2 = 0.9;  // the import recomputes it
  w.ProzKokAZ3 = 0.45;

  const std::string tabelle = exportiert(*quelle);
  // The first text shows that "Art" opens the row of values. The second holds HKoZ12, HKoZ23 and
  // the shares of zones 1 and 3 as whole neighbouring cells, so no middle share is written between
  // 25 and 45.
  for (const char* eintrag : {"\r\ninternerWT\tKombispeicher (int.WT)\t", "\t35\t70\t25\t45\t"})
    EXPECT_NE(tabelle.find(eintrag), std::string::npos) << eintrag;
  importiere(tabelle);

  ASSERT_EQ(dateien(), std::set<std::string>{"SolW.kom"});
  auto zurueck = lade("SolW.kom");
  const TKombiWTParameter& u = zurueck->WTParameter();
  using Feld = std::function<double(const TKombiWTParameter&)>;
  // ProzKokAZ2 is absent from this list because it is meant to differ from the source; it has a
  // check of its own below.
  const std::pair<const char*, Feld> felder[] = {
      {"Volumenfest", [](auto& x) { return x.Kombi.Volumenfest; }},
      {"Dicke", [](auto& x) { return x.Kombi.Dicke; }},
      {"DickeOben", [](auto& x) { return x.Kombi.DickeOben; }},
      {"HKW", [](auto& x) { return x.Kombi.HKW; }},
      {"HWW", [](auto& x) { return x.Kombi.HWW; }},
      {"HWTuVL", [](auto& x) { return x.Kombi.HWTuVL; }},
      {"HFKab", [](auto& x) { return x.Kombi.HFKab; }},
      {"vpturbWT", [](auto& x) { return x.Kombi.vpturbWT; }},
      {"kafestKF", [](auto& x) { return x.Kombi.kafestKF; }},
      {"KoKAfest", [](auto& x) { return x.Kombi.KoKAfest; }},
      {"WTWWkaKoeffMP", [](auto& x) { return x.Kombi.WTWWkaKoeffMP; }},
      {"WTWWkaKoeffT", [](auto& x) { return x.Kombi.WTWWkaKoeffT; }},
      {"TauWWWT", [](auto& x) { return x.Kombi.TauWWWT; }},
      {"VKW", [](auto& x) { return x.Kombi.VKW; }},
      {"DTSoll", [](auto& x) { return x.Kombi.DTSoll; }},
      {"HKoZ12", [](auto& x) { return x.HKoZ12; }},
      {"HKoZ23", [](auto& x) { return x.HKoZ23; }},
      {"ProzKokAZ1", [](auto& x) { return x.ProzKokAZ1; }},
      {"ProzKokAZ3", [](auto& x) { return x.ProzKokAZ3; }},
  };
  // For the hot-water kA of 900 the allowed difference is 9e-10, for shares and heights it is
  // 1e-12.
  for (const auto& [name, feld] : felder) EXPECT_NEAR(feld(u), feld(w), 1e-12 * std::max(1.0, feld(w))) << name;
  // 1 - 0.25 - 0.45 = 0.3, in place of the 0.9 in the source.
  EXPECT_NEAR(u.ProzKokAZ2, 0.3, 1e-12);
  EXPECT_EQ(u.Kombi.Modell_4_2, 1);
  // The fixed hot-water kA of 900 came through as a fixed one, without a change to the specific
  // 1.8.
  EXPECT_EQ(u.Kombi.KokAspezifisch, 0);
  EXPECT_EQ(zurueck->getKennungPtr()->Klassenname.str(), "TKombiSpWT");
}

}  // namespace
