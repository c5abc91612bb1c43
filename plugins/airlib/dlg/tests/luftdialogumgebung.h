// luftdialogumgebung.h: what the dialog tests of the air plug-in share: the
// shipped units table as the user's, the air plug-in's dialogs registered,
// and components made with their defaults as the module manager makes them,
// in a variant window of their own.
#pragma once

#include <string>

#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/variantenfenster.h"
#include "plugins/airlib/dlg/luftdialoge.h"
#include "plugins/airlib/testkit/luftkreisjahr.h"
#include "plugins/collectorlib/dlg/tests/dialogumgebung.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

class TLuftfenster : public TVariantenfenster {
 public:
  std::string Variantendatei() const override { return "Luft.var"; }
  void MeldeKlimadatei(const std::string&) override {}
  void BeginneAltformatliste() override {}
  void MeldeAltformat(const std::string&) override {}
  void BeendeAltformatliste() override {}
  void UebernehmeParameterAuswahl(const TParameterAuswahl&) override {}
};

class LuftdialogUmgebung : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    m_fabrik = SetzeKomponentenFabrik(Luftkreisfabrik);
    RegistriereLuftdialoge();
  }
  void TearDown() override {
    SetzeDialogOeffner({});
    EntferneKomponentendialoge();
    SetzeKomponentenFabrik(m_fabrik);
    TestMitEinheiten::TearDown();
  }
  // Made, initialised in full with its defaults, in the window.
  template <typename T>
  T* neueKomponente(const char* klasse) {
    auto* k = static_cast<T*>(Luftkreisfabrik("solarair", klasse));
    k->init(true, klasse, &fenster, nullptr, 0, 0);
    return k;
  }
  template <typename T>
  static void gibFrei(T*& komponente) {
    TAbstractKomp* k = komponente;
    if (k != nullptr) GibKomponenteFrei(k);
    komponente = nullptr;
  }

  TLuftfenster fenster;

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};
