#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <thread>

#include "app/update/datenbankupdater.h"
#include "app/update/tests/updatetestumgebung.h"
#include "foundation/kern/uebersetzung.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* HF23Classic = "3b7e0c52-5e1a-4c0f-9a61-000000000001";
constexpr const char* HF25Drain = "3b7e0c52-5e1a-4c0f-9a61-000000000002";
constexpr const char* Helioform = "6f1d2a10-7c41-4b0e-8f3a-10000000c001";
constexpr const char* EigenesProdukt = "99999999-0000-4000-8000-000000000001";

void sql(const std::string& datei, const std::string& befehl) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(datei.c_str(), &db), SQLITE_OK);
  char* fehler = nullptr;
  const int rc = sqlite3_exec(db, befehl.c_str(), nullptr, nullptr, &fehler);
  const std::string text = fehler ? fehler : "";
  sqlite3_free(fehler);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << text;
}

// SQL that rebuilds the table with these column definitions and its rows.
std::string ersetzeTabelle(const std::string& tabelle, const std::string& spalten) {
  return "PRAGMA foreign_keys = OFF; CREATE TABLE Neu (" + spalten + "); INSERT INTO Neu SELECT * FROM " + tabelle +
         "; DROP TABLE " + tabelle + "; ALTER TABLE Neu RENAME TO " + tabelle + ";";
}

// Everything of the products and companies, to compare before and after.
std::string inhalt(const std::string& datei) {
  sqlite3* db = nullptr;
  sqlite3_open(datei.c_str(), &db);
  std::string text;
  for (const char* abfrage :
       {"SELECT ID || Name || UpdatedAt || Userdefined FROM Product ORDER BY ID",
        "SELECT ProductID || Name || Value FROM ProductProperty ORDER BY ProductID, Name",
        "SELECT ProductID || Isocode FROM Availability ORDER BY ProductID, Isocode",
        "SELECT ID || Name || Userdefined FROM Company ORDER BY ID", "SELECT COUNT(*) FROM SystemTemplate"}) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, abfrage, -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) text += reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) + std::string("\n");
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return text;
}

// The working database: the shipped one with a company and a product of the
// user; the update file: the shipped one with one product changed and one
// added.
class DatenbankUpdate : public UpdateUmgebung {
 protected:
  void SetUp() override {
    UpdateUmgebung::SetUp();
    datenbank = pfad("quel.sdf");
    fs::copy_file(QUEL_PRODUKTDATENBANK, datenbank);
    sql(datenbank,
        "INSERT INTO Company (ID, Name, Userdefined) VALUES ('eigen', 'Meine Firma', 1);"
        "INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType, Userdefined, UpdatedAt) VALUES ('" +
            std::string(EigenesProdukt) + "', 'Collector', 'eigen', 'Mein Kollektor', 'Flachkollektor', 1, "
            "datetime('now'));");
    Pfade().Datenbank.Datenbankdatei = datenbank;
    update = pfad("update.sdf");
    fs::copy_file(QUEL_PRODUKTDATENBANK, update);
    sql(update, "UPDATE Product SET Name = 'HF 2.3 Classic Plus', UpdatedAt = '2026-03-01 10:00:00' WHERE ID = '" +
                    std::string(HF23Classic) + "';"
                    "INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType, UpdatedAt) VALUES "
                    "('neu', 'Collector', '" + Helioform + "', 'HF 3.0 Neo', 'Flachkollektor', '2026-03-02 08:00:00');"
                    "INSERT INTO ProductProperty VALUES ('neu', 'Eta', 'f', 0.81);");
  }
  // The answer offers the update file as it is now as the new database.
  void bieteUpdateAn() {
    const std::string inhalt = BenutzerUmgebung::lies(update);
    server.Setze("/db/quel.sdf", {200, inhalt});
    antworte({{"newdatabase", "1"},
              {"databaseurl", server.Adresse("/db/quel.sdf")},
              {"databasesize", std::to_string(inhalt.size())},
              {"databasesignature", schluessel.Signiere(inhalt)}});
  }
  std::string datenbank, update;
};

