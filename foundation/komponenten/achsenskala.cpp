/*
 * Scales value axes in three separate steps: SkaliereAchse widens a range to whole major steps,
 * Gitterwerte lists the ticks inside a range, and FormatiereAchsenwert turns a tick into text with
 * the decimals from AchsenDezimalen. A caller feeds the major step from the first into the other
 * two. Nothing is kept between calls.
 */
#include "foundation/komponenten/achsenskala.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "foundation/einheiten/einheiten.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"

namespace {

bool endlich(std::initializer_list<double> werte) {
  return std::all_of(werte.begin(), werte.end(), [](double w) { return std::isfinite(w); });
}

// Inserts the thousands separator into the integer digits of a fixed text.
std::string mitTausendern(const std::string& text, char dezimal, char tausender) {
  const size_t anfang = (!text.empty() && text[0] == '-') ? 1 : 0;
  size_t ende = text.find(dezimal);
  if (ende == std::string::npos) ende = text.size();
  std::string ergebnis = text.substr(0, anfang);
  for (size_t i = anfang; i < ende; ++i) {
    ergebnis += text[i];
    const size_t rest = ende - i - 1;
    // rest counts the digits still to come: in 1234567 a separator follows the 1 and the 4, and
    // none follows the last digit.
    if (rest > 0 && rest % 3 == 0) ergebnis += tausender;
  }
  ergebnis += text.substr(ende);
  return ergebnis;
}

}  // namespace

void SkaliereAchse(TAchsenteilung& b, double faktor) {
  const auto rueckfall = [&b] {
    b.Hauptintervall = 10;
    b.Nebenintervall = 0;
    b.Maximum = 2;
    b.Minimum = 1;
  };
  if (faktor == 0.0 || !endlich({faktor, b.Minimum, b.Maximum})) return rueckfall();
  const double hi = b.Maximum / faktor, lo = b.Minimum / faktor;
  const double d = (hi - lo) / 8;
  if (!(d > 0.0) || !std::isfinite(d)) return rueckfall();
  // Subtracting 0.5 before rounding works like floor, giving the power of ten below d. For 0..100,
  // d is 12.5, the power 10 and m 1.25, so the major step is 20.
  const double e = std::nearbyint(std::log10(d) - 0.5);  // ties to even
  const double zehnerpotenz = std::pow(10.0, e);
  const double m = d / zehnerpotenz;
  double haupt = 0, neben = 0;
  if (m < 2)
    haupt = 2 * zehnerpotenz, neben = haupt / 4;
  else if (m < 5)
    haupt = 5 * zehnerpotenz, neben = haupt / 5;
  else
    haupt = 10 * zehnerpotenz, neben = haupt / 5;
  // A positive maximum on a step still moves up one: 0..100 becomes 0..120.
  const double hiNeu = hi > 0 ? (std::trunc(hi / haupt) + 1) * haupt : std::trunc(hi / haupt) * haupt;
  const double loNeu = hiNeu - std::trunc((hiNeu - lo - 1e-10) / haupt + 1) * haupt;
  if (!endlich({haupt, neben, hiNeu, loNeu}) || !(haupt > 0)) return rueckfall();
  b.Hauptintervall = haupt * faktor;
  b.Nebenintervall = neben * faktor;
  b.Maximum = hiNeu * faktor;
  b.Minimum = loNeu * faktor;
}

std::vector<double> Gitterwerte(double minimum, double maximum, double schritt, double schnittpunkt) {
  std::vector<double> werte;
  if (!(schritt > 0.0) || !endlich({schritt, minimum, maximum, schnittpunkt})) return werte;
  // The small allowance keeps a minimum that lies on the lattice from being rounded past its own
  // tick.
  const double k = std::ceil((minimum - schnittpunkt) / schritt - 1e-9);
  const double erster = schnittpunkt + k * schritt;
  const double grenze = maximum + schritt * 1e-9;
  for (size_t i = 0; i < MaxTeilstriche; ++i) {
    const double v = erster + static_cast<double>(i) * schritt;
    if (v > grenze) break;
    werte.push_back(std::fabs(v) < schritt * 1e-9 ? 0.0 : v);
  }
  return werte;
}

int32_t AchsenDezimalen(double schritt) {
  if (schritt == 0.0 || !std::isfinite(schritt)) return 0;
  // One digit finer than the step's leading digit: step 20 gives 0 decimals, 5 gives 1 and 0.5
  // gives 2.
  const double y = std::log10(std::fabs(schritt)) - 1.0;
  double k = std::trunc(y);
  if (y < 0) k -= 1.0;
  return static_cast<int32_t>(std::clamp(-k, 0.0, 18.0));
}

std::string FormatiereAchsenwert(double wert, double schritt) {
  const TZahlenformat& format = Zahlenformat();
  if (!std::isfinite(wert)) return ZahlAllgemein(wert, format.Dezimaltrenner);
  const std::string fest = ZahlFest(RundeSignifikant(15, wert), AchsenDezimalen(schritt), format.Dezimaltrenner);
  return mitTausendern(fest, format.Dezimaltrenner, format.Tausendertrenner);
}
