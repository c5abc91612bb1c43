// The collector field for several consumers as a component: identity,
// sub-components and results, defaults, configuration and the renaming of
// the results, the preparation of a run, its scheme picture and summary.
#include "plugins/collectorlib/kollektorfeldersb1.h"

#include <algorithm>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"
#include "plugins/collectorlib/kollektorfelder2wt.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/solarbasis/kollektorfunktionen.h"
#include "plugins/storagelib/externerwtsaetze.h"

namespace {

constexpr uint8_t DatenIdAlternativesBild = 33;

// The collector loop and the heat exchangers of connections 1 to 4; the
// exchanger places may stay empty.
constexpr size_t PlatzKreis = 0;
constexpr TPlatzregel Plaetze[] = {
    {ZeileKollkreis.Klassengruppe, ZeileKollkreis.Klassenname, KollektorfeldKreisName, true},
    {KollektorfeldWTGruppe, KollektorfeldWTKlasse, KollektorfeldWTName},
    {KollektorfeldWTGruppe, KollektorfeldWTKlasse, KollektorfeldWTName},
    {KollektorfeldWTGruppe, KollektorfeldWTKlasse, KollektorfeldWTName},
    {KollektorfeldWTGruppe, KollektorfeldWTKlasse, KollektorfeldWTName},
};

// The scheme picture: its width and the height of one connection's band.
constexpr int32_t BildBreite = 120, BandHoehe = AnbindungBandHoehe;

}  // namespace

TKollektorfeldSBParameter StandardKollektorfeldSBParameter() {
  TKollektorfeldSBParameter p{};
  p.Glykolanteil = 0.4;
  p.AnzahlArmaturen = 8;
  p.Prioritaetenregelung = 1;
  const char* namen[] = {"Warmwasserbereitung", "Heizungspufferspeicher", "Schwimmbad", "nicht belegt"};
  const double tSoll[] = {45.0, 30.0, 15.0, 0.0};
  for (size_t i = 0; i < AnzahlAnbindungen; ++i) {
    TAnbindung& a = p.Anbindung[i];
    a.Vorhanden = i < 3 ? 1 : 0;
    a.Name = namen[i];
    a.Volumenstrom = 40.0;
    a.VolumenstromSpezifisch = 1;
    a.SekVolumenstromSpezifisch = 1;
    a.SekVolumenstrom = 35.0;
    a.MitWT = i == 2 ? 1 : 0;
    a.MinVolumen = 0.3;
    a.MaxVolumen = 1.0;
    a.TZiel = 5.0;
    a.DTEin = 8.0;
    a.DTAus = 3.0;
    a.TSoll = tSoll[i];
    a.Prioritaet = static_cast<uint8_t>(i + 1);
  }
  return p;
}

void TKollektorfelderSB1::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                               int32_t x, int32_t y) {
  m_kreis = nullptr;
  std::fill(std::begin(m_wt), std::end(m_wt), nullptr);
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  ergebnis(0, ErgrecNichtAusgeben, N_("Kollektorkreis-Bezugstemperatur"), N_("T-Ein/Aus WW"), 0);
  ergebnis(0, ErgrecNichtAusgeben, N_("Kollektorkreis-Bezugstemperatur"), N_("T-Ein/Aus Hzg"), 0);
  ergebnis(0, ErgrecNichtAusgeben, N_("Kollektorkreis-Bezugstemperatur"), N_("T-SB Ein/Aus"), 0);
  ergebnis(ErgrecLaufmittel, ErgrecAusgeben, N_("Kollektorkreis-Eintrittstemperatur"), N_("T-KK RL"), 0);
  ergebnis(15, ErgrecImmerAusgeben, N_("Kollektorkreis-Eintrittstemperatur Max"), N_("T-KK RL Max"), 0);
  ergebnis(ErgrecLaufmittel, ErgrecAusgeben, N_("Kollektorkreis-Austrittstemperatur"), N_("T-KK VL"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Vom Kollektorkreis abgegebene Energie"), N_("E-KK"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Vom Kollektorkreis an WW abgegebene Energie"), N_("E-KK WW"), 199);
  ergebnis(1, ErgrecImmerAusgeben, N_("Vom Kollektorkreis an Hzg abgegebene Energie"), N_("E-KK Hzg"), 199);
  ergebnis(1, ErgrecImmerAusgeben, N_("Vom Kollektorkreis an Schwimmbad abgegebene Energie"), N_("E-KK->SB"), 199);
  ergebnis(5, ErgrecImmerAusgeben, N_("Kollektorkreisnutzungsgrad"), N_("Nutz Koll"), 0);
  RegistriereSchrittzustand(&m_zustand, sizeof m_zustand);
  if (!voll) return;

  SetzeKollektorfeldKennung(Kennung, ZeileKollektorfelderSB1);
  for (const TPlatzregel& platz : Plaetze) erzeugeNaechstenPlatz(platz.Name, x, y);
  setzekomponenten();
}

