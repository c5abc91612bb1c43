// The external heat exchanger through a run: the kA of the run and the three
// modes of a step.
#include "plugins/storagelib/externerwt.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/storagelib/gegenstromwt.h"

namespace {

constexpr int32_t Versuche = 100;  // trial flows of a search: 0 .. 100

// The share of the inlet difference (primary inlet - secondary inlet) by
// which the secondary side warms, for the capacity flows wp and ws [W/K]:
// the counterflow effectiveness referred to the primary side, times wp / ws.
// A vanishing secondary flow reaches the primary inlet (its limit), unless
// the exchanger transfers nothing at all.
double sekundaereEffektivitaet(double wp, double ws, double kA) {
  if (ws <= 0) return kA > 0 ? 1.0 : 0.0;
  return GegenstromEffektivitaet(kA / wp, wp / ws) * wp / ws;
}

// One trial flow of a search and the secondary outlet it gives.
struct TVersuch {
  double Strom = 0;       // [W/K]
  double Temperatur = 0;  // [°C]
};

// Of the trials 0 .. Versuche (`versuch(i)`), whose temperatures rise with
// the index up to rounding errors below `spiel` [K], the first above `ziel`:
// its index (Versuche + 1 when none is), the trial itself in `treffer` and
// the one before it in `vorher` (the last trial when none is above). These
// are the very trials that a walk from index 0 finds, at the cost of a
// bisection: a trial at least `spiel` below the target has only trials
// below the target before it, so the bisection passes over them, and only
// the trials from there to the first above the target are walked, as a rule
// none. The bisection tries the index `vermutet` and its neighbour first,
// which finds the trial in two when it is that index (the last step's, as a
// rule); the index found does not depend on it. A trial that is no finite
// number voids that reasoning: then the walk starts at index 0.
template <class Versuchsfunktion>
int32_t ersteUeberschreitung(const Versuchsfunktion& versuch, double ziel, double spiel, int32_t vermutet,
                             TVersuch& vorher, TVersuch& treffer) {
  // unten - 1 lies at least `spiel` below the target (or is none), oben
  // above ziel - spiel (or is none).
  int32_t unten = 0, oben = Versuche + 1;
  TVersuch amOberenEnde;
  bool halbiert = std::isfinite(spiel);
  int32_t probe = std::clamp(vermutet, 0, Versuche);
  for (int32_t proben = 0; halbiert && unten < oben; ++proben) {
    const int32_t mitte = proben < 2 && probe >= unten && probe < oben ? probe : (unten + oben) / 2;
    const TVersuch v = versuch(mitte);
    if (!std::isfinite(v.Temperatur)) {
      halbiert = false;
    } else if (v.Temperatur > ziel - spiel) {
      oben = mitte;
      amOberenEnde = v;
      probe = mitte - 1;
    } else {
      unten = mitte + 1;
      vorher = v;
      probe = mitte + 1;
    }
  }
  if (!halbiert) unten = 0;
  for (int32_t i = unten; i <= Versuche; ++i) {
    const TVersuch v = halbiert && i == oben ? amOberenEnde : versuch(i);
    if (v.Temperatur > ziel) {
      treffer = v;
      return i;
    }
    vorher = v;
  }
  return Versuche + 1;
}

}  // namespace

