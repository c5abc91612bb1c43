// The catalogue tank in a run: the layered model built from the circuits
// the system switched on.
#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/storagelib/orvatspeicherR.h"
#include "plugins/storagelib/speicherhilfen.h"
#include "plugins/storagelib/speicherregister.h"

namespace {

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
  if (mitNachheizung()) {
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
  if (mitNachheizung()) fuehler("Nachheizung", FuehlerNHEin, p.aktNH.HFEin, FuehlerNHAus, p.aktNH.HFAus);
  if (k.mitLeg) fuehler("Legionellenschaltung", FuehlerLegEin, p.MLeg.HFEin, FuehlerLegAus, p.MLeg.HFAus);

  PruefeUmfang(Kennung.Name.str(), a, f);

  a.sortiere();
  m_anschluss.fill(-1);
  Anschlusstabelle.Hoehe = {};
  Anschlusstabelle.Verlustkoeffizient = {};
  for (size_t i = 0; i < a.anzahl; ++i) {
    Anschlusstabelle.Hoehe[i] = a.eintraege[i].hoehe;
    Anschlusstabelle.Verlustkoeffizient[i] = a.eintraege[i].verlust;
    m_anschluss[static_cast<size_t>(a.eintraege[i].rolle)] = static_cast<int32_t>(i);
  }
  AnzahlAnschluesse = static_cast<int32_t>(a.anzahl);

  f.sortiere();
  m_fuehler.fill(-1);
  Fuehlertabelle = {};
  for (size_t i = 0; i < f.anzahl; ++i) {
    Fuehlertabelle.Hoehe[i] = f.eintraege[i].hoehe;
    Fuehlertabelle.Temperatur[i] = startTemperatur;
    m_fuehler[static_cast<size_t>(f.eintraege[i].rolle)] = static_cast<int32_t>(i);
  }
  AnzahlFuehler = static_cast<int32_t>(f.anzahl);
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
  setze(AnschlussKollRL, KorrekturKollektor);
  setze(AnschlussEntOben, KorrekturDurchfluss);
  setze(AnschlussEntRVL, KorrekturEntnahme);
  setze(AnschlussBelRL, KorrekturBeladung);
  setze(AnschlussNHRL, KorrekturNachheizung);
  if (!p.MRWW.mitKWBeimischung) setze(AnschlussWW, KorrekturTrinkwasser);
  setze(AnschlussLegRL, KorrekturLegionellen);
}
