// The measured-data file: its reader on small files, rewriting its header,
// and taking its columns over into hourly series.
#include "plugins/basis/messdatenimport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "foundation/kern/fehler.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/tests/testordner.h"

namespace {

std::string zeilen(int anzahl, const std::string& zeile) {
  std::string text;
  for (int i = 0; i < anzahl; ++i) text += zeile + "\n";
  return text;
}

std::string inhalt(const std::string& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

class MessdateiTest : public TestMitOrdner {};

// Each file has its columns A and B; the case reads both.
struct LeseFall {
  const char* name;
  std::string datei;
  double a0, b0;            // row 0
  int32_t fehlendA, lueckenA;
  int32_t fehlendB, lueckenB;
  int32_t gelesen;          // data lines passed
};

TEST_F(MessdateiTest, ReadsColumnsAndCountsMissingValuesAndGaps) {
  const LeseFall faelle[] = {
      {"no header: data from line 2, point", "A\tB\n" + zeilen(8760, "1.5\t2"), 1.5, 2, 0, 0, 0, 0, 8760},
      {"two header lines: data from line 5",
       "Headerrowcount=2\tx\nLocation=Ort\tKommentar\nLatitude=45\nA\tB\n" + zeilen(8760, "3\t4"), 3, 4, 0, 0, 0, 0,
       8760},
      {"comma separator reads comma and point",
       "Headerrowcount=1\nDecimalSeparator=,\nA\tB\n12,5\t12.5\n" + zeilen(8759, "1\t1"), 12.5, 12.5, 0, 0, 0, 0,
       8760},
      {"empty field and letters are missing",
       "A\tB\n\t12a\n" + zeilen(8759, "1\t1"), MesswertFehlt, MesswertFehlt, 1, 1, 1, 1, 8760},
      {"three missing in a row are one gap",
       "A\tB\n" + zeilen(2, "1\t1") + zeilen(3, "x\t1") + zeilen(8755, "1\t1"), 1, 1, 3, 1, 0, 0, 8760},
      {"a short last line leaves its fields missing", "A\tB\n" + zeilen(8759, "1\t1") + "1\n", 1, 1, 0, 0, 1, 1, 8760},
      {"only the first 8760 rows are kept and counted",
       "A\tB\n" + zeilen(8760, "1\t1") + zeilen(1240, "x\tx"), 1, 1, 0, 0, 0, 0, 10000},
      {"a short file is missing the rest of the year, one gap",
       "A\tB\n" + zeilen(5000, "1\t1"), 1, 1, 3760, 1, 3760, 1, 5000},
      {"a short file ending in a gap continues it",
       "A\tB\n" + zeilen(4999, "1\t1") + "x\t1\n", 1, 1, 3761, 1, 3760, 1, 5000},
  };
  for (const LeseFall& f : faelle) {
    SCOPED_TRACE(f.name);
    TMessdatenImport import(schreibe("m.mes", f.datei));
    const int32_t spalten[] = {import.getSpalte("A"), import.getSpalte("B")};
    ASSERT_EQ(spalten[0], 1);
    ASSERT_EQ(spalten[1], 2);
    bool luecke = false;
    std::vector<int32_t> fehlend, luecken;
    std::vector<std::vector<double>> werte;
    import.leseSpalten(spalten, false, luecke, fehlend, luecken, werte);
    ASSERT_EQ(werte.size(), 2u);
    ASSERT_EQ(werte[0].size(), 8760u);
    EXPECT_EQ(werte[0][0], f.a0);
    EXPECT_EQ(werte[1][0], f.b0);
    EXPECT_EQ(fehlend, (std::vector<int32_t>{f.fehlendA, f.fehlendB}));
    EXPECT_EQ(luecken, (std::vector<int32_t>{f.lueckenA, f.lueckenB}));
    EXPECT_EQ(luecke, f.fehlendA + f.fehlendB > 0);
    EXPECT_EQ(import.gelesenZeilen, f.gelesen);

    std::vector<int32_t> nurFehlend, nurLuecken;
    EXPECT_EQ(import.pruefeLuecken(spalten, nurFehlend, nurLuecken), luecke);
    EXPECT_EQ(nurFehlend, fehlend);
  }
  EXPECT_TRUE(meldungen.Nachrichten.empty());
}

TEST_F(MessdateiTest, SumsOnlyThePresentValuesOfTheYear) {
  TMessdatenImport import(schreibe("m.mes", "E-WW Vorg\n" + zeilen(100, "10") + "x\n" + zeilen(4899, "2")));
  double summe = 0;
  int32_t minuten = 0, anzahl = 0;
  import.summeSpalte(1, summe, minuten, anzahl);
  EXPECT_EQ(anzahl, 4999);  // the missing field and the 3,760 hours after the end are not counted
  EXPECT_EQ(summe, 100 * 10 + 4899 * 2);
  EXPECT_EQ(minuten, 60);
}

TEST_F(MessdateiTest, FindsAColumnByItsWholeTitle) {
  TMessdatenImport import(schreibe("m.mes", "E-WW Vorg2\tE-WW Vorg\tT-W auSZen\n"));
  EXPECT_EQ(import.getSpalte("E-WW Vorg"), 2);
  EXPECT_EQ(import.getSpalte("T-W auSZen"), 3);
  EXPECT_EQ(import.getSpalte("T-W"), 0);
  EXPECT_EQ(import.getSpalte(""), 0);
}

// The import writes its titles for a reader ("T-W außen", the file in
// Windows-1252); a file with the old header of the keys reads as well, and
// so does one written in another language than the one read in.
TEST_F(MessdateiTest, FindsAColumnByItsKeyOrItsNameAsAReaderSeesIt) {
  const struct {
    const char* name;
    std::string kopf;
    bool mitKatalog;
  } faelle[] = {
      {"the old header, the key", "Datum\tUhrzeit\tT-W auSZen\n", true},
      {"the translated title", "Datum\tUhrzeit\tT-W au\xDF" "en\n", true},
      {"its letters, read without the catalogue", "Datum\tUhrzeit\tT-W au\xDF" "en\n", false},
      {"another language's translation", "Datum\tUhrzeit\tT-W outside\n", true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    SetzeUebersetzer(f.mitKatalog ? TUebersetzungsFunktion([&f](std::string_view msgid) {
      if (msgid != "T-W auSZen") return std::string(msgid);
      return std::string(f.kopf.find("outside") != std::string::npos ? "T-W outside" : "T-W außen");
    })
                                  : TUebersetzungsFunktion());
    TMessdatenImport import(schreibe("m.mes", f.kopf));
    EXPECT_EQ(import.getSpalte("T-W auSZen"), 3);
    EXPECT_EQ(import.getSpalte("G-W horizontal"), 0);
  }
  SetzeUebersetzer({});
}

TEST_F(MessdateiTest, HeaderKeysAndNumbersRoundTrip) {
  TMessdatenImport import(schreibe("m.mes", "Headerrowcount=2\nLocation=Ort\ntime Zone=  1.5\nA\n"));
  EXPECT_EQ(import.Kopfzeilenzahl, 2);
  EXPECT_EQ(import.Dezimaltrenner, '.');
  EXPECT_EQ(import.getWert("location", "-"), "Ort");  // letter case of keys is ignored
  EXPECT_EQ(import.getWert("Longitude", "-"), "-");
  EXPECT_EQ(import.getZahl("time Zone", 0), 1.5);
  EXPECT_EQ(import.getZahl("Location", 7), 7);  // not a number
  import.setZahl("Latitude", 45.123456789);
  EXPECT_EQ(import.getWert("Latitude", ""), " 4.51234567890000E+0001");
  EXPECT_EQ(import.getZahl("Latitude", 0), 45.123456789);
  import.setZahl("Longitude", -0.00125);
  EXPECT_EQ(import.getWert("Longitude", ""), "-1.25000000000000E-0003");
  EXPECT_EQ(import.getZahl("Longitude", 0), -0.00125);
  import.setWert("Location", "Süd");
  EXPECT_EQ(import.getWert("Location", ""), "Süd");
  EXPECT_EQ(import.getWert("DecimalSeparator", ""), ".");  // every file read carries the key
}

TEST_F(MessdateiTest, MissingFileOrBadHeaderCountOrOversizeReadsNothing) {
  const std::string langeZeile = std::string((1u << 20) + 1, 'A') + "\n1\n";
  const struct {
    const char* name;
    const char* datei;  // nullptr: no file
    const char* meldung;
    std::uintmax_t groesse = 0;  // grown to this size (sparse) when set
  } faelle[] = {
      {"missing file", nullptr, "existiert nicht"},
      {"header count is no number", "Headerrowcount=zwei\nLocation=Ort\nA\n1\n", "Keine guEltige Zahl in Headerrowcount"},
      {"negative header count", "Headerrowcount=-1\nA\n1\n", "Keine guEltige Zahl in Headerrowcount"},
      {"line above 1 MB", langeZeile.c_str(), "zu lange Zeile"},
      {"file above 100 MB", "A\n1\n", "zu groSZ", (100u << 20) + 1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.Nachrichten.clear();
    const std::string datei = f.datei ? schreibe("m.mes", f.datei) : pfad("fehlt.mes");
    if (f.groesse > 0) std::filesystem::resize_file(datei, f.groesse);
    TMessdatenImport import(datei);
    EXPECT_TRUE(import.Kopfzeilen.empty());
    EXPECT_EQ(import.getSpalte("A"), 0);
    bool luecke = true;
    std::vector<int32_t> fehlend, luecken;
    std::vector<std::vector<double>> werte;
    const int32_t spalten[] = {1};
    import.leseSpalten(spalten, false, luecke, fehlend, luecken, werte);
    EXPECT_TRUE(werte.empty());
    EXPECT_FALSE(luecke);
    ASSERT_EQ(meldungen.Nachrichten.size(), 2u);
    EXPECT_NE(meldungen.Nachrichten[0].find(f.meldung), std::string::npos) << meldungen.Nachrichten[0];
    std::filesystem::remove(datei);
  }
}

TEST_F(MessdateiTest, RewritesTheHeaderAndKeepsTheDataAndABackup) {
  const std::string daten = "A\tB\r\n1,5\t2\r\n\t3\r\n";
  const std::string urfassung = "Headerrowcount=1\r\nDecimalSeparator=,\r\n" + daten;
  const std::string datei = schreibe("x.mes", urfassung);
  {
    TMessdatenImport import(datei);
    import.setWert("Location", "Ort");
    ASSERT_TRUE(import.speichereKopf());
  }
  const std::string erste = inhalt(datei);
  EXPECT_EQ(erste, "Headerrowcount=2\r\nDecimalSeparator=,\r\nLocation=Ort\r\n" + daten);
  EXPECT_EQ(inhalt(pfad("x.bak")), urfassung);

  TMessdatenImport zweiter(datei);
  EXPECT_EQ(zweiter.getWert("Location", ""), "Ort");
  zweiter.setZahl("Latitude", 45);
  ASSERT_TRUE(zweiter.speichereKopf());
  EXPECT_EQ(inhalt(pfad("x.bak")), erste);
  EXPECT_EQ(inhalt(datei).substr(inhalt(datei).size() - daten.size()), daten);
  TMessdatenImport dritter(datei);
  EXPECT_EQ(dritter.getZahl("Latitude", 0), 45);
  EXPECT_EQ(dritter.Dezimaltrenner, ',');
}

// The separator is the header's byte in the file's character set, also
// beyond ASCII: it splits the numbers and stays as it was when the header
// is saved again.
TEST_F(MessdateiTest, ASeparatorBeyondAsciiIsTheFilesByteAndSurvivesSaving) {
  const std::string kopf = "Headerrowcount=1\r\nDecimalSeparator=\xAC\r\n";
  const std::string datei = schreibe("x.mes", kopf + "A\r\n1\xAC" "5\r\n");
  for (int runde = 0; runde < 2; ++runde) {
    SCOPED_TRACE(runde);
    TMessdatenImport import(datei);
    EXPECT_EQ(import.Dezimaltrenner, '\xAC');
    EXPECT_EQ(import.getWert("DecimalSeparator", ""), "\u00AC");
    double summe = 0;
    int32_t minuten = 0, anzahl = 0;
    import.summeSpalte(1, summe, minuten, anzahl);
    EXPECT_EQ(anzahl, 1);
    EXPECT_DOUBLE_EQ(summe, 1.5);
    ASSERT_TRUE(import.speichereKopf());
    EXPECT_EQ(inhalt(datei).substr(0, kopf.size()), kopf);
  }
}

TEST_F(MessdateiTest, RewritesAFileThatEndsWithinItsHeader) {
  const std::string datei = schreibe("x.mes", "Headerrowcount=3\nLocation=Ort\n");
  TMessdatenImport import(datei);
  import.setWert("Latitude", "45");
  ASSERT_TRUE(import.speichereKopf());
  EXPECT_EQ(inhalt(datei), "Headerrowcount=3\nLocation=Ort\nDecimalSeparator=.\nLatitude=45\n");
}

TEST_F(MessdateiTest, AFailedRewriteLeavesTheFileAsItWas) {
  const std::string urfassung = "A\n1\n";
  const std::string datei = schreibe("x.mes", urfassung);
  // The backup cannot take the old file's place: a folder stands there.
  std::filesystem::create_directories(pfad("x.bak/belegt"));
  TMessdatenImport import(datei);
  import.setWert("Location", "Ort");
  EXPECT_FALSE(import.speichereKopf());
  EXPECT_EQ(inhalt(datei), urfassung);
}

// Columns whose values stand in memory; `stunden` values per column.
class TSpeicherImport : public TMessdatenQuelle {
public:
  std::map<std::string, int32_t> Spalten;
  size_t Stunden = StundenImJahr;
  int32_t getSpalte(const std::string& name) override { return Spalten.count(name) ? Spalten[name] : 0; }
  std::vector<std::vector<double>> LeseSpalten(const std::vector<int32_t>& positionen) override {
    std::vector<std::vector<double>> t;
    for (int32_t p : positionen) t.emplace_back(Stunden, p * 1.0);
    return t;
  }
};

class MessreihenTest : public TestMitOrdner {
protected:
  void TearDown() override {
    SetzeMessdatenImportFabrik({});
    TestMitOrdner::TearDown();
  }
  void installiere(size_t stunden) {
    SetzeMessdatenImportFabrik([stunden](const std::string&) {
      auto import = std::make_unique<TSpeicherImport>();
      import->Spalten = {{"T-W auSZen", 2}, {"WGS", 5}};
      import->Stunden = stunden;
      return import;
    });
  }
  std::unique_ptr<TMessreihe> t, g, w;
};

TEST_F(MessreihenTest, ReadsTheWantedColumnsTheFileHas) {
  schreibe("m.mes", "WGS\tT-W auSZen\n" + zeilen(4380, "3\t25.0"));
  g = std::make_unique<TMessreihe>();  // an old series goes in any case
  const TMessspalte spalten[] = {{"T-W auSZen", true, &t}, {"G-W horizontal", true, &g}, {"WGS", false, &w}};
  EXPECT_TRUE(LeseMessreihen(pfad("m.mes"), spalten));
  ASSERT_TRUE(t);
  EXPECT_EQ((*t)[4379], 25.0);
  EXPECT_FALSE(MesswertGueltig((*t)[4380]));  // after the file's end
  EXPECT_FALSE(g);                            // the file has none
  EXPECT_FALSE(w);                            // not wanted
}

TEST_F(MessreihenTest, AMissingFileIsToldAndFails) {
  t = std::make_unique<TMessreihe>();
  const TMessspalte spalten[] = {{"T-W auSZen", true, &t}};
  EXPECT_FALSE(LeseMessreihen(pfad("fehlt.mes"), spalten));
  EXPECT_FALSE(t);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_NE(meldungen.Nachrichten[0].find("fehlt.mes"), std::string::npos);
}

TEST_F(MessreihenTest, RejectsAStandInWithTooFewHours) {
  installiere(100);
  const TMessspalte spalten[] = {{"T-W auSZen", true, &t}, {"WGS", true, &w}};
  EXPECT_THROW(static_cast<void>(LeseMessreihen("mess.txt", spalten)), QuelException);
  EXPECT_FALSE(t);
  EXPECT_FALSE(w);
}

}  // namespace
