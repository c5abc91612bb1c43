/*
 * Supplies the constant data that turns the shared combi-system base into Lindqvist's system; the
 * class itself adds only a constructor.
 */
#include "plugins/hersteller/kompLindqvist/lqvsakombipuffer.h"

#include "foundation/kern/uebersetzung.h"

namespace {

// The wrapped standard class is Tsakombipuffer, where Kemmer's record names Tsakombi. The delegate
// entry spells the class as LindqvistKlasse does, while Identitaetsklasse has "Lqv" in mixed case,
// so keep the two spellings apart.
const TKombianlagenart Anlagenart{
    .Delegat = {"Solaranlagen", "Tsakombipuffer", "TLQVSATYPKOMBIPUFFER", "kompLindqvist"},
    .Registriert = LindqvistKlasse,
    .Identitaetsklasse = "TLqvSATYPKOMBIPUFFER",
    .Hersteller = "Lindqvist",
    .HerstellerNurVoll = false,
    .Typ = "Lqv",
    .TypNurTeil = false,
    .Merkmale = "FA=Lindqvist;Hzg=1;WWSpAlt=0;KombiSp=1;WT=0;SB=0",
    .Markierung = 7,
    .MarkierungBeiInit = true,
    .Breite = 450,
    .Hoehe = 320,
    .Feldabstieg = 230,
    .Speicheraufstieg = 160,
    .Verbraucherversatz = 12,
    .Kesselaufstieg = 150,
    .Anschluss = TKombiAnschluss::A,
    .Werte = {22, 90, 15, 0},
    .Speicherbild = "Lindqvistspeicher.bmp",
    .Pruefbericht = N_("QS-1934-L und QK-0588-L"),
    .Kombispeicherbeispiel = false,
};

}  // namespace

TLqvSAKombiPuffer::TLqvSAKombiPuffer() : THerstellerKombianlage(Anlagenart) {}
