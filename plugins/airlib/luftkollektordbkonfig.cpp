#include "plugins/airlib/luftkollektordbkonfig.h"

#include "foundation/kern/uebersetzung.h"

QuelarAirCollectorDBDialogConfig::QuelarAirCollectorDBDialogConfig() {
  SetProductTypes(
      {"Verglast=" + std::string(N_("Verglast")),
       "VerglastPVBetriebenerVentilator=" + std::string(N_("Verglast, PV-betriebener Ventilator")),
       "VerglastPVBetriebenerInternerVentilator=" + std::string(N_("Verglast, PV-betriebener interner Ventilator")),
       "VerglastInternerVentilator=" + std::string(N_("Verglast, interner Ventilator"))});
}

std::string QuelarAirCollectorDBDialogConfig::GetProductCaption() const { return _("Luftkollektor"); }

std::string QuelarAirCollectorDBDialogConfig::GetDialogCaption() const { return _("Luftkollektorauswahl"); }

void QuelarAirCollectorDBDialogConfig::AddGridColumns(TGridColumns& spalten) const {
  const auto mitEinheit = [](const char* caption, const char* feld, const char* groesse) {
    return TGridColumnConfig::CreateWithUnit(_(caption), feld, false, true, groesse, 1);
  };
  spalten.push_back(TGridColumnConfig::Create(_("Unternehmen"), "CompanyName"));
  spalten.push_back(TGridColumnConfig::Create(_("Produkttyp"), "ProductType"));
  spalten.push_back(TGridColumnConfig::Create(_("Produkt"), "Name"));
  spalten.push_back(TGridColumnConfig::CreateWithUnit(_("Zertifikate"), "Certificates", true, false, "", 1));
  spalten.push_back(TGridColumnConfig::Create(_("Modulanzahl"), "Module"));
  spalten.push_back(mitEinheit(N_("BruttoflaEche"), "Bruttoflaeche", "F"));
  spalten.push_back(mitEinheit(N_("LaEnge"), "Laenge", "l"));
  spalten.push_back(mitEinheit(N_("Breite"), "Breite", "l"));
  spalten.push_back(mitEinheit(N_("HoEhe"), "Hoehe", "l"));
  // Per kilogram, as the collector's own dialog shows it.
  spalten.push_back(mitEinheit(N_("spezifische WaErmekapazitaEt"), "SpezWaermekapazitaet", "WKap"));
  spalten.push_back(mitEinheit(N_("Eta"), "Eta", "PP"));
  spalten.push_back(mitEinheit(N_("Leckage"), "Leckage", "PP"));
}
