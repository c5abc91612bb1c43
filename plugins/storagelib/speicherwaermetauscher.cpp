// Immersed exchangers and heaters of the layered tank: the hot-water
// exchanger WT1, the coil WT2, the stratifying lance, the further exchanger
// WT3, the electric heater and the backup heater with set temperature.
//
// Each step the fluid passes the layers between the exchanger's ends; the
// heat it gives up goes into those layers, so that the tank gains exactly
// what the fluid loses. A layer of share s at temperature T holds
// V 1000 s 4180 J/K.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "plugins/storagelib/gegenstromwt.h"
#include "plugins/storagelib/standardspeicher2.h"

namespace {

constexpr double cpWasser = 4180.0;      // [J/(kg K)]
constexpr double dichteWasser = 1000.0;  // [kg/m3]

// Whether a flow is not 0, as `durchfluss != 0` (-0 is none, NaN is a flow),
// told by its bits without the sign: the test of the step's walks that then
// follows is one of an integer.
bool fliesstDurch(double durchfluss) { return (std::bit_cast<uint64_t>(durchfluss) << 1) != 0; }

// Part load of a coil: below a quarter of its nominal flow it transfers a
// tenth of kA, up to the nominal flow linearly more, above it all.
double teillastfaktor(double durchfluss, double nenn) {
  if (durchfluss >= nenn) return 1.0;
  if (durchfluss < nenn / 4) return 0.1;
  return (durchfluss - nenn / 4) * 0.9 / (0.75 * nenn) + 0.1;
}

}  // namespace

// Loss of an exchanger's connection pipe, taken from the layer it starts at.
// Inline: every exchanger takes two in each step.
inline void TStandardspeicher2::rohrverlust(TSchicht* schicht, double koeffizient) {
  TSchicht& s = *std::clamp(schicht, &Schichtliste[1], &Schichtliste[obersteSchicht()]);
  const double verlust = koeffizient * (s.Temperatur - TUmgebung);  // [W]
  Anschlussverlust += verlust;
  s.Temperatur -= Zeit->Schritt * verlust * 60 / (Volumen * dichteWasser * s.Anteil * cpWasser);
}

// The corrected outlet of the exchanger's entry k when its correction is
// on, else 0.
double TStandardspeicher2::korrigierterAustritt(int32_t k, const TWaermetauscher& wt, double austritt) {
  if (!mitKorrektur[static_cast<size_t>(k - 1)]) return 0.0;
  return Fehlerkorrektur(*Zeit, k, wt.Durchfluss * 60 / 1000 * Zeit->Schritt, wt.KorrigierterAustritt, austritt);
}

// Mean temperature of the slice of share v from the bottom of layer `ab`
// upward, each layer counted with at most the share still missing. A slice
// reaching beyond the top layer is the mean of what lies below the top.
double TStandardspeicher2::scheibenmittel(int32_t ab, double v) const {
  const int32_t oben = obersteSchicht();
  if (ab > oben) return Schichtliste[oben].Temperatur;
  double rest = v;
  double energie = 0;
  for (int32_t i = ab; i <= oben && rest > 0; ++i) {
    const double teil = std::min(Schichtliste[i].Anteil, rest);
    energie += teil * Schichtliste[i].Temperatur;
    rest -= teil;
  }
  return energie / (v - rest);
}