TEST_F(DatenbankUpdate, ReplacesTheMakersProductsKeepsTheUsersAndListsTheChanges) {
  TDatabaseUpdater updater(Pfade().Datenbank);
  const double vorher = updater.LetzteProduktaktualisierung();
  EXPECT_EQ(vorher, 0.0);  // the shipped products carry no date
  TRohfehler fehler;
  ASSERT_TRUE(updater.AktualisiereDatenbank(update, fehler)) << fehler.Text();
  const std::string danach = inhalt(datenbank);
  EXPECT_NE(danach.find("HF 2.3 Classic Plus"), std::string::npos);
  EXPECT_NE(danach.find("neuHF 3.0 Neo"), std::string::npos);
  EXPECT_NE(danach.find("Mein Kollektor"), std::string::npos);
  EXPECT_NE(danach.find("eigenMeine Firma1"), std::string::npos);
  EXPECT_NE(danach.find("neuEta0.81"), std::string::npos);
  std::vector<std::string> namen;
  for (const auto& p : updater.GeaenderteProdukte(vorher)) namen.push_back(p->Produktname + "/" + p->Produkthersteller);
  EXPECT_EQ(namen, (std::vector<std::string>{"HF 2.3 Classic Plus/Helioform GmbH", "HF 3.0 Neo/Helioform GmbH"}));
  // 2 March 2026, 08:00 UTC.
  EXPECT_NEAR(updater.LetzteProduktaktualisierung(), 46083.0 + 8.0 / 24.0, 1e-6);
  EXPECT_TRUE(updater.GeaenderteProdukte(updater.LetzteProduktaktualisierung()).empty());
}

// The list names what the import brought, whichever check offered the file:
// a product dated before the import and left as it was is not listed.
TEST_F(DatenbankUpdate, TheListOfChangesCountsFromTheDateBeforeTheImport) {
  const std::string frueher = "UPDATE Product SET UpdatedAt = '2026-01-15 12:00:00' WHERE ID = '" + std::string(HF25Drain) + "'";
  sql(datenbank, frueher);
  sql(update, frueher);
  bieteUpdateAn();
  oberflaeche.Annehmen = true;
  TUpdateKontext k = kontext();
  EXPECT_EQ(PruefeKlimadexUpdate(false, k), 1);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_EQ(oberflaeche.Geaendert, (std::vector<std::string>{"HF 2.3 Classic Plus", "HF 3.0 Neo"}));
}

