// The report diagrams of a variant: which curves each diagram takes from the
// system's records and services, and the pictures and titles a variant with
// a result file leaves behind.
#include "app/projekte/berichtsgrafiken.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "app/ergebnisgrafik/tests/textbild.h"
#include "app/projekte/tests/variantenumgebung.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/urkomp.h"

namespace fs = std::filesystem;

namespace {

// The order of the flags matters, as the tests fill them by position: {true, false, false, false}
// is hot water alone.
struct TDienste {
  bool WW = false, Hzg = false, SB = false, PW = false;
};

// A system with result records of the given short names and services.
class TGrafikAnlage : public TUrKomp {
 public:
  // The system block points at the object's own member, so the planner reads the services set here
  // for as long as the system lives. Each record is marked for output.
  TGrafikAnlage(const std::vector<std::string>& kurznamen, const std::string& typ, TDienste d) {
    Systemblock = &Block;
    Kennung.Systemblockgroesse = SystemblockGroesse;
    Kennung.Typ = typ;
    Block.DienstWW = d.WW, Block.DienstHzg = d.Hzg, Block.DienstSB = d.SB, Block.DienstPW = d.PW;
    for (const std::string& name : kurznamen) {
      auto e = std::make_unique<Ergrec>();
      e->Kurzname = name;
      e->Ausgabe = ErgrecAusgeben;
      m_ergrecs.push_back(std::move(e));
    }
  }
  // The index follows the order of the short names given to the constructor.
  Ergrec& Record(size_t i) { return *m_ergrecs[i]; }
  TSystemdaten Block{};
};

using TPlan = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Runs the planner with four fixed options and keeps only key and curve names, so that a case can
// be compared as a whole. `auftraege` receives the full orders when kinds and titles matter too.
// Only the first option carries a stored title.
TPlan plan(TAbstractKomp& anlage, std::array<bool, 4> drucken,
           std::vector<TBerichtsgrafikAuftrag>* auftraege = nullptr) {
  std::array<TProjektberichtgrafikoptionen, 4> optionen = {{{drucken[0], "Deckung", "Stored title"},
                                                            {drucken[1], "Energien", ""},
                                                            {drucken[2], "Speichertemp", ""},
                                                            {drucken[3], "GebaeudeLueftung", ""}}};
  const auto liste = PlaneBerichtsgrafiken(anlage, optionen);
  if (auftraege != nullptr) *auftraege = liste;
  TPlan p;
  for (const TBerichtsgrafikAuftrag& a : liste) p.emplace_back(a.Schluessel, a.Kurznamen);
  return p;
}

// A record alone does not bring a curve: in the first case "E Solar Hzg" exists, but without the
// heating service only "E Solar WW" is planned. Other curves need no record: "E-ZusatzHzg" and
// "T-Koll Max" are expected in cases whose records lack them. Names match without regard to letter
// case, and the plan carries its own spelling, so "e solar kombi" becomes "E Solar Kombi".
TEST(Berichtsgrafiken, CurvesFollowTheRecordsAndServicesOfTheSystem) {
  // The fractions case has none of these among its records, yet expects all five: the ventilation
  // diagram takes a fixed set of curves.
  const std::vector<std::string> lueftung = {"LW Luko", "LW Lftg", "E-Luko", "E-WRG", "E-Lftg"};
  struct Fall {
    const char* name;
    std::vector<std::string> records;
    const char* typ;
    // Flags not given are false, so {true} means the same as hot water alone.
    TDienste dienste;
    std::array<bool, 4> drucken;  // Deckung, Energien, Speichertemp, GebaeudeLueftung
    // Diagrams stand in the order of the plan, not of the print flags: energies come before
    // temperatures, and the fractions follow both.
    TPlan erwartet;
  } const faelle[] = {
      {"hot water only",
       {"E Solar WW", "E Solar Hzg", "E-ZusatzHzg", "T-Koll Max"},
       "A1.1",
       {true, false, false, false},
       {false, true, false, false},
       {{"Energien", {"E Solar WW", "E-ZusatzHzg"}}, {"Speichertemp", {"T-Koll Max"}}}},
      {"E-Solar whatever the services",
       {"E-Solar", "E Solar WW", "E Solar Hzg"},
       "A2.1",
       {true, true, false, false},
       {false, true, false, false},
       {{"Energien", {"E-Solar", "E-ZusatzHzg"}}, {"Speichertemp", {"T-Koll Max"}}}},
      {"combined solar energy and a pool",
       {"E-Solar", "e solar kombi", "E-SB Solar"},
       "A4.1",
       {false, false, true, false},
       {false, true, false, false},
       {{"Energien", {"E Solar Kombi", "E-SB Solar", "E-ZusatzHzg"}}, {"Speichertemp", {"T-Koll Max"}}}},
      {"process heat counts as heating support",
       {"E Solar Hzg", "Deckung Hzg", "Deckung Ges."},
       "A15",
       {false, false, false, true},
       {true, true, false, false},
       {{"Energien", {"E Solar Hzg", "E-ZusatzHzg"}}, {"Speichertemp", {"T-Koll Max"}}, {"Deckung", {"Deckung Ges."}}}},
      {"a network has weekly lines and no temperatures",
       {"E-SK", "Gesamtnutzenergie", "T-Koll Max"},
       "NW 1",
       {true, true, false, false},
       {false, true, true, false},
       {{"Energien", {"E-SK", "Gesamtnutzenergie"}}}},
      {"fractions by service; a pool's only when it differs from its base",
       {"Deckung WW", "Deckung Hzg", "Deckung Ges.", "Deckung-SB"},
       "A2.1",
       {true, true, true, false},
       {true, false, false, true},
       {{"Deckung", {"Deckung WW", "Deckung Hzg", "Deckung Ges."}}, {"GebaeudeLueftung", lueftung}}},
      {"temperatures alone",
       {"T-Koll Max"},
       "A1.1",
       {true},
       {false, false, true, false},
       {{"Speichertemp", {"T-Koll Max"}}}},
      {"nothing to print", {"E Solar WW", "T-Koll Max"}, "A1.1", {true}, {false, false, false, false}, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TGrafikAnlage anlage(f.records, f.typ, f.dienste);
    // Compares the order of diagrams and curves as well as their names.
    EXPECT_EQ(plan(anlage, f.drucken), f.erwartet);
  }

  // Kinds and titles: a network's weekly lines, the fractions without a
  // title of their own in percent, the pool fraction once it differs.
  TGrafikAnlage netz({"E-SK"}, "NW 2-1", {});
  std::vector<TBerichtsgrafikAuftrag> a;
  // Three diagrams are switched on. Their orders come back as energies, fractions and ventilation,
  // which is what the indexes 0 to 2 below refer to.
  plan(netz, {true, true, false, true}, &a);
  // Stops the test on a wrong count, because the lines below index the list.
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].Konfiguration.Diagrammart, 4);
  EXPECT_EQ(a[0].Konfiguration.Titel, "Anteil der Solarenergie am Energieverbrauch");
  EXPECT_EQ(a[1].Konfiguration.Diagrammart, 0);
  // The option for the fractions holds "Stored title", but the planned configuration does not take
  // it up.
  EXPECT_EQ(a[1].Konfiguration.Titel, "");
  EXPECT_EQ(a[1].Konfiguration.Achsentitel, "[%]");
  EXPECT_EQ(a[2].Konfiguration.Diagrammart, 5);
  EXPECT_EQ(a[2].Konfiguration.Titel, "Einstrahlung und Solarenergielieferung an das GebaEude");