std::span<const TPlatzregel> TKollektorfelderSB1::Platzregeln() const { return Plaetze; }

void TKollektorfelderSB1::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  if (modus == 0) {
    m_parameter = StandardKollektorfeldSBParameter();
    return;
  }
  if (modus != 4 || daten == nullptr) return;
  const auto& v = *static_cast<const Vorgabesatz*>(daten);
  if (v.KFVWW > 0.0) m_parameter.Anbindung[0].Volumenstrom = v.KFVWW;
  if (v.KFProzGlyk >= 0.0) m_parameter.Glykolanteil = v.KFProzGlyk;
  if (v.KFkollkreisan > 0.0 && v.KFkollkreisaus > 0.0)
    for (TAnbindung& a : m_parameter.Anbindung) {
      a.DTEin = v.KFkollkreisan;
      a.DTAus = v.KFkollkreisaus;
    }
}

// Removes the exchangers whose option says so; never makes one.
void TKollektorfelderSB1::setparams(TSatz daten) {
  const auto* satz = empfangeSatz<TKollektorfeldSBKonfig>(daten);
  if (satz == nullptr) {
    ZeigeNachricht(_("Anbindung Kollektorkreis (2 WT) : keine Parameter"));
    return;
  }
  const TKollektorfeldSBKonfig& k = *satz;
  if (k.Wetter != nullptr) m_wetter = k.Wetter;
  if (k.Bild != nullptr && k.Bild->Flag == 1) {
    TKollektorfeldBild bild = *k.Bild;
    seturkompdata(DatenIdAlternativesBild, &bild);
  }
  if (k.Anbindungen != nullptr) {
    for (size_t i = 0; i < AnzahlAnbindungen; ++i) {
      const TAnbindungsKonfig& e = (*k.Anbindungen)[i];
      TAnbindung& a = m_parameter.Anbindung[i];
      m_wtOption[i] = e.WTOption;
      a.Name = e.Name.str();
      a.MitWT = e.WTOption == WTOptionMit ? 1 : 0;
      a.Vorhanden = e.Vorhanden;
      const size_t platz = i + 1;
      if (e.WTOption == WTOptionOhne && m_unterkomponenten.size() > platz)
        m_unterkomponenten[platz].reset();  // done, then freed; the place stays empty
    }
  }
  benenneErgebnisse();
  setzekomponenten();
}

int32_t TKollektorfelderSB1::AnzahlVorhanden() const {
  return static_cast<int32_t>(std::count_if(std::begin(m_parameter.Anbindung), std::end(m_parameter.Anbindung),
                                            [](const TAnbindung& a) { return a.Vorhanden != 0; }));
}

