// kombiwttestspeicher.h: a combination tank with the exchanger tank's block
// (common part and exchanger zones), on which the exchanger dialog is tested
// and shown: the dialog needs of its tank only the base and that block.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/storagelib/kombidaten.h"
#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/stdkombispeicher.h"

class TKombiWTTestspeicher : public TStdKombiSpeicher {
 public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    m_kombi = &m_parameter.Kombi;
    TStdKombiSpeicher::init(voll, name, fenster, owner, x, y);
    Parameterblock = &m_parameter;
    Kennung.Parametergroesse = sizeof m_parameter;
    if (!voll) return;
    Kennung.Name = "Kombispeicher mit internem WT";
    Kennung.Klassengruppe = "Kombispeicher";
    Kennung.Klassenname = "TKombiSpWT";
  }
  void setzedefaultwerte(int32_t modus, void* daten) override {
    TStdKombiSpeicher::setzedefaultwerte(modus, daten);
    if (modus == 0) SetzeKombiWTStandardwerte(m_parameter);
  }
  // Keeps the system's set-up, as a run does; the tank is not sized.
  void initrechne(bool, void* daten) override { m_auslegung = static_cast<TKombiAuslegung*>(daten); }

  TKombiWTParameter& WTParameter() { return m_parameter; }

 private:
  TKombiWTParameter m_parameter{};
};
