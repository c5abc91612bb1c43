// sapufferspeicher3anbindungen.h: the buffer-store system with three
// connections ("C5").
//
// Two general multi-port stores in series: the solar circuit charges the
// solar store; everything drawn from it (the station's hot water, the
// heating, the circulation) flows on into the boiler store, which the boiler
// keeps hot and from whose top the fresh-water station, the heating circuit
// and the circulation exchanger are supplied. The returns of all three come
// back into the solar store. With `ZirkWT` set the station leaves its
// circulation to the external circulation exchanger.
//
// The block, the controller (which only gives the solar circuit its limit
// temperature here), the fuel, the pre-run, the schema, the report and the
// dialogs are those of the buffer-store system with system controller; its
// store place holds the solar store.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "plugins/plantlib/sapufferspeicher.h"
#include "plugins/storagelib/externerwtsaetze.h"

// The nine places in their fixed order.
enum TSAPuffer3PlatzIndex : size_t {
  Puffer3PlatzWetter,
  Puffer3PlatzHeizwaerme,
  Puffer3PlatzHeizkreis,
  Puffer3PlatzSolarkreis,
  Puffer3PlatzSolarspeicher,
  Puffer3PlatzKesselspeicher,
  Puffer3PlatzKessel,
  Puffer3PlatzStation,
  Puffer3PlatzZirkulationsWT,
};
inline constexpr std::array<TPlatzregel, 9> SAPufferspeicher3Plaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"HeizwaErme", "THeizwaerme", "HeizwaErme", true},
    {"Heizkreis", "THeizkreis", "Heizkreis", true},
    {"Solarkreis", "TSolarkreis", "Solarkreis", true},
    {"Speicher", "Tspeicher03", "Pufferspeicher", true},
    {"Speicher", "Tspeicher03", "KesselPufferspeicher", true},
    {"Kessel", "Tbrenner_mod", "Kessel", true},
    {"trinkwasserstation", "TWWstation", "Frischwasserstation", true},
    {"externerWT", "TexternerWT", "Zirkulationswaermetauscher", true},
}};

// The ten results by place in the list: the buffer systems' first four,
// then the collector loop's heat before their solar and auxiliary heat, then
// the solar heat by consumer.
enum TPuffer3Ergebnis : size_t {
  Puffer3ErgSK = 4,
  Puffer3ErgSolar,
  Puffer3ErgZusatz,
  Puffer3ErgSolarHzg,
  Puffer3ErgSolarTWW,
  Puffer3ErgSolarZirk,
};

class TSAPufferspeicher3anbindungen : public TSAPufferspeicher {
 public:
  // What a step changes beyond the family's records, registered with the
  // year loop as well.
  struct TSchrittsaetze3 {
    TSpeicher03Schritt Kesselspeicher{};
    TexternerWTSchritt Zirkulation{};
  };

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The family's defaults; mode 0 with the circulation exchanger.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // Of the two stores only the solar store adds its part.
  void getmaininfo(TMainInfo& info) override;
  // The base's lines; false.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // 850 x 480 pixels: the solar circuit, the solar store right of it, the
  // boiler store above and right of that, the boiler at the end of its
  // supply line, the station and the heating circuit's two branches above
  // the line and, while `ZirkWT` is set, the circulation exchanger below the
  // station.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void initrechne(bool voll, void* daten) override;
  void rechne(const TSimZeit& zeit, void* schritt) override;
  void setzekomponenten() override;
  // The family's check with the collector loop's heat "E-SK".
  void bilanzpruefen(void* daten) override;
  // The base's boiler filter, without the controller's kind.
  void setDatabaseFilterForBoilers(TAbstractDatabaseDialogConfig& konfiguration) override;
  std::span<const TPlatzregel> Platzregeln() const override;

  // The controller's dialog on a copy of the settings; OK takes them back.
  int32_t showregeldialog() {
    return ZeigeSystemregelung(
        *this, reinterpret_cast<uint8_t*>(&m_parameter) + offsetof(TSAPufferspeicherdata, Steuersatz), false);
  }

  const TSchrittsaetze3& Schrittsaetze3() const { return m_schritt3; }
  TSchrittsaetze3& Schrittsaetze3() { return m_schritt3; }
  // The boiler store's connection record of the last binding (the solar
  // store's is Speicherkonfiguration()).
  const Speicheranschlusssatz& Kesselspeicherkonfiguration() const { return m_kesselKonfiguration; }
  // The circulation exchanger's set-up record of the last initrechne.
  const TexternerWTStart& ZirkulationsWTAuslegung() const { return m_wtStart; }
  // The boiler store's inflow temperature: the three flows leaving the
  // solar store mixed [°C], 0 when none flows.
  static double Kesselspeicherzulauf(double tWW, double mWW, double tHzg, double mHzg, double tZirk, double mZirk);

  // The solar store is the family's `pufferspeicher`; the places beyond
  // the family's, bound in setzekomponenten.
  TAbstractKomp* KesselPufferSpeicher = nullptr;
  TAbstractKomp* WT_zirk = nullptr;

 private:
  bool vollstaendig3() const;
  void minutenschritt3(const TSimZeit& zeit);

  Speicheranschlusssatz m_kesselKonfiguration{};
  TSpeicher03Kopplung m_kesselKopplung{};
  TexternerWTStart m_wtStart{};
  TSchrittsaetze3 m_schritt3{};
};