// The hot-water exchanger: the drinking water enters at the lower end and
// rises through the layers up to the upper end, exchanging with each as a
// counterflow exchanger of the layer's share of kA (kA is held per unit of
// relative height). The capacity ratio w weighs the water's flow against the
// free convection at the exchanger, which grows with the temperature
// difference at its top and its size. A layer far from the water's
// temperature is halved first, so that the water does not meet one large
// layer at one temperature. A negative flow computes the outlet only.
void TStandardspeicher2::rechneWT1() {
  const double schritt = Zeit->Schritt;
  const double fluss = WT1.Durchfluss;
  const bool fliesst = fliesstDurch(fluss);
  Schichtfinden(fliesst, WT1.UntereHoehe);
  int32_t j = zeigerIndex() + 1;
  rohrverlust(m_schicht, WT1.VerlustUnten);
  Schichtfinden(fliesst, WT1.ObereHoehe);
  int32_t k = zeigerIndex();
  rohrverlust(m_schicht, WT1.VerlustOben);
  if (!fliesst) return;

  const double durchfluss = std::fabs(fluss);
  const double konvektion = std::fabs(Schichtliste[k].Temperatur - WT1.Eintritt) *
                            ((WT1.ObereHoehe - WT1.UntereHoehe) * Volumen * dichteWasser / 3600.0) / 70.0;
  const double w = std::clamp(konvektion * WT1.Konvektionsfaktor / durchfluss, 0.1, 2.0);
  const double a = WT1.kA / (durchfluss * w * cpWasser);
  double tf = WT1.Eintritt;
  TGegenstromMerker effektivitaet;  // halves and layers of one size ask the same
  while (j <= k) {
    TSchicht& s = Schichtliste[j];
    if (s.Anteil <= 1e-10) {
      ++j;
      continue;
    }
    if (std::fabs(tf - s.Temperatur) > 5 && s.Anteil > 0.1) {
      s.Anteil /= 2;
      const TSchicht haelfte = s;
      Schichtliste.Einfuegen(j + 1, haelfte);
      ++k;
      continue;
    }
    const double n = s.Anteil * a;
    double e = 0;
    if (w == 1.0)
      e = n / (n + 1);
    else if (n > 100)
      e = w < 1 ? 1.0 : 1 / w;
    else
      e = effektivitaet(n, w);
    const double t = s.Temperatur;
    const double richtung = tf < t ? 1.0 : -1.0;
    const double kapazitaet = Volumen * dichteWasser * s.Anteil * cpWasser;  // [J/K]
    double dt = std::fabs(tf - t) * e;
    double q = fluss * cpWasser * dt * w;       // [W]
    double dtl = schritt * q * 60 / kapazitaet;  // change of the layer [K]
    // The layer gives at most what brings it to the water's temperature.
    if (std::fabs(t - tf) < dtl) {
      dtl = std::fabs(t - tf);
      q = kapazitaet * dtl / (schritt * 60);
      dt = q / (fluss * cpWasser * w);
    }
    tf += dt * w * richtung;
    if (fluss > 0) s.Temperatur -= richtung * dtl;
    ++j;
  }
  WT1.Austritt = tf;
  if (fluss > 0)
    WT1.KorrigierterAustritt =
        Fehlerkorrektur(*Zeit, KorrekturWT1, fluss * 60 / 1000 * schritt, WT1.KorrigierterAustritt, tf);
  else
    WT1.KorrigierterAustritt = tf;
}

