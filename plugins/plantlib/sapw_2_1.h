// sapw_2_1.h: the process-heat system with the general multi-port tank and
// the boiler in series behind it ("A14.1").
//
// As TSAPW_2, on the general tank: the collector loop charges it, the
// process draws from its top through its hot-water service and returns into
// it, the boiler lifts the process flow behind it. The tank has no
// auxiliary heating of its own.
#pragma once

#include "plugins/plantlib/sapw_2.h"
#include "plugins/storagelib/speicher03daten.h"

// The five places, the general tank in the store's.
inline constexpr std::array<TPlatzregel, 5> SAPW21Plaetze = {{
    SAPWPlaetze[PWPlatzWetter],
    SAPWPlaetze[PWPlatzKollektorfeld],
    {"Speicher", "Tspeicher03", "Pufferspeicher", true},
    SAPWPlaetze[PWPlatzKessel],
    SAPWPlaetze[PWPlatzLast],
}};

class TSAPW_2_1 : public TSAPW_2 {
 public:
  // The base's, then the tank's step record registered with the year loop.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The general tank of the template's buffer volume, as the buffer systems
  // search it, with this type's options.
  void sucheSpeicher(const Vorgabesatz& vorgabe, TKlassenSatz& klassen, TAbstractKomp*& speicher) override;
  std::span<const TPlatzregel> Platzregeln() const override { return SAPW21Plaetze; }

  // The tank's step record and its set-up of the last run.
  const TSpeicher03Schritt& Tankschritt() const { return m_tank; }
  TSpeicher03Schritt& Tankschritt() { return m_tank; }
  const TSpeicher03Kopplung& Tankkopplung() const { return m_kopplung; }

  // The tank's option text: no lower exchanger, no auxiliary heating.
  static constexpr const char* Speicheroptionen = "WTU=0;nh=0";

 protected:
  const char* Klassenname() const override { return "TSAPW_2_1"; }
  int32_t Klassenzeile() const override { return 25; }
  const char* Schemacode() const override { return "A14.1"; }
  // The collector loop with the upper entry, the controlled draw-off, the
  // outlet correction of both, sized by the collector area.
  OrvatKonfiguration speicherkonfiguration() const override;
  const char* Speicheroption() const override { return Speicheroptionen; }
  // No auxiliary heating; the process through the hot-water service.
  void ergaenzeSpeicherbindung(TAbstractKomp& speicher) override;
  void richteSpeicherEin(bool voll) override;
  double Speicheroben() const override { return m_tank.TWWVorlauf; }
  // The field on the tank's collector sensor against the process's supply.
  void setzeFeld(TKollektorfeldDaten& f) const override;
  void rechneSpeicher(const TSimZeit& zeit) override;
  void setzeSchrittsaetzeZurueck() override;

 private:
  TSpeicher03Schritt m_tank{};
  TSpeicher03Kopplung m_kopplung{};  // the tank keeps it for the run
};
