// halvornschema.cpp: the schemes of Halvorn's systems and of its hot-water
// heater: each part placed at its point in Halvorn's layout (a part's
// initpaint leaves its lower right corner in `l`, from which the next
// point is taken) and joined to its neighbours by Halvorn's pipes.
#include <string>
#include <vector>

#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/hersteller/kompHalvorn/halvornbildorte.h"
#include "plugins/hersteller/kompHalvorn/halvornkomponente.h"
#include "plugins/hersteller/kompHalvorn/halvornleitungen.h"
#include "plugins/hersteller/kompHalvorn/halvornsystem.h"

namespace {

// Class names for sucheKomponente. Fields and consumer are named by Halvorn's classes, which init
// puts in place of the standard ones, so a name changed in the replacement table must be changed
// here too. A part that is not found is left out of the scheme without a message.
constexpr const char* Kessel = "Tbrenner_mod";
constexpr const char* Heizkreis = "THeizkreis";
constexpr const char* Verbraucher = "THVwarmwasserverbraucher";
constexpr const char* Speicherbiv = "TWWspbiv";
constexpr const char* Kombispeicher = "TKombiSpWT";
constexpr const char* Heizungspuffer = "THzgpuffersp";
constexpr const char* Orvatpuffer = "Tpufferspeicherorvat";
constexpr const char* Schwimmbad = "TSchwimmbad";
constexpr const char* Tauscher = "TexternerWT";
constexpr const char* Monobild = "hvspeichermono.bmp";
constexpr const char* Solarbild = "hvspeichersolar.bmp";
constexpr const char* Feld2WT = "THVkollektorfelder2WT";
constexpr const char* FeldSB = "THVKollektorfelderSB";
// The large system places the consumer above its heater, here from the
// heater's top left.
constexpr TPunkt VerbraucherUeberBereiter{60, -HVBildort::VerbraucherHoehe};

// The system's record: the consumer's circulation (20) and the loop
// between the two hot-water stores (21 or 22; the pool systems: their
// exchanger, 21).
constexpr size_t ByteZirkulation = 20, ByteSpeicherkreis = 21, ByteSpeicherkreis2 = 22, ByteTauscher = 21;
// The heater's record: the consumer's circulation and the loop between
// its stores.
constexpr size_t ByteBereiterZirkulation = 32, ByteBereiterSpeicherkreis = 34;

// Callers hand in parts that may be absent and leave the check to the cast; whatever is no TUrKomp
// stays unmarked.
void setzeHalvorn(TAbstractKomp* k) {
  if (TUrKomp* urkomp = SelbstAls<TUrKomp>(k)) urkomp->setSystemFirmenkennung(HalvornKurz);
}

// Turns a point of the surrounding scheme into one of the heater's own picture: with the heater at
// (20, 220), a store at (200, 250) becomes (180, 30).
TPunkt minus(TPunkt a, TPunkt b) { return {a.X - b.X, a.Y - b.Y}; }

// Where a part's picture stands.
TPunkt ort(TAbstractKomp* k) { return {k->getKennungPtr()->ZeichenX, k->getKennungPtr()->ZeichenY}; }

}  // namespace

// Makes the picture, dresses and marks the parts, then calls the layout method named in the
// system's row. The layouts ignore `ursprung` and count from the picture's own top left. Without a
// picture the method ends early and `untenRechts` keeps the caller's value.
void THalvornSystem::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  // The old picture has to go first, or the test below would accept one left from an earlier call
  // although this call made none.
  setBild(nullptr);
  setPosition(m_typ.Breite, m_typ.Hoehe);
  erzeugeSchemabild();
  if (getBild() == nullptr) return;  // no drawing backend: nothing to place
  const std::vector<std::string> zeilen(m_typ.Bilder.begin(), m_typ.Bilder.end());
  setzeExtrabitmaps(zeilen);
  // Marks the parts that can be found by class, before the layout draws them. The two stores of
  // the type-B systems are fetched by place instead, so their layouts mark them themselves.
  for (const char* klasse : {Kessel, Speicherbiv, Heizungspuffer, Orvatpuffer, Kombispeicher})
    setzeHalvorn(sucheKomponente(klasse));
  (this->*m_typ.Zeichne)(ursprung, untenRechts);
}

