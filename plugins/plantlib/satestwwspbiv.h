// satestwwspbiv.h: the test bench that replays a test-rig sequence against
// a bivalent hot-water store.
//
// The sequence's samples are taken in 6-minute entries (the last of every
// four 1.5-minute lines); each step feeds the store's collector, auxiliary
// and drinking-water connections with the entry of its minute. The
// deviation is the sum of the squared power differences of the three
// connections.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"
#include "plugins/plantlib/satestspeicher.h"
#include "plugins/storagelib/wwspeicherdaten.h"

#pragma pack(push, 1)
struct TSATestWWSPBIVData {
  uint8_t Reserve0;
  ShortString<255> Messdatei;  // the measured sequence
};
#pragma pack(pop)
QUEL_GROESSE(TSATestWWSPBIVData, 257);
QUEL_OFFSET(TSATestWWSPBIVData, Messdatei, 1);

// Six minutes of the sequence; temperatures [°C], flows in the rig's unit.
struct TMessreiheEintrag {
  double TUmgebung, TTwEin, TTwAus, vTw, TKollEin, TKollAus, vKoll, TNhEin, TNhAus, vNh;
};

// seturkompdata: loads the sequence whose path (a std::string) is handed,
// as SetzeMessdatei does; raises when it cannot be read.
constexpr uint8_t DatenIdMesssequenz = 41;

class TSATestWWSPBIV final : public TSATestSpeicher {
 public:
  // Minutes of one entry of the sequence [min].
  static constexpr int32_t Eintragsminuten = 6;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  std::span<const TPlatzregel> Platzregeln() const override;
  // The store's set-up; in a real run the sums cleared and the sequence
  // loaded when it exists and none is loaded.
  void initrechne(bool voll, void* daten) override;
  void done() override;
  // DatenIdMesssequenz loads a sequence (the dialog's choice); other ids as
  // the base.
  void seturkompdata(uint8_t id, void* daten) override;

  // Loads the sequence's entries; the display text names the file. Fields
  // that do not read are left as they were.
  void SetzeMessdatei(const std::string& sequenz);

  TSATestWWSPBIVData& Parameter() { return m_parameter; }
  const std::vector<TMessreiheEintrag>& Messreihe() const { return m_messreihe; }
  const TWWSpeicherRechendaten& Schrittsatz() const { return m_schritt; }

 protected:
  const char* Dialogname() const override { return "TSATestWWSpBivDlg"; }
  void meldeQualitaet(const Bilanzpruefsatz& satz) const override;
  void minutenschritt(const TSimZeit& zeit) override;

 private:
  TSATestWWSPBIVData m_parameter{};
  std::vector<TMessreiheEintrag> m_messreihe;
  TWWSpeicherAnlagendaten m_start{};
  TWWSpeicherRechendaten m_schritt{};
};
