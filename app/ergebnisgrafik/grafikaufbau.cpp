/*
 * Reads chosen columns of a result file into memory by standing a collecting target in for the
 * installed one during the read, then builds a graph model from what was collected.
 */
#include "app/ergebnisgrafik/grafikaufbau.h"

std::unique_ptr<TGrafikablage> ErgebnisgrafikDaten(const std::string& datei, const std::vector<std::string>& namen) {
  auto ziel = std::make_unique<TGrafikablage>();
  TErgebnisgrafikZiel* vorher = SetzeErgebnisgrafikZiel(ziel.get());
  std::vector<std::string> auswahl;
  TDatei_inBaum leser(auswahl);
  const bool gezeigt = leser.ZeigeErgebnisgrafik(datei, nullptr, &namen);
  // Must precede the return below, which destroys ziel and would leave the installed pointer
  // dangling.
  SetzeErgebnisgrafikZiel(vorher);
  if (!gezeigt || !ziel->Record) return nullptr;
  return ziel;
}

std::unique_ptr<TGrafikModell> ErgebnisgrafikModell(const std::string& datei, const std::vector<std::string>& namen,
                                                    TGrafikFenster* fenster, int32_t breite) {
  std::unique_ptr<TGrafikablage> daten = ErgebnisgrafikDaten(datei, namen);
  if (!daten) return nullptr;
  auto modell = std::make_unique<TGrafikModell>(fenster);
  modell->Baue(std::move(daten->Record), std::move(daten->Werte), breite);
  return modell;
}
