// The collector field with two heat exchangers as a component: identity,
// sub-components and results, defaults, configuration, the preparation of a
// run, its scheme picture, summary and report.
#include "plugins/collectorlib/kollektorfelder2wt.h"

#include <tuple>
#include <utility>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/farben.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/solarbasis/kollektorfunktionen.h"

namespace {

// Selector under which setparams hands a configured picture to seturkompdata.
constexpr uint8_t DatenIdAlternativesBild = 33;

// The order is binding: init creates the sub-components in this sequence and setzekomponenten
// fetches them by position. Both exchangers carry the same group, class and name, so position
// alone tells the hot-water one from the heating one.
constexpr TPlatzregel Plaetze[] = {
    {ZeileKollkreis.Klassengruppe, ZeileKollkreis.Klassenname, KollektorfeldKreisName, true},
    {KollektorfeldWTGruppe, KollektorfeldWTKlasse, KollektorfeldWTName},
    {KollektorfeldWTGruppe, KollektorfeldWTKlasse, KollektorfeldWTName},
};

// The size of the scheme picture.
constexpr int32_t BildBreite = 80, BildHoehe = 120;

}  // namespace

// The braces zero the whole record first, so every switch not set below starts as off. Flows are
// per hour and, with their specific flag at 1, per m² of collector area: 40 on a field of 10 m²
// means 400 per hour for the loop, 35 means 350 on the secondary side.
TKollektorfeld2WTParameter StandardKollektorfeld2WTParameter() {
  TKollektorfeld2WTParameter p{};
  p.Volumenstrom = 40.0;
  p.VolumenstromSpezifisch = 1;
  p.Glykolanteil = 0.4;
  p.SekVolumenstrom = 35.0;
  p.SekVolumenstromSpezifisch = 1;
  p.SekMinVolumen = 0.3;
  p.SekMaxVolumen = 1.0;
  p.TZiel = 5.0;
  p.DTEin = 8.0;
  p.DTAus = 3.0;
  p.AnzahlArmaturen = 4;
  p.MinVolumen = 1.0;
  p.MaxVolumen = 2.0;
  p.TSollPlus = 10.0;
  return p;
}

// With voll false only the results and the step state are registered. No sub-component is made
// then, and the three pointers stay null until setzekomponenten runs.
void TKollektorfelder2WT::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                               int32_t x, int32_t y) {
  m_kreis = m_wtWW = m_wtHzg = nullptr;
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  // Results are later picked out of m_ergrecs by index, as getmaininfo does with ErgEnergie, so a
  // record inserted or moved here needs the index constants changed with it.
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  ergebnis(0, ErgrecNichtAusgeben, N_("Kollektorkreis-Bezugstemperatur"), N_("T-Ein/Aus WW"), 0);
  ergebnis(0, ErgrecNichtAusgeben, N_("Kollektorkreis-Bezugstemperatur"), N_("T-Ein/Aus Hzg"), 0);
  ergebnis(ErgrecLaufmittel, ErgrecAusgeben, N_("Kollektorkreis-Eintrittstemperatur"), N_("T-KK RL"), 0);
  ergebnis(15, ErgrecImmerAusgeben, N_("Kollektorkreis-Eintrittstemperatur Max"), N_("T-KK RL Max"), 0);
  ergebnis(ErgrecLaufmittel, ErgrecAusgeben, N_("Kollektorkreis-Austrittstemperatur"), N_("T-KK VL"), 0);
  ergebnis(ErgrecLaufmittel, ErgrecAusgeben, N_("Kollektorkreis-Spreizung Kollektor-Speicher"), N_("T-KK DT"), 0);
  ergebnis(ErgrecLaufmittel, ErgrecAusgeben, N_("Kollektorkreis-Spreizung Kollektor-Speicher2"), N_("T-KK DT2"), 0);
  ergebnis(6, ErgrecAusgeben, N_("Kollektorkreis-Volumenstrom"), N_("Vp-KF"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Vom Kollektorkreis abgegebene Energie"), N_("E-KK"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Vom Kollektorkreis an WW abgegebene Energie"), N_("E-KK WW"), 199);
  ergebnis(1, ErgrecImmerAusgeben, N_("Vom Kollektorkreis an Hzg abgegebene Energie"), N_("E-KK Hzg"), 199);
  ergebnis(5, ErgrecImmerAusgeben, N_("Kollektorkreisnutzungsgrad"), N_("Nutz Koll"), 0);
  // The state is handed over as an address and a byte count. It must therefore stay a plain record
  // without owned memory, and initrechne resets it by assigning in place.
  RegistriereSchrittzustand(&m_zustand, sizeof m_zustand);
  if (!voll) return;

  SetzeKollektorfeldKennung(Kennung, ZeileKollektorfelder2WT);
  for (const TPlatzregel& platz : Plaetze) erzeugeNaechstenPlatz(platz.Name, x, y);
  setzekomponenten();
}

