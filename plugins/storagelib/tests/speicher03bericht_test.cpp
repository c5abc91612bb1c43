// The general multi-port tank's outward faces without windows: the sensor
// marks of its picture, its report section, the product import and the
// export columns.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/storagelib/tests/berichtszeilen.h"
#include "plugins/storagelib/tests/speicher03umgebung.h"
#include "plugins/storagelib/tests/testtabelle.h"

namespace fs = std::filesystem;

namespace {

using Marken = std::vector<Sensormarke>;

// Compares what the tank hands to the outside, as marks, text rows, files and columns, with
// expected values written out in the tests. The fixture keeps one new tank for the report and
// export tests, while the mark and import tests build their own. Changes go straight into the live
// block or identity record, and the next call that produces output picks them up. The number
// format and the component path are settings outside the tank, so tests that change them put them
// back.
class Speicher03Bericht : public Speicher03Umgebung {
 protected:
  // The base fixture is set up first, because neu() belongs to it and relies on what it prepares.
  void SetUp() override {
    Speicher03Umgebung::SetUp();
    speicher = neu();
  }
  // Builds the whole report anew on each call, so a changed field or number format shows at once.
  // The first row with that beginning is returned; if there is none, the empty text makes the
  // caller's comparison fail.
  std::string zeile(const std::string& anfang) {
    for (const std::string& z : berichtszeilen(*speicher))
      if (z.rfind(anfang, 0) == 0) return z;
    return "";
  }
  std::unique_ptr<TOffenerSpeicher03> speicher;
};

TEST_F(Speicher03Bericht, TheSensorMarksFollowTheModes) {
  struct Fall {
    const char* name;
    TArten arten;
    bool wwBypass;
    Marken marken;
  };
  const Marken kollektor = {{0, 0.3}, {0, 0.9}};
  // The first list is taken by value, so kollektor stays as it is for the next case. The order of
  // joining counts, since marks are compared position by position.
  const auto mit = [](Marken a, const Marken& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Rows that differ in one mode show what it adds. Against heater 5, heater 2 adds two marks at
  // 0.8, and heater 6 adds those and two more at 0.5. With charging 0 the list is empty whatever
  // the other modes are. Charging 7 puts a mark at 0.2 before the two collector marks.
  const Fall faelle[] = {
      {"new tank", {9, 2, 2, 1, 0}, false, mit(kollektor, {{2, 0.05}, {2, 0.8}, {2, 0.8}})},
      {"no charging loop", {0, 6, 2, 2, 2}, true, {}},
      {"heater 5", {9, 5, 2, 1, 0}, false, mit(kollektor, {{2, 0.05}})},
      {"heater 6", {9, 6, 2, 1, 0}, false, mit(kollektor, {{2, 0.05}, {2, 0.8}, {2, 0.8}, {2, 0.5}, {2, 0.5}})},
      {"hot water 0 with bypass", {9, 0, 0, 1, 0}, true, mit(kollektor, {{2, 0.9}})},
      {"switch valve, heating and process heat 2", {7, 0, 1, 2, 2}, false,
       {{0, 0.2}, {0, 0.3}, {0, 0.9}, {2, 0.05}, {2, 0.55}, {2, 0.55}, {2, 0.8}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto s = neu();
    SetzeArten(s->Parameter(), f.arten);
    s->Parameter().EntladungWW.Bypass = f.wwBypass;
    const Marken marken = s->Fuehlerliste();
    // An ASSERT, because the loop below uses the same index in both lists.
    ASSERT_EQ(marken.size(), f.marken.size());
    for (size_t i = 0; i < marken.size(); ++i) {
      EXPECT_EQ(marken[i].Art, f.marken[i].Art) << i;
      EXPECT_EQ(marken[i].Hoehe, f.marken[i].Hoehe) << i;
    }
  }
}

TEST_F(Speicher03Bericht, TheBlocksFollowTheFeatureBytes) {
  TSpeicherdaten& sd = speicher->Parameter().Speicherdaten;
  // Expected values go through the same unit formatting as the report, so the test does not depend
  // on how a unit is written.
  const std::string pp = WertMitEinheit("PP", -1, 0.05);
  struct Fall {
    uint8_t beladung, ww;
    std::vector<const char*> mit, ohne;
  };
  // Hot water 1 has the rows at the bottom and the top; 2 adds the one in the middle. With
  // charging and hot water both 0, neither block appears.
  const Fall faelle[] = {
      {9, 1, {"text1 Eintritt oben:", "text1 Mit Schichtenladevorrichtung", "leer z", "text1 Eintritt unten:",
              "text1 Austritt oben:"}, {"text1 Eintritt mitte:"}},
      {3, 2, {"text1 Eintritt mitte:", "leer y"}, {"text1 Mit Schichtenladevorrichtung"}},
      {0, 0, {}, {"leer y", "leer z", "text1 Kollektorkreis abschalten:", "leer te", "text1 Eintritt unten:"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << int{f.beladung} << " " << int{f.ww});
    sd.MerkmalBeladung = f.beladung;
    speicher->Parameter().Beladung.Art = f.beladung;
    // For hot water just the feature byte changes and the mode stays as the new tank has it. The
    // rows still vanish at 0, so it is the feature byte that decides.
    sd.MerkmalEntladungWW = f.ww;
    const std::vector<std::string> z = berichtszeilen(*speicher);
    for (const char* anfang : f.mit) EXPECT_TRUE(enthaelt(z, anfang)) << anfang << "\n" << alle(z);
    for (const char* anfang : f.ohne) EXPECT_FALSE(enthaelt(z, anfang)) << anfang;
  }
  // The hot-water rows in their order: bottom, middle, top.
  sd.MerkmalEntladungWW = 2;
  // The loop left charging at 0, and its last case had no "Eintritt unten" row with hot water at
  // 0, so the one found now belongs to hot water.
  const std::vector<std::string> z = berichtszeilen(*speicher);
  std::vector<std::string> reihe;
  for (const std::string& r : z)
    for (const char* t : {"text1 Eintritt unten:", "text1 Eintritt mitte:", "text1 Austritt oben:"})
      if (r.rfind(t, 0) == 0) reihe.push_back(t);
  // Comparing the whole list checks the order and also that none of the three rows appears twice.
  EXPECT_EQ(reihe, (std::vector<std::string>{"text1 Eintritt unten:", "text1 Eintritt mitte:", "text1 Austritt oben:"}));
  EXPECT_EQ(zeile("text1 Eintritt unten:"),
            "text1 Eintritt unten: wert1 " + pp + " wert2 " + WertMitEinheit("spVer", -1, 0.1));
  // The last row closes the section with an empty sub-title.
  EXPECT_EQ(z.back(), "text1  wert1  wert2  Zwischentitel ");
}

TEST_F(Speicher03Bericht, HeadRowsAndTheRatioInTheUsersFormat) {
  speicher->getKennungPtr()->Hersteller = "Sol";
  std::vector<std::string> z = berichtszeilen(*speicher);
  ASSERT_FALSE(z.empty());
  EXPECT_NE(z[0].find("Bild - leer1 \" text Hersteller: wert Sol"), std::string::npos) << z[0];
  EXPECT_EQ(zeile("text Anzahl der Speicher in Reihe:"), "text Anzahl der Speicher in Reihe: wert 1");
  EXPECT_EQ(zeile("text HoEhe/Durchmesser:"), "text HoEhe/Durchmesser: wert 1.80");
  // Applies to all number output, not just this tank, so it is set back to English before the next
  // expectation. A failed EXPECT in between does not skip that step.
  SetzeZahlenformat(TZahlenformat::Deutsch());
  EXPECT_EQ(zeile("text HoEhe/Durchmesser:"), "text HoEhe/Durchmesser: wert 1,80");
  SetzeZahlenformat(TZahlenformat::Englisch());
  EXPECT_EQ(zeile("text1 Kollektorkreis abschalten:"),
            "text1 Kollektorkreis abschalten: wert1 " + WertMitEinheit("PP", -1, 0.9) + " wert2 bei " +
                WertMitEinheit("T", -1, 90));
}

const std::vector<std::string> Kopf = {"Kommentar", "Bezeichnung", "Hersteller", "Typ",       "Mindestkennung",
                                       "VOLUMEN",   "Beltyp",      "NHtyp",      "EntHzgtyp", "EntWWtyp",
                                       "Extrabitmap", "Bibliothek", "Artikelnummer", "TSollwertNH", "optWWNH",
                                       "hentlRLmitteHzg"};

TEST_F(Speicher03Bericht, ImportsEachProductRowIntoTheBufferTankFolder) {
  Pfade().Komponentenpfad = pfad("bibliothek") + "/";
  schreibe(pfad("programm/debugmode.txt"), "");  // debug lines become recorded messages
  // Some cells are awkward on purpose. The volume has a decimal point and the return height a
  // decimal comma, and both must be read. The article number has 17 characters, of which the code
  // keeps 15. The picture comes with a path, of which "y.bmp" remains.
  const std::map<std::string, std::string> gut = {
      {"Bezeichnung", "Speicher 800"}, {"Hersteller", "Sol"}, {"Typ", "X"}, {"VOLUMEN", "0.8"},
      {"Beltyp", "9"}, {"NHtyp", "2"}, {"EntHzgtyp", "4"}, {"EntWWtyp", "1"}, {"Mindestkennung", "M"},
      {"Bibliothek", "3"}, {"Artikelnummer", "1234567890ABCDEFG"}, {"TSollwertNH", "65"}, {"optWWNH", "1"},
      {"hentlRLmitteHzg", "0,45"}, {"Extrabitmap", "../x/y.bmp"}};
  const auto mit = [](std::map<std::string, std::string> z, const std::string& name, const std::string& wert) {
    z[name] = wert;
    return z;
  };
  auto import = neu();
  import->getKennungPtr()->Optionen = "FA=1";
  // Six rows give four files. The one with "//" in its comment and the one with the volume "gross"
  // are dropped. The last row has the same maker and type as the first, so it becomes SolX1.kom
  // beside SolX.kom.
  schreibe(pfad("tabelle.txt"), Tabelle(Kopf)
                                    .zeile(gut)
                                    .zeile(mit(gut, "Kommentar", "alt // weg"))
                                    .zeile(mit(gut, "VOLUMEN", "gross"))
                                    .zeile(mit(mit(gut, "Hersteller", "STANDARD"), "Extrabitmap", ""))
                                    .zeile(mit(mit(gut, "Hersteller", "Standardtank"), "NHtyp", "0"))
                                    .zeile(mit(gut, "VOLUMEN", "0.9"))
                                    .text());
  import->ladeKomponententabelle(pfad("tabelle.txt"));

  std::set<std::string> namen;
  // A directory is listed in no fixed order; the set sorts the names so that they can be compared.
  for (const auto& e : fs::directory_iterator(pfad("bibliothek/Buffer_Tank"))) namen.insert(e.path().filename());
  EXPECT_EQ(namen, (std::set<std::string>{"SolX.kom", "SolX1.kom", "StandardX.kom", "StandardtankX.kom"}));

  const auto lade = [&](const std::string& datei) {
    TKomponentenpuffer puffer;
    LiesKomponentendatei(pfad("bibliothek/Buffer_Tank/" + datei), puffer);
    auto s = std::make_unique<TOffenerSpeicher03>();
    s->laden(false, nullptr, puffer, nullptr);
    return s;
  };
  auto erster = lade("SolX.kom");
  const TSpeicher03Parameter& p = erster->Parameter();
  EXPECT_EQ(double{p.Speicherdaten.Volumen}, 0.8);
  EXPECT_EQ(p.Speicherdaten.MerkmalBeladung, 9);
  EXPECT_EQ(p.Beladung.Art, 9);
  EXPECT_EQ(p.Speicherdaten.MerkmalEntladungHzg, 4);
  EXPECT_EQ(p.EntladungHzg.Art, 4);
  EXPECT_EQ(p.Speicherdaten.MerkmalTWW, 0);
  EXPECT_EQ(double{p.EntladungHzg.hentlRlmitte}, 0.45);
  EXPECT_EQ(double{p.Nachheizung.SollwertNH}, 65);
  // A set temperature of 65 from the table does not switch on the tank's own set value.
  EXPECT_EQ(p.Nachheizung.EigenerSollwert, 0);
  EXPECT_EQ(p.Nachheizung.OptWWNH, 1);
  // The constants of the key table; keys the table lacks read 0.
  EXPECT_EQ(double{p.Beladung.HLanzeVL}, 0.28);
  EXPECT_EQ(double{p.Speicherdaten.MaxDruck}, 10000);
  EXPECT_EQ(p.Beladung.MitWT, 1);
  EXPECT_EQ(double{p.Beladung.WT.kAfest}, 9000);
  EXPECT_EQ(double{p.HdurchD}, 0);
  EXPECT_EQ(p.EntladungPW.Bypass, 1);  // process heat keeps its defaults
  const TKomponentenKennung& k = *erster->getKennungPtr();
  // Starts with the importing tank's own "FA=1", followed by the table's "M". The heater type 2
  // becomes nh=1; the row with type 0 gives nh=0 below.
  EXPECT_EQ(k.Optionen.str(), "FA=1;M;WTU=1;nh=1;puff=0;");
  EXPECT_EQ(k.Bibliotheksstatus, 3);
  EXPECT_EQ(k.Code.str(), "1234567890ABCDE");
  EXPECT_EQ(k.AlternativesBild, 1);
  EXPECT_EQ(k.AlternativerBildname.str(), "y.bmp");
  EXPECT_EQ(k.Klassenname.str(), "Tspeicher03");

  auto standard = lade("StandardX.kom");
  // "STANDARD" is rewritten as "Standard", but "Standardtank" below stays as it is: beginning with
  // the word is not enough.
  EXPECT_EQ(standard->getKennungPtr()->Hersteller.str(), "Standard");
  EXPECT_EQ(standard->getKennungPtr()->AlternativesBild, 0);
  auto tank = lade("StandardtankX.kom");
  EXPECT_EQ(tank->getKennungPtr()->Hersteller.str(), "Standardtank");
  EXPECT_EQ(tank->getKennungPtr()->Optionen.str(), "FA=1;M;WTU=1;nh=0;puff=0;");
  // Shows that the second product went into a file of its own and did not replace the 0.8 in
  // SolX.kom.
  EXPECT_EQ(double{lade("SolX1.kom")->Parameter().Speicherdaten.Volumen}, 0.9);

  // The faulty row, as it stands, and the end are in the debug log.
  const std::vector<std::string>& log = meldungen.Nachrichten;
  ASSERT_FALSE(log.empty());
  bool zeileGemeldet = false;
  for (const std::string& m : log) zeileGemeldet |= m.find("\tgross\t") != std::string::npos;
  EXPECT_TRUE(zeileGemeldet);
  EXPECT_EQ(log.back(), "Datei ausgelesen: tabelle.txt");
  Pfade().Komponentenpfad.clear();
}

TEST_F(Speicher03Bericht, TheExportColumns) {
  speicher->getKennungPtr()->Hersteller = "Sol";
  speicher->fuelleParameterliste(true);
  // Kept as a copy, because the next fill replaces the list with the values.
  const std::vector<std::string> kopf = speicher->Parameternamen();
  ASSERT_EQ(kopf.size(), 74u);
  EXPECT_EQ(kopf[0], "Kommentar\t");
  EXPECT_EQ(kopf[50], " hentlVL\t");
  EXPECT_EQ(kopf[46], "SpeicherentladungWW\t");
  // The same heading as column 46, so columns have to be addressed by position, not by name.
  EXPECT_EQ(kopf[60], "SpeicherentladungWW\t");
  EXPECT_EQ(kopf[73], "hzgventlRLmitte\t");

  speicher->fuelleParameterliste(false);
  const std::vector<std::string> werte = speicher->Parameternamen();
  // Still 74 and not 148: a fill starts the list afresh instead of adding to it.
  ASSERT_EQ(werte.size(), 74u);
  EXPECT_EQ(werte[0], "Pufferspeicher");
  EXPECT_EQ(werte[1], "Pufferspeicher");  // the parameter-set name of the new tank
  EXPECT_EQ(werte[2], "Sol");
  // From column 3 on, a value is its heading with the final tab replaced by "=", so " hentlVL\t"
  // gives " hentlVL=" with the leading blank kept.
  for (size_t i = 3; i < werte.size(); ++i) EXPECT_EQ(werte[i], kopf[i].substr(0, kopf[i].size() - 1) + "=") << i;
}

}  // namespace
