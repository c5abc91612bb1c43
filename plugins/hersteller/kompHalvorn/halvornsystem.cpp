/*
 * Describes ten solar systems as rows of constants and turns a row into a working system that
 * wraps a standard one. A row gives the class to wrap, the identity to write, the parts to
 * exchange, and the size, pictures and layout method of the scheme. init runs the wrapped system's
 * own init first, then writes the identity, on a full init exchanges the parts, and lastly lets
 * the delegate set its components. The scheme's data is used later, when the picture is drawn,
 * with small helpers reading the delegate's parameter record and component list. Two subclasses
 * add what a row cannot express.
 */
#include "plugins/hersteller/kompHalvorn/halvornsystem.h"

#include "foundation/anlagen/maininfo.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/hersteller/kompHalvorn/halvornkomponente.h"

namespace {

using enum THVHersteller;

// Serves both as the group of the wrapped class and as the group a full init writes into the
// identity, so the two stay the same.
constexpr const char* Gruppe = "Solaranlagen";
// Shared by four rows, among them the pool system with heating, whose designation therefore does
// not mention the pool.
constexpr const char* MitHeizung = "Solaranlage mit biv. WW-Speicher+Heizungpuffer";

constexpr TDelegat delegat(const char* klasse, const char* eigenname) {
  return {Gruppe, klasse, eigenname, HalvornBibliothek};
}

// Halvorn's field of each kind and consumer in place of the standard ones.
constexpr THVErsetzung Feld1{"TKollektorfelder1", "kollektorfelder1", "THVkollektorfeld"};
// The heating systems without a pool take this field when they have a separate buffer; its
// exchangers are where the buffer's collector loop starts.
constexpr THVErsetzung Feld2WT{"TKollektorfelder2WT", "kollektorfelder2WT", "THVkollektorfelder2WT"};
constexpr THVErsetzung FeldSB{"TKollektorfelderSB1", "kollektorfelderSB1", "THVKollektorfelderSB"};
constexpr THVErsetzung Verbraucher{"TWarmwasserverbraucher", "Warmwasserverbraucher", "THVwarmwasserverbraucher"};

// The pictures of the schemes (files of the extra pictures).
constexpr const char* Kessel = "Tbrenner_mod\tHVKessel.bmp";
// The `\t` is the TAB between class and picture, so the file here is hvspeicherbiv.bmp; the t does
// not belong to its name.
constexpr const char* Speicherbiv = "TWWspbiv\thvspeicherbiv.bmp";
constexpr const char* Kollektor = "TFlachkollektor\thvflachkollektor.bmp";
constexpr const char* Heizkreis = "THeizkreis\thvheizkreis.bmp";
// Dresses the same class as the line above, so a list takes one of the two: this one goes with the
// combined store.
constexpr const char* Heizkreiskombi = "THeizkreis\thvheizkreiskombi.bmp";
constexpr const char* Kombispeicher = "TKombiSpWT\thvkombispeicher.bmp";

constexpr const char* BilderTypA[] = {Kessel, Speicherbiv, Kollektor};
constexpr const char* BilderTypAHzg[] = {Kessel, Speicherbiv, "ThzgPuffersp\thvhzgpufferspeicher.bmp", Kollektor,
                                         Heizkreis};
// Differs from the type-A heating list in the buffer's class, matching the second class that the
// layout's buffer search tries.
constexpr const char* BilderWTHzg[] = {Kessel, "Tpufferspeicherorvat\thvpufferspeicherorvat.bmp", Speicherbiv,
                                       Kollektor, Heizkreis};
// One line for the class of the stores; the layout then sets the pictures of the first and second
// store on the parts themselves.
constexpr const char* BilderTypB[] = {Kessel, "TWWspmon\thvspeichermono.bmp", Kollektor};
constexpr const char* BilderTypBHzg[] = {Kessel, "Thzgpuffersp\thvhzgpufferspeicher.bmp",
                                         "TWWspmon\thvspeichermono.bmp", Kollektor, Heizkreis};
// The last line names Halvorn's own field class, so it takes effect on the field that a full init
// has put in.
constexpr const char* BilderKombi[] = {Kessel, Kombispeicher, Kollektor, Heizkreiskombi,
                                       "THVKollektorfeld\thvKollektorfeldkombi.bmp"};
// Has no line for the boiler, because the heater brings the pictures of its boiler and exchanger
// itself when it is drawn.
constexpr const char* BilderOrvatB[] = {"TPufferspeicherorvat\thvpufferspeicherorvat.bmp",
                                        "THVKollektorfeld\thvKollektorfeldWT.bmp", Kollektor};
constexpr const char* BilderSBKombi[] = {Kessel,
                                         Kombispeicher,
                                         Kollektor,
                                         Heizkreiskombi,
                                         "THVKollektorfelderSB\thvKollektorfeldersb2.bmp",
                                         "TexternerWt\thvwtSB.bmp"};
constexpr const char* BilderSBTypA[] = {Kessel, Speicherbiv, Kollektor,
                                        "THVKollektorfelderSB\thvKollektorfeldersb2.bmp", "TexternerWt\thvwt2.bmp"};
// The field wears another picture than in the other two pool lists; in this scheme the buffer's
// pipes leave the field as well.
constexpr const char* BilderSBTypAHzg[] = {Kessel,
                                           Speicherbiv,
                                           "ThzgPuffersp\thvhzgpufferspeicher.bmp",
                                           Kollektor,
                                           "THVKollektorfelderSB\thvKollektorfeldersb3.bmp",
                                           "TexternerWt\thvwt2.bmp",
                                           Heizkreis};

}  // namespace