void TKollektorfelderSB1::benenne(TErgebnis e, const char* langname, const char* kurzname, uint8_t ausgabe,
                                  uint8_t bilanz) {
  Ergrec& r = *m_ergrecs[e];
  r.Langname = Uebersetze(langname);
  r.Kurzname = kurzname;
  r.Ausgabe = ausgabe;
  r.Bilanzkategorie = bilanz;
}

// The pool systems configure the pool alone, or a store and the pool, in the
// first connections; the results then carry the names their systems look up.
// Values stay written by position.
void TKollektorfelderSB1::benenneErgebnisse() {
  const int32_t n = AnzahlVorhanden();
  if (n > 2) return;
  const uint8_t aus = ErgrecImmerAusgeben, ohne = ErgrecNichtAusgeben;
  const auto referenz = [this](TErgebnis e) -> Ergrec& { return *m_ergrecs[e]; };
  if (n == 1) {
    benenne(ErgReferenz1, N_("Schwimmbad-Bezugstemperatur"), "T-SB Ein/Aus", referenz(ErgReferenz1).Ausgabe, 0);
    referenz(ErgReferenz2).Ausgabe = ohne;
    benenne(ErgEnergie1, N_("Vom Kollektorkreis an Schwimmbad abgegebene Energie"), "E-KK->SB", aus, 199);
    benenne(ErgEnergie2, N_("Vom Kollektorkreis an Speicher abgegebene Energie"), "E-KK->SP", ohne, 0);
  } else {
    benenne(ErgReferenz1, N_("Speicher-Bezugstemperatur"), "T-SP Ein/Aus", referenz(ErgReferenz1).Ausgabe, 0);
    benenne(ErgReferenz2, N_("Schwimmbad-Bezugstemperatur"), "T-SB Ein/Aus", referenz(ErgReferenz2).Ausgabe, 0);
    benenne(ErgEnergie1, N_("Vom Kollektorkreis an Speicher abgegebene Energie"), "E-KK->SP", aus, 199);
    benenne(ErgEnergie2, N_("Vom Kollektorkreis an Schwimmbad abgegebene Energie"), "E-KK->SB", aus, 199);
  }
  referenz(ErgReferenz3).Ausgabe = ohne;
  benenne(ErgEnergie3, N_("Vom Kollektorkreis an Hzg abgegebene Energie"), "E-KK Hzg", ohne, 0);
}

void TKollektorfelderSB1::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                                TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  for (TAnbindung& a : m_parameter.Anbindung)
    a.Name.Laenge = static_cast<uint8_t>(a.Name.laenge());
  if (mitUnterkomponenten) setzekomponenten();
}

void TKollektorfelderSB1::setzekomponenten() {
  const auto platz = [this](size_t i) {
    return m_unterkomponenten.size() > i ? m_unterkomponenten[i].get() : nullptr;
  };
  m_kreis = platz(PlatzKreis);
  for (size_t i = 0; i < AnzahlAnbindungen; ++i) {
    m_wt[i] = platz(i + 1);
    if (m_wt[i] == nullptr) continue;
    m_wt[i]->setDetailschluessel("KK");
    m_wt[i]->setDetailindex(static_cast<int32_t>(i + 1));
    ErgrecNamenMitDetail(*m_wt[i]);
  }
}

void TKollektorfelderSB1::vorausrechne(void*, bool& bereit, void* lage) {
  KollektorfeldVorausrechnen(m_kreis, m_wetter, bereit, lage);
}

bool TKollektorfelderSB1::mitWT(size_t i) const {
  const TAnbindung& a = m_parameter.Anbindung[i];
  return m_wt[i] != nullptr && a.Vorhanden != 0 && a.MitWT != 0;
}

