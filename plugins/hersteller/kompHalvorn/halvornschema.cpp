// halvornschema.cpp: the schemes of Halvorn's systems and of its hot-water
// heater: each part placed at its point in Halvorn's layout (a part's
// initpaint leaves its lower right corner in `l`, from which the next
// point is taken) and joined to its neighbours by Halvorn's pipes.
#include <string>
#include <vector>

#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/hersteller/kompHalvorn/halvornkomponente.h"
#include "plugins/hersteller/kompHalvorn/halvornleitungen.h"
#include "plugins/hersteller/kompHalvorn/halvornsystem.h"

namespace {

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

// The system's record: the consumer's circulation (20) and the loop
// between the two hot-water stores (21 or 22; the pool systems: their
// exchanger, 21).
constexpr size_t ByteZirkulation = 20, ByteSpeicherkreis = 21, ByteSpeicherkreis2 = 22, ByteTauscher = 21;
// The heater's record: the consumer's circulation and the loop between
// its stores.
constexpr size_t ByteBereiterZirkulation = 32, ByteBereiterSpeicherkreis = 34;

void setzeHalvorn(TAbstractKomp* k) {
  if (TUrKomp* urkomp = SelbstAls<TUrKomp>(k)) urkomp->setSystemFirmenkennung(HalvornKurz);
}

TPunkt minus(TPunkt a, TPunkt b) { return {a.X - b.X, a.Y - b.Y}; }

}  // namespace

void THalvornSystem::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(m_typ.Breite, m_typ.Hoehe);
  erzeugeSchemabild();
  if (getBild() == nullptr) return;  // no drawing backend: nothing to place
  const std::vector<std::string> zeilen(m_typ.Bilder.begin(), m_typ.Bilder.end());
  setzeExtrabitmaps(zeilen);
  for (const char* klasse : {Kessel, Speicherbiv, Heizungspuffer, Orvatpuffer, Kombispeicher})
    setzeHalvorn(sucheKomponente(klasse));
  (this->*m_typ.Zeichne)(ursprung, untenRechts);
}

void THalvornSystem::platziere(TAbstractKomp* k, TPunkt p, TPunkt& l, bool flag) {
  if (k != nullptr) k->initpaint(p, l, flag);
}

void THalvornSystem::zeichneWarmwasser(TPunkt& l, int32_t verbraucherHoehe, int32_t speicherHoehe,
                                       TAbstractKomp* speicher, TAbstractKomp* zweiter, const char* feld) {
  const int32_t h = hoehe();
  platziere(sucheKomponente(Verbraucher), {l.X, h - verbraucherHoehe}, l);
  const TPunkt q{l.X, h - speicherHoehe};
  zeichneVerbraucherleitung(bild(), l, parameterbyte(ByteZirkulation) != 0);
  platziere(speicher, q, l, false);
  if (zweiter != nullptr) {
    const bool kreis = parameterbyte(ByteSpeicherkreis) != 0 || parameterbyte(ByteSpeicherkreis2) != 0;
    zeichneSpeicherVorlauf(bild(), l, kreis);
    platziere(zweiter, {l.X + 40, q.Y}, l, false);
  }
  zeichneRuecklaufpfeil(bild(), l);
  platziere(sucheKomponente(feld), {l.X, q.Y}, l);
}

void THalvornSystem::zeichneSchwimmbad(TPunkt& l, int32_t poolabstand, int32_t tauscherversatz, bool tauscherFlag) {
  TPunkt q{l.X - 320, l.Y + poolabstand};
  platziere(sucheKomponente(Schwimmbad), q, l);
  q = {q.X - tauscherversatz, q.Y + 40};
  TAbstractKomp* tauscher = sucheKomponente(Tauscher);
  platziere(tauscher, q, l, tauscherFlag);
  // Without its exchanger the pool system shows none.
  if (tauscher != nullptr && parameterbyte(ByteTauscher) == 0) tauscher->setBild(NeuesBild(1, 1));
}

void THalvornSystem::zeichneTypA(TPunkt, TPunkt& l) {
  platziere(sucheKomponente(Kessel), {0, hoehe() - 150}, l);
  zeichneKesselanschlussA(bild(), l);
  zeichneWarmwasser(l, 280, 200, sucheKomponente(Speicherbiv), nullptr, "THVKollektorfeld");
}

void THalvornSystem::zeichneKombi(TPunkt, TPunkt& l) {
  platziere(sucheKomponente(Heizkreis), {0, hoehe() - 310}, l);
  zeichneKombiVerbindung(bild(), l);
  platziere(sucheKomponente(Kessel), {l.X, hoehe() - 150}, l);
  zeichneKesselanschlussA(bild(), l);
  zeichneWarmwasser(l, 280, 200, sucheKomponente(Kombispeicher), nullptr, "THVKollektorfeld");
}

void THalvornSystem::zeichneTypAHzg(TPunkt, TPunkt& l) {
  const int32_t h = hoehe();
  TAbstractKomp* puffer = sucheKomponente(Heizungspuffer);
  if (puffer == nullptr) puffer = sucheKomponente(Orvatpuffer);
  platziere(puffer, {20, h - 220}, l, false);
  zeichneKollektorkreisleitung(bild(), {0, h - 20});
  platziere(sucheKomponente(Heizkreis), {l.X, h - 340}, l);
  platziere(sucheKomponente(Kessel), {l.X, h - 170}, l);
  zeichneKesselanschlussA(bild(), l);
  zeichneWarmwasser(l, 300, 220, sucheKomponente(Speicherbiv), nullptr, "THVkollektorfelder2WT");
}

