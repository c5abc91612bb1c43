// stdsa.h: the base of every system type and its year loop.
//
// A system is the root component of a variant. It owns the weather, load,
// collector, store and boiler components and steps them through the year in
// whole minutes: normally in steps of the run's length (6 minutes), falling
// back to one-minute passes for an interval in which a component asks for
// finer steps, and writing one result row per output interval.
#pragma once

#include <span>
#include <vector>

#include "foundation/simulationslauf.h"
#include "plugins/basis/stdkomp.h"

// What a system type counts per step and the base sums over the run.
struct TSchrittwerte {
  int32_t Schrittminuten = 0;         // [min]
  int32_t MinutenKollektorkreis = 0;  // minutes with the collector loop running [min]
  int32_t MinutenPufferkreis = 0;     // minutes with the buffer loop running [min]
  double LaufzeitKollektorkreis = 0;  // weighted run time of the collector loop [min]
};

class TStdSA : public TStdKomp {
public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  void geturkompdata(uint8_t id, void* daten) override;
  bool zeigeEnEV(void* daten) override;
  void initrechne(bool voll, void* daten) override;
  // With the system's own step values: adds them to the run sums (not in a
  // pre-run). Anything else does nothing.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  void fordereFeinschritt() override;
  void sperreFeinschritt(bool sperren) override;
  void benachrichtige(int32_t art) override;
  void simuliere(TSimulationsLauf& lauf) override;
  // A year in 6-minute steps with one row a day into "SimVonAussen.erg" in
  // the project folder; then the key figures. `a` is unused, `b` is the
  // caller's TKennzahlen. False when the run ended with an error.
  bool simuliereVonAussen(void* a, void* b) override;
  void getKennzahlen(TKennzahlen& kennzahlen) override;
  void getTypwort(std::string& typwort) override;
  void pruefeNachSimulation() override;
  void zeigeAuslegungshilfe() override;

  virtual bool zweiKollektorkreisemoeglich() { return false; }
  virtual bool zweiKollektorkreisevorhanden() { return false; }
  virtual void kollektorkreishinzufuegen() {}
  virtual void kollektorkreisentfernen() {}
  virtual TAbstractKomp* getkollektorkreis2_obj() { return nullptr; }
  // The component in the third place.
  virtual TAbstractKomp* getkollektorkreis1_obj();
  virtual bool istThermosiphon() { return false; }

  const TSchrittwerte& Laufsummen() const { return m_laufsummen; }
  TSystemdaten& Systemdatenblock() { return m_systemdaten; }

protected:
  TSchrittwerte Schrittwerte;                // filled by the system type each step
  TAbstractKomp* Wetterkomponente = nullptr;  // set in setzekomponenten; not owned

private:
  // One pass of the loop over the whole tree: the step itself, then the
  // caller's callback and the scheme's repaint.
  void rechneDurchgang(TSimulationsLauf& lauf, TSimZeit& uhr);
  // Puts the step state of the tree back when the same minute is computed
  // again, and keeps a copy otherwise.
  void sichereOderStelleWiederHer(int32_t minute);
  // Ends the run with a calculation error when a written record is not finite.
  void pruefeWerteEndlich(const TSimZeit& uhr);
  void bereiteLaufVor();

  TSystemdaten m_systemdaten{};
  TSchrittwerte m_laufsummen;
  bool m_feinschrittanforderung = false;
  bool m_feinschrittsperre = false;

  // Run state of simuliere, prepared once per run.
  std::vector<std::span<uint8_t>> m_zustand;    // memory a step changes
  std::vector<uint8_t> m_zustandskopie;          // its copy at the start of the current minute
  int32_t m_gesicherteMinute = 0;
  bool m_kopieGueltig = false;
  struct TBeobachtet {
    const Ergrec* Ergebnis;
    TAbstractKomp* Komponente;
  };
  std::vector<TBeobachtet> m_beobachtet;         // written records of the tree and their owners
};
