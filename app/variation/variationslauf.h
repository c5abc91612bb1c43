// variationslauf.h: the runs of a parameter variation, in parallel, each on
// a copy of the variant's system.
//
// The live system is saved once into the component buffer's format; every
// run loads a copy of it through the installed component factory, writes
// its values into the copy's parameter blocks, prepares the copy as after a
// parameter change and runs pre-run and main run with the project's
// settings, without a result file, and takes N, D and E from the copy's
// energy-balance check. The live system is never touched.
//
// Workers: as many as asked (0: the machine's cores), at most the number of
// runs. A finished run is handed over through Hole on the thread that owns
// the object (the GUI thread); a cancel starts no further run, runs already
// computing finish and count. Messages of a run (a calculation error, a
// component's message box) are collected with its result.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/einstellungen/projekt.h"
#include "foundation/kern/threadmeldungen.h"
#include "foundation/komponenten/abstraktkomp.h"

class TKomponentenpuffer;

// Where a value of a slot goes: the component found by its places from the
// system down (each the index in its owner's sub-components), checked by its
// class name, and the byte position of the double in its parameter block.
struct TVariationsziel {
  std::vector<int32_t> Pfad;
  std::string Klassenname;
  int32_t DataRel = 0;
};

// The places from `anlage` down to `komponente`; nullopt when it is not in
// the tree (the system itself gives an empty path).
std::optional<std::vector<int32_t>> KomponentenPfad(TAbstractKomp& anlage, TAbstractKomp& komponente);
// The component at the path; nullptr when a place is missing.
TAbstractKomp* KomponenteAmPfad(TAbstractKomp& anlage, const std::vector<int32_t>& pfad);
// The component of the target in the tree, when its class name is the
// stored one and the value lies inside its parameter block (0 <= DataRel
// <= size - 8); else nullptr.
TAbstractKomp* PruefeZiel(TAbstractKomp& anlage, const TVariationsziel& ziel);
// Reads and writes the double at the target; false when PruefeZiel fails.
bool LiesZielwert(TAbstractKomp& anlage, const TVariationsziel& ziel, double& wert);
bool SchreibeZielwert(TAbstractKomp& anlage, const TVariationsziel& ziel, double wert);

// The three results of a run: system efficiency and total solar fraction
// (fractions) and the auxiliary energy (boiler and electric element) [kWh].
struct TVariationswerte {
  double N = 0.0, D = 0.0, E = 0.0;
};
// Reads them from the system's energy-balance check.
TVariationswerte LiesVariationswerte(TAbstractKomp& anlage);

// One run: its indices in the result tables and the values it writes.
struct TVariationsauftrag {
  int32_t I = 0, K = 0;
  std::vector<std::pair<TVariationsziel, double>> Werte;  // internal units, offsets added
};

struct TLaufergebnis {
  int32_t I = 0, K = 0;
  TVariationswerte Werte;
  bool Rechenfehler = false;  // a calculation error or an exception: the values stay zero
  std::string Fehlertext;     // the exception's text
  std::vector<TMeldung> Meldungen;
};

struct TVariationseinstellungen {
  TSimulationsdata Simulation;
  bool Stuendlich = false;  // the copies' hourly quick run instead of the minute run
  int32_t Arbeiter = 0;     // 0: as many as the machine has cores
};

class TVariationslauf {
 public:
  TVariationslauf() = default;
  // Waits for the workers of a cancelled or finished variation.
  ~TVariationslauf();
  TVariationslauf(const TVariationslauf&) = delete;
  TVariationslauf& operator=(const TVariationslauf&) = delete;

  // Saves the system (read only) and starts the workers on the runs in their
  // order. Raises what saving the system raises, and what starting a thread
  // raises when not even one worker starts.
  void Starte(TAbstractKomp& anlage, std::vector<TVariationsauftrag> auftraege,
              const TVariationseinstellungen& einstellungen);
  // No run starts any more; the runs in flight finish.
  void Abbrechen() { m_abbruch = true; }
  bool Abgebrochen() const { return m_abbruch; }
  // A finished run, waiting at most `wartezeitMs` for one; nullopt when none
  // came in that time or none will come any more.
  std::optional<TLaufergebnis> Hole(int32_t wartezeitMs);
  // Runs are being computed, or results wait to be fetched.
  bool Laeuft();
  // Told on a worker's thread when a run begins (its index in the order),
  // before it is computed; set before Starte.
  std::function<void(size_t)> BeimLaufbeginn;
  // The number of workers the last start used.
  int32_t Arbeiterzahl() const { return static_cast<int32_t>(m_arbeiter.size()); }

 private:
  void arbeite();
  TLaufergebnis rechne(const TVariationsauftrag& auftrag, TKomponentenpuffer& puffer);
  void warteAufArbeiter();

  std::vector<uint8_t> m_anlagenbytes;
  std::string m_name;
  std::vector<TVariationsauftrag> m_auftraege;
  TVariationseinstellungen m_einstellungen;
  std::atomic<size_t> m_naechster{0};
  std::atomic<bool> m_abbruch{false};
  std::vector<std::thread> m_arbeiter;
  std::mutex m_sperre;
  std::condition_variable m_signal;
  std::deque<TLaufergebnis> m_fertig;
  int32_t m_aktiv = 0;  // workers still working
};

// The workers a variation of that many runs gets: `gewuenscht`, or the
// machine's cores when 0, at most the runs, at least 1.
int32_t Arbeiterzahl(int32_t gewuenscht, size_t laeufe);