void THalvornSystem::zeichneTypB(TPunkt, TPunkt& l) {
  // The two hot-water stores of places 3 and 4, the first with the
  // single-coil picture.
  TAbstractKomp* s1 = platz(3);
  TAbstractKomp* s2 = platz(4);
  setzeHalvorn(s1);
  setzeHalvorn(s2);
  if (s1 != nullptr) setzeAlternativesBild(*s1, Monobild);
  platziere(sucheKomponente(Kessel), {20, hoehe() - 150}, l);
  zeichneKesselanschlussB(bild(), l);
  zeichneWarmwasser(l, 280, 200, s1, s2, "THVKollektorfeld");
}

void THalvornSystem::zeichneTypBHzg(TPunkt, TPunkt& l) {
  const int32_t h = hoehe();
  TAbstractKomp* s1 = platz(4);
  TAbstractKomp* s2 = platz(5);
  setzeHalvorn(s1);
  setzeHalvorn(s2);
  if (s1 != nullptr) setzeAlternativesBild(*s1, Monobild);
  platziere(sucheKomponente(Heizungspuffer), {20, h - 220}, l, false);
  zeichneKollektorkreisleitung(bild(), {0, h - 20});
  platziere(sucheKomponente(Heizkreis), {l.X, h - 340}, l);
  platziere(sucheKomponente(Kessel), {l.X, h - 170}, l);
  zeichneKesselanschlussB(bild(), l);
  zeichneWarmwasser(l, 300, 220, s1, s2, "THVkollektorfelder2WT");
}

void THalvornSystem::zeichneSBTypA(TPunkt, TPunkt& l) {
  platziere(sucheKomponente(Kessel), {0, hoehe() - 250}, l);
  zeichneKesselanschlussA(bild(), l);
  zeichneWarmwasser(l, 380, 300, sucheKomponente(Speicherbiv), nullptr, "THVKollektorfelderSB");
  zeichneSchwimmbad(l, 250, 90, true);
}

void THalvornSystem::zeichneSBTypAHzg(TPunkt, TPunkt& l) {
  const int32_t h = hoehe();
  platziere(sucheKomponente(Heizungspuffer), {20, h - 320}, l, false);
  zeichneKollektorkreisleitung(bild(), {0, h - 120});
  platziere(sucheKomponente(Heizkreis), {l.X, h - 440}, l);
  platziere(sucheKomponente(Kessel), {l.X, h - 270}, l);
  zeichneKesselanschlussA(bild(), l);
  zeichneWarmwasser(l, 400, 320, sucheKomponente(Speicherbiv), nullptr, "THVKollektorfelderSB");
  zeichneSchwimmbad(l, 260, 90, true);
}

void THalvornSystem::zeichneSBKombi(TPunkt, TPunkt& l) {
  platziere(sucheKomponente(Heizkreis), {0, hoehe() - 410}, l);
  zeichneKombiVerbindung(bild(), l);
  platziere(sucheKomponente(Kessel), {l.X, hoehe() - 250}, l);
  zeichneKesselanschlussA(bild(), l);
  zeichneWarmwasser(l, 380, 300, sucheKomponente(Kombispeicher), nullptr, "THVKollektorfelderSB");
  zeichneSchwimmbad(l, 250, 70, false);
}

void THalvornSystem::zeichneOrvatB(TPunkt o, TPunkt& l) {
  const int32_t h = hoehe();
  platziere(sucheKomponente("THVWWBEREITERBIV3"), {20, h - 230}, l);
  const int32_t rechtsVomBereiter = l.X;
  platziere(sucheKomponente(Verbraucher), {o.X + 80, h - 290}, l);
  platziere(sucheKomponente(Orvatpuffer), {rechtsVomBereiter, h - 200}, l, false);
  platziere(sucheKomponente("THVKollektorfeld"), {l.X, h - 200}, l);
}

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
  const std::span<const uint8_t> bytes = bereiter != nullptr ? bereiter->Parameterbytes() : std::span<uint8_t>{};
  const auto byte = [&](size_t i) { return i < bytes.size() && bytes[i] != 0; };

  l = o;
  if (kessel != nullptr) kessel->initpaint({o.X, o.Y + H - 150}, l, true);
  zeichneKesselanschlussB(*bild, minus(l, o));
  const TPunkt q{l.X + 80, o.Y + 30};
  zeichneVerbraucherleitung(*bild, {160, 0}, byte(ByteBereiterZirkulation));
  if (vorwaerm != nullptr) vorwaerm->initpaint(q, l, false);
  zeichneSpeicherVorlauf(*bild, minus(l, o), byte(ByteBereiterSpeicherkreis));
  if (bereitschaft != nullptr) bereitschaft->initpaint({l.X + 40, q.Y}, l, false);
  zeichneRuecklaufpfeil(*bild, minus(l, o));
  if (TAbstractKomp* tauscher = sucheKomponente(Tauscher)) tauscher->initpaint({l.X, l.Y - 180}, l, false);
  l.X = o.X + bild->Breite();
}