// The hot-water exchanger of the refined model: its kA follows the flow and
// the layer temperature by two exponents and is spread over three zones by
// the factors f1 (bottom) to f3 (top), each taken up where the layers pass
// the zone's lower boundary. Each layer exchanges with the water of the step
// as a counterflow exchanger; the smaller of the two masses takes the
// effectiveness, the larger the same heat.
void TStandardspeicher2::rechneWT1Modell() {
  const double schritt = Zeit->Schritt;
  const double fluss = WT1.Durchfluss;
  const bool fliesst = fliesstDurch(fluss);
  Schichtfinden(fliesst, WT1.UntereHoehe);
  int32_t j = zeigerIndex() + 1;
  rohrverlust(m_schicht, WT1.VerlustUnten);
  Schichtfinden(fliesst, WT1.ObereHoehe);
  int32_t k = zeigerIndex();
  rohrverlust(m_schicht, WT1.VerlustOben);
  if (fluss <= 0) {
    WT1.Austritt = WT1.KorrigierterAustritt = 0;
    return;
  }

  const double r = WT1.Kapazitaetsverhaeltnis;
  const double masse = fluss * 60 * schritt;  // water of the step [kg]
  const auto zahlDerEinheiten = [&](double t, double faktor) {
    return WT1.kA * std::pow(fluss, WT1.Durchflussexponent) * std::pow(std::fabs(t), WT1.Temperaturexponent) /
           (fluss * r * cpWasser) * faktor;
  };
  double u = zahlDerEinheiten(Schichtliste[std::min(j, obersteSchicht())].Temperatur, WT1.Zonenfaktor1);
  double tf = WT1.Eintritt;
  double y = WT1.UntereHoehe;  // bottom of the current layer
  bool inZone2 = false, inZone3 = false;
  TGegenstromMerker effektivitaet;  // halves and layers of one size ask the same
  while (j <= k) {
    TSchicht& s = Schichtliste[j];
    if (s.Anteil <= 1e-10) {
      y += s.Anteil;
      ++j;
      continue;
    }
    if (std::fabs(tf - s.Temperatur) > 3 && s.Anteil > 0.05) {
      s.Anteil /= 2;
      const TSchicht haelfte = s;
      Schichtliste.Einfuegen(j + 1, haelfte);
      ++k;
      continue;
    }
    if (!inZone2 && y > WT1.Zonengrenze1) {
      inZone2 = true;
      u = zahlDerEinheiten(s.Temperatur, WT1.Zonenfaktor2);
    }
    if (!inZone3 && y > WT1.Zonengrenze2) {
      inZone3 = true;
      u = zahlDerEinheiten(s.Temperatur, WT1.Zonenfaktor3);
    }
    const double e = effektivitaet(s.Anteil * u, r);
    const double ml = Volumen * dichteWasser * s.Anteil;  // water of the layer [kg]
    double dt = 0, dtf = 0;
    if (ml >= masse) {
      dtf = (s.Temperatur - tf) * e;
      dt = -dtf * masse / ml;
    } else {
      dt = (tf - s.Temperatur) * e;
      dtf = -dt * ml / masse;
    }
    s.Temperatur += dt;
    tf += dtf;
    y += s.Anteil;
    ++j;
  }
  WT1.Austritt = tf;
  WT1.KorrigierterAustritt =
      mitKorrektur[static_cast<size_t>(KorrekturWT1 - 1)] ? korrigierterAustritt(KorrekturWT1, WT1, tf) : tf;
}

// The coil: the fluid enters at the top and flows down through the layers
// between the ends, exchanging with each as a counterflow exchanger of the
// layer's share of kA. The capacity ratio w weighs the fluid's flow against
// the water moving at the coil: the flow the connections push past it and the
// free convection, which grows with the temperature difference and the coil's
// size.
void TStandardspeicher2::rechneWT2() {
  const bool fliesst = fliesstDurch(WT2.Durchfluss);
  Schichtfinden(fliesst, WT2.UntereHoehe);
  const int32_t unten = zeigerIndex();
  rohrverlust(m_schicht, WT2.VerlustUnten);
  Schichtfinden(fliesst, WT2.ObereHoehe);
  const int32_t oben = zeigerIndex();
  rohrverlust(m_schicht, WT2.VerlustOben);
  WT2.Waerme = 0;
  if (fliesst) rechneWT2Fluss(unten, oben);
}