// An absent part leaves `l` as it was, so the next part closes up: in type A without a consumer
// the store starts at the boiler's right edge.
void THalvornSystem::platziere(TAbstractKomp* k, TPunkt p, TPunkt& l, bool flag) {
  if (k != nullptr) k->initpaint(p, l, flag);
}

// Works from left to right: the X values come from the `l` left by the part before, the Y values
// from the scheme's height, so the order of the calls is the layout. Type A is 460 + 20 = 480
// high, which puts the consumer at Y 200 and the store at Y 280. Afterwards `l` is the field's
// lower right corner, on which the pool part builds.
TPunkt THalvornSystem::zeichneWarmwasser(TPunkt& l, int32_t verbraucherHoehe, int32_t speicherHoehe,
                                         TAbstractKomp* kessel, TAbstractKomp* speicher, TAbstractKomp* zweiter,
                                         const char* feld) {
  const int32_t h = hoehe();
  TAbstractKomp* verbraucher = sucheKomponente(Verbraucher);
  platziere(verbraucher, {l.X, h - verbraucherHoehe}, l);
  // Has to be taken between the two placements: `l` is the consumer's corner now and becomes the
  // store's with the next call, while the pipes and the caller need the store's top left.
  const TPunkt q{l.X, h - speicherHoehe};
  platziere(speicher, q, l, false);
  if (speicher != nullptr) {
    if (kessel != nullptr) zeichneKesselanschluss(bild(), ort(kessel), q);
    if (verbraucher != nullptr)
      zeichneVerbraucherleitung(bild(), ort(verbraucher), q, parameterbyte(ByteZirkulation) != 0);
  }
  TPunkt letzter = q;
  if (zweiter != nullptr) {
    // Either byte shows the loop. Byte 21 stands for the exchanger in the pool systems, but their
    // layouts pass no second store, so the two meanings do not meet here.
    const bool kreis = parameterbyte(ByteSpeicherkreis) != 0 || parameterbyte(ByteSpeicherkreis2) != 0;
    letzter = {l.X + 40, q.Y};
    // Without a consumer, the hot-water pipe's X is reckoned as if one stood with its right edge
    // at the first store.
    const int32_t warmwasser = (verbraucher != nullptr ? ort(verbraucher).X : q.X - HVBildort::VerbraucherBreite) +
                               HVBildort::VerbraucherWarmwasserX;
    if (speicher != nullptr)
      zeichneSpeicherVorlauf(bild(), q, {letzter.X, letzter.Y + HVBildort::SpeicherWarmwasserY}, warmwasser, kreis);
    platziere(zweiter, letzter, l, false);
  }
  // The cold water enters at the last store of the row: with one store `letzter` is still `q`,
  // with two it is the place of the second, 40 right of the first.
  zeichneRuecklaufpfeil(bild(), {letzter.X, letzter.Y + HVBildort::SpeicherKaltwasserY});
  platziere(sucheKomponente(feld), {l.X, q.Y}, l);
  return q;
}