// `Bleibt` makes the full init keep the short name that the common part has just written. The
// designation stays the delegate's.
const THVSystemtyp THVSAtypATyp{delegat("TSATYPA", "TSATYPA"),
                                1,
                                "THVSATYPA",
                                "THVSATYPA",
                                Kurz,
                                Bleibt,
                                nullptr,
                                false,
                                "FA=Halvorn;WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;WT=0;SB=0;Puffer=0;",
                                {Feld1, Verbraucher},
                                430,
                                460,
                                BilderTypA,
                                &THalvornSystem::zeichneTypA};
// Without an `Identitaet` a partial init leaves the delegate's class name and writes the full firm
// name; a full init ends with the registered class name and the short name.
const THVSystemtyp THVSAtypA_Hzg{delegat("Tsatypa_hzg", "TSATYPA_HZG"),
                                 10,
                                 "THVSATYPA_HZG",
                                 nullptr,
                                 Firma,
                                 Kurz,
                                 MitHeizung,
                                 false,
                                 "FA=Halvorn;WW=1;Hzg=1;WWSpAlt=0;KombiSp=0;WT=0;SB=0;Puffer=0;",
                                 {Feld2WT, Verbraucher},
                                 760,
                                 480,
                                 BilderTypAHzg,
                                 &THalvornSystem::zeichneTypAHzg};
// The designation is written once, in the part common to both kinds of init, and the full init
// does not repeat it.
const THVSystemtyp THVSAtypB{delegat("TSATYPB", "TSATYPB"),
                             11,
                             "THVSATYPB",
                             "THVSATYPB",
                             Firma,
                             Kurz,
                             "Solaranlage mit biv. WW-Speicher",
                             true,
                             "FA=Halvorn;WW=1;Hzg=0;WWSpAlt=1;KombiSp=0;WT=0;SB=0;Puffer=0;",
                             {Feld1, Verbraucher},
                             630,
                             430,
                             BilderTypB,
                             &THalvornSystem::zeichneTypB};
// Wider and taller than the type-A heating system, 860 by 580 against 760 by 480: the second store
// needs room in the row.
const THVSystemtyp THVSAtypB_Hzg{delegat("Tsatypb_hzg", "TSATYPB_HZG"),
                                 12,
                                 "THVSATYPB_HZG",
                                 nullptr,
                                 Kurz,
                                 Firma,
                                 MitHeizung,
                                 true,
                                 "FA=Halvorn;WW=1;Hzg=1;WWSpAlt=1;KombiSp=0;WT=0;SB=0;Puffer=0;",
                                 {Feld2WT, Verbraucher},
                                 860,
                                 580,
                                 BilderTypBHzg,
                                 &THalvornSystem::zeichneTypBHzg};
// The two class names differ in case: a partial init leaves the second, a full init overwrites it
// with the first. The field's group is also spelled with a capital here, which is why the shared
// `Feld1` is not used.
const THVSystemtyp THVSAKombi{delegat("Tsakombi", "Tsakombi"),
                              13,
                              "THVSAKOMBI",
                              "THVSAKombi",
                              Kurz,
                              Kurz,
                              "Solaranlage mit Kombispeicher",
                              false,
                              "FA=Halvorn;Hzg=1;WWSpAlt=0;KombiSp=1;WT=0;SB=0",
                              {THVErsetzung{"TKollektorfelder1", "Kollektorfelder1", "THVkollektorfeld"}, Verbraucher},
                              630,
                              470,
                              BilderKombi,
                              &THalvornSystem::zeichneKombi};