// The flowing coil, with the layers at its ends. Out of line: the step
// without flow, the common one, then needs no saved registers.
void TStandardspeicher2::rechneWT2Fluss(int32_t unten, int32_t oben) {
  const double schritt = Zeit->Schritt;
  const double durchfluss = std::fabs(WT2.Durchfluss);
  double geschoben = 0;  // [m3]
  for (size_t i = 0; i < static_cast<size_t>(AnzahlAnschluesse); ++i)
    if (Anschlusstabelle.Hoehe[i] <= WT2.ObereHoehe) geschoben += Anschlusstabelle.Volumen[i];
  const double k = std::fabs(geschoben) * dichteWasser / schritt / 60.0;  // [kg/s]
  const double tm =
      (Schichtliste[std::min(unten + 1, obersteSchicht())].Temperatur + Schichtliste[oben].Temperatur) / 2;
  const double konvektion =
      std::fabs(WT2.Eintritt - tm) * ((WT2.ObereHoehe - WT2.UntereHoehe) * Volumen * dichteWasser / 3600.0) / 70.0;
  double w = (0.25 * durchfluss + WT2.Stroemungsfaktor * k + WT2.Konvektionsfaktor * konvektion / 4) / durchfluss;
  if (Modell_4_2) w *= WT2.Verhaeltnisfaktor;
  w = std::clamp(w, 0.01, 2.0);
  const double a = WT2.kA / (durchfluss * w * cpWasser) * teillastfaktor(durchfluss, WT2.Nenndurchfluss);

  double tf = WT2.Eintritt;
  int32_t j = oben;
  TGegenstromMerker effektivitaet;  // halves and layers of one size ask the same
  // The water of the tank [kg], the first factor of every layer's capacity,
  // taken once: the layers' writes would make the loop read the volume again.
  const double wasser = Volumen * dichteWasser;
  while (j > unten) {
    TSchicht& s = Schichtliste[j];
    if (s.Anteil <= 1e-10) {
      --j;
      continue;
    }
    if (tf - s.Temperatur > 5 && s.Anteil > 0.1) {  // a large layer far colder: its upper half first
      s.Anteil /= 2;
      const TSchicht haelfte = s;
      Schichtliste.Einfuegen(j + 1, haelfte);
      ++j;
      continue;
    }
    const double e = effektivitaet(s.Anteil * a, w);
    const double dt = e * (tf - s.Temperatur);
    tf -= dt * w;
    if (WT2.Durchfluss > 0) {
      const double q = WT2.Durchfluss * cpWasser * dt * w;  // [W]
      WT2.Waerme += q;
      s.Temperatur += q * schritt * 60 / (wasser * s.Anteil * cpWasser);
    }
    --j;
  }
  WT2.Austritt = tf;
  if (WT2.Durchfluss < 0)
    WT2.KorrigierterAustritt = WT2.Austritt;
  else
    WT2.KorrigierterAustritt = korrigierterAustritt(KorrekturWT2, WT2, WT2.Austritt);
}

// The slice of the tank [fraction of its volume] that half the fluid's
// capacity flow fills in the step, and the share w of the flow it stands
// for (0.5). A slice above `grenze` asks for finer steps and is held to a
// tenth of the tank, w shrinking with it.
void TStandardspeicher2::scheibe(double durchfluss, double grenze, double& v, double& w) {
  const double schritt = Zeit->Schritt;
  v = durchfluss * 0.5 * schritt * 60 / (Volumen * dichteWasser);
  w = 0.5;
  if (v > grenze) {
    pruefeFeinschritt(*Zeit);
    v = 0.1;
    w = Volumen * 0.1 * dichteWasser / (durchfluss * schritt * 60);
  }
}