  TGrafikAnlage bad({"Deckung-SB"}, "A1.1", {false, false, true, false});
  // With 5 against 8 the two yearly values differ and the pool's curve appears; in the table's
  // fractions case they are left as created and "Deckung-SB" is dropped.
  bad.Record(0).Jahr = 5, bad.Record(0).Jahr2 = 8;
  EXPECT_EQ(plan(bad, {true, false, false, false}), (TPlan{{"Deckung", {"Deckung-SB"}}}));
}

// Gives each test a temp folder inside the variant environment and a text backend for the
// pictures. The base is set up first and torn down last, so the folder setting never outlasts the
// environment it points into.
class BerichtsgrafikenDerVariante : public VariantenUmgebung {
 protected:
  void SetUp() override {
    VariantenUmgebung::SetUp();
    // The trailing delimiter is needed, because file names are appended to the path directly.
    Pfade().Temppfad = pfad("temp") + "/";
    fs::create_directories(Pfade().Temppfad);
  }
  void TearDown() override {
    Pfade().Temppfad.clear();
    VariantenUmgebung::TearDown();
  }

  // A hot-water system with a year of hourly results: 1 kWh of solar heat
  // and 2 kWh from the boiler each hour, the collector's maximum 20 °C plus
  // the day's number.
  void variantMitErgebnis(TVariante& variante) {
    variante.SetzeAnlage(
        new TGrafikAnlage({"E Solar WW", "E-ZusatzHzg", "T-Koll Max"}, "A1.1", {true, false, false, false}));
    variante.SetzeVariantendatei("Anlage.var");
    // The second heading line holds the short names, the same three that the system's records
    // carry; its two leading tabs leave the date and time columns empty. Energies are in Wh, so
    // 1000 in a row is 1 kWh.
    std::string text =
        "STRUKTUR ANFANG\r\n\"Testanlage\"\r\nSTRUKTUR ENDE\r\nDatum\tUhrzeit\tSolar\tKessel\tMaximum\r\n\t\tE Solar "
        "WW\tE-ZusatzHzg\tT-Koll Max\r\n\t\tWh\tWh\tGGGC\r\n";
    // 365 days of 24 hours make 8760 rows, each stamped with the end of its hour. The last lies at
    // 8760 * 60 = 525600 minutes, the turn of the year, and therefore carries the following year.
    for (int32_t r = 1; r <= 8760; ++r) {
      TSimZeit z{};
      SetzeMinute(r * 60, z);
      char zeile[96];
      std::snprintf(zeile, sizeof zeile, "%02d.%02d.%d\t%02d:00:00\t1000\t2000\t%d\r\n", z.Tag, z.Monat,
                    r == 8760 ? 1999 : 1998, z.Stunde, 20 + z.TagDesJahres);
      text += zeile;
    }
    schreibe(variante.Ergebnisdatei(), text);
  }
  // The default "-" stands for a missing entry, which tells a title never written from one written
  // empty.
  static std::string titel(const char* schluessel) {
    return IniLiesString(ProgrammIniDatei(), "Drucken", std::string(schluessel) + "Titel", "-");
  }
  bool bild(const char* datei) const { return fs::exists(Pfade().Temppfad + datei); }

