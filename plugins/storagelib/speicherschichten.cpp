// Layer operations of the layered tank: the cursor walk, splitting,
// inserting, withdrawing and moving layers, and the mixing step after every
// time step.
//
// The cursor (m_schicht, m_hoehe) only moves upward within a pass; m_hoehe is
// the running height at the top of the current layer. Layers inserted for
// inflows are stepped over without being counted, so that connection
// heights keep referring to the tank as it was at the start of the step.
#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "foundation/kern/fehler.h"
#include "plugins/storagelib/mischung.h"
#include "plugins/storagelib/standardspeicher2.h"

namespace {

constexpr double splitter = 0.0005;       // remnant at a boundary that is mixed away [-]
constexpr double winzig = 1e-9;           // a layer this small is removed before splitting [-]
constexpr double mindestanteil = 0.001;   // smaller layers always merge [-]
constexpr double mindestleitung = 0.001;  // below it no splitting and no conduction [-]
constexpr double teilfaktor = 2.2;        // layers larger than this many nominal sizes are split
// Mixes water of the share and temperature into the layer.
void mischeIn(TSchicht& schicht, double anteil, double temperatur) {
  schicht.Temperatur = Mischtemperatur(schicht.Anteil, schicht.Temperatur, anteil, temperatur);
  schicht.Anteil += anteil;
}

// A withdrawal may find less above its height than asked by this much,
// the rounding of the shares, without being an error [-].
constexpr double entnahmeRundung = 1e-12;

}  // namespace

// Out of line, so that the walks it guards need no stack frame.
void TStandardspeicher2::unterDemBoden() {
  throw QuelException(FehlerRechenfehler, "Speicherschicht unterhalb des Bodens gesucht");
}

// The cut of Schichtfinden, with the cursor at the layer holding x.
void TStandardspeicher2::teileAmZeiger(double x) {
  const int32_t i = zeigerIndex();
  if (i == 0) return;  // at the bottom there is nothing to cut
  const int32_t oben = obersteSchicht();
  TSchicht& aktuell = *m_schicht;
  const double s = aktuell.Anteil;
  const double t = aktuell.Temperatur;
  const double d = std::max(m_hoehe - x, 0.0);  // part above x
  const double b = s - d;                       // part below x
  if (d > splitter && b > splitter) {
    aktuell.Anteil = b;
    m_hoehe = x;
    Schichtliste.Einfuegen(i + 1, {d, t});
    return;
  }
  if (d <= splitter && b <= splitter) {  // a sliver of a layer: it goes to its neighbours
    if (i == 1) {
      mischeIn(Schichtliste[2], s, t);
      Schichtliste.Entferne(1);
      m_hoehe = Schichtliste[1].Anteil;
    } else if (i == oben) {
      mischeIn(Schichtliste[oben - 1], s, t);
      Schichtliste.Entferne(oben);
      m_hoehe = 1;
      setzeZeiger(oben - 1);
    } else {
      mischeIn(Schichtliste[i - 1], b, t);
      mischeIn(Schichtliste[i + 1], d, t);
      Schichtliste.Entferne(i);
      m_hoehe = x;
      --m_schicht;
    }
    return;
  }
  if (d <= splitter) {  // the boundary lies at the layer's top
    if (i == oben) {
      m_hoehe = 1;
      return;
    }
    aktuell.Anteil = b;
    m_hoehe = x;
    mischeIn(Schichtliste[i + 1], d, t);
    return;
  }
  // The boundary lies at the layer's bottom.
  if (i == 1) {
    m_hoehe = s;
    return;
  }
  aktuell.Anteil = d;
  m_hoehe = x;
  mischeIn(Schichtliste[i - 1], b, t);
  --m_schicht;
}

// The rest of a withdrawal, from the layers above the cursor. Out of line:
// most withdrawals end in the layer at their height, and without the calls
// of this loop those need no saved registers.
double TStandardspeicher2::entnimmDarueber(double v, double rest, double energie) {
  const int32_t ueber = zeigerIndex() + 1;
  for (;;) {
    if (ueber > obersteSchicht()) {  // only the top dummy is left
      if (rest > entnahmeRundung)
        throw QuelException(FehlerRechenfehler, "Entnahme groESZer als der Speicherinhalt oberhalb des Anschlusses");
      return energie / (v - rest);
    }
    TSchicht& s = Schichtliste[ueber];
    if (s.Anteil > rest) {
      energie += rest * s.Temperatur;
      s.Anteil -= rest;
      return energie / v;
    }
    energie += s.Anteil * s.Temperatur;
    rest -= s.Anteil;
    Schichtliste.Entferne(ueber);
  }
}