TEST_F(DatenbankUpdate, ABadFileChangesNothing) {
  struct Fall {
    const char* name;
    std::string sql;  // applied to the update file; empty: the file is damaged
    const char* grund;
  };
  const Fall faelle[] = {
      {"damaged file", "", ""},
      {"another schema version", "UPDATE Schemaversion SET Version = 2", "Schemaversion"},
      {"a user-defined row", "UPDATE Product SET Userdefined = 1 WHERE ID = 'neu'", "benutzerdefiniert"},
      {"a product of the user's ID",
       "UPDATE Product SET ID = '" + std::string(EigenesProdukt) + "' WHERE ID = 'neu';"
       "UPDATE ProductProperty SET ProductID = '" + std::string(EigenesProdukt) + "' WHERE ProductID = 'neu'",
       "nennt in Product.ID den eigenen Datensatz"},
      {"a company of the user's ID", "INSERT INTO Company (ID, Name) VALUES ('eigen', 'Fremd')",
       "nennt in Company.ID den eigenen Datensatz eigen"},
      {"a product on the user's company, which the file holds as the maker's",
       "INSERT INTO Company (ID, Name) VALUES ('eigen', 'Fremd'); UPDATE Product SET CompanyID = 'eigen' WHERE ID = 'neu'",
       "den eigenen Datensatz eigen"},
      // The schema is the product database's, not what the file says of
      // itself: without the reference, the file's own key check finds nothing.
      {"a product table without its reference, a product on the user's company",
       ersetzeTabelle("Product",
                      "ID TEXT PRIMARY KEY, Repository TEXT NOT NULL, CompanyID TEXT NOT NULL, Name TEXT NOT NULL, "
                      "ProductType TEXT NOT NULL, Userdefined INTEGER NOT NULL DEFAULT 0, UpdatedAt TEXT NOT NULL "
                      "DEFAULT ''") +
           "UPDATE Product SET CompanyID = 'eigen' WHERE ID = 'neu'",
       "Product.CompanyID nicht auf Company(ID)"},
      {"properties without their reference, one on the user's product",
       ersetzeTabelle("ProductProperty", "ProductID TEXT NOT NULL, Name TEXT NOT NULL, Kind TEXT NOT NULL, Value, "
                                         "PRIMARY KEY (ProductID, Name)") +
           "INSERT INTO ProductProperty VALUES ('" + std::string(EigenesProdukt) + "', 'Eta', 'f', 0.5)",
       "ProductProperty.ProductID nicht auf Product(ID)"},
      {"properties as a view that adds one to the user's product",
       "ALTER TABLE ProductProperty RENAME TO Werte; CREATE VIEW ProductProperty AS SELECT * FROM Werte UNION ALL "
       "SELECT '" + std::string(EigenesProdukt) + "', 'Eta', 'f', 0.5",
       "ProductProperty keine Tabelle, sondern ein Objekt der Art \"view\""},
      {"a reference to another table",
       ersetzeTabelle("Availability", "ProductID TEXT NOT NULL REFERENCES Company (ID), Isocode TEXT NOT NULL, "
                                      "PRIMARY KEY (ProductID, Isocode)"),
       "Availability.ProductID unerwartet auf Company(ID)"},
      {"the key missing",
       ersetzeTabelle("Availability", "ProductID TEXT NOT NULL REFERENCES Product (ID), Isocode TEXT NOT NULL"),
       "fehlt die Spalte Availability.ProductID im SchluEssel"},
      {"a key column too many",
       ersetzeTabelle("ProductProperty", "ProductID TEXT NOT NULL REFERENCES Product (ID), Name TEXT NOT NULL, "
                                         "Kind TEXT NOT NULL, Value, PRIMARY KEY (ProductID, Name, Kind)"),
       "gehoErt die Spalte ProductProperty.Kind zum SchluEssel"},
      {"a column missing", "ALTER TABLE Company DROP COLUMN Webseite", "fehlt die Spalte Company.Webseite"},
      {"a column too many", "ALTER TABLE Product ADD COLUMN Extra TEXT", "unerwartete Spalte Product.Extra"},
      {"a column of another type", ersetzeTabelle("Schemaversion", "Version TEXT"), "Schemaversion.Version den Typ"},
      {"a table missing", "DROP TABLE Availability", "fehlt die Tabelle Availability"},
      // Rows whose product is not in the file would land on the user's one.
      {"a property of a product the file lacks",
       "INSERT INTO ProductProperty VALUES ('" + std::string(EigenesProdukt) + "', 'Eta', 'f', 0.5)", "ProductProperty"},
      {"an availability of a product the file lacks",
       "INSERT INTO Availability VALUES ('" + std::string(EigenesProdukt) + "', 'DEU')", "Availability"},
      {"a product of a company the file lacks",
       "UPDATE Product SET CompanyID = 'eigen' WHERE ID = 'neu'", "Product"},
  };
  const std::string vorher = inhalt(datenbank);
  const std::string dateiVorher = BenutzerUmgebung::lies(datenbank);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string datei = pfad(std::string(f.name) + ".sdf");
    fs::copy_file(update, datei);
    if (f.sql.empty()) {
      fs::resize_file(datei, fs::file_size(datei) / 2);
      std::fstream(datei, std::ios::in | std::ios::out | std::ios::binary).seekp(100) << std::string(4000, 'x');
    } else {
      sql(datei, f.sql);
    }
    TRohfehler rohfehler;
    EXPECT_FALSE(TDatabaseUpdater(Pfade().Datenbank).AktualisiereDatenbank(datei, rohfehler));
    const std::string fehler = rohfehler.Text();
    EXPECT_NE(fehler.find(f.grund), std::string::npos) << fehler;
    EXPECT_FALSE(fehler.empty());
    EXPECT_EQ(inhalt(datenbank), vorher);
    EXPECT_EQ(BenutzerUmgebung::lies(datenbank), dateiVorher);
  }
}

