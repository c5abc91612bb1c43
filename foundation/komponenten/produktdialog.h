// produktdialog.h: the configuration a product-database dialog is opened
// with, and the columns of its product grid.
//
// The selection dialog and the product editor are written once for every
// kind of product; what differs between kinds (product types, grid columns,
// captions, how values are shown, which certificates a product earns, which
// companies may be shown) comes from a configuration derived from
// TAbstractDatabaseDialogConfig. Components add their filters to it before
// the dialog opens; the dialog itself belongs to the component libraries.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class TProdukt;

// A list of "key=value" lines: product-type keys of the database and the
// msgids of their display names.
using TSchluesselListe = std::vector<std::string>;

class TDatabaseDialogConfigHelper {
 public:
  // The translated value of the line whose key it is; raises
  // std::runtime_error "Produktklasse %s ist unbekannt!" otherwise.
  static std::string GetValueByKey(const std::string& schluessel, const TSchluesselListe& liste);
  // The key of the first line whose translated value is the display name;
  // raises std::runtime_error otherwise.
  static std::string GetKeyByValue(const std::string& anzeige, const TSchluesselListe& liste);
};

// One column of the product grid.
class TGridColumnConfig {
 public:
  static TGridColumnConfig CreateWithUnit(const std::string& caption, const std::string& feld, bool iconspalte,
                                          bool rechtsbuendig, const std::string& groesse, int32_t bezugsgroesse);
  static TGridColumnConfig CreateInternal(const std::string& feld, bool intern);
  static TGridColumnConfig Create(const std::string& caption, const std::string& feld);

  bool HasUnit() const { return !Groesse.empty(); }
  // The unit table chooses the unit for values of the reference magnitude.
  bool UsesAutomaticUnit() const { return Bezugsgroesse != 1; }
  // The untranslated display unit; empty without a quantity.
  std::string GetUnitText() const;

  std::string Caption;        // translated header text
  std::string Feldname;       // product property whose text fills the column
  std::string Groesse;        // quantity key of the unit table; empty: the text as it is
  int32_t Bezugsgroesse = 0;  // 1: the user's display unit; else automatic for that magnitude
  bool Intern = false;        // filled by the dialog itself
  bool Iconspalte = false;    // certificate icons instead of text
  bool Rechtsbuendig = false;
};

using TGridColumns = std::vector<TGridColumnConfig>;
// Certificate icon numbers: 1 test report, 2 Solar Keymark.
using TZertifikate = std::set<int>;

class TAbstractDatabaseDialogConfig {
 public:
  virtual ~TAbstractDatabaseDialogConfig() = default;

  // False without product types; raises "Produktklasse "<key>" ist
  // unbekannt!" for a key not in the list; otherwise true.
  virtual bool CheckProductType(const std::string& schluessel) const;
  virtual std::string GetProductTypeName(const std::string& schluessel) const;
  virtual std::string GetProductTypeKey(const std::string& anzeige) const;
  virtual std::string GetProductCaption() const;
  // A file of the database-icons folder; empty: none.
  virtual std::string GetProductIconFile() const { return {}; }
  virtual void AddGridColumns(TGridColumns& spalten) const = 0;
  // Appends the display name of every product type, in list order.
  virtual void AddProductTypeNames(std::vector<std::string>& namen) const;
  virtual void SetProductTypes(TSchluesselListe typen) { m_produkttypen = std::move(typen); }
  virtual const TSchluesselListe& GetProductTypes() const { return m_produkttypen; }
  // The company-name list is the manufacturer filter.
  virtual void SetCompanyNames(std::vector<std::string> namen) { Herstellerfilter = std::move(namen); }
  virtual const std::vector<std::string>& GetCompanyNames() const { return Herstellerfilter; }
  virtual std::string GetDialogCaption() const = 0;
  // The text a grid cell shows for the field's value.
  virtual std::string GetDisplayValue(const std::string& feld, const std::string& wert) const;
  // "Ja" for "true", "Nein" for "false" (trimmed, any letter case), else "".
  virtual std::string GetYesNoText(const std::string& wert) const;
  virtual void GetCertificateFlags(const std::string& feld, const TProdukt& produkt, TZertifikate& flags) const;
  // Keeps the product types of those keys, in their order; other keys are
  // dropped.
  virtual void RestrictProductTypes(const std::vector<std::string>& schluessel);
  virtual bool HasProductType(const std::string& schluessel) const;
  // True for an empty list; otherwise when the name is in it (letter case
  // ignored).
  virtual bool IsCompanyAllowed(const std::string& name) const;

  // Manufacturers whose products the dialog offers; empty = all.
  std::vector<std::string> Herstellerfilter;

 protected:
  TSchluesselListe m_produkttypen;
};

class TRepository;
class TAbstractParameterDialogBuilder;

// What a component hands the product selection dialog ("TDlgComponentSelection"
// in the table of component dialogs) and what the dialog answers.
struct TProduktauswahl {
  TRepository* Repository = nullptr;
  std::string Favoritendatei;
  int32_t Region = 0;  // 0 none, 1 North America
  TAbstractDatabaseDialogConfig* Konfiguration = nullptr;
  TAbstractParameterDialogBuilder* Builder = nullptr;  // nullptr: products are not edited
  bool Auswahl = true;                                 // a product may be chosen
  bool ImportExport = true;                            // the user's products may be exported and imported
  // The chosen product, after the result mrOk.
  std::shared_ptr<TProdukt> Produkt;
};

class TAbstractKomp;

// Whether the product database is ready for a component's choice; when it is
// not, the user is told so.
bool ProduktdatenbankBereit();

// The product selection of a component's "choose from the database" over the
// repository, with the product editor of the builder class when a dialog
// library registered one (otherwise products are shown, not edited); `modus`
// 0 only shows them. The chosen product, or nullptr when none was chosen.
std::shared_ptr<TProdukt> WaehleProdukt(TAbstractKomp& komponente, TRepository& repository,
                                        TAbstractDatabaseDialogConfig& konfiguration, int32_t modus,
                                        std::string_view builderklasse);
