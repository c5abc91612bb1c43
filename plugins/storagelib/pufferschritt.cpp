// The time step of the buffer tank: the diverters route the collector,
// consumer-return and boiler flows to their connections, the layered tank
// steps, and the outlets, the collector cut-off and the boiler demand go
// back to the buffer system.
#include <cmath>

#include "plugins/storagelib/pufferspeicher.h"

namespace {

// Volume [m3] a flow [kg/s] moves in s minutes.
double volumenVon(double durchfluss, double s) { return durchfluss * 60.0 / 1000.0 * s; }

// Flow-weighted mean of two inflows; 0 when together they do not flow.
double mischtemperatur(double m1, double t1, double m2, double t2) {
  const double m = m1 + m2;
  return m > 0 ? (m1 * t1 + m2 * t2) / m : 0.0;
}

// Heating flow temperature of a zone: fed by the boiler, the circuit takes
// the boiler's water and, beyond the boiler flow, the zone's.
double gespeisterVorlauf(double kreis, double kessel, double tZone, double tKessel) {
  return kreis > kessel ? ((kreis - kessel) * tZone + kessel * tKessel) / kreis : tKessel;
}

}  // namespace

double& TPufferSpeicher::volumen(TAnschluss a) {
  return Anschlusstabelle.Volumen[static_cast<size_t>(Anschlussplatz(a) - 1)];
}

double TPufferSpeicher::austritt(TAnschluss a) const {
  return Anschlusstabelle.Austrittstemperatur[static_cast<size_t>(Anschlussplatz(a) - 1)];
}

void TPufferSpeicher::setze(TAnschluss a, double v, double t) {
  if (Anschlussplatz(a) == 0) return;
  const auto i = static_cast<size_t>(Anschlussplatz(a) - 1);
  Anschlusstabelle.Volumen[i] = v;
  Anschlusstabelle.Eintrittstemperatur[i] = t;
}

double TPufferSpeicher::fuehler(TFuehler f) const {
  return Fuehlertabelle.Temperatur[static_cast<size_t>(Fuehlerplatz(f) - 1)];
}

void TPufferSpeicher::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  if (Anschlussplatz(HT) == 0) {
    TStandardspeicher2::rechne(zeit, schritt);  // reports the missing set-up
    return;
  }
  m_daten = static_cast<TPufferdaten*>(schritt);
  TPufferdaten& d = *m_daten;
  TUmgebung = d.TUmgebung;
  const double s = zeit.Schritt;
  leiteKollektorkreis(d, s);
  leiteRuecklaeufe(d, s);
  leiteKesselkreis(d, s);
  m_vorherHTVL = d.THTVL;
  m_vorherNTVL = d.TNTVL;
  TStandardspeicher2::rechne(zeit, schritt);
  schreibeErgebnisse(zeit, d);
}

void TPufferSpeicher::leiteKollektorkreis(const TPufferdaten& d, double s) {
  const size_t kr = static_cast<size_t>(Anschlussplatz(KR) - 1);
  Anschlusstabelle.Volumen[kr] = -volumenVon(d.mKoll, s);
  if (mitKorrektur[kr]) Anschlusstabelle.Eintrittstemperatur[kr] = d.TKollRLKorr;

  const double v = volumenVon(d.mKoll, s);
  if (m_statusKUV == 0) {
    setze(KVLo, v, d.TKollVL);
    setze(KVLu, 0, 0);
    return;
  }
  double grenze = m_parameter.DTKUV;
  if (m_statusKUV == 2) grenze += d.TReferenzKUV;
  if (m_statusKUV == 3) grenze += fuehler(FKUV);
  const bool oben = d.TKollVL > grenze;
  setze(oben ? KVLo : KVLu, v, d.TKollVL);
  setze(oben ? KVLu : KVLo, 0, 0);
}

// Without a lower return connection (no diverter and no low-temperature
// circuit) the lower return enters with the upper one, so that no water the
// system returns is lost.
void TPufferSpeicher::leiteRuecklaeufe(const TPufferdaten& d, double s) {
  double mUnten = d.mRLunten, tUnten = d.TRLunten;
  double mOben = d.mRLoben, tOben = d.TRLoben;
  if (m_statusRLUV != 0) {
    double grenze = m_parameter.DTRLUV;
    if (m_statusRLUV == 2) grenze += d.SollTempHT;
    if (m_statusRLUV == 3) grenze += fuehler(FRLUV);
    if (d.TRLUV <= grenze) {
      tUnten = mischtemperatur(mUnten, tUnten, d.mRLUV, d.TRLUV);
      mUnten += d.mRLUV;
    } else {
      tOben = mischtemperatur(mOben, tOben, d.mRLUV, d.TRLUV);
      mOben += d.mRLUV;
    }
  }
  if (Anschlussplatz(RLu) == 0) {
    tOben = mischtemperatur(mOben, tOben, mUnten, tUnten);
    mOben += mUnten;
  }
  setze(RLu, volumenVon(mUnten, s), tUnten);
  setze(RLo, volumenVon(mOben, s), tOben);
}

