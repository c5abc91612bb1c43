/*
 * Holds one module's data and settles where it may stand. The wanted place is in NeuePosition;
 * UebernimmPosition tests it with PositionGueltig and, when it is refused, lets freienPlatzSuchen
 * try places around it. Both work on NeuePosition, and UebernimmPosition changes Position only
 * when one of them succeeds.
 */
#include "plugins/collectorlib/dach/feldmodul.h"

#include <string>

#include "foundation/kern/fehler.h"
#include "foundation/ui/signalton.h"

namespace {

TSignalton* signalton = nullptr;

constexpr double Schritt = 0.001;      // search step [m]
constexpr int Schritte = 1000;         // steps up to 1 m

}  // namespace

void SetzeDachSignalton(TSignalton* ton) { signalton = ton; }

TFeldItemObj::TFeldItemObj(TUrObj* owner) : TPaintable(owner) {}

void TFeldItemObj::InitDaten() {
  TPaintable::InitDaten();
  BindeDaten(&Daten, sizeof Daten);
}

void TFeldItemObj::SetzeVorgaben() { SetzeGroesse(2, 1); }

std::string TFeldItemObj::GibName() const { return Daten.Name.str(); }

void TFeldItemObj::SetzeName(const std::string& name) { Daten.Name = name; }

void TFeldItemObj::UebernimmPosition() {
  if (PositionGueltig() || freienPlatzSuchen(*this)) Position = NeuePosition;
}

// Zero passes: the drawing's dividing loops start at 1 and so never divide by it.
void TFeldItemObj::PruefeDaten() const {
  const int32_t spalten = Daten.Spalten, reihen = Daten.Reihen;
  if (spalten >= 0 && spalten <= HoechsteTeilung && reihen >= 0 && reihen <= HoechsteTeilung) return;
  throw QuelException(FehlerDatenBeschaedigt, std::string(Klassenname()) + ": " + std::to_string(spalten) +
                                                  " Spalten, " + std::to_string(reihen) + " Reihen; erlaubt sind 0 bis " +
                                                  std::to_string(HoechsteTeilung));
}

// Position is not part of the data block, so it is copied in here and read back in NachDemLaden.
void TFeldItemObj::VorDemSchreiben() {
  Daten.X = Position.X;
  Daten.Y = Position.Y;
}

void TFeldItemObj::NachDemLaden() { Position = {Daten.X, Daten.Y}; }

namespace {

// The tested place stays in NeuePosition whatever the result, so an axis hit in the search needs
// no further assignment.
bool erlaubt(TFeldItemObj& modul, double x, double y) {
  modul.NeuePosition = {x, y};
  return modul.PositionGueltig();
}

// Steps from the found place back toward the wanted one, first in x, then
// in y, as long as the place stays allowed; positions are counted in whole
// steps so that no rounding accumulates.
void naeherAn(TFeldItemObj& modul, TDPunkt ziel, int ix, int iy) {
  // A diagonal hit at (5, 5) steps can end at (2, 3): x falls until (1, 5) is refused, then y
  // until (2, 2) is.
  while (ix != 0 && erlaubt(modul, ziel.X + (ix - (ix > 0 ? 1 : -1)) * Schritt, ziel.Y + iy * Schritt))
    ix -= ix > 0 ? 1 : -1;
  while (iy != 0 && erlaubt(modul, ziel.X + ix * Schritt, ziel.Y + (iy - (iy > 0 ? 1 : -1)) * Schritt))
    iy -= iy > 0 ? 1 : -1;
  // The last test may have left a refused place behind, so the accepted one is written again.
  modul.NeuePosition = {ziel.X + ix * Schritt, ziel.Y + iy * Schritt};
}

}  // namespace

bool freienPlatzSuchen(TFeldItemObj& modul) {
  const TDPunkt ziel = modul.NeuePosition;
  static constexpr int Achsen[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  static constexpr int Diagonalen[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  // Starts one step away because UebernimmPosition has already refused the wanted place itself; a
  // failed search costs 8 x 1000 tests.
  for (int i = 1; i <= Schritte; ++i) {
    for (const auto& r : Achsen)
      if (erlaubt(modul, ziel.X + r[0] * i * Schritt, ziel.Y + r[1] * i * Schritt)) return true;
    for (const auto& r : Diagonalen) {
      if (erlaubt(modul, ziel.X + r[0] * i * Schritt, ziel.Y + r[1] * i * Schritt)) {
        naeherAn(modul, ziel, r[0] * i, r[1] * i);
        return true;
      }
    }
  }
  if (signalton) signalton->Piep();
  modul.NeuePosition = ziel;
  return false;
}
