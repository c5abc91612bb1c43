// grafikaufbau.h: a graph straight from a result file, without a window:
// the named columns read as the graph window would get them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ergebnisgrafik/ergebnisleser.h"
#include "app/ergebnisgrafik/grafikmodell.h"

// The record and arrays of the named columns of the result file; nullptr
// when the file gives no graph (its messages said why).
std::unique_ptr<TGrafikablage> ErgebnisgrafikDaten(const std::string& datei, const std::vector<std::string>& namen);

// The model of the named columns of the result file, fonts for a drawing
// `breite` pixels wide; nullptr when the file gives no graph.
std::unique_ptr<TGrafikModell> ErgebnisgrafikModell(const std::string& datei, const std::vector<std::string>& namen,
                                                    TGrafikFenster* fenster = nullptr, int32_t breite = 800);
