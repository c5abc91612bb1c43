// ladesystemdlgumgebung.h: the fixture of the charging systems' dialog
// tests: the boiler's dialog surroundings, a factory for the charging
// system and its places, a component folder of the test's own, a load
// dialog that answers what the test says, and the owned charging system.
#pragma once

#include <QTest>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/tests/ladedialogattrappe.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/storagelib/dlg/tests/kesselumgebung.h"

class LadesystemDlgUmgebung : public KesselUmgebung {
 protected:
  explicit LadesystemDlgUmgebung(TKomponentenFabrik fabrik) : m_eigeneFabrik(fabrik) {}

  void SetUp() override {
    KesselUmgebung::SetUp();
    m_fabrik = SetzeKomponentenFabrik(m_eigeneFabrik);
    m_komponentenpfad = Pfade().Komponentenpfad;
    Pfade().Komponentenpfad = pfad("komponenten") + "/";
    m_ladedialog = Ladedialog();
    SetzeLadedialog(fakeLadedialog);
    ladedialogAufruf = {};
  }
  void TearDown() override {
    anlage.reset();
    SetzeLadedialog(m_ladedialog);
    SetzeDialogOeffner({});
    EntferneKomponentendialoge();
    Pfade().Komponentenpfad = m_komponentenpfad;
    SetzeKomponentenFabrik(m_fabrik);
    KesselUmgebung::TearDown();
  }

  // A new charging system of the class in a variant window, with defaults.
  template <typename T>
  T& neu() {
    auto k = std::make_unique<T>();
    k->init(true, "", &fenster, nullptr, 0, 0);
    k->setzedefaultwerte(0, nullptr);
    T& referenz = *k;
    anlage = std::move(k);
    return referenz;
  }
  template <typename TDlg>
  void zeige(TDlg& dialog) {
    BindeDialog(dialog, *anlage, -10);
    dialog.show();
  }
  static void tippe(TNEdit& edit, const char* text) {
    edit.clear();
    QTest::keyClicks(&edit, text);
  }
  static double wert(const TNEdit& edit) { return edit.GetWert(); }
  template <typename T>
  static T* kind(QWidget& dialog, const char* name) {
    T* w = dialog.findChild<T*>(name);
    if (w == nullptr) ADD_FAILURE() << "kein " << name;
    return w;
  }

  std::unique_ptr<TAbstractKomp> anlage;

 private:
  TKomponentenFabrik m_eigeneFabrik;
  TKomponentenFabrik m_fabrik = nullptr;
  TShowladedialog0 m_ladedialog = nullptr;
  std::string m_komponentenpfad;
};
