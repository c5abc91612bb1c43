/*
 * Holds the constant record of Tavrin's combi-store system and passes it to the shared base, which
 * does the work.
 */
#include "plugins/hersteller/kompTavrin/tavsakombipuffer.h"

#include "foundation/kern/uebersetzung.h"

namespace {

// Registered name, delegate entry and Identitaetsklasse are spelled alike here. Merkmale is null
// rather than an option string, so code reading this field must allow for null before treating it
// as text.
const TKombianlagenart Anlagenart{
    .Delegat = {"Solaranlagen", "Tsakombipuffer", "TTAVSATYPKOMBIPUFFER", "kompTavrin"},
    .Registriert = TavrinKlasse,
    .Identitaetsklasse = "TTAVSATYPKOMBIPUFFER",
    .Hersteller = "Tavrin",
    .HerstellerNurVoll = true,
    .Typ = "TAV",  // the standard system names none for a manufacturer's class
    .TypNurTeil = false,
    .Merkmale = nullptr,
    .Markierung = 6,
    .MarkierungBeiInit = false,
    .Breite = 450,
    .Hoehe = 320,
    .Feldabstieg = 230,
    .Speicheraufstieg = 130,
    .Verbraucherversatz = 10,
    .Kesselaufstieg = 120,
    .Anschluss = TKombiAnschluss::A,
    .Werte = {22, 90, 15, 0},
    .Speicherbild = "Tavrinspeicher.bmp",
    .Pruefbericht = N_("QS-2107-T und QK-0913-T"),
    .Kombispeicherbeispiel = false,
};

}  // namespace

TTavSAKombiPuffer::TTavSAKombiPuffer() : THerstellerKombianlage(Anlagenart) {}
