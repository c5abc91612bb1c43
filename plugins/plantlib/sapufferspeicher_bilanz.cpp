// The evaluation of the buffer-store system with system controller after a
// run: the 69-value energy balance, its energy-flow schema, the balance
// check, the annual summary, the report section and the boiler catalogue's
// filter.
#include <cstring>
#include <vector>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/produktdialog.h"
#include "plugins/basis/anlageschreiben.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferspeicher.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypaow.h"

void TSAPufferspeicher::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten == nullptr) return;
  TEnergiebilanz werte{};
  fuelleEnergiebilanz(werte);
  std::memcpy(daten, werte.data(), sizeof werte);
}

void TSAPufferspeicher::fuelleEnergiebilanz(TEnergiebilanz& w) {
  FuellePufferenergiebilanz(Kennung.Name.str(), kinder(), w);
  w[0] = 0.0;  // the irradiation on the reference area is not drawn for this type
}

void TSAPufferspeicher::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  PfeilregelPufferanlage(schema, werte, AnlagentypNummer(Kennung.Typ.str()), StandardPufferschemaregel());
}

void TSAPufferspeicher::bilanzpruefen(void* daten) { PruefePufferbilanz(*this, Solarkreis, m_brennstoff, daten); }

void TSAPufferspeicher::getmaininfo(TMainInfo& info) { PufferanlageInMainInfo(*this, kinder(), m_brennstoff, info); }

void TSAPufferspeicher::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, "", bericht); }

void TSAPufferspeicher::setDatabaseFilterForBoilers(TAbstractDatabaseDialogConfig& konfiguration) {
  TStdSA::setDatabaseFilterForBoilers(konfiguration);
  static const std::vector<std::string> Arten[] = {
      {"Gaskessel", "Gasbrennwertkessel", "Oelbrennwertkessel"},
      {"Pelletkessel", "Holzkessel"},
      {"Waermepumpe"},
      {"BHKW"},
  };
  const uint8_t art = m_parameter.Steuersatz.Waermeerzeuger;
  if (art < std::size(Arten)) konfiguration.RestrictProductTypes(Arten[art]);
}
