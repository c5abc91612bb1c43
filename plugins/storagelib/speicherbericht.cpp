/*
 * Writes the opening rows of a tank's report section: the head, a block's start, its column heads
 * and its connection rows. Calls that take `felder` begin a row there, and the Ergaenzen calls add
 * to the row begun last, so the call order decides where a cell lands.
 */
#include "plugins/storagelib/speicherbericht.h"

#include "foundation/berichte/berichtbild.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/zeichnen.h"

void SchreibeSpeicherkopf(TBerichtSchreiber& s, pugi::xml_node felder, TAbstractKomp& speicher, const char* leer1,
                          const std::string& hersteller) {
  const TKomponentenKennung& kennung = *speicher.getKennungPtr();
  const std::string bild = GespeichertesBerichtsbild(speicher.getBild(), &speicher, kennung.Klassenname.str());
  s.XMLZeile(felder, "Titel", Uebersetze(kennung.Name.str()), "LL_TEXT");
  s.XMLZeileErgaenzen("Bild", bild, "LL_IMAGE");
  s.XMLZeileErgaenzen("leer1", leer1, "LL_TEXT");
  // The manufacturer goes in untranslated, unlike the name and the type, which are looked up as
  // message ids.
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Hersteller")), hersteller);
  s.XMLTextWert(felder, MitDoppelpunkt(_("Typ")), Uebersetze(kennung.Typ.str()));
}

void SchreibeBlockanfang(TBerichtSchreiber& s, pugi::xml_node felder, const char* leer, const char* titel) {
  s.XMLZeile(felder, "leer", leer, "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", MitDoppelpunkt(Uebersetze(titel)), "LL_TEXT");
}

// Takes no node because it extends the writer's current row, so a row must have been begun before
// the call.
void SchreibeSpaltenkoepfe(TBerichtSchreiber& s, const char* zweite) {
  s.XMLText1Wert1Wert2Ergaenzen("", MitDoppelpunkt(_("HoEhe")), MitDoppelpunkt(Uebersetze(zweite)));
}

void SchreibeAnschlusszeile(TBerichtSchreiber& s, pugi::xml_node felder, const char* label, double hoehe,
                            double verlust) {
  s.XMLText1Wert1Wert2(felder, MitDoppelpunkt(Uebersetze(label)), WertMitEinheit("PP", -1, hoehe),
                       WertMitEinheit("spVer", -1, verlust));
}
