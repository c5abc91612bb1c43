// The steps of the exchanger combination tank: the minute step, which feeds
// the layered tank with the store's connections and the hot-water exchanger
// and reads the results back, and the draw of the hourly step on the
// four-part model. The rest of both steps is the combination tanks'
// (stdkombispeicher_schritt.cpp).
#include <exception>

#include "plugins/storagelib/gegenstromwt.h"
#include "plugins/storagelib/kombispwt.h"
#include "plugins/storagelib/kombistunde.h"
#include "plugins/storagelib/mischung.h"

namespace {

constexpr double cpWasser = 4180.0;      // [J/(kg K)]
constexpr double dichteWasser = 1000.0;  // [kg/m3]

// A capacity ratio of the hot-water exchanger at or below this stands for
// an external exchanger that keeps the hot water at its set temperature.
constexpr double tauZieltemperatur = 0.001;
// The tank-side flow the external exchanger's target search may take [kg/s].
constexpr double tankseiteMin = 1.0 / 60.0, tankseiteMax = 1.0 / 3.0;

}  // namespace

void TKombiSpWT::rechne(const TSimZeit& zeit, void* daten) {
  auto* satz = static_cast<TKombiSchnittstelle*>(daten);
  if (satz == nullptr) return;
  TKombiSchnittstelle& s = *satz;
  const TKombiParameter& p = m_parameter.Kombi;
  const double n = AnzahlSpeicher;
  const double minuten = zeit.Schritt;
  // Water of one tank in the step per kg/s of the whole store [m3].
  const double je = 60.0 / dichteWasser * minuten / n;
  try {
    const double twwAlt = s.TWW;
    nimmEingaengeAuf(s);

    // The circulation's return joins the cold water at the exchanger's inlet.
    m_wwGesamt = s.mWW;
    m_wwEintritt = s.TKW;
    if (s.mZirk > 0) {
      m_wwGesamt = s.mWW + s.mZirk;
      m_wwEintritt = Mischtemperatur(s.mZirk, s.TZirkRL, s.mWW, s.TKW);
    }
    WT1.Durchfluss = m_wwGesamt / n;
    WT1.Eintritt = m_wwEintritt;
    WT1.Waerme = 0;
    WT1.KorrigierterAustritt = twwAlt;

    if (p.WTWWExtern) externerWarmwasserWT(s, je);
    if (m_externerKreis) externerKreis(s, je);
    const bool heizungAktiv = heizungsseite(s, je);
    const int32_t kesselAus = kesselseite(s, je);

    TStandardspeicher2::rechne(zeit, daten);

    // The hot water, before and after the outlet correction.
    double roh = WT1.Austritt;
    s.TWW = WT1.KorrigierterAustritt;
    if (p.WTWWExtern) {
      const double tank = AustrittAn(Anschluss(AnsWWExternAus));
      roh = p.TauWWWT > tauZieltemperatur
                ? tank
                : GegenstromWT(m_wwEintritt, tank, m_wwGesamt, m_wwTankseite, p.KoKAfest).Austritt1;
      s.TWW = roh;
      if (mitKorrektur[KorrekturWT1 - 1] && m_wwGesamt > 0)
        s.TWW = Fehlerkorrektur(zeit, KorrekturWT1, m_wwGesamt * 60 / dichteWasser * minuten, twwAlt, roh);
    }

    schreibeFuehler(s);
    schreibeAustritte(s, heizungAktiv, kesselAus);
    schreibeAnforderung(s, regleNachheizung(zeit, s.THzgVLSoll, s.TWWSoll), roh, heizungAktiv);
    schreibeSchrittergebnisse(s, heizungAktiv);
  } catch (const std::exception& fehler) {
    meldeFehlerImSchritt(fehler.what());
  }
}

// The drinking water is heated outside the tank by tank water taken at the
// hot-water height; the cooled water returns split between the cold-water
// height and the top. With a capacity ratio of at most 0.001 the tank-side
// flow is the one that brings the hot water to its set temperature, else the
// drinking water itself passes through the tank. The immersed exchanger
// takes no part.
void TKombiSpWT::externerWarmwasserWT(const TKombiSchnittstelle& s, double je) {
  const TKombiParameter& p = m_parameter.Kombi;
  double tankseite = m_wwGesamt;  // [kg/s]
  double ruecklauf = m_wwEintritt;
  m_wwTankseite = 0;
  if (p.TauWWWT <= tauZieltemperatur) {
    const double oben = Schichtliste[Schichtliste.Anzahl() - 2].Temperatur;
    const TZieltemperaturErgebnis z =
        WTZieltemperatur(m_wwEintritt, oben, m_wwGesamt, tankseiteMax, tankseiteMin, p.KoKAfest, s.TWWSoll);
    tankseite = m_wwTankseite = z.Durchfluss2;
    ruecklauf = z.Austritt2;
  }
  const double aus = -tankseite * je;
  setzeVolumenAn(Anschluss(AnsWWExternAus), aus);
  setzeVolumenAn(Anschluss(AnsWWExternRL), -(1 - p.WTWWkaKoeffMP) * aus);
  setzeVolumenAn(Anschluss(AnsWWExternRLOben), -p.WTWWkaKoeffMP * aus);
  setzeEintrittAn(Anschluss(AnsWWExternRL), ruecklauf);
  setzeEintrittAn(Anschluss(AnsWWExternRLOben), ruecklauf);
  WT1.Durchfluss = 0;
}

// The hour on one tank: parts 1 to 4 from the top. The drinking water rises
// through the parts in counterflow, each part a counterflow exchanger of its
// share of kA at its temperature of the hour's start.
void TKombiSpWT::kurzrechne(const TSimZeit& zeit, void* daten) {
  auto* satz = static_cast<TKombiSchnittstelle*>(daten);
  if (satz == nullptr) return;
  TKombiSchnittstelle& r = *satz;
  TStunde s = beginneStunde(zeit, r);
  const std::array<TTeil, 4>& teil = m_teile;
  double tw = r.TKW;
  double pww = 0;  // [W]
  if (s.mWW != 0) {
    const double w = s.mWW * cpWasser;  // [W/K]
    for (size_t k = 4; k-- > 0;) {
      // The part's effectiveness x / (x + 1) with x = kA / W.
      const double d = (s.start[k] - tw) * teil[k].kA / (teil[k].kA + w);
      tw += d;
      s.t[k] += -s.dt * w * d * m_jeJoule[k];
    }
    pww = w * (tw - r.TKW);
  }
  beendeStunde(zeit, r, s, pww, tw, 1.0);
}
