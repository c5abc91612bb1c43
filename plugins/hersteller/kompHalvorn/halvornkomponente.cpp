/*
 * Wraps standard components of other libraries and gives them Halvorn's identity, parts and
 * pictures. A constant row per class names the standard class to delegate to, Halvorn's own
 * registration and a kind, and that kind steers both init and initpaint. init runs the base's init
 * first, then rewrites the identity and, for fields, swaps the loop. Painting relies on that swap,
 * because zeichneFeld looks the loop up under Halvorn's class name.
 */
#include "plugins/hersteller/kompHalvorn/halvornkomponente.h"

#include <string>

#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/hersteller/kompHalvorn/halvornleitungen.h"

namespace {

using enum THVKomponentenart;

// Builds a row from the standard class's group and name, followed by Halvorn's own.
constexpr THVKomponententyp typ(const char* gruppe, const char* klasse, int32_t zeile, const char* eigeneGruppe,
                                const char* eigeneKlasse, const char* meldung, THVKomponentenart art) {
  // The standard class name fills two places of the delegate; Halvorn's own name stays out of it
  // and enters the identity only in init.
  return {{gruppe, klasse, klasse, HalvornBibliothek}, zeile, eigeneGruppe, eigeneKlasse, meldung, art};
}

// The loop of the standard fields as its library registers it.
constexpr const char* StandardKreis = "TKollektorkreis";

}  // namespace

const THVKomponententyp Thvkollektorfeld =
    typ("kollektorfelder1", "TKollektorfelder1", 2, "kollektorfelder1", "THVKollektorfeld",
        "TKollektorfelder1 in THVkollektorfelder.create nicht gefunden", Feld);
// With a null message, the constructor stays silent when the standard loop is missing.
const THVKomponententyp Thvkollektorkreis =
    typ("kollektorkreise", StandardKreis, 3, "kollektorkreise", "THVkollektorkreis", nullptr, Kreis);
const THVKomponententyp Thvkollektorfelder2WT =
    typ("kollektorfelder2WT", "TKollektorfelder2WT", 4, "kollektorfelder2WT", "THVkollektorfelder2WT",
        "TKollektorfelder2wt in THVkollektorfelder2WT.create nicht gefunden", Feld2WT);
const THVKomponententyp THVwarmwasserverbraucher =
    typ("Warmwasserverbraucher", "TWarmwasserverbraucher", 5, "Warmwasserverbraucher", "THVwarmwasserverbraucher",
        "TWarmwasserverbraucher in THVWarmwasserverbraucher.create nicht gefunden", Verbraucher);
const THVKomponententyp ThvWWspbiv =
    typ("WWspbiv", "TWWspbiv", 6, "WWspbiv", "THVWWspbiv", "TWWspbiv in THVspbiv.create nicht gefunden", Speicher);
// The row registers the group "hzgPuffersp", the wrapped store's is
// "hzgPufferspeicher": the factory goes by the class name only.
const THVKomponententyp ThvHzgpufferSp = typ("hzgPufferspeicher", "ThzgPuffersp", 7, "hzgPuffersp", "THVHzgpuffersp",
                                             "ThzgPuffersp in THVhzgPuffersp.create nicht gefunden", Speicher);
const THVKomponententyp THVKombiSp = typ("Kombispeicher", "TKombiSpWT", 8, "Kombispeicher", "THVKombiSp",
                                         "TKombiSpWT in THVTKombiSpWT.create nicht gefunden", Speicher);
const THVKomponententyp Thvspmono =
    typ("WWspmon", "TWWspmon", 9, "WWspmon", "THVspmono", "TWWspmon in THVWWspmon.create nicht gefunden", Speicher);
// Row numbers are not consecutive, 9 being followed by 15 here: they become the Klassenindex in
// init, so they must not be renumbered by position.
const THVKomponententyp THVpufferspeicherorvat =
    typ("Pufferspeicher", "TPufferspeicherorvat", 15, "Pufferspeicher", "THVPufferspeicherorvat",
        "TPufferspeicherorvat in THVPufferspeicher.create nicht gefunden", Speicher);
const THVKomponententyp THVWWbereiterbiv3 =
    typ("WWbereiter", "TWWbereiterbiv3", 17, "WWbereiter", "THVWWBEREITERBIV3", nullptr, Bereiter);
const THVKomponententyp ThvkollektorfelderSB =
    typ("kollektorfelderSB1", "TKollektorfelderSB1", 19, "kollektorfelderSB1", "THVKollektorfelderSB",
        "TKollektorfelderSB1 in THVkollektorfelderSB.create nicht gefunden", Feld);

// m_typ keeps a reference, so the row passed in must outlive the component; the rows above do,
// being namespace-scope constants.
THalvornKomponente::THalvornKomponente(const THVKomponententyp& typ) : TDelegationsObj(typ.Delegat), m_typ(typ) {
  if (Delegat() == nullptr && typ.Meldung != nullptr) MeldungsDialog(typ.Meldung, mtInformation, mbOKOnly, 0, mbOK);
}