std::span<const TPlatzregel> TKollektorfelder2WT::Platzregeln() const { return Plaetze; }

// Mode 0 replaces the whole parameter record; mode 4 overlays single values from a Vorgabesatz and
// leaves the rest alone. Other modes, or mode 4 without data, end with what the base class did.
void TKollektorfelder2WT::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  if (modus == 0) {
    m_parameter = StandardKollektorfeld2WTParameter();
    return;
  }
  if (modus != 4 || daten == nullptr) return;
  const auto& v = *static_cast<const Vorgabesatz*>(daten);
  // A flow of 0 counts as not given, while a glycol share of 0 is a valid entry (plain water),
  // hence the different comparisons. The flow is taken without touching VolumenstromSpezifisch, so
  // that flag still decides whether it is read per m² or as a total.
  if (v.KFVWW > 0.0) m_parameter.Volumenstrom = v.KFVWW;
  if (v.KFProzGlyk >= 0.0) m_parameter.Glykolanteil = v.KFProzGlyk;
}

// Removes the exchangers whose option says so; never makes one.
void TKollektorfelder2WT::setparams(TSatz daten) {
  // A null result leaves parameters, options and sub-components as they were.
  const auto* satz = empfangeSatz<TKollektorfeld2WTKonfig>(daten);
  if (satz == nullptr) {
    ZeigeNachricht(_("Anbindung Kollektorkreis (2 WT) : keine Parameter"));
    return;
  }
  const TKollektorfeld2WTKonfig& k = *satz;
  if (k.Wetter != nullptr) m_wetter = k.Wetter;
  if (k.Bild != nullptr && k.Bild->Flag == 1) {
    TKollektorfeldBild bild = *k.Bild;
    seturkompdata(DatenIdAlternativesBild, &bild);
  }
  m_wtOptionWW = k.WTOptionWW;
  m_wtOptionHzg = k.WTOptionHzg;
  // Resetting empties the place but keeps it in the list, so the position of the other exchanger
  // does not shift. From here until setzekomponenten has run, m_wtWW or m_wtHzg may still point at
  // a removed component.
  for (auto [platz, option] : {std::pair{PlatzWTWW, k.WTOptionWW}, std::pair{PlatzWTHzg, k.WTOptionHzg}})
    if (option == WTOptionOhne && m_unterkomponenten.size() > platz) m_unterkomponenten[platz].reset();
  setzekomponenten();
}

void TKollektorfelder2WT::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                                TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  // Loading sub-components can replace the objects behind the raw pointers, so they are fetched
  // again.
  if (mitUnterkomponenten) setzekomponenten();
}

// The three pointers are plain views into m_unterkomponenten, which owns the objects; call this
// after each change to that list. A short list or an empty place gives null, which the other
// methods treat as "this side has no exchanger".
void TKollektorfelder2WT::setzekomponenten() {
  const auto platz = [this](size_t i) {
    return m_unterkomponenten.size() > i ? m_unterkomponenten[i].get() : nullptr;
  };
  m_kreis = platz(PlatzKreis);
  m_wtWW = platz(PlatzWTWW);
  m_wtHzg = platz(PlatzWTHzg);
  for (auto [wt, index] : {std::pair{m_wtWW, 1}, std::pair{m_wtHzg, 2}}) {
    if (wt == nullptr) continue;
    wt->setDetailschluessel("KK");
    // Two exchangers of the same class would otherwise have the same detail; 1 marks hot water, 2
    // heating. Key and index are set before the result names are built with them.
    wt->setDetailindex(index);
    ErgrecNamenMitDetail(*wt);
  }
}

