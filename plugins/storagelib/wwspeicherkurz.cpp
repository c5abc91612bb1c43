// The hourly quick run of the hot-water tanks on their zone model: a rough
// hour-by-hour balance for sizing runs, which leaves the layered model
// alone. Results are written by their place in the result list.
#include "plugins/storagelib/stdwwspeicher.h"

#include <array>
#include <cmath>

namespace {

constexpr double cpWasser = 4180.0;      // [J/(kg K)]
constexpr double dichteWasser = 1000.0;  // [kg/m3]

constexpr std::array<TSolarzone, 2> SolarUnten = {{{2, false}, {3, false}}};
// With a lance the solar heat rises to the top first.
constexpr std::array<TSolarzone, 4> SolarLanze = {{{0, true}, {1, true}, {2, false}, {3, false}}};

}  // namespace

void TStdWWSpeicher::setzeFuehlerzonen() {
  const double v = static_cast<double>(Volumen);
  m_zonen.Bezugszone = ZoneDerHoehe(m_zonen, v, m_parameter.HFKeinaus);
  m_zonen.Maximalzone = ZoneDerHoehe(m_zonen, v, m_parameter.HFKab);
}

void TStdWWSpeicher::kurzrechneZonen(const TSimZeit& zeit, TWWSpeicherRechendaten& r, bool bivalent) {
  const TWWSpeicherParameter& p = m_parameter;
  TWWZonen& z = m_zonen;
  const double f = zeit.Schritt * 60.0;  // [s]
  const std::array<double, 4> start = z.T;
  const double mittelStart = z.Mitteltemperatur();

  Verlustleistung = ZonenVerluste(z, r.Umgebungstemperatur, f);
  // The monovalent tank's hour leaves the circulation out.
  const double zirk = bivalent ? r.ZirkMassenstrom : 0.0;
  r.WWWaerme = ZonenDurchfluss(z, start, zirk, r.ZirkRuecklauf, r.Zapfmassenstrom, r.Kaltwassertemperatur, f);
  if (r.SolarLeistung > 0) {
    const bool lanze = bivalent && p.MitWTLanze;
    const double abgewiesen = lanze ? ZonenSolarladung(z, SolarLanze, r.SolarVorlauf, r.SolarLeistung, f)
                                    : ZonenSolarladung(z, SolarUnten, r.SolarVorlauf, r.SolarLeistung, f);
    r.SolarLeistung -= abgewiesen;
  }
  ZonenMischen(z);

  double nachheizung = 0;  // [W]
  if (bivalent) {
    const double soll = Grundsolltemperatur(r.WWSolltemperatur);
    m_solltemperatur = soll;
    const double ziel = soll + (p.DTBein + p.DTBaus) / 2 + 1;
    const bool erlaubt = LadezeitErlaubt(zeit);
    r.NHRuecklauf = z.T[0];
    if (soll + p.DTBein > z.T[0] && erlaubt && r.NachheizungEin) nachheizung = ZoneHeizen(z, 0, ziel, r.NHLeistung, f);
    double heizstab = 0;  // [W]
    if (ElektrischeNachheizung) {
      const double hoechstens = Heizstableistung();
      for (int32_t i = 0; i < 2; ++i)
        if (z.T[static_cast<size_t>(i)] < soll + p.DTBein && erlaubt)
          heizstab += ZoneHeizen(z, i, ziel, hoechstens - heizstab, f);
    }
    r.Heizstableistung = heizstab;
    setzeErgebnis(ErgHeizstab, heizstab);
    Mitteltemperatur = z.Mitteltemperatur();
  }

  r.WWAustritt = z.T[0];
  r.SolarRuecklaufKorrigiert = z.T[3];
  r.Kollektorbezugstemperatur = z.T[static_cast<size_t>(z.Bezugszone)];
  r.KollektorladungErlaubt = z.T[static_cast<size_t>(z.Maximalzone)] < p.Tkab ? 1 : 0;
  r.NHLeistung = nachheizung;

  setzeErgebnis(ErgVerluste, Verlustleistung);
  setzeErgebnis(ErgInhalt, bivalent ? static_cast<double>(Volumen) * (z.Mitteltemperatur() - mittelStart) * cpWasser *
                                          dichteWasser / f
                                    : 0.0);
  setzeErgebnis(ErgUnten, z.T[3]);
  setzeErgebnis(ErgMittel, z.Mitteltemperatur());
  setzeErgebnis(ErgOben, z.T[0]);
  setzeErgebnis(ErgKollBezug, r.Kollektorbezugstemperatur);
  setzeErgebnis(ErgKollAb, z.T[static_cast<size_t>(z.Maximalzone)]);
  setzeErgebnis(ErgNHEin, bivalent && ElektrischeNachheizung ? z.T[1] : z.T[0]);
  setzeErgebnis(ErgNHAus, z.T[0]);

  // The quick run hands the system the lower exchanger's kA in place of the
  // solar flow temperature; the bivalent tank's at the hour's solar flow.
  r.SolarVorlauf = kaUnten();
  if (bivalent) r.SolarVorlauf *= WTTeillast(std::fabs(r.SolarMassenstrom), p.vpturbWT);
}

void TStdWWSpeicher::kurzrechneEineZone(const TSimZeit& zeit, TWWSpeicherRechendaten& r) {
  const TWWSpeicherParameter& p = m_parameter;
  TWWZonen& z = m_zonen;
  const double f = zeit.Schritt * 60.0;  // [s]
  const std::array<double, 4> start = z.T;

  Verlustleistung = ZonenVerluste(z, r.Umgebungstemperatur, f);
  r.WWWaerme =
      ZonenDurchfluss(z, start, r.ZirkMassenstrom, r.ZirkRuecklauf, r.Zapfmassenstrom, r.Kaltwassertemperatur, f);
  const double soll = Grundsolltemperatur(r.WWSolltemperatur);
  m_solltemperatur = soll;
  r.NHRuecklauf = z.T[0];
  double nachheizung = 0;  // [W]
  if (soll + p.DTBein > z.T[0] && LadezeitErlaubt(zeit) && r.NachheizungEin)
    nachheizung = ZoneHeizen(z, 0, soll + (p.DTBein + p.DTBaus) / 2, r.NHLeistung, f);

  r.WWAustritt = z.T[0];
  r.SolarRuecklaufKorrigiert = 0;
  r.Kollektorbezugstemperatur = 0;
  r.KollektorladungErlaubt = 0;
  r.NHLeistung = nachheizung;
  r.SolarVorlauf = 0;

  setzeErgebnis(ErgVerluste, Verlustleistung);
  setzeErgebnis(ErgInhalt, 0);
  for (int32_t e : {ErgUnten, ErgMittel, ErgOben, ErgNHEin, ErgNHAus}) setzeErgebnis(e, z.T[0]);
  setzeErgebnis(ErgKollBezug, 0);
  setzeErgebnis(ErgKollAb, 0);
}
