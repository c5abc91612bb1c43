// The general multi-port tank for the tests and benchmarks: its run state
// open, uniform layers and a time record for single steps.
#pragma once

#include "foundation/kern/simzeit.h"
#include "plugins/storagelib/speicher03.h"
#include "plugins/storagelib/tests/gleichmaessig.h"

class TOffenerSpeicher03 : public TGleichmaessig<TSpeicher03> {
 public:
  using TSpeicher03::Anschlussposition;
  using TSpeicher03::Anschlusstabelle;
  using TSpeicher03::AnzahlAnschluesse;
  using TSpeicher03::AnzahlFuehler;
  using TSpeicher03::AnzahlSpeicher;
  using TSpeicher03::Durchmesser;
  using TSpeicher03::Fuehlerposition;
  using TSpeicher03::Fuehlertabelle;
  using TSpeicher03::Gesamtverlust;
  using TSpeicher03::Heizstab;
  using TSpeicher03::Hoehe;
  using TSpeicher03::Lanzenbetrieb;
  using TSpeicher03::m_texte;
  using TSpeicher03::mitHeizstab;
  using TSpeicher03::mitKorrektur;
  using TSpeicher03::mitNachheizung;
  using TSpeicher03::Mitteltemperatur;
  using TSpeicher03::mitWT2;
  using TSpeicher03::Nachheizung;
  using TSpeicher03::Querschnittsflaeche;
  using TSpeicher03::Schichtliste;
  using TSpeicher03::TemperaturInHoehe;
  using TSpeicher03::UADeckel;
  using TSpeicher03::UAWand;
  using TSpeicher03::Volumen;
  using TSpeicher03::WT2;
  using TSpeicher03::WT3;
  using TAnschlussrolle = TSpeicher03::TAnschlussrolle;
  using TFuehlerrolle = TSpeicher03::TFuehlerrolle;
};

// The modes of the charging loop, the heater and the three discharge services.
struct TArten {
  uint8_t Beladung, Nachheizung, WW, Hzg, PW;
};
inline void SetzeArten(TSpeicher03Parameter& p, const TArten& a) {
  p.Beladung.Art = a.Beladung;
  p.Nachheizung.Art = a.Nachheizung;
  p.EntladungWW.Art = a.WW;
  p.EntladungHzg.Art = a.Hzg;
  p.EntladungPW.Art = a.PW;
}

// A step of `minuten` minutes at hour `stunde` of 1 July.
inline TSimZeit Speicher03Zeit(int32_t stunde, int32_t minuten = 1) {
  TSimZeit z;
  z.Schritt = minuten;
  SetzeMinute((181 * 24 + stunde) * 60, z);
  return z;
}
