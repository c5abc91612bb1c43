// The catalogue tank in a run: the layered model built from the circuits
// the system switched on.
#include <algorithm>
#include <string>

#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/storagelib/orvatspeicherR.h"
#include "plugins/storagelib/speicherhilfen.h"
#include "plugins/storagelib/speicherregister.h"

namespace {

constexpr double cpWasser = 4180.0;       // [J/(kg K)]
constexpr double startTemperatur = 20.0;  // sensors at the start of a run [°C]
constexpr double keinVerbrauch = 1e-11;   // a consumption up to this sizes nothing

// The live display's top and bottom margins [% of the picture] by picture
// variant: buffer, hot-water and preheating tank.
struct TAnzeigeraender {
  int32_t oben, unten;
};
constexpr TAnzeigeraender Anzeigeraender[] = {{10, 4}, {15, 4}, {27, 8}};

}  // namespace

void TOrvatSpeicherR::initrechne(bool voll, void* daten) {
  auto* auslegung = static_cast<OrvatAuslegung*>(daten);
  if (auslegung == nullptr) return;
  OrvatParameter& p = m_parameter;
  waehleArbeitskopien();
  m_auslegung = auslegung;
  m_wwSolltemperatur = auslegung->WWSolltemperatur;

  Volumen = Volumenbedarf();
  // A tank of no volume has no layers to compute.
  if (!(Volumen > 0))
    throw QuelException::Fmt(FehlerRechenfehler, "%s : Das Speichervolumen ist nicht grOEsser als 0",
                             {Kennung.Name.str()});

  m_legionellenoption = auslegung->Legionellenoption;
  p.Kreise.mitLeg = auslegung->mitLeg;
  p.MRWW.mitZirk = auslegung->mitZirk;
  // A damaged block's count of 0 or less would divide every flow by zero.
  AnzahlSpeicher = std::max(int32_t{p.anzahlspeicher}, 1);
  auslegung->Gesamtvolumen = AnzahlSpeicher * Volumen;
  setzeZylinder(p.HdurchD, p.daemmdicke, p.daemmlambda);
  m_texte = Speicherbeschriftung(Kennung.Typ.str(), AnzahlSpeicher, Volumen);
  if (!voll) return;

  baueTabellen();
  TStandardspeicher2::initrechne(voll, daten);
  m_kollVolumen = 0;
  setzeKorrekturflags();
  if (p.Bildvariante < std::size(Anzeigeraender)) {
    AnzeigeRandOben = Anzeigeraender[p.Bildvariante].oben;
    AnzeigeRandUnten = Anzeigeraender[p.Bildvariante].unten;
  }
}

// The later variant wins when a system switched on both.
void TOrvatSpeicherR::waehleArbeitskopien() {
  OrvatParameter& p = m_parameter;
  const OrvatKreise& k = p.Kreise;
  if (k.mitKollganz) p.aktKoll = p.MRKollganz;
  if (k.mitKollu) p.aktKoll = p.MRKollu;
  if (k.mitBelganz) p.aktBel = p.MRBelganz;
  if (k.mitBelu) p.aktBel = p.MRBelu;
  if (k.mitNHganz || k.mitNHWT) p.aktNH = p.MRNHganz;
  if (k.mitNHo) p.aktNH = p.MRNHo;
}

// The volume of one tank [m³]: fixed, or sized from the daily consumption
// and the collector area. The run's specific volumes are set from it; the
// stored factors stay, so every run sizes the same tank.
double TOrvatSpeicherR::Volumenbedarf() {
  const OrvatParameter& p = m_parameter;
  m_volumenProVerbrauch = 0;
  m_volumenSpezKoll = 0;
  if (!p.volumenspezifisch) return p.Volumenfest;
  const double verbrauch = m_auslegung->Verbrauch;
  const double flaeche = m_auslegung->Kollektorflaeche;
  double v = 0;
  if (p.nachVerbrauch) v += p.VolumenSpezVerbr * verbrauch;
  if (p.nachKollektorflaeche) v += p.VolumenSpezKoll * flaeche;
  const auto proVerbrauch = [verbrauch](double anteil) { return verbrauch > keinVerbrauch ? anteil / verbrauch : 10.0; };
  const auto proFlaeche = [flaeche](double anteil) { return flaeche > 0 ? anteil / flaeche : 0.0; };
  if (p.nachVerbrauch && p.nachKollektorflaeche) {
    // Each half of the volume is attributed to one basis.
    m_volumenProVerbrauch = proVerbrauch(v / 2);
    m_volumenSpezKoll = proFlaeche(v / 2);
    MeldungsDialog(_("Speicher wird nach KollektorflaEche und Verbrauch ausgelegt"), mtInformation, mbOKOnly, 0, mbOK);
  } else if (p.nachVerbrauch) {
    m_volumenProVerbrauch = proVerbrauch(v);
  } else if (p.nachKollektorflaeche) {
    m_volumenSpezKoll = proFlaeche(v);
  }
  return v;
}

