// The run of a collector array: preparing the pipes, the minute step with its
// cells and the hourly quick model.
#include <cmath>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/stdkollektor.h"
#include "plugins/solarbasis/kollektorfunktionen.h"
#include "plugins/solarbasis/strahlprozessor.h"
#include "plugins/solarbasis/verschattung.h"

namespace {

// A second pass of the balance follows a first one whose uniform rise
// reaches this [K].
constexpr double ZweiterDurchgangAb = 1.0;
// A mean change of the cells beyond this asks for one-minute steps [K].
constexpr double FeinschrittAb = 5.0;
// Passes of the hourly model's search for its operating point.
constexpr int MaxIterationen = 21;

// The collector losses per m² of a temperature difference [W/m²]; the
// quadratic term takes the sign of the difference.
double kollektorverlust(double a1, double a2, double dt) { return a1 * dt + a2 * dt * std::fabs(dt); }

}  // namespace

void TStdKollektor::FuelleEinstrahlung(TStrahlprozessor& prozessor, TEinstrahlungsTabelle& t) {
  t.SummeGAbsorbiert = t.SummeGGeneigt = t.SummeGVerschattet = 0.0;
  FuerJedeStunde(prozessor, [&t](size_t i, double gesamt, double verschattet, double absorbiert, double direkt) {
    t.GAbsorbiert[i] = absorbiert;
    t.GGeneigt[i] = gesamt;
    t.GVerschattet[i] = verschattet;
    t.KDirekt[i] = direkt;
    t.SummeGAbsorbiert += absorbiert;
    t.SummeGGeneigt += gesamt;
    t.SummeGVerschattet += verschattet;
  });
  t.Bruttoflaeche = Kopf().Bruttoflaeche;
  t.Bezugsflaeche = Kopf().Bezugsflaeche;
  m_tabelle = &t;
  m_interpolationsstunde = -1;
}

bool TStdKollektor::PruefeEinstrahlungsquellen(TEinstrahlungsTabelle& t, bool& bereit) {
  const TWetterDaten* standort = t.Standort;
  const bool wetter = standort != nullptr && standort->Stundenwerte != nullptr && *standort->Stundenwerte != nullptr;
  if (wetter && t.Verschattung != nullptr && t.Verschattung->Direktfaktoren != nullptr) return true;
  DebugMeldung(Kennung.Name.str() + ": " + (wetter ? "keine Verschattungsfaktoren" : "keine Wetterdaten") +
               ", keine Einstrahlung berechnet");
  t.GAbsorbiert.fill(0.0);
  t.GGeneigt.fill(0.0);
  t.GVerschattet.fill(0.0);
  t.KDirekt.fill(0.0);
  t.SummeGAbsorbiert = t.SummeGGeneigt = t.SummeGVerschattet = 0.0;
  t.Bruttoflaeche = Kopf().Bruttoflaeche;
  t.Bezugsflaeche = Kopf().Bezugsflaeche;
  m_tabelle = &t;
  m_interpolationsstunde = -1;
  bereit = false;
  return false;
}