// Each circuit draws its flow from its zone; the boiler flow enters the zone
// it feeds and leaves as the boiler return, so a circuit that draws no more
// than the boiler gives takes the boiler's water alone.
void TPufferSpeicher::leiteKesselkreis(const TPufferdaten& d, double s) {
  speistOben = speistMitte = false;
  const double kessel = mitKessel ? d.mKessel : 0.0;
  const double vKessel = volumenVon(kessel, s);
  if (Anschlussplatz(BRL) != 0) setze(BRL, -vKessel, 0.0);
  setze(HT, -volumenVon(d.mHT, s), 0.0);
  if (Anschlussplatz(NT) != 0) setze(NT, -volumenVon(d.mNT, s), 0.0);

  bool oben = true;
  switch (Anschlussplatz(NT) != 0 ? m_statusBUV : 0) {
    case 1:
      oben = d.TKesselVL > m_parameter.DTBUV;
      break;
    case 2:
      oben = d.TKesselVL > m_parameter.DTBUV + d.SollTempHT;
      break;
    case 3:
      oben = d.TKesselVL > m_parameter.DTBUV + fuehler(FBUV);
      break;
    default:
      break;
  }
  double& zone = volumen(oben ? HT : NT);
  zone += vKessel;
  if (zone > 0) Anschlusstabelle.Eintrittstemperatur[static_cast<size_t>(Anschlussplatz(oben ? HT : NT) - 1)] = d.TKesselVL;
  (oben ? speistOben : speistMitte) = kessel > 0;
}

void TPufferSpeicher::schreibeErgebnisse(const TSimZeit& zeit, TPufferdaten& d) {
  const double s = zeit.Schritt;
  const double kessel = mitKessel ? d.mKessel : 0.0;
  d.TKollRLKorr = Anschlusstabelle.Eintrittstemperatur[static_cast<size_t>(Anschlussplatz(KR) - 1)];
  if (Anschlussplatz(BRL) != 0) d.TKesselRL = austritt(BRL);

  if (speistOben)
    d.THTVL = gespeisterVorlauf(d.mHT, kessel, austritt(HT), d.TKesselVL);
  else
    d.THTVL = d.mHT > 0 ? austritt(HT) : TemperaturInHoehe(1.0);
  if (d.mHT > 0 && mitKorrektur[KorrekturWT1 - 1])
    d.THTVL = Fehlerkorrektur(zeit, KorrekturWT1, -d.mHT / 1000.0 * s * 60.0, m_vorherHTVL, d.THTVL);

  if (mitNTKreis && Anschlussplatz(NT) != 0) {
    if (speistMitte)
      d.TNTVL = gespeisterVorlauf(d.mNT, kessel, austritt(NT), d.TKesselVL);
    else
      d.TNTVL = d.mNT > 0 ? austritt(NT) : fuehler(FNTEin);
    if (d.mNT > 0 && mitKorrektur[KorrekturWT2 - 1])
      d.TNTVL = Fehlerkorrektur(zeit, KorrekturWT2, -d.mNT / 1000.0 * s * 60.0, m_vorherNTVL, d.TNTVL);
  }

  d.TFuehlerKEinAus = fuehler(FKEinAus);
  d.KollLadenErlaubt = fuehler(FKab) < m_parameter.TKab ? 1 : 0;
  regleKessel(d);
  d.PVerlust = Gesamtverlust;
  d.TFuehlerRLUV = fuehler(FRLUV);
  uebertrageFuehlerwerte();
}

// Two latches: the upper zone's demand wins over the middle zone's.
void TPufferSpeicher::regleKessel(TPufferdaten& d) {
  if (mitKessel) {
    const TPufferparameter& p = m_parameter;
    if (mitNTKreis) {
      if (HTAnforderung) {
        if (fuehler(FHTaus) > d.SollTempHT + p.DTHTaus - 2) HTAnforderung = false;
      } else if (d.SollTempHT + p.DTHTein - 2 > fuehler(FHTEin)) {
        HTAnforderung = true;
        NTAnforderung = false;
      }
      if (NTAnforderung) {
        if (fuehler(FNTAus) > d.SollTempNT + p.DTNTaus - 2) NTAnforderung = false;
      } else if (d.SollTempNT + p.DTNTein - 2 > fuehler(FNTEin) && !HTAnforderung) {
        NTAnforderung = true;
      }
    } else if (HTAnforderung) {
      if (fuehler(FHTaus) > d.SollTempHT - 2) HTAnforderung = false;
    } else if (d.SollTempHT - 7 > fuehler(FHTaus)) {
      HTAnforderung = true;
    }
  }
  d.Kesselanforderung = 0;
  d.TKesselSoll = 0;
  if (HTAnforderung) {
    d.Kesselanforderung = 1;
    d.TKesselSoll = d.SollTempHT;
  } else if (NTAnforderung) {
    d.Kesselanforderung = 1;
    d.TKesselSoll = d.SollTempNT + m_parameter.DTNTaus + 3;
  }
}

void TPufferSpeicher::uebertrageFuehlerwerte() {
  for (int32_t f = 0; f < AnzahlLogischeFuehler; ++f) {
    const auto fuehlerart = static_cast<TFuehler>(f);
    if (Fuehlerplatz(fuehlerart) != 0) Fuehlerergebnis(fuehlerart).Wert = fuehler(fuehlerart);
  }
}
