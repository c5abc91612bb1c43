// sasb_ohnewt.h: the pool system whose pool water flows through the
// collectors, without a heat exchanger and without auxiliary heating.
//
// The collector field takes the pool's water and gives it back warmer; the
// pool releases the field only while it accepts solar heat (in its season
// and below its maximum). The system hands values in the fixed order
// weather, collector field, pool, so that the field sees the pool's
// temperature of the previous step. Its four results: the fuel saved and
// the CO2 avoided by the solar heat the pool counted (at the reference
// heater's efficiency), the system efficiency and that solar heat.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "foundation/komponenten/platzregel.h"
#include "plugins/basis/schwimmbadsaetze.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/poollib/feldpoolanlage.h"

#pragma pack(push, 1)
// The saved parameters.
struct TSAsb_ohneWTdata {
  double TUmgebung;  // plant room, around the indoor pipes [°C]
  uint8_t Reserve8;
  uint8_t Merker9;  // kept for the files; not read
  uint8_t Reserve10[22];
};
#pragma pack(pop)

QUEL_GROESSE(TSAsb_ohneWTdata, 32);
QUEL_OFFSET(TSAsb_ohneWTdata, Merker9, 9);

// The places in their fixed order.
enum TSAsbOhneWTPlatz : size_t { SBPlatzWetter, SBPlatzKollektorfeld, SBPlatzSchwimmbad };
inline constexpr std::array<TPlatzregel, 3> SAsbOhneWTPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"kollektorfelder1", "TKollektorfelder1", "", true},
    {"Schwimmbad", "TSchwimmbad", "Schwimmbad"},
}};

class TSAsb_ohneWT : public TFeldpoolanlage {
 public:
  TSAsb_ohneWT();
  // Parameter block and the four results; the full form of this class
  // itself also the identity and the three places.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  void setzekomponenten() override;
  // Mode 0: 20 °C in the plant room, and the system block counts the
  // savings against its reference fuel for a pool.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // Refuses the run (a message, `bereit` false) while a place is empty or
  // the weather has no hourly values; else prepares weather, field and pool.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // Sets weather, field and pool up, takes the reference fuel of the system
  // block; with `voll` the step records start from rest.
  void initrechne(bool voll, void* daten) override;
  // The hourly run computes weather and field only; the pool is not
  // computed there.
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  void getmaininfo(TMainInfo& info) override;
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  // Id 7: the energy balance (a missing record raises QuelException).
  void geturkompdata(uint8_t id, void* daten) override;
  // The 728-byte Bilanzpruefsatz: the field's heat against the heat the
  // pool took from its stream.
  void bilanzpruefen(void* daten) override;
  // "B6", then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // 250 x 250 pixels: the field 190 pixels below the origin with its pipe
  // pair, the pool at the field's corner raised by 90 pixels.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;

  TSAsb_ohneWTdata& Parameter() { return m_parameter; }
  const SchwimmbadKopplung& Poolsatz() const { return m_schritt.Pool; }
  const TKollektorfeldDaten& Feldsatz() const { return m_schritt.Feld; }

 private:
  bool vollstaendig() const override;
  // The field without a heat exchanger: the pool water itself passes the
  // collectors; with `wetter` nullptr the field keeps the weather record
  // handed before.
  void richteFeldEin(const TWetterDaten* wetter);
  void minutenschritt(const TSimZeit& zeit) override;
  // The field's inputs from the pool's previous step.
  void setzeFeldeingaben();

  // What a step changes; the year loop keeps it for a repeated minute.
  struct TSchritt {
    TKollektorfeldDaten Feld{};
    SchwimmbadKopplung Pool{};
    std::array<double, 8> Wetter{};
  };

  // The results in their order.
  static constexpr size_t ErgEinsparung = 0, ErgCO2 = 1, ErgNutzungsgrad = 2, ErgSolar = 3;

  TSAsb_ohneWTdata m_parameter{};
  TKollektorfeldKonfig m_feldkonfig{};
  TSchritt m_schritt{};
};