// Reads `l` as the field's lower right corner, so it must follow zeichneWarmwasser with no other
// placement between them. The pool's place is settled first, because the exchanger's place and the
// pipes are derived from it.
void THalvornSystem::zeichneSchwimmbad(TPunkt& l, int32_t poolabstand, int32_t tauscherversatz, bool tauscherFlag,
                                       const char* feldklasse) {
  TPunkt q{l.X - 320, l.Y + poolabstand};
  // The pool stands below the boiler where the layout would put it over it.
  if (TAbstractKomp* kessel = sucheKomponente(Kessel); kessel != nullptr && kessel->getBild() != nullptr) {
    const TPunkt k = ort(kessel);
    // The pool moves down as soon as it shares columns with the boiler and starts above the
    // boiler's lower edge; its own lower edge is not compared.
    const bool ueberlappt = q.Y < k.Y + kessel->getBild()->Hoehe() && q.X < k.X + kessel->getBild()->Breite() &&
                            k.X < q.X + HVBildort::PoolBreite;
    if (ueberlappt) q.Y = k.Y + kessel->getBild()->Hoehe();
  }
  // Pool and exchanger move right where the exchanger would stand left of
  // the picture.
  const int32_t links = q.X - tauscherversatz;
  // With an offset of 90 and the pool at X 60, `links` is -30: the pool moves to 90 and the
  // exchanger to 0.
  if (links < 0) q.X -= links;
  TAbstractKomp* pool = sucheKomponente(Schwimmbad);
  platziere(pool, q, l);
  // Kept for the pipes, since `q` becomes the exchanger's place in the next step.
  const TPunkt poolort = q;
  q = {q.X - tauscherversatz, q.Y + 40};
  TAbstractKomp* tauscher = sucheKomponente(Tauscher);
  platziere(tauscher, q, l, tauscherFlag);
  // The exchanger counts only if it is in the tree and byte 21 is set. It is placed in either
  // case; an unused one then gets a 1 by 1 picture, and the pool is piped straight to the field.
  const bool mitTauscher = tauscher != nullptr && parameterbyte(ByteTauscher) != 0;
  // Without its exchanger the pool system shows none.
  if (tauscher != nullptr && !mitTauscher) tauscher->setBild(NeuesBild(1, 1));
  TAbstractKomp* feld = sucheKomponente(feldklasse);
  if (pool == nullptr || feld == nullptr) return;
  if (mitTauscher)
    zeichnePooltauscherleitung(bild(), ort(feld), q, poolort);
  else
    zeichnePoolleitung(bild(), ort(feld), poolort);
}

// The second class lets the system with the other kind of buffer share the layout and the
// collector loop of the type-A heating system.
TAbstractKomp* THalvornSystem::heizungspuffer() {
  TAbstractKomp* puffer = sucheKomponente(Heizungspuffer);
  return puffer != nullptr ? puffer : sucheKomponente(Orvatpuffer);
}

// Starts a row at X 20. With a scheme 500 high and the arguments 220 and 170, the buffer stands at
// Y 280, the circuit 120 higher at 160 and the boiler at 330. The boiler is handed back because
// its pipes can be drawn only once the store has its place.
TAbstractKomp* THalvornSystem::zeichneHeizung(TPunkt& l, int32_t pufferHoehe, int32_t kesselHoehe) {
  const int32_t h = hoehe();
  TAbstractKomp* puffer = heizungspuffer();
  platziere(puffer, {20, h - pufferHoehe}, l, false);
  TAbstractKomp* heizkreis = sucheKomponente(Heizkreis);
  platziere(heizkreis, {l.X, h - pufferHoehe - 120}, l);
  if (puffer != nullptr && heizkreis != nullptr) zeichneHeizkreisleitung(bild(), ort(heizkreis), ort(puffer));
  TAbstractKomp* kessel = sucheKomponente(Kessel);
  platziere(kessel, {l.X, h - kesselHoehe}, l);
  return kessel;
}

// The last argument is the height of the loop's lowest run, 4 above the scheme's bottom: 480 + 20
// - 4 = 496 for the type-A heating system.
void THalvornSystem::zeichneKollektorkreis(TPunkt feldVorlauf, TPunkt feldRuecklauf) {
  TAbstractKomp* puffer = heizungspuffer();
  if (puffer != nullptr) zeichneKollektorkreisleitung(bild(), ort(puffer), feldVorlauf, feldRuecklauf, hoehe() - 4);
}

