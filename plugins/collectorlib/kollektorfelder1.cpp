// The collector field with one heat exchanger as a component: identity,
// sub-components and results, defaults, configuration and the preparation
// of a run.
#include "plugins/collectorlib/kollektorfelder1.h"

#include <algorithm>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/solarbasis/kollektorfunktionen.h"
#include "plugins/storagelib/externerwtsaetze.h"

namespace {

// The id under which setparams passes an alternative picture to seturkompdata.
constexpr uint8_t DatenIdAlternativesBild = 33;

// The collector loop, of the one class that takes the loop records the field
// hands on, and the external heat exchanger, whose place may stay empty.
enum TPlatz : size_t { PlatzKreis, PlatzWT };
// The order has to follow TPlatz: init makes the places in this order, and setparams looks up the
// exchanger's rule with PlatzWT.
constexpr TPlatzregel Plaetze[] = {
    {ZeileKollkreis.Klassengruppe, ZeileKollkreis.Klassenname, KollektorfeldKreisName, true},
    {KollektorfeldWTGruppe, KollektorfeldWTKlasse, KollektorfeldWTName},
};

// The manufacturer whose templates switch the loop pump at 5 K and 3 K.
constexpr const char* TalvenoHersteller = "Talveno";

// The size of the scheme picture.
constexpr int32_t BildHoehe = 60, BildBreiteMitWT = 160, BildBreiteOhneWT = 110;

}  // namespace

TKollektorfeldParameter StandardKollektorfeldParameter() {
  // Value initialisation zeroes every field not set below. The default field therefore has a
  // fixed-speed pump, a relative target, no matched flow and no sensor switching.
  TKollektorfeldParameter p{};
  p.Volumenstrom = 40.0;
  p.VolumenstromSpezifisch = 1;
  p.Glykolanteil = 0.4;
  p.SekVolumenstrom = 40.0;
  p.SekVolumenstromSpezifisch = 1;
  p.TZiel = 10.0;
  p.DTEin = 8.0;
  p.DTAus = 3.0;
  p.AnzahlArmaturen = 4;
  p.MatchedFlowDT = 20.0;
  p.MatchedFlowSchwelle = 45.0;
  p.MinVolumen = 0.15;
  p.MaxVolumen = 3.0;
  p.FuehlerumschaltDT = 20.0;
  return p;
}

void TKollektorfelder1::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                             int32_t x, int32_t y) {
  m_kreis = m_wt = nullptr;
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  RegistriereKollektorfeldErgebnisse(m_ergrecs);
  RegistriereSchrittzustand(&m_zustand, sizeof m_zustand);
  // The short form stops with the parameter block, results and step state registered; it makes no
  // sub-components.
  if (!voll) return;

  SetzeKollektorfeldKennung(Kennung, ZeileKollektorfelder1);
  for (const TPlatzregel& platz : Plaetze) erzeugeNaechstenPlatz(platz.Name, x, y);
  setzekomponenten();
}

std::span<const TPlatzregel> TKollektorfelder1::Platzregeln() const { return Plaetze; }

