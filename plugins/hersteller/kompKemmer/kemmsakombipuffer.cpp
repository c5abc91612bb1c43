/*
 * Describes Kemmer's combi-store system as one constant record and hands it to the shared base
 * class, which supplies all the behaviour.
 */
#include "plugins/hersteller/kompKemmer/kemmsakombipuffer.h"

#include "foundation/kern/uebersetzung.h"

namespace {

// The designators must keep the member order of TKombianlagenart, or the initialiser does not
// compile. Identitaetsklasse differs from KemmerKlasse in letter case, so an exact comparison of
// the two fails.
const TKombianlagenart Anlagenart{
    .Delegat = {"Solaranlagen", "Tsakombi", "TKemmSATYPKOMBIPUFFER", "kompKemmer"},
    .Registriert = KemmerKlasse,
    .Identitaetsklasse = "TKemmSATYPKOMBIPUFFER",
    .Hersteller = "Kemmer",
    .HerstellerNurVoll = false,
    .Typ = "KEMM",
    .TypNurTeil = false,
    .Merkmale = "FA=Kemmer;Hzg=1;WWSpAlt=0;KombiSp=1;WT=0;SB=0",
    .Markierung = 5,
    .MarkierungBeiInit = false,
    .Breite = 450,
    .Hoehe = 320,
    .Feldabstieg = 230,
    .Speicheraufstieg = 170,
    .Verbraucherversatz = 30,
    .Kesselaufstieg = 130,
    .Anschluss = TKombiAnschluss::B,
    .Werte = {30, 2, 8, 11},
    .Speicherbild = "Kemmerspeicher.bmp",
    .Pruefbericht = N_("QS-3015-K und QK-1206-K"),
    .Kombispeicherbeispiel = false,
};

}  // namespace

TKemmSAKombiPuffer::TKemmSAKombiPuffer() : THerstellerKombianlage(Anlagenart) {}
