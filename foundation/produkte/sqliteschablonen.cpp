/*
 * Reads system templates with their companies from the SQLite product database; nothing here
 * writes. The public queries differ only in their condition and meet in lade, which turns rows
 * into objects. List queries pass through liste, which hides templates of modules that are
 * switched off and fixes the order, while the two lookups of a single template go to lade directly
 * and ignore the modules.
 */
#include "foundation/produkte/sqliteschablonen.h"

#include "foundation/produkte/sqliteverbindung.h"

namespace {

using namespace sqliteprodukte;

// lade reads these by position: 0 to 2 are texts, 3 to 12 the ten flags, 13 and 14 the file names
// and 15 to 19 the company. A change here needs the same change there.
constexpr const char* Spalten =
    "SELECT t.ID, t.Description, t.Name, t.Trinkwarmwasser, t.Heizung, t.Schwimmbad, t.Prozesswaerme, "
    "t.Luftkollektor, t.Nahwaerme, t.Pufferspeicher, t.Kuehlung, t.Schwimmbadsystem, t.Grossanlage, "
    "t.PictureFilename, t.TemplateFilename, c.ID, c.Name, c.Kurzbezeichnung, c.Webseite, c.Userdefined "
    "FROM SystemTemplate t JOIN Company c ON c.ID = t.CompanyID ";
// The ID at the end decides between equal names and descriptions, so the order, and with it the
// row that LIMIT 1 picks, does not vary.
constexpr const char* Reihenfolge = " ORDER BY c.Name COLLATE NOCASE, t.Description COLLATE NOCASE, t.ID";

// The conditions of the load queries: every service switched on.
std::string lastenBedingung(const TVersorgteLasten& lasten) {
  // A service that is off adds nothing and excludes nothing. Heizung and Kuehlung give " AND
  // t.Heizung = 1 AND t.Kuehlung = 1", which a template that also serves a swimming pool still
  // meets. With no service on, the text is empty and every template matches.
  const struct {
    bool an;
    const char* spalte;
  } dienste[] = {
      {lasten.Trinkwarmwasser, "Trinkwarmwasser"}, {lasten.Heizung, "Heizung"},
      {lasten.Schwimmbad, "Schwimmbad"},           {lasten.Prozesswaerme, "Prozesswaerme"},
      {lasten.Nahwaerme, "Nahwaerme"},             {lasten.Pufferspeicher, "Pufferspeicher"},
      {lasten.Luftkollektor, "Luftkollektor"},     {lasten.Kuehlung, "Kuehlung"},
  };
  std::string sql;
  for (const auto& d : dienste)
    if (d.an) sql += std::string(" AND t.") + d.spalte + " = 1";
  return sql;
}

class TSqliteSchablonen : public TSystemTemplateRepository {
 public:
  explicit TSqliteSchablonen(const std::string& datei) : m_db(datei) {}

  // The modules' condition sits inside the subquery: a company whose templates all belong to
  // switched-off modules is not listed, as choosing it would give an empty list.
  TFirmenliste GetCompanies() override {
    TFirmenliste liste;
    TAbfrage abfrage(m_db,
                     "SELECT c.ID, c.Name, c.Kurzbezeichnung, c.Webseite, c.Userdefined FROM Company c WHERE "
                     "EXISTS (SELECT 1 FROM SystemTemplate t WHERE t.CompanyID = c.ID" +
                         modulBedingung() + ") ORDER BY c.Name COLLATE NOCASE");
    while (abfrage.Schritt())
      liste.push_back(LeseFirma(abfrage, 0));
    return liste;
  }

  // "WHERE 1" is true for each row and gives the appended " AND" conditions something to follow.
  TSystemTemplateListe GetSystemTemplates() override { return liste("WHERE 1", {}); }

  TSystemTemplateListe GetSystemTemplatesByCompanyID(const std::string& firmenID) override {
    return liste("WHERE t.CompanyID = ?", {firmenID});
  }

