// wwspmon.h: the monovalent hot-water tank, with one exchanger: as solar
// preheat tank (lower exchanger, charged by the collector loop) or as
// standby tank (heated by the auxiliary heating or its own burner). Its
// system sets the role through setparams; a new component is a solar tank.
#pragma once

#include "plugins/storagelib/stdwwspeicher.h"

class TWWspmon : public TStdWWSpeicher {
 public:
  // Class-table row 4; a new component keeps the name "Heizungspufferspeicher",
  // any other becomes "Monovalenter WW-Bereitschaftsspeicher". A loaded
  // class name "Twwspmon" is written "TWWspmon".
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // `daten`: TWWSpeicherOptionen.
  void setparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  void initrechne(bool voll, void* daten) override;
  void kurzrechne(const TSimZeit& zeit, void* daten) override;
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  void getVerwaltungsrec(TVerwaltungsrec& rec) override;
  void sammleFirmenkennungen(std::string& kennungen, int32_t maxLaenge) override;
};