void THalvornSystem::zeichneFeldtauscherkreis() {
  // The buffer's loop leaves the last exchanger of the two-exchanger field,
  // which stands below the field. A run's set-up takes away the exchangers
  // the system does not use; the loop then comes straight from the field.
  TAbstractKomp* feld = sucheKomponente(Feld2WT);
  if (feld == nullptr) return;
  TAbstractKomp* tauscher = nullptr;
  TKomponentenListe& plaetze = feld->getUnterkomponenten();
  // The later place wins: with both filled the loop starts at place 2, with only the first at
  // place 1. The size test covers shorter lists.
  for (size_t i = 1; i <= 2 && i < plaetze.size(); ++i)
    if (plaetze[i]) tauscher = plaetze[i].get();
  if (tauscher == nullptr) {
    const TPunkt f = ort(feld);
    const int32_t unten = f.Y + HVBildort::Feld2WTHoehe;
    zeichneKollektorkreis({f.X + HVBildort::Feld2WTVorlaufX, unten}, {f.X + HVBildort::Feld2WTRuecklaufX, unten});
    return;
  }
  const TPunkt t = ort(tauscher);
  const int32_t unten = t.Y + HVBildort::FeldtauscherHoehe;
  zeichneKollektorkreis({t.X + HVBildort::FeldtauscherVorlaufX, unten},
                        {t.X + HVBildort::FeldtauscherRuecklaufX, unten});
}

// The boiler goes first, because zeichneWarmwasser continues from its right edge and reads its
// recorded place for the pipes.
void THalvornSystem::zeichneTypA(TPunkt, TPunkt& l) {
  TAbstractKomp* kessel = sucheKomponente(Kessel);
  platziere(kessel, {0, hoehe() - 150}, l);
  zeichneWarmwasser(l, 280, 200, kessel, sucheKomponente(Speicherbiv), nullptr, "THVKollektorfeld");
}

// The heating pipes come last, since they end at the store, whose place is known only from
// zeichneWarmwasser's answer.
void THalvornSystem::zeichneKombi(TPunkt, TPunkt& l) {
  TAbstractKomp* heizkreis = sucheKomponente(Heizkreis);
  platziere(heizkreis, {0, hoehe() - 310}, l);
  TAbstractKomp* kessel = sucheKomponente(Kessel);
  platziere(kessel, {l.X, hoehe() - 150}, l);
  TAbstractKomp* speicher = sucheKomponente(Kombispeicher);
  const TPunkt s = zeichneWarmwasser(l, 280, 200, kessel, speicher, nullptr, "THVKollektorfeld");
  if (heizkreis != nullptr && kessel != nullptr && speicher != nullptr)
    zeichneKombiheizung(bild(), ort(heizkreis), ort(kessel), s);
}

// Serves two rows that differ in the kind of buffer. The collector loop must come after
// zeichneWarmwasser, because it reads where the field and its exchangers were put.
void THalvornSystem::zeichneTypAHzg(TPunkt, TPunkt& l) {
  TAbstractKomp* kessel = zeichneHeizung(l, 220, 170);
  zeichneWarmwasser(l, 300, 220, kessel, sucheKomponente(Speicherbiv), nullptr, Feld2WT);
  zeichneFeldtauscherkreis();
}

void THalvornSystem::zeichneTypB(TPunkt, TPunkt& l) {
  // The two hot-water stores of places 3 and 4, the first with the
  // single-coil picture.
  TAbstractKomp* s1 = platz(3);
  TAbstractKomp* s2 = platz(4);
  setzeHalvorn(s1);
  setzeHalvorn(s2);
  // A picture line chooses by class and cannot tell two stores of one class apart, so here the
  // picture is set on the part itself.
  if (s1 != nullptr) setzeAlternativesBild(*s1, Monobild);
  if (s2 != nullptr) setzeAlternativesBild(*s2, Solarbild);
  TAbstractKomp* kessel = sucheKomponente(Kessel);
  platziere(kessel, {20, hoehe() - 150}, l);
  zeichneWarmwasser(l, 280, 200, kessel, s1, s2, "THVKollektorfeld");
}

// Here the stores sit one place further on than in type B, at 4 and 5. The field with its
// exchangers takes the place of the plain one, so the buffer's loop is added at the end.
void THalvornSystem::zeichneTypBHzg(TPunkt, TPunkt& l) {
  TAbstractKomp* s1 = platz(4);
  TAbstractKomp* s2 = platz(5);
  setzeHalvorn(s1);
  setzeHalvorn(s2);
  if (s1 != nullptr) setzeAlternativesBild(*s1, Monobild);
  if (s2 != nullptr) setzeAlternativesBild(*s2, Solarbild);
  TAbstractKomp* kessel = zeichneHeizung(l, 220, 170);
  zeichneWarmwasser(l, 300, 220, kessel, s1, s2, Feld2WT);
  zeichneFeldtauscherkreis();
}

