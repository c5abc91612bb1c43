// wwspbiv.h: the bivalent hot-water tank: a lower exchanger charged by the
// collector loop and an upper one charged by the boiler (or an electric
// heating rod in its place), the tank of the type-A systems.
#pragma once

#include "plugins/storagelib/stdwwspeicher.h"

class TWWspbiv : public TStdWWSpeicher {
 public:
  // Class-table row 1; both exchangers and both connections, always.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The base's, then the burner results are not offered.
  void setparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  void initrechne(bool voll, void* daten) override;
  void kurzrechne(const TSimZeit& zeit, void* daten) override;
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  void sammleFirmenkennungen(std::string& kennungen, int32_t maxLaenge) override;
};
