// The tank-in-tank store in product tables: the import of its rows into the
// library's combination tanks and the way back from its export.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/tests/testtabelle.h"

namespace fs = std::filesystem;

namespace {

class KombiTabelle : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    Pfade().Komponentenpfad = pfad("bibliothek") + "/";
    Pfade().ExtraBitmapPfad = pfad("bilder") + "/";
    schreibe(pfad("programm/debugmode.txt"), "");  // debug lines become recorded messages
    import = neu();
  }
  void TearDown() override {
    Pfade().ExtraBitmapPfad.clear();
    BrennstoffUmgebung::TearDown();
  }
  static std::unique_ptr<TKombiSpTank> neu() {
    auto t = std::make_unique<TKombiSpTank>();
    t->init(true, "Kombi", nullptr, nullptr, 0, 0);
    t->setzedefaultwerte(0, nullptr);
    return t;
  }
  std::string ordner() const { return pfad("bibliothek/Combination_Tank"); }
  std::set<std::string> dateien() const {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner())) namen.insert(e.path().filename());
    return namen;
  }
  std::unique_ptr<TKombiSpTank> lade(const std::string& datei) {
    TKomponentenpuffer puffer;
    LiesKomponentendatei(ordner() + "/" + datei, puffer);
    auto t = std::make_unique<TKombiSpTank>();
    t->laden(false, nullptr, puffer, nullptr);
    return t;
  }
  void importiere(const std::string& text) {
    schreibe(pfad("tabelle.txt"), text);
    import->ladeKomponententabelle(pfad("tabelle.txt"));
  }

  std::unique_ptr<TKombiSpTank> import;
};

const std::vector<std::string> Kopf = {"Kommentar", "Art",       "Bezeichnung", "Hersteller", "Typ",
                                       "Bibliothek", "Mindestkennung", "Hzgpuffer", "Extrabitmap", "Gruppe",
                                       "Volumenfest", "kafestKF", "HKW",        "HKoZ23",     "ProzVolZ3",
                                       "Modell_4_2", "WTNHkAFest"};

// Comment rows (two in a row, and the last row), a row of the other
// combination tank and a row with a text for a number give no file; every
// file starts from the import component as it was.
TEST_F(KombiTabelle, OnlyTheTankRowsBecomeFilesEachFromTheSameStart) {
  import->TankParameter().Kombi.kaspezKF = 7;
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

  EXPECT_EQ(dateien(), (std::set<std::string>{"SolA.kom", "StandardB (P).kom"}));

  auto a = lade("SolA.kom");
  const TKombiTankParameter& t = a->TankParameter();
  const TKombiParameter& p = t.Kombi;
  const TKomponentenKennung& k = *a->getKennungPtr();
  EXPECT_EQ(k.Optionen.str(), "Tank;;puff=1;;FA=Sol");
  EXPECT_EQ(k.Hersteller.str(), "Sol");
  EXPECT_EQ(k.AlternativesBild, 1);
  EXPECT_EQ(k.AlternativerBildname.str(), "eigen.bmp");  // the file name only
  EXPECT_EQ(k.Bibliotheksstatus, 1);
  EXPECT_EQ(p.Gruppe.str(), "G1");
  EXPECT_DOUBLE_EQ(p.Volumenfest, 0.3);
  EXPECT_DOUBLE_EQ(p.HKW, 0.02);
  EXPECT_DOUBLE_EQ(t.HKoZ23, 0.55);
  EXPECT_DOUBLE_EQ(t.ProzvolZ3, 0.6);
  EXPECT_EQ(p.Hzgpuffer, 1);
  EXPECT_EQ(p.kAspezifisch, 0);
  EXPECT_EQ(p.kaspezKF, 0.0);
  EXPECT_EQ(p.kafestKF, 80);
  EXPECT_EQ(p.WTNHkAFest, 0.7);  // with the refined model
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
  EXPECT_EQ(q.kAspezifisch, 1);
  EXPECT_EQ(q.kaspezKF, 1.0);
  EXPECT_EQ(q.HKW, 0.0);
  EXPECT_EQ(q.Hzgpuffer, 0);
  EXPECT_EQ(q.WTNHkAFest, 0.0);
  EXPECT_EQ(b->getKennungPtr()->Optionen.str(), "Tank;;puff=0;");

  // The missing picture, the faulty row and the end in the debug log.
  const std::vector<std::string>& log = meldungen.Nachrichten;
  ASSERT_EQ(log.size(), 3u);
  EXPECT_NE(log[0].find("eigen.bmp nicht gefunden"), std::string::npos) << log[0];
  EXPECT_EQ(log[1].rfind("C -> Volumenfest\n", 0), 0u) << log[1];
  EXPECT_EQ(log[2].rfind("Dateien abgespeichert in: ", 0), 0u) << log[2];
}

// The table the export writes reads back into the same heights, shares and
// coefficients.
TEST_F(KombiTabelle, ExportThenImportGivesTheTankBack) {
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
  quelle->getKennungPtr()->Optionen = "Tank;;puff=1;";

  quelle->fuelleParameterliste(true);
  std::string text = "//\r\n//\r\n";
  for (const std::string& n : quelle->Parameternamen()) text += n;
  quelle->fuelleParameterliste(false);
  text += "\r\n";
  for (const std::string& w : quelle->Parameternamen()) text += w + "\t";
  importiere(text + "\r\n");

  ASSERT_EQ(dateien(), std::set<std::string>{"SolR.kom"});
  auto zurueck = lade("SolR.kom");
  const TKombiTankParameter& u = zurueck->TankParameter();
  const TKombiParameter& q = u.Kombi;
  using Feld = std::function<double(const TKombiTankParameter&)>;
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
  for (const auto& [name, feld] : felder) EXPECT_NEAR(feld(u), feld(t), 1e-12 * std::max(1.0, feld(t))) << name;
  EXPECT_EQ(q.Modell_4_2, 1);
  EXPECT_EQ(q.MitLanze, 1);
  EXPECT_EQ(q.Hzgpuffer, 1);
  EXPECT_EQ(q.kAspezifisch, 0);
  EXPECT_EQ(zurueck->getKennungPtr()->AlternativesBild, 0);  // the export's blank
}

}  // namespace