// Type A with its parts 100 further above the bottom, which leaves a strip for the pool: in a
// scheme 550 high the boiler stands at Y 300 and the store at Y 250.
void THalvornSystem::zeichneSBTypA(TPunkt, TPunkt& l) {
  TAbstractKomp* kessel = sucheKomponente(Kessel);
  platziere(kessel, {0, hoehe() - 250}, l);
  zeichneWarmwasser(l, 380, 300, kessel, sucheKomponente(Speicherbiv), nullptr, FeldSB);
  zeichneSchwimmbad(l, 250, 90, true, FeldSB);
}

void THalvornSystem::zeichneSBTypAHzg(TPunkt, TPunkt& l) {
  TAbstractKomp* kessel = zeichneHeizung(l, 320, 270);
  zeichneWarmwasser(l, 400, 320, kessel, sucheKomponente(Speicherbiv), nullptr, FeldSB);
  // This field has buffer connections of its own, so the loop starts at its lower edge and not at
  // an exchanger.
  if (TAbstractKomp* feld = sucheKomponente(FeldSB)) {
    const TPunkt f = ort(feld);
    const int32_t unten = f.Y + HVBildort::FeldHoehe;
    zeichneKollektorkreis({f.X + HVBildort::FeldPufferVorlaufX, unten}, {f.X + HVBildort::FeldPufferRuecklaufX, unten});
  }
  zeichneSchwimmbad(l, 260, 90, true, FeldSB);
}

// The combined-store layout raised by 100 for the pool. The exchanger stands 70 left of the pool,
// not 90 as in the other two pool layouts.
void THalvornSystem::zeichneSBKombi(TPunkt, TPunkt& l) {
  TAbstractKomp* heizkreis = sucheKomponente(Heizkreis);
  platziere(heizkreis, {0, hoehe() - 410}, l);
  TAbstractKomp* kessel = sucheKomponente(Kessel);
  platziere(kessel, {l.X, hoehe() - 250}, l);
  TAbstractKomp* speicher = sucheKomponente(Kombispeicher);
  const TPunkt s = zeichneWarmwasser(l, 380, 300, kessel, speicher, nullptr, FeldSB);
  if (heizkreis != nullptr && kessel != nullptr && speicher != nullptr)
    zeichneKombiheizung(bild(), ort(heizkreis), ort(kessel), s);
  zeichneSchwimmbad(l, 250, 70, false, FeldSB);
}

void THalvornSystem::zeichneOrvatB(TPunkt, TPunkt& l) {
  // The heater's exchanger stands between its stand-by store and the
  // buffer, which meet it; the consumer above the heater meets its pipe.
  const int32_t h = hoehe();
  // 230 is the heater's height `H` in zeichneBereiter, so the heater ends at the scheme's bottom:
  // 450 - 230 = 220. The two numbers have to change together.
  const TPunkt bereiter{20, h - 230};
  platziere(sucheKomponente("THVWWBEREITERBIV3"), bereiter, l);
  // Saved because placing the consumer overwrites `l`, while the buffer must start at the heater's
  // right edge.
  const int32_t rechtsVomBereiter = l.X;
  platziere(sucheKomponente(Verbraucher),
            {bereiter.X + VerbraucherUeberBereiter.X, bereiter.Y + VerbraucherUeberBereiter.Y}, l);
  platziere(sucheKomponente(Orvatpuffer), {rechtsVomBereiter, h - 200}, l, false);
  platziere(sucheKomponente("THVKollektorfeld"), {l.X, h - 200}, l);
}

