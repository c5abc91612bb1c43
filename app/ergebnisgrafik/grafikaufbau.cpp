#include "app/ergebnisgrafik/grafikaufbau.h"

#include "app/ergebnisgrafik/ergebnisleser.h"

std::unique_ptr<TGrafikModell> ErgebnisgrafikModell(const std::string& datei, const std::vector<std::string>& namen,
                                                    TGrafikFenster* fenster, int32_t breite) {
  TGrafikablage ziel;
  TErgebnisgrafikZiel* vorher = SetzeErgebnisgrafikZiel(&ziel);
  std::vector<std::string> auswahl;
  TDatei_inBaum leser(auswahl);
  const bool gezeigt = leser.ZeigeErgebnisgrafik(datei, nullptr, &namen);
  SetzeErgebnisgrafikZiel(vorher);
  if (!gezeigt || !ziel.Record) return nullptr;
  auto modell = std::make_unique<TGrafikModell>(fenster);
  modell->Baue(std::move(ziel.Record), std::move(ziel.Werte), breite);
  return modell;
}
