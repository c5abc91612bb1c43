// ordnerlauf.h: the years of a folder's variants side by side, one year per
// worker at a time, handed over in the folder's order.
//
// The workers take the variants longest first, as far as a cheap estimate
// (the variant file's size: more components, more file) can tell, so that a
// long year does not start last and keep the others waiting. What a year's
// components say is kept with its year and said again, in order, when the
// year is handed over, on the thread that asks for it; so the console reads
// as in a run of one variant after the other, without the progress lines.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/abstraktkomp.h"

struct TSimZeit;

// A message or a plain note of a year, in the order said.
struct TGesagtes {
  bool Nachricht = false;  // a plain note (ZeigeNachricht) of Meldung.Text
  TMeldung Meldung;
};

// What a variant's year gave.
struct TVariantenjahr {
  TKomponentenPlatz System;  // empty when the system was not ready to run, or on an error
  bool Fehler = false;       // the year threw: Fehlertext
  std::string Fehlertext;
  std::vector<TGesagtes> Gesagtes;
};

// A year of the variant file: the simulated system (empty when it is not
// ready to run), or an exception. `weiter` is the year loop's callback.
using TVariantenrechnung =
    std::function<TKomponentenPlatz(const std::string& datei, const std::function<bool(TSimZeit&)>& weiter)>;

class TOrdnerlauf {
 public:
  // Starts `arbeiter` workers (at least 1, at most one per file) on the
  // files; a worker that cannot be started leaves its share to the others.
  // Raises what starting a thread raises when not even one starts.
  TOrdnerlauf(std::vector<std::string> dateien, TVariantenrechnung rechnung, int32_t arbeiter);
  // Ends the years in flight after their current step and waits for the workers.
  ~TOrdnerlauf();
  TOrdnerlauf(const TOrdnerlauf&) = delete;
  TOrdnerlauf& operator=(const TOrdnerlauf&) = delete;

  // The year of the file at `index` (in the order given), once it is done;
  // what it said is said again first. Each index is fetched once.
  TVariantenjahr Hole(size_t index);
  // No year starts any more; those in flight stop after their current step.
  void Abbrechen();

  int32_t Arbeiterzahl() const { return static_cast<int32_t>(m_arbeiter.size()); }

 private:
  void arbeite();
  TVariantenjahr rechne(size_t index);

  std::vector<std::string> m_dateien;
  TVariantenrechnung m_rechnung;
  std::vector<size_t> m_reihenfolge;  // indices of the files, longest expected first
  std::atomic<size_t> m_naechster{0};
  // The first file (in the order given) whose year failed: no later one is
  // needed any more.
  std::atomic<size_t> m_ersterFehler;
  std::atomic<bool> m_abbruch{false};
  std::mutex m_sperre;
  std::condition_variable m_fertigSignal;
  std::vector<std::optional<TVariantenjahr>> m_fertig;
  std::vector<std::thread> m_arbeiter;
};

// The workers a folder run gets by default: the machine's cores.
int32_t StandardArbeiterzahl();
