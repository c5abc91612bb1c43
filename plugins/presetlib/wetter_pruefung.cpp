// The weather's check before a run: the site of the loaded file and of the
// measured data that split their irradiance, within the globe and its time
// zones.
#include <filesystem>
#include <numbers>

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/feldpruefung.h"
#include "plugins/presetlib/wetter.h"

namespace {

constexpr double GradProRad = 180.0 / std::numbers::pi;
constexpr TWertebereich Streng{TWertebereichArt::positiv, TWertebereichArt::negativ, TWertebereichArt::zero,
                               TWertebereichArt::strengePruefung};
constexpr TWertebereich StrengOhneVorzeichen{TWertebereichArt::positiv, TWertebereichArt::zero,
                                             TWertebereichArt::strengePruefung};
using F = TFormelstring;

const TNFeld Breite = Wertregel("Breitengrad", N_("Breitengrad"), F::Grad, "-90", "90", Streng);
const TNFeld Laenge = Wertregel("Laengengrad", N_("LaEngengrad"), F::Grad, "-180", "180", Streng);
// The world's clocks lie from 12 hours behind to 14 ahead of universal time [h].
const TNFeld Zeitzone = Wertregel("Zeitzone", N_("Zeitzone"), F::Pseudoeinheit, "-14", "14", Streng);
// The measured data store a zone behind universal time plus 24 [h].
const TNFeld MessZeitzone = Wertregel("Zeitzone", N_("Zeitzone"), F::Pseudoeinheit, "0", "24", StrengOhneVorzeichen);

}  // namespace

bool TWetter::pruefeDaten(int32_t wert) {
  if (!TStdKompNonUI::pruefeDaten(wert)) return false;
  const std::string name = KomponentenName(*this);
  if (m_block != nullptr) {
    const std::string datei = std::filesystem::path(m_parameter.Wetterdatei.str()).filename().string();
    if (!PruefeFeldwert(Breite, m_parameter.Breitengrad * GradProRad, datei, name, m_fehler) ||
        !PruefeFeldwert(Laenge, m_parameter.Laengengrad * GradProRad, datei, name, m_fehler) ||
        !PruefeFeldwert(Zeitzone, m_zeitzone, datei, name, m_fehler))
      return false;
  }
  if (!messdatenMitGlobal()) return true;
  const TDatenimportRec& m = *m_messdaten;
  const std::string datei = std::filesystem::path(m.Datei.str()).filename().string();
  return PruefeFeldwert(Breite, m.Breitengrad, datei, name, m_fehler) &&
         PruefeFeldwert(Laenge, m.Laengengrad, datei, name, m_fehler) &&
         PruefeFeldwert(MessZeitzone, m.Zeitzone, datei, name, m_fehler);
}
