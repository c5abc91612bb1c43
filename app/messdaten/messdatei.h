// messdatei.h: a measured file as the wizard loads it: its lines, and the
// fields of a line at the column separator; and the guess of that separator.
//
// The file stays as its bytes (Windows-1252); lines end in CR LF, LF or CR.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Measured files larger than this are not loaded [bytes] (20 MB).
inline constexpr uint64_t MessdateiHoechstgroesse = 20971520;

class TMessdatei {
 public:
  TMessdatei() = default;
  // Reads the whole file. A file that cannot be opened or is larger than
  // MessdateiHoechstgroesse raises QuelException naming it.
  explicit TMessdatei(const std::string& datei);

  const std::string& Dateiname() const { return m_dateiname; }
  int32_t Zeilen() const { return static_cast<int32_t>(m_zeilen.size()); }
  // The line's bytes without its line end; lines count from 0.
  std::string_view Zeile(int32_t zeile) const;
  // The field of the line (from 0) when the line is split at `trenner`;
  // empty when the line has fewer fields. A separator 0 splits nothing: the
  // whole line is field 0.
  std::string_view Feld(int32_t zeile, int32_t spalte, char trenner) const;
  // The most fields a line has when split at `trenner`.
  int32_t Spalten(char trenner) const;

 private:
  struct TZeile {
    uint32_t Anfang, Laenge;
  };
  std::string_view text() const { return {reinterpret_cast<const char*>(m_inhalt.data()), m_inhalt.size()}; }

  std::string m_dateiname;
  std::vector<uint8_t> m_inhalt;
  std::vector<TZeile> m_zeilen;
};

// Guesses the column separator from two sample lines of the file, lines
// tiefe + 1 and tiefe + 2 (its last two lines when it is shorter, its one
// line twice when it has one): of ",", ";", "#", TAB, "|", "@", "*", "-", "+"
// and "&" the last that occurs equally often in both and at least as often
// as the ones before. A file that cannot be opened tells "Datei %s kann nicht
// geoEffnet werden" and gives TAB.
char ErmittleTrennzeichen(const std::string& datei, int32_t tiefe = 200);