// Keeps the delegate's feature options, as no text is given for them. Size and layout are those of
// the type-A heating system; the layout finds this system's buffer by its second class.
const THVSystemtyp Thvsatypa_wthzg{delegat("Tsatypa_WThzg", "TSATYPA_WTHZG"),
                                   14,
                                   "THVSATYPA_WTHZG",
                                   nullptr,
                                   Firma,
                                   Bleibt,
                                   MitHeizung,
                                   true,
                                   nullptr,
                                   {Feld2WT, Verbraucher},
                                   760,
                                   480,
                                   BilderWTHzg,
                                   &THalvornSystem::zeichneTypAHzg};
// Used by THVSAorvatB, which also exchanges the hot-water preparer; the table covers just the
// consumer and the field.
const THVSystemtyp THVSAorvatBTyp{delegat("TSAorvatB", "TSAorvatB"),
                                  16,
                                  "THVSAORVATB",
                                  "THVSAORVATB",
                                  Firma,
                                  Kurz,
                                  nullptr,
                                  false,
                                  "FA=Halvorn;Hzg=0;WWSpAlt=0;KombiSp=0;Puffer=1;SB=0",
                                  {Verbraucher, Feld1},
                                  730,
                                  430,
                                  BilderOrvatB,
                                  &THalvornSystem::zeichneOrvatB};
// Same width as the combined-store system but 80 higher. The layout lifts the parts by 100 above
// the bottom, so they stand 20 nearer the top than there.
const THVSystemtyp THVSASBKombi{delegat("TSASB_Kombi", "TSASB_Kombi"),
                                18,
                                "THVSASBKOMBI",
                                "THVSASBKOMBI",
                                Kurz,
                                Firma,
                                "Solaranlage mit Kombispeicher und Schwimmbad",
                                false,
                                "FA=Halvorn;WW=1;Hzg=1;SB=1;WWSpAlt=1;KombiSp=1;Puffer=0;Tank=0;",
                                {FeldSB, Verbraucher},
                                630,
                                550,
                                BilderSBKombi,
                                &THalvornSystem::zeichneSBKombi};
// 70 higher than type A at the same width; the pool goes below the field and not beside it.
const THVSystemtyp ThvsasbtypA{delegat("TSASB_typA", "TSASB_typA"),
                               20,
                               "THVSASBTYPA",
                               "ThvsasbtypA",
                               Firma,
                               Kurz,
                               nullptr,
                               false,
                               "FA=Halvorn;Hzg=0;SB=1;WWSpAlt=0;KombiSp=0;WT=0;Puffer=0;",
                               {FeldSB, Verbraucher},
                               430,
                               530,
                               BilderSBTypA,
                               &THalvornSystem::zeichneSBTypA};
// 100 higher than the type-A heating system, exactly what its layout lifts the parts, so buffer,
// circuit and boiler keep their Y values of 280, 160 and 330.
const THVSystemtyp ThvsasbtypA_Hzg{delegat("TSASB_typAhzg", "TSASB_typAhzg"),
                                   21,
                                   "THVSASBTYPA_HZG",
                                   nullptr,
                                   Kurz,
                                   Firma,
                                   MitHeizung,
                                   false,
                                   "FA=Halvorn;Hzg=1;WWSpAlt=0;KombiSp=0;WT=0;SB=1;Puffer=0;",
                                   {FeldSB, Verbraucher},
                                   760,
                                   580,
                                   BilderSBTypAHzg,
                                   &THalvornSystem::zeichneSBTypAHzg};

namespace {

// `Bleibt` matches neither test, so the text already in the identity stands.
void setzeHersteller(TKomponentenKennung& k, THVHersteller hersteller) {
  if (hersteller == Kurz) k.Hersteller = HalvornKurz;
  if (hersteller == Firma) k.Hersteller = HalvornFirma;
}

}  // namespace

// The base is built before `m_typ` is bound, so it takes the delegate from the parameter. The row
// is kept by reference and must outlive the system.
THalvornSystem::THalvornSystem(const THVSystemtyp& typ) : TDelegationsObj(typ.Delegat), m_typ(typ) {}

// Answers nullptr whatever owner was handed to init.
TAbstractKomp* THalvornSystem::getmyowner() { return nullptr; }

