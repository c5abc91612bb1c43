#include "plugins/basis/messdatenimport.h"

#include <algorithm>
#include <utility>

#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"

namespace {

TMessdatenImportFabrik& fabrik() {
  static TMessdatenImportFabrik f;
  return f;
}

}  // namespace

TMessdatenImportFabrik SetzeMessdatenImportFabrik(TMessdatenImportFabrik neu) {
  return std::exchange(fabrik(), std::move(neu));
}

void LeseMessreihen(const std::string& datei, std::span<const TMessspalte> spalten) {
  for (const TMessspalte& s : spalten) s.Reihe->reset();
  if (!fabrik()) {
    DebugMeldung("Messdaten nicht gelesen, kein Messdatenimport vorhanden: " + datei);
    return;
  }
  std::unique_ptr<TMessdatenImport> import = fabrik()(datei);
  if (!import) return;

  std::vector<int32_t> positionen;
  std::vector<const TMessspalte*> gelesen;
  for (const TMessspalte& s : spalten) {
    if (!s.Gewuenscht) continue;
    const int32_t position = import->getSpalte(s.Name);
    if (position <= 0) continue;
    positionen.push_back(position);
    gelesen.push_back(&s);
  }
  if (positionen.empty()) return;

  const std::vector<std::vector<double>> tabellen = import->LeseSpalten(positionen);
  if (tabellen.size() != positionen.size())
    throw QuelException(FehlerDatenBeschaedigt, "Die Messdaten enthalten nicht die angeforderten Spalten!");
  for (const std::vector<double>& t : tabellen)
    if (t.size() != static_cast<size_t>(StundenImJahr))
      throw QuelException(FehlerDatenBeschaedigt, "Die Messdaten enthalten nicht 8760 Stundenwerte!");
  for (size_t i = 0; i < gelesen.size(); ++i) {
    auto reihe = std::make_unique<TMessreihe>();
    std::copy(tabellen[i].begin(), tabellen[i].end(), reihe->begin());
    *gelesen[i]->Reihe = std::move(reihe);
  }
}
