/*
 * Checks and converts single values for the weather dialog, in free functions that share no state.
 * Numbers are read and written by the program's formatting helpers. A refused wind speed returns
 * its message and leaves the output argument unchanged.
 */
#include "plugins/presetlib/dlg/wetterdlgwerte.h"

#include <cmath>
#include <filesystem>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/presetlib/dlg/monatsgrid.h"

namespace {

constexpr double GradProRad = 180.0 / 3.14159265358979323846;

std::string gradtext(double grad) { return ZahlMitTausendern(1, 1, grad) + " " + _("GGG"); }

}  // namespace

std::string PruefeWindgeschwindigkeit(const std::string& text, double& wert) {
  double gelesen = 0.0;
  if (std::string meldung = LiesGleitkommawert(text, gelesen); !meldung.empty()) return meldung;
  if (gelesen < 0.0 || gelesen > WindMaximum)
    return Format(_("Der eingegebene Wert %s liegt ausswerhalb der zulaEssigen Werte von %f bis %f"),
                  {text, 0.0, WindMaximum});
  wert = gelesen;
  return {};
}

std::string ProjektStandort(const std::string& projektordner) {
  for (const std::string& zeile : LeseZeilen(MitPfadtrenner(projektordner) + "projectdata.prj")) {
    // Only the first '=' separates, so "e018=A=B" yields "A=B". The first matching line wins.
    const size_t gleich = zeile.find('=');
    if (gleich != std::string::npos && Trim(zeile.substr(0, gleich)) == "e018") return Trim(zeile.substr(gleich + 1));
  }
  return {};
}

std::string StandortAusDatensatz(const std::string& name) {
  std::string standort = Trim(name);
  // The length check keeps a lone quote from counting as both ends, where size() - 2 would wrap
  // around.
  if (standort.size() >= 2 && standort.front() == '"' && standort.back() == '"')
    standort = Trim(standort.substr(1, standort.size() - 2));
  return standort;
}

bool AuslegungstemperaturSpeicherbar(const std::string& datei) {
  // Upper-casing first makes ".wbv" and ".WBV" equal.
  return Grossbuchstaben(std::filesystem::path(datei).extension().string()) == ".WBV";
}

std::string Breitengradtext(double breite) { return gradtext(breite * GradProRad); }

std::string Laengengradtext(double laenge) {
  const double grad = laenge * GradProRad;
  const std::string seite = Laengenseite(grad);
  // Without a side a plain 0.0 is printed, so a tiny negative longitude shows no minus sign.
  return seite.empty() ? gradtext(0.0) : gradtext(std::abs(grad)) + " " + seite;
}
