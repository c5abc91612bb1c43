#include "foundation/produkte/marshaller.h"

#include <algorithm>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/fehler.h"

namespace {

using json = nlohmann::json;

constexpr const char* Formatname = "quel-produkte";
constexpr int Formatversion = 1;
// A larger file is no export of ours [bytes].
constexpr size_t GroessteDatei = size_t{64} << 20;

json wertAlsJson(const TEigenschaftswert& wert) {
  if (const bool* b = std::get_if<bool>(&wert)) return *b;
  if (const int64_t* i = std::get_if<int64_t>(&wert)) return *i;
  if (const double* d = std::get_if<double>(&wert)) return *d;
  return std::get<std::string>(wert);
}

[[noreturn]] void ungueltig(const std::string& datei, const std::string& grund) {
  throw QuelException::Fmt(FehlerProduktdatei, "Die Datei %s ist keine gueltige Produktdatei: %s", {datei, grund});
}

// The kind a property's value must have: 'b', 'i', 'f' or 's'.
char art(const TEigenschaftswert& wert) {
  if (std::holds_alternative<bool>(wert)) return 'b';
  if (std::holds_alternative<int64_t>(wert)) return 'i';
  if (std::holds_alternative<double>(wert)) return 'f';
  return 's';
}

std::string text(const json& objekt, const char* feld, const std::string& datei) {
  const auto stelle = objekt.find(feld);
  if (stelle == objekt.end() || !stelle->is_string()) ungueltig(datei, std::string("\"") + feld + "\" fehlt");
  return stelle->get<std::string>();
}

}  // namespace

void TMarshaller::ExportProductsByIDs(TRepository& repository, const std::vector<std::string>& ids) const {
  json firmen = json::array(), produkte = json::array();
  std::map<std::string, bool> firmaDabei;
  for (const std::string& id : ids) {
    const std::shared_ptr<TProdukt> produkt = repository.GetProductByID(id);
    if (!produkt) continue;
    json eigenschaften = json::object();
    for (const auto& [name, wert] : produkt->Properties()) eigenschaften[name] = wertAlsJson(wert);
    produkte.push_back({{"ID", produkt->ID},
                        {"Name", produkt->Name},
                        {"ProductType", produkt->ProductType},
                        {"CompanyID", produkt->Company ? produkt->Company->ID : std::string()},
                        {"Countries", produkt->Laender},
                        {"Properties", eigenschaften}});
    if (produkt->Company && !firmaDabei[produkt->Company->ID]) {
      firmaDabei[produkt->Company->ID] = true;
      const TFirma& f = *produkt->Company;
      firmen.push_back(
          {{"ID", f.ID}, {"Name", f.Name}, {"Kurzbezeichnung", f.Kurzbezeichnung}, {"Webseite", f.Webseite}});
    }
  }
  const json dokument = {
      {"Format", Formatname}, {"Version", Formatversion}, {"Companies", firmen}, {"Products", produkte}};
  try {
    SchreibeDateiSicher(Filename, dokument.dump(2));
  } catch (const std::exception& e) {
    throw QuelException::Fmt(FehlerProduktdatei, "Die Datei %s kann nicht geschrieben werden: %s",
                             {Filename, e.what()});
  }
}

