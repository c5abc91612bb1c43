// bildschirme.h: the graph window as the screens show it.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TGrafikForm;

// A graph window of the named columns of the result file, not shown;
// nullptr when the file gives no graph.
std::unique_ptr<TGrafikForm> BildschirmGrafikForm(const std::string& datei, const std::vector<std::string>& namen);
