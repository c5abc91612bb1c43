#include "foundation/komponenten/feldpruefung.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/kennung.h"

namespace {

size_t groesseVon(TFeldtyp typ) { return typ == TFeldtyp::Double ? sizeof(double) : 4; }

double grenze(const char* text) {
  double wert = 0.0;
  return text != nullptr && LiesZahlGanz(text, '.', wert) ? wert : 0.0;
}

std::string zahl(double wert) { return Format("%.6g", {wert}); }

// A caption as a name: without the colon and blanks a label ends with.
std::string feldname(const char* beschriftung) {
  std::string name = Trim(Uebersetze(beschriftung));
  while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
  return name;
}

}  // namespace

std::string Feldregelverstoss(const TNFeld& feld, double wert) {
  const TWertebereich& b = feld.Bereich;
  if (!std::isfinite(wert)) return _("keine Zahl");
  const double minimum = grenze(feld.Minimum), maximum = grenze(feld.Maximum);
  if (b.Enthaelt(TWertebereichArt::strengePruefung) && minimum != maximum) {
    if (wert < minimum) return _("Eingegebener Wert < ") + zahl(minimum);
    if (wert > maximum) return _("Eingegebener Wert > ") + zahl(maximum);
  }
  if (!b.Enthaelt(TWertebereichArt::zero) && wert == 0.0) return _("0 ist als Eingabe nicht zulaEssig!");
  if (!b.Enthaelt(TWertebereichArt::negativ) && wert < 0.0) return _("Eingegebener Wert < ") + "0";
  if (!b.Enthaelt(TWertebereichArt::positiv) && wert > 0.0) return _("Eingegebener Wert > ") + "0";
  return {};
}

bool PruefeFeldwerte(std::span<const TNFeld> felder, const std::byte* block, size_t groesse,
                     const std::string& komponente, TFehlerliste& fehler) {
  std::erase_if(fehler, [](const TErrorRec& f) { return f.Nummer == FehlerFeldwert; });
  for (const TNFeld& feld : felder) {
    if (feld.Offset + groesseVon(feld.Typ) > groesse)
      throw std::logic_error(std::string("Feld ") + feld.Name + " liegt ausserhalb seines Parameterblocks");
    const double wert = LiesFeld(feld, block) * feld.Faktor;  // as the dialog shows it
    const std::string grund = Feldregelverstoss(feld, wert);
    if (grund.empty()) continue;
    TErrorRec eintrag;
    ErrorRecSetzenFormat(eintrag, FehlerFeldwert,
                         N_("Komponente \"%s\", Feld \"%s\" (%s): der Wert %s ist nicht zulaEssig, %s"),
                         {komponente, feldname(feld.Beschriftung), std::string(feld.Name),
                          std::isfinite(wert) ? zahl(wert) : std::string("NaN"), grund},
                         komponente, feld.Name);
    fehler.push_back(std::move(eintrag));
    return false;
  }
  return true;
}

std::string KomponentenName(TAbstractKomp& komponente) {
  const TKomponentenKennung& kennung = *komponente.getKennungPtr();
  const std::string name = kennung.Name.str();
  return name.empty() ? kennung.Klassenname.str() : Uebersetze(name);
}

std::string PruefeVorDemLauf(TAbstractKomp& system) {
  if (system.pruefeDaten(0)) return {};
  TFehlerliste alle;
  system.sammleFehler(&alle);
  const auto eintrag =
      std::find_if(alle.begin(), alle.end(), [](const TErrorRec& f) { return f.Nummer == FehlerFeldwert; });
  if (eintrag != alle.end()) return eintrag->Meldung;
  if (const TErrorRec* erster = system.getErsterFehler()) return erster->Meldung;
  return _("Die Daten der Anlage sind nicht vollstaEndig.");
}
