// The parts of the combination tanks' minute steps that both share: how
// the store's record feeds the layered tank's connections and is written
// back, and the set-up of the hourly model (whose steps are in
// kombistunde.h).
//
// The system's record carries the flows of all tanks of the store; one tank
// is modelled, so every flow is divided by their number and every power
// reported is that of all of them.
#include <algorithm>
#include <cmath>

#include "plugins/storagelib/mischung.h"
#include "plugins/storagelib/stdkombispeicher.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

// The previous step's heating counts as running above this power [W].
constexpr double heizungLaeuft = 1e-11;

}  // namespace

void TStdKombiSpeicher::nimmEingaengeAuf(const TKombiSchnittstelle& r) {
  TUmgebung = r.TUmgebung;
  WT2.Eintritt = r.TKollVL;
  WT2.Durchfluss = r.mKoll / AnzahlSpeicher;
  WT2.KorrigierterAustritt = r.TKollRL;
  WT2.Waerme = 0;
  Anschlusstabelle.Volumen.fill(0.0);
}

void TStdKombiSpeicher::externerKreis(const TKombiSchnittstelle& r, double je) {
  const int32_t unten = Anschluss(AnsExternUnten), oben = Anschluss(AnsExternOben);
  setzeEintrittAn(unten, 0);
  setzeEintrittAn(oben, 0);
  const auto stroemung = [&](int32_t ein, int32_t aus, double m, double t, double hOben, double hUnten) {
    setzeVolumenAn(ein, m * je);
    setzeEintrittAn(ein, t);
    setzeVolumenAn(aus, -m * je);
    if (oben >= 0) Anschlusstabelle.Hoehe[static_cast<size_t>(oben)] = hOben;
    if (unten >= 0) Anschlusstabelle.Hoehe[static_cast<size_t>(unten)] = hUnten;
  };
  const std::array<double, 4>& h = m_externHoehen;
  if (r.mExtLaden > 0) stroemung(oben, unten, r.mExtLaden, r.TExtLadenEin, h[0], h[1]);
  if (r.mExtEntladen > 0) stroemung(unten, oben, r.mExtEntladen, r.TExtEntladenEin, h[2], h[3]);
}

// With buffer function the heating always draws on the tank. With return
// raising a heating flow passes through it; without flow the state of the
// previous step and the return-raising sensor decide whether the side
// counts as running (switch-on and switch-off differences).
bool TStdKombiSpeicher::heizungsseite(const TKombiSchnittstelle& r, double je) {
  if (!m_mitHeizung) return false;
  const TKombiParameter& p = *m_kombi;
  const int32_t ruecklauf = Anschluss(AnsHzgRL), vorlauf = Anschluss(AnsHzgVL);
  setzeEintrittAn(ruecklauf, r.THzgRL);
  bool aktiv = true;
  if (!p.Hzgpuffer) {
    const bool lief = std::fabs(r.PHzg) > heizungLaeuft;
    const double schwelle = r.THzgRL + (lief ? p.DTUVaus : p.DTUVein);
    aktiv = r.mHzg > 0 || r.TFuehlerUVHzg >= schwelle;
  }
  if (aktiv && r.mHzg > 0) {
    setzeVolumenAn(ruecklauf, r.mHzg * je);
    setzeVolumenAn(vorlauf, -r.mHzg * je);
  }
  return aktiv;
}

// In boiler mode the hot-water backup set point of the previous step sends
// the boiler's water in at the top and out at the middle inlet, otherwise in
// at the middle inlet; without boiler mode a boiler colder than the tank at
// the backup's switch-on sensor enters at the middle inlet.
int32_t TStdKombiSpeicher::kesselseite(const TKombiSchnittstelle& r, double je) {
  const double masse = std::max(r.mKessel, 0.0);
  if (mitTankWT) {
    // The inner exchanger's flow is one tank's share, like every other.
    Innentank.WTDurchfluss = masse / AnzahlSpeicher;
    Innentank.WTEintritt = r.TKesselVL;
    return -1;
  }
  const int32_t mitte = Anschluss(AnsKesselVLMitte);
  int32_t ein = Anschluss(AnsKesselVL), aus = Anschluss(AnsKesselRL);
  if (m_kesselmodus) {
    if (r.TWWNHSoll > 0)
      aus = mitte;
    else
      ein = mitte;
  } else if (mitte >= 0 && r.TKesselVL < FuehlerAn(Fuehler(FNHWWEin))) {
    ein = mitte;
  }
  setzeVolumenAn(ein, masse * je);
  setzeEintrittAn(ein, r.TKesselVL);
  setzeVolumenAn(aus, -masse * je);
  return aus;
}

