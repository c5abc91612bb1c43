// The buffer tank's outward faces without windows: the sensor marks of its
// picture, its report section, the load dialog's row, the annual summary
// and the product import.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "foundation/anlagen/maininfo.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/storagelib/tests/berichtszeilen.h"
#include "plugins/storagelib/tests/puffertestspeicher.h"
#include "plugins/storagelib/tests/testtabelle.h"

namespace fs = std::filesystem;

namespace {

using P = TPufferSpeicher;

// Each test gets its own tank, so parameters changed in one test do not reach the next. Cases that
// need other starting conditions create further tanks with Neu.
class PufferBericht : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    // The base sets up first; the tests rely on it for the temporary folder behind pfad and for
    // the recorded messages.
    BrennstoffUmgebung::SetUp();
    speicher = TOffenerPuffer::Neu();
  }
  // The row that starts with the label; empty when there is none.
  std::string zeile(const std::string& anfang) {
    // The report is built anew on each call, so the row reflects the parameters of this moment,
    // not a list fetched earlier. The label must stand at the very start of the row, and the first
    // match wins.
    for (const std::string& z : berichtszeilen(*speicher))
      if (z.rfind(anfang, 0) == 0) return z;
    return "";
  }
  // The file name is fixed, and the import's closing log message repeats it, so the expected text
  // there depends on the name chosen here.
  std::string schreibeTabelle(const Tabelle& t) {
    schreibe(pfad("tabelle.txt"), t.text());
    return pfad("tabelle.txt");
  }

  std::unique_ptr<TOffenerPuffer> speicher;
};

