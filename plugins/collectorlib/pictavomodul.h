// pictavomodul.h: a module type as the roof-planning program Pictavo places
// it, and the panel kinds and frame colours Pictavo draws modules with.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// Module kinds of the data text, "ModulTyp=".
enum TPictavoModultyp : uint8_t { pmFlach = 0, pmRoehre = 1, pmRoehreB = 2 };

// One module type for the library handed to Pictavo; a collector makes it.
class TModulParameterObj {
 public:
  std::string Name;       // shown name
  std::string ID;         // identifier
  double DimY = 0.0;      // module length [m]
  double DimX = 0.0;      // module width [m]
  double DimZ = 0.0;      // module depth [m]
  uint8_t Modultyp = pmFlach;
  int32_t Paneltyp = 0;   // panel kind 0 to 11, see PanelListe
  int32_t Zellenzahl = 0; // number of cells
  int32_t CellsX = 0;     // cell grid across and along the module
  int32_t CellsY = 0;
  double Zusatzwert = 0.0;      // handed over by the collectors, not written
  std::string ProfilWidthList;  // comma-separated profile widths, at most 255 characters
};

// The panel list of a panel kind: "Panel#0={...};Panel#1={...}..." with an
// identifier per panel of the kind; empty for a kind outside 0 to 11.
std::string PanelListe(int32_t paneltyp);
// The thin-film kinds (2, 8, 9, 11), drawn with a fixed texture and no cells.
bool IstDuennschicht(int32_t paneltyp);

// The eight frame colours: the msgid of the shown name and the identifier.
struct TRahmenfarbe {
  const char* Name;
  const char* ID;
};
extern const std::array<TRahmenfarbe, 8> Rahmenfarben;

// The module of a collector of length × width × depth [m]: drawn as a
// thin-film panel (kind 2), with a further value of 0.0011 and a grid of
// 15 × 1 cells that the writer recomputes.
std::unique_ptr<TModulParameterObj> Kollektormodul(std::string name, double laenge, double breite, double tiefe,
                                                   uint8_t modultyp, int32_t zellenzahl,
                                                   std::string profilbreiten);