void THalvornKomponente::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                              int32_t x, int32_t y) {
  // The base's init comes first, so that the identity read next is the one it leaves, and only the
  // fields changed below differ when it is written back.
  TDelegationsObj::init(voll, name, fenster, owner, x, y);
  TKomponentenKennung k;
  getKennung(k);
  // The heater takes Halvorn's class name even in a partial init, then with the short manufacturer
  // name and its options left as they were.
  if (m_typ.Art == Bereiter) {
    k.Klassenname = m_typ.Klasse;
    k.Hersteller = voll ? HalvornFirma : HalvornKurz;
    if (voll) k.Optionen = "FA=Halvorn";
  }
  // A full init of THVKombiSp, for example, sets index 8, group "Kombispeicher" and class
  // "THVKombiSp".
  if (voll) {
    k.Klassenindex = m_typ.Zeile;
    k.Klassengruppe = m_typ.Gruppe;
    k.Klassenname = m_typ.Klasse;
  }
  // Applies to partial inits too, and stands after the block above so that the loop's name,
  // manufacturer and type end up like this whatever came before.
  if (m_typ.Art == Kreis) {
    k.Name = "Kollektorkreis";
    k.Hersteller = "";
    k.Typ = "";
  }
  setKennung(k);
  switch (m_typ.Art) {
    case Feld:
    case Feld2WT:
      // The loop is exchanged before setzekomponenten runs; the names come from the loop's own
      // row, the same one zeichneFeld searches by.
      ersetzeKompAusKompliste(StandardKreis, Thvkollektorkreis.Gruppe, Thvkollektorkreis.Klasse, fenster);
      m_delegat->setzekomponenten();
      break;
    case Kreis:
    case Verbraucher:
      m_delegat->setzekomponenten();
      break;
    case Bereiter:
      if (voll) m_delegat->setzekomponenten();
      break;
    case Speicher:
      break;
  }
}

void THalvornKomponente::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  switch (m_typ.Art) {
    case Feld:
    case Feld2WT:
      zeichneFeld(ursprung, untenRechts);
      break;
    case Kreis: {
      ladeEigenesBild(ursprung, untenRechts);
      // The first collector found in this order is drawn, 10 pixels right of the loop's origin;
      // with none, the loop's picture stands alone.
      TAbstractKomp* kollektor = sucheKomponente("TflachKollektor");
      if (kollektor == nullptr) kollektor = sucheKomponente("Troehrenkollektor");
      if (kollektor == nullptr) kollektor = sucheKomponente("TAbsorberMatte");
      if (kollektor != nullptr) kollektor->initpaint({ursprung.X + 10, ursprung.Y}, untenRechts, true);
      break;
    }
    case Verbraucher:
      ladeEigenesBild(ursprung, untenRechts);
      // Has to follow the loading, since it paints into the bitmap that getBild returns.
      zeichneZirkulation();
      break;
    case Speicher:
      ladeEigenesBild(ursprung, untenRechts);
      break;
    case Bereiter:
      zeichneBereiter(ursprung, untenRechts);
      break;
  }
}

void THalvornKomponente::zeichneFeld(TPunkt o, TPunkt& l) {
  ladeEigenesBild(o, l);
  // Without a picture the height counts as 0, and the exchanger moves up to 4 pixels below the
  // origin.
  const int32_t hoehe = getBild() != nullptr ? getBild()->Hoehe() : 0;
  // The two-exchanger field's exchangers wear Halvorn's picture; the last
  // of them stands below the field.
  TAbstractKomp* tauscher = nullptr;
  if (m_typ.Art == Feld2WT) {
    TKomponentenListe& plaetze = m_delegat->getUnterkomponenten();
    // Looks at places 1 and 2 only, skipping empty ones and stopping early in a shorter list. Both
    // exchangers get the picture, but only the last one found is drawn.
    for (size_t i = 1; i <= 2 && i < plaetze.size(); ++i) {
      if (!plaetze[i]) continue;
      setzeAlternativesBild(*plaetze[i], "HVWT.bmp");
      tauscher = plaetze[i].get();
    }
  }
  // For an origin of (200, 300) the loop is drawn at (120, 50). With a field picture 120 high the
  // exchanger then goes to (180, 424).
  if (TAbstractKomp* kreis = sucheKomponente(Thvkollektorkreis.Klasse))
    kreis->initpaint({o.X - 80, o.Y - 250}, l, true);
  if (tauscher != nullptr) tauscher->initpaint({o.X - 20, o.Y + hoehe + 4}, l, false);
}

void THalvornKomponente::zeichneZirkulation() {
  // The standard consumer's first parameter byte decides: no bytes or a zero there means no
  // circulation, as does a delegate that is no TUrKomp.
  TUrKomp* p = SelbstAls<TUrKomp>(m_delegat.get());
  TBild* bild = getBild();
  if (p == nullptr || bild == nullptr) return;
  const std::span<const uint8_t> bytes = p->Parameterbytes();
  if (bytes.empty() || bytes[0] == 0) return;
  const int32_t w = bild->Breite(), h = bild->Hoehe();
  // In a 100 x 60 picture the five lines cover x 55 to 59 from y 13 down to the bottom edge, at
  // the x where zeichneVerbraucherleitung carries the circulation on.
  zeichneLeitung(*bild, w / 2 + 5, h - 47, w / 2 + 5, h, LeitungVoll, LeitungVorlauf);
  // Drawn after the pipe so that its white disc covers the lines: in that picture it spans (49,
  // 30) to (65, 46), centred on the pipe's middle at x 57.
  zeichnePumpe(*bild, {w / 2 - 1, h - 30, w / 2 + 15, h - 14}, RichtungUnten);
}
