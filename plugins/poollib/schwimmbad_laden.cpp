// The pool's stored block: the predecessor of format 1001 and older, and the
// check of the choices a loaded block holds, which index the pool's tables
// and name lists.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/kern/formatierung.h"
#include "foundation/komponenten/kennunglesen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/poollib/schwimmbad.h"

namespace {

constexpr int32_t LetzteVersionVorgaenger = 1001;
constexpr int32_t GroesseVorgaenger = 759;  // [bytes], the start of today's block

}  // namespace

void TSchwimmbad::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                        TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  pruefeAuswahlen();
}

void TSchwimmbad::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  if (Kennung.Version > LetzteVersionVorgaenger) {
    TStdKomp::konvertieren(wert, gespeicherteGroesse, puffer);
    return;
  }
  const size_t vorhanden = puffer.Gueltig() > puffer.Position() ? puffer.Gueltig() - puffer.Position() : 0;
  if (gespeicherteGroesse < GroesseVorgaenger || static_cast<size_t>(gespeicherteGroesse) > vorhanden)
    KomponentendatenBeschaedigt(Format("\"%s\" nennt einen Parameterblock von %d Bytes (%d vorhanden, mindestens %d)",
                                       {Kennung.Name.str(), gespeicherteGroesse, vorhanden, GroesseVorgaenger}));
  setzedefaultwerte(0, nullptr);
  puffer.Lese(&Parameter, GroesseVorgaenger);
  puffer.Ueberspringe(static_cast<size_t>(gespeicherteGroesse - GroesseVorgaenger));
}

void TSchwimmbad::pruefeAuswahlen() const {
  const SchwimmbadParameter& p = Parameter;
  struct TAuswahl {
    const char* Name;
    int32_t Wert, Hoechstens;
  };
  const TAuswahl auswahlen[] = {
      {"Abdeckungsart", p.abdeckungsart, 6}, {"Fliesenfarbe", p.fliesenfarbe, 3},
      {"Lage", p.lage, 3},                   {"Windschutz", p.windschutz, 2},
      {"Beckenform", p.beckenform, 2},       {"Solare Anrechnung", p.solarAnrechnung, 2},
  };
  for (const TAuswahl& a : auswahlen)
    if (a.Wert < 0 || a.Wert > a.Hoechstens)
      KomponentendatenBeschaedigt(Format("\"%s\": %s %d liegt nicht zwischen 0 und %d",
                                         {Kennung.Name.str(), std::string(a.Name), a.Wert, a.Hoechstens}));
}
