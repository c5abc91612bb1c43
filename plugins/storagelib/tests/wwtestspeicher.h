// The hot-water tanks for the tests: each class with its run state open,
// uniform layers for single steps, and a test fixture with the fuels
// database and the units table of the program folder.
#pragma once

#include <memory>
#include <string>

#include "foundation/kern/simzeit.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/storagelib/hzgpuffersp.h"
#include "plugins/storagelib/wwspbiv.h"
#include "plugins/storagelib/wwspmon.h"

template <typename T>
class TOffenerSpeicher : public T {
 public:
  using T::Anschlusstabelle;
  using T::AnzahlAnschluesse;
  using T::AnzahlSpeicher;
  using T::Durchmesser;
  using T::ElektrischeNachheizung;
  using T::Gesamtverlust;
  using T::Hoehe;
  using T::m_beschriftung;
  using T::m_eta;
  using T::m_heizwert;
  using T::m_texte;
  using T::m_zonen;
  using T::MitBrenner;
  using T::MitKollektoranschluss;
  using T::MitNachheizanschluss;
  using T::Mitteltemperatur;
  using T::MitWTUnten;
  using T::Volumen;
  using T::WT2;
  using T::WT3;

  // One layer at `t` °C in place of the layers the tank holds.
  void Gleichmaessig(double t) {
    this->Schichtliste.Leere();
    this->Schichtliste.Anhaengen({1.0L, -10000.0L});
    this->Schichtliste.Anhaengen({1.0L, t});
    this->Schichtliste.Anhaengen({1.0L, 10000.0L});
    this->ZeigerZuruecksetzen();
  }
};

// A 300-litre tank of fixed volume without any loss, so that a step with
// the room at the water's temperature leaves the layers as they are.
template <typename T>
void OhneVerluste(TOffenerSpeicher<T>& s) {
  TWWSpeicherParameter& p = s.Parameter();
  p.VolumenSpezifisch = 0;
  p.Volumenfest = 0.3;
  p.Dicke = 0;
  p.VZRL = p.VWToRL = p.VWToVL = p.VWTuRL = p.VWTuVL = p.VWWAus = p.VKWEin = 0;
}

// A step of `minuten` minutes at hour `stunde` of 1 July.
inline TSimZeit ZeitUm(int32_t stunde, int32_t minuten = 6) {
  TSimZeit z;
  z.Schritt = minuten;
  SetzeMinute((181 * 24 + stunde) * 60, z);
  return z;
}

class WWSpeicherUmgebung : public BrennstoffUmgebung {
 protected:
  // A new component of the class, fully initialised, owned by the caller.
  template <typename T>
  std::unique_ptr<TOffenerSpeicher<T>> neu(const std::string& name = "Speicher") {
    auto s = std::make_unique<TOffenerSpeicher<T>>();
    s->init(true, name, nullptr, nullptr, 0, 0);
    return s;
  }
};