// The lance: the fluid heats a slice of water taken from the bottom, which
// rises inside the lance to where the tank is as warm as it (at most to the
// lance's top opening). The slice is the water the lance moves in the step at
// half the fluid's capacity flow; more than a tenth of the tank asks for
// finer steps.
void TStandardspeicher2::rechneLanze() {
  const double schritt = Zeit->Schritt;
  const double beideRohre = WT2.VerlustUnten + WT2.VerlustOben;
  if (WT2.Durchfluss == 0) {
    rohrverlust(&Schichtliste[1], beideRohre);
    WT2.Austritt = WT2.KorrigierterAustritt = Schichtliste[1].Temperatur;
    WT2.Waerme = 0;
    return;
  }
  const double durchfluss = std::fabs(WT2.Durchfluss);
  double v = 0;
  double w = 0;
  scheibe(durchfluss, 0.1, v, w);
  const double unten = scheibenmittel(1, v);
  const double n = (WT2.ObereHoehe - WT2.UntereHoehe) * WT2.kA / (durchfluss * w * cpWasser);
  const double h = (WT2.Eintritt - unten) * GegenstromEffektivitaet(n, w);  // warming of the slice [K]
  const double austritt = WT2.Eintritt - w * h;
  if (WT2.Durchfluss < 0) {
    rohrverlust(&Schichtliste[1], beideRohre);
    WT2.Austritt = WT2.KorrigierterAustritt = austritt;
    WT2.Waerme = 0;
    return;
  }
  const double verlust = WT2.VerlustOben * (WT2.Eintritt - TUmgebung) + WT2.VerlustUnten * (austritt - TUmgebung);
  Anschlussverlust += verlust;
  Umschichten(0, unten + h - schritt * verlust * 60 / (v * Volumen * dichteWasser * cpWasser), v, WT2.LanzeMaxHoehe, 0);
  WT2.Austritt = austritt;
  WT2.KorrigierterAustritt =
      Fehlerkorrektur(*Zeit, KorrekturWT2, WT2.Durchfluss * 60 / 1000 * schritt, WT2.KorrigierterAustritt, austritt);
  WT2.Waerme = WT2.Durchfluss * (WT2.Eintritt - austritt) * cpWasser;
}

// The lance of the refined model: the slice the fluid's flow times the
// ratio factor fills in the step is taken from the lance's lower end, heated
// by a counterflow exchanger whose kA follows the flow and the mean of the
// slice and the previous slice, and re-enters where the tank is as warm,
// at least at the lance's minimum height and at most at its upper end.
void TStandardspeicher2::rechneLanzeModell() {
  const double schritt = Zeit->Schritt;
  const double beideRohre = WT2.VerlustUnten + WT2.VerlustOben;
  if (WT2.Durchfluss == 0) {
    rohrverlust(&Schichtliste[1], beideRohre);
    WT2.Austritt = WT2.KorrigierterAustritt = WT2.Scheibentemperatur = Schichtliste[1].Temperatur;
    WT2.Waerme = 0;
    return;
  }
  const double durchfluss = std::fabs(WT2.Durchfluss);
  double r = WT2.Verhaeltnisfaktor;
  double v = durchfluss * r * schritt * 60 / (Volumen * dichteWasser);
  if (v > 0.1) {
    v = 0.1;
    r = Volumen * 0.1 * dichteWasser / (durchfluss * schritt * 60);
    pruefeFeinschritt(*Zeit);
  }
  const double ts = MittlereTemperatur(WT2.UntereHoehe, v);
  double e = 0;
  double austritt = ts;
  if (r > 0) {
    const double tm = (ts + WT2.Scheibentemperatur) / 2;
    const double ka =
        WT2.kA * std::pow(durchfluss, WT2.Durchflussexponent) * std::pow(std::fabs(tm), WT2.Temperaturkoeffizient);
    e = GegenstromEffektivitaet((WT2.ObereHoehe - WT2.UntereHoehe) * ka / (durchfluss * r * cpWasser), r);
    austritt = WT2.Eintritt - (WT2.Eintritt - ts) * e * r;
  }
  if (WT2.Durchfluss < 0) {
    rohrverlust(&Schichtliste[1], beideRohre);
    WT2.Austritt = WT2.KorrigierterAustritt = austritt;
    WT2.Waerme = 0;
    return;
  }
  if (r > 0) {
    const double verlust = WT2.VerlustOben * (WT2.Eintritt - TUmgebung) + WT2.VerlustUnten * (austritt - TUmgebung);
    Anschlussverlust += verlust;
    WT2.Scheibentemperatur =
        (WT2.Eintritt - ts) * e + ts - schritt * verlust * 60 / (Volumen * dichteWasser * v * cpWasser);
  } else {
    WT2.Scheibentemperatur = WT2.Eintritt;
  }
  UmschichtenBegrenzt(-1, WT2.Scheibentemperatur, v, WT2.ObereHoehe, WT2.LanzeMinHoehe, WT2.UntereHoehe);
  WT2.Austritt = austritt;
  WT2.KorrigierterAustritt = korrigierterAustritt(KorrekturWT2, WT2, austritt);
  WT2.Waerme = (WT2.Eintritt - austritt) * WT2.Durchfluss * cpWasser;
}

