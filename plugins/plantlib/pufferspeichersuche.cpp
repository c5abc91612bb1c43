// The store search of the buffer systems' quick design: the general tank
// of the template's volume from the store library.
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladedialog.h"
#include "plugins/plantlib/pufferanlagenbasis.h"

void TPufferanlage::suchePufferspeicher(const Vorgabesatz& vorgabe, TKlassenSatz& klassen, TAbstractKomp*& speicher,
                                        const std::string& speicheroptionen) {
  if (speicher == nullptr) return;
  const std::string firma =
      vorgabe.Speicherfirmenspez == 1 ? "FA=" + vorgabe.speicherhersteller.str() : std::string("FA=Standard");
  const TKomponentenKennung& kennung = *speicher->getKennungPtr();
  klassen.Klassengruppe = kennung.Klassengruppe.str();
  klassen.Klassenname = kennung.Klassenname.str();
  std::string optionen = speicheroptionen;
  if (optionen.find("FA=") == std::string::npos) optionen = firma + ";" + optionen;

  // Only a store of the general tanks' group is looked for by its volume in
  // their folder; another one is offered from the library as it is.
  const bool tank = GleichOhneGross(kennung.Klassengruppe.str(), "Speicher");
  const std::string ordner = tank ? MitPfadtrenner(Pfade().Komponentenpfad + UnterOrdner().PufferspeicherOrdner) : "";
  TLadeauftrag auftrag;
  auftrag.Ordner = ordner;
  auftrag.Kennung.Klassengruppe = klassen.Klassengruppe;
  auftrag.Kennung.Klassenname = klassen.Klassenname;
  auftrag.Optionsfilter = optionen;
  if (tank) auftrag.Vorgaben = "Volumen=" + ZahlTextPunkt(vorgabe.SpVolPuff * LiterProKubikmeter);
  std::string datei = Ladedialog() != nullptr ? RufeLadedialog(auftrag) : std::string();
  if (tank && !vorgabe.speicherdatei.str().empty()) datei = ordner + vorgabe.speicherdatei.str();

  if (datei.empty()) {
    MeldungsDialog(_("Speicher nicht gefunden:") + " " + kennung.Klassenname.str(), mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  ersetzeAusDateiMitMeldung(speicher, datei, false);
}