void TStdKollektor::bereiteRohreVor(const TRohrdaten& k) {
  const double n = k.AnzahlKollektoren, a = Kopf().Bezugsflaeche;
  m_lauf.AnzahlKollektoren = n;
  double c = Fluidkapazitaet(0.0);
  if (TKollkreisDurchfluss* f = k.Durchfluss) {
    f->Gesamtflaeche = n * a;
    c = Fluidkapazitaet(f->Glykolanteil);
    // A flow given per m² becomes the flow of the whole array; its flag goes,
    // so that the record now says what it holds.
    const auto absolut = [&](uint8_t& spezifisch, double& volumenstrom, double& kapazitaetsstrom) {
      if (spezifisch) volumenstrom *= f->Gesamtflaeche;
      spezifisch = 0;
      kapazitaetsstrom = volumenstrom * c / 1000.0;  // [l/s] × [J/(m³ K)] / 1000 = [W/K]
    };
    absolut(f->Spezifisch1, f->Volumenstrom1, f->Kapazitaetsstrom1);
    absolut(f->Spezifisch2, f->Volumenstrom2, f->Kapazitaetsstrom2);
    absolut(f->Spezifisch3, f->Volumenstrom3, f->Kapazitaetsstrom3);
  }
  // The connecting pipes run there and back; the pipes between the
  // collectors hold fluid only when there is more than one collector, but
  // lose heat for any number.
  m_lauf.KapazitaetRohre = Rohrkapazitaet(2.0 * k.LAussen, k.DRohr, c) + Rohrkapazitaet(2.0 * k.LInnen, k.DRohr, c);
  if (n > 1.0) m_lauf.KapazitaetRohre += Rohrkapazitaet(n * k.LZwischen, k.DZwischen, c);
  m_lauf.KapazitaetKollektoren = Kopf().SpezWaermekapazitaet * a * n;
  m_lauf.UAAussen = Rohrverlustkoeffizient(2.0 * k.LAussen, k.DRohr, k.DaemmungAussen, k.LambdaAussen) +
                    Rohrverlustkoeffizient(n * k.LZwischen, k.DZwischen, k.DaemmungZwischen, k.LambdaZwischen);
  m_lauf.UAInnen = Rohrverlustkoeffizient(2.0 * k.LInnen, k.DRohr, k.DaemmungInnen, k.LambdaInnen) +
                   Armaturenverlustkoeffizient(k.AnzahlArmaturen, k.DRohr);
}

void TStdKollektor::initrechne(bool voll, void* daten) {
  m_rohrdaten = static_cast<TRohrdaten*>(daten);
  m_startGueltig = false;
  if (m_rohrdaten != nullptr) bereiteRohreVor(*m_rohrdaten);
  m_zustand.Zellen = {};
  m_zustand.TZulauf = 0.0;
  if (!voll) return;
  m_interpoliert = {};
  m_interpolationsstunde = -1;
  m_fehlerGemerkt = false;
  m_zeichenfehlerGemeldet = false;
  if (const TBild* bild = getBild()) m_laufbild = NeuesBild(bild->Breite(), bild->Hoehe());
  TStdKomp::initrechne(voll, daten);
}

inline double TStdKollektor::einstrahlung(const TSimZeit& zeit) {
  const int32_t stunde = zeit.MinuteDesJahres / 60;
  const TStundenreihe& g = m_tabelle->GAbsorbiert;
  if (!m_pfade->InterpoliereStrahlung) return g[static_cast<size_t>(stunde)];
  // The values of an hour are made by its first step, whichever minute it
  // starts at; they depend on the table alone, which gets new values only
  // with a new hour to interpolate.
  const int32_t k = zeit.Minute / 6;
  if (stunde != m_interpolationsstunde) {
    InterpoliereStunde(g, static_cast<uint16_t>(stunde), m_interpoliert);
    m_interpolationsstunde = stunde;
  }
  return m_interpoliert[static_cast<size_t>(k)];
}

inline void TStdKollektor::bilanz(const TSimZeit& zeit, TKollektorSchritt& z) {
  const TKollektorparameter& p = Kopf();
  const double na = m_lauf.AnzahlKollektoren * p.Bezugsflaeche;
  const double kapazitaet = m_lauf.KapazitaetRohre + m_lauf.KapazitaetKollektoren;  // 3 Cc [J/K]
  const double mc = z.Kapazitaetsstrom;
  const double sekunden = zeit.Schritt * 60.0;
  const double g = einstrahlung(zeit);
  const bool srcc = getSRCC();
  TZellen& t = m_zustand.Zellen;
  const TZellen& alt = m_zustand.Alt;

  for (int durchgang = 0; durchgang < 2; ++durchgang) {
    // The node temperature weights the end of the step (the first pass's
    // result in the second pass) with 0.45 and its start with 0.55.
    const double tm = (0.45 * t.Summe() + 0.55 * alt.Summe()) / 3.0;
    if (durchgang == 1) t = alt;
    const double bezug = srcc ? z.TEin : tm;
    const double dta = bezug - z.TAussen, dti = bezug - z.TInnen;
    z.QKollektorverlust = na * kollektorverlust(p.Verlustkoeff, p.QuadVerlustkoeff, dta);
    // A warmer room gives the indoor pipe nothing while the pump is off.
    z.QRohrverlustInnen = (mc > 0.0 || dti > 0.0) ? m_lauf.UAInnen * dti : 0.0;
    z.QRohrverlustAussen = m_lauf.UAAussen * dta;
    z.QGewinn = na * g;
    const double energie =
        (z.QGewinn - z.QKollektorverlust - z.QRohrverlustInnen - z.QRohrverlustAussen) * sekunden;  // [J]
    double anstieg = energie / kapazitaet;                                                          // [K]
    if (mc <= 0.0) {
      // Without flow the array is mixed.
      t.T1 = t.Summe() / 3.0 + anstieg;
      t.T2 = t.T3 = m_zustand.TZulauf = m_zustand.TAblauf = t.T1;
    } else {
      // A step longer than a minute spreads its energy over the fluid that
      // enters in it as well.
      const double zelle = kapazitaet / 3.0;
      const double verschoben = sekunden * mc;  // [J/K]
      if (zeit.Schritt > 1) {
        anstieg = energie / (kapazitaet + verschoben);
        m_zustand.TZulauf = z.TEin + anstieg;
      } else {
        m_zustand.TZulauf = z.TEin;
      }
      t.T1 += anstieg;
      t.T2 += anstieg;
      t.T3 += anstieg;
      m_zustand.TAblauf = SchiebePfropfen(t, zelle, verschoben, m_zustand.TZulauf);
    }
    if (std::fabs(anstieg) < ZweiterDurchgangAb) break;
  }
  if (std::fabs((t.Summe() - alt.Summe()) / 3.0) > FeinschrittAb) pruefeFeinschritt(zeit);
}

