/*
 * Keeps a product's typed properties in one map and reads them back as text, number or truth
 * value. GetPropertyValue throws for an absent name, while the converting readers fall back to an
 * empty string, 0 or false. Property lookups use the map's TNamensvergleich ordering, so letter
 * case does not matter there.
 */
#include "foundation/produkte/produkt.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/guid.h"
#include "foundation/kern/stringfunktionen.h"

bool TNamensvergleich::operator()(const std::string& a, const std::string& b) const {
  // The parameters are unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) < std::tolower(y);
  });
}

std::string TProdukt::CompanyName() const { return Company ? Company->Name : std::string(); }

bool TProdukt::HasProperty(const std::string& name) const { return m_eigenschaften.count(name) > 0; }

const TEigenschaftswert& TProdukt::GetPropertyValue(const std::string& name) const {
  const auto stelle = m_eigenschaften.find(name);
  if (stelle == m_eigenschaften.end())
    throw std::runtime_error(Format("Das Produkt \"%s\" hat keine Eigenschaft \"%s\"", {Name, name}));
  return stelle->second;
}

namespace {

std::string alsText(const TEigenschaftswert& wert) {
  if (const bool* b = std::get_if<bool>(&wert)) return *b ? "True" : "False";
  if (const int64_t* i = std::get_if<int64_t>(&wert)) return std::to_string(*i);
  if (const double* d = std::get_if<double>(&wert)) return ZahlTextPunkt(*d);
  return std::get<std::string>(wert);
}

}  // namespace

std::string TProdukt::GetPropertyValueAsString(const std::string& name) const {
  // Head names are matched exactly and before the properties: "ID" gives the field, while "id"
  // falls through to the map lookup.
  if (name == "ID") return ID;
  if (name == "Name") return Name;
  if (name == "ProductType") return ProductType;
  if (name == "Userdefined") return Userdefined ? "True" : "False";
  if (name == "CompanyName") return CompanyName();
  if (name == "UpdatedAt") return UpdatedAt;
  const auto stelle = m_eigenschaften.find(name);
  return stelle == m_eigenschaften.end() ? std::string() : alsText(stelle->second);
}

double TProdukt::Zahl(const std::string& name) const {
  const auto stelle = m_eigenschaften.find(name);
  if (stelle == m_eigenschaften.end()) return 0.0;
  const TEigenschaftswert& wert = stelle->second;
  if (const bool* b = std::get_if<bool>(&wert)) return *b ? 1.0 : 0.0;
  if (const int64_t* i = std::get_if<int64_t>(&wert)) return static_cast<double>(*i);
  if (const double* d = std::get_if<double>(&wert)) return *d;
  return 0.0;
}

bool TProdukt::Wahr(const std::string& name) const {
  const auto stelle = m_eigenschaften.find(name);
  if (stelle == m_eigenschaften.end()) return false;
  if (const bool* b = std::get_if<bool>(&stelle->second)) return *b;
  // A text gives false even when it reads "True", because Zahl returns 0 for it; the whole number
  // 2 gives true.
  return Zahl(name) != 0.0;
}

void TProdukt::SetPropertyValue(const std::string& name, TEigenschaftswert wert) {
  m_eigenschaften[name] = std::move(wert);
}

std::shared_ptr<TProdukt> TProdukt::CopyWithName(const std::string& name, bool nutzerdefiniert) const {
  // The copy gets its own property map but shares the Company object, so a later change to that
  // company's fields shows in both products.
  auto kopie = std::make_shared<TProdukt>(*this);
  kopie->ID = NeueProduktID();
  kopie->Name = name;
  kopie->Userdefined = nutzerdefiniert;
  kopie->UpdatedAt.clear();
  return kopie;
}

std::string NeueProduktID() { return NeueUuid(); }

bool IstProduktID(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    // Groups of 8, 4, 4, 4 and 12 digits put the hyphens at these indexes and add up to 36
    // characters.
    const bool strich = i == 8 || i == 13 || i == 18 || i == 23;
    if (strich ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}
