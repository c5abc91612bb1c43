#include "foundation/komponenten/produktdialog.h"

#include <stdexcept>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/produkte/produkt.h"

namespace {

std::string schluesselVon(const std::string& zeile) { return zeile.substr(0, zeile.find('=')); }
std::string wertVon(const std::string& zeile) {
  const size_t gleich = zeile.find('=');
  return gleich == std::string::npos ? std::string() : zeile.substr(gleich + 1);
}

const std::string* zeileVon(const std::string& schluessel, const TSchluesselListe& liste) {
  for (const std::string& zeile : liste)
    if (schluesselVon(zeile) == schluessel) return &zeile;
  return nullptr;
}

}  // namespace

std::string TDatabaseDialogConfigHelper::GetValueByKey(const std::string& schluessel, const TSchluesselListe& liste) {
  const std::string* zeile = zeileVon(schluessel, liste);
  if (zeile == nullptr) throw std::runtime_error(Format(_("Produktklasse %s ist unbekannt!"), {schluessel}));
  return _(wertVon(*zeile));
}

std::string TDatabaseDialogConfigHelper::GetKeyByValue(const std::string& anzeige, const TSchluesselListe& liste) {
  for (const std::string& zeile : liste)
    if (_(wertVon(zeile)) == anzeige) return schluesselVon(zeile);
  throw std::runtime_error(
      Format(_("Keine Produktklasse fuEr die lokalisierte Produktbezeichnung %s bestimmbar!!"), {anzeige}));
}

TGridColumnConfig TGridColumnConfig::CreateWithUnit(const std::string& caption, const std::string& feld,
                                                    bool iconspalte, bool rechtsbuendig, const std::string& groesse,
                                                    int32_t bezugsgroesse) {
  TGridColumnConfig s;
  s.Caption = caption;
  s.Feldname = feld;
  s.Iconspalte = iconspalte;
  s.Rechtsbuendig = rechtsbuendig;
  s.Groesse = groesse;
  s.Bezugsgroesse = bezugsgroesse;
  return s;
}

TGridColumnConfig TGridColumnConfig::CreateInternal(const std::string& feld, bool intern) {
  TGridColumnConfig s;
  s.Caption = s.Feldname = feld;
  s.Intern = intern;
  return s;
}

TGridColumnConfig TGridColumnConfig::Create(const std::string& caption, const std::string& feld) {
  TGridColumnConfig s;
  s.Caption = caption;
  s.Feldname = feld;
  return s;
}

std::string TGridColumnConfig::GetUnitText() const {
  if (!HasUnit()) return {};
  if (!UsesAutomaticUnit()) return EinheitVonGroesse(Groesse);
  std::string wert, einheit;
  WertUndEinheit(Groesse, wert, einheit, -1, Bezugsgroesse);
  return einheit;
}

bool TAbstractDatabaseDialogConfig::CheckProductType(const std::string& schluessel) const {
  if (GetProductTypes().empty()) return false;
  if (!HasProductType(schluessel))
    throw std::runtime_error(_("Produktklasse") + " \"" + schluessel + "\" " + _("ist unbekannt!"));
  return true;
}

std::string TAbstractDatabaseDialogConfig::GetProductTypeName(const std::string& schluessel) const {
  return TDatabaseDialogConfigHelper::GetValueByKey(schluessel, GetProductTypes());
}

std::string TAbstractDatabaseDialogConfig::GetProductTypeKey(const std::string& anzeige) const {
  return TDatabaseDialogConfigHelper::GetKeyByValue(anzeige, GetProductTypes());
}

std::string TAbstractDatabaseDialogConfig::GetProductCaption() const { return _("Produkt"); }

void TAbstractDatabaseDialogConfig::AddProductTypeNames(std::vector<std::string>& namen) const {
  for (const std::string& zeile : GetProductTypes()) namen.push_back(_(wertVon(zeile)));
}

std::string TAbstractDatabaseDialogConfig::GetDisplayValue(const std::string& feld, const std::string& wert) const {
  if (feld == "Name") return _(wert);
  if (feld == "ProductType") return GetProductTypeName(wert);
  return wert;
}

std::string TAbstractDatabaseDialogConfig::GetYesNoText(const std::string& wert) const {
  const std::string gross = Grossbuchstaben(Trim(wert));
  if (gross == "TRUE") return _("Ja");
  if (gross == "FALSE") return _("Nein");
  return {};
}

void TAbstractDatabaseDialogConfig::GetCertificateFlags(const std::string& feld, const TProdukt& produkt,
                                                        TZertifikate& flags) const {
  flags.clear();
  if (feld != "Certificates") return;
  if (produkt.Wahr("TestReport")) flags.insert(1);
  if (produkt.Wahr("SolarKeymark")) flags.insert(2);
}

void TAbstractDatabaseDialogConfig::RestrictProductTypes(const std::vector<std::string>& schluessel) {
  TSchluesselListe neu;
  for (const std::string& s : schluessel)
    if (const std::string* zeile = zeileVon(s, GetProductTypes())) neu.push_back(*zeile);
  SetProductTypes(std::move(neu));
}

bool TAbstractDatabaseDialogConfig::HasProductType(const std::string& schluessel) const {
  return zeileVon(schluessel, GetProductTypes()) != nullptr;
}

bool TAbstractDatabaseDialogConfig::IsCompanyAllowed(const std::string& name) const {
  const std::vector<std::string>& namen = GetCompanyNames();
  if (namen.empty()) return true;
  for (const std::string& n : namen)
    if (GleichOhneGross(n, name)) return true;
  return false;
}

bool ProduktdatenbankBereit() {
  if (Pfade().ProduktdatenbankOk) return true;
  MeldungsDialog(
      _("Keine Komponentenauswahl moEglich!") + "\r\n" + _("Die Datenbank konnte nicht initialsiert werden!"), mtError,
      mbOKOnly, 0, mbOK);
  return false;
}

std::shared_ptr<TProdukt> WaehleProdukt(TAbstractKomp& komponente, TRepository& repository,
                                        TAbstractDatabaseDialogConfig& konfiguration, int32_t modus,
                                        std::string_view builderklasse) {
  TProduktauswahl auswahl;
  auswahl.Repository = &repository;
  auswahl.Favoritendatei = Pfade().Favoritendatei;
  auswahl.Region = Pfade().Lokalisierung;
  auswahl.Konfiguration = &konfiguration;
  auswahl.Auswahl = modus != 0;
  auswahl.ImportExport = true;
  const std::shared_ptr<TAbstractParameterDialogBuilder> builder = ErzeugeProduktbuilder(builderklasse);
  auswahl.Builder = builder.get();
  int32_t code = -10;
  OeffneKomponentendialog("TDlgComponentSelection", komponente, code, &auswahl);
  return code == mrOk ? auswahl.Produkt : nullptr;
}
