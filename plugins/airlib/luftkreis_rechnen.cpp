// The run of the air-collector circuit: the irradiance tables before it, the
// settings at its start and the step.
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/satz.h"
#include "plugins/airlib/feuchteluft.h"
#include "plugins/airlib/luftkreis.h"
#include "plugins/solarbasis/strahlprozessor.h"

using namespace FeuchteLuft;

namespace {

// The photovoltaic fan's share of its full flow at the irradiance G
// [W/m²] on the plane: 0.423 ln G − 1.913.
constexpr double PVSteigung = 0.423;
constexpr double PVAchse = 1.913;

constexpr double Normdruck = 101300.0;  // of the leaving air's volume flow [Pa]

}  // namespace

void QuelarAirCircuit::vorausrechne(void* daten, bool& bereit, void* lage) {
  if (daten != nullptr)
    if (const TWetterDaten* wetter = empfangeSatz<TWetterDaten>(*static_cast<const TSatz*>(daten))) m_wetter = wetter;
  const bool* umluft = lage != nullptr ? empfangeSatz<bool>(*static_cast<const TSatz*>(lage)) : nullptr;

  m_vorgaben = Kollektorvorgaben{};
  m_vorgaben.VolumenstromAmEintritt = m_parameter.VolumenstromAmEintritt != 0;
  if (m_kollektor != nullptr) {
    TSatz vorgaben(&m_vorgaben);
    m_kollektor->vorausrechne(&vorgaben, bereit, nullptr);
  }

  TVerschattungsdaten verschattung;
  verschattung.Standort = m_wetter;
  verschattung.Neigung = m_parameter.Neigung;
  if (m_verschattung != nullptr) {
    m_verschattung->setparams(&verschattung);
    m_verschattung->vorausrechne(nullptr, bereit, nullptr);
    m_verschattung->getparams(&verschattung);
    TVerwaltungsrec verwaltung;
    m_verschattung->getVerwaltungsrec(verwaltung);
    verwaltung.Flag[0] = 0;
    m_verschattung->setVerwaltungsrec(verwaltung);
  }
  berechneEinstrahlung(verschattung, bereit);

  m_z.K.TAus = 20.0;
  m_z.K.pAus = Normdruck;
  m_z.K.xAus = 0.1;
  if (umluft != nullptr) m_parameter.Umluft = *umluft ? 1 : 0;
}

// The plane's irradiance for every hour of the year. Without weather or
// beam shading factors there is none: the tables are 0 and the run is not
// ready.
void QuelarAirCircuit::berechneEinstrahlung(const TVerschattungsdaten& verschattung, bool& bereit) {
  TLuftkreisParameter& p = m_parameter;
  p.SummeGAbsorbiert = p.SummeGEbene = p.SummeGEbeneVerschattet = 0.0;
  const bool wetter = m_wetter != nullptr && m_wetter->Stundenwerte != nullptr && *m_wetter->Stundenwerte != nullptr;
  if (!wetter || verschattung.Direktfaktoren == nullptr) {
    DebugMeldung(Kennung.Name.str() + ": " + (wetter ? "keine Verschattungsfaktoren" : "keine Wetterdaten") +
                 ", keine Einstrahlung berechnet");
    p.GAbsorbiert.fill(0.0);
    p.GEbene.fill(0.0);
    p.GEbeneVerschattet.fill(0.0);
    p.KDirekt.fill(0.0);
    bereit = false;
    return;
  }
  // The site's own position: the weather block holds no other.
  const TWetterDaten& w = *m_wetter;
  TFlachStrahlprozessor prozessor;
  prozessor.initialisiere(w.Zeitbezug, w.Stundenwerte, w.Breitengrad, w.Laengengrad, w.Zeitverschiebung, p.Neigung,
                          p.Azimut, verschattung.Diffusfaktoren, m_vorgaben.IAMDiffus, verschattung.Direktfaktoren,
                          B0AusK50(m_vorgaben.IAM50), m_vorgaben.eta0);
  FuerJedeStunde(prozessor, [&p](size_t h, double gesamt, double verschattet, double absorbiert, double direkt) {
    p.GEbene[h] = gesamt;
    p.GEbeneVerschattet[h] = verschattet;
    p.GAbsorbiert[h] = absorbiert;
    p.KDirekt[h] = direkt;
    p.SummeGEbene += gesamt;
    p.SummeGEbeneVerschattet += verschattet;
    p.SummeGAbsorbiert += absorbiert;
  });
}