void TStdKombiSpeicher::schreibeFuehler(TKombiSchnittstelle& r) const {
  r.TFuehlerKeinaus = FuehlerAn(Fuehler(FKollEinAus));
  r.TFuehlerBein = FuehlerAn(Fuehler(FNHWWEin));
  r.TFuehlerBaus = FuehlerAn(Fuehler(FNHWWAus));
  r.TFuehlerKab = FuehlerAn(Fuehler(FKollAb));
  r.TFuehlerUVHzg = FuehlerAn(Fuehler(FUVHzg));
  r.TFuehlerHzgBein = FuehlerAn(Fuehler(FNHHzgEin));
  r.TFuehlerHzgBaus = FuehlerAn(Fuehler(FNHHzgAus));
}

void TStdKombiSpeicher::schreibeAustritte(TKombiSchnittstelle& r, bool heizungAktiv, int32_t kesselAus) const {
  const TKombiParameter& p = *m_kombi;
  r.TKollRL = WT2.KorrigierterAustritt;
  r.TKesselRL = r.mKessel != 0 ? AustrittAn(kesselAus) : 0.0;
  const int32_t vorlauf = Anschluss(AnsHzgVL);
  // The heating flow as the heating takes it for its next step: corrected
  // when it draws on a buffer with the outlet's correction on. A heating
  // that raises its return mixes with the boiler's water, which the
  // outlet's correction does not describe.
  if (heizungAktiv) {
    r.THzgVL = AustrittAn(vorlauf);
    const bool korrigiert = p.Hzgpuffer && vorlauf >= 0 && mitKorrektur[static_cast<size_t>(vorlauf)];
    r.THzgVLKorr = korrigiert ? EintrittAn(vorlauf) : r.THzgVL;
  } else {
    r.THzgVL = r.THzgVLKorr = r.THzgRL;
  }
  // With return raising, boiler and heating water leave the tank together.
  if (m_mitHeizung && !p.Hzgpuffer && !mitTankWT && r.mKessel > 0 && r.mHzg > 0)
    r.TKesselRL = r.THzgVL = r.THzgVLKorr = Mischtemperatur(r.mKessel, r.TKesselRL, r.mHzg, r.THzgVL);
  if (mitTankWT) r.TKesselRL = Innentank.WTAustritt;
  if (m_externerKreis) {
    r.TExtLadenAus = r.mExtLaden != 0 ? AustrittAn(Anschluss(AnsExternUnten)) : 0.0;
    r.TExtEntladenAus = r.mExtEntladen != 0 ? AustrittAn(Anschluss(AnsExternOben)) : 0.0;
  }
  r.KollLadenErlaubt = r.TFuehlerKab < p.Tkab ? 1 : 0;
}

void TStdKombiSpeicher::schreibeAnforderung(TKombiSchnittstelle& r, const TNachheizAnforderung& a, double warmwasser,
                                            bool heizungAktiv) const {
  r.NHAnforderung = a.Anforderung ? 1 : 0;
  r.TNHSollKessel = a.SollKessel;
  r.TWWNHSoll = WWNachheizSoll();
  r.THzgNHSoll = HzgNachheizSoll();
  r.TNHSollKesselKopie = r.TNHSollKessel;
  r.PWW = r.mWW > 0 ? r.mWW * (warmwasser - r.TKW) * cpWasser : 0.0;
  r.PHzg = heizungAktiv ? (r.THzgVL - r.THzgRL) * r.mHzg * cpWasser : 0.0;
  r.PHzgKopie = r.PHzg;
}

void TStdKombiSpeicher::schreibeSchrittergebnisse(const TKombiSchnittstelle& r, bool heizungAktiv) {
  setzeErgebnis(ErgHzgRL, heizungAktiv ? r.PHzg : 0.0);
  setzeErgebnis(ErgKollEinAus, r.TFuehlerKeinaus);
  setzeErgebnis(ErgKollAb, r.TFuehlerKab);
  setzeErgebnis(ErgNHWWEin, r.TFuehlerBein);
  setzeErgebnis(ErgNHWWAus, r.TFuehlerBaus);
  setzeFuehlerergebnis(ErgNHHzgEin, FNHHzgEin, r.TFuehlerHzgBein);
  setzeFuehlerergebnis(ErgNHHzgAus, FNHHzgAus, r.TFuehlerHzgBaus);
  setzeFuehlerergebnis(ErgUVHzg, FUVHzg, r.TFuehlerUVHzg);
}

void TStdKombiSpeicher::leiteStundenmodellAb() {
  double summe = 0;
  for (size_t k = 0; k < m_teile.size(); ++k) {
    summe += m_teile[k].Inhalt;
    const double inhalt = m_teile[k].Inhalt;
    m_jeJoule[k] = inhalt > 0 ? 1 / (cpWasser * inhalt) : 0.0;
    const double paar = k > 0 ? m_teile[k - 1].Inhalt + inhalt : 0.0;
    m_jePaar[k] = paar > 0 ? 1 / paar : 0.0;
    m_gewichtOben[k] = k > 0 ? m_teile[k - 1].Inhalt * m_jePaar[k] : 0.0;
    m_gewichtUnten[k] = inhalt * m_jePaar[k];
  }
  m_jeGesamtinhalt = summe > 0 ? 1 / summe : 0.0;
}
