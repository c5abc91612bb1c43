// The result-file reader on the bundled example's result file, which the
// test makes by running the example's variant once through the variant
// controller: a year of hourly rows, and the same file under another
// locale's dates and decimal separator reading to the same arrays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ergebnisgrafik/ergebnisleser.h"
#include "app/ergebnisgrafik/ergebniszeilen.h"
#include "app/ergebnisgrafik/grafikaufbau.h"
#include "app/ergebnisgrafik/tests/beispielumgebung.h"
#include "foundation/kern/zahlenformat.h"

namespace fs = std::filesystem;

namespace {

// The columns asked for in each reading. The test sorts the names it gets back, so it does not
// depend on the order of the curves.
const std::vector<std::string> Spalten = {"T-Koll VL", "T-SP mittel", "E-KK", "E-TWW"};

// The file with day-first dates ("d.M.yyyy") and decimal commas.
std::string alsDeutsch(const std::string& text, size_t kopfzeilen) {
  std::istringstream ein(text);
  std::string aus, zeile;
  for (size_t i = 0; std::getline(ein, zeile); ++i) {
    // Drops the carriage return of a Windows line end, because the loop adds a full line end
    // again.
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (i >= kopfzeilen) {
      const std::string datum(Feld(zeile, 1));
      int monat = 0, tag = 0, jahr = 0;
      // A data line that does not start with a month/day/year date makes the whole result empty,
      // which the test catches before it writes the file.
      if (std::sscanf(datum.c_str(), "%d/%d/%d", &monat, &tag, &jahr) != 3) return {};
      std::string rest = zeile.substr(datum.size());
      // Replaces the points before the new date is put in front, so that the date keeps its own.
      // Month 2 and day 14 become "14.2." and 0.5 becomes "0,5".
      std::replace(rest.begin(), rest.end(), '.', ',');
      zeile = std::to_string(tag) + "." + std::to_string(monat) + "." + std::to_string(jahr) + rest;
    }
    aus += zeile + "\r\n";
  }
  return aus;
}

class BeispielergebnisTest : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    // From here on the reader delivers into fang instead of the previous target.
    m_vorher = SetzeErgebnisgrafikZiel(&fang);
  }
  void TearDown() override {
    // Puts the previous target back before fang is destroyed with the fixture.
    SetzeErgebnisgrafikZiel(m_vorher);
    BeispielUmgebung::TearDown();
  }

  TGrafikablage fang;

 private:
  TErgebnisgrafikZiel* m_vorher = nullptr;
};

TEST_F(BeispielergebnisTest, TheExamplesYearReadsAsHourlyRowsAlsoUnderAnotherLocale) {
  const std::string datei = rechneBeispiel();
  ASSERT_FALSE(datei.empty());
  std::vector<std::string> auswahl;
  TDatei_inBaum leser(auswahl);
  ASSERT_TRUE(leser.ZeigeErgebnisgrafik(datei, nullptr, &Spalten));
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
  // 365 days of 24 hours give 8760 rows, and at 60 minutes each they fill the window of 525600
  // minutes. A series holds one value more than there are rows.
  EXPECT_EQ(leser.AnzahlZeilen, 8760);
  EXPECT_EQ(leser.Schritt, 60);
  ASSERT_TRUE(fang.Record);
  EXPECT_EQ(fang.Record->AnzahlKurven, 4);
  EXPECT_EQ(fang.Record->Zeitachse.Art, 4);
  EXPECT_EQ(fang.Record->Zeitachse.Fensterbreite, 525600);
  EXPECT_EQ(fang.Record->Zeitachse.Anzahl, 8760);
  EXPECT_EQ(fang.Werte[0].Reihe1.size(), 8761u);
  std::vector<std::string> namen;
  for (size_t k = 0; k < 4; ++k) namen.push_back(fang.Record->Kurven[k].Bezeichnung);
  std::sort(namen.begin(), namen.end());
  EXPECT_EQ(namen, (std::vector<std::string>{"E-KK", "E-TWW", "T-Koll VL", "T-SP mittel"}));
  // Set aside as the reference, since the later readings deliver into fang again.
  const Kurvenwerte englisch = std::move(fang.Werte);

  // Read and written in binary mode, so that the line ends stay exactly as they are in the file.
  std::ifstream ein(datei, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  const std::string deutsch = alsDeutsch(text, static_cast<size_t>(leser.StrukturEnde) + 4);
  ASSERT_FALSE(deutsch.empty());
  const std::string umgeschrieben = Pfade().Projektpfad + "Beispiel Warmwasser/deutsch.erg";
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // read.
  std::ofstream(umgeschrieben, std::ios::binary) << deutsch;

  struct Fall {
    std::string datei;
    // Each file is read under the other's format, so the results agree only if the reader does not
    // rely on the program setting.
    TZahlenformat format;
  } const faelle[] = {{umgeschrieben, TZahlenformat::Englisch()}, {datei, TZahlenformat::Deutsch()}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei + " " + f.format.KurzesDatumsformat);
    SetzeZahlenformat(f.format);
    fang.Record.reset();
    ASSERT_TRUE(leser.ZeigeErgebnisgrafik(f.datei, nullptr, &Spalten));
    EXPECT_EQ(leser.AnzahlZeilen, 8760);
    EXPECT_EQ(leser.Schritt, 60);
    // Compared exactly, without tolerance, because both files hold the same digits.
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(fang.Werte[k].Reihe1, englisch[k].Reihe1) << k;
  }
  // The number format is a global setting, so the one used before the loop is restored.
  SetzeZahlenformat(TZahlenformat::Englisch());
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
}

}  // namespace
