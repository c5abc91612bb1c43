#include "plugins/poollib/schwimmbadgrenzen.h"

#include <iterator>
#include <span>

#include "foundation/kern/uebersetzung.h"
#include "plugins/poollib/schwimmbadparameter.h"

namespace {

using F = TFormelstring;
using W = TWertebereichArt;
using P = SchwimmbadParameter;
// The dialog refuses values outside the limits; some refuse 0 as well.
constexpr TWertebereich Streng{W::positiv, W::zero, W::strengePruefung};
constexpr TWertebereich StrengOhneNull{W::positiv, W::strengePruefung};

const TNFeld immer[] = {
    {"neFWmpkt", N_("Frischwasserzufuhr pro Tag:"), F::Fluessigkeiten, "0", "100000", Streng,
     QUEL_FELD(P, frischwasserProTag)},
    {"neAnzahlBG", N_("Anzahl der BadegaEste pro Tag:"), F::Pseudoeinheit, "0", "10000", Streng,
     QUEL_FELD(P, anzahlBadegaeste)},
    // The length also sizes the walls of a round or free-form basin.
    {"nEL", N_("LaEnge:"), F::Laenge, "1", "100", Streng, QUEL_FELD(P, laenge)},
    {"nEt", N_("mittlere Tiefe:"), F::Laenge, "0", "4", StrengOhneNull, QUEL_FELD(P, tiefe)},
    {"neSollTemp", N_("Solltemperatur:"), F::Temperatur, "10", "40", Streng, QUEL_FELD(P, sollTemp)},
    {"neMaxTemp", N_("maximale Schwimmbadtemperatur:"), F::Temperatur, "10", "40", Streng, QUEL_FELD(P, tMax)},
};
const TNFeld kaltwasser[] = {
    {"NTKWFeb", N_("Februar:"), F::Temperatur, "0", "50", StrengOhneNull, QUEL_FELD(P, tKaltwasserFeb)},
    {"NTKWAug", N_(" August:"), F::Temperatur, "0", "50", StrengOhneNull, QUEL_FELD(P, tKaltwasserAug)},
};
const TNFeld erdreich[] = {
    {"NTErdreichfebruar", N_("Februar:"), F::Temperatur, "0", "100", StandardWertebereich, QUEL_FELD(P, tErdreichFeb)},
    {"NTErdreichAugust", N_("August:"), F::Temperatur, "0", "0", StandardWertebereich, QUEL_FELD(P, tErdreichAug)},
};
const TNFeld rechteck[] = {
    {"nEb", N_("Breite:"), F::Laenge, "1", "100", Streng, QUEL_FELD(P, breite)},
};
// A basin without surface holds no water to heat.
const TNFeld flaeche[] = {
    {"nEF", N_("FlaEche:"), F::Flaeche, "0", "10000", StrengOhneNull, QUEL_FELD(P, flaeche)},
};
// The block holds the share left open in per cent; the dialog shows the
// share a closed cover covers.
const TNFeld abdeckung[] = {
    {"neSpaltverlust", N_("Spaltverlust"), F::Prozent, "0", "1", Streng, QUEL_FELD(P, spaltverlust), 0.01},
};
const TNFeld halle[] = {
    {"neTHB", N_("Raumtemperatur:"), F::Temperatur, "11", "50", Streng, QUEL_FELD(P, tHalle)},
    {"nePhiHB", N_("Relative Luftfeuchte:"), F::Prozent, "0.1", "0.9", Streng, QUEL_FELD(P, phiHalle)},
};
const TNFeld solarBis[] = {
    {"NT_Bsolarbis",
     N_("Die Schwimmbadtemperatur, bis zu der die vom Kollektorfeld erbrachte Energie beruEcksichtigt wird"),
     F::Temperatur, "0", "0", StandardWertebereich, QUEL_FELD(P, solarBisTemp)},
};

template <size_t N>
void dazu(std::vector<TNFeld>& felder, const TNFeld (&tabelle)[N]) {
  felder.insert(felder.end(), std::begin(tabelle), std::end(tabelle));
}

}  // namespace

std::vector<TNFeld> SchwimmbadfelderInGebrauch(const SchwimmbadParameter& p) {
  std::vector<TNFeld> felder;
  dazu(felder, immer);
  if (p.kaltwasserAusKlima == 0) dazu(felder, kaltwasser);
  if (p.erdreichAusKlima == 0) dazu(felder, erdreich);
  if (p.beckenform == 0)
    dazu(felder, rechteck);
  else
    dazu(felder, flaeche);
  if (p.abdeckungsart != 0) dazu(felder, abdeckung);
  if (p.freibad == 0) dazu(felder, halle);
  if (p.solarAnrechnung == 1) dazu(felder, solarBis);
  return felder;
}

const TNFeld& Schwimmbadfeld(std::string_view name) {
  static const std::vector<TNFeld> alle = [] {
    std::vector<TNFeld> felder;
    for (const auto& tabelle :
         {std::span<const TNFeld>(immer), std::span<const TNFeld>(kaltwasser), std::span<const TNFeld>(erdreich),
          std::span<const TNFeld>(rechteck), std::span<const TNFeld>(flaeche), std::span<const TNFeld>(halle),
          std::span<const TNFeld>(solarBis)})
      felder.insert(felder.end(), tabelle.begin(), tabelle.end());
    return felder;
  }();
  return FeldNachName(alle, name);
}