double TStandardspeicher2::TemperaturInHoehe(double x) {
  if (x >= 1) return Schichtliste[obersteSchicht()].Temperatur;
  laufeZu(x, true);
  return m_schicht->Temperatur;
}

void TStandardspeicher2::Umschichten(int32_t j, double t, double v, double hmax, double h0) {
  setzeZeiger(j);
  m_hoehe = h0;
  Entnehmen(h0, v);
  // The slice is out: the layers above h0 lie v lower, so their tops count
  // from h0 + v in the heights of the tank before.
  int32_t i = j + 1;
  m_hoehe = h0 + v + Schichtliste[i].Anteil;
  const int32_t oben = obersteSchicht();
  while (i < oben && Schichtliste[i].Temperatur < t && m_hoehe < hmax) {
    ++i;
    m_hoehe += Schichtliste[i].Anteil;
  }
  setzeZeiger(i);
  // The slice settles on the layer reached, the first at least as warm as
  // it (where the mixing step merges the two), or at hmax when that layer
  // reaches above it.
  if (m_hoehe > hmax)
    Einschichten(v, hmax, t);
  else
    Schichtliste.Einfuegen(i + 1, {v, t});
}

double TStandardspeicher2::MittlereTemperatur(double a, double v) const {
  int32_t index = 0;  // the layer holding a; the bottom dummy for a <= 0
  double ueber = 0;   // its share above a
  if (a > 0) {
    const int32_t oben = obersteSchicht();
    double y = 0;
    while (index < oben && a > y) y += Schichtliste[++index].Anteil;
    ueber = std::max(y - a, 0.0);
  }
  if (ueber >= v) return Schichtliste[index].Temperatur;
  const double rest = v - ueber;
  return (ueber * Schichtliste[index].Temperatur + rest * scheibenmittel(index + 1, rest)) / v;
}

void TStandardspeicher2::UmschichtenBegrenzt(int32_t j, double t, double v, double hmax, double hmin, double h0) {
  if (j < 0) {
    ZeigerZuruecksetzen();
  } else {
    setzeZeiger(j);
    m_hoehe = h0;
  }
  Entnehmen(h0, v);
  // As in Umschichten: the layers above h0 count from h0 + v.
  int32_t i = zeigerIndex() + 1;
  m_hoehe = h0 + v + Schichtliste[i].Anteil;
  const int32_t oben = obersteSchicht();
  while (i < oben && (m_hoehe < hmin || (Schichtliste[i].Temperatur < t && m_hoehe < hmax))) {
    ++i;
    m_hoehe += Schichtliste[i].Anteil;
  }
  setzeZeiger(i);
  if (m_hoehe > hmax)
    Einschichten(v, hmax, t);
  else
    Schichtliste.Einfuegen(i + 1, {v, t});
}

// Its parts below are inline, as Mischen calls each once; the splitting,
// which only tanks with conduction between their layers take, stays out of
// line, so that it does not weigh on the code of the others.
void TStandardspeicher2::Mischen() {
  if (Schichtleitung > mindestleitung) {
    teileSchichten();
    leiteWaerme();
  }
  verschmelzeSchichten();
  verlusteUndFuehler();
}

// Layers larger than 2.2 nominal sizes are cut into equal ones, so that heat
// put into a part of the tank stays there; vanishing layers go first.
void TStandardspeicher2::teileSchichten() {
  const double z = Nennschichtdicke;
  const TSchicht* const anfang = &Schichtliste[0];
  const auto bleibt = [z](const TSchicht& s) { return !(s.Anteil < winzig) && !(s.Anteil / z > teilfaktor); };
  // The top dummy, taken as a layer, would be split with every nominal size
  // below 1 / 2.2: then it ends the walk past the layers that stay, which
  // need not look for the end of the list.
  const bool dummyHaelt = !bleibt(Schichtliste[obersteSchicht() + 1]);
  int32_t i = 1;
  for (;;) {
    // Past the layers that stay as they are, with a pointer.
    const TSchicht* const letzte = anfang + obersteSchicht();
    const TSchicht* schicht = anfang + i;
    if (dummyHaelt)
      while (bleibt(*schicht)) ++schicht;
    else
      while (schicht <= letzte && bleibt(*schicht)) ++schicht;
    if (schicht > letzte) return;
    i = static_cast<int32_t>(schicht - anfang);
    TSchicht& s = Schichtliste[i];
    if (s.Anteil < winzig) {
      const bool oberste = i == obersteSchicht();
      mischeIn(Schichtliste[oberste ? i - 1 : i + 1], s.Anteil, s.Temperatur);
      Schichtliste.Entferne(i);
      if (oberste) --i;  // go on with the new top layer
      continue;
    }
    const int32_t teile = static_cast<int32_t>(std::trunc(s.Anteil / z));
    s.Anteil /= teile;
    Schichtliste.Vervielfache(i, teile);
    i += teile;
  }
}

