// satestwaermetauscher.h: the test bench that runs the external heat
// exchanger under fixed conditions: 41,800 W/K on both sides, the hot side
// entering at 70 °C, the cold side at 35 °C and wanted at 50 °C, so that
// the exchanger finds the hot side's flow every step.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/kern/gepackt.h"
#include "plugins/basis/stdsa.h"
#include "plugins/storagelib/externerwtsaetze.h"

#pragma pack(push, 1)
// Declared for the stored component; the bench uses none of it.
struct TSATestWaermetauscherData {
  uint8_t Reserve[524];
};
#pragma pack(pop)
QUEL_GROESSE(TSATestWaermetauscherData, 524);

class TSATestWaermetauscher final : public TStdSA {
 public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  void setzekomponenten() override;
  std::span<const TPlatzregel> Platzregeln() const override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The exchanger's set-up: no admixing valve, a speed-controlled pump,
  // 100 W at most, 10 to 90 % of the flow.
  void initrechne(bool voll, void* daten) override;
  // One step under the fixed conditions; a failure is reported as a
  // calculation error.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The system at (280, 280) without a picture of its own, the exchanger
  // at the origin.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;

  TAbstractKomp* Waermetauscher() const { return m_waermetauscher; }
  const TexternerWTSchritt& Schrittsatz() const { return m_schritt; }

 private:
  TSATestWaermetauscherData m_parameter{};
  TAbstractKomp* m_waermetauscher = nullptr;
  TexternerWTStart m_start{};
  TexternerWTSchritt m_schritt{};
};
