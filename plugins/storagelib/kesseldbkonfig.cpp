/*
 * Configures the product dialog for boilers. The constructor gives the base class the product
 * types to offer, and the overrides supply the captions, the grid columns and the text of the
 * cells. Columns and cell text are tied together by field name.
 */
#include "plugins/storagelib/kesseldbkonfig.h"

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

TBoilerDBDialogConfig::TBoilerDBDialogConfig() {
  // The part before "=" is a fixed key and only the part after it is translated, so a product type
  // keeps its key when the user changes the language.
  SetProductTypes({"Standardkessel=" + _("Standardkessel"), "Waermepumpe=" + _("WaErmepumpe"),
                   "Durchlauferhitzer=" + _("Durchlauferhitzer"), "Gaskessel=" + _("Gaskessel"),
                   "Gasbrennwertkessel=" + _("Gasbrennwertkessel"), "Gastherme=" + _("Gastherme"),
                   "Oelkessel=" + _("OElkessel"), "Oelbrennwertkessel=" + _("OElbrennwertkessel"),
                   "Oeltherme=" + _("OEltherme"), "Holzkessel=" + _("Holzkessel"),
                   "Festbrennstoffkessel=" + _("Festbrennstoffkessel"), "Pelletkessel=" + _("Pelletkessel"),
                   "Fernwaerme=" + _("FernwaErme"), "BHKW=" + _("BHKW")});
}

std::string TBoilerDBDialogConfig::GetProductCaption() const { return _("Kessel"); }

std::string TBoilerDBDialogConfig::GetDialogCaption() const { return _("Kesselauswahl"); }

void TBoilerDBDialogConfig::AddGridColumns(TGridColumns& spalten) const {
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("Unternehmen"), "CompanyName", false, false, "", 0));
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("Produkttyp"), "ProductType", false, false, "", 0));
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("Produkt"), "Name", false, false, "", 0));
  // The database keeps the power in W; the column shows it for kW.
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("Nennleistung"), "Nennleistung", false, true, "Pth", 1000));
  // The last argument is 1 here against 1000 for the power: the spread is not rescaled.
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("Nennspreizung"), "NennSpreizung", false, true, "T", 1));
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("Brennerart"), "ModulierungsartName", false, false, "", 0));
}

std::string TBoilerDBDialogConfig::GetDisplayValue(const std::string& feld, const std::string& wert) const {
  // The name is trimmed first because a padded one would not match its translation key. The field
  // name must stay the one the last grid column uses.
  if (feld == "ModulierungsartName") return Uebersetze(Trim(wert));
  return TAbstractDatabaseDialogConfig::GetDisplayValue(feld, wert);
}