void TKollektorfelder1::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  TKollektorfeldParameter& p = m_parameter;
  if (modus == 0 || modus == 1) {
    // This replaces the whole record, including MatchedFlowAngeboten, which stays 0 until the next
    // setparams.
    p = StandardKollektorfeldParameter();
    return;
  }
  if (modus != 4 || daten == nullptr) return;
  const auto& v = *static_cast<const Vorgabesatz*>(daten);
  // A flow of 0 in the template means no entry and keeps the present value. For glycol 0 is a
  // valid share, so only a negative number is skipped there.
  if (v.KFVWW > 0.0) p.Volumenstrom = v.KFVWW;
  if (v.KFVWWS > 0.0) p.SekVolumenstrom = v.KFVWWS;
  if (v.KFProzGlyk >= 0.0) p.Glykolanteil = v.KFProzGlyk;
  // The absolute flow comes after the specific one and outranks it: with KFVWW = 40 and KFVWWabs =
  // 500 the loop gets 500 l/h for the whole field, not per m².
  if (v.KFVWWabs > 0.0) {
    p.Volumenstrom = v.KFVWWabs;
    p.VolumenstromSpezifisch = 0;
  }
  p.Fuehlerumschaltung = 0;
  p.MatchedFlow = 0;
  // The template holds per cent, the record shares: 15 becomes 0.15.
  p.MaxVolumen = v.KFPumpemax / 100.0;
  p.MinVolumen = v.KFPumpeMin / 100.0;
  p.TZiel = v.KFDeltaTrel;
  p.MatchedFlowDT = v.KFDeltaTschwell;
  p.FuehlerumschaltDT = v.KFFuehlerumschDeltaT;
  p.DTEin = v.KFkollkreisan;
  p.DTAus = v.KFkollkreisaus;
  p.BezugRuecklauf = 0;
  // Each case changes only what differs from the values set above, so the switch has to follow
  // them. Mode 2, for instance, replaces the template's TZiel by 10, and mode 6 overrides
  // BezugRuecklauf.
  switch (v.KFDREHZAHL) {
    case 0:
      p.Drehzahlgeregelt = 0;
      break;
    case 1:
      p.Drehzahlgeregelt = 1;
      break;
    case 2:
      p.Drehzahlgeregelt = 1;
      p.TZiel = 10.0;
      break;
    case 3:
      p.Drehzahlgeregelt = 1;
      p.MatchedFlow = 1;
      break;
    case 4:
      p.Drehzahlgeregelt = 1;
      p.Fuehlerumschaltung = 1;
      break;
    case 6:
      p.Drehzahlgeregelt = 1;
      p.MatchedFlow = 1;
      p.MatchedFlowSchwelle = 50.0;
      p.BezugRuecklauf = 1;
      break;
    default:  // 5 and unknown modes keep the pump control
      break;
  }
  if (v.KlassenName.str() == "TSANahwaerme") p.AnzahlArmaturen = 0;
  // Has to stay behind the assignments from KFkollkreisan and KFkollkreisaus, which would
  // otherwise overwrite these differences.
  if (v.Hersteller.str() == TalvenoHersteller) {
    p.DTEin = 5.0;
    p.DTAus = 3.0;
  }
}

void TKollektorfelder1::setparams(TSatz daten) {
  const auto* satz = empfangeSatz<TKollektorfeldKonfig>(daten);
  if (satz == nullptr) {
    ZeigeNachricht(_("Anbindung Kollektorkreis : keine Parameter"));
    return;
  }
  const TKollektorfeldKonfig& k = *satz;
  m_parameter.MatchedFlowAngeboten = k.MatchedFlowAngeboten;
  // A configuration without a weather record keeps the one handed over before.
  if (k.Wetter != nullptr) m_wetter = k.Wetter;
  if (k.Bild != nullptr && k.Bild->Flag == 1) {
    // The call gets a copy, so the system's own picture record cannot be changed through the
    // pointer.
    TKollektorfeldBild bild = *k.Bild;
    seturkompdata(DatenIdAlternativesBild, &bild);
  }
  m_wtOption = k.WTOption;
  // Any other option leaves the exchanger as it is, so the place pointers remain valid and need no
  // refresh.
  if (k.WTOption != WTOptionOhne && k.WTOption != WTOptionMit) return;
  // The exchanger's place stays in the list, empty when there is none.
  while (m_unterkomponenten.size() <= PlatzWT) fuegeUnterkomponenteHinzu(nullptr);
  if (k.WTOption == WTOptionOhne) {
    m_unterkomponenten[PlatzWT].reset();  // done, then freed
  } else if (!m_unterkomponenten[PlatzWT]) {
    // Reached only when the place is empty, so asking again for an exchanger keeps the existing
    // one with its parameters. If the factory delivers none, the place stays empty and the field
    // works without an exchanger.
    TAbstractKomp* wt = ErzeugeKomponente(Plaetze[PlatzWT].Klassengruppe, Plaetze[PlatzWT].Klassenname);
    if (wt) {
      wt->init(true, Plaetze[PlatzWT].Name, m_fenster, this, 0, 0);
      besetzePlatz(PlatzWT, wt);
    }
  }
  // After the reset above m_wt still holds the address of the freed exchanger; this call renews
  // both pointers.
  setzekomponenten();
}