// Conduction and mixing between neighbours, from the top pair down; each
// pair sees the values the pair above left. The exchange keeps the pair's
// energy: the smaller layer changes by the full amount.
inline void TStandardspeicher2::leiteWaerme() {
  const double k = Schichtleitung;
  TSchicht* const erste = &Schichtliste[1];
  for (TSchicht* paar = &Schichtliste[obersteSchicht()]; paar > erste; --paar) {
    TSchicht& oben = paar[0];
    TSchicht& unten = paar[-1];
    const double d = (oben.Temperatur - unten.Temperatur) / 2 * k;
    if (oben.Anteil >= unten.Anteil) {
      unten.Temperatur += d;
      oben.Temperatur -= d * unten.Anteil / oben.Anteil;
    } else {
      unten.Temperatur += d * oben.Anteil / unten.Anteil;
      oben.Temperatur -= d;
    }
  }
}

// A layer takes in the layers above it while they are tiny, while it is
// smaller than the nominal size and they are less than the tolerance warmer,
// or while they are colder (an inversion). After a merge only the pair below
// can have changed, so the pass goes on one layer lower.
//
// The layers kept are gathered at the bottom of the list as the pass goes,
// below those not yet looked at, so that a merge moves no layer. A pair
// that did not merge and has not changed since is not looked at again.
inline void TStandardspeicher2::verschmelzeSchichten() {
  const double z = Nennschichtdicke;
  const double toleranz = Mischtoleranz;
  const auto verschmelzen = [&](const TSchicht& u, const TSchicht& o) {
    return u.Anteil < mindestanteil || o.Anteil < mindestanteil ||
           (u.Anteil < z && o.Temperatur < u.Temperatur + toleranz) || u.Temperatur > o.Temperatur;
  };
  const auto nimmAuf = [](TSchicht& unten, const TSchicht& oben) { mischeIn(unten, oben.Anteil, oben.Temperatur); };
  TSchicht* const erste = &Schichtliste[1];
  TSchicht* const dummy = &Schichtliste[obersteSchicht() + 1];
  TSchicht* oben = erste;          // the top layer kept
  TSchicht* naechste = erste + 1;  // the first layer not yet looked at
  // Past the layers that stay apart from the one below them: in place up to
  // the first merge, moved down behind the top layer kept after it. The
  // layer below is known not to be tiny (it stayed apart from its own lower
  // neighbour), and its values are carried from one pair to the next.
  const auto behalte = [&](auto verschieben) {
    double ua = oben->Anteil, ut = oben->Temperatur;
    while (naechste < dummy) {
      const TSchicht s = *naechste;
      if (s.Anteil < mindestanteil || ut > s.Temperatur || (ua < z && s.Temperatur < ut + toleranz)) return;
      ++naechste;
      ++oben;
      if constexpr (verschieben) *oben = s;
      ua = s.Anteil;
      ut = s.Temperatur;
    }
  };
  // Up to the first merge the layers kept lie where they are.
  if (naechste < dummy && !verschmelzen(*oben, *naechste)) {
    oben = naechste++;
    behalte(std::false_type{});
  }
  // Here the top layer kept takes in the next.
  while (naechste < dummy) {
    do nimmAuf(*oben, *naechste++);
    while (naechste < dummy && verschmelzen(*oben, *naechste));
    // One layer lower; the layer that took in the one above it goes on
    // taking in the layers not yet looked at.
    while (oben > erste && verschmelzen(oben[-1], *oben)) {
      nimmAuf(oben[-1], *oben);
      --oben;
      while (naechste < dummy && verschmelzen(*oben, *naechste)) nimmAuf(*oben, *naechste++);
    }
    if (naechste == dummy) break;
    *++oben = *naechste++;
    behalte(std::true_type{});
  }
  *++oben = *dummy;
  Schichtliste.Kuerze(static_cast<int32_t>(oben - &Schichtliste[0]) + 1);
}

