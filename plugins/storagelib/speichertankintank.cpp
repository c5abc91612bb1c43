// The tank-in-tank coupling of the layered tank: the inner hot-water tank's
// four zones take heat from the outer layers beside them through the inner
// tank's wall, a draw pushes cold water through them from the bottom as a
// plug, and an exchanger inside the inner tank may heat it directly.
//
// Every outer layer lies beside one zone only: the walk cuts the layers at
// the zone boundaries. A zone of volume V at temperature T holds
// V 1000 4180 J/K.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/storagelib/mischung.h"
#include "plugins/storagelib/standardspeicher2.h"

namespace {

constexpr double cpWasser = 4180.0;      // [J/(kg K)]
constexpr double dichteWasser = 1000.0;  // [kg/m3]

// The inner balance of a zone pass may differ by this share of the content.
constexpr double innenToleranz = 0.01;

// A layer that ends or starts closer than this to a zone boundary [-] ends
// or starts at it. The running share is a sum of layer shares and carries
// their rounding; a sliver cut off by it would take the heat of a whole
// ring of the inner tank's wall on a mass of nothing.
constexpr double grenzToleranz = 1e-9;

// Where the walk stands: below the inner tank, beside zone 1 .. 4, above it.
enum TPhase { Unterhalb, Zone1, Zone2, Zone3, Zone4, Oberhalb };

}  // namespace

// Free convection on both sides of a thin wall; the refined model takes an
// empirical law of the warmer side's temperature.
double TStandardspeicher2::Waermedurchgang(double tz, double tl) const {
  const double wand = Innentank.Wanddicke;
  if (Modell_4_2) return std::pow(std::max(tz, tl), WT1.Temperaturexponent) / (wand * 100);
  if (tz == tl) return 0;
  const double dt = std::cbrt(std::min(std::fabs(tz - tl) / 2, 50.0));
  const double h1 = dt * (3.1 * (tz + 3 * tl) / 4 + 110);
  const double h2 = dt * (3.1 * (3 * tz + tl) / 4 + 110);
  return 1 / (1 / h1 + 1 / h2 + wand / 20);
}

void TStandardspeicher2::ZonenAusgleich() {
  TInnentank& t = Innentank;
  if (t.T2 < t.T1) t.T1 = t.T2 = Mischtemperatur(t.V1, t.T1, t.V2, t.T2);
  if (t.T3 < t.T2) t.T2 = t.T3 = Mischtemperatur(t.V2, t.T2, t.Z * t.V34, t.T3);
  if (t.T4 < t.T3) t.T3 = t.T4 = t.Z * t.T3 + (1 - t.Z) * t.T4;
}

// The exchanger inside the inner tank heats all four zones alike from their
// mean.
void TStandardspeicher2::rechneTankWT() {
  TInnentank& t = Innentank;
  if (t.WTDurchfluss <= 0) {
    t.WTAustritt = t.WTWaerme = 0;
    return;
  }
  const double tm = t.Inhalt() / t.Volumen();
  const double austritt = t.WTEintritt - (t.WTEintritt - tm) * t.WTEffektivitaet;
  t.WTWaerme = t.WTDurchfluss * cpWasser * (t.WTEintritt - austritt);
  t.T1 = t.T2 = t.T3 = t.T4 = tm + Zeit->Schritt * t.WTWaerme * 60 / (t.Volumen() * dichteWasser) / cpWasser;
  t.WTAustritt = austritt;
}