// The collector exchanger inside the inner tank of a tank-in-tank store: it
// heats the water of zone 1, which rises as a plug to the zone as warm as
// it, pushing the zones' water one place down; heated water colder than
// zone 2 stays in zone 1. Its kA grows linearly with the inlet temperature.
//
// The plug is the water the exchanger's capacity flow moves in the step. A
// plug larger than a zone it passes would push more water through the zone
// than the zone holds, and the mixing rules would then carry the zone beyond
// every temperature that entered it. Such a plug moves in equal parts that
// each fit the smallest zone, each heated from zone 1 as the parts before
// left it; the year loop is asked for finer steps, as the draw does. A plug
// that fits moves at once.
void TStandardspeicher2::rechneTankladung() {
  TInnentank& t = Innentank;
  const double schritt = Zeit->Schritt;
  const double verlust = (WT2.VerlustUnten + WT2.VerlustOben) * (t.T1 - TUmgebung);  // [W]
  Anschlussverlust += verlust;
  t.T1 -= schritt * verlust * 60 / (t.V1 * dichteWasser * cpWasser);
  WT2.Waerme = 0;
  if (WT2.Durchfluss == 0) {
    WT2.Austritt = WT2.KorrigierterAustritt = t.T1;
    return;
  }
  const double r = WT2.Verhaeltnisfaktor;
  const double c = WT2.Durchfluss * r;  // [kg/s]
  const double n = ((WT2.Eintritt - 20) * WT2.Temperaturkoeffizient + 1) * WT2.kA / (std::fabs(c) * cpWasser);
  const double e = GegenstromEffektivitaet(n, r);
  if (WT2.Durchfluss < 0) {
    WT2.Austritt = WT2.KorrigierterAustritt = WT2.Eintritt - r * (WT2.Eintritt - t.T1) * e;
    return;
  }
  const double pfropfen = c * schritt * 60 / dichteWasser;  // [m3]
  const double kleinsteZone = std::min({t.V1, t.V2, t.Z * t.V34});
  const int32_t teile = pfropfen > kleinsteZone ? static_cast<int32_t>(std::ceil(pfropfen / kleinsteZone)) : 1;
  if (teile > 1) pruefeFeinschritt(*Zeit);
  const double q = pfropfen / teile;  // [m3]
  double erwaermung = 0;              // warming of the water, summed over the parts [K]
  for (int32_t i = 0; i < teile; ++i) {
    const double u = (WT2.Eintritt - t.T1) * e;  // [K]
    erwaermung += u;
    const double th = t.T1 + u;
    if (th >= t.T2) {
      const double v3 = t.Z * t.V34;
      t.T1 = ((t.V1 - q) * t.T1 + q * t.T2) / t.V1;
      if (th >= t.T3) {
        t.T2 = (t.T2 * (t.V2 - q) + q * t.T3) / t.V2;
        t.T3 = (q * th + t.T3 * (v3 - q)) / v3;
      } else {
        t.T2 = (t.T2 * (t.V2 - q) + q * th) / t.V2;
      }
    } else {
      t.T1 += q * u / t.V1;
    }
    ZonenAusgleich();
  }
  const double u = erwaermung / teile;  // mean warming of the step [K]
  WT2.Waerme = u * c * cpWasser;
  const double austritt = WT2.Eintritt - r * u;
  WT2.Austritt = austritt;
  WT2.KorrigierterAustritt = korrigierterAustritt(KorrekturWT2, WT2, austritt);
}

