// schrittzustand.h: the one mechanism by which a repeated minute starts from
// the state of its first pass.
//
// Components register the memory their step changes (TUrKomp::
// RegistriereSchrittzustand). Before each pass the year loop hands the start
// minute to Vorbereiten: for a new minute it copies that memory of the whole
// tree, for the same minute again it puts the copy back.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class TUrKomp;

class TSchrittzustandsspeicher {
public:
  // Collects the registered memory of the tree (once per run: the addresses
  // and sizes must not change during it) and forgets any copy.
  void Erfasse(TUrKomp& wurzel);
  // Copies the state for a new minute, or restores it when `minute` is the
  // one copied last.
  void Vorbereiten(int32_t minute);

private:
  std::vector<std::span<uint8_t>> m_bereiche;
  std::vector<uint8_t> m_kopie;
  int32_t m_minute = 0;
  bool m_gueltig = false;
};