  // Pictures drawn with this backend hold readable text, even under the name .png, so the tests
  // can search them for captions.
  TTextBackend backend;
};

// No print flag is set at first, so this also fixes the defaults: the fractions are off, the other
// three on.
TEST_F(BerichtsgrafikenDerVariante, EnabledDiagramsAreSavedAndTheirTitlesWrittenBack) {
  TVariante variante(projekt, nullptr);
  variantMitErgebnis(variante);
  // A picture left by another variant must be gone afterwards, though this run makes none of that
  // name.
  schreibe(Pfade().Temppfad + "Deckung.svg", "from an earlier variant");
  ErzeugeBerichtsgrafiken(variante);

  for (const char* datei : {"Energien.svg", "Energien.png", "Speichertemp.svg", "Speichertemp.png"})
    EXPECT_TRUE(bild(datei)) << datei;
  // No fraction asked for, no ventilation columns in the file.
  for (const char* datei : {"Deckung.svg", "GebaeudeLueftung.svg", "GebaeudeLueftung.png"})
    EXPECT_FALSE(bild(datei)) << datei;
  const std::string energien = lies(Pfade().Temppfad + "Energien.png");
  // 8760 hours at 1 kWh give 8.760 kWh, and with the boiler's 2 kWh 8760 * 3 = 26.280 kWh; the
  // point separates thousands.
  EXPECT_NE(energien.find("Energie Solarsystem 8.760 kWh"), std::string::npos) << energien;
  EXPECT_NE(energien.find("Gesamtenergieverbrauch 26.280 kWh"), std::string::npos);
  EXPECT_NE(lies(Pfade().Temppfad + "Speichertemp.svg").find("T-Koll Max"), std::string::npos);

  EXPECT_EQ(titel("Energien"), "Anteil der Solarenergie am Energieverbrauch");
  EXPECT_EQ(titel("Speichertemp"), "TaEgliche Maximaltemperaturen im Kollektor");
  // The title is written although no ventilation picture was made: it follows the print flag, not
  // the picture.
  EXPECT_EQ(titel("GebaeudeLueftung"), "Einstrahlung und Solarenergielieferung an das GebaEude");
  EXPECT_EQ(titel("Deckung"), "-");

  // With the fraction on it is made from the ratio column, if there is one:
  // here there is none, so no picture, but its title is kept.
  IniSchreibeString(ProgrammIniDatei(), "Drucken", "Deckung", "1");
  IniSchreibeString(ProgrammIniDatei(), "Drucken", "DeckungTitel", "Solare Deckung");
  ErzeugeBerichtsgrafiken(variante);
  EXPECT_FALSE(bild("Deckung.svg"));
  EXPECT_EQ(titel("Deckung"), "Solare Deckung");
}

// The flags are written as "0" because a missing entry leaves three of the diagrams on.
TEST_F(BerichtsgrafikenDerVariante, AllPrintFlagsOffWriteNoPictureAndNoTitle) {
  TVariante variante(projekt, nullptr);
  variantMitErgebnis(variante);
  for (const char* schluessel : {"Deckung", "Energien", "Speichertemp", "GebaeudeLueftung"})
    IniSchreibeString(ProgrammIniDatei(), "Drucken", schluessel, "0");
  schreibe(Pfade().Temppfad + "Energien.png", "from an earlier variant");
  ErzeugeBerichtsgrafiken(variante);
  // The folder must be empty, so the planted picture is removed even when nothing is printed.
  EXPECT_TRUE(fs::is_empty(Pfade().Temppfad));
  for (const char* schluessel : {"Deckung", "Energien", "Speichertemp", "GebaeudeLueftung"})
    EXPECT_EQ(titel(schluessel), "-") << schluessel;
}

}  // namespace