void TKollektorfelder1::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                              TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  // The place pointers have to be taken again from the list that was loaded.
  if (mitUnterkomponenten) setzekomponenten();
}

// m_kreis and m_wt do not own anything; they mirror entries of m_unterkomponenten. Every change to
// that list has to be followed by this call. A list too short for a place gives nullptr, which the
// other methods test before use.
void TKollektorfelder1::setzekomponenten() {
  m_kreis = m_unterkomponenten.size() > PlatzKreis ? m_unterkomponenten[PlatzKreis].get() : nullptr;
  m_wt = m_unterkomponenten.size() > PlatzWT ? m_unterkomponenten[PlatzWT].get() : nullptr;
  if (m_wt == nullptr) return;
  m_wt->setDetailschluessel("KK");
  ErgrecNamenMitDetail(*m_wt);
}

void TKollektorfelder1::vorausrechne(void*, bool& bereit, void* lage) {
  KollektorfeldVorausrechnen(m_kreis, m_wetter, bereit, lage);
}

// The order matters: the loop's initrechne fills capacity flow and total area in m_durchfluss, and
// the secondary flow, the exchanger's power and the reported flows are all derived from that area.
// Without a loop these values stay as the fresh record has them.
void TKollektorfelder1::initrechne(bool voll, void* daten) {
  const TKollektorfeldParameter& p = m_parameter;
  m_flaeche = static_cast<double*>(daten);
  // The pump starts off and the collector sensor at 0 °C; it reads the
  // loop's stagnation temperature from the first step on.
  m_zustand = TZustand{};
  m_fehlerGemeldet = false;
  // Preset to 0, so a missing owner, or one that leaves the byte alone, counts as not imposing the
  // flow.
  uint8_t vorgegeben = 0;
  if (m_owner) m_owner->geturkompdata(DatenIdSekundaerstromVorgegeben, &vorgegeben);
  m_sekVorgegeben = vorgegeben != 0;

  m_durchfluss = TKollkreisDurchfluss{};
  m_durchfluss.AnzahlArmaturen = p.AnzahlArmaturen;
  m_durchfluss.Spezifisch1 = p.VolumenstromSpezifisch;
  m_durchfluss.Glykolanteil = p.Glykolanteil;
  // From litres per hour to litres per second, still per m² when the flag is set: 40 becomes
  // 0.0111.
  m_durchfluss.Volumenstrom1 = p.Volumenstrom / 3600.0;
  m_cv = KollektorfluidKapazitaet(p.Glykolanteil);
  if (m_kreis) m_kreis->initrechne(voll, &m_durchfluss);
  m_c0 = m_durchfluss.Kapazitaetsstrom1;
  m_a = m_durchfluss.Gesamtflaeche;
  if (m_flaeche) *m_flaeche = m_a;

  // 40 l/(h m²) gives 40 / 3600 × 4180 = 46.4 W/K per m²; with 10 m² the capacity flow is 464 W/K.
  m_cs = p.SekVolumenstrom / 3600.0 * Wasserkapazitaet;
  if (p.SekVolumenstromSpezifisch) m_cs *= m_a;
  m_kreisSchritt = TKollkreisSchnittstelle{};
  m_kreisSchritt.TAus = 20.0;
  if (m_wt) {
    m_wtStart = TexternerWTStart{};
    m_wtStart.Drehzahlgeregelt = p.Drehzahlgeregelt;
    // The power grows with the collector area, so the exchanger can only be prepared after the
    // loop has reported it.
    m_wtStart.PMax = WTLeistungProFlaeche * m_a;
    m_wtStart.MinVol = p.MinVolumen;
    m_wtStart.MaxVol = p.MaxVolumen;
    m_wt->initrechne(voll, &m_wtStart);
  }
  m_volumenstrom = p.VolumenstromSpezifisch ? p.Volumenstrom * m_a : p.Volumenstrom;
  // The threshold avoids a division by zero when the loop has no area.
  m_spezVolumenstrom = m_a > 0.00001 ? m_volumenstrom / m_a : 0.0;
  TStdKomp::initrechne(voll, daten);
}

