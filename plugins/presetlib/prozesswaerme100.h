// prozesswaerme100.h: TProzesswaerme100, a process-heat load that takes a
// fixed flow from its system's store whenever the system switches it on,
// returns it at a fixed temperature and reports the power that results
// ("100 % cover": the load always takes what the source supplies).
//
// Water counts 4,180 J/(kg K).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/presetlib/prozesswaermesaetze.h"

#pragma pack(push, 1)
// The saved parameters. Reserved bytes are kept as loaded.
struct TProzesswaerme100Parameter {
  double RuecklaufTemperatur;    // [°C]
  double Volumenstrom;           // mass flow while switched on [kg/s]
  uint8_t Betriebstage[365];     // 1: operating day (1 January first); reported, not stepped
  uint8_t Reserve[3];
};
#pragma pack(pop)

QUEL_GROESSE(TProzesswaerme100Parameter, 384);
QUEL_OFFSET(TProzesswaerme100Parameter, Betriebstage, 16);
QUEL_OFFSET(TProzesswaerme100Parameter, Reserve, 381);

class TProzesswaerme100 : public TStdKomp {
public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Modes 0 and 1: the defaults (return 20 °C, 1 kg/s, every day).
  void setzedefaultwerte(int32_t modus, void* daten) override;
  void getmaininfo(TMainInfo& info) override;
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Counts the operating days.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // `schritt`: the owner's Prozesswaerme100Schnittstelle.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The dialog "TProzesswaerme100DLG" of the dialog library.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;

  TProzesswaerme100Parameter& Parameter() { return m_parameter; }
  int32_t Betriebstage() const { return m_betriebstage; }

private:
  TProzesswaerme100Parameter m_parameter{};
  int32_t m_betriebstage = 0;
};
