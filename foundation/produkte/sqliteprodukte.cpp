/*
 * Reads and writes products and companies in an SQLite file, with one repository object per kind
 * of product over shared tables. The facade creates the repositories, and each of them opens its
 * own connection and puts its Repository value into its product queries. Product reads run through
 * lade, which first collects the head rows and then fills in properties, kind names and countries
 * product by product. Writes run inside a transaction, so an exception on the way rolls everything
 * back. The country filter is state of the repository and shapes the list queries made after it
 * was set.
 */
#include "foundation/produkte/sqliteprodukte.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/produkte/sqliteschablonen.h"
#include "foundation/produkte/sqliteverbindung.h"

namespace {

using namespace sqliteprodukte;

// The current time in UTC as text of fixed width, such as "2024-03-05 07:08:09", so that comparing
// two of these strings as text also compares the times. The 19 characters and the terminator fit
// into the 32 bytes.
std::string jetzt() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm zeit{};
  gmtime_r(&t, &zeit);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &zeit);
  return text;
}

// Properties that hold the ID of a row of a kind table, read with the
// row's name under a property of their own, which is not saved.
struct TArtverweis {
  const char* Eigenschaft;
  const char* NamensEigenschaft;
  const char* Abfrage;
};
// Both directions use this table: ladeEigenschaften looks up the names with it, and
// SaveOrUpdateProduct skips them through istArtname. A new entry therefore takes effect in loading
// and saving at once.
const TArtverweis Artverweise[] = {
    {"Modulierungsart", "ModulierungsartName", "SELECT Name FROM BurnerModulation WHERE ID = ?"},
    {"Luftkollektorart", "LuftkollektorartName", "SELECT Name FROM AirCollectorType WHERE ID = ?"},
};

// Without this test a product that was loaded and saved again would store the looked-up name as a
// property of its own, a copy that no longer follows the kind table.
bool istArtname(const std::string& name) {
  for (const TArtverweis& a : Artverweise)
    if (GleichOhneGross(name, a.NamensEigenschaft)) return true;
  return false;
}

// Columns 0 to 4 belong to the product and 5 to 9 to the company; lade reads them by position, so
// a new column must not shift them. The inner join leaves out a product whose company row is
// missing. The space at the end separates the WHERE that is appended.
constexpr const char* KopfSpalten =
    "SELECT p.ID, p.Name, p.ProductType, p.Userdefined, p.UpdatedAt, c.ID, c.Name, c.Kurzbezeichnung, "
    "c.Webseite, c.Userdefined FROM Product p JOIN Company c ON c.ID = p.CompanyID ";

// Products of one kind, told apart by m_art in the shared Product table. Companies carry no such
// mark and are common to the repositories, which is why some company queries look beyond m_art.
class TSqliteRepository : public TRepository {
 public:
  // Opening the connection throws if the file is missing or cannot be opened, so a constructed
  // repository has an open one.
  TSqliteRepository(const std::string& datei, std::string art, std::vector<std::string> typen)
      : m_db(datei), m_art(std::move(art)), m_typen(std::move(typen)) {}

  // Unfiltered, so a product that is already in use is still found when the drain-back or country
  // filter would hide it from the lists.
  std::shared_ptr<TProdukt> GetProductByID(const std::string& id) override {
    TProduktliste liste = lade("WHERE p.Repository = ? AND p.ID = ?", {m_art, id}, false);
    return liste.empty() ? nullptr : liste.front();
  }

  // The result is sorted by company and product name, not in the order of `ids`. An unknown or
  // filtered ID is simply absent, and an ID given twice yields one product.
  TProduktliste GetProductsByIDs(const std::vector<std::string>& ids) override {
    if (ids.empty()) return {};
    std::vector<TWert> werte{m_art};
    werte.insert(werte.end(), ids.begin(), ids.end());
    return lade("WHERE p.Repository = ? AND p.ID IN (" + platzhalter(ids.size()) + ")", werte, true);
  }

  TProduktliste GetProductsByCompanyID(const std::string& firmenID) override {
    return lade("WHERE p.Repository = ? AND p.CompanyID = ?", {m_art, firmenID}, true);
  }

  TProduktliste GetProductsByCompanyNames(const std::vector<std::string>& namen) override {
    // No names means no restriction by company, whereas an empty list in GetProductsByIDs yields
    // no products.
    if (namen.empty()) return lade("WHERE p.Repository = ?", {m_art}, true);
    std::vector<TWert> werte{m_art};
    werte.insert(werte.end(), namen.begin(), namen.end());
    // NOCASE folds only the ASCII letters: "SOLAR" finds "Solar", but a capital umlaut does not
    // match the small one.
    return lade("WHERE p.Repository = ? AND c.Name COLLATE NOCASE IN (" + platzhalter(namen.size()) + ")", werte,
                true);
  }