// The field's scheme picture: the loop above it, its flow and return pipes,
// the controller symbol of a speed-controlled pump, and the heat exchanger to
// the right or, without one, the pump on the flow pipe.
void TKollektorfelder1::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  const int32_t breite = m_wt ? BildBreiteMitWT : BildBreiteOhneWT;
  // With the exchanger the pipes run down to its primary connections.
  const int32_t oben = m_wt ? ExternerWTRohrObenY - 2 : 15, unten = m_wt ? ExternerWTRohrUntenY - 2 : 41;
  // Without an exchanger unten is 41, so 45 stays below BildHoehe and the picture is 60 high;
  // deeper pipes enlarge it.
  setBild(NeuesBild(breite, std::max(BildHoehe, unten + 4)));
  Kennung.ZeichenX = ursprung.X;
  Kennung.ZeichenY = ursprung.Y;
  // A component with another class name gets the new picture and its position, but nothing is
  // drawn and untenRechts stays as it was.
  if (!GleichOhneGross(Kennung.Klassenname.str(), ZeileKollektorfelder1.Klassenname)) return;
  TPunkt ende;
  if (m_kreis) m_kreis->initpaint({ursprung.X, ursprung.Y - 160}, ende, flag);
  if (TBild* bild = getBild()) {
    TZeichenflaeche& flaeche = bild->Zeichenflaeche();
    zeichneRohr(flaeche, 8, 0, breite, unten, rohrVoll);
    zeichneRohr(flaeche, 69, 0, breite, oben, rohrVoll);
    if (m_parameter.Drehzahlgeregelt != 0) ZeichneKeilsymbol(flaeche, {18, 5, 33, 15});
    if (!m_wt) {
      std::unique_ptr<TBild> pumpe = NeuesBild(0, 0);
      const std::string datei = Pfade().StandardBitmapPfad + PumpenBild;
      // If the file cannot be loaded, the scheme is drawn without the pump symbol.
      if (pumpe && pumpe->Laden(datei)) kopiereBildTransparent(*pumpe, *bild, 2, 1);
    }
  }
  if (m_wt) m_wt->initpaint({ursprung.X + 80, ursprung.Y}, ende, flag);
  untenRechts.Y += BildHoehe;
  untenRechts.X = std::max(untenRechts.X, ursprung.X + 80);
  // With an exchanger the lower edge is set from the origin and replaces the sum above: an origin
  // at Y = 100 gives 160, whatever untenRechts.Y held before.
  if (m_wt) untenRechts.Y = BildHoehe + ursprung.Y;
}

void TKollektorfelder1::showdialog(int32_t& code, void*) {
  // The dialog gets the address of a local copy, so a change it makes there does not reach
  // m_wtOption.
  int32_t option = m_wtOption;
  OeffneKomponentendialog("TKollektorfeldDlg", *this, code, &option);
}

void TKollektorfelder1::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  // Set after the base call, so the flag is true whatever the base decided.
  flag = true;
}

void TKollektorfelder1::TSSchnellauslegung(int32_t modus, void* daten) {
  if (m_kreis) m_kreis->TSSchnellauslegung(modus, daten);
}

// Reads the system's double rather than m_a, so that double has to outlive every call made after
// initrechne.
double TKollektorfelder1::Kollektorflaeche() const { return m_flaeche ? *m_flaeche : 0.0; }
