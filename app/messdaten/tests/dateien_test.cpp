// The files of the measured-data preparation: the description (".md"), the
// work state (".mtp") and the hourly measured-data file (".mes"), which the
// system's measured-data import must read back.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/messdaten/bearbeitungsstand.h"
#include "app/messdaten/mesdatei.h"
#include "app/messdaten/messdatenbeschreibung.h"
#include "foundation/kern/fehler.h"
#include "foundation/tests/testordner.h"
#include "plugins/basis/messdatenimport.h"

namespace fs = std::filesystem;

namespace {

class Messdatendateien : public TestMitOrdner {
 protected:
  std::string lies(const std::string& datei) const {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  }
};

// A description with two datasets and settings away from the defaults.
TMessdatenbeschreibung zweiDatensaetze() {
  TMessdatenbeschreibung b = NeueMessdatenbeschreibung();
  b.Trennzeichen = ';';
  b.Kopfzeilen = 2;
  b.Dezimaltrenner = ',';
  b.Messbeginn = Jahresanfang(2004) + 0.5;
  b.Messintervall = 3;  // 15 minutes
  b.MitFehlercode = 1;
  b.Fehlercode = "-999";
  b.Fehlerbehandlung = FehlerGanzeStunde;
  b.AnzahlDatensaetze = 2;
  b.Datensaetze[0].Name = "Aussentemperatur";
  b.Datensaetze[0].Einheiten = Einheitensatz(2);
  b.Datensaetze[1].Name = "Globalstrahlung (Hor)";
  b.Datensaetze[1].Spalte = 3;
  b.Datensaetze[1].Korrekturfaktor = 0.5;
  b.Datensaetze[1].Einheiten = Einheitensatz(4);
  b.Datensaetze[1].Einheiten.Einheitenindex = 4;
  return b;
}

bool gleich(const TMessdatenbeschreibung& a, const TMessdatenbeschreibung& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

TEST_F(Messdatendateien, ANewDescriptionHasTheDefaults) {
  SetzeZahlenformat(TZahlenformat::Deutsch());
  const TMessdatenbeschreibung b = NeueMessdatenbeschreibung();
  EXPECT_EQ(b.MitTrennzeichen, 1);
  EXPECT_EQ(b.Trennzeichen, 0);
  EXPECT_EQ(int32_t{b.Kopfzeilen}, 1);
  EXPECT_EQ(b.Dezimaltrenner, ',');
  EXPECT_EQ(double{b.Messbeginn}, 37622.0);  // 1 January 2003
  EXPECT_EQ(IntervallMinuten(b), 60);
  EXPECT_EQ(b.MitFehlercode, 0);
  EXPECT_EQ(b.Fehlerbehandlung, FehlerAusRestDerStunde);
  EXPECT_EQ(int32_t{b.AnzahlDatensaetze}, 0);
  for (const TMessdatensatz& s : b.Datensaetze) {
    EXPECT_EQ(s.Kennung, 1);
    EXPECT_EQ(int32_t{s.Spalte}, 1);
    EXPECT_EQ(int32_t{s.VonZeichen}, 1);
    EXPECT_EQ(int32_t{s.AnzahlZeichen}, 1);
    EXPECT_EQ(double{s.Korrekturfaktor}, 1.0);
    EXPECT_EQ(double{s.Offset}, 0.0);
  }
}

TEST_F(Messdatendateien, ADescriptionIsItsRecordAndReadsBack) {
  const TMessdatenbeschreibung b = zweiDatensaetze();
  const std::string datei = pfad("beschreibung.md"), messdatei = pfad("Messung äöü.csv");
  SchreibeMessdatenbeschreibung(datei, b, messdatei);
  EXPECT_EQ(fs::file_size(datei), 8294u);
  const TMessdatenbeschreibung gelesen = LiesMessdatenbeschreibung(datei);
  EXPECT_EQ(gelesen.Messdatei.str(), messdatei);
  TMessdatenbeschreibung erwartet = b;
  erwartet.Messdatei = messdatei;
  EXPECT_TRUE(gleich(gelesen, erwartet));
}

TEST_F(Messdatendateien, AMeasuredFilePathTheRecordCannotHoldIsNotSaved) {
  const std::string datei = pfad("beschreibung.md");
  const std::string lang = pfad(std::string(255, 'x') + ".csv");
  for (const std::string& messdatei : {lang, pfad("Messung \u4e2d.csv")}) {
    SCOPED_TRACE(messdatei);
    try {
      SchreibeMessdatenbeschreibung(datei, zweiDatensaetze(), messdatei);
      ADD_FAILURE() << "saved";
    } catch (const QuelException& fehler) {
      EXPECT_NE(std::string(fehler.what()).find(messdatei), std::string::npos) << fehler.what();
    }
    EXPECT_THROW(SchreibeBearbeitungsstand(pfad("stand.mtp"), zweiDatensaetze(), messdatei,
                                           TJahrestabelle(2004, 15, 2)),
                 QuelException);
    EXPECT_FALSE(fs::exists(datei));
    EXPECT_FALSE(fs::exists(pfad("stand.mtp")));
  }
}

TEST_F(Messdatendateien, DamagedDescriptionsAreRefused) {
  const std::string gut = pfad("gut.md");
  SchreibeMessdatenbeschreibung(gut, zweiDatensaetze(), pfad("m.csv"));
  const std::string bytes = lies(gut);
  const auto mit = [&](size_t stelle, const std::string& inhalt) {
    std::string b = bytes;
    b.replace(stelle, inhalt.size(), inhalt);
    return b;
  };
  const struct {
    const char* name;
    std::string inhalt;
  } faelle[] = {
      {"one byte short", bytes.substr(0, 8293)},
      {"one byte more", bytes + "x"},
      {"interval index 12", mit(270, std::string("\x0c\0\0\0", 4))},
      {"eleven datasets and more", mit(283, std::string("\x0c\0\0\0", 4))},
      {"error handling 3", mit(8193, "\x03")},
      {"a start that is no date", mit(262, std::string("\0\0\0\0\0\0\xf8\x7f", 8))},
      {"selected unit without a name", mit(287 + 282, std::string("\x09\0\0\0", 4))},
      {"100 header lines", mit(258, std::string("\x64\0\0\0", 4))},
      {"from character 100000", mit(287 + 258, std::string("\xa0\x86\x01\0", 4))},
      {"a negative correction factor", mit(287 + 274, std::string("\0\0\0\0\0\0\xf0\xbf", 8))},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_THROW(LiesMessdatenbeschreibung(schreibe("kaputt.md", f.inhalt)), QuelException);
  }
}

TEST_F(Messdatendateien, AWorkStateReadsBackToTheSameTableAndWidths) {
  SetzeZahlenformat(TZahlenformat::Deutsch());
  const TMessdatenbeschreibung b = zweiDatensaetze();
  TJahrestabelle tabelle(2004, 15, 2);
  tabelle.Koepfe = {"Datum", "Uhrzeit", "Außentemperatur [°C]", "Globalstrahlung [W/m²]"};
  tabelle.Spaltenbreiten = {80, 50, 120, 140};
  tabelle.Setze(0, 0, "1,5");
  tabelle.Setze(35135, 1, "-999");  // the last row of a leap year
  tabelle.Setze(100, 0, "ein Text, länger als fünfzehn Zeichen");
  tabelle.Setze(101, 1, "zwei\r\nZeilen");
  const std::string datei = pfad("stand.mtp");
  SchreibeBearbeitungsstand(datei, b, pfad("m.csv"), tabelle);

  const std::string text = lies(datei).substr(8294);
  const std::string anfang = "4,35137\r\ncw 0,80\r\ncw 1,50\r\ncw 2,120\r\ncw 3,140\r\n0,0,Datum\r\n";
  EXPECT_EQ(text.substr(0, anfang.size()), anfang);
  EXPECT_NE(text.find("\r\n0,1,01.01.2004\r\n1,1,00:00\r\n2,1,1,5\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n3,102,zwei  Zeilen\r\n"), std::string::npos);

  const TBearbeitungsstand stand = LiesBearbeitungsstand(datei);
  TMessdatenbeschreibung erwartet = b;
  erwartet.Messdatei = pfad("m.csv");
  EXPECT_TRUE(gleich(stand.Beschreibung, erwartet));
  const TJahrestabelle& gelesen = stand.Tabelle;
  ASSERT_EQ(gelesen.Zeilen(), tabelle.Zeilen());
  ASSERT_EQ(gelesen.Datensaetze(), 2);
  EXPECT_EQ(gelesen.Koepfe, tabelle.Koepfe);
  EXPECT_EQ(gelesen.Spaltenbreiten, tabelle.Spaltenbreiten);
  for (int32_t z = 0; z < tabelle.Zeilen(); ++z)
    for (int32_t d = 0; d < 2; ++d)
      if (z != 101 || d != 1) {
        ASSERT_EQ(gelesen.Text(z, d), tabelle.Text(z, d)) << z << " " << d;
      }
  EXPECT_EQ(gelesen.Text(101, 1), "zwei  Zeilen");
}

TEST_F(Messdatendateien, DamagedWorkStatesAreRefused) {
  const TMessdatenbeschreibung b = zweiDatensaetze();
  SchreibeBearbeitungsstand(pfad("gut.mtp"), b, pfad("m.csv"), TJahrestabelle(2004, 15, 2));
  const std::string satz = lies(pfad("gut.mtp")).substr(0, 8294);
  const std::string widths = "cw 0,1\r\ncw 1,1\r\ncw 2,1\r\ncw 3,1\r\n";
  const struct {
    const char* name;
    std::string tabelle;
  } faelle[] = {
      {"no table", ""},
      {"rows of another year", "4,35041\r\n" + widths},
      {"another number of datasets", "3,35137\r\n"},
      {"a cell beyond the rows", "4,35137\r\n" + widths + "2,35137,1\r\n"},
      {"a cell beyond the columns", "4,35137\r\n" + widths + "4,1,1\r\n"},
      {"a width beyond the columns", "4,35137\r\ncw 4,1\r\n"},
      {"a line that is no cell", "4,35137\r\n" + widths + "Text\r\n"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_THROW(LiesBearbeitungsstand(schreibe("kaputt.mtp", satz + f.tabelle)), QuelException);
  }
  EXPECT_THROW(LiesBearbeitungsstand(schreibe("kurz.mtp", satz.substr(0, 100))), QuelException);
  // A FIFO in the file's place is refused at once, not waited on.
  ASSERT_EQ(::mkfifo(pfad("fifo.mtp").c_str(), 0600), 0);
  EXPECT_THROW(LiesBearbeitungsstand(pfad("fifo.mtp")), QuelException);
}

// The file is one for the program's import: the user's file format,
// whatever the screens show.
TEST_F(Messdatendateien, ALeapYearGivesAYearOfHoursWithoutTwentyNinthOfFebruary) {
  SetzeZahlenformat(TZahlenformat::Englisch());
  SetzeDateizahlenformat(TZahlenformat::Deutsch());
  const TMessdatenbeschreibung b = zweiDatensaetze();
  const std::vector<TKatalogeintrag> katalog = {{"Globalstrahlung (Hor)", Einheitensatz(4), "G-W horizontal"},
                                                {"Aussentemperatur", Einheitensatz(2), "T-W auSZen"}};
  const TMessreihen stunden(2, std::vector<double>(8760, 1.0));
  const std::string datei = pfad("jahr.mes");
  SchreibeMesDatei(datei, stunden, b, katalog);

  std::vector<std::string> zeilen;
  std::istringstream text(lies(datei));
  for (std::string zeile; std::getline(text, zeile);) {
    ASSERT_EQ(zeile.back(), '\r');
    zeilen.push_back(zeile.substr(0, zeile.size() - 1));
  }
  ASSERT_EQ(zeilen.size(), 3u + 8760u);
  EXPECT_EQ(zeilen[0], "Headerrowcount=1\t\t\t");
  EXPECT_EQ(zeilen[1], "DecimalSeparator=,\t\t\t");
  EXPECT_EQ(zeilen[2], "Datum\tUhrzeit\tT-W auSZen\tG-W horizontal");
  EXPECT_EQ(zeilen[3], "01.01.2004\t00:00\t1,000000\t1,000000");
  const size_t februar = 3 + 59 * 24 - 1;
  EXPECT_EQ(zeilen[februar].substr(0, 16), "28.02.2004\t23:00");
  EXPECT_EQ(zeilen[februar + 1].substr(0, 16), "01.03.2004\t00:00");
  EXPECT_EQ(zeilen.back().substr(0, 16), "31.12.2004\t23:00");
  SetzeDateizahlenformat(TZahlenformat::Englisch());

  // A dataset the catalogue does not know has no column title: nothing is written.
  EXPECT_THROW(SchreibeMesDatei(pfad("ohne.mes"), stunden, b, {katalog[0]}), QuelException);
  EXPECT_FALSE(fs::exists(pfad("ohne.mes")));

  // Series that are not one per chosen dataset are neither computed nor written.
  TMessdatenbeschreibung zwoelf = b;
  zwoelf.AnzahlDatensaetze = 12;
  const struct {
    const char* name;
    size_t reihen;
    const TMessdatenbeschreibung& beschreibung;
  } faelle[] = {{"one series short", 1, b}, {"one series more", 3, b}, {"twelve datasets", 12, zwoelf}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const TMessreihen reihen(f.reihen, std::vector<double>(8760, 1.0));
    EXPECT_THROW(BerechneStundenwerte(reihen, f.beschreibung), QuelException);
    EXPECT_THROW(SchreibeMesDatei(pfad("falsch.mes"), reihen, f.beschreibung, katalog), QuelException);
    EXPECT_FALSE(fs::exists(pfad("falsch.mes")));
  }
}

TEST_F(Messdatendateien, TheMeasuredDataImportReadsTheFileBackInBothDecimalFormats) {
  TMessdatenbeschreibung b = zweiDatensaetze();
  b.Messbeginn = Jahresanfang(2003);
  const std::vector<TKatalogeintrag> katalog = {{"Aussentemperatur", Einheitensatz(2), "T-W auSZen"},
                                                {"Globalstrahlung (Hor)", Einheitensatz(4), "G-W horizontal"}};
  TMessreihen stunden(2, std::vector<double>(8760));
  for (size_t h = 0; h < 8760; ++h) {
    stunden[0][h] = -20.0 + static_cast<double>(h) * 0.0123456789;
    stunden[1][h] = h % 24 < 6 ? 0.0 : 1234.5678904 / static_cast<double>(h % 24);
  }
  stunden[0][17] = MesswertFehlt;
  stunden[1][8759] = MesswertFehlt;

  for (const TZahlenformat& format : {TZahlenformat::Deutsch(), TZahlenformat::Englisch()}) {
    SCOPED_TRACE(format.Dezimaltrenner);
    SetzeDateizahlenformat(format);
    const std::string datei = pfad("rund.mes");
    SchreibeMesDatei(datei, stunden, b, katalog);
    TMessdatenImport import(datei);
    const std::vector<int32_t> spalten = {import.getSpalte("T-W auSZen"), import.getSpalte("G-W horizontal")};
    EXPECT_EQ(spalten, (std::vector<int32_t>{3, 4}));
    const std::vector<std::vector<double>> gelesen = import.LeseSpalten(spalten);
    ASSERT_EQ(gelesen.size(), 2u);
    for (size_t d = 0; d < 2; ++d) {
      ASSERT_EQ(gelesen[d].size(), 8760u);
      for (size_t h = 0; h < 8760; ++h) {
        if (stunden[d][h] == MesswertFehlt)
          ASSERT_EQ(gelesen[d][h], MesswertFehlt) << h;
        else
          ASSERT_NEAR(gelesen[d][h], stunden[d][h], 5e-7) << h;  // six decimals
      }
    }
    EXPECT_TRUE(meldungen.Meldungen.empty());
    EXPECT_TRUE(meldungen.Nachrichten.empty());
  }
  SetzeDateizahlenformat(TZahlenformat::Englisch());
}
