/*
 * Turns the lines of a table into saved variant files, using one variant as the workbench for all
 * of them. The outer function finds the header, parses each line into a fresh record and keeps the
 * tally; the inner one builds the system, hands it to the variant, applies the record and saves. A
 * failure is logged and counted at its own line, so the loop goes on with the next.
 */
#include "app/projekte/schablonenerzeugung.h"

#include <exception>
#include <optional>
#include <vector>

#include "app/projekte/variante.h"
#include "foundation/anlagen/schablonentabelle.h"
#include "foundation/einstellungen/einstellungen.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/ladeinfo.h"

namespace {

// The company option at the end of the identity's option text.
void setzeFirmenoption(TAbstractKomp& anlage, const std::string& hersteller) {
  TKomponentenKennung kennung{};
  anlage.getKennung(kennung);
  std::string optionen = kennung.Optionen.str();
  // The separator is added only where it is missing: "A=1" becomes "A=1;FA=...", "A=1;" gets no
  // second one, and an empty text starts directly with "FA=".
  if (!optionen.empty() && optionen.back() != ';') optionen += ';';
  kennung.Optionen = optionen + "FA=" + hersteller;
  anlage.setKennung(kennung);
}

// One template from its record; false, reported, when its class cannot be
// made. Exceptions pass to the caller.
bool erzeugeSchablone(TVariante& variante, Vorgabesatz& satz, const std::string& name,
                      const std::function<void()>& signalton) {
  const std::string klasse = satz.KlassenName.str();
  TKomponentenPlatz anlage(ErzeugeKomponente(StandardAnlagengruppe, klasse));
  if (!anlage) {
    SchreibeLog(Format(_("Es kann kein Anlagenobjekt mit Klassengruppe = \"%s\" und Klassenname = \"%s\" erzeugt "
                         "werden!"),
                       {StandardAnlagengruppe, klasse}));
    return false;
  }
  // Until SetzeAnlage the new system belongs to this function alone, so an exception during set-up
  // leaves the variant with its previous one.
  anlage->getKennungPtr()->Name = name;
  anlage->init(true, name, variante.Fenster(), nullptr, 0, 0);
  setzeFirmenoption(*anlage, satz.Hersteller.str());

  // The table's name may hold characters a file name must not.
  const std::string datei = GueltigerDateiname(name) + ".var";
  variante.SetzeVariantendatei(datei);
  variante.SetzeAnlage(anlage.release());  // prepared: vorausrechne, initrechne, initpaint
  // After release() the local holder is empty, so the system is reached through the variant from
  // here on.
  TAbstractKomp& neu = *variante.Anlage();
  variante.Anzeige().VerarbeiteNachrichten();
  // The mode decides what the pointer must refer to: the whole record for 2 to 4, the short code
  // alone for 5.
  for (const int32_t modus : {2, 3, 4}) neu.setzedefaultwerte(modus, &satz);
  variante.PruefeRechenbereit();
  variante.Anzeige().ZeichneAnlageNeu();
  neu.setzedefaultwerte(5, &satz.Kurzzeichen);
  // The filled record is not read afterwards; the call is made for its effect on the system.
  Ladeinfo bild;  // makes the system's picture
  neu.getladeinfoZeile(bild);
  variante.Anzeige().VerarbeiteNachrichten();

  // Path and name are joined as plain text, so Schablonenpfad has to end with a separator. An
  // exception here skips the signal and the success count.
  variante.SpeichereVariante(Pfade().Schablonenpfad + datei);
  if (signalton) signalton();
  return true;
}

}  // namespace

TSchablonenbilanz ErzeugeSchablonenAusTabelle(TVariante& variante, const std::string& tabelle,
                                              const std::function<void()>& signalton) {
  // Kopfzeile stays false for a missing table as well as for a missing header, so Erfolgreich() is
  // false in both cases. A table with a header but no template lines counts as successful, with
  // zero made.
  TSchablonenbilanz bilanz;
  if (!IstDatei(tabelle)) {
    SchreibeLog(_("Datei nicht gefunden: ") + tabelle);
    return bilanz;
  }
  const std::vector<std::string> zeilen = LeseZeilen(tabelle);
  const std::optional<size_t> kopfzeile = SchablonenKopfzeile(zeilen);
  if (!kopfzeile) {
    SchreibeLog(_("Kurzzeichen-Zeile nicht gefunden"));
    return bilanz;
  }
  bilanz.Kopfzeile = true;
  const std::vector<std::string> kopf = SchablonenFelder(zeilen[*kopfzeile]);
  for (size_t i = *kopfzeile + 1; i < zeilen.size(); ++i) {
    const std::vector<std::string> felder = SchablonenFelder(zeilen[i]);
    // Lines that are no template lines enter neither counter.
    if (!IstSchablonenzeile(felder)) continue;
    const std::string name = SchablonenDateiname(felder);
    Vorgabesatz satz{};
    if (!ParseSchablonenZeile(kopf, felder, satz)) {
      SchreibeLog(_("Fehler beim Parametrieren von ") + name);
      ++bilanz.Fehlgeschlagen;
      continue;
    }
    // Caught per line. When the error comes after SetzeAnlage, the variant keeps this line's
    // unfinished system until a later line replaces it.
    try {
      if (erzeugeSchablone(variante, satz, name, signalton))
        ++bilanz.Erzeugt;
      else
        ++bilanz.Fehlgeschlagen;
    } catch (const std::exception& e) {
      SchreibeLog(_("Fehler beim Erstellen der Schablone: ") + satz.Kurzzeichen.str() + " - " + name + "\n" + e.what());
      ++bilanz.Fehlgeschlagen;
    }
  }
  return bilanz;
}
