#include "plugins/hersteller/basis/herstellerkombianlage.h"

#include <string>

#include <pugixml.hpp>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"
#include "plugins/basis/anlageschreiben.h"
#include "plugins/basis/bildladen.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/zeichenfunktionen.h"

namespace {

constexpr int32_t VerbraucherAbstand = 70;  // the consumer stands this far above the store's top [px]
constexpr int32_t HeizkreisAbstand = 120;   // kind A: the circuit's top above the boiler's bottom [px]
constexpr int32_t HeizkreisVersatz = 30;    // kind B: per placement right of the boiler [px]
constexpr int32_t HeizkreisHoehe = 30;      // kind B: the circuit's top above the consumer's [px]
constexpr int32_t ErstePlatzierung = 10;    // kind B: the first of two placements, above the consumer [px]

int32_t breite(TAbstractKomp* k) { return k != nullptr && k->getBild() != nullptr ? k->getBild()->Breite() : 0; }

TPunkt minus(TPunkt a, TPunkt b) { return {a.X - b.X, a.Y - b.Y}; }

// A pipe from its left end `ende` on to the store whose lower right corner
// is `speicher`: level into the store's side where it runs at the store's
// height, else left under the store and up into its foot.
void zumSpeicher(TZeichenflaeche& flaeche, TPunkt ende, TPunkt speicher) {
  constexpr int32_t Fuss = 3, Mitte = 40;  // [px] above the picture's foot; from its right edge
  if (ende.Y < speicher.Y - Fuss) {
    if (ende.X > speicher.X) zeichneRohr(flaeche, speicher.X, ende.Y, ende.X, ende.Y, rohrVoll);
    return;
  }
  const int32_t x = speicher.X - Mitte;
  zeichneRohr(flaeche, x, ende.Y, ende.X, ende.Y, rohrVoll);
  zeichneRohr(flaeche, x, speicher.Y - Fuss - 3, x, ende.Y, rohrVoll);
}

}  // namespace

THerstellerKombianlage::THerstellerKombianlage(const TKombianlagenart& art) : TDelegationsObj(art.Delegat), m_art(art) {}

TAbstractKomp* THerstellerKombianlage::getmyowner() { return nullptr; }

void THerstellerKombianlage::init(bool voll, const std::string& name, TFensterHandleRef fenster,
                                  TAbstractKomp* owner, int32_t x, int32_t y) {
  TDelegationsObj::init(voll, name, fenster, owner, x, y);
  setzeIdentitaet(voll, name);
  if (!voll) return;
  m_delegat->setzekomponenten();
  if (m_art.MarkierungBeiInit) m_delegat->setzeMarkierung(m_art.Markierung);
}

void THerstellerKombianlage::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                                   TFensterHandleRef fenster) {
  TDelegationsObj::laden(mitUnterkomponenten, owner, puffer, fenster);
  setzeIdentitaet(false, "");
}

void THerstellerKombianlage::vorausrechne(void* daten, bool& bereit, void* lage) {
  m_delegat->setzeMarkierung(m_art.Markierung);
  TDelegationsObj::vorausrechne(daten, bereit, lage);
}

void THerstellerKombianlage::setzeIdentitaet(bool voll, const std::string& name) {
  TKomponentenKennung k;
  getKennung(k);
  k.Klassenname = m_art.Identitaetsklasse;
  if (m_art.Hersteller != nullptr && !m_art.HerstellerNurVoll) k.Hersteller = m_art.Hersteller;
  if (m_art.Typ != nullptr) k.Typ = m_art.Typ;
  k.ReserveFlag = HerkunftGepruefteFirmenanlage;
  setKennung(k);
  if (!voll) return;
  getKennung(k);
  k.Name = name;
  if (m_art.Hersteller != nullptr) k.Hersteller = m_art.Hersteller;
  if (m_art.Typ != nullptr && !m_art.TypNurTeil) k.Typ = m_art.Typ;
  k.Klassenindex = 1;
  k.Klassengruppe = m_art.Delegat.Klassengruppe;
  k.Klassenname = m_art.Registriert;
  if (m_art.Merkmale != nullptr) k.Optionen = m_art.Merkmale;
  setKennung(k);
}

void THerstellerKombianlage::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  TPunkt& l = untenRechts;
  // The standard system's own scheme first: it readies the parts to be
  // drawn as they run (the collector field without the exchanger the combi
  // systems do without, so that its loop ends at the store); its picture
  // and places are then replaced by the manufacturer's layout.
  m_delegat->initpaint(ursprung, l, flag);
  m_delegat->setzeMarkierung(m_art.Markierung);
  setBild(nullptr);
  TKomponentenKennung k;
  getKennung(k);
  k.ZeichenX = ursprung.X;
  k.ZeichenY = ursprung.Y;
  setKennung(k);
  setPosition(m_art.Breite, m_art.Hoehe);
  erzeugeSchemabild();
  TAbstractKomp* const kessel = sucheKomponente("Tbrenner_mod");
  TAbstractKomp* const verbraucher = sucheKomponente("Twarmwasserverbraucher");
  TAbstractKomp* const speicher = sucheKomponente("TKombiSpWT");
  setzeSpeicherbild(speicher);
  TAbstractKomp* const heizkreis = sucheKomponente("THeizkreis");
  TAbstractKomp* const feld = sucheKomponente("TKollektorfelder1");
  // Each part is put at its point; `l` becomes its lower right corner (a
  // part that moves the point it is handed by its size is handed its own).
  const auto platziere = [&](TAbstractKomp* k, TPunkt p) {
    if (k == nullptr) return;
    l = p;
    k->initpaint(p, l, true);
  };
  TPunkt p{ursprung.X, ursprung.Y + m_art.Feldabstieg};
  platziere(feld, p);
  p = {l.X, l.Y - m_art.Speicheraufstieg};
  platziere(speicher, p);
  const TPunkt speicherecke = l;
  const int32_t speicherbreite = breite(speicher);
  const TPunkt q{l.X - speicherbreite + m_art.Verbraucherversatz, p.Y - VerbraucherAbstand};
  p.X += speicherbreite;
  p.Y = l.Y - m_art.Kesselaufstieg;
  platziere(kessel, p);
  const TPunkt r = l;
  platziere(verbraucher, q);
  // The field's loop stands above the field, where the consumer stands over
  // the store: its white ground must not hide the consumer.
  if (TAbstractKomp* kreis = sucheKomponente("TKollektorkreis"); kreis != nullptr && kreis->getBild() != nullptr)
    kreis->getBild()->SetzeTransparenz(FarbeWeiss);

  TBild* bild = getBild();
  if (heizkreis == nullptr || bild == nullptr) return;
  if (m_art.Anschluss == TKombiAnschluss::A)
    zeichneHeizungA(*bild, *heizkreis, ursprung, r, speicherecke, l);
  else
    zeichneHeizungB(*bild, *heizkreis, ursprung, r, speicherecke, q, l);
}

