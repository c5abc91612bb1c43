/*
 * Sets up a roof area and works out the limits for what lies on it. A new object goes through
 * InitDaten and then SetzeVorgaben, which also builds one placement field and adds it as a child.
 * The margins in Daten turn corners of the outline into the usable rectangle, and the size checks
 * compare a wanted extent with that of the children.
 */
#include "plugins/collectorlib/dach/dachflaeche.h"

#include <memory>

#include "plugins/collectorlib/dach/belegungsfeld.h"

TDachObj::TDachObj(TUrObj* owner) : TAbstractDach(owner) {}

void TDachObj::InitDaten() {
  TAbstractDach::InitDaten();
  BindeDaten(&Daten, sizeof Daten);
  BeschriftungenZeigen = true;
}

// A roof area of 20 m x 10 m with the default names and margins and one
// placement field.
void TDachObj::SetzeVorgaben() {
  Position = {};
  ElternPosition = {};
  SetzeGroesse(20, 10);
  Daten = {};
  Daten.Name = "Neues Dach";
  Daten.NameFirst = "First";
  Daten.NameTraufe = "Traufe";
  Daten.NameGiebelWest = "Giebelseite West";
  Daten.NameGiebelOst = "Giebelseite Ost";
  Daten.RandWest = 0.1;
  Daten.RandOst = 0.2;
  Daten.RandFirst = 0.2;
  Daten.RandTraufe = 1.0;
  MeldeVorgaben();
  auto feld = std::make_unique<TFeldObj>(this);
  feld->VorgabenHandler = VorgabenHandler;
  feld->InitDaten();
  feld->SetzeVorgaben();
  feld->SetzeElternPosition(Position.X, Position.Y);
  FuegeKindHinzu(std::move(feld));
}

std::string TDachObj::GibName() const { return Daten.Name.str(); }

void TDachObj::SetzeName(const std::string& name) { Daten.Name = name; }

// With corner 0 at (0, 0) and corner 2 at (20, 10), the default margins give a usable area from
// (0.1, 1.0) to (19.8, 9.8). Without corners the origin stands in for corner 0.
TDPunkt TDachObj::NutzflaecheUntenLinks() const {
  const TDPunkt e = Ecken.empty() ? TDPunkt{} : Ecken[0];
  return {e.X + Daten.RandWest, e.Y + Daten.RandTraufe};
}

TDPunkt TDachObj::NutzflaecheObenRechts() const {
  const TDPunkt e = Ecken.size() > 2 ? Ecken[2] : TDPunkt{};
  return {e.X - Daten.RandOst, e.Y - Daten.RandFirst};
}

// The roof area must stay larger than the extent of its children.
bool TDachObj::BreiteReicht(double w) { return w > 0 && w > AussenkanteKinder().X; }

bool TDachObj::HoeheReicht(double h) { return h > 0 && h > AussenkanteKinder().Y; }

void TDachObj::NachDemLaden() {
  const TDPunkt p = AbsolutePosition();
  for (const auto& kind : Kinder())
    if (auto* k = dynamic_cast<TPaintable*>(kind.Objekt.get())) k->SetzeElternPosition(p.X, p.Y);
}