void TStandardspeicher2::rechneTankInTank() {
  TInnentank& t = Innentank;
  const double schritt = Zeit->Schritt;
  const double z34 = t.Z3 + (t.Z4 - t.Z3) * t.Z;
  // The upper boundary of each phase below Oberhalb.
  const double grenze[] = {t.Z1, t.Z2, t.Z3, z34, t.Z4};
  const double zonentemperatur[] = {t.T1, t.T2, t.T3, t.T4};
  const double d = Durchmesser;
  const double a = Querschnittsflaeche;
  // The ring of the inner tank's bottom and of each step of its diameter.
  const double stirnflaeche[] = {std::sqrt(t.d1) * a / 10, t.d2 > t.d1 ? (std::sqrt(t.d2) - std::sqrt(t.d1)) * a / 10 : 0,
                                 t.d3 > t.d2 ? (std::sqrt(t.d3) - std::sqrt(t.d2)) * a / 10 : 0, 0};
  const double wandfaktor[] = {t.d1, t.d2, t.d3, t.d3};
  double zonenwaerme[4] = {};  // [W]
  const auto waerme = [&](int32_t zone, double tl, double flaeche) {
    const double tz = zonentemperatur[zone];
    const double q = (tl - tz) * Waermedurchgang(tz, tl) * flaeche;
    const bool zurueck = t.Rueckwaermung && zone != 3;
    return q < 0 && !zurueck ? 0.0 : q;
  };

  int32_t phase = Unterhalb;
  double y0 = 0;
  for (int32_t i = 1; i <= obersteSchicht(); ++i) {
    TSchicht& s = Schichtliste[i];
    double y = y0 + s.Anteil;
    // The first layer of a phase starts at its lower boundary, where the
    // inner tank's bottom, a step of its diameter or its top lies.
    bool ersteDerPhase = false;
    while (phase < Oberhalb && y0 >= grenze[phase] - grenzToleranz) {
      ++phase;
      ersteDerPhase = true;
    }
    if (phase < Oberhalb && y > grenze[phase] + grenzToleranz) {
      const double oberhalb = y - grenze[phase];
      s.Anteil -= oberhalb;
      Schichtliste.Einfuegen(i + 1, {oberhalb, s.Temperatur});
      y = grenze[phase];
    }
    double abgabe = 0;  // heat the layer gives the zones and the pipe [W]
    if (phase >= Zone1 && phase <= Zone4) {
      const int32_t zone = phase - Zone1;
      const double u = hoeheVolumen(true, y) - hoeheVolumen(true, y0);
      double flaeche = u * Hoehe * wandfaktor[zone] * d * std::numbers::pi;
      if (ersteDerPhase) {
        flaeche += stirnflaeche[zone];
        if (zone == 0) {
          const double rohr = (s.Temperatur - TUmgebung) * t.LeitungUnten;
          Anschlussverlust += rohr;
          abgabe += rohr;
        }
      }
      const double q = waerme(zone, s.Temperatur, flaeche);
      zonenwaerme[zone] += q;
      abgabe += q;
    } else if (phase == Oberhalb && ersteDerPhase) {
      const double rohr = (s.Temperatur - TUmgebung) * t.LeitungOben;
      Anschlussverlust += rohr;
      const double tz = t.T4;
      double q = (s.Temperatur - tz) * Waermedurchgang(tz, s.Temperatur) * std::sqrt(t.d3) * a / 10;
      if (q < 0 && !t.Rueckwaermung) q = 0;
      zonenwaerme[3] += q;
      abgabe += rohr + q;
    }
    if (s.Anteil > 0 && abgabe != 0)
      s.Temperatur -= abgabe * schritt * 60 / (Volumen * dichteWasser * s.Anteil * cpWasser);
    y0 = y;
  }
  ZeigerZuruecksetzen();
  const double je = schritt * 60 / (dichteWasser * cpWasser);
  t.T1 += zonenwaerme[0] * je / t.V1;
  t.T2 += zonenwaerme[1] * je / t.V2;
  t.T3 += zonenwaerme[2] * je / (t.Z * t.V34);
  t.T4 += zonenwaerme[3] * je / ((1 - t.Z) * t.V34);

  // The draw pushes the water of each zone into the next.
  const double m = t.Zapfung / dichteWasser * schritt * 60;  // [m3]
  const bool pruefen = Pfade().Qualitaetsmodus;
  // A zone of volume v at temperature tz takes in m of water at `ein`;
  // returns the temperature of what leaves it.
  const auto durchstroemen = [&](double v, double& tz, double ein) {
    if (m >= v) {
      const double aus = (v * tz + ein * (m - v)) / m;
      tz = ein;
      pruefeFeinschritt(*Zeit);
      return aus;
    }
    const double aus = tz;
    tz = ((v - m) * tz + ein * m) / v;
    return aus;
  };
  double vorher = m * t.TKalt + t.Inhalt();
  const double aus1 = durchstroemen(t.V1, t.T1, t.TKalt);
  if (pruefen) pruefeInnenbilanz(vorher, m * aus1 + t.Inhalt(), "Bilanzfehler in Tankrechne");
  vorher = m * aus1 + t.Inhalt();
  const double aus2 = durchstroemen(t.V2, t.T2, aus1);
  if (pruefen) pruefeInnenbilanz(vorher, m * aus2 + t.Inhalt(), "Bilanzfehler Tank-in-Tank-Speicher");
  vorher = m * aus2 + t.Inhalt();
  if ((1 - t.Z - 0.02) * t.V34 <= m) {
    t.T3 = t.T4 = t.Z * t.T3 + (1 - t.Z) * t.T4;
    t.Z = 0.1;
  }
  double austritt = 0;
  if ((1 - t.Z) * t.V34 > m) {
    // Zone 3 grows by the water that enters; zone 4 keeps its temperature.
    austritt = t.T4;
    t.T3 = (t.T3 * t.V34 * t.Z + m * aus2) / (m + t.V34 * t.Z);
    t.Z = (t.V34 * t.Z + m) / t.V34;
  } else {
    double t34 = t.Z * t.T3 + (1 - t.Z) * t.T4;
    austritt = durchstroemen(t.V34, t34, aus2);
    t.T3 = t.T4 = t34;
    t.Z = 0.1;
    pruefeFeinschritt(*Zeit);
  }
  if (pruefen) pruefeInnenbilanz(vorher, m * austritt + t.Inhalt(), "Bilanzfehler Tank-in-Tank-Speicher");

  t.Austritt = austritt;
  t.KorrigierterAustritt =
      t.Zapfung > 0
          ? Fehlerkorrektur(*Zeit, KorrekturWT1, t.Zapfung * 60 / 1000 * schritt, t.KorrigierterAustritt, austritt)
          : austritt;
}

// In quality-check mode a zone pass must keep the inner tank's heat: what
// was in it and what entered against what is in it and what left. A failed
// check is shown and kept once per run; the step goes on.
void TStandardspeicher2::pruefeInnenbilanz(double vorher, double nachher, const char* text) {
  if (std::fabs(nachher - vorher) <= innenToleranz * std::fabs(vorher)) return;
  const std::string meldung = Kennung.Name.str() + " : " + _(text);
  if (istGemerkt(meldung)) return;
  MeldungsDialog(_(text), mtInformation, mbOKOnly, 0, mbOK);
  merkeRechenfehler(meldung);
  meldeRechenfehler(0, *Zeit);
}
