/*
 * Puts one combi-store system together from a constant record of identity, features, picture
 * measures and texts, and leaves all behaviour to THerstellerKombianlage.
 */
#include "plugins/hersteller/kompDressel/dresakombipuffer.h"

#include "foundation/kern/uebersetzung.h"

namespace {

// The string "TDRESATYPKOMBIPUFFER" reaches this record three times, twice as a literal and once
// through DresselKlasse, so a change of the class name has to touch all of them.
const TKombianlagenart Anlagenart{
    .Delegat = {"Solaranlagen", "Tsakombi", "TDRESATYPKOMBIPUFFER", "kompDressel"},
    .Registriert = DresselKlasse,
    .Identitaetsklasse = "TDRESATYPKOMBIPUFFER",
    .Hersteller = "Dressel",
    .HerstellerNurVoll = false,
    .Typ = "DRE",
    .TypNurTeil = false,
    .Merkmale = "FA=Dressel;Hzg=1;WWSpAlt=0;KombiSp=1;WT=0;SB=0",
    .Markierung = 4,
    .MarkierungBeiInit = false,
    .Breite = 450,
    .Hoehe = 340,
    .Feldabstieg = 210,
    .Speicheraufstieg = 150,
    .Verbraucherversatz = 0,
    .Kesselaufstieg = 130,
    .Anschluss = TKombiAnschluss::B,
    .Werte = {25, 1, 28, 7},
    .Speicherbild = "Dresselspeicher.bmp",
    .Pruefbericht = N_("QS-1822-D und QK-0741-D"),
    .Kombispeicherbeispiel = true,
};

}  // namespace

TDreSAKombiPuffer::TDreSAKombiPuffer() : THerstellerKombianlage(Anlagenart) {}