TEST_F(DatenbankUpdate, TheAnswerLeadsThroughDownloadImportAndTheListOfChanges) {
  bieteUpdateAn();
  oberflaeche.Annehmen = true;
  TUpdateKontext k = kontext();
  EXPECT_EQ(PruefeProgrammUpdate(false, k), 1);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_EQ(oberflaeche.Wartearten,
            (std::vector<TWarteart>{TWarteart::Anfrage, TWarteart::Download, TWarteart::Datenbank}));
  EXPECT_EQ(oberflaeche.Geaendert, (std::vector<std::string>{"HF 2.3 Classic Plus", "HF 3.0 Neo"}));

  // A failing import names its reason and the maker's address.
  sql(update, "UPDATE Schemaversion SET Version = 7");
  bieteUpdateAn();
  EXPECT_EQ(PruefeProgrammUpdate(false, k), 1);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  const std::string& text = meldungen.Meldungen[0].Text;
  EXPECT_TRUE(text.starts_with("Die Datenbank konnte nicht aktualisiert werden\r\nBitte melden Sie den Fehler: "));
  EXPECT_NE(text.find("Schemaversion 7"), std::string::npos);
  EXPECT_TRUE(text.ends_with("unter https://www.quelvo.example"));
}

// A database whose signature fails is removed, not imported, and the box
// says why.
TEST_F(DatenbankUpdate, ADatabaseOfAnotherKeyIsNeitherKeptNorImported) {
  const std::string vorher = inhalt(datenbank);
  const std::string datei = BenutzerUmgebung::lies(update);
  server.Setze("/db/quel.sdf", {200, datei});
  antworte({{"newdatabase", "1"},
            {"databaseurl", server.Adresse("/db/quel.sdf")},
            {"databasesize", std::to_string(datei.size())},
            {"databasesignature", TestSchluessel().Signiere(datei)}});
  oberflaeche.Annehmen = true;
  TUpdateKontext k = kontext();
  EXPECT_EQ(PruefeProgrammUpdate(false, k), 1);
  EXPECT_EQ(meldungstexte(), std::vector<std::string>{"Die neue Datenbank konnte nicht herunter geladen werden.\n\rDer "
                                                      "Vorgang wurde abgebrochen.\r\n\r\nDie Signatur der Datei ist "
                                                      "unguEltig; die Datei wurde geloEscht."});
  EXPECT_EQ(oberflaeche.Wartearten, (std::vector<TWarteart>{TWarteart::Anfrage, TWarteart::Download}));
  EXPECT_TRUE(fs::is_empty(Pfade().Temppfad + "Downloads"));
  EXPECT_EQ(inhalt(datenbank), vorher);
}

// The import runs on a worker thread, which reads no catalogue: its reason
// comes back untranslated and is translated where the box is shown.
TEST_F(DatenbankUpdate, AFailedImportIsTranslatedOnTheCallersThreadOnly) {
  const std::thread::id hier = std::this_thread::get_id();
  std::vector<std::string> anderswo;
  SetzeUebersetzer([&](std::string_view msgid) {
    if (std::this_thread::get_id() != hier) anderswo.emplace_back(msgid);
    return msgid == "Die Update-Datei hat die Schemaversion %d, die Datenbank %d"
               ? std::string("The update file has schema version %d, the database %d")
               : std::string(msgid);
  });
  sql(update, "UPDATE Schemaversion SET Version = 7");
  bieteUpdateAn();
  oberflaeche.Annehmen = true;
  TUpdateKontext k = kontext();
  PruefeProgrammUpdate(false, k);
  SetzeUebersetzer({});
  EXPECT_EQ(anderswo, std::vector<std::string>{});
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("The update file has schema version 7, the database 1"), std::string::npos)
      << meldungen.Meldungen[0].Text;
}

}  // namespace