// The circuits' connections and sensors in their fixed order, counted
// before anything is written, then sorted by height (equal heights keep
// their order); each keeps its position.
void TOrvatSpeicherR::baueTabellen() {
  const OrvatParameter& p = m_parameter;
  const OrvatKreise& k = p.Kreise;
  TRegister<AnzahlOrvatAnschluesse> a;
  TRegister<AnzahlOrvatFuehler> f;
  const auto paar = [&a](const char* kreis, int32_t unten, double hu, double vu, int32_t oben, double ho, double vo) {
    const size_t vorher = a.anzahl;
    a.neu(unten, hu, vu);
    a.neu(oben, ho, vo);
    a.dienst(vorher, kreis);
  };
  const auto fuehler = [&f](const char* kreis, int32_t ein, double he, int32_t aus, double ha) {
    const size_t vorher = f.anzahl;
    f.neu(ein, he);
    f.neu(aus, ha);
    f.dienst(vorher, kreis);
  };
  const bool kollektor = k.mitKollganz || k.mitKollu;
  const bool beladung = k.mitBelganz || k.mitBelu;
  if (kollektor) {
    const KollektorSatz& s = p.aktKoll;
    paar("Kollektorkreis", AnschlussKollRL, s.Hunten, s.VUnten, AnschlussKollVL, s.Hoben, s.Voben);
  }
  if (k.mitEnt) {
    const DurchflussSatz& s = p.MREnt;
    const size_t vorher = a.anzahl;
    a.neu(AnschlussEntUnten, s.Hunten, s.VUnten);
    a.neu(AnschlussEntMitte, s.Hmitte, s.VMitte);
    a.neu(AnschlussEntOben, s.Hoben, s.Voben);
    a.dienst(vorher, "Durchfluss");
  }
  // The draw-off runs through the through-flow's heights.
  if (k.mitEntR) paar("Entnahme", AnschlussEntRRL, p.MREnt.Hunten, p.MREnt.VUnten, AnschlussEntRVL, p.MREnt.Hoben,
                      p.MREnt.Voben);
  if (beladung) {
    const BeladungSatz& s = p.aktBel;
    paar("Beladung", AnschlussBelRL, s.Hunten, s.VUnten, AnschlussBelVL, s.Hoben, s.Voben);
  }
  if (hatNachheizung()) {
    const NachheizungSatz& s = p.aktNH;
    paar("Nachheizung", AnschlussNHRL, s.Hunten, s.VUnten, AnschlussNHVL, s.Hoben, s.Voben);
  }
  if (k.mitWW) {
    const TrinkwasserSatz& s = p.MRWW;
    const size_t vorher = a.anzahl;
    a.neu(AnschlussKW, s.Hunten, s.VUnten);
    a.neu(AnschlussWW, s.Hoben, s.Voben);
    if (s.mitZirk) a.neu(AnschlussZirk, s.Hzirk, s.Vzirk);
    a.dienst(vorher, "Trinkwasser");
  }
  if (k.mitLeg) {
    const LegionellenSatz& s = p.MLeg;
    paar("Legionellenschaltung", AnschlussLegRL, s.Hunten, s.VUnten, AnschlussLegVL, s.Hoben, s.Voben);
  }

  if (kollektor) fuehler("Kollektorkreis", FuehlerKollEinAus, p.aktKoll.HFEinAus, FuehlerKollAb, p.aktKoll.HFAb);
  if (beladung) fuehler("Beladung", FuehlerBelRef, p.aktBel.HFRef, FuehlerBelAus, p.aktBel.HFRefaus);
  if (k.mitEntR) fuehler("Entnahme", FuehlerEntREin, p.MREntR.HFEin, FuehlerEntRAus, p.MREntR.HFAus);
  if (hatNachheizung()) fuehler("Nachheizung", FuehlerNHEin, p.aktNH.HFEin, FuehlerNHAus, p.aktNH.HFAus);
  if (k.mitLeg) fuehler("Legionellenschaltung", FuehlerLegEin, p.MLeg.HFEin, FuehlerLegAus, p.MLeg.HFAus);

  PruefeUmfang(Kennung.Name.str(), a, f);

  SchreibeTabellen(a, f, Anschlusstabelle, AnzahlAnschluesse, m_anschluss, Fuehlertabelle, AnzahlFuehler, m_fuehler,
                   startTemperatur);
}