// Absorbed = useful + losses + change of the stored heat, over the step.
void TStdKollektor::pruefeBilanz(const TSimZeit& zeit, const TKollektorSchritt& z) {
  const double sekunden = zeit.Schritt * 60.0;
  const double energie = (z.QGewinn - z.QKollektorverlust - z.QRohrverlustInnen - z.QRohrverlustAussen) * sekunden;
  const double gespeichert = (m_lauf.KapazitaetRohre + m_lauf.KapazitaetKollektoren) *
                             (m_zustand.Zellen.Summe() - m_zustand.Alt.Summe()) / 3.0;
  const double rest = energie - gespeichert - (m_zustand.TAblauf - z.TEin) * z.Kapazitaetsstrom * sekunden;
  const double flaeche = m_lauf.AnzahlKollektoren * Kopf().Bezugsflaeche;
  if (energie != 0.0) {
    if (std::fabs(rest / energie) > 1e-5 && std::fabs(energie / (flaeche * sekunden)) > 1.0)
      MeldungsDialog(_("Fehler in Kollektorbilanz"), mtInformation, mbOKOnly, 0, mbOK);
  } else if (rest != 0.0) {
    MeldungsDialog(_("Kollektorbilanz?"), mtInformation, mbOKOnly, 0, mbOK);
  }
}

void TStdKollektor::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  auto& z = *static_cast<TKollektorSchritt*>(schritt);
  if (m_tabelle == nullptr) return merkeFehler(zeit, _("Keine Einstrahlungstabelle vorhanden"), true);
  if (!(m_lauf.KapazitaetRohre + m_lauf.KapazitaetKollektoren > 0.0))
    return merkeFehler(zeit, _("Kollektorfeld ohne WaErmekapazitaEt"), true);

  // The same minute again starts from the state this minute started from
  // (cells and inflow): the owner may compute the loop twice in one step (an
  // exchanger's two passes, the speed control's feed-forward).
  if (m_startGueltig && zeit.Zaehler == m_startminute) {
    m_zustand = m_minutenstart;
  } else {
    m_minutenstart = m_zustand;
    m_startminute = zeit.Zaehler;
    m_startGueltig = true;
  }
  m_zustand.Alt = m_zustand.Zellen;

  if (z.Kapazitaetsstrom == 0.0) z.TEin = m_zustand.TZulauf;
  bilanz(zeit, z);
  if (z.Kapazitaetsstrom == 0.0) z.TEin = m_zustand.TZulauf;  // the array's own temperature
  z.TAus = m_zustand.TAblauf;
  z.TMittel = m_zustand.Zellen.Summe() / 3.0;
  if (!std::isfinite(z.TMittel) || !std::isfinite(z.TAus))
    return merkeFehler(zeit, _("Kollektortemperatur ist keine Zahl"), true);
  if (m_pfade->Qualitaetsmodus) pruefeBilanz(zeit, z);
}