// Works in two coordinate systems: the parts are placed in those of the surrounding scheme,
// counted from `o`, while the pipes go into the heater's own picture, whose top left is `o`; hence
// the calls of `minus`. The heater's place is recorded even if no picture can be made, but `l`
// then stays unchanged.
void THalvornKomponente::zeichneBereiter(TPunkt o, TPunkt& l) {
  constexpr int32_t Breite = 430, Hoehe = 210, H = Hoehe + 20;
  setBild(nullptr);
  setPosition(Breite, Hoehe);
  erzeugeSchemabild();
  TKomponentenKennung k;
  getKennung(k);
  k.ZeichenX = o.X;
  k.ZeichenY = o.Y;
  setKennung(k);
  TBild* bild = getBild();
  if (bild == nullptr) return;  // no drawing backend
  const std::string zeilen[] = {"Tbrenner_mod\tHVKessel.bmp", "TexternerWT\thvWT1.bmp"};
  setzeExtrabitmaps(zeilen);
  // Place 1 the stand-by store, place 2 the solar preheating store.
  TKomponentenListe& plaetze = m_delegat->getUnterkomponenten();
  TAbstractKomp* bereitschaft = plaetze.size() > 1 ? plaetze[1].get() : nullptr;
  TAbstractKomp* vorwaerm = plaetze.size() > 2 ? plaetze[2].get() : nullptr;
  if (vorwaerm != nullptr) setzeAlternativesBild(*vorwaerm, "hvspeichermono.bmp");
  if (bereitschaft != nullptr) setzeAlternativesBild(*bereitschaft, "hvpufferspeicherorvat.bmp");
  TAbstractKomp* kessel = sucheKomponente(Kessel);
  for (TAbstractKomp* teil : {kessel, bereitschaft, vorwaerm}) setzeHalvorn(teil);
  TUrKomp* bereiter = SelbstAls<TUrKomp>(m_delegat.get());
  // If the delegate is no TUrKomp the span is empty, and `byte` answers false for any index: the
  // pipes are drawn without circulation and loop.
  const std::span<const uint8_t> bytes = bereiter != nullptr ? bereiter->Parameterbytes() : std::span<uint8_t>{};
  const auto byte = [&](size_t i) { return i < bytes.size() && bytes[i] != 0; };

  // The starting point in case there is no boiler; the preheating store then begins at o.X + 80.
  l = o;
  // 230 - 150 puts the boiler 80 below the heater's top. With the heater at Y 220 that is Y 300,
  // again 150 above the bottom of the scheme.
  const TPunkt kesselort{o.X, o.Y + H - 150};
  if (kessel != nullptr) kessel->initpaint(kesselort, l, true);
  const TPunkt q{l.X + 80, o.Y + 30};
  if (vorwaerm != nullptr) vorwaerm->initpaint(q, l, false);
  if (vorwaerm != nullptr) {
    if (kessel != nullptr) zeichneKesselanschluss(*bild, minus(kesselort, o), minus(q, o));
    zeichneVerbraucherleitung(*bild, VerbraucherUeberBereiter, minus(q, o), byte(ByteBereiterZirkulation));
  }
  // Must be reckoned before the stand-by store is placed, because that moves `l`; it is the
  // store's place in the heater's own picture.
  const TPunkt zweiter = minus({l.X + 40, q.Y}, o);
  if (bereitschaft != nullptr) bereitschaft->initpaint({l.X + 40, q.Y}, l, false);
  // The stand-by store takes the preheated water at its collector pair's
  // flow and the cold water at its return.
  if (vorwaerm != nullptr && bereitschaft != nullptr)
    zeichneSpeicherVorlauf(*bild, minus(q, o), {zweiter.X, zweiter.Y + HVBildort::PufferKollektorVorlaufY},
                           VerbraucherUeberBereiter.X + HVBildort::VerbraucherWarmwasserX,
                           byte(ByteBereiterSpeicherkreis));
  zeichneRuecklaufpfeil(*bild, {zweiter.X, zweiter.Y + HVBildort::PufferKollektorRuecklaufY});
  if (TAbstractKomp* tauscher = sucheKomponente(Tauscher)) tauscher->initpaint({l.X, l.Y - 180}, l, false);
  // Whatever part came last, the caller gets the heater's right edge, from which zeichneOrvatB
  // places the buffer.
  l.X = o.X + bild->Breite();
}