size_t TMarshaller::ImportUserdefiniedProducts(TRepository& repository) const {
  std::optional<std::string> inhalt;
  try {
    inhalt = LeseTextdatei(Filename, GroessteDatei);
  } catch (const QuelException& fehler) {
    throw QuelException::Fmt(FehlerProduktdatei, "%s", {std::string(fehler.what())});
  }
  if (!inhalt) throw QuelException::Fmt(FehlerProduktdatei, "Die Datei %s kann nicht gelesen werden", {Filename});
  const json dokument = json::parse(*inhalt, nullptr, false);
  if (dokument.is_discarded() || !dokument.is_object()) ungueltig(Filename, "kein JSON-Dokument");
  // Each value's kind is checked before it is taken: a conversion of a value
  // of another kind would raise json's own error.
  const auto format = dokument.find("Format"), version = dokument.find("Version");
  if (format == dokument.end() || !format->is_string() || format->get<std::string>() != Formatname ||
      version == dokument.end() || !version->is_number_integer() || version->get<int64_t>() != Formatversion)
    ungueltig(Filename, "unbekanntes Format");
  if (!dokument.contains("Companies") || !dokument["Companies"].is_array() || !dokument.contains("Products") ||
      !dokument["Products"].is_array())
    ungueltig(Filename, "Unternehmen oder Produkte fehlen");

  // Companies of the file by their ID.
  std::map<std::string, TFirma> dateiFirmen;
  for (const json& f : dokument["Companies"]) {
    if (!f.is_object()) ungueltig(Filename, "Unternehmen");
    TFirma firma{text(f, "ID", Filename), text(f, "Name", Filename), text(f, "Kurzbezeichnung", Filename),
                 text(f, "Webseite", Filename), true};
    if (!IstProduktID(firma.ID)) ungueltig(Filename, "ID " + firma.ID);
    if (firma.Name.empty()) ungueltig(Filename, "Unternehmen ohne Namen");
    dateiFirmen[firma.ID] = firma;
  }

  // The kinds of the properties that the repository's products of each type
  // hold.
  const std::vector<std::string> typen = repository.ProductTypes();
  std::map<std::string, std::map<std::string, char>> arten;
  for (const auto& produkt : repository.GetProductsByCompanyNames({}))
    for (const auto& [name, wert] : produkt->Properties()) arten[produkt->ProductType].emplace(name, art(wert));

  std::vector<TProdukt> produkte;
  for (const json& p : dokument["Products"]) {
    if (!p.is_object()) ungueltig(Filename, "Produkt");
    TProdukt produkt;
    produkt.ID = text(p, "ID", Filename);
    produkt.Name = text(p, "Name", Filename);
    produkt.ProductType = text(p, "ProductType", Filename);
    produkt.Userdefined = true;
    if (!IstProduktID(produkt.ID)) ungueltig(Filename, "ID " + produkt.ID);
    if (produkt.Name.empty()) ungueltig(Filename, "Produkt ohne Namen");
    if (std::find(typen.begin(), typen.end(), produkt.ProductType) == typen.end())
      ungueltig(Filename, "Produkttyp " + produkt.ProductType);
    const auto firma = dateiFirmen.find(text(p, "CompanyID", Filename));
    if (firma == dateiFirmen.end()) ungueltig(Filename, "Unternehmen des Produkts " + produkt.Name);
    produkt.Company = std::make_shared<TFirma>(firma->second);
    if (p.contains("Countries")) {
      if (!p["Countries"].is_array()) ungueltig(Filename, "Countries");
      for (const json& land : p["Countries"]) {
        if (!land.is_string() || land.get<std::string>().size() != 3) ungueltig(Filename, "Countries");
        produkt.Laender.push_back(land.get<std::string>());
      }
    }
    if (!p.contains("Properties") || !p["Properties"].is_object()) ungueltig(Filename, "Properties");
    const auto& erlaubt = arten[produkt.ProductType];
    for (const auto& [name, wert] : p["Properties"].items()) {
      const auto stelle = erlaubt.find(name);
      if (stelle == erlaubt.end()) ungueltig(Filename, "Eigenschaft " + name);
      const char soll = stelle->second;
      if (soll == 'b' && wert.is_boolean()) produkt.SetPropertyValue(name, wert.get<bool>());
      else if (soll == 'i' && wert.is_number_integer()) produkt.SetPropertyValue(name, wert.get<int64_t>());
      else if (soll == 'f' && wert.is_number() && !wert.is_boolean()) produkt.SetPropertyValue(name, wert.get<double>());
      else if (soll == 's' && wert.is_string()) produkt.SetPropertyValue(name, wert.get<std::string>());
      else ungueltig(Filename, "Wert der Eigenschaft " + name);
    }
    produkte.push_back(std::move(produkt));
  }

  // Everything is valid: store. A company of an existing name is the stored
  // one; the products of one file company share one company object.
  std::map<std::string, std::shared_ptr<TFirma>> firmen;
  for (TProdukt& produkt : produkte) {
    std::shared_ptr<TFirma>& firma = firmen[produkt.Company->ID];
    if (!firma) {
      firma = repository.GetCompanyByName(produkt.Company->Name);
      if (!firma) {
        firma = std::make_shared<TFirma>(*produkt.Company);
        if (repository.GetCompanyByID(firma->ID)) firma->ID = NeueProduktID();
        repository.SaveOrUpdateCompany(*firma);
      }
    }
    produkt.Company = firma;
    const std::shared_ptr<TProdukt> vorhanden = repository.GetProductByID(produkt.ID);
    if (vorhanden && !vorhanden->Userdefined) produkt.ID = NeueProduktID();
    repository.SaveOrUpdateProduct(produkt);
  }
  return produkte.size();
}