void TKollektorfelder2WT::vorausrechne(void*, bool& bereit, void* lage) {
  KollektorfeldVorausrechnen(m_kreis, m_wetter, bereit, lage);
}

// The order matters: the loop starts first and fills m_durchfluss with its capacity flow and total
// area, and the secondary flow, the exchangers' power limit and the reported flows all build on
// that area. The caller may pass the address of a double in daten to receive the area, or null.
void TKollektorfelder2WT::initrechne(bool voll, void* daten) {
  TKollektorfeld2WTParameter& p = m_parameter;
  m_flaeche = static_cast<double*>(daten);
  // Both pumps start off and the collector sensor at 0 °C; it reads the
  // loop's stagnation temperature from the first step on. The heating timer
  // at 0 keeps the heating side off for the first 10 minutes.
  m_zustand = TSchrittzustand{};
  m_fehlerGemeldet = false;
  m_pWW = m_pHzg = 0.0;

  m_durchfluss = TKollkreisDurchfluss{};
  m_durchfluss.AnzahlArmaturen = p.AnzahlArmaturen;
  m_durchfluss.Spezifisch1 = m_durchfluss.Spezifisch2 = p.VolumenstromSpezifisch;
  m_durchfluss.Glykolanteil = p.Glykolanteil;
  // Converts from per hour to per second. The specific flag set above travels along, so the flow
  // is not multiplied by the area here.
  m_durchfluss.Volumenstrom1 = m_durchfluss.Volumenstrom2 = p.Volumenstrom / 3600.0;
  m_cv = KollektorfluidKapazitaet(p.Glykolanteil);
  if (m_kreis) m_kreis->initrechne(voll, &m_durchfluss);
  m_c0 = m_durchfluss.Kapazitaetsstrom1;
  m_a = m_durchfluss.Gesamtflaeche;
  if (m_flaeche) *m_flaeche = m_a;

  // Secondary capacity flow: 35 per m² and hour on 10 m² gives 350 / 3600 ≈ 0.097 per second,
  // times the heat capacity of water.
  m_cs = p.SekVolumenstrom / 3600.0 * KollektorfeldWasserkapazitaet;
  if (p.SekVolumenstromSpezifisch) m_cs *= m_a;
  m_kreisSchritt = TKollkreisSchnittstelle{};
  m_kreisSchritt.TAus = 20.0;
  for (auto [wt, start, vorhanden] : {std::tuple{m_wtWW, &m_wtStartWW, &p.MitWTWW},
                                      std::tuple{m_wtHzg, &m_wtStartHzg, &p.MitWTHzg}}) {
    if (wt == nullptr) continue;
    *start = TexternerWTStart{};
    start->Drehzahlgeregelt = p.SekDrehzahlgeregelt;
    // The power limit grows with the collector area, so it needs m_a from the loop's start above.
    start->PMax = WTLeistungProFlaeche * m_a;
    start->MinVol = p.SekMinVolumen;
    start->MaxVol = p.SekMaxVolumen;
    wt->initrechne(voll, start);
    *vorhanden = 1;
  }
  // Keeps both forms for the report, whichever was entered: 40 per m² on 10 m² gives 400 in total,
  // and a total of 400 gives 40 per m². The area check avoids dividing by zero for a field without
  // collectors.
  m_volumenstrom = p.VolumenstromSpezifisch ? p.Volumenstrom * m_a : p.Volumenstrom;
  m_spezVolumenstrom = m_a > 0.00001 ? m_volumenstrom / m_a : 0.0;
  if (voll) TStdKomp::initrechne(voll, daten);
}