void QuelarAirCircuit::initrechne(bool voll, void* daten) {
  TLuftkreisParameter& p = m_parameter;
  Luftkreisregelung* r = daten != nullptr ? empfangeSatz<Luftkreisregelung>(*static_cast<const TSatz*>(daten)) : nullptr;
  m_z.F = 0.0;
  m_schritt = nullptr;
  m_fehlerGemeldet = m_zeichenfehlerGemeldet = false;
  if (m_verschattung != nullptr) m_verschattung->initrechne(voll, nullptr);
  if (r != nullptr) {
    p.MaxVolumenstrom = r->MaxVolumenstrom * 3600.0;
    r->Gesamtvolumenstrom = p.Nennvolumenstrom * p.AnzahlReihen / 3600.0;
    r->Umluft = p.Umluft != 0;
    p.mitWarmwasser = r->mitWarmwasser ? 1 : 0;
  }
  if (m_kollektor != nullptr) {
    // With a record the collector starts its results anew.
    TSatz vorgaben(&m_vorgaben);
    m_kollektor->initrechne(voll, &vorgaben);
    const TLuftkollektorParameter& k = m_kollektor->Parameter();
    p.KollektorenProReihe = k.Kollektoranzahl;
    p.BezugsflaecheReihe = p.KollektorenProReihe * k.BezugsflaecheKollektor;
    p.BruttoflaecheReihe = p.KollektorenProReihe * k.BruttoflaecheKollektor;
    p.Bezugsflaeche = p.BezugsflaecheReihe * p.AnzahlReihen;
    p.Bruttoflaeche = p.BruttoflaecheReihe * p.AnzahlReihen;
    p.Kollektorhoehe = k.Hoehe;
  }
  m_durchlass = std::pow(1.0 - p.Leckage, p.KollektorenProReihe);
  if (r != nullptr) {
    r->Bruttoflaeche = p.AnzahlReihen * p.BruttoflaecheReihe;
    r->dTEinHeizung = p.dTEinHeizung;
    r->dTAusHeizung = p.dTAusHeizung;
    r->MaxRaumtemperatur = p.MaxRaumtemperatur;
    r->Ueberhitzung = p.Ueberhitzung;
    r->MaxRaumtempNachProfil = p.MaxRaumtempNachProfil != 0;
    r->ProfilVonTag = p.ProfilVonTag;
    r->ProfilBisTag = p.ProfilBisTag;
    r->dTEinWarmwasser = p.dTEinWarmwasser;
    r->dTAusWarmwasser = p.dTAusWarmwasser;
    r->MaxSpeichertemperatur = p.MaxSpeichertemperatur;
  }
  m_texte[0] = _("Luftkollektor");
  m_texte[1] = WertMitEinheit("F", 2, p.Bruttoflaeche) + ", " + WertMitEinheit("Luftstrom", -1, p.Nennvolumenstrom);
  m_beschriftungsversatz = {6, -32};
  TStdKomp::initrechne(voll, daten);
}

void QuelarAirCircuit::rechne(const TSimZeit& zeit, void* schritt) {
  TStdKomp::rechne(zeit, schritt);
  if (schritt == nullptr) return;
  Luftkreiszustand* s = empfangeSatz<Luftkreiszustand>(*static_cast<const TSatz*>(schritt));
  if (s == nullptr) return;
  m_schritt = s;
  try {
    rechneSchritt(zeit, *s);
  } catch (const std::exception& fehler) {
    meldeErstenRechenfehler(m_fehlerGemeldet, fehler.what(), zeit);
  }
}