// The hour as a steady state: the pump runs only when the array, fed at the
// inlet, gains more than it loses; the inlet is shifted by at least DTMin,
// and the outlet follows from the net power and the capacity flow.
bool TStdKollektor::stundenmodell(const TSimZeit& zeit, TKollektorSchritt& z) const {
  const TKollektorparameter& p = Kopf();
  const double na = m_lauf.AnzahlKollektoren * p.Bezugsflaeche;
  const double a1 = p.Verlustkoeff, a2 = p.QuadVerlustkoeff;
  const double mc = z.Kapazitaetsstrom;
  z.QGewinn = na * m_tabelle->GAbsorbiert[static_cast<size_t>(zeit.MinuteDesJahres / 60)];
  double x = 0.0;
  if (!Stagnationsueberhoehung(na * a2, na * a1 + m_lauf.UAAussen, z.QGewinn, x)) return false;

  // Losses at a mean temperature; their sum is taken from the gain.
  const auto nettoleistung = [&](double t) {
    const double dta = t - z.TAussen, dti = t - z.TInnen;
    z.QKollektorverlust = na * kollektorverlust(a1, a2, dta);
    z.QRohrverlustInnen = m_lauf.UAInnen * dti;
    z.QRohrverlustAussen = m_lauf.UAAussen * dta;
    return z.QGewinn - z.QKollektorverlust - z.QRohrverlustInnen - z.QRohrverlustAussen;
  };
  // The pump stays off when the inlet plus the switch-on margin already
  // reaches the stagnation temperature, or when the array would lose more
  // than it gains at the least inlet rise.
  bool pumpe = mc > 0.0 && z.TEin + z.DTEinschalt < z.TAussen + x;
  double e = 0.0;
  if (pumpe) {
    e = nettoleistung(z.TEin + z.DTMin);
    pumpe = e > 0.0;
  }
  if (pumpe) {
    double d = std::min(std::max(e / mc, z.DTMin), 2.0 * z.DTMin);
    bool konvergiert = false;
    for (int i = 0; i < MaxIterationen && !konvergiert; ++i) {
      const double te = z.TEin + d;
      z.TAus = e / mc + te;
      const double netto = nettoleistung((z.TAus + te) / 2.0);
      if (netto < 0.0) {
        d = (z.DTMin + d) / 2.0;
        e = 0.8 * e;
        continue;
      }
      e = netto;
      const double neu = std::max(e / mc, z.DTMin);
      if (std::fabs(neu - d) > 2.0)
        d = (neu + d) / 2.0;
      else
        konvergiert = true;
    }
    pumpe = konvergiert && e > 0.0;
    if (pumpe) {
      z.TEin += d;
      z.TAus = e / mc + z.TEin;
      z.TMittel = (z.TAus + z.TEin) / 2.0;
    }
  }
  if (!pumpe) {
    z.Kapazitaetsstrom = 0.0;
    z.TEin = z.TAus = z.TMittel = z.TAussen + x;
    z.QRohrverlustInnen = z.QRohrverlustAussen = 0.0;
    z.QKollektorverlust = z.QGewinn;
    z.DTMin = 0.0;
  }
  return std::isfinite(z.TAus) && std::isfinite(z.TEin) && std::isfinite(z.QKollektorverlust);
}

void TStdKollektor::kurzrechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  auto& z = *static_cast<TKollektorSchritt*>(schritt);
  if (m_tabelle == nullptr || !stundenmodell(zeit, z))
    merkeFehler(zeit, _("Fehler in Kollektor: Stunde= ") + std::to_string(zeit.Stunde), false);
}

void TStdKollektor::merkeFehler(const TSimZeit& zeit, const std::string& text, bool melden) {
  if (m_fehlerGemerkt) return;
  m_fehlerGemerkt = true;
  const std::string meldung = Kennung.Name.str() + " : " + text;
  TErrorRec fehler;
  ErrorRecSetzen(fehler, FehlerRechenfehler, meldung, Kennung.Name.str(), {}, zeit.MinuteDesJahres);
  m_fehler.push_back(std::move(fehler));
  DebugMeldung(meldung);
  if (melden) meldeRechenfehler(0, zeit);
}