  // Reads the IDs alone and so spares the property queries of lade. The filters are not applied,
  // so the result can hold IDs that GetProductsByCompanyID leaves out.
  std::vector<std::string> GetProductIDsByCompanyID(const std::string& firmenID) override {
    std::vector<std::string> ids;
    TAbfrage abfrage(m_db, "SELECT ID FROM Product WHERE Repository = ? AND CompanyID = ? ORDER BY Name",
                     {m_art, firmenID});
    while (abfrage.Schritt()) ids.push_back(abfrage.Text(0));
    return ids;
  }

  // The product name must match exactly, the company name only apart from ASCII case. Like
  // GetProductByID it ignores the filters.
  std::shared_ptr<TProdukt> GetProductByNameAndCompanyName(const std::string& name,
                                                           const std::string& firma) override {
    TProduktliste liste =
        lade("WHERE p.Repository = ? AND p.Name = ? AND c.Name = ? COLLATE NOCASE", {m_art, name, firma}, false);
    return liste.empty() ? nullptr : liste.front();
  }

  TFirmenliste GetCompaniesWithHeadPropertiesOnly() override {
    // m_art belongs to the first placeholder of the subquery; filterBedingung appends its values
    // behind it, in the order in which their placeholders follow in the text.
    std::vector<TWert> werte{m_art};
    const std::string filter = filterBedingung(werte);
    return firmen("SELECT c.ID, c.Name, c.Kurzbezeichnung, c.Webseite, c.Userdefined FROM Company c WHERE EXISTS "
                  "(SELECT 1 FROM Product p WHERE p.CompanyID = c.ID AND p.Repository = ?" +
                      filter + ") ORDER BY c.Name",
                  werte);
  }

  // The subquery does not ask for m_art: a company with products in another repository only is not
  // without products and is left out here.
  TFirmenliste GetCompaniesUserdefinedWithoutProductsWithHeadPropertiesOnly() override {
    return firmen("SELECT c.ID, c.Name, c.Kurzbezeichnung, c.Webseite, c.Userdefined FROM Company c WHERE "
                  "c.Userdefined = 1 AND NOT EXISTS (SELECT 1 FROM Product p WHERE p.CompanyID = c.ID) "
                  "ORDER BY c.Name",
                  {});
  }

  std::shared_ptr<TFirma> GetCompanyByID(const std::string& id) override {
    TFirmenliste liste =
        firmen("SELECT ID, Name, Kurzbezeichnung, Webseite, Userdefined FROM Company WHERE ID = ?", {id});
    return liste.empty() ? nullptr : liste.front();
  }

  std::shared_ptr<TFirma> GetCompanyByName(const std::string& name) override {
    TFirmenliste liste = firmen(
        "SELECT ID, Name, Kurzbezeichnung, Webseite, Userdefined FROM Company WHERE Name = ? COLLATE NOCASE", {name});
    return liste.empty() ? nullptr : liste.front();
  }

  // The company exists only in memory until SaveOrUpdateCompany, or SaveOrUpdateProduct with a
  // product that refers to it, writes it.
  std::shared_ptr<TFirma> CreateUserdefinedCompany() override {
    auto firma = std::make_shared<TFirma>();
    firma->ID = NeueProduktID();
    firma->Userdefined = true;
    return firma;
  }

  bool CompanyExists(const std::string& name) override { return GetCompanyByName(name) != nullptr; }

  void SaveOrUpdateCompany(TFirma& firma) override {
    TTransaktion transaktion(m_db);
    speichereFirma(firma);
    transaktion.Bestaetige();
  }

