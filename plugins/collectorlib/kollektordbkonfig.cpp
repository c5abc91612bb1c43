/*
 * Supplies the collector-specific part of the product dialog: the selectable types, the captions,
 * the grid columns and one value conversion. The constructor hands the types to the base class,
 * and the overrides deliver the rest on request. Captions are translated while field names stay
 * fixed, because GetDisplayValue recognises a field by its name.
 */
#include "plugins/collectorlib/kollektordbkonfig.h"

#include "foundation/kern/uebersetzung.h"

TCollectorDBDialogConfig::TCollectorDBDialogConfig() {
  // Each entry has the form key=caption: the key before the equals sign stays the same in every
  // language, only the caption is translated.
  SetProductTypes({"Absorbermatte=" + _("Absorbermatte"), "Flachkollektor=" + _("Flachkollektor"),
                   "Roehrenkollektor=" + _("RoEhrenkollektor")});
}

std::string TCollectorDBDialogConfig::GetProductCaption() const { return _("Kollektor"); }

std::string TCollectorDBDialogConfig::GetDialogCaption() const { return _("Kollektorauswahl"); }

void TCollectorDBDialogConfig::AddGridColumns(TGridColumns& spalten) const {
  // Columns are appended in this order, and entries already in spalten stay.
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("Unternehmen"), "CompanyName", false, false, "", 0));
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("Produkttyp"), "ProductType", false, false, "", 0));
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("Produkt"), "Name", false, false, "", 0));
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("Zertifikate"), "Certificates", true, false, "", 1));
  // The measured columns from here to QuadVerlustkoeff pass a unit key, such as "l" for the three
  // dimensions; the text columns pass an empty one.
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("BruttoflaEche"), "Bruttoflaeche", false, true, "F", 1));
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("LaEnge"), "Laenge", false, true, "l", 1));
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("Breite"), "Breite", false, true, "l", 1));
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("HoEhe"), "Hoehe", false, true, "l", 1));
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("spezifische WaErmekapazitaEt"), "SpezWaermekapazitaet",
                                                      false, true, "spWKap", 1));
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("Eta"), "Eta", false, true, "PP", 1));
  spalten.push_back(
      TGridColumnConfig::CreateWithUnit(_("lin. Durchgangskoeff."), "Verlustkoeff", false, true, "WKoeffl", 1));
  spalten.push_back(
      TGridColumnConfig::CreateWithUnit(_("quadr. Durchgangskoeff."), "QuadVerlustkoeff", false, true, "WKoeffq", 1));
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("SRCC"), "SRCC", false, false, "", 0));
}

std::string TCollectorDBDialogConfig::GetDisplayValue(const std::string& feld, const std::string& wert) const {
  // The name has to match the field of the SRCC column in AddGridColumns, otherwise the raw value
  // goes to the base class.
  if (feld == "SRCC") return GetYesNoText(wert);
  return TAbstractDatabaseDialogConfig::GetDisplayValue(feld, wert);
}
