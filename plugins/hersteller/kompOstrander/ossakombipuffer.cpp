/*
 * Defines Ostrander's system as a constant record for the shared base and overrides the
 * load-dialog entry, which picks a picture by store size and then lets the wrapped standard system
 * fill in the rest.
 */
#include "plugins/hersteller/kompOstrander/ossakombipuffer.h"

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"

namespace {

const TKombianlagenart Anlagenart{
    .Delegat = {"Solaranlagen", "Tsakombipuffer", "Tsakombipuffer", "kompOstrander"},
    .Registriert = OstranderKlasse,
    .Identitaetsklasse = "TOSSATYPKOMBIPUFFER",
    .Hersteller = "Ostrander",
    .HerstellerNurVoll = false,
    .Typ = "OSZ Kombi",
    .TypNurTeil = true,
    .Merkmale = "FA=Ostrander;Hzg=1;WWSpAlt=0;KombiSp=1;WT=0;SB=0",
    .Markierung = 3,
    .MarkierungBeiInit = true,
    .Breite = 450,
    .Hoehe = 320,
    .Feldabstieg = 210,
    .Speicheraufstieg = 130,
    .Verbraucherversatz = 20,
    .Kesselaufstieg = 100,
    .Anschluss = TKombiAnschluss::A,
    .Werte = {5, 100, 8, 0},
    .Speicherbild = "ostranderspeicher.bmp",
    .Pruefbericht = N_("QS-2611-O vom 12.03.2009 und QK-1450-O"),
    .Kombispeicherbeispiel = false,
};

}  // namespace

TOSSAKombiPuffer::TOSSAKombiPuffer() : THerstellerKombianlage(Anlagenart) {}

bool TOSSAKombiPuffer::getladeinfoZeile(Ladeinfo& info) {
  TKomponentenKennung k;
  // k is a local copy, so the changed BildnameFest takes effect only through setKennung.
  getKennung(k);
  k.BildnameFest = 1;
  setKennung(k);
  // The digits match anywhere in the name: "Kombi 650 L" selects the 650 picture, while "Kombi
  // 900" or an empty name selects the 900 one.
  const bool klein = k.Name.str().find("650") != std::string::npos;
  // The picture goes to the delegate, and before the call below, because the delegate is what
  // fills info.
  SelbstRef<TUrKomp>(*Delegat())
      .setBilddatei(klein ? "Ostrander Kombispeicheranlage 650" : "Ostrander Kombispeicheranlage 900");
  return Delegat()->getladeinfoZeile(info);
}
