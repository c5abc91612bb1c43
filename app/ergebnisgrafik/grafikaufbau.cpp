#include "app/ergebnisgrafik/grafikaufbau.h"

#include "app/ergebnisgrafik/ergebnisleser.h"

namespace {

// Takes what the reader hands to the graph window.
struct TModellziel : TErgebnisgrafikZiel {
  void ZeigeGrafik(std::unique_ptr<Tgr_Grafikrecord> r, Kurvenwerte w, const std::string&) override {
    record = std::move(r);
    werte = std::move(w);
  }
  void ZeigeBerichtsgrafik(std::unique_ptr<Tgr_Grafikrecord> r, Kurvenwerte w, const TGrafikKonfNeu*) override {
    ZeigeGrafik(std::move(r), std::move(w), {});
  }
  std::unique_ptr<Tgr_Grafikrecord> record;
  Kurvenwerte werte;
};

}  // namespace

std::unique_ptr<TGrafikModell> ErgebnisgrafikModell(const std::string& datei, const std::vector<std::string>& namen,
                                                    TGrafikFenster* fenster, int32_t breite) {
  TModellziel ziel;
  TErgebnisgrafikZiel* vorher = SetzeErgebnisgrafikZiel(&ziel);
  std::vector<std::string> auswahl;
  TDatei_inBaum leser(auswahl);
  const bool gezeigt = leser.ZeigeErgebnisgrafik(datei, nullptr, &namen);
  SetzeErgebnisgrafikZiel(vorher);
  if (!gezeigt || !ziel.record) return nullptr;
  auto modell = std::make_unique<TGrafikModell>(fenster);
  modell->Baue(std::move(ziel.record), std::move(ziel.werte), breite);
  return modell;
}
