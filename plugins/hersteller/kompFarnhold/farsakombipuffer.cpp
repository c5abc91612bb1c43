/*
 * Describes a second combi-store system by a constant record that the constructor passes to
 * THerstellerKombianlage, without adding behaviour.
 */
#include "plugins/hersteller/kompFarnhold/farsakombipuffer.h"

#include "foundation/kern/uebersetzung.h"

namespace {

// Hersteller and Merkmale are null, so the record carries neither a manufacturer nor a feature
// string, while Typ is still filled. The class name stands here as two literals and once through
// FarnholdKlasse, and the three have to agree.
const TKombianlagenart Anlagenart{
    .Delegat = {"Solaranlagen", "Tsakombi", "TFARSATYPKOMBIPUFFER", "kompFarnhold"},
    .Registriert = FarnholdKlasse,
    .Identitaetsklasse = "TFARSATYPKOMBIPUFFER",
    .Hersteller = nullptr,
    .HerstellerNurVoll = false,
    .Typ = "FAR",  // the standard system names none for a manufacturer's class
    .TypNurTeil = false,
    .Merkmale = nullptr,
    .Markierung = 1,
    .MarkierungBeiInit = false,
    .Breite = 450,
    .Hoehe = 320,
    .Feldabstieg = 230,
    .Speicheraufstieg = 120,
    .Verbraucherversatz = 30,
    .Kesselaufstieg = 100,
    .Anschluss = TKombiAnschluss::B,
    .Werte = {30, 2, 18, 11},
    .Speicherbild = "Farnholdspeicher.bmp",
    .Pruefbericht = N_("QS-2480-F und QK-1119-F"),
    .Kombispeicherbeispiel = false,
};

}  // namespace

TFarSAKombiPuffer::TFarSAKombiPuffer() : THerstellerKombianlage(Anlagenart) {}