// The class picture with the flow and return pipes of both sides, the
// controller symbol of a speed-controlled loop pump, the loop above it, and
// each side's heat exchanger or, without one, its pump.
void TKollektorfelder2WT::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);  // drawn anew on the class picture every time
  TStdKomp::initpaint(ursprung, untenRechts, flag);
  // A component whose class name differs keeps the base class's picture and gets no pipes, loop or
  // exchangers drawn here. Case is ignored.
  if (!GleichOhneGross(Kennung.Klassenname.str(), ZeileKollektorfelder2WT.Klassenname)) return;
  if (getBild() == nullptr) setBild(NeuesBild(BildBreite, BildHoehe));
  TPunkt ende;
  // The loop paints itself 160 above the field's origin, outside this bitmap, so it is placed in
  // scheme coordinates; the pipes below use the bitmap's own.
  if (m_kreis) m_kreis->initpaint({ursprung.X, ursprung.Y - 160}, ende, flag);
  if (TBild* bild = getBild()) {
    TZeichenflaeche& flaeche = bild->Zeichenflaeche();
    const int32_t rechts = bild->Breite();
    zeichneRohr(flaeche, 8, 0, rechts, 41, rohrVoll);
    zeichneRohr(flaeche, 69, 0, rechts, 15, rohrVoll);
    if (m_wtHzg != nullptr) {
      // Down out of the picture's bottom towards the heating exchanger,
      // which the scheme places below the field's end; the class picture's
      // pair to the right edge goes first.
      const int32_t unten = bild->Hoehe();
      flaeche.FuelleRechteck({12, 101, rechts - 1, 103}, FarbeWeiss);
      flaeche.FuelleRechteck({73, 75, rechts - 1, 77}, FarbeWeiss);
      zeichneRohrUmweg(flaeche, 8, 0, Feld2WTHzgRuecklaufX, unten, rohrVoll, 101, 0);
      zeichneRohrUmweg(flaeche, 69, 0, Feld2WTHzgVorlaufX, unten, rohrVoll, 75, 0);
    } else {
      zeichneRohr(flaeche, 8, 0, rechts, 101, rohrVoll);
      zeichneRohr(flaeche, 69, 0, rechts, 75, rohrVoll);
    }
    if (m_parameter.Drehzahlgeregelt != 0) ZeichneKeilsymbol(flaeche, {18, 5, 33, 15});
    // The pump bitmap is loaded only if at least one side lacks an exchanger. If loading fails,
    // that spot simply stays without a symbol.
    if (!m_wtWW || !m_wtHzg) {
      std::unique_ptr<TBild> pumpe = NeuesBild(0, 0);
      if (pumpe && pumpe->Laden(Pfade().StandardBitmapPfad + PumpenBildLinks)) {
        if (!m_wtWW) kopiereBildTransparent(*pumpe, *bild, 49, 33);
        if (!m_wtHzg) kopiereBildTransparent(*pumpe, *bild, 49, 93);
      }
    }
  }
  if (m_wtWW) m_wtWW->initpaint({ursprung.X + 70, ursprung.Y + 11}, ende, flag);
  if (m_wtHzg) m_wtHzg->initpaint({ursprung.X + 80, ursprung.Y + 60}, ende, flag);
}

void TKollektorfelder2WT::showdialog(int32_t& code, void*) {
  int32_t option = m_wtOptionHzg;
  OeffneKomponentendialog("TKollektorfeld2WTDlg", *this, code, &option);
}

void TKollektorfelder2WT::TSSchnellauslegung(int32_t modus, void* daten) {
  if (m_kreis) m_kreis->TSSchnellauslegung(modus, daten);
}

// As the field with one heat exchanger, and the field counts as one loop.
void TKollektorfelder2WT::getmaininfo(TMainInfo& info) {
  KollektorfeldJahresinfo(info, m_kreis, Kennung.Name.str(), m_ergrecs[ErgEnergie]->Jahr, m_a);
  ++info.Kollektorkreisanz;
}

// The two flows are those worked out by the last initrechne, whereas the other values are read
// from the parameters as they stand now.
void TKollektorfelder2WT::SchreibeBericht(pugi::xml_node& bericht) {
  const TKollektorfeld2WTParameter& p = m_parameter;
  TKollektorfeldBericht w;
  w.Volumenstrom = m_volumenstrom;
  w.SpezVolumenstrom = m_spezVolumenstrom;
  w.AnzahlArmaturen = p.AnzahlArmaturen;
  w.Glykolanteil = p.Glykolanteil;
  w.DTEin = p.DTEin;
  w.DTAus = p.DTAus;
  w.AusSpreizung = p.AusSpreizung != 0;
  w.MitArmaturen = m_wtOptionWW == WTOptionUnveraendert;
  SchreibeKollektorfeldBericht(*this, bericht, w);
}