void TKollektorfelderSB1::initrechne(bool voll, void* daten) {
  const TKollektorfeldSBParameter& p = m_parameter;
  m_flaeche = static_cast<double*>(daten);
  // Nothing charged and the collector sensor at 0 °C, so no consumer starts
  // in the first step; no pause of the priority control is pending.
  m_zustand = TKollektorfeldSBZustand{};
  m_fehlerGemeldet = false;

  m_durchfluss = TKollkreisDurchfluss{};
  m_durchfluss.AnzahlArmaturen = p.AnzahlArmaturen;
  m_durchfluss.Glykolanteil = p.Glykolanteil;
  m_durchfluss.Spezifisch1 = p.Anbindung[0].VolumenstromSpezifisch;
  m_durchfluss.Spezifisch2 = p.Anbindung[1].VolumenstromSpezifisch;
  m_durchfluss.Spezifisch3 = p.Anbindung[2].VolumenstromSpezifisch;
  m_durchfluss.Volumenstrom1 = p.Anbindung[0].Volumenstrom / 3600.0;
  m_durchfluss.Volumenstrom2 = p.Anbindung[1].Volumenstrom / 3600.0;
  m_durchfluss.Volumenstrom3 = p.Anbindung[2].Volumenstrom / 3600.0;
  if (m_kreis) m_kreis->initrechne(voll, &m_durchfluss);
  m_cNenn[0] = m_durchfluss.Kapazitaetsstrom1;
  m_cNenn[1] = m_durchfluss.Kapazitaetsstrom2;
  m_cNenn[2] = m_durchfluss.Kapazitaetsstrom3;
  m_a = m_durchfluss.Gesamtflaeche;
  if (m_flaeche) *m_flaeche = m_a;
  m_kreisSchritt = TKollkreisSchnittstelle{};
  m_kreisSchritt.TAus = 20.0;

  for (size_t i = 0; i < AnzahlAnbindungen; ++i) {
    const TAnbindung& a = p.Anbindung[i];
    TAnbindungsZustand& z = m_zustand.Anbindung[i];
    z.Prioritaet = a.Prioritaet;
    z.Index = static_cast<int32_t>(i);
    z.TSoll = a.TSoll;
    z.Volumenstrom = a.VolumenstromSpezifisch ? a.Volumenstrom * m_a : a.Volumenstrom;
    if (a.Vorhanden && a.MitWT)
      z.SekKapazitaetsstrom = a.SekVolumenstrom / 3600.0 * KollektorfeldWasserkapazitaet *
                              (a.SekVolumenstromSpezifisch ? m_a : 1.0);
  }
  for (size_t i = 0; i < AnzahlLadbareAnbindungen; ++i) {
    const TAnbindung& a = p.Anbindung[i];
    m_volumenstrom[i] = m_zustand.Anbindung[i].Volumenstrom;
    m_spezVolumenstrom[i] = m_a > 0.00001 ? m_volumenstrom[i] / m_a : 0.0;
    if (!mitWT(i)) continue;
    TexternerWTStart& start = m_wtStart[i];
    start = TexternerWTStart{};
    start.Drehzahlgeregelt = a.Drehzahlgeregelt;
    start.PMax = WTLeistungProFlaeche * m_a;
    start.MinVol = a.MinVolumen;
    start.MaxVol = a.MaxVolumen;
    m_wt[i]->initrechne(voll, &start);
  }
  if (voll) TStdKomp::initrechne(voll, daten);
}