// Each circuit's correction flag goes to its outflow connection; the hot-water
// exit is corrected only without cold-water admixture (the mixed supply is
// corrected instead).
void TOrvatSpeicherR::setzeKorrekturflags() {
  const OrvatParameter& p = m_parameter;
  mitKorrektur.fill(0);
  const auto setze = [&](TOrvatAnschluss a, TOrvatKorrektur k) {
    const int32_t pos = Anschlussposition(a);
    if (pos >= 0) mitKorrektur[static_cast<size_t>(pos)] = p.Anschlusskorrektur[static_cast<size_t>(k)];
  };
  setze(AnschlussKollRL, KorrKollektor);
  setze(AnschlussEntOben, KorrDurchfluss);
  setze(AnschlussEntRVL, KorrEntnahme);
  setze(AnschlussBelRL, KorrBeladung);
  setze(AnschlussNHRL, KorrNachheizung);
  if (!p.MRWW.mitKWBeimischung) setze(AnschlussWW, KorrTrinkwasser);
  setze(AnschlussLegRL, KorrLegionellen);
}

// Access by role, inline in the step that uses them.
inline double TOrvatSpeicherR::T(TOrvatFuehler f) const { return FuehlerAn(Fuehlerposition(f)); }
inline void TOrvatSpeicherR::setzeVolumen(TOrvatAnschluss a, double v) { setzeVolumenAn(Anschlussposition(a), v); }
inline void TOrvatSpeicherR::setzeEintritt(TOrvatAnschluss a, double t) { setzeEintrittAn(Anschlussposition(a), t); }
inline double TOrvatSpeicherR::Austritt(TOrvatAnschluss a, bool korrigiert) const {
  const int32_t k = Anschlussposition(a);
  return korrigiert ? EintrittAn(k) : AustrittAn(k);
}

bool TOrvatSpeicherR::istLadezeit(const TSimZeit& zeit) const {
  const NachheizungSatz& n = m_parameter.aktNH;
  if (n.ImmerLaden) return true;
  return n.Ladezeiten.Stunden[Wochenstunde(zeit)] != 0;
}

// The step's parts below are inline in it.
void TOrvatSpeicherR::rechne(const TSimZeit& zeit, void* schritt) {
  auto* s = static_cast<OrvatSpeicherdaten*>(schritt);
  if (s == nullptr || m_auslegung == nullptr) return;
  vorbereiten(zeit, *s);
  TStandardspeicher2::rechne(zeit, schritt);
  auswerten(zeit, *s);
}

