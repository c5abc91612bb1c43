// sapufferfwwstationow.h: the buffer-store system with fresh-water station
// on a solar circuit, as the manufacturers' partners build it.
//
// The system of sapufferfwwstation.h with a solar circuit of one or two
// collector loops in the collector field's place: the circuit charges the
// catalogue buffer through its exchanger and stops while the store's
// collector connection is too hot. Its type id stays the partner's own.
#pragma once

#include <array>
#include <span>
#include <string>

#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/sapufferfwwstation.h"
#include "plugins/plantlib/solarkreisanlage.h"

// The seven places: those of the system with collector field, a solar
// circuit in place 3.
inline constexpr std::array<TPlatzregel, 7> SAPufferFWWStationOWPlaetze = {{
    SAPufferFWWStationPlaetze[0],
    SAPufferFWWStationPlaetze[1],
    SAPufferFWWStationPlaetze[2],
    {"Solarkreis", "TSolarkreis", "Solarkreis", true},
    SAPufferFWWStationPlaetze[4],
    SAPufferFWWStationPlaetze[5],
    SAPufferFWWStationPlaetze[6],
}};

class TSAPufferFWWStationOW : public TSolarkreisanlage<TSAPufferFWWStation> {
 public:
  // The circuit's step record and the return handed to it, registered with
  // the year loop beside the system's.
  struct TKreisschritt {
    TSolarkreisDaten Kreis{};
    double Ruecklauf = 0;  // [°C]
  };

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The system's defaults, then the circuit's in every mode.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The base's load without the correction of older formats, then the
  // binding.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The partner's id is kept for Corvell, and for Brisset Loval and
  // Ventrix when there is one; otherwise as the system with field.
  bool getladeinfoZeile(Ladeinfo& info) override;
  std::span<const TPlatzregel> Platzregeln() const override;

  // The type id for a manufacturer, parameter-set name and the id the
  // system had.
  static std::string Typkennung(const std::string& hersteller, const std::string& name, const std::string& bisher);

  const TKreisschritt& Kreisschritt() const { return m_kreis; }

 protected:
  TAbstractKomp* kreiskomponente() const override { return kollfeld; }
  const char* Klassenname() const override { return "TSAPufferFWWStationOW"; }
  int32_t Klassenzeile() const override { return 34; }
  void bindeKollektorseite() override;
  const char* Speicheroption() const override { return ""; }
  void bereiteKollektorseiteVor(void* daten, bool& bereit) override;
  void starteKollektorseite() override;
  bool kollektorschritt(const TSimZeit& zeit, const OrvatSpeicherdaten& s, double raum, TKollektorschritt& k) override;
  void fuelleKollektorbilanz(TEnergiebilanz& w) override;
  double Bilanzeinstrahlung(const TBilanzwert& wert) override;
  const char* Bilanzkollektorwaerme() const override { return "E-Solar"; }
  // The station's field before the hot-water set temperature.
  void ergaenzeSpeicherauslegung(OrvatAuslegung& a, const TWWStationAuslegung& station) const override;
  TKollektoranschluss zeichneKollektorseite(TPunkt ursprung) override;
  bool mitHeizkreispumpe() const override { return false; }

 private:
  TKreisschritt m_kreis{};
  TKollektorkreis06Konfig m_kreiskonfig{};  // the circuit keeps its weather reference
};