// The field's band of 60 pixels per present connection: its flow and return
// pipes and, without a heat exchanger, its pump; the exchangers draw
// themselves beside it and the loop above.
void TKollektorfelderSB1::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);  // drawn anew on the class picture every time
  TStdKomp::initpaint(ursprung, untenRechts, flag);
  if (!GleichOhneGross(Kennung.Klassenname.str(), ZeileKollektorfelderSB1.Klassenname)) return;
  // The band of the present connections from the class picture, whose
  // pipes lie at the heights of a connection without an exchanger: a
  // connection with its own exchanger runs its pipes down to the
  // exchanger's primary connections, below its band's height, on a band of
  // its own.
  const int32_t n = AnzahlVorhanden();
  int32_t hoehe = BandHoehe * std::max(n, 1);
  bool mitWT = false;
  for (int32_t k = 0, band = 0; k < static_cast<int32_t>(AnzahlAnbindungen); ++k) {
    if (!m_parameter.Anbindung[k].Vorhanden) continue;
    if (m_parameter.Anbindung[k].MitWT) {
      mitWT = true;
      hoehe = std::max(hoehe, BandHoehe * band + ExternerWTRohrUntenY + 4);
    }
    ++band;
  }
  if (std::unique_ptr<TBild> band = NeuesBild(BildBreite, hoehe)) {
    TBild* klasse = getBild();
    if (klasse != nullptr && !mitWT)
      band->Zeichenflaeche().KopiereBild({0, 0, klasse->Breite(), klasse->Hoehe()}, *klasse);
    setBild(std::move(band));
  }
  TPunkt ende;
  if (m_kreis) m_kreis->initpaint({ursprung.X, ursprung.Y - 160}, ende, flag);
  std::unique_ptr<TBild> pumpe = NeuesBild(0, 0);
  const bool mitPumpe = pumpe && pumpe->Laden(Pfade().StandardBitmapPfad + PumpenBildLinks);
  int32_t rechts = ursprung.X + BildBreite;
  // The present connections take the bands one after the other.
  int32_t band = 0;
  for (int32_t k = 0; k < static_cast<int32_t>(AnzahlAnbindungen); ++k) {
    const TAnbindung& a = m_parameter.Anbindung[k];
    if (!a.Vorhanden) continue;
    const int32_t oben = BandHoehe * band++;
    if (TBild* bild = getBild()) {
      TZeichenflaeche& flaeche = bild->Zeichenflaeche();
      const int32_t vorlauf = oben + (a.MitWT ? ExternerWTRohrObenY - 2 : 15);
      const int32_t ruecklauf = oben + (a.MitWT ? ExternerWTRohrUntenY - 2 : 41);
      zeichneRohr(flaeche, 8, 0, bild->Breite(), ruecklauf, rohrVoll);
      zeichneRohr(flaeche, 69, 0, bild->Breite(), vorlauf, rohrVoll);
      if (!a.MitWT && mitPumpe) kopiereBildTransparent(*pumpe, *bild, 70, oben + 33);
    }
    if (a.MitWT && m_wt[k]) {
      m_wt[k]->initpaint({ursprung.X + 75, ursprung.Y + oben}, ende, flag);
      rechts = ende.X;
    }
  }
  untenRechts.Y = ursprung.Y + BandHoehe * n;
  untenRechts.X = rechts;
}

void TKollektorfelderSB1::showdialog(int32_t& code, void*) {
  int32_t option = m_wtOption[0];
  OeffneKomponentendialog("TKollektorfeldSB1Dlg", *this, code, &option);
}

void TKollektorfelderSB1::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  text.clear();
}

void TKollektorfelderSB1::TSSchnellauslegung(int32_t modus, void* daten) {
  if (m_kreis) m_kreis->TSSchnellauslegung(modus, daten);
}

// The energies per consumer by the names the results carry after setparams,
// then the loop's part as the other fields give it.
void TKollektorfelderSB1::getmaininfo(TMainInfo& info) {
  const auto jahr = [this](const char* kurzname) -> const Ergrec* { return findeErgrecKurz(kurzname); };
  const Ergrec* ww = jahr("E-KK WW");
  if (ww == nullptr) ww = jahr("E-KK->SP");
  info.ESolarWW = ww ? ww->Jahr : 0.0;
  const Ergrec* hzg = jahr("E-KK Hzg");
  info.ESolarHzg = hzg ? hzg->Jahr : 0.0;
  if (const Ergrec* sb = jahr("E-KK->SB")) info.ESolarSB = sb->Jahr;
  KollektorfeldJahresinfo(info, m_kreis, Kennung.Name.str(), m_ergrecs[ErgEnergie]->Jahr, m_a);
  ++info.Kollektorkreisanz;
}