// The flows of the present circuits as connection volumes (> 0 enters);
// a corrected outflow starts from the outlet the system kept.
inline void TOrvatSpeicherR::vorbereiten(const TSimZeit& zeit, OrvatSpeicherdaten& s) {
  const OrvatParameter& p = m_parameter;
  const OrvatKreise& k = p.Kreise;
  const auto vol = [&zeit](double m) { return m * 60.0 / 1000.0 * zeit.Schritt; };
  // A circuit's pair: outflow below, inflow above.
  const auto kreis = [&](TOrvatAnschluss aus, TOrvatAnschluss ein, double m, double tEin, double tAus,
                         TOrvatKorrektur korrektur) {
    setzeVolumen(aus, -vol(m));
    setzeVolumen(ein, vol(m));
    setzeEintritt(ein, tEin);
    if (korrigiert(korrektur)) setzeEintritt(aus, tAus);
  };
  Anschlusstabelle.Volumen = {};
  TUmgebung = s.TUmgebung;
  if (k.mitKollganz || k.mitKollu)
    kreis(AnschlussKollRL, AnschlussKollVL, s.mKoll, s.TKollVorlauf, s.TKollRuecklauf, KorrKollektor);
  if (hatNachheizung()) {
    kreis(AnschlussNHRL, AnschlussNHVL, s.mNH, s.TNHVorlauf, s.TNHAustritt, KorrNachheizung);
    s.NHLaeuft = s.mNH > 0 ? 1 : 0;
  }
  if (k.mitLeg) {
    kreis(AnschlussLegRL, AnschlussLegVL, s.mLeg, s.TLegVorlauf, s.TLegAustritt, KorrLegionellen);
    s.LegLaeuft = s.mLeg > 0 ? 1 : 0;
  }
  if (k.mitEnt) {
    setzeVolumen(AnschlussEntUnten, vol(s.mEntUnten));
    setzeEintritt(AnschlussEntUnten, s.TEntUnten);
    setzeVolumen(AnschlussEntOben, -vol(s.mEntAustritt));
    if (korrigiert(KorrDurchfluss)) setzeEintritt(AnschlussEntOben, s.TEntAustritt);
    setzeVolumen(AnschlussEntMitte, vol(s.mEntMitte));
    setzeEintritt(AnschlussEntMitte, s.TEntMitte);
  }
  if (k.mitEntR) kreis(AnschlussEntRVL, AnschlussEntRRL, s.mEntR, s.TEntRRuecklauf, s.TEntRAustritt, KorrEntnahme);
  if (k.mitBelganz || k.mitBelu)
    kreis(AnschlussBelRL, AnschlussBelVL, s.mBel, s.TBelVorlauf, s.TBelAustritt, KorrBeladung);
  if (k.mitWW) {
    const TrinkwasserSatz& w = p.MRWW;
    m_entnommen = trinkwasserEntnahme(s);
    s.mWWSpeicher = m_entnommen;
    setzeVolumen(AnschlussKW, vol(m_entnommen));
    setzeEintritt(AnschlussKW, s.TKaltwasser);
    if (w.mitZirk) {
      setzeVolumen(AnschlussZirk, vol(s.mZirk));
      setzeEintritt(AnschlussZirk, s.TZirkRuecklauf);
    }
    setzeVolumen(AnschlussWW, -vol(m_entnommen + s.mZirk));
    if (korrigiert(KorrTrinkwasser) && !w.mitKWBeimischung) setzeEintritt(AnschlussWW, s.TSpeicherWW);
  }
  // Each of the identical tanks carries an equal share.
  // A single store keeps the volumes: a division by 1 changes no value.
  if (AnzahlSpeicher != 1)
    for (double& v : Anschlusstabelle.Volumen) v /= AnzahlSpeicher;
}

// The hot water taken from the tank [kg/s]: the draw, or with cold-water
// admixture the share that, mixed with cold water, gives the target
// temperature. A tank not above the target gives the whole draw.
inline double TOrvatSpeicherR::trinkwasserEntnahme(const OrvatSpeicherdaten& s) {
  const TrinkwasserSatz& w = m_parameter.MRWW;
  const double d = s.mWW;
  if (!w.mitKWBeimischung) return d;
  const double g = w.absTMax ? double{w.TWWMax} : s.TWWSoll;
  const double f = s.mZirk;
  const double tk = s.TKaltwasser;
  const double ts = s.TSpeicherWW;
  if (!(d + f > 0 && ts > g + 0.01)) return d;
  const double bedarf = d * (g - tk) + f * (g - ts);
  double entnommen = bedarf / (ts - tk);
  if (entnommen >= 0) return entnommen;
  // The circulation alone is hotter than the target: the cold-water
  // connection gives water back, at the tank's temperature there.
  const double tu = EintrittAn(Anschlussposition(AnschlussKW));
  if (tu + 5 >= ts) return 0.0;
  entnommen = bedarf / (ts - tu);
  return std::max(entnommen, -f);
}

