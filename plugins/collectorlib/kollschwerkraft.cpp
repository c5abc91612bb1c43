// The gravity loop as a component: identity, sub-component and results,
// defaults, configuration, the preparation of a run and its picture.
#include "plugins/collectorlib/kollschwerkraft.h"

#include <algorithm>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"
#include "plugins/collectorlib/kollkreis.h"

namespace {

constexpr uint8_t DatenIdAlternativesBild = 33;

// The collector loop, of the one class that takes the loop records the
// gravity loop hands on.
enum TPlatz : size_t { PlatzKreis };
constexpr TPlatzregel Plaetze[] = {
    {ZeileKollkreis.Klassengruppe, ZeileKollkreis.Klassenname, KollektorfeldKreisName, true},
};

// The width of the scheme picture; its height when there is no picture file.
constexpr int32_t BildBreite = 110, BildHoeheOhneDatei = 60;

}  // namespace

TKollSchwerkraftParameter StandardKollSchwerkraftParameter() { return {40.0, 0.4, 8.0, 3.0}; }

double SchwerkraftFaktor(double tAus, double tEin) {
  const double x = (tAus - tEin) / 30.0;
  if (x < 0.0) return 0.0;
  if (x < 0.1) return 0.1;
  if (x > 1.0) return 1.0 + (x - 1.0) / 5.0;
  return x;
}

void TKollSchwerkraft::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                            int32_t x, int32_t y) {
  m_kreis = nullptr;
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  RegistriereKollektorfeldErgebnisse(m_ergrecs);
  RegistriereSchrittzustand(&m_zustand, sizeof m_zustand);
  if (!voll) return;

  SetzeKollektorfeldKennung(Kennung, ZeileKollSchwerkraft);
  for (const TPlatzregel& platz : Plaetze) erzeugeNaechstenPlatz(platz.Name, x, y);
  setzekomponenten();
}

std::span<const TPlatzregel> TKollSchwerkraft::Platzregeln() const { return Plaetze; }

void TKollSchwerkraft::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  TKollSchwerkraftParameter& p = m_parameter;
  if (modus == 0 || modus == 1) {
    p = StandardKollSchwerkraftParameter();
    return;
  }
  if (modus != 4 || daten == nullptr) return;
  const auto& v = *static_cast<const Vorgabesatz*>(daten);
  if (v.KFProzGlyk >= 0.0) p.Glykolanteil = v.KFProzGlyk;
  // The template gives the flow of the whole loop; it is kept per m².
  auto* kreis = dynamic_cast<TKollkreis*>(m_kreis);
  const double flaeche = kreis ? kreis->Bezugsflaeche() : 0.0;
  if (v.KFVWWabs > 0.0 && flaeche > 0.0)
    p.Volumenstrom = v.KFVWWabs / flaeche;
  else if (v.KFVWWabs > 0.0)
    DebugMeldung(Kennung.Name.str() + ": Vorgabe-Volumenstrom ohne Kollektorflaeche nicht uebernommen");
  p.DTEin = v.KFkollkreisan;
  p.DTAus = v.KFkollkreisaus;
}

void TKollSchwerkraft::setparams(TSatz daten) {
  const auto* satz = empfangeSatz<TKollektorfeldKonfig>(daten);
  if (satz == nullptr) {
    ZeigeNachricht(_("Anbindung Kollektorkreis : keine Parameter"));
    return;
  }
  if (satz->Wetter != nullptr) m_wetter = satz->Wetter;
  if (satz->Bild != nullptr && satz->Bild->Flag == 1) {
    TKollektorfeldBild bild = *satz->Bild;
    seturkompdata(DatenIdAlternativesBild, &bild);
  }
}

void TKollSchwerkraft::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                             TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TKollSchwerkraft::setzekomponenten() {
  m_kreis = m_unterkomponenten.size() > PlatzKreis ? m_unterkomponenten[PlatzKreis].get() : nullptr;
}

void TKollSchwerkraft::vorausrechne(void*, bool& bereit, void* lage) {
  KollektorfeldVorausrechnen(m_kreis, m_wetter, bereit, lage);
}

// The loop is prepared twice: with the flow per m² to learn the collector
// area, then with the flow of the whole field, which gives its nominal
// capacity flow.
void TKollSchwerkraft::initrechne(bool voll, void* daten) {
  const TKollSchwerkraftParameter& p = m_parameter;
  m_flaeche = static_cast<double*>(daten);
  // Circulation starts off and the collector sensor at 0 °C; it reads the
  // loop's stagnation temperature from the first step on.
  m_zustand = TSchrittzustand{};
  m_fehlerGemeldet = false;

  m_durchfluss = TKollkreisDurchfluss{};
  m_durchfluss.Glykolanteil = p.Glykolanteil;
  m_durchfluss.OhnePumpe = 1;
  m_durchfluss.Volumenstrom1 = p.Volumenstrom / 3600.0;
  m_cv = KollektorfluidKapazitaet(p.Glykolanteil);
  m_a = m_c0 = 0.0;
  if (m_kreis) {
    m_kreis->initrechne(voll, &m_durchfluss);
    m_a = m_durchfluss.Gesamtflaeche;
    m_durchfluss.Volumenstrom1 = p.Volumenstrom / 3600.0 * m_a;
    m_kreis->initrechne(voll, &m_durchfluss);
    m_c0 = m_durchfluss.Kapazitaetsstrom1;
  }
  if (m_flaeche) *m_flaeche = m_a;
  m_kreisSchritt = TKollkreisSchnittstelle{};
  m_kreisSchritt.TAus = 20.0;
  TStdKomp::initrechne(voll, daten);
}

// The class picture 110 pixels wide, the loop 160 pixels above it.
void TKollSchwerkraft::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  TPunkt ende;
  TStdKomp::initpaint(ursprung, ende, flag);
  TBild* geladen = getBild();
  if (geladen == nullptr || geladen->Breite() != BildBreite) {
    const int32_t hoehe = geladen ? geladen->Hoehe() : BildHoeheOhneDatei;
    std::unique_ptr<TBild> bild = NeuesBild(BildBreite, hoehe);
    if (bild && geladen) {
      const int32_t breite = std::min(geladen->Breite(), BildBreite);
      bild->Zeichenflaeche().KopiereBild({0, 0, breite, hoehe}, *geladen);
    }
    setBild(std::move(bild));
  }
  if (m_kreis) m_kreis->initpaint({ursprung.X, ursprung.Y - 160}, ende, flag);
  const TBild* bild = getBild();
  untenRechts.Y += bild ? bild->Hoehe() : 0;
  untenRechts.X = std::max(untenRechts.X, ursprung.X + 80);
}

void TKollSchwerkraft::showdialog(int32_t& code, void*) {
  OeffneKomponentendialog("TKollSchwerkraftDlg", *this, code, nullptr);
}

void TKollSchwerkraft::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  flag = true;
}

void TKollSchwerkraft::TSSchnellauslegung(int32_t modus, void* daten) {
  if (m_kreis) m_kreis->TSSchnellauslegung(modus, daten);
}