void TexternerWT::initrechne(bool voll, void* daten) {
  if (daten != nullptr) {
    const std::string name = Kennung.Name.str();
    if (Parameter.Spezifisch == 1 && !(Parameter.dTlog > 0))
      throw QuelException::Fmt(FehlerRechenfehler,
                               "%s : Die mittlere logarithmische Temperaturdifferenz des WaErmetauschers muss "
                               "groESZer als 0 sein",
                               {name});
    if (Parameter.Spezifisch != 1 && !(Parameter.kAWert > 0))
      throw QuelException::Fmt(FehlerRechenfehler, "%s : Der kA-Wert des WaErmetauschers muss groESZer als 0 sein",
                               {name});
    auto& a = *static_cast<TexternerWTStart*>(daten);
    m_imWWBereiter = a.imWWBereiter != 0;
    Beimischung = a.Beimischventil != 0;
    Drehzahlregelung = a.Drehzahlgeregelt != 0;
    if (!(a.PMax > 0)) a.PMax = Parameter.Nennleistung;
    PMax = a.PMax;
    MinVolumen = a.MinVol;
    MaxVolumen = a.MaxVol;
    if (Parameter.Spezifisch == 1) {
      kA = PMax / Parameter.dTlog;
      Temperaturdifferenz = Parameter.dTlog;
    } else {
      kA = Parameter.kAWert;
      Temperaturdifferenz = PMax / kA;
    }
    a.kA = kA;
  }
  if (!voll) return;
  TStdKomp::initrechne(voll, daten);
  m_schritt = nullptr;
  m_zeichenfehlerGemeldet = false;
  m_baender = m_bild ? LegeFarbbaenderFest(m_bild->Breite(), m_bild->Hoehe()) : TFarbbaender{};
  m_arbeitsbild = m_bild ? NeuesBild(m_bild->Breite(), m_bild->Hoehe()) : nullptr;
}

// The usual mode and the results are inline in the step.
void TexternerWT::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  auto& s = *static_cast<TexternerWTSchritt*>(schritt);
  m_schritt = &s;
  bool beigemischt = false;
  NichtUebertragen = 0.0;
  if (s.SollTemp == ModusSekundaerstrom)
    sekundaerstrom(zeit, s);
  else if (s.SollTemp == ModusPrimaerstrom)
    primaerstrom(s);
  else
    beigemischt = normalerSchritt(s);
  schreibeErgebnisse(zeit, s, beigemischt);
}

// Both outlets of the given flows; with the admixing valve the exchanger
// sees at most the set temperature plus the margin, and the source delivers
// only the flow that, mixed with the recirculated return, gives it. The
// speed-controlled pump takes, among 101 flows from the smallest to the
// largest share, the smallest that still lifts the secondary side to the set
// temperature.
inline bool TexternerWT::normalerSchritt(TexternerWTSchritt& s) {
  if (!(s.WpPrimaer > 0) || !(s.WpSekundaer > 0)) {
    s.TPrimAus = s.TPrimEin;
    s.TSekAus = s.TSekEin;
    return false;
  }
  const double grenze = s.SollTemp + Parameter.Beimischzuschlag;
  const bool beigemischt = Beimischung && s.TPrimEin > grenze;
  const double tm = beigemischt ? grenze : s.TPrimEin;
  TMisch = tm;
  if (beigemischt && tm <= s.TSekEin) {
    // The secondary side is as warm as the mix already: the valve sends the
    // whole return back, the source delivers nothing and the closed
    // primary loop carries no heat (the source's flow would come out
    // negative).
    if (Drehzahlregelung) s.WpSekundaer *= MinVolumen;
    s.WpPrimaer = 0.0;
    s.TPrimAus = s.TPrimEin;
    s.TSekAus = s.TSekEin;
    return true;
  }

  if (Drehzahlregelung && !(tm < s.SollTemp || tm <= s.TSekEin)) {
    const double anhebung = (s.SollTemp - s.TSekEin) / (tm - s.TSekEin);  // the lift needed [-]
    const double gegeben = s.WpSekundaer;
    double ws = 0.0, e = 0.0, wsVorher = 0.0, eVorher = 0.0;
    for (int32_t i = 0; i <= Versuche; ++i) {
      ws = (MinVolumen + i / static_cast<double>(Versuche) * (MaxVolumen - MinVolumen)) * gegeben;
      e = sekundaereEffektivitaet(s.WpPrimaer, ws, kA);
      if (e <= anhebung) {
        // The flow before still reaches the set temperature.
        if (i > 0) {
          ws = wsVorher;
          e = eVorher;
        }
        break;
      }
      wsVorher = ws;
      eVorher = e;
    }
    s.WpSekundaer = ws;
    s.TPrimAus = tm - (tm - s.TSekEin) * e * ws / s.WpPrimaer;
    s.TSekAus = s.TSekEin + (tm - s.TSekEin) * e;
  } else {
    // Nothing to reach or to transfer: the pump runs at its smallest share.
    if (Drehzahlregelung) s.WpSekundaer *= MinVolumen;
    if (s.WpSekundaer > 0) {
      const double r = s.WpPrimaer / s.WpSekundaer;
      const double eps = m_effektivitaet(kA / s.WpPrimaer, r);
      s.TPrimAus = tm - (tm - s.TSekEin) * eps;
      s.TSekAus = s.TSekEin + (tm - s.TSekEin) * r * eps;
    } else {
      s.TPrimAus = tm;
      s.TSekAus = s.TSekEin;
    }
  }
  if (beigemischt && s.TPrimEin != s.TPrimAus)
    s.WpPrimaer = (tm - s.TPrimAus) * s.WpPrimaer / (s.TPrimEin - s.TPrimAus);
  return beigemischt;
}

