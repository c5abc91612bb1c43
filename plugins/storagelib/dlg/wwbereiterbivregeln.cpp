/*
 * Works out, free of any widget, the numbers and texts that the charging dialogs show, so they can
 * be checked without a window; the functions keep no state.
 */
#include "plugins/storagelib/dlg/wwbereiterbivregeln.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

double VolumenstromAusAnteil(double anteil, double vMittel) { return anteil * vMittel; }

std::optional<double> AnteilAusVolumenstrom(double volumenstrom, double vMittel) {
  // Written as a negation so that NaN counts as unknown too.
  if (!(vMittel > 0)) return std::nullopt;
  return volumenstrom / vMittel;
}

std::string MittelstromText(double vMittel) { return ZahlMitTausendern(0, 1, vMittel) + " " + _("l/h"); }

std::string SchwellenstromText(double anteil, double vMittel) {
  return "( = " + MittelstromText(VolumenstromAusAnteil(anteil, vMittel)) + " )";
}

bool SchwellenBeimVerlassenFalsch(double ein, double aus) { return aus >= ein; }
bool SchwellenBeimUebernehmenFalsch(double ein, double aus) { return ein < aus; }

std::string SchwellenMeldung() { return _("Der Einschaltvolumenstrom muss groEsser sein als der Ausschaltvolumenstrom"); }

int32_t GanzeSekunden(double sekunden) {
  // std::clamp() would let NaN through, and converting it to an integer is undefined.
  if (std::isnan(sekunden)) return 0;
  constexpr double unten = std::numeric_limits<int32_t>::min();
  constexpr double oben = std::numeric_limits<int32_t>::max();
  // Rounded, then held to the range before the cast: 2.5 gives 3, 1e12 the largest int32_t.
  return static_cast<int32_t>(std::clamp(std::round(sekunden), unten, oben));
}

double AnteilAusReferenz(double volumenstrom, double referenz) {
  return referenz != 0 ? volumenstrom / referenz : 0.5;
}

std::string ReferenzstromText(double referenz) { return ZahlMitTausendern(0, 2, referenz) + " " + _("l/h"); }
