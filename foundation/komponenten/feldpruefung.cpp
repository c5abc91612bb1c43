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

// The value beyond the field's limits, empty within them or without limits.
std::string grenzverstoss(const TNFeld& feld, double wert) {
  const double minimum = grenze(feld.Minimum), maximum = grenze(feld.Maximum);
  if (minimum == maximum) return {};
  if (wert < minimum) return _("Eingegebener Wert < ") + zahl(minimum);
  if (wert > maximum) return _("Eingegebener Wert > ") + zahl(maximum);
  return {};
}

bool istFeldbefund(const TErrorRec& f) { return f.Nummer == FehlerFeldwert || f.Nummer == HinweisFeldgrenze; }

// The finding of one value: a refusal (answers false) or a warning added to
// `fehler`, keyed by component and `schluessel`. The message names the
// field by its caption and, in brackets, by `klammer`.
bool befunde(const TNFeld& feld, double wert, const std::string& schluessel, const std::string& klammer,
             const std::string& komponente, TFehlerliste& fehler) {
  const std::string name = feldname(feld.Beschriftung);
  const std::string text = std::isfinite(wert) ? zahl(wert) : std::string("NaN");
  if (const std::string grund = Feldregelverstoss(feld, wert); !grund.empty()) {
    TErrorRec eintrag;
    ErrorRecSetzenFormat(eintrag, FehlerFeldwert,
                         N_("Komponente \"%s\", Feld \"%s\" (%s): der Wert %s ist nicht zulaEssig, %s"),
                         {komponente, name, klammer, text, grund}, komponente, schluessel);
    fehler.push_back(std::move(eintrag));
    return false;
  }
  if (const std::string grund = Feldgrenzenhinweis(feld, wert); !grund.empty()) {
    TErrorRec eintrag;
    ErrorRecSetzenFormat(eintrag, HinweisFeldgrenze,
                         N_("Komponente \"%s\", Feld \"%s\" (%s): der Wert %s liegt auSZerhalb der uEblichen Grenzen, "
                            "%s"),
                         {komponente, name, klammer, text, grund}, komponente, schluessel);
    fehler.push_back(std::move(eintrag));
  }
  return true;
}

}  // namespace

std::string Feldregelverstoss(const TNFeld& feld, double wert) {
  const TWertebereich& b = feld.Bereich;
  if (!std::isfinite(wert)) return _("keine Zahl");
  if (b.Enthaelt(TWertebereichArt::strengePruefung)) {
    if (const std::string grund = grenzverstoss(feld, wert); !grund.empty()) return grund;
  }
  if (!b.Enthaelt(TWertebereichArt::zero) && wert == 0.0) return _("0 ist als Eingabe nicht zulaEssig!");
  if (!b.Enthaelt(TWertebereichArt::negativ) && wert < 0.0) return _("Eingegebener Wert < ") + "0";
  if (!b.Enthaelt(TWertebereichArt::positiv) && wert > 0.0) return _("Eingegebener Wert > ") + "0";
  return {};
}

std::string Feldgrenzenhinweis(const TNFeld& feld, double wert) {
  if (feld.Bereich.Enthaelt(TWertebereichArt::strengePruefung) || !Feldregelverstoss(feld, wert).empty()) return {};
  return grenzverstoss(feld, wert);
}

bool PruefeFeldwerte(std::span<const TNFeld> felder, const std::byte* block, size_t groesse,
                     const std::string& komponente, TFehlerliste& fehler) {
  std::erase_if(fehler, [&](const TErrorRec& f) {
    return istFeldbefund(f) && f.Name1 == komponente &&
           std::any_of(felder.begin(), felder.end(), [&](const TNFeld& feld) { return f.Name2 == feld.Name; });
  });
  for (const TNFeld& feld : felder) {
    if (feld.Offset + groesseVon(feld.Typ) > groesse)
      throw std::logic_error(std::string("Feld ") + feld.Name + " liegt ausserhalb seines Parameterblocks");
    const double wert = LiesFeld(feld, block) * feld.Faktor;  // as the dialog shows it
    if (!befunde(feld, wert, feld.Name, feld.Name, komponente, fehler)) return false;
  }
  return true;
}

bool PruefeFeldwert(const TNFeld& feld, double wert, const std::string& ort, const std::string& komponente,
                    TFehlerliste& fehler) {
  const std::string schluessel = std::string(feld.Name) + "@" + ort;
  std::erase_if(fehler,
                [&](const TErrorRec& f) { return istFeldbefund(f) && f.Name1 == komponente && f.Name2 == schluessel; });
  return befunde(feld, wert, schluessel, ort.empty() ? std::string(feld.Name) : std::string(feld.Name) + ", " + ort,
                 komponente, fehler);
}

std::string KomponentenName(TAbstractKomp& komponente) {
  const TKomponentenKennung& kennung = *komponente.getKennungPtr();
  const std::string name = kennung.Name.str();
  return name.empty() ? kennung.Klassenname.str() : Uebersetze(name);
}

namespace {

void loescheFeldbefunde(TAbstractKomp& komponente) {
  std::erase_if(komponente.getFehlerliste(), istFeldbefund);
  for (TKomponentenPlatz& platz : komponente.getUnterkomponenten())
    if (platz) loescheFeldbefunde(*platz);
}

}  // namespace

std::string PruefeVorDemLauf(TAbstractKomp& system, std::vector<std::string>* hinweise) {
  loescheFeldbefunde(system);
  const bool bestanden = system.pruefeDaten(0);
  TFehlerliste alle;
  system.sammleFehler(&alle);
  if (hinweise != nullptr)
    for (const TErrorRec& f : alle)
      if (f.Nummer == HinweisFeldgrenze) hinweise->push_back(f.Meldung);
  if (bestanden) return {};
  const auto eintrag =
      std::find_if(alle.begin(), alle.end(), [](const TErrorRec& f) { return f.Nummer == FehlerFeldwert; });
  if (eintrag != alle.end()) return eintrag->Meldung;
  const auto erster =
      std::find_if(alle.begin(), alle.end(), [](const TErrorRec& f) { return f.Nummer != HinweisFeldgrenze; });
  if (erster != alle.end()) return erster->Meldung;
  return _("Die Daten der Anlage sind nicht vollstaEndig.");
}
