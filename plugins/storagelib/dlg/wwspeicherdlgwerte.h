// wwspeicherdlgwerte.h: what the hot-water tank dialog computes, without
// Qt: the tank's kind in the library, the volume from its specific values
// and the reverse, the kA and heating-rod pairs and the order of the
// exchanger heights.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/storagelib/stdwwspeicher.h"

// The tank's kind when shown from the library, by its class name in any
// letter case: 1 monovalent, 2 bivalent, 3 heating buffer, 0 other.
int32_t WWSpeicherBibliotheksart(const std::string& klassenname);
// The role a tank of that kind plays when shown from the library, where no
// system gives it one: the hot-water tanks have both exchangers and no
// diverter valve, the heating buffer the solar exchanger and the diverter
// valve; kind 0 keeps the role.
TStdWWSpeicher::TRolle Bibliotheksrolle(int32_t art, TStdWWSpeicher::TRolle rolle);

// The volume edits: V of one tank [m³], a per collector area [m³/m²], w the
// share of the daily consumption [-].
struct TWWVolumen {
  double V = 0, a = 0, w = 0;
};
struct TWWVolumenlage {
  bool Spezifisch = false;  // the volume follows from a and w
  bool C = false;           // collector loop connected
  bool D = false;           // auxiliary heating connected
  double A = 0;             // collector area [m²]
  double W = 0;             // mean daily consumption [m³]
  double n = 1;             // number of tanks
  double hWToRL = 0;        // stored height of the upper exchanger's return [-]
};
// Specific: V from a and w, rounded to 50 litres. Fixed: a and w from V
// (a to 3, w to 2 decimals), the volume shared between the solar part below
// the upper exchanger and the standby part above it; a value whose reference
// (A or W) is 0 stays.
TWWVolumen RechneVolumen(const TWWVolumenlage& lage, TWWVolumen werte);
// The share of the volume below the upper exchanger: its return less 0.05,
// or one half when the return lies at 0.05 or below.
double SolarAnteil(double hWToRL);

// A fixed value and its value per litre of a tank of V m³: the one not
// being edited follows the other. Without volume a specific value stays.
double ProLiter(double fest, double V);
double AusProLiter(double proLiter, double V);

// The exchanger heights at OK: a bivalent tank heated by an exchanger needs
// lower return < lower flow < upper return < upper flow; otherwise with the
// collector loop the lower pair, and without it (auxiliary heating by an
// exchanger, no burner) the upper pair in order.
struct TWWHoehen {
  double uRL = 0, uVL = 0, oRL = 0, oVL = 0;
};
bool HoehenGeordnet(bool bivalent, bool C, bool D, bool X, bool B, const TWWHoehen& h);