// Mode 3 of a diverter adds a mark for its own sensor: the collector's at 0.8 and the boiler's
// second one at 0.9. The case with both diverters at 0 loses the marks at 0.65 and 0.55, and
// without a boiler just 0.4 remains of the marks of kind 2.
TEST_F(PufferBericht, TheSensorMarksFollowTheDivertersAndTheBoilerZones) {
  struct Fall {
    const char* name;
    int32_t kuv, buv;
    bool kessel;
    std::vector<Sensormarke> marken;
    bool einZonig;  // the three records of a one-zone boiler are no longer offered
  };
  // The order of the marks within a case counts, because they are compared index by index. Heights
  // are compared exactly and must come through without arithmetic.
  const Fall faelle[] = {
      {"defaults", 2, 2, true, {{0, 0.3}, {0, 0.9}, {2, 0.75}, {2, 0.9}, {2, 0.65}, {2, 0.55}, {2, 0.4}}, false},
      {"all diverters",
       3,
       3,
       true,
       {{0, 0.3}, {0, 0.9}, {0, 0.8}, {2, 0.75}, {2, 0.9}, {2, 0.65}, {2, 0.55}, {2, 0.9}, {2, 0.4}},
       false},
      {"one boiler zone", 0, 0, true, {{0, 0.3}, {0, 0.9}, {2, 0.75}, {2, 0.9}, {2, 0.4}}, true},
      {"no boiler", 2, 2, false, {{0, 0.3}, {0, 0.9}, {2, 0.4}}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // A new tank for each case keeps the result records changed by one case out of the next.
    auto s = TOffenerPuffer::Neu();
    s->Parameter().StatusKUV = f.kuv;
    s->Parameter().StatusBUV = f.buv;
    s->mitKessel = f.kessel;
    const std::vector<Sensormarke> marken = s->sammlePufferFuehler();
    // This has to stop the test on a mismatch, since the loop below uses the same index for both
    // lists.
    ASSERT_EQ(marken.size(), f.marken.size());
    for (size_t i = 0; i < marken.size(); ++i) {
      EXPECT_EQ(marken[i].Art, f.marken[i].Art) << i;
      EXPECT_EQ(marken[i].Hoehe, f.marken[i].Hoehe) << i;
    }
    // Having no boiler does not withdraw the three records: that case still expects
    // ErgrecAusgeben, although the boiler's marks are gone. FHTaus stays offered in the one-zone
    // case too.
    const uint8_t ein = f.einZonig ? 3 : ErgrecAusgeben;
    EXPECT_EQ(s->Fuehlerergebnis(P::FHTEin).Ausgabe, ein);
    EXPECT_EQ(s->Fuehlerergebnis(P::FNTEin).Ausgabe, ein);
    EXPECT_EQ(s->Fuehlerergebnis(P::FNTAus).Ausgabe, ein);
    EXPECT_EQ(s->Fuehlerergebnis(P::FHTaus).Ausgabe, ErgrecAusgeben);
    EXPECT_EQ(s->Fuehlerergebnis(P::FHTEin).Kurzname.str(), "T-PSP HT-HK Ein");
  }
}

// The test switches the diverters off one after the other on the same tank, so each block builds
// on the settings of the one before.
TEST_F(PufferBericht, TheReportFollowsTheDiverters) {
  // Defaults: collector diverter, boiler diverter, return diverter.
  std::vector<std::string> z = berichtszeilen(*speicher);
  EXPECT_TRUE(enthaelt(z, "text1 EinfuEhrung unten:")) << alle(z);
  EXPECT_EQ(zeile("leer e"),
            "leer e Zwischentitel Parameter der Kollektorkreisanbindung: Einzeiler Vorlaufumlenkung zur "
            "temperaturoptimierten Vorlaufanbindung. RuEcklaufumlenkung zur temperaturoptimierten "
            "RuEcklaufanbindung. text1  wert1 HoEhe: wert2 Verluste:");
  EXPECT_TRUE(enthaelt(z, "Einzeiler Umlenkung des Kollektorvorlaufs, wenn die  Einlauftemperatur geringer ist als "
                          "die Solltemperatur um ")) << alle(z);
  EXPECT_TRUE(enthaelt(z, "text1 RuEcklauf oben:")) << alle(z);

  // Without the collector diverter: one inlet row and the sensor row alone.
  speicher->Parameter().StatusKUV = 0;
  // The list is a snapshot and has to be fetched again after the parameter change; zeile needs no
  // such step.
  z = berichtszeilen(*speicher);
  EXPECT_FALSE(enthaelt(z, "text1 EinfuEhrung unten:"));
  EXPECT_TRUE(enthaelt(z, "text1 EinfuEhrung oben:"));
  const std::string sensor = zeile("text1 TemperaturfuEhler zur Regelung des Kollektorkreises:");
  // An empty row has to end the test here, because size() - 6 would wrap around on a shorter
  // string. The six characters are "wert2" and its blank, with no value after them.
  ASSERT_FALSE(sensor.empty()) << alle(z);
  EXPECT_EQ(sensor.substr(sensor.size() - 6), "wert2 ");  // the third column is empty
  EXPECT_FALSE(enthaelt(z, "Einzeiler Umlenkung des Kollektorvorlaufs"));
  // Only the return diverter: the line starts with a blank.
  EXPECT_EQ(speicher->Umlenktext(), " RuEcklaufumlenkung zur temperaturoptimierten RuEcklaufanbindung.");
  // The boiler diverter still has its default mode here, so the empty text also shows that it
  // contributes no words to this line.
  speicher->Parameter().StatusRLUV = 0;
  EXPECT_EQ(speicher->Umlenktext(), "");
  EXPECT_FALSE(enthaelt(berichtszeilen(*speicher), "text1 RuEcklauf oben:"));
}

// The three sentences differ in their opening and share the rest, which depends on the mode alone.
TEST_F(PufferBericht, TheThreeDiverterSentencesByMode) {
  TPufferparameter& p = speicher->Parameter();
  // Equal values for all three diverters let one expected ending serve each of them. The same 5 is
  // read as a temperature in mode 1 and as a difference in modes 2 and 3, which is why it is
  // formatted once as T and once as DT.
  p.DTKUV = p.DTBUV = p.DTRLUV = 5;
  p.HFKUV = p.HFBUV = p.HFRLUV = 0.5;
  // The values in the user's units.
  const std::string t = WertMitEinheit("T", -1, 5), dt = WertMitEinheit("DT", -1, 5);
  // Mode 1 compares with a fixed temperature, mode 2 with the setpoint less a difference, and mode
  // 3 with the tank's temperature at a relative height. The array starts at 0 and the modes at 1,
  // hence the index modus - 1.
  const std::string rest[] = {"geringer ist als " + t + ".", "geringer ist als die Solltemperatur um " + dt + ".",
                              "geringer ist als die Speichertemperatur bei " + WertMitEinheit("PP", -1, 0.5) +
                                  " der SpeicherhoEhe und " + dt + "."};
  for (int32_t modus = 1; modus <= 3; ++modus) {
    SCOPED_TRACE(modus);
    p.StatusKUV = p.StatusBUV = p.StatusRLUV = modus;
    const std::string& r = rest[modus - 1];
    EXPECT_EQ(speicher->Kollektorumlenksatz(), "Umlenkung des Kollektorvorlaufs, wenn die  Einlauftemperatur " + r);
    EXPECT_EQ(speicher->Kesselumlenksatz(), "Umlenkung des Kesselvorlaufs, wenn die  Kesselvorlauftemperatur " + r);
    EXPECT_EQ(speicher->Ruecklaufumlenksatz(),
              "Umlenkung des VerbraucherruEcklaufs, wenn die  RuEcklauftemperatur " + r);
  }
  // A mode outside 1 to 3 gives no condition: the sentence ends after its opening words, trailing
  // blank included.
  p.StatusKUV = 7;
  EXPECT_EQ(speicher->Kollektorumlenksatz(), "Umlenkung des Kollektorvorlaufs, wenn die ");
  // The boiler block: the sentence on the row of the middle zone's off sensor.
  p.StatusBUV = 2;
  // DTBUV is still 5 from above and appears in the sentence. The sensor's own values on the same
  // row are its height of 0.55 and a difference of 0.
  EXPECT_EQ(zeile("Einzeiler Umlenkung des Kesselvorlaufs"),
            "Einzeiler Umlenkung des Kesselvorlaufs, wenn die  Kesselvorlauftemperatur geringer ist als die "
            "Solltemperatur um " + dt + ". text1 TemperaturfuEhler Ausschalten: wert1 " +
                WertMitEinheit("PP", -1, 0.55) + " wert2 " + WertMitEinheit("DT", -1, 0));
}

// A specific volume: no manufacturer, and before a run the value per m²
// as the volume; after a run with 10 m² the volume and the value per m².
TEST_F(PufferBericht, TheVolumeRowsBeforeAndAfterARun) {
  speicher->Parameter().volumenSpezifisch = 1;
  speicher->getKennungPtr()->Hersteller = "Sol";
  std::vector<std::string> z = berichtszeilen(*speicher);
  // The first row is read by index next, so an empty report has to end the test here.
  ASSERT_FALSE(z.empty());
  EXPECT_NE(z[0].find("leer1 0 text Hersteller: wert ---"), std::string::npos) << z[0];
  EXPECT_NE(zeile("Einzeiler Die Solltemperatur des Speichers").find("Volumen: wert 50 l"), std::string::npos)
      << alle(z);
  EXPECT_FALSE(enthaelt(z, "text Spezifisches Volumen:"));
  EXPECT_EQ(zeile("text HoEhe/Durchmesser:"), "text HoEhe/Durchmesser: wert 1.50");

  // The collector area arrives with the preparation of the run: 50 l per m² times 10 m² gives the
  // 500 l expected below.
  speicher->Vorbereiten(true, 10);
  z = berichtszeilen(*speicher);
  EXPECT_NE(zeile("Einzeiler Die Solltemperatur des Speichers").find("Volumen: wert 500 l"), std::string::npos)
      << alle(z);
  EXPECT_EQ(zeile("text Spezifisches Volumen:"), "text Spezifisches Volumen: wert 50 l  pro KollektorflaEche");

  // Going back to a fixed volume brings the manufacturer's name back without another preparation;
  // the name was hidden in the report, not deleted from the record.
  speicher->Parameter().volumenSpezifisch = 0;
  EXPECT_NE(berichtszeilen(*speicher)[0].find("wert Sol"), std::string::npos);
}

TEST_F(PufferBericht, TheLoadDialogRowTheSummaryAndTheLibraryFolder) {
  TKomponentenKennung& k = *speicher->getKennungPtr();
  k.Hersteller = "Sol";
  k.Typ = "P 500";
  // The parameter is in litres, while the summary further down expects cubic metres: 500 l become
  // 0.5.
  speicher->Parameter().Volumenfest = 500;
  TKomponentenpuffer kopf;
  EXPECT_TRUE(speicher->getladeinfoKopf(kopf));
  // The header is a plain sequence of Ladespalte records, and their number must agree with the
  // four cells of the row below.
  EXPECT_EQ(kopf.Anzahl(), 4 * sizeof(Ladespalte));
  Ladeinfo info;
  EXPECT_TRUE(speicher->getladeinfoZeile(info));
  ASSERT_EQ(info.Anzahl, 4);
  EXPECT_EQ(info.Zeilen[0].str(), "Sol");
  EXPECT_EQ(info.Zeilen[1].str(), "P 500");
  EXPECT_EQ(info.Zeilen[2].str(), "Pufferspeicher");
  EXPECT_EQ(info.Zeilen[3].str(), "500");  // litres, the default table's unit of volume

  // The summary reads the volume and the loss rate of a prepared tank, so this comes before
  // getmaininfo.
  speicher->Vorbereiten(true);
  TMainInfo m{};
  // Set beforehand to show that the tank fills in its own fields and leaves this one as it finds
  // it.
  m.PufferSpHeizstab = true;
  speicher->getmaininfo(m);
  EXPECT_EQ(m.PufferSpbez.str(), "Pufferspeicher");
  EXPECT_EQ(m.PufferSpVolumen, 0.5);
  EXPECT_EQ(m.PufferSpHersteller.str(), "Sol");
  EXPECT_EQ(m.PufferSpTyp.str(), "P 500");
  EXPECT_EQ(m.PufferSpAnzahl, 1);
  EXPECT_EQ(m.PufferSpBiblioCode, 1);
  EXPECT_NEAR(m.PufferSpWaermeverlustrate, speicher->Verlustrate(), 1e-12);
  EXPECT_GT(m.PufferSpWaermeverlustrate, 2);
  EXPECT_TRUE(m.PufferSpHeizstab);  // untouched

  // The path is shared by the whole process, so it is emptied again at the end of the test. It
  // carries its trailing slash, as the expected folder is this text followed by the class's
  // folder.
  Pfade().Komponentenpfad = "/bibliothek/";
  TVerwaltungsrec rec{};
  speicher->getVerwaltungsrec(rec);
  EXPECT_EQ(rec.Ordner.str(), "/bibliothek/Buffer_Tank/");
  Pfade().Komponentenpfad.clear();
}

// HBHTVL is left out of these columns and reads 0 after the import. StatusKUV and HFBUV are
// missing as well, but keep their defaults of 2 and 0.9.
const std::vector<std::string> Kopf = {"Kommentar", "Bezeichnung", "Hersteller", "Typ",       "Mindestkennung",
                                       "Volumenfest", "HdurchD",   "daemmdicke", "HFHTaus",   "HFRLUV",
                                       "HKVLunten",   "HRL",       "StatusRLUV", "Artikelnummer"};

// Six rows give three files: the comment row is dropped silently, and "hoch" as a number and 5 as
// a diverter mode each reject their whole row.
TEST_F(PufferBericht, ImportsEachProductRowIntoTheBufferTankFolder) {
  Pfade().Komponentenpfad = pfad("bibliothek") + "/";
  schreibe(pfad("programm/debugmode.txt"), "");  // debug lines become recorded messages
  // The heights are chosen off the grid so that the rounding shows, and HFRLUV is written with a
  // comma to cover that notation.
  const std::map<std::string, std::string> gut = {
      {"Bezeichnung", "Puffer 800"}, {"Hersteller", "Sol"}, {"Typ", "X"},         {"Volumenfest", "800"},
      {"HdurchD", "2.5"},            {"daemmdicke", "100"}, {"HFHTaus", "0.74"},  {"HFRLUV", "0,42"},
      {"HKVLunten", "0.41"},         {"HRL", "0.5"},        {"StatusRLUV", "1"},  {"Mindestkennung", "FA=3"},
      {"Artikelnummer", "4711"}};
  // The row is taken by value, so gut stays unchanged and calls can be nested to alter two
  // columns.
  auto mit = [&](std::map<std::string, std::string> z, const std::string& name, const std::string& wert) {
    z[name] = wert;
    return z;
  };
  auto import = TOffenerPuffer::Neu();
  import->ladeKomponententabelle(schreibeTabelle(Tabelle(Kopf)
                                                     .zeile(gut)
                                                     .zeile(mit(gut, "Bezeichnung", "// alt"))
                                                     .zeile(mit(gut, "HdurchD", "hoch"))
                                                     .zeile(mit(gut, "StatusRLUV", "5"))
                                                     .zeile(mit(mit(gut, "Hersteller", "STANDARD"), "HRL", "0.6"))
                                                     .zeile(mit(gut, "Volumenfest", "900"))));

  // A set makes the comparison independent of the order in which the directory lists its files.
  // Names consist of manufacturer and type; the last row repeats Sol and X, so it gets a 1
  // appended instead of replacing the first file.
  std::set<std::string> namen;
  for (const auto& e : fs::directory_iterator(pfad("bibliothek/Buffer_Tank"))) namen.insert(e.path().filename());
  EXPECT_EQ(namen, (std::set<std::string>{"SolX.kom", "SolX1.kom", "StandardX.kom"}));

  // Reading into a new tank checks what was stored on disk, not what the importing tank still
  // holds in memory.
  const auto lade = [&](const std::string& datei) {
    TKomponentenpuffer puffer;
    LiesKomponentendatei(pfad("bibliothek/Buffer_Tank/" + datei), puffer);
    auto s = std::make_unique<TOffenerPuffer>();
    s->laden(false, nullptr, puffer, nullptr);
    return s;
  };
  auto erster = lade("SolX.kom");
  const TPufferparameter& p = erster->Parameter();
  // The volume stays in litres here, unlike the catalogue tank, where 1000 in the table becomes
  // 1.0. The insulation is converted from 100 mm to 0.1 m.
  EXPECT_EQ(double{p.Volumenfest}, 800);
  EXPECT_EQ(double{p.HdurchD}, 2.5);
  EXPECT_NEAR(p.daemmdicke, 0.1, 1e-15);
  // Heights land on the nearest multiple of 0.05: 0.74 becomes 0.75, and 0.42 and 0.41 both become
  // 0.40. HRL ends 0.01 below its table value, 0.5 giving 0.49.
  EXPECT_NEAR(p.HFHTaus, 0.75, 1e-15);
  EXPECT_NEAR(p.HFRLUV, 0.40, 1e-15);
  EXPECT_NEAR(p.HKVLunten, 0.40, 1e-15);
  EXPECT_NEAR(p.HRL, 0.49, 1e-15);
  EXPECT_EQ(p.StatusRLUV, 1);
  // Fields without a key keep the defaults; keys the table lacks read 0.
  EXPECT_EQ(p.StatusKUV, 2);
  EXPECT_EQ(double{p.HFBUV}, 0.9);
  EXPECT_EQ(double{p.HBHTVL}, 0);
  const TKomponentenKennung& k = *erster->getKennungPtr();
  EXPECT_EQ(k.Name.str(), "Puffer 800");
  // The table's FA=3 is added to the options the tank already has and does not replace them.
  EXPECT_EQ(k.Optionen.str(), "WTU=0;WTO=0;FA=3");
  EXPECT_EQ(k.Bibliotheksstatus, 1);
  // The article number 4711 is in the table, but this class does not take it over; the catalogue
  // tank does.
  EXPECT_EQ(k.Code.str(), "");
  EXPECT_EQ(k.Dateiname.str(), "SolX.kom");
  // The stored class name is spelled with a small s, unlike the C++ type, so it cannot be derived
  // from the type's name.
  EXPECT_EQ(k.Klassenname.str(), "TPufferspeicher");

  auto standard = lade("StandardX.kom");
  EXPECT_EQ(standard->getKennungPtr()->Hersteller.str(), "Standard");
  // The standard manufacturer gets the same status as any other here, whereas the catalogue tank's
  // import gives it 3.
  EXPECT_EQ(standard->getKennungPtr()->Bibliotheksstatus, 1);
  EXPECT_NEAR(standard->Parameter().HRL, 0.59, 1e-15);
  EXPECT_EQ(double{lade("SolX1.kom")->Parameter().Volumenfest}, 900);

  // The two faulty rows and the end are in the debug log.
  const std::vector<std::string>& log = meldungen.Nachrichten;
  ASSERT_EQ(log.size(), 3u);
  EXPECT_NE(log[0].find("hoch"), std::string::npos) << log[0];
  // The message contains the rejected row with its tabs. Searching for the 5 between two tabs
  // keeps the 0.5 of HRL from matching.
  EXPECT_NE(log[1].find("\t5\t"), std::string::npos) << log[1];
  EXPECT_EQ(log[2], "Datei ausgelesen: tabelle.txt");
  Pfade().Komponentenpfad.clear();
}

}  // namespace