  // Replaces the stored product as a whole: head row, properties and countries. The caller
  // supplies produkt.ID, since none is made here as speichereFirma does for companies. A failure
  // at any step throws and leaves the stored product as it was.
  void SaveOrUpdateProduct(TProdukt& produkt) override {
    if (!produkt.Userdefined)
      throw QuelException(FehlerProduktdatenbank, "Produkte der Datenbank koennen nicht geaendert werden");
    if (!produkt.Company) throw QuelException(FehlerProduktdatenbank, "Das Produkt hat kein Unternehmen");
    TTransaktion transaktion(m_db);
    // A company that is already stored is not written again. This lets a user's product belong to
    // a company of the database, which speichereFirma would refuse. The second test is needed
    // because a valid ID can belong to a company that is not saved yet, such as one from
    // CreateUserdefinedCompany.
    if (!IstProduktID(produkt.Company->ID) || !firmaGespeichert(produkt.Company->ID)) speichereFirma(*produkt.Company);
    const std::string zeit = jetzt();
    // An existing ID becomes an update, but only if the stored row is user-defined and of the same
    // repository. The flag in `produkt` alone does not decide, as the row itself is checked too.
    TAbfrage kopf(m_db,
                  "INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType, Userdefined, UpdatedAt) "
                  "VALUES (?, ?, ?, ?, ?, 1, ?) ON CONFLICT (ID) DO UPDATE SET CompanyID = excluded.CompanyID, "
                  "Name = excluded.Name, ProductType = excluded.ProductType, UpdatedAt = excluded.UpdatedAt "
                  "WHERE Product.Userdefined = 1 AND Product.Repository = excluded.Repository",
                  {produkt.ID, m_art, produkt.Company->ID, produkt.Name, produkt.ProductType, zeit});
    kopf.Ausfuehren();
    // When the WHERE of the upsert rejects the stored row, SQLite reports no error but zero
    // changed rows. The count is that of the latest write, so no other write may come between the
    // statement and this test.
    if (sqlite3_changes(m_db.Handle()) == 0)
      throw QuelException(FehlerProduktdatenbank, "Produkte der Datenbank koennen nicht geaendert werden");
    // Old properties and countries go first, so that one removed from the product does not survive
    // in the file.
    TAbfrage(m_db, "DELETE FROM ProductProperty WHERE ProductID = ?", {produkt.ID}).Ausfuehren();
    TAbfrage(m_db, "DELETE FROM Availability WHERE ProductID = ?", {produkt.ID}).Ausfuehren();
    for (const auto& [name, wert] : produkt.Properties()) {
      if (istArtname(name)) continue;  // read from the kind table
      // The kind letter keeps the C++ type beside the value: true becomes "b" with 1, and 2.0
      // becomes "f", which loads as a double again and not as an integer. ladeEigenschaften must
      // know the same letters. The Drainback filter relies on true being stored as 1.
      std::string art;
      TWert gespeichert;
      if (const bool* b = std::get_if<bool>(&wert)) art = "b", gespeichert = int64_t{*b ? 1 : 0};
      else if (const int64_t* i = std::get_if<int64_t>(&wert)) art = "i", gespeichert = *i;
      else if (const double* d = std::get_if<double>(&wert)) art = "f", gespeichert = *d;
      else art = "s", gespeichert = std::get<std::string>(wert);
      TAbfrage(m_db, "INSERT INTO ProductProperty (ProductID, Name, Kind, Value) VALUES (?, ?, ?, ?)",
               {produkt.ID, name, art, gespeichert})
          .Ausfuehren();
    }
    for (const std::string& land : produkt.Laender)
      TAbfrage(m_db, "INSERT OR IGNORE INTO Availability (ProductID, Isocode) VALUES (?, ?)", {produkt.ID, land})
          .Ausfuehren();
    transaktion.Bestaetige();
    // Set only after the commit, so that a failed save does not leave the object with a time that
    // the file does not have.
    produkt.UpdatedAt = zeit;
  }

  // Nothing to do, because lade has already filled the properties and countries of the products it
  // returns.
  void InitializeCollectionsOf(TProdukt&) override {}

  // An unknown ID or a product of the database matches no row and passes without an error.
  void DeleteUserdefinedProductByID(const std::string& id) override {
    TAbfrage(m_db, "DELETE FROM Product WHERE ID = ? AND Userdefined = 1", {id}).Ausfuehren();
  }

  // Deletes the company's user-defined products in every repository, then the company if none are
  // left. With three user-defined products and one of the database, the three go and the company
  // stays for the fourth. For a company that is not user-defined nothing is deleted.
  void DeleteUserdefinedCompanyByID(const std::string& id) override {
    TTransaktion transaktion(m_db);
    if (TAbfrage(m_db, "SELECT 1 FROM Company WHERE ID = ? AND Userdefined = 1", {id}).Schritt()) {
      TAbfrage(m_db, "DELETE FROM Product WHERE CompanyID = ? AND Userdefined = 1", {id}).Ausfuehren();
      // A company that still owns products stays.
      TAbfrage(m_db,
               "DELETE FROM Company WHERE ID = ? AND Userdefined = 1 AND NOT EXISTS "
               "(SELECT 1 FROM Product WHERE CompanyID = Company.ID)",
               {id})
          .Ausfuehren();
    }
    transaktion.Bestaetige();
  }