  TSystemTemplateListe GetSystemTemplatesByCompanyNames(const std::vector<std::string>& namen) override {
    // No names means no restriction by company; an empty list of IDs, in contrast, finds nothing.
    if (namen.empty()) return GetSystemTemplates();
    return liste("WHERE c.Name COLLATE NOCASE IN (" + platzhalter(namen.size()) + ")",
                 std::vector<TWert>(namen.begin(), namen.end()));
  }

  TSystemTemplateListe GetSystemTemplatesForSolarSupportedLoads(const TVersorgteLasten& lasten) override {
    return liste("WHERE 1" + lastenBedingung(lasten), {});
  }

  TSystemTemplateListe GetSystemTemplatesForCompanyIDAndSolarSupportedLoads(const std::string& firmenID,
                                                                             const TVersorgteLasten& lasten) override {
    return liste("WHERE t.CompanyID = ?" + lastenBedingung(lasten), {firmenID});
  }

  TSystemTemplateListe GetSystemTemplatesByIDs(const std::vector<std::string>& ids) override {
    if (ids.empty()) return {};
    return liste("WHERE t.ID IN (" + platzhalter(ids.size()) + ")", std::vector<TWert>(ids.begin(), ids.end()));
  }

  // Leaves out the modules' condition, so a template is found by its ID even if its module is
  // switched off.
  std::shared_ptr<TSystemTemplate> GetSystemTemplateByID(const std::string& id) override {
    return erste(lade(std::string(Spalten) + "WHERE t.ID = ?", {id}));
  }

  std::shared_ptr<TSystemTemplate> GetFirstSystemTemplateByName(const std::string& name) override {
    return erste(lade(std::string(Spalten) + "WHERE t.Name = ?" + Reihenfolge + " LIMIT 1", {name}));
  }

 private:
  static std::shared_ptr<TSystemTemplate> erste(const TSystemTemplateListe& liste) {
    return liste.empty() ? nullptr : liste.front();
  }

  // The switches are read anew for each query, so a change takes effect with the next one. With
  // both modules on, the text is empty.
  std::string modulBedingung() const {
    std::string sql;
    if (!EnableSwimmingPoolSystemsModul) sql += " AND t.Schwimmbadsystem = 0";
    if (!EnableLargeScaleSystemsModul) sql += " AND t.Grossanlage = 0";
    return sql;
  }

  // A list query: the modules' condition and the order are added.
  TSystemTemplateListe liste(const std::string& bedingung, const std::vector<TWert>& werte) {
    return lade(Spalten + bedingung + modulBedingung() + Reihenfolge, werte);
  }

  TSystemTemplateListe lade(const std::string& sql, const std::vector<TWert>& werte) {
    TSystemTemplateListe liste;
    TAbfrage abfrage(m_db, sql, werte);
    while (abfrage.Schritt()) {
      auto t = std::make_shared<TSystemTemplate>();
      t->ID = abfrage.Text(0);
      t->Description = abfrage.Text(1);
      t->name = abfrage.Text(2);
      // The pointers must stand in the order of the flag columns in Spalten, because the loop
      // counts the column up from 3 to 12. Two swapped entries would compile and exchange the
      // flags unnoticed.
      bool* flaggen[] = {&t->Trinkwarmwasser, &t->Heizung,        &t->Schwimmbad, &t->Prozesswaerme,
                         &t->Luftkollektor,   &t->Nahwaerme,      &t->Pufferspeicher, &t->Kuehlung,
                         &t->Schwimmbadsystem, &t->Grossanlage};
      int spalte = 3;
      for (bool* flagge : flaggen) *flagge = abfrage.Ganz(spalte++) != 0;
      t->PictureFilename = abfrage.Text(13);
      t->TemplateFilename = abfrage.Text(14);
      t->Company = LeseFirma(abfrage, 15);
      t->CompanyName = t->Company->Name;
      liste.push_back(std::move(t));
    }
    return liste;
  }

  TVerbindung m_db;
};

}  // namespace

// Throws if the file is missing or cannot be opened, since the constructor opens the connection.
std::unique_ptr<TSystemTemplateRepository> ErzeugeSqliteSchablonenRepository(const std::string& datei) {
  return std::make_unique<TSqliteSchablonen>(datei);
}