// Losses of the mantle by volume share and of the two end faces, the sensor
// readings and the mean temperature, in one pass from the bottom. The top
// layer reaches to the top, so sensors at height 1 read it. The running
// height at the top layer is the sum of the shares, which must be the whole
// tank: a list that is not ends the step before its results are written.
//
// The pass works on copies of the fields: its writes into the layers would
// otherwise make the compiler load every field again for each layer. The
// bottom and the top layer, which also lose through the end faces, are
// taken out of the loop over the layers between them.
inline void TStandardspeicher2::verlusteUndFuehler() {
  if (mitTankInTank)
    verlusteUndFuehler(std::true_type{});
  else
    verlusteUndFuehler(std::false_type{});
}

template <bool mitInnentank>
inline void TStandardspeicher2::verlusteUndFuehler(std::bool_constant<mitInnentank>) {
  const double ta = TUmgebung;
  const double minuten = Zeit->Schritt;
  const double uaWand = UAWand, uaWandRel = UAWandRel;
  const double uaDeckel = UADeckel, uaDeckelRel = UADeckelRel;
  const int32_t oben = obersteSchicht();
  // The sensors by pointers into their heights and temperatures: the next
  // to read and the end.
  const double* fuehlerhoehe = Fuehlertabelle.Hoehe.data();
  const double* const hoehenende = fuehlerhoehe + AnzahlFuehler;
  double* fuehlertemperatur = Fuehlertabelle.Temperatur.data();
  double* const temperaturende = fuehlertemperatur + AnzahlFuehler;
  double verlust = 0;     // [W]
  double mittel = 0;      // [°C]
  double y = 0;           // running height at the layer's top [-]
  double hoeheUnten = 0;  // tank-in-tank: the height of the layer's bottom [-]
  // The height the next sensor reads at; NaN, which no height reaches, when
  // all are read.
  const auto naechsteGrenze = [&] {
    return fuehlerhoehe < hoehenende ? *fuehlerhoehe : std::numeric_limits<double>::quiet_NaN();
  };
  double grenze = naechsteGrenze();
  const auto mantel = [&](TSchicht& s) {
    y += s.Anteil;
    const double dt = s.Temperatur - ta;
    if constexpr (mitInnentank) {
      // The inner tank takes part of the cross-section: the mantle beside a
      // layer follows its height, not its share of the outer water.
      const double hoehe = hoeheVolumen(true, y);
      const double dh = hoehe - hoeheUnten;
      hoeheUnten = hoehe;
      verlust += uaWand * dh * dt;
      s.Temperatur -= uaWandRel * dh / s.Anteil * dt * minuten;
    } else {
      verlust += uaWand * s.Anteil * dt;
      s.Temperatur -= dt * uaWandRel * minuten;
    }
  };
  const auto deckel = [&](TSchicht& s) {
    const double dt = s.Temperatur - ta;
    verlust += dt * uaDeckel;
    s.Temperatur -= uaDeckelRel / s.Anteil * dt * minuten;
  };
  // The layer's part of the mean, and its temperature for the sensors its
  // top has reached (with `alle` for every sensor not yet read).
  const auto mittelUndFuehler = [&](const TSchicht& s, bool alle) {
    mittel += s.Anteil * s.Temperatur;
    if (alle) {
      // One by one: the few sensors left do not pay for the set-up of a
      // vector loop, which the empty statement keeps the compiler from making.
      for (; fuehlertemperatur < temperaturende; ++fuehlertemperatur) {
        *fuehlertemperatur = s.Temperatur;
        asm("");
      }
      return;
    }
    while (y >= grenze) {
      *fuehlertemperatur++ = s.Temperatur;
      ++fuehlerhoehe;
      grenze = naechsteGrenze();
    }
  };
  if (oben >= 1) {
    TSchicht* const schichten = &Schichtliste[0];
    TSchicht& unterste = schichten[1];
    mantel(unterste);
    deckel(unterste);
    if (oben == 1) deckel(unterste);
    mittelUndFuehler(unterste, oben == 1);
    for (int32_t i = 2; i < oben; ++i) {
      mantel(schichten[i]);
      mittelUndFuehler(schichten[i], false);
    }
    if (oben > 1) {
      TSchicht& oberste = schichten[oben];
      mantel(oberste);
      deckel(oberste);
      mittelUndFuehler(oberste, true);
    }
  }
  if (std::fabs(y - 1) > winzig) throw QuelException(FehlerRechenfehler, "Schichtfehler beim Mischen!");
  Verlustleistung = verlust;
  Mitteltemperatur = mitInnentank ? (Volumen * mittel + Innentank.Inhalt()) / (Volumen + Innentank.Volumen()) : mittel;
}