// The fan starts when the air leaving stood more than dTEin above the
// reference and the building asks for heat; it stops when it falls below
// dTAus or the building asks no more. A photovoltaic fan runs at the share
// its panel's irradiance gives and stops below the collector's smallest flow.
void QuelarAirCircuit::regleVentilator(const Luftkreiszustand& s, double g) {
  double& f = m_z.F;
  const double ueber = s.TAus - s.TReferenz;  // [K]
  if (f == 0) {
    if (s.Bedarf && ueber > s.dTEin && m_parameter.KollektorenProReihe > 0) f = 1.0;
  } else if (!s.Bedarf || ueber < s.dTAus) {
    f = 0.0;
  }
  if (m_kollektorparameter == nullptr || m_kollektorparameter->PVVentilator == 0 || !(f > 0)) return;
  f = std::min(PVSteigung * std::log(g) - PVAchse, 1.0);
  if (!(f * m_parameter.Nennvolumenstrom >= m_kollektorparameter->VMin)) f = 0.0;
}

// The flows from the fan's setting: at the inlet, or at the outlet from the
// row's outlet state of the step before, the inlet then following through
// the circuit's leakage of all collectors (none through the heat
// exchanger), and the other way round.
void QuelarAirCircuit::stroemungen(Luftkreiszustand& s) {
  const TLuftkreisParameter& p = m_parameter;
  const double r = p.AnzahlReihen;
  const double durchlass = s.mitWT ? 1.0 : m_durchlass;
  if (p.VolumenstromAmEintritt != 0) {
    s.VEin = r * p.Nennvolumenstrom * m_z.F;
    s.VAus = s.VEin;
    s.mEin = MassenstromAusVolumenstrom(s.VEin, s.TEin, s.pEin, s.xEin);
    s.mAus = durchlass * s.mEin;
    return;
  }
  const Luftkollektorzustand& k = m_z.K;
  s.VAus = r * p.Nennvolumenstrom * m_z.F;
  s.mAus = MassenstromAusVolumenstrom(s.VAus, k.TAus, k.pAus, k.xAus);
  s.mEin = durchlass * s.mAus;
  s.VEin = VolumenstromAusMassenstrom(s.mEin, s.TEin, s.pEin, s.xEin);
}