  // Countries add up as alternatives: after "DE" and "AT" a product available in only one of them
  // passes. A repeated code is dropped, so it adds no further placeholder.
  void AddExclusiveAvailabilityFilterByCountryIsocode(const std::string& isocode) override {
    for (const std::string& land : m_laender)
      if (land == isocode) return;
    m_laender.push_back(isocode);
  }

  void ClearExclusiveAvailabilityFilter() override { m_laender.clear(); }

  std::vector<std::string> ProductTypes() override { return m_typen; }

  std::vector<TReferenzflaeche> GetAllReferenceAreaElements() override { return referenzflaechen("", {}); }
  std::optional<TReferenzflaeche> GetReferenceArea(int32_t id) override {
    // The condition starts with a space because it is appended directly to the table name. The ID
    // is widened to int64_t, the integer type of TWert.
    auto liste = referenzflaechen(" WHERE ID = ?", {int64_t{id}});
    return liste.empty() ? std::nullopt : std::optional(liste.front());
  }
  std::vector<TZusatzheizung> GetAllBackupHeatElements() override { return zusatzheizungen("", {}); }
  std::optional<TZusatzheizung> GetBackupHeat(int32_t id) override {
    auto liste = zusatzheizungen(" WHERE ID = ?", {int64_t{id}});
    return liste.empty() ? std::nullopt : std::optional(liste.front());
  }
  std::vector<TBrennermodulation> GetAllBurnerModulationElements() override { return brennerarten("", {}); }
  std::optional<TBrennermodulation> GetBurnerModulation(int32_t id) override {
    auto liste = brennerarten(" WHERE ID = ?", {int64_t{id}});
    return liste.empty() ? std::nullopt : std::optional(liste.front());
  }
  // Finds the kind by its name, apart from ASCII case, and not by a number as the lookups above
  // do.
  std::optional<TLuftkollektorart> GetAircollectorType(const std::string& schluessel) override {
    TAbfrage abfrage(m_db, "SELECT ID, Name FROM AirCollectorType WHERE Name = ? COLLATE NOCASE", {schluessel});
    if (!abfrage.Schritt()) return std::nullopt;
    return TLuftkollektorart{static_cast<int32_t>(abfrage.Ganz(0)), abfrage.Text(1)};
  }

 private:
  // The conditions of the drain-back and availability filters on the product
  // `p`, with their values appended.
  std::string filterBedingung(std::vector<TWert>& werte) const {
    // The text starts with " AND", so it must follow an existing condition. EXISTS keeps a product
    // to one row even if several of its countries match, where a join would repeat it.
    std::string sql;
    // A product without the property fails the test just like one whose value is false.
    if (Drainback)
      sql += " AND EXISTS (SELECT 1 FROM ProductProperty d WHERE d.ProductID = p.ID AND d.Name = 'Drainback' "
             "AND d.Value = 1)";
    if (!m_laender.empty()) {
      // The values must be appended in placeholder order. For a company's products with two
      // countries, parameters 1 and 2 are m_art and the company ID, and 3 and 4 are the countries.
      sql += " AND EXISTS (SELECT 1 FROM Availability a WHERE a.ProductID = p.ID AND a.Isocode IN (" +
             platzhalter(m_laender.size()) + "))";
      werte.insert(werte.end(), m_laender.begin(), m_laender.end());
    }
    return sql;
  }

  // `bedingung` must begin with WHERE and bring its values in `werte`. That list is taken by value
  // because the filter appends to it, and the SQL text is built before the list is bound.
  // `gefiltert` is false for lookups of a single product.
  TProduktliste lade(const std::string& bedingung, std::vector<TWert> werte, bool gefiltert) {
    const std::string sql =
        KopfSpalten + bedingung + (gefiltert ? filterBedingung(werte) : std::string()) + " ORDER BY c.Name, p.Name";
    TProduktliste liste;
    {
      TAbfrage abfrage(m_db, sql, werte);
      while (abfrage.Schritt()) {
        auto produkt = std::make_shared<TProdukt>();
        produkt->ID = abfrage.Text(0);
        produkt->Name = abfrage.Text(1);
        produkt->ProductType = abfrage.Text(2);
        produkt->Userdefined = abfrage.Ganz(3) != 0;
        produkt->UpdatedAt = abfrage.Text(4);
        produkt->Company = LeseFirma(abfrage, 5);
        liste.push_back(std::move(produkt));
      }
    }
    // Runs after the head statement has been finalized, so that no outer query stays open. Each
    // product costs a query for properties, one for countries and up to two for kind names: 100
    // products can take 401 queries.
    for (auto& produkt : liste) ladeEigenschaften(*produkt);
    return liste;
  }

