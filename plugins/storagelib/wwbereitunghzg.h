// wwbereitunghzg.h: TwwbereiterundHzg (class-table row 24), the two-tank
// charging system extended by a heating circuit. The boiler serves the
// boiler stage, the legionella loop and the heating circuit; the solar
// stage is charged from the buffer through the external exchanger by a
// control of its own; the buffer can preheat the heating return.
//
// The owner drives it with the longer records of wwbereitunghzgsaetze.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/storagelib/wwbereiterbiv.h"
#include "plugins/storagelib/wwbereitunghzgsaetze.h"

class TwwbereiterundHzg : public TWWbereiterBiv3 {
 public:
  static constexpr const char* Dialogname = "TWWBereitungHzgDlg";
  enum : size_t { PlatzHeizkreis = 4 };
  // The marker the component and its places carry.
  static constexpr uint8_t Markierung = 8;
  // The exchanger template of template mode 4, in the heat-exchanger folder.
  static constexpr const char* WTVorlage = "FarnholdLadix 35.kom";

  // The two-tank system's, its own results, the class group and the step
  // state of its own.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Modes 0 and 1: the defaults after the base's. Mode 4 (`daten` a
  // Vorgabesatz or nullptr): the exchanger from the template file where
  // it exists, legionella protection as the template chooses.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The marker on all places, then the stages as the two-tank system binds them.
  void setzekomponenten() override;
  void getmaininfo(TMainInfo& info) override;
  // `daten`: the owner's TWWBereitungHzgStart.
  void initrechne(bool voll, void* daten) override;
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;

  TAbstractKomp* Heizkreis() const { return Platz(PlatzHeizkreis); }
  // The specific flows are shares of the largest hourly hot-water flow of
  // the run [l/h]; 100000 l/h before a run.
  double Bezugsstrom() const override { return m_start != nullptr ? m_start->VMaxStunde * 1000.0 : 100000.0; }
  // The boiler's flow into a tank connection [kg/s], fixed for the run.
  double Ladestrom() const { return m_ladestrom; }
  const OrvatAuslegung& SolarstufeStart() const { return m_solarStart; }
  // The heating return led through the buffer in the last step [kg/s].
  double PufferRuecklauf() const { return m_hzPuffer; }
  // The branches of the heating circuit of the last run (1, 2, 3 or 0).
  int32_t HzKreise() const { return m_start != nullptr ? hzgStart().HzKreise : 0; }

 protected:
  const TKlasse& Klasse() const override;
  // `s` is the owner's TWWBereitungHzgSchritt.
  void rechneSchritt(const TSimZeit& zeit, TWWBereitungSchritt& s) override;

 private:
  // The owner's start record of the run, which is always the longer one.
  const TWWBereitungHzgStart& hzgStart() const { return static_cast<const TWWBereitungHzgStart&>(*m_start); }
  void starteWT(bool voll);
  void starteKessel(bool voll);
  // The exchanger's inputs for the step; nothing flows while not charging.
  void setzeWT(const TWWBereitungHzgSchritt& s, bool laden);
  // The solar stage for the step and the charging decision for the next.
  void rechneSolarladung(const TSimZeit& zeit, TWWBereitungHzgSchritt& s);

  OrvatAuslegung m_solarStart{};
  Heizkreisauslegung m_hkStart{};
  Heizkreisschnittstelle m_hk{};
  double m_ladestrom = 0;
  double m_hzPuffer = 0;  // step state
};

// The solar stage's charging in the next step: `ein` the current state,
// `erreicht` whether the legionella temperature was reached, `tl` the
// legionella set temperature, t1 and t2 the stage's switch-on and switch-off
// sensors of its charging connection [°C].
bool SolarladungEin(bool ein, bool erreicht, double tl, double tPufferEin, double tPufferAusschalt, double dtEin,
                    double dtAus, double t1, double t2);
