// hzgpuffersp.h: the heating buffer: a tank charged by the collector loop
// through its lower exchanger and discharged into the heating return
// through a diverter valve, which opens only while the tank's top is at
// least DTUVein warmer than the return. The heating return takes the place
// of the cold water, the heating flow through the buffer that of the draw.
#pragma once

#include "plugins/storagelib/stdwwspeicher.h"

class THzgPufferSp : public TStdWWSpeicher {
 public:
  // Class-table row 2, registered as "ThzgPuffersp".
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0 also without circulation and without DTUVaus.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // `daten`: TWWSpeicherVorgabe, of which only the name is read; the buffer's
  // connections are fixed.
  void setparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  void initrechne(bool voll, void* daten) override;
  // The valve closed: no discharge, the outlet reports the tank's top and
  // the water returned is the heating return's.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  void kurzrechne(const TSimZeit& zeit, void* daten) override;
  void getVerwaltungsrec(TVerwaltungsrec& rec) override;
};
