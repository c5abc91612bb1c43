#include "plugins/collectorlib/dach/belegungsfeld.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/dach/dachflaeche.h"
#include "plugins/collectorlib/dach/feldmodul.h"
#include "plugins/collectorlib/dach/gesamtdach.h"

TFeldObj::TFeldObj(TUrObj* owner) : TPaintable(owner) {}

void TFeldObj::InitDaten() {
  TPaintable::InitDaten();
  BindeDaten(&Daten, sizeof Daten);
}

// A field of 6.2 m x 4 m at (1, 1) with gaps of 5 cm.
void TFeldObj::SetzeVorgaben() {
  Daten = {};
  Daten.Name = "Neues Belegungsfeld";
  SetzeGroesse(6.2, 4);
  Daten.Reihenabstand = 0.05;
  Daten.Spaltenabstand = 0.05;
  MeldeVorgaben();
  Daten.Reserve1 = 1;
  Daten.Reserve2 = 1;
  Position = {1.0, 1.0};
}

std::string TFeldObj::GibName() const { return Daten.Name.str(); }

void TFeldObj::SetzeName(const std::string& name) { Daten.Name = name; }

std::vector<TDPunkt> TFeldObj::StandardEcken() const { return {{0, 0}, {2, 0}, {2, 2}, {0, 2}}; }

void TFeldObj::SetzeKinderPosition() {
  for (const auto& kind : Kinder())
    if (auto* modul = dynamic_cast<TPaintable*>(kind.Objekt.get()))
      modul->SetzeElternPosition(ElternPosition.X + Position.X, ElternPosition.Y + Position.Y);
}

void TFeldObj::UebernimmPosition() {
  if (!PositionGueltig()) return;
  Position = NeuePosition;
  SetzeKinderPosition();
}

void TFeldObj::SetzeElternPosition(double x, double y) {
  TPaintable::SetzeElternPosition(x, y);
  SetzeKinderPosition();
}

// A field must stay larger than 0.5 m and than the extent of its modules.
bool TFeldObj::BreiteReicht(double w) { return w > std::max(0.5, AussenkanteKinder().X); }

bool TFeldObj::HoeheReicht(double h) { return h > std::max(0.5, AussenkanteKinder().Y); }

void TFeldObj::VorDemSchreiben() {
  Daten.X = Position.X;
  Daten.Y = Position.Y;
}

void TFeldObj::NachDemLaden() {
  Position = {Daten.X, Daten.Y};
  SetzeKinderPosition();
}

void feldBelegen(TFeldObj& feld, bool automatisch) {
  while (!feld.Kinder().empty()) feld.EntferneKind(feld.Kinder().size() - 1);
  const auto* dach = dynamic_cast<const TDachObj*>(feld.Owner());
  if (dach && dach->Belegen)
    dach->Belegen(&feld);
  else if (automatisch)
    Reihenbelegung(feld);
  else
    ZeigeNachricht(_("Fehler: feldBelegen"));
}

void alleFelderBelegen(TDachObj& dach) {
  for (const auto& kind : dach.Kinder())
    if (auto* feld = dynamic_cast<TFeldObj*>(kind.Objekt.get())) feldBelegen(*feld, true);
}

namespace {

// A type without a positive size (or with one that is not a number) cannot
// be placed; it would never use up the field's height.
bool platzierbar(const Modultyp& typ) { return typ.Breite > 0 && typ.Hoehe > 0; }

// The type for the next row among those no higher than the remaining height:
// in list order, a type is taken when the number of whole modules of it
// across the field exceeds the width in metres of the type taken so far.
const Modultyp* waehleTyp(const std::vector<Modultyp>& typen, double breite, double resthoehe) {
  const Modultyp* gewaehlt = nullptr;
  for (const Modultyp& typ : typen) {
    if (!platzierbar(typ) || typ.Hoehe > resthoehe) continue;
    if (std::nearbyint(breite / typ.Breite) > (gewaehlt ? gewaehlt->Breite : 0.0)) gewaehlt = &typ;
  }
  return gewaehlt;
}

}  // namespace

// Rows from the field's lower edge upward, each of one type, as many modules
// as fit across the width without counting the column gaps, until
// HoechsteModulzahl modules or rows are placed.
void Reihenbelegung(TFeldObj& feld) {
  const auto* dach = dynamic_cast<const TDachObj*>(feld.Owner());
  const auto* gesamt = dach ? dynamic_cast<const TGesamtDachObj*>(dach->Owner()) : nullptr;
  if (!gesamt || gesamt->Modultypen.empty() || feld.Ecken.size() != 4) return;
  const std::vector<Modultyp>& typen = gesamt->Modultypen;
  const double breite = feld.Ecken[1].X;
  double resthoehe = feld.Ecken[3].Y;
  double minBreite = 1000, minHoehe = 1000;
  for (const Modultyp& typ : typen) {
    if (!platzierbar(typ)) continue;
    minBreite = std::min(minBreite, typ.Breite);
    minHoehe = std::min(minHoehe, typ.Hoehe);
  }
  const TDPunkt eltern{feld.ElternPosition.X + feld.Position.X, feld.ElternPosition.Y + feld.Position.Y};
  double y = 0;
  int frei = HoechsteModulzahl;  // modules still to be placed
  for (int reihe = 0; reihe < HoechsteModulzahl; ++reihe) {
    const Modultyp* typ = waehleTyp(typen, breite, resthoehe);
    if (!typ) return;
    const double passend = breite / typ->Breite;
    const int anzahl = passend >= 1 ? static_cast<int>(std::min(std::floor(passend), static_cast<double>(frei))) : 0;
    frei -= anzahl;
    for (int s = 0; s < anzahl; ++s) {
      auto modul = std::make_unique<TFeldItemObj>(&feld);
      modul->InitDaten();
      modul->SetzeName(typ->Name);
      modul->Daten.Reihen = typ->Reihen;
      modul->Daten.Spalten = typ->Spalten;
      modul->SetzeGroesse(typ->Breite, typ->Hoehe);
      modul->SetzeElternPosition(eltern.X, eltern.Y);
      modul->Position = {s * typ->Breite + s * feld.Daten.Spaltenabstand, y};
      feld.FuegeKindHinzu(std::move(modul));
    }
    resthoehe -= typ->Hoehe;
    if (frei == 0 || !(resthoehe > minHoehe && breite > minBreite)) return;
    y += typ->Hoehe + feld.Daten.Reihenabstand;
  }
}
