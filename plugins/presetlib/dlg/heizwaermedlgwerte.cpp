/*
 * Checks a typed monthly value and supplies month abbreviations for the dialogs: parsing is left
 * to LiesGleitkommawert, and only the sign is judged here.
 */
#include "plugins/presetlib/dlg/heizwaermedlgwerte.h"

#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/presetlib/dlg/monatsgrid.h"

std::string PruefeMonatswert(const std::string& text, double& wert) {
  double gelesen = 0.0;
  if (std::string meldung = LiesGleitkommawert(text, gelesen); !meldung.empty()) return meldung;
  if (gelesen < 0.0) return Format(_("Der eingegebene Wert %s ist nicht groEsZer oder gleich Null!"), {text});
  // Reached only after both checks, so a refused text leaves the caller's `wert` as it was.
  wert = gelesen;
  return {};
}

std::string Monatskuerzel(int monat) {
  static const char* const kuerzel[12] = {N_("Jan"), N_("Feb"), N_("Mrz"), N_("Apr"), N_("Mai"), N_("Jun"),
                                          N_("Jul"), N_("Aug"), N_("Sep"), N_("Okt"), N_("Nov"), N_("Dez")};
  return monat >= 0 && monat < 12 ? Uebersetze(kuerzel[monat]) : std::string();
}
