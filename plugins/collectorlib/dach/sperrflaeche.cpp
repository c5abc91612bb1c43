/*
 * Keeps a blocked area's name and position and decides where it may stand. While the object is in
 * use, Position counts; VorDemSchreiben copies it into the data block before saving, and
 * NachDemLaden takes it back after loading.
 */
#include "plugins/collectorlib/dach/sperrflaeche.h"

#include "plugins/collectorlib/dach/dachflaeche.h"

TSperrFlaecheObj::TSperrFlaecheObj(TUrObj* owner) : TPaintable(owner) {}

void TSperrFlaecheObj::InitDaten() {
  TPaintable::InitDaten();
  // The base class saves and loads the block through this address, so Daten must be a member that
  // lives as long as the object. The assignment below changes its contents, not its address.
  BindeDaten(&Daten, sizeof Daten);
  Daten = {};
  Daten.Name = "Neue SperrflaEche";
  Position = {1.0, 6.5};
}

std::string TSperrFlaecheObj::GibName() const { return Daten.Name.str(); }

void TSperrFlaecheObj::SetzeName(const std::string& name) { Daten.Name = name; }

std::vector<TDPunkt> TSperrFlaecheObj::StandardEcken() const { return {{0, 0}, {1, 0}, {1, 1}, {0, 1}}; }

// Inside the whole roof outline (margins do not apply) and clear of every
// other child of the roof area.
bool TSperrFlaecheObj::PositionGueltig() {
  const TDachObj* dach = DachEltern();
  if (!dach) return false;
  const auto eigen = Umriss(*this, {ElternPosition.X + NeuePosition.X, ElternPosition.Y + NeuePosition.Y});
  const auto grenze = Umriss(*dach, dach->AbsolutePosition());
  if (!eigen || !grenze) return false;
  const TRechteck r = PixelRechteck(eigen->first, eigen->second);
  return LiegtIn(r, PixelRechteck(grenze->first, grenze->second)) && !BeruehrtGeschwister(r);
}

void TSperrFlaecheObj::VorDemSchreiben() {
  Daten.X = Position.X;
  Daten.Y = Position.Y;
}

void TSperrFlaecheObj::NachDemLaden() { Position = {Daten.X, Daten.Y}; }
