// schrittzustand.h: the one mechanism by which a repeated minute starts from
// the state of its first pass.
//
// Components register the memory their step changes (TUrKomp::
// RegistriereSchrittzustand). Before each pass the year loop hands the start
// minute to Vorbereiten: for a new minute it copies that memory of the whole
// tree, for the same minute again it puts the copy back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TUrKomp;

// Registered memory of one component: `Groesse` bytes at `Daten`. A list
// with a fixed room gives `Belegt`, which tells how many of its first bytes
// are in use right now; only those are copied.
struct TSchrittzustandsbereich {
  uint8_t* Daten = nullptr;
  size_t Groesse = 0;
  size_t (*Belegt)(const void* daten) = nullptr;
};

class TSchrittzustandsspeicher {
public:
  // Collects the registered memory of the tree (once per run, after the
  // components' initrechne: the addresses and sizes must not change during
  // it) and forgets any copy.
  void Erfasse(TUrKomp& wurzel);
  // Restores the state when `minute` is the one copied last. Otherwise, with
  // `sichern`, copies it for a pass that may be computed again; without,
  // keeps nothing (a pass that always stands needs no copy).
  void Vorbereiten(int32_t minute, bool sichern = true) {
    // Neither a copy to put back nor one to take: the usual one-minute pass.
    if (!sichern && !m_gueltig) return;
    vorbereiten(minute, sichern);
  }

private:
  void vorbereiten(int32_t minute, bool sichern);
  // An area of a fixed size and its copy.
  struct TFest {
    uint8_t* Daten;
    uint8_t* Kopie;
    size_t Groesse;
  };
  // A list, led by the fixed area right before it in memory (`Fest` bytes,
  // maybe none): its copy and the bytes copied.
  struct TBelegt {
    uint8_t* Daten;
    uint8_t* Kopie;
    size_t Fest;
    size_t (*Belegt)(const void* daten);
    size_t Kopiert;
  };
  std::vector<TFest> m_fest;   // the fixed areas of other sizes
  std::vector<TFest> m_worte;  // those of 8 bytes
  std::vector<TFest> m_klein;  // those of 9 to 16 bytes
  std::vector<TBelegt> m_belegt;
  std::vector<uint8_t> m_kopie;  // the copies of all areas, one after the other
  int32_t m_minute = 0;
  bool m_gueltig = false;
};
