// satestkombisp.h: the test bench that replays a test-rig sequence against
// a combination store.
//
// Every minute of the year takes the sequence's one-minute record of that
// minute (beyond its end a record of zeros at 20 °C ambient) and feeds the
// store's six connections with its inlets and flows. The deviation is the
// sum of the squared power differences of the connections or, with
// sensor-height fitting, of the squared differences between the measured
// and simulated sensor temperatures.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"
#include "plugins/plantlib/messdatei.h"
#include "plugins/plantlib/satestspeicher.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

#pragma pack(push, 1)
struct TSATestKombiSpData {
  uint8_t Reserve0;
  ShortString<255> Messdatei;     // the measured sequence (".dat")
  ShortString<255> Fuehlerdatei;  // its sensor file (".stm")
  uint8_t Reserve513[3];
  int32_t Hersteller;  // the store make, the sequence's layout type: 0 Lindqvist, 1 Velmora, 2 Ostrander,
                       // 3 Dressel, 4 Tavrin, 5 Kemmer, 6 Farnhold
  int32_t Fuehlerfit;  // sensor-height fitting: 1 on, 0 off
};
#pragma pack(pop)
QUEL_GROESSE(TSATestKombiSpData, 524);
QUEL_OFFSET(TSATestKombiSpData, Messdatei, 1);
QUEL_OFFSET(TSATestKombiSpData, Fuehlerdatei, 257);
QUEL_OFFSET(TSATestKombiSpData, Hersteller, 516);
QUEL_OFFSET(TSATestKombiSpData, Fuehlerfit, 520);

class TSATestKombiSp final : public TSATestSpeicher {
 public:
  static constexpr int32_t KeinAnfangszustand = -1;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  std::span<const TPlatzregel> Platzregeln() const override;
  // Refuses the run (a message, `bereit` false) while no plug-in offers the
  // store.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // The store's set-up; in a real run the sums cleared and the sequence
  // and sensor file loaded when the sequence exists.
  void initrechne(bool voll, void* daten) override;
  void resize(TPunkt versatz, double zoom) override;
  void done() override;

  // Loads the sequence in the make's layout and, when that file exists,
  // the sensor file; the display text names the date, the store's
  // manufacturer and the sequence.
  void SetzeMessdatei(const std::string& sequenz, const std::string& fuehler, int32_t hersteller);

  TSATestKombiSpData& Parameter() { return m_parameter; }
  const TMessdatei& Messdatei() const { return m_messdatei; }
  const TMessdatei& Fuehlerdatei() const { return m_fuehlerdatei; }
  const TKombiSchnittstelle& Schrittsatz() const { return m_schritt; }
  // The initial-temperature code of the last step: -1 the store keeps its
  // state, otherwise the temperature the test starts the store at [°C].
  // The store's step record has no field for it yet; the bench keeps it.
  int32_t Anfangstemperatur() const { return m_anfangstemperatur; }
  // The four simulated sensor temperatures of the last step [°C].
  const std::array<double, 4>& SimulierteFuehler() const { return m_fuehler; }

 protected:
  const char* Dialogname() const override { return "TSATestKombiSpDlg"; }
  void meldeQualitaet(const Bilanzpruefsatz& satz) const override;
  void minutenschritt(const TSimZeit& zeit) override;

 private:
  // The initial-temperature code of the step whose record is `satz`.
  int32_t anfangstemperatur(const TSimZeit& zeit, const TMesssatz& satz) const;
  void setzeFuehler();

  TSATestKombiSpData m_parameter{};
  TMessdatei m_messdatei;
  TMessdatei m_fuehlerdatei;
  bool m_sequenzMitBeWW = false;  // the sequence's path names a "BeWW" test
  TKombiAuslegung m_start{};
  TKombiSchnittstelle m_schritt{};
  int32_t m_anfangstemperatur = KeinAnfangszustand;
  std::array<double, 4> m_fuehler{};
};