  // Fills a freshly created product. The countries are appended, so a second call on the same
  // object would list them twice.
  void ladeEigenschaften(TProdukt& produkt) {
    TAbfrage abfrage(m_db, "SELECT Name, Kind, Value FROM ProductProperty WHERE ProductID = ?", {produkt.ID});
    while (abfrage.Schritt()) {
      const std::string art = abfrage.Text(1);
      if (art == "b") produkt.SetPropertyValue(abfrage.Text(0), abfrage.Ganz(2) != 0);
      else if (art == "i") produkt.SetPropertyValue(abfrage.Text(0), abfrage.Ganz(2));
      else if (art == "f") produkt.SetPropertyValue(abfrage.Text(0), abfrage.Zahl(2));
      else produkt.SetPropertyValue(abfrage.Text(0), abfrage.Text(2));
    }
    // The names of the kinds, for the lists and editors that show them.
    for (const TArtverweis& a : Artverweise) {
      // This must follow the loop above, which loads the IDs. A missing property, one that is not
      // an integer or an ID without a row in the kind table leaves the name unset.
      if (!produkt.HasProperty(a.Eigenschaft)) continue;
      if (const auto* id = std::get_if<int64_t>(&produkt.GetPropertyValue(a.Eigenschaft))) {
        TAbfrage art(m_db, a.Abfrage, {*id});
        if (art.Schritt()) produkt.SetPropertyValue(a.NamensEigenschaft, art.Text(0));
      }
    }
    TAbfrage laender(m_db, "SELECT Isocode FROM Availability WHERE ProductID = ? ORDER BY Isocode", {produkt.ID});
    while (laender.Schritt()) produkt.Laender.push_back(laender.Text(0));
  }

  // The query must select ID, Name, Kurzbezeichnung, Webseite and Userdefined first and in this
  // order, since LeseFirma reads by position from column 0.
  TFirmenliste firmen(const std::string& sql, const std::vector<TWert>& werte) {
    TFirmenliste liste;
    TAbfrage abfrage(m_db, sql, werte);
    while (abfrage.Schritt())
      liste.push_back(LeseFirma(abfrage, 0));
    return liste;
  }

  bool firmaGespeichert(const std::string& id) {
    return TAbfrage(m_db, "SELECT 1 FROM Company WHERE ID = ?", {id}).Schritt();
  }

  // Opens no transaction itself, because SQLite does not nest BEGIN: the callers hold one. An ID
  // that is not valid is replaced in the caller's object, which then keeps the new one.
  void speichereFirma(TFirma& firma) {
    if (!firma.Userdefined)
      throw QuelException(FehlerProduktdatenbank, "Unternehmen der Datenbank koennen nicht geaendert werden");
    if (!IstProduktID(firma.ID)) firma.ID = NeueProduktID();
    TAbfrage(m_db,
             "INSERT INTO Company (ID, Name, Kurzbezeichnung, Webseite, Userdefined) VALUES (?, ?, ?, ?, 1) "
             "ON CONFLICT (ID) DO UPDATE SET Name = excluded.Name, Kurzbezeichnung = excluded.Kurzbezeichnung, "
             "Webseite = excluded.Webseite WHERE Company.Userdefined = 1",
             {firma.ID, firma.Name, firma.Kurzbezeichnung, firma.Webseite})
        .Ausfuehren();
    // Zero rows changed means that the ID belongs to a stored company that is not user-defined,
    // although the object claimed to be.
    if (sqlite3_changes(m_db.Handle()) == 0)
      throw QuelException(FehlerProduktdatenbank, "Unternehmen der Datenbank koennen nicht geaendert werden");
  }

  std::vector<TReferenzflaeche> referenzflaechen(const std::string& bedingung, const std::vector<TWert>& werte) {
    std::vector<TReferenzflaeche> liste;
    TAbfrage abfrage(m_db, "SELECT ID, Name FROM ReferenceArea" + bedingung + " ORDER BY ID", werte);
    while (abfrage.Schritt()) liste.push_back({static_cast<int32_t>(abfrage.Ganz(0)), abfrage.Text(1)});
    return liste;
  }

