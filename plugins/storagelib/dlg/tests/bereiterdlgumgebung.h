// bereiterdlgumgebung.h: the fixture of the hot-water heater's and the
// charging systems' dialog tests: the boiler fixture with the factory of
// their places, a component library in the test folder and the stand-in of
// the common load dialog; the dialog opener and the table of component
// dialogs are reset afterwards.
#pragma once

#include <string>

#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/tests/ladedialogattrappe.h"
#include "foundation/ui/dialogoeffner.h"
#include "plugins/storagelib/dlg/tests/kesselumgebung.h"
#include "plugins/storagelib/tests/wwbereiterumgebung.h"

class BereiterDlgUmgebung : public KesselUmgebung {
 protected:
  void SetUp() override {
    KesselUmgebung::SetUp();
    m_fabrik = SetzeKomponentenFabrik(&BereiterFabrik);
    m_komponentenpfad = Pfade().Komponentenpfad;
    Pfade().Komponentenpfad = pfad("komponenten") + "/";
    m_ladedialog = Ladedialog();
    SetzeLadedialog(fakeLadedialog);
    ladedialogAufruf = {};
  }
  // A fixture that owns components frees them before this runs.
  void TearDown() override {
    SetzeLadedialog(m_ladedialog);
    SetzeDialogOeffner({});
    EntferneKomponentendialoge();
    Pfade().Komponentenpfad = m_komponentenpfad;
    SetzeKomponentenFabrik(m_fabrik);
    KesselUmgebung::TearDown();
  }

 private:
  TKomponentenFabrik m_fabrik = nullptr;
  TShowladedialog0 m_ladedialog = nullptr;
  std::string m_komponentenpfad;
};