// The secondary flow that takes the primary side's heat to the wanted
// outlet, aiming at most 1 K below the primary inlet (at the primary inlet
// itself when that is no lift) and kept between the smallest and largest
// share of the given flow. The secondary outlet never passes the primary
// inlet: heat beyond that, and all of it when the secondary side is already
// as warm as the primary inlet or has no flow, is heat the exchanger could
// not pass.
void TexternerWT::sekundaerstrom(const TSimZeit& zeit, TexternerWTSchritt& s) {
  if (!Drehzahlregelung) return;
  if (s.TSekAus <= s.TSekEin) {
    MeldungsDialog(_("negative Leistung am Wärmeübertrager"), mtInformation, mbOKOnly, 0, mbOK);
    meldeRechenfehler(1, zeit);
    return;
  }
  const double waerme = s.WpPrimaer * (s.TPrimEin - s.TPrimAus);  // the primary side's heat [W]
  double ziel = std::min(s.TSekAus, s.TPrimEin - 1.0);
  if (ziel <= s.TSekEin) ziel = s.TPrimEin;
  s.TSekAus = s.TSekEin;
  if (ziel <= s.TSekEin) {
    NichtUebertragen = waerme;
    return;
  }
  const double gegeben = s.WpSekundaer;
  double ws = waerme / (ziel - s.TSekEin);
  if (ws < MinVolumen * gegeben)
    ws = MinVolumen * gegeben;
  else if (ws > MaxVolumen * gegeben)
    ws = MaxVolumen * gegeben;
  s.WpSekundaer = ws;
  if (!(ws > 0)) {
    NichtUebertragen = waerme;
    return;
  }
  s.TSekAus = s.TSekEin + waerme / ws;
  if (s.TSekAus > s.TPrimEin) {
    s.TSekAus = s.TPrimEin;
    NichtUebertragen = waerme - ws * (s.TPrimEin - s.TSekEin);
  }
}

