/*
 * Exercises the fuels database on real SQLite files, through both the free functions for the
 * working database and TBrennstoffDataModule on a file of its own. The fixture supplies an
 * installed working database, a recorder for shown messages and helpers for paths and files. Tests
 * on the working database count from its 23 shipped fuels, so a change to the shipped contents
 * shifts their numbers. The others build an old or damaged file first and check what reading and
 * writing make of it.
 */
#include "foundation/brennstoffe/brennstoffdatenbank.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "foundation/kern/fehler.h"
#include "foundation/tests/brennstoffumgebung.h"

namespace {

using BrennstoffdatenbankTest = BrennstoffUmgebung;

// The same GUID that StandardbrennstoffGuid returns for type 2.
constexpr const char* StromGuid = "{0F5B9122-1228-4D54-ADD4-3C5AB9A4AB2E}";

TEST_F(BrennstoffdatenbankTest, InstalledDatabaseListsTheShippedFuels) {
  EXPECT_TRUE(std::filesystem::exists(Brennstoffdatenbankdatei()));
  EXPECT_TRUE(PruefeBrennstoffdatenbank());
  // This version is neither "1.0" nor "1.1", which is why a creation date is expected below.
  EXPECT_EQ(Brennstoffdatenbankversion(), "1.2");

  const auto liste = LadeBrennstoffliste();
  ASSERT_EQ(liste->Anzahl(), 23);
  // Compares neighbours, so equal names may follow each other but none may sort before its
  // predecessor.
  for (int i = 1; i < liste->Anzahl(); ++i) EXPECT_LE(liste->Text(i - 1), liste->Text(i));
  const TBrennstoffObj* strom = liste->SucheGuid(StromGuid);
  ASSERT_NE(strom, nullptr);
  EXPECT_EQ(strom->Brennstofftyp, 2);
  EXPECT_EQ(strom->Einheit(), "kWh");
  // The unit is "kWh", so the fuel is counted in J and its heating value is 1.
  EXPECT_EQ(strom->Hu, 1.0);
  EXPECT_GT(strom->Erstellungsdatum, 0.0);

  const TBrennstoffDataModule db;
  const auto einheiten = db.Einheiten();
  // Must stop the test when there are too few units, because index 5 is read below. Further units
  // may follow; the first ones have their position plus one as ID.
  ASSERT_GE(einheiten->Anzahl(), 6);
  EXPECT_EQ(einheiten->GetEinheit(3)->ID, 4);
  EXPECT_EQ(einheiten->GetEinheit(3)->Name, "J");
  EXPECT_EQ(einheiten->GetEinheit(5)->ID, 6);
  EXPECT_EQ(einheiten->GetEinheit(5)->Name, "kWh");
  const auto typen = db.Brennstofftypen();
  ASSERT_EQ(typen->Anzahl(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(typen->GetTyp(i)->ID, i + 1);

  // Installing again keeps the working database with the user's changes.
  db.LoescheBrennstoff(StromGuid);
  // One of the 23 fuels is gone by now. Copying the shipped file again would bring it back and
  // give 23 instead of 22.
  KopiereBrennstoffdatenbank();
  EXPECT_EQ(LadeBrennstoffliste()->Anzahl(), 22);
}

// A plain file takes the place of the database folder, so the folder cannot be created. The
// installation has to show one warning, still try the copy and let its error through.
TEST_F(BrennstoffdatenbankTest, FolderThatCannotBeMadeIsReportedBeforeTheCopyFails) {
  const std::filesystem::path ordner = std::filesystem::path(Brennstoffdatenbankdatei()).parent_path();
  std::filesystem::remove_all(ordner);
  schreibe(ordner.string(), "a file where the folder belongs");
  EXPECT_ANY_THROW(KopiereBrennstoffdatenbank());
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtWarning);
  // Only this part of the message is fixed; text around it may vary.
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Konnte Verzeichnis " + ordner.string() + " nicht erstellen."),
            std::string::npos);
}

TEST_F(BrennstoffdatenbankTest, EveryFuelTypeHasAStandardFuel) {
  // Runs one step past both ends of the valid types 1 to 6: 0 and 7 must fall back to the fuel of
  // type 1.
  for (int32_t typ = 0; typ <= 7; ++typ) {
    SCOPED_TRACE(typ);
    const int32_t erwartet = typ >= 2 && typ <= 6 ? typ : 1;
    TBrennstoffRecord satz{};
    HoleStandardbrennstoff(typ, satz);
    EXPECT_EQ(satz.Guid.str(), StandardbrennstoffGuid(erwartet));
    EXPECT_EQ(satz.Brennstofftyp, erwartet);
    EXPECT_FALSE(satz.Name.leer());
  }
  TBrennstoffRecord satz{};
  satz.Name = "bleibt";
  // No fuel has this GUID, so the name set beforehand must survive and the GUID stay empty.
  HoleBrennstoffNachGuid("{00000000-0000-0000-0000-000000000000}", satz);
  EXPECT_EQ(satz.Name.str(), "bleibt");
  EXPECT_TRUE(satz.Guid.leer());
}

// Takes one user fuel through adding, changing and deleting, with the count going from 23 to 24
// and back. Quotes and SQL words in the name and the GUID must act as plain data.
TEST_F(BrennstoffdatenbankTest, UserFuelsAreAddedChangedAndDeletedByTheirGuid) {
  const TBrennstoffDataModule db;
  TBrennstoffObj eigener;
  eigener.Guid = "{AAAAAAAA-0000-0000-0000-000000000001}";
  eigener.Bezeichnung = "Mein 'Gas'; DROP TABLE primaerenergietabelle";
  eigener.Brennstofftyp = 2;
  eigener.EinheitId = 4;  // "J"
  // Einheitenname stays empty, so the unit has to be found through EinheitId. As that is "J", both
  // values are stored as 1, not 1000.
  eigener.Hu = eigener.Ho = 1000.0;  // as one path of the library dialog passes it
  eigener.CO2Emission = 1e-7;
  eigener.Kosten = 2e-8;
  eigener.isUserDatensatz = true;
  eigener.Nummer = 999;  // never written
  eigener.Erstellungsdatum = 45300.5;
  db.NeuerBrennstoff(eigener);

  auto liste = LadeBrennstoffliste();
  ASSERT_EQ(liste->Anzahl(), 24);
  const TBrennstoffObj* gespeichert = liste->SucheGuid(eigener.Guid);
  ASSERT_NE(gespeichert, nullptr);
  // The quotes and the semicolon come back unchanged because the name is bound as a parameter.
  EXPECT_EQ(gespeichert->Bezeichnung, eigener.Bezeichnung);
  EXPECT_EQ(gespeichert->Einheit(), "J");
  EXPECT_EQ(gespeichert->Hu, 1.0);  // counted in J: amounts are energies
  EXPECT_EQ(gespeichert->Ho, 1.0);
  EXPECT_EQ(gespeichert->Kosten, 2e-8);
  EXPECT_TRUE(gespeichert->isUserDatensatz);
  EXPECT_EQ(gespeichert->Erstellungsdatum, 45300.5);
  EXPECT_NE(gespeichert->Nummer, 999);

  eigener.EinheitId = 3;  // "kg": the heating values are its own again
  eigener.Hu = 18e6;
  eigener.Kosten = 0.4;
  db.AendereBrennstoff(eigener);
  liste = LadeBrennstoffliste();
  gespeichert = liste->SucheGuid(eigener.Guid);
  ASSERT_NE(gespeichert, nullptr);
  EXPECT_EQ(gespeichert->Hu, 18e6);
  EXPECT_EQ(gespeichert->Kosten, 0.4);

  // Same values under a GUID that no row has: AendereBrennstoff must pass over it without raising
  // or adding a row, while SchreibeBrennstoff reports it with false.
  TBrennstoffObj fremder = eigener;
  fremder.Guid = "{FFFFFFFF-0000-0000-0000-000000000000}";
  db.AendereBrennstoff(fremder);
  const auto verbindung = db.Verbinde();
  ASSERT_NE(verbindung, nullptr);
  EXPECT_FALSE(db.SchreibeBrennstoff(*verbindung, TBrennstoffZeile{false, fremder.Guid}, fremder, "1.2"));
  // Written into the query text, this would match every row. Bound as a value it is just a GUID
  // nobody has, so all 24 fuels remain.
  db.LoescheBrennstoff("x' OR '1'='1");
  EXPECT_EQ(LadeBrennstoffliste()->Anzahl(), 24);

  db.LoescheBrennstoff(eigener.Guid);
  EXPECT_EQ(LadeBrennstoffliste()->SucheGuid(eigener.Guid), nullptr);
  EXPECT_EQ(LadeBrennstoffliste()->Anzahl(), 23);
}

// Builds a version 1.1 database by hand, without the column for the creation date. Reading must
// leave the date at 0, and adding or changing must not name the missing column.
TEST_F(BrennstoffdatenbankTest, DatabaseOfVersion11HasNoCreationDate) {
  const std::string datei = pfad("version11.sqlite");
  schreibe(datei, "");  // an empty file is an empty database
  const TBrennstoffDataModule alt(datei);
  // Several commands may run in one call because no values are bound. The unit ids 1 and 4 leave a
  // gap, so a unit name can only be found by id, not by position.
  alt.FuehreAus(
      "CREATE TABLE energy_version (id);"
      "INSERT INTO energy_version VALUES (1.1);"
      "CREATE TABLE primaerenergieeinheiten (ID INTEGER, Primaerenergieeinheit TEXT);"
      "INSERT INTO primaerenergieeinheiten VALUES (1, 'm³'), (4, 'J');"
      "CREATE TABLE primaerenergietabelle (Nummer INTEGER PRIMARY KEY, GUID TEXT, Bezeichnung TEXT,"
      " Brennstofftyp INTEGER, Einheit INTEGER, Heizwert REAL, Brennwert REAL, CO2Emission REAL, Kosten REAL,"
      " isUserDatensatz INTEGER);"
      "INSERT INTO primaerenergietabelle VALUES (1, '{G1}', 'Altgas', 1, 1, 3.6e7, 4.0e7, 6.7e-8, 1.1, 0);");
  EXPECT_EQ(alt.Datenbankversion(), "1.1");  // read as text, though stored as a number

  auto liste = alt.Brennstoffliste();
  ASSERT_EQ(liste->Anzahl(), 1);
  EXPECT_EQ(liste->GetBrennstoff(0)->Einheit(), "m³");
  EXPECT_EQ(liste->GetBrennstoff(0)->Erstellungsdatum, 0.0);

  // A copy, so it outlives the list replaced below. It also carries Nummer 1, the primary key of
  // the existing row; adding it works because the number is never written.
  TBrennstoffObj neu = *liste->GetBrennstoff(0);
  neu.Guid = "{G2}";
  // A date other than 0 would make the insert fail if it were written, as the table has no column
  // for it.
  neu.Erstellungsdatum = 45000;
  alt.NeuerBrennstoff(neu);
  neu.Kosten = 1.3;
  alt.AendereBrennstoff(neu);
  liste = alt.Brennstoffliste();
  ASSERT_EQ(liste->Anzahl(), 2);
  EXPECT_EQ(liste->SucheGuid("{G2}")->Kosten, 1.3);
}

// Each kind of unusable file must end in the same error number, whether opening the connection or
// running the query fails.
TEST_F(BrennstoffdatenbankTest, MissingOrDamagedDatabaseRaisesItsError) {
  struct Fall {
    const char* name;
    const char* inhalt;  // nullptr: no file
  };
  const Fall faelle[] = {
      {"missing file", nullptr},
      {"not a database", "Dies ist keine Datenbank, sondern ein Text von genug Zeichen."},
      {"database without the fuel tables", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string datei = pfad("kaputt.sqlite");
    // The cases share one path, so the file of the previous case has to go first.
    std::filesystem::remove(datei);
    if (f.inhalt) schreibe(datei, f.inhalt);
    try {
      // The empty file opens as an empty database and fails only at the query, for want of the
      // table. Where no connection can be opened, the five attempts 200 ms apart add about 0.8 s.
      TBrennstoffDataModule(datei).Brennstoffliste();
      ADD_FAILURE() << "no error";
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), FehlerBrennstoffdatenbank);
    }
    // SQLite can create a missing file on opening; here the failed attempt must not leave one
    // behind.
    EXPECT_EQ(std::filesystem::exists(datei), f.inhalt != nullptr);  // nothing is created
  }
}

}  // namespace
