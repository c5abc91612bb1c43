// The evaluation of the buffer-store system with system controller after a
// run: the 69-value energy balance, the balance check, the annual summary
// and the boiler catalogue's filter.
#include <vector>

#include "foundation/komponenten/produktdialog.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferspeicher.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypaow.h"

void TSAPufferspeicher::fuelleEnergiebilanz(TEnergiebilanz& w) {
  FuellePufferenergiebilanz(Kennung.Name.str(), kinder(), w);
  w[0] = 0.0;  // the irradiation on the reference area is not drawn for this type
}

void TSAPufferspeicher::bilanzpruefen(void* daten) { PruefePufferbilanz(*this, Solarkreis, m_brennstoff, daten); }

void TSAPufferspeicher::getmaininfo(TMainInfo& info) { PufferanlageInMainInfo(*this, kinder(), m_brennstoff, info); }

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