  std::vector<TBrennermodulation> brennerarten(const std::string& bedingung, const std::vector<TWert>& werte) {
    std::vector<TBrennermodulation> liste;
    TAbfrage abfrage(m_db, "SELECT ID, Kennung, Name FROM BurnerModulation" + bedingung + " ORDER BY ID", werte);
    while (abfrage.Schritt())
      liste.push_back(
          {static_cast<int32_t>(abfrage.Ganz(0)), static_cast<int32_t>(abfrage.Ganz(1)), abfrage.Text(2)});
    return liste;
  }

  std::vector<TZusatzheizung> zusatzheizungen(const std::string& bedingung, const std::vector<TWert>& werte) {
    std::vector<TZusatzheizung> liste;
    TAbfrage abfrage(m_db, "SELECT ID, Kennung, Name FROM BackupHeat" + bedingung + " ORDER BY ID", werte);
    while (abfrage.Schritt())
      liste.push_back(
          {static_cast<int32_t>(abfrage.Ganz(0)), static_cast<int32_t>(abfrage.Ganz(1)), abfrage.Text(2)});
    return liste;
  }

  TVerbindung m_db;
  std::string m_art;
  std::vector<std::string> m_typen;
  std::vector<std::string> m_laender;
};

// These lists are what ProductTypes returns for the repositories. Saving does not check a
// product's type against them.
const std::vector<std::string> Kollektortypen{"Absorbermatte", "Flachkollektor", "Roehrenkollektor"};
const std::vector<std::string> Luftkollektortypen{"Verglast", "VerglastPVBetriebenerVentilator",
                                                  "VerglastPVBetriebenerInternerVentilator",
                                                  "VerglastInternerVentilator"};
const std::vector<std::string> Kesseltypen{"Standardkessel", "Waermepumpe", "Durchlauferhitzer", "Gaskessel",
                                           "Gasbrennwertkessel", "Gastherme", "Oelkessel", "Oelbrennwertkessel",
                                           "Oeltherme", "Holzkessel", "Festbrennstoffkessel", "Pelletkessel",
                                           "Fernwaerme", "BHKW"};

// Holds no state: every repository it creates has a connection of its own and can outlive the
// facade.
class TSqliteFassade : public TDatenbankFassade {
 public:
  void CheckDatabase(const std::string& datei, const std::string&) override {
    // Outside the try block, so that a missing file is reported as such and not as a wrong
    // version.
    TVerbindung verbindung(datei);
    int64_t version = -1;
    try {
      TAbfrage abfrage(verbindung, "SELECT Version FROM Schemaversion");
      if (abfrage.Schritt()) version = abfrage.Ganz(0);
    } catch (const QuelException&) {
      version = -1;
    }
    if (version != ProduktdatenbankVersion)
      throw QuelException::Fmt(FehlerProduktdatenbank, "Die Datei %s ist keine Produktdatenbank der Version %s",
                               {datei, std::to_string(ProduktdatenbankVersion)});
  }
  std::unique_ptr<TRepository> CreateCollectorRepository(const std::string& datei, const std::string&) override {
    return std::make_unique<TSqliteRepository>(datei, "Collector", Kollektortypen);
  }
  std::unique_ptr<TRepository> CreateAirCollectorRepository(const std::string& datei, const std::string&) override {
    return std::make_unique<TSqliteRepository>(datei, "AirCollector", Luftkollektortypen);
  }
  std::unique_ptr<TRepository> CreateBoilerRepository(const std::string& datei, const std::string&) override {
    return std::make_unique<TSqliteRepository>(datei, "Boiler", Kesseltypen);
  }
  std::unique_ptr<TRepository> CreateHeatpumpRepository(const std::string& datei, const std::string&) override {
    // Heat pumps have no list of types, so ProductTypes returns an empty one.
    return std::make_unique<TSqliteRepository>(datei, "Heatpump", std::vector<std::string>{});
  }
  std::unique_ptr<TSystemTemplateRepository> CreateSystemTemplateRepository(const std::string& datei,
                                                                            const std::string&) override {
    return ErzeugeSqliteSchablonenRepository(datei);
  }
};

}  // namespace

std::unique_ptr<TDatenbankFassade> ErzeugeSqliteFassade() { return std::make_unique<TSqliteFassade>(); }

// Hands over the function, not a facade, so no database file is opened here.
void RegistriereProduktdatenbank() { SetzeFassadenFabrik(ErzeugeSqliteFassade); }
