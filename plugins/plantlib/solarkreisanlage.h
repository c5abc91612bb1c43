// solarkreisanlage.h: what the systems on a solar circuit share: the
// collector-circuit operations over the circuit, the circuit's inputs from
// the store it charges, and that store's state at the start of a run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/komponenten/abstraktkomp.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/storagelib/wwspeicherdaten.h"

// Whether the solar circuit holds exactly two loops (exchange id 6). Inline,
// as the other helpers here, so that code which reaches a system only
// through the loaded plug-in can call the operations below.
inline bool HatZweiKollektorkreise(TAbstractKomp* solarkreis) {
  if (solarkreis == nullptr) return false;
  // The circuit answers its area first, then the number of its loops.
  struct {
    double Flaeche = 0;
    int32_t Anzahl = 0;
    int32_t Reserve = 0;
  } antwort;
  solarkreis->geturkompdata(DatenIdKollektorflaeche, &antwort);
  return antwort.Anzahl == 2;
}

// The circuit's loop at a place (1 to 6); nullptr when empty or without a circuit.
inline TAbstractKomp* Kollektorkreis(TAbstractKomp* solarkreis, size_t platz) {
  if (solarkreis == nullptr) return nullptr;
  const TKomponentenListe& kreise = solarkreis->getUnterkomponenten();
  return platz < kreise.size() ? kreise[platz].get() : nullptr;
}

// The collector-circuit operations of a system whose loops sit in a solar
// circuit: two loops are always possible, their presence is the circuit's
// answer, adding and removing go to the circuit, loops 1 and 2 are its
// places 1 and 2. A system without its circuit has no loops and changes
// nothing.
template <class Basis>
class TSolarkreisanlage : public Basis {
 public:
  using Basis::Basis;
  bool zweiKollektorkreisemoeglich() override { return true; }
  bool zweiKollektorkreisevorhanden() override { return HatZweiKollektorkreise(kreiskomponente()); }
  void kollektorkreishinzufuegen() override { sendeAnKreis(DatenIdKreisHinzufuegen); }
  void kollektorkreisentfernen() override { sendeAnKreis(DatenIdKreisEntfernen); }
  TAbstractKomp* getkollektorkreis1_obj() override { return Kollektorkreis(kreiskomponente(), 1); }
  TAbstractKomp* getkollektorkreis2_obj() override { return Kollektorkreis(kreiskomponente(), 2); }

 protected:
  // The component in the system's solar-circuit place; nullptr when empty.
  virtual TAbstractKomp* kreiskomponente() const = 0;

 private:
  void sendeAnKreis(uint8_t id) {
    if (TAbstractKomp* kreis = kreiskomponente()) kreis->seturkompdata(id, nullptr);
  }
};

// Where a hot-water store stands beside a solar circuit, from the point the
// circuit's picture ends: its upper collector connection, 45 pixels above
// the bottom of its 110-pixel picture, meets the circuit's flow pipe [px].
inline constexpr TPunkt SpeicherAmSolarkreis{10, SolarkreisVorlaufY - SolarkreisBildhoehe - (110 - 45)};

class TStdSA;

// The scheme of a one-store system on a solar circuit, drawn from the
// system's origin: the circuit there, the store where the circuit's pipes
// end (SpeicherAmSolarkreis), the heater right of the store at its reheating
// connections with the pipes between them and the consumer above the store
// on its hot-water pipe, as on a collector field; empty places are left
// out. The system's picture, at least `groesse` pixels, holds all of their
// pictures, as a circuit of more loops needs.
void ZeichneKreisanlage(TStdSA& anlage, TAbstractKomp* kreis, TAbstractKomp* speicher, TAbstractKomp* kessel,
                        TAbstractKomp* verbraucher, TPunkt ursprung, TPunkt& untenRechts, TPunkt groesse);

// The circuit's inputs of a step from the store it charges, as the store
// left them after its last step: the collector sensor as reference, the
// lower exchanger's corrected outlet as return, the store's permission to
// load and its set temperature as the top.
inline void SetzeKreiseingaben(TSolarkreisDaten& kreis, const TWWSpeicherRechendaten& speicher, double raum) {
  kreis.TRaum = raum;
  kreis.TReferenz = speicher.Kollektorbezugstemperatur;
  kreis.TRuecklauf = speicher.SolarRuecklaufKorrigiert;
  kreis.Gesperrt = speicher.KollektorladungErlaubt != 0 ? 0 : 1;
  kreis.TOben = speicher.Solltemperatur;
}

// The store the circuit charges at the start of a run: at 20 °C, its
// collector sensor reading hot (100 °C) so that the loops do not start
// before the store has reported.
void StarteSolarspeicher(TWWSpeicherRechendaten& speicher);
// A circuit and the single store it charges at the start of a run, both
// records cleared: the circuit blocked until the store's first step, the
// store started as above with its auxiliary side at rest (return at 20 °C,
// no demand).
void StarteKreisUndSpeicher(TSolarkreisDaten& kreis, TWWSpeicherRechendaten& speicher);