inline void TOrvatSpeicherR::auswerten(const TSimZeit& zeit, OrvatSpeicherdaten& s) {
  const OrvatParameter& p = m_parameter;
  const OrvatKreise& k = p.Kreise;
  const auto setze = [this](TFuehlerergebnis e, double wert) { Fuehlerergebnis(e).Wert = wert; };
  s.Verlust = Gesamtverlust;
  if (k.mitKollganz || k.mitKollu) {
    s.TKollRuecklauf =
        korrigiert(KorrKollektor) ? korrigierterKollektorruecklauf() : Austritt(AnschlussKollRL);
    s.QKoll = s.mKoll * cpWasser * (s.TKollVorlauf - s.TKollRuecklauf);
    s.TKollEinAus = T(FuehlerKollEinAus);
    s.TKollAb = T(FuehlerKollAb);
    s.KollUebertemperatur = s.TKollAb > p.aktKoll.TAb ? 1 : 0;
    setze(ErgKollEinAus, s.TKollEinAus);
    setze(ErgKollAb, s.TKollAb);
  }
  if (k.mitEnt) {
    s.TEntAustritt = Austritt(AnschlussEntOben, korrigiert(KorrDurchfluss));
    s.QEnt = cpWasser * (s.mEntUnten * (s.TEntAustritt - s.TEntUnten) + s.mEntMitte * (s.TEntAustritt - s.TEntMitte));
  }
  if (k.mitEntR) {
    s.TEntRAustritt = Austritt(AnschlussEntRVL, korrigiert(KorrEntnahme));
    s.QEntR = s.mEntR * cpWasser * (Austritt(AnschlussEntRVL) - s.TEntRRuecklauf);
    s.TEntREin = T(FuehlerEntREin) - p.MREntR.DTEin;
    s.TEntRAus = T(FuehlerEntRAus) - p.MREntR.DTAus;
    setze(ErgEntEin, T(FuehlerEntREin));
    setze(ErgEntAus, T(FuehlerEntRAus));
  }
  if (k.mitBelganz || k.mitBelu) {
    s.TBelAustritt = Austritt(AnschlussBelRL, korrigiert(KorrBeladung));
    s.QBel = s.mBel * cpWasser * (s.TBelVorlauf - Austritt(AnschlussBelRL));
    s.TBelRef = s.TBelRef2 = T(FuehlerBelRef);
    s.TBelAus = T(FuehlerBelAus);
    const BeladungSatz& b = k.mitBelu ? p.MRBelu : p.MRBelganz;
    const OrvatAuslegung& a = *m_auslegung;
    s.BeladungEin = s.BeladungEin ? s.TBelAus + a.DTBeladungAus + b.DTRefaus < s.TBelSollAus
                                  : s.TBelRef + a.DTBeladungEin + b.DTRefein < s.TBelSollEin;
    setze(ErgBelEin, s.TBelRef);
    setze(ErgBelAus, s.TBelAus);
  }
  if (hatNachheizung()) {
    const NachheizungSatz& n = p.aktNH;
    s.TNHAustritt = Austritt(AnschlussNHRL, korrigiert(KorrNachheizung));
    s.QNH = s.mNH * cpWasser * (s.TNHVorlauf - Austritt(AnschlussNHRL));
    s.TNHEin = T(FuehlerNHEin);
    s.TNHAus = T(FuehlerNHAus);
    s.TNHSoll = n.absSollwert ? double{n.TSollwert} : s.TNHSollVariabel;
    const bool an = istLadezeit(zeit) &&
                    (s.NHLaeuft ? s.TNHSoll + n.DTAus > s.TNHAus : s.TNHSoll + n.DTEin > s.TNHEin);
    s.NHAnforderung = an ? 1 : 0;
    s.TNHVorlaufSoll = an ? s.TNHSoll + n.DTAus + 3.0 : 0.0;
    setze(ErgNHEin, s.TNHEin);
    setze(ErgNHAus, s.TNHAus);
  }
  if (k.mitLeg) {
    const LegionellenSatz& l = p.MLeg;
    s.TLegAustritt = Austritt(AnschlussLegRL, korrigiert(KorrLegionellen));
    s.QLeg = s.mLeg * cpWasser * (s.TLegVorlauf - Austritt(AnschlussLegRL));
    s.TLegEin = T(FuehlerLegEin);
    s.TLegAus = T(FuehlerLegAus);
    s.TLegSoll = l.absSollwert ? double{l.TSollwert} : s.TLegSollVariabel;
    const bool an = s.LegLaeuft ? s.TLegSoll + l.DTAus > s.TLegAus : s.TLegSoll + l.DTEin > s.TLegEin;
    s.LegAnforderung = an ? 1 : 0;
    s.TLegVorlaufSoll = an ? s.TLegSoll + l.DTAus : 0.0;
    setze(ErgLegEin, s.TLegEin);
    setze(ErgLegAus, s.TLegAus);
  }
  if (k.mitWW) trinkwasserAuswerten(zeit, s);
}