// The further exchanger: rated against the mean of the slice the fluid's
// half capacity flow would fill from its lower end; its whole heat goes into
// one layer (the lowest when it heats, the highest when it cools), where the
// mixing step spreads it.
void TStandardspeicher2::rechneWT3() {
  const bool fliesst = fliesstDurch(WT3.Durchfluss);
  Schichtfinden(fliesst, WT3.UntereHoehe);
  const int32_t unten = zeigerIndex();
  TSchicht* const untereSchicht = std::max(m_schicht, &Schichtliste[1]);
  rohrverlust(m_schicht, WT3.VerlustUnten);
  Schichtfinden(fliesst, WT3.ObereHoehe);
  const int32_t oben = zeigerIndex();
  rohrverlust(m_schicht, WT3.VerlustOben);
  if (!fliesst) {
    WT3.Austritt = WT3.KorrigierterAustritt = untereSchicht->Temperatur;
    WT3.Waerme = 0;
    return;
  }
  rechneWT3Fluss(unten, oben);
}

// The flowing further exchanger, with the layers at its ends. Out of line:
// the step without flow, the common one, then needs no saved registers.
void TStandardspeicher2::rechneWT3Fluss(int32_t unten, int32_t oben) {
  const int32_t erste = std::clamp(unten + 1, 1, obersteSchicht());
  const double durchfluss = std::fabs(WT3.Durchfluss);
  double v = 0;
  double w = 0;
  scheibe(durchfluss, 0.2, v, w);
  const double c = scheibenmittel(erste, v);
  const double n = (WT3.ObereHoehe - WT3.UntereHoehe) * WT3.kA / (durchfluss * w * cpWasser);
  const double g = (WT3.Eintritt - c) * GegenstromEffektivitaet(n, w);  // [K]
  const double austritt = WT3.Eintritt - w * g;
  if (WT3.Durchfluss < 0) {
    WT3.Austritt = WT3.KorrigierterAustritt = austritt;
    WT3.Waerme = 0;
    return;
  }
  TSchicht& s = Schichtliste[WT3.Eintritt > c ? erste : std::clamp(oben, 1, obersteSchicht())];
  s.Temperatur += v * g / s.Anteil;
  WT3.Austritt = austritt;
  WT3.KorrigierterAustritt = korrigierterAustritt(KorrekturWT3, WT3, austritt);
  WT3.Waerme = WT3.Durchfluss * (WT3.Eintritt - austritt) * cpWasser;
}

// The heater's power goes into the layer directly above its height.
void TStandardspeicher2::rechneHeizstab() {
  ZeigerZuruecksetzen();
  Schichtfinden(true, Heizstab.Hoehe);
  TSchicht& s = Schichtliste[std::min(zeigerIndex() + 1, obersteSchicht())];
  s.Temperatur += Zeit->Schritt * Heizstab.Leistung * 60 / (Volumen * dichteWasser * s.Anteil * cpWasser);
}

// The backup heater lifts every layer above its height to the set
// temperature plus 1 K, from the bottom up, until its power is spent.
void TStandardspeicher2::rechneNachheizung() {
  const double sekunden = Zeit->Schritt * 60.0;
  ZeigerZuruecksetzen();
  Schichtfinden(true, Nachheizung.Hoehe);
  const double ziel = Nachheizung.Solltemperatur + 1.0;
  double geliefert = 0;  // [W]
  for (int32_t i = zeigerIndex() + 1; i <= obersteSchicht(); ++i) {
    TSchicht& s = Schichtliste[i];
    if (s.Anteil > 0 && s.Temperatur < ziel) {
      const double waermekapazitaet = Volumen * dichteWasser * s.Anteil * cpWasser;  // [J/K]
      const double h =
          std::min(waermekapazitaet * (ziel - s.Temperatur) / sekunden, Nachheizung.MaxLeistung - geliefert);
      geliefert += h;
      s.Temperatur += h * sekunden / waermekapazitaet;
    }
    if (geliefert >= Nachheizung.MaxLeistung) break;
  }
  Nachheizung.Leistung = geliefert;
}