// Writes the identity in two passes: the first runs on any init, the second on a full one and
// partly overwrites the first. The order matters throughout: the wrapped init comes first so that
// its values can be replaced, and setzekomponenten comes last so that it works on the exchanged
// parts.
void THalvornSystem::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                          int32_t x, int32_t y) {
  TDelegationsObj::init(voll, name, fenster, owner, x, y);
  TKomponentenKennung k;
  getKennung(k);
  if (m_typ.Identitaet != nullptr) k.Klassenname = m_typ.Identitaet;
  setzeHersteller(k, m_typ.HerstellerTeil);
  if (m_typ.Typ != nullptr) k.Typ = m_typ.Typ;
  setKennung(k);
  if (voll) {
    // Starts again from the stored identity, so the fields the second pass does not touch keep
    // what the first has written.
    getKennung(k);
    k.Name = name;
    setzeHersteller(k, m_typ.HerstellerVoll);
    if (m_typ.Typ != nullptr && !m_typ.TypNurTeil) k.Typ = m_typ.Typ;
    k.Klassenindex = m_typ.Zeile;
    k.Klassengruppe = Gruppe;
    // Replaces the `Identitaet` of the first pass: the combined-store system goes from THVSAKombi
    // to THVSAKOMBI.
    k.Klassenname = m_typ.Registriert;
    if (m_typ.Merkmale != nullptr) k.Optionen = m_typ.Merkmale;
    setKennung(k);
    // An entry without an `Alt` is an unused slot of the two and is skipped.
    for (const THVErsetzung& e : m_typ.Ersetzungen)
      if (e.Alt != nullptr) ersetzeKompAusKompliste(e.Alt, e.Gruppe, e.Neu, fenster);
    ersetzeWeitere(fenster);
  }
  // Runs after a partial init too, in which no parts have been exchanged.
  m_delegat->setzekomponenten();
}

// A record too short for the index reads as 0, as does a delegate that is no TUrKomp; the layouts
// then draw the variant without that loop, circulation or exchanger.
uint8_t THalvornSystem::parameterbyte(size_t stelle) {
  TUrKomp* system = SelbstAls<TUrKomp>(m_delegat.get());
  if (system == nullptr) return 0;
  const std::span<const uint8_t> bytes = system->Parameterbytes();
  return stelle < bytes.size() ? bytes[stelle] : 0;
}

// Looks into the list anew on each call, so it also sees parts exchanged since. The pointer does
// not own the part and is no longer good once the place is refilled.
TAbstractKomp* THalvornSystem::platz(size_t index) {
  TKomponentenListe& plaetze = m_delegat->getUnterkomponenten();
  return index < plaetze.size() ? plaetze[index].get() : nullptr;
}

// Dereferences without a test, so the layouts may run only after initpaint has found a picture; it
// returns before calling them if there is none.
TBild& THalvornSystem::bild() { return *getBild(); }

THVSAtypA::THVSAtypA() : THalvornSystem(THVSAtypATyp) {}

void THVSAtypA::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                     int32_t y) {
  // The standard system has no owner: the program reaches it only through
  // the wrapper.
  THalvornSystem::init(voll, name, fenster, owner, x, y);
  // Must come after the base init, which was handed the owner.
  m_delegat->setmyowner(nullptr);
  // The delegate gets the short name, while the wrapper's own getSystemFirmenkennung answers the
  // full one.
  if (TUrKomp* system = SelbstAls<TUrKomp>(m_delegat.get())) system->setSystemFirmenkennung(HalvornKurz);
}

// Hands out the wrapped system without giving it away: `m_delegat` goes on owning it.
TAbstractKomp* THVSAtypA::getSystem() { return m_delegat.get(); }

void THVSAtypA::getSystemFirmenkennung(std::string& kennung) { kennung = HalvornFirma; }

THVSAorvatB::THVSAorvatB() : THalvornSystem(THVSAorvatBTyp) {}

// Exchanges by place, because an entry of the table names one class to replace and the preparer
// may be any of three. A list that is too short or an empty place is left as it is. The layout
// later looks for the new part under the class name given here.
void THVSAorvatB::ersetzeWeitere(TFensterHandleRef fenster) {
  // Place 4 holds the hot-water preparer, whichever of the three.
  constexpr size_t Bereiterplatz = 4;
  TKomponentenListe& plaetze = m_delegat->getUnterkomponenten();
  if (Bereiterplatz < plaetze.size() && plaetze[Bereiterplatz])
    ersetzePlatz(plaetze[Bereiterplatz], "WWbereiter", "THVWWBEREITERBIV3", fenster);
}

void THVSAorvatB::getmaininfo(TMainInfo& info) {
  // The standard report has to be fetched first, so that the flag set afterwards stands whatever
  // the report says about a second store.
  THalvornSystem::getmaininfo(info);
  info.WWSp2ohne = false;
}