// The corrected collector outlet. While the loop rests it reports the
// water the loop takes when it starts: the mean of the last flowing step's
// slice above the connection, plus the pending correction. The temperature
// at the connection alone would be the thin cold layer a draw leaves at the
// bottom, which the starting loop passes at once: the circuit would count
// its heat from a return far below the water that leaves, and at every
// start more error than the correction gives back in a short run would
// pile up, heat the circuit hands over but the layers never take.
inline double TOrvatSpeicherR::korrigierterKollektorruecklauf() {
  const int32_t k = Anschlussposition(AnschlussKollRL);
  if (k < 0) return 0.0;
  const auto i = static_cast<size_t>(k);
  const double volumen = -Anschlusstabelle.Volumen[i] / Volumen;
  if (volumen > 0) {
    m_kollVolumen = volumen;
    return EintrittAn(k);
  }
  if (!(m_kollVolumen > 0)) return EintrittAn(k);
  return MittlereTemperatur(Anschlusstabelle.Hoehe[i], m_kollVolumen) + Korrekturspeicher[i].Korrektur;
}

// The tank's hot-water outlet and, with cold-water admixture, the mixed
// supply; the mixed supply carries the outlet correction then.
inline void TOrvatSpeicherR::trinkwasserAuswerten(const TSimZeit& zeit, OrvatSpeicherdaten& s) {
  const TrinkwasserSatz& w = m_parameter.MRWW;
  const bool mischen = w.mitKWBeimischung != 0;
  const double vorher = s.TWWVorlauf;
  const double d = s.mWW;
  const double f = s.mZirk;
  const double tk = s.TKaltwasser;
  s.TSpeicherWW = Austritt(AnschlussWW, korrigiert(KorrTrinkwasser) && !mischen);
  s.TWWVorlauf = s.TSpeicherWW;
  if (!mischen) {
    const double aus = Austritt(AnschlussWW);
    s.QWW = m_entnommen * cpWasser * (aus - tk);
    s.QZirk = f * cpWasser * (aus - s.TZirkRuecklauf);
    return;
  }
  if (d + f > 0) {
    const double ts = s.TSpeicherWW;
    const double e = m_entnommen;
    s.TWWVorlauf = e >= 0 ? ((e + f) * ts + tk * (d - e)) / (d + f)
                          : ((e + f) * ts + tk * d - e * Austritt(AnschlussKW)) / (d + f);
    s.QWW = d * cpWasser * (s.TWWVorlauf - tk);
    s.QZirk = f * cpWasser * (s.TWWVorlauf - s.TZirkRuecklauf);
  }
  if (!korrigiert(KorrTrinkwasser)) return;
  const int32_t k = Anschlussposition(AnschlussWW);
  if (k < 0) return;
  if (d + f > 0)
    s.TWWVorlauf = Fehlerkorrektur(zeit, k + 1, (d + f) * 60.0 / 1000.0 * zeit.Schritt, vorher, s.TWWVorlauf);
  else
    s.TWWVorlauf += Korrekturspeicher[static_cast<size_t>(k)].Korrektur;
}