// The primary flow that brings the secondary side to its wanted outlet: a
// trial at equal flows chooses whether to search below or above the
// secondary flow (down to 1/100 or up to 100 times it); the first of 101
// trial flows that overshoots is interpolated with the one before. When
// none does, the largest is taken. The outlet rises with the primary flow,
// so the first that overshoots is found by bisection (ersteUeberschreitung),
// starting at the last step's.
void TexternerWT::primaerstrom(TexternerWTSchritt& s) {
  TMisch = s.TPrimEin;
  if (!(s.WpSekundaer > 0) || s.TSekAus == s.TSekEin || s.TPrimEin < s.TSekEin) {
    s.TPrimAus = s.TPrimEin;
    s.WpPrimaer = 0.0;
    return;
  }
  const double ws = s.WpSekundaer, tSekEin = s.TSekEin, ziel = s.TSekAus;
  const double hub = s.TPrimEin - tSekEin;  // [K]
  const double n = kA / ws;
  const double tGleich = tSekEin + hub * n / (n + 1.0);
  const bool untenSuchen = tGleich > ziel;
  const double unten = untenSuchen ? ws / 100.0 : ws;
  const double oben = untenSuchen ? ws : 100.0 * ws;
  static_assert(TVersuchsvorrat::Anzahl == Versuche + 1);
  TVersuchsvorrat& vorrat = m_versuche;
  const uint64_t wsBits = std::bit_cast<uint64_t>(ws), kABits = std::bit_cast<uint64_t>(kA);
  if (vorrat.Stand == 0 || wsBits != vorrat.Sekundaerstrom || kABits != vorrat.KA || untenSuchen != vorrat.Unten) {
    vorrat.Sekundaerstrom = wsBits;
    vorrat.KA = kABits;
    vorrat.Unten = untenSuchen;
    if (++vorrat.Stand == 0) {
      vorrat.Stempel.fill(0);
      vorrat.Stand = 1;
    }
  }
  const auto versuch = [&](int32_t i) {
    const double wp = unten + i / static_cast<double>(Versuche) * (oben - unten);
    const size_t k = static_cast<size_t>(i);
    if (vorrat.Stempel[k] != vorrat.Stand) {
      vorrat.Effektivitaet[k] = GegenstromEffektivitaet(kA / wp, wp / ws);
      vorrat.Stempel[k] = vorrat.Stand;
    }
    return TVersuch{wp, tSekEin + hub * wp / ws * vorrat.Effektivitaet[k]};
  };
  // The outlet is computed to a few units in the last place of the
  // temperatures; the margin is a million times that.
  const double spiel = 1e-9 * (std::fabs(tSekEin) + hub);
  TVersuch vorher, treffer;
  const int32_t i = ersteUeberschreitung(versuch, ziel, spiel, m_letzterVersuch, vorher, treffer);
  m_letzterVersuch = i;
  const double wp = i <= Versuche ? treffer.Strom : vorher.Strom;  // the last trial walked
  s.WpPrimaer = 0.0;
  if (i <= Versuche) {
    s.WpPrimaer = wp;
    if (i > 0 && treffer.Temperatur != vorher.Temperatur)
      s.WpPrimaer = vorher.Strom + (wp - vorher.Strom) * (ziel - vorher.Temperatur) /
                                       (treffer.Temperatur - vorher.Temperatur);
  }
  if (s.WpPrimaer == 0.0) s.WpPrimaer = wp;
  s.TPrimAus = s.TPrimEin - (ziel - tSekEin) * ws / s.WpPrimaer;
}

// Temperatures are recorded as step minutes x temperature over step
// minutes while their side flows, which averages them over the flow time.
// The step's values are read before the first write: a record could be
// any of them as far as the compiler knows.
inline void TexternerWT::schreibeErgebnisse(const TSimZeit& zeit, const TexternerWTSchritt& s, bool beigemischt) {
  if (m_ergrecs.size() < 9) return;
  const double minuten = zeit.Schritt;
  const double wp = s.WpPrimaer, ws = s.WpSekundaer;
  const double tPrimEin = s.TPrimEin, tPrimAus = s.TPrimAus, tSekEin = s.TSekEin, tSekAus = s.TSekAus;
  const bool primaer = wp > 0, sekundaer = ws > 0;
  const double aus = beigemischt ? TMisch : tPrimEin;
  const double nicht = NichtUebertragen;
  const auto* const e = m_ergrecs.data();
  const auto gewichtet = [minuten](Ergrec& r, bool fliesst, double t) {
    r.Wert = fliesst ? minuten * t : 0.0;
    r.Wert2 = fliesst ? minuten : 0.0;
  };
  e[0]->Wert = (tSekAus - tSekEin) * ws;
  gewichtet(*e[1], primaer, tPrimEin);
  gewichtet(*e[2], primaer, tPrimAus);
  gewichtet(*e[3], sekundaer, tSekEin);
  gewichtet(*e[4], sekundaer, tSekAus);
  e[5]->Wert = wp;
  e[6]->Wert = ws;
  e[7]->Wert = aus;
  e[8]->Wert = nicht;
}