void THerstellerKombianlage::setzeSpeicherbild(TAbstractKomp* speicher) {
  // Without the manufacturer's picture the store keeps its own class
  // picture, told once.
  const std::string datei = Pfade().ExtraBitmapPfad + m_art.Speicherbild;
  if (!BilddateiVorhanden(datei)) {
    MeldeFehlendeBilddatei(datei);
    return;
  }
  const std::string zeile = std::string("TKombiSpWT\t") + m_art.Speicherbild;
  setzeExtrabitmaps({&zeile, 1});
  // A store drawn before (by the standard system's own scheme) loads the
  // manufacturer's picture anew.
  if (speicher != nullptr) speicher->setBild(nullptr);
}

void THerstellerKombianlage::zeichneHeizungA(TBild& bild, TAbstractKomp& heizkreis, TPunkt o, TPunkt r,
                                             TPunkt speicher, TPunkt& l) {
  const auto [a, b, n, ungenutzt] = m_art.Werte;
  l = {r.X, r.Y - HeizkreisAbstand};
  heizkreis.initpaint(l, l, true);
  // The scheme picture's points are those of the drawing less its origin.
  const TPunkt pa = minus({l.X - 150, l.Y + a}, o), pb = minus({l.X - b, l.Y + 150}, o);
  uint8_t art = HeizkreisNurHT;
  geturkompdata(DatenIdHeizkreisart, &art);
  zeichneAnschlussrohre(bild, art == HeizkreisNurHT || art == HeizkreisBeide, art == HeizkreisNurNT || art == HeizkreisBeide,
                        pa, pb, n);
  zumSpeicher(bild.Zeichenflaeche(), {pa.X, pa.Y + n}, minus(speicher, o));
}

void THerstellerKombianlage::zeichneHeizungB(TBild& bild, TAbstractKomp& heizkreis, TPunkt o, TPunkt r,
                                             TPunkt speicher, TPunkt q, TPunkt& l) {
  const auto [s, platzierungen, rohrabfall, ventilhoehe] = m_art.Werte;
  l = r;
  const TPunkt sp{r.X, r.Y - s};
  if (platzierungen == 2) heizkreis.initpaint({r.X + HeizkreisVersatz, q.Y - ErstePlatzierung}, l, true);
  l = {r.X + platzierungen * HeizkreisVersatz, q.Y - HeizkreisHoehe};
  heizkreis.initpaint(l, l, true);
  uint8_t art = HeizkreisNurHT;
  geturkompdata(DatenIdHeizkreisart, &art);
  // From the bottom of the circuit's picture, which ends at its corner `l`,
  // where its picture has the pipes of the circuits it shows (the
  // low-temperature pair the first).
  zeichneAnschlussrohreLinks(bild, art == HeizkreisNurNT || art == HeizkreisBeide,
                             art == HeizkreisNurHT || art == HeizkreisBeide, minus(sp, o), minus(l, o));
  // The valve's pipe under the boiler, on to the store.
  const TPunkt rb = minus(r, o);
  zeichneRohr(bild.Zeichenflaeche(), rb.X + 20, rb.Y - 11, rb.X - 41, rb.Y + rohrabfall, rohrVoll);
  zumSpeicher(bild.Zeichenflaeche(), {rb.X - 41, rb.Y + rohrabfall}, minus(speicher, o));
  const std::unique_ptr<TBild> ventil =
      LadeBildOderRessource(Pfade().StandardBitmapPfad + "3wegeventil.bmp", "3wegeventil");
  if (ventil) kopiereBildTransparent(*ventil, bild, rb.X + 13, rb.Y - ventilhoehe - ventil->Hoehe() / 2);
}

void THerstellerKombianlage::SchreibeBericht(pugi::xml_node& bericht) {
  const TKomponentenKennung& k = *getKennungPtr();
  TAnlageSchreiben schreiber;
  schreiber.SetKnoten(bericht);
  schreiber.SetTitel(k.Name.str());
  schreiber.SetName(k.Typ.str());
  schreiber.SetEinzeiler(_("Solaranlage mit Kombispeicher zur Warmwasserbereitung und HeizungsunterstuEtzung."));
  schreiber.SetHersteller(k.Hersteller.str());
  schreiber.SetPruefberichtNr(_(m_art.Pruefbericht));
  schreiber.schreibeBildUndTitel();
  schreiber.schreibeHerstellerzeilen();
  if (m_art.Kombispeicherbeispiel) schreiber.schreibeKombispeicherBeispiel();
}