void QuelarAirCircuit::rechneSchritt(const TSimZeit& zeit, Luftkreiszustand& s) {
  const TLuftkreisParameter& p = m_parameter;
  const auto& kanal = p.Luftkanaele;
  if (m_verschattung != nullptr) m_verschattung->rechne(zeit, nullptr);
  const size_t stunde = static_cast<size_t>(zeit.MinuteDesJahres / 60) % StundenImJahr;
  const double g = p.GEbeneVerschattet[stunde];  // [W/m²]
  regleVentilator(s, g);
  stroemungen(s);

  // Inlet: through the building (fresh air) or from the heat exchanger,
  // then outdoors to the collector.
  const double aussen = EnthalpieFeuchteLuft(s.TAussen, s.xAussen);  // [J/kg]
  const double eEin = s.mEin * (EnthalpieFeuchteLuft(s.TEin, s.xEin) - aussen);
  std::array<double, 5> verlust{};  // [W]
  double t = s.TEin;
  const auto durch = [&](TLuftkanalIndex i, double umgebung, double m, double x) {
    const TKanalaustritt a = DurchstroemeKanal(kanal[i], t, umgebung, m, x);
    t = a.T;
    verlust[i] = a.Verlust;
  };
  if (s.mitWT)
    durch(KanalNachWT, s.TRaum, s.mEin, s.xEin);
  else if (p.Umluft == 0)
    durch(KanalZuluft, s.TRaum, s.mEin, s.xEin);
  durch(KanalGebaeudeKollektor, s.TAussen, s.mEin, s.xEin);

  // The row, each with its share of the flows.
  Luftkollektorzustand& k = m_z.K;
  const double r = p.AnzahlReihen;
  k.G = g;
  k.pEin = k.pAus = s.pEin;
  k.xEin = k.xAus = s.xEin;
  k.xAussen = s.xAussen;
  k.TEin = t;
  k.TAussen = s.TAussen;
  k.VNenn = p.Nennvolumenstrom * m_z.F;
  k.mitWT = s.mitWT;
  k.mEin = r > 0 ? s.mEin / r : 0.0;
  k.mAus = r > 0 ? s.mAus / r : 0.0;
  k.VKoll = r > 0 ? VolumenstromAusMassenstrom(k.mEin, k.TEin, k.pEin, k.xEin) : 0.0;
  if (m_kollektor != nullptr) {
    TSatz satz(&k);
    m_kollektor->rechne(zeit, &satz);
  }
  s.pAus = k.pAus;
  s.xAus = k.xAus;
  s.mAus = k.mAus * r;
  s.mEin = k.mEin * r;

  // Outlet: outdoors to the wall, and on to the heat exchanger.
  t = k.TAus;
  durch(KanalKollektorGebaeude, s.TAussen, s.mAus, s.xAus);
  if (s.mitWT) durch(KanalVorWT, s.TRaum, s.mAus, s.xAus);
  s.TAus = t;
  s.VAus = VolumenstromAusMassenstrom(s.mAus, s.TAus, Normdruck, s.xAus);
  s.CAus = CpFeuchteLuft(s.TAus, s.xAus) * s.mAus;
  const double eAus = s.mAus * (EnthalpieFeuchteLuft(s.TAus, s.xAus) - aussen);

  const auto wert = [this](Ergebnis e, double v) { m_ergrecs[e]->Wert = v; };
  wert(ErgMEin, s.mEin);
  wert(ErgMAus, s.mAus);
  wert(ErgVEin, s.VEin / 3600.0);
  wert(ErgVAus, s.VAus / 3600.0);
  wert(ErgTEin, s.TEin);
  wert(ErgTAus, s.TAus);
  wert(ErgRelFEin, RelativeFeuchte(s.TEin, s.pEin, s.xEin));
  wert(ErgRelFAus, RelativeFeuchte(s.TAus, s.pAus, s.xAus));
  wert(ErgXEin, s.xEin);
  wert(ErgXAus, s.xAus);
  wert(ErgEEin, eEin);
  wert(ErgEAus, eAus);
  wert(ErgDHLuft, eAus - eEin);
  for (size_t i = 0; i < verlust.size(); ++i) wert(static_cast<Ergebnis>(ErgVerlustGK + i), verlust[i]);

  // The collector's irradiation; the circuit's efficiency counts only the
  // steps with irradiation.
  double bezug = 0.0, brutto = 0.0;  // [W]
  if (m_kollektor != nullptr) {
    const TErgrecListe& e = m_kollektor->getErgrecListe();
    bezug = e[QuelarAirCollector::ErgGBezug]->Wert;
    brutto = e[QuelarAirCollector::ErgGBrutto]->Wert;
  }
  wert(ErgGBezug, bezug);
  Ergrec& nutzung = *m_ergrecs[ErgNutzKoll];
  nutzung.Wert = brutto > 0 ? eAus - eEin : 0.0;
  nutzung.Wert2 = brutto > 0 ? brutto : 0.0;
  const bool laeuft = s.VAus > 0;
  const bool pv = m_kollektorparameter != nullptr && m_kollektorparameter->PVVentilator != 0;
  wert(ErgVentStrom, laeuft && !pv ? p.Nennleistung * r : 0.0);
  Ergrec& ventilator = *m_ergrecs[ErgVent];
  ventilator.Wert = laeuft ? 1.0 : 0.0;
  ventilator.Wert2 = 1.0;
  wert(ErgTrocknung, Trocknungspotenzial(s.mAus, s.xAus, s.pAus, s.TAus));
}
