// produkt.h: a product of the product database and its company.
//
// A product carries its head (ID, name, type, company, whether it is the
// user's own) and any number of named properties, each a truth value, a whole
// number, a number or a text. IDs are GUID texts.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class TFirma {
 public:
  std::string ID;
  std::string Name;
  std::string Kurzbezeichnung;
  std::string Webseite;
  bool Userdefined = false;
};

using TEigenschaftswert = std::variant<bool, int64_t, double, std::string>;
// Property names compare without regard to letter case: "Iam50grad" names
// the property a record stores as "Iam50Grad".
struct TNamensvergleich {
  bool operator()(const std::string& a, const std::string& b) const;
};
using TEigenschaften = std::map<std::string, TEigenschaftswert, TNamensvergleich>;

class TProdukt {
 public:
  std::string ID;
  std::string Name;
  std::string ProductType;
  bool Userdefined = false;
  std::shared_ptr<TFirma> Company;
  // The time of the last saving, "YYYY-MM-DD hh:mm:ss" UTC; empty before.
  std::string UpdatedAt;
  // The ISO codes of the countries where the product is available.
  std::vector<std::string> Laender;

  // The company's name; empty without a company.
  std::string CompanyName() const;

  bool HasProperty(const std::string& name) const;
  // The value of the property; raises std::runtime_error for a property the
  // product does not have.
  const TEigenschaftswert& GetPropertyValue(const std::string& name) const;
  // The value as text: the head fields by their names ("ID", "Name",
  // "ProductType", "Userdefined", "CompanyName", "UpdatedAt"), truth values as
  // "True"/"False", numbers with a decimal point; empty for a property the
  // product does not have.
  std::string GetPropertyValueAsString(const std::string& name) const;
  // A missing property reads as 0 or false; a text is not converted.
  double Zahl(const std::string& name) const;
  bool Wahr(const std::string& name) const;
  // A property the product has keeps the spelling of its name.
  void SetPropertyValue(const std::string& name, TEigenschaftswert wert);
  const TEigenschaften& Properties() const { return m_eigenschaften; }

  // A new product with every value of this one under a new name and a new
  // ID, user-defined when asked, not yet saved.
  std::shared_ptr<TProdukt> CopyWithName(const std::string& name, bool nutzerdefiniert) const;

 private:
  TEigenschaften m_eigenschaften;
};

using TProduktliste = std::vector<std::shared_ptr<TProdukt>>;
using TFirmenliste = std::vector<std::shared_ptr<TFirma>>;

// A new random GUID text (36 characters, lower case).
std::string NeueProduktID();
// Whether the text is a GUID of the form 8-4-4-4-12 hexadecimal digits.
bool IstProduktID(const std::string& text);
