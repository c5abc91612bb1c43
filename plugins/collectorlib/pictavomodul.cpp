#include "plugins/collectorlib/pictavomodul.h"

#include "foundation/kern/uebersetzung.h"

namespace {

// A panel kind: the word of its panel identifiers and how many panels it has.
struct TPanelart {
  const char* Wort;
  int32_t Panels;
};

constexpr std::array<TPanelart, 12> Panelarten{{
    {"MonoK", 3}, {"PolyK", 5}, {"Amorph", 2}, {"MonoK", 3}, {"EFG", 3}, {"APex", 3},
    {"Ribbon", 3}, {"HIT", 3}, {"CIS", 2}, {"CdTe", 2}, {"TripleJ", 3}, {"MicroK", 2},
}};

// The word followed by the number, zero-padded to 12 characters.
std::string Code(const std::string& wort, int32_t nummer) {
  const std::string zahl = std::to_string(nummer);
  return wort + std::string(12 - wort.size() - zahl.size(), '0') + zahl;
}

}  // namespace

const std::array<TRahmenfarbe, 8> Rahmenfarben{{
    {N_("Weiss"), "{Morvek-0000-0000-0002-Weiss0000000}"},
    {N_("Weiss matt"), "{Morvek-0000-0000-0002-WeissM000000}"},
    {N_("Grau"), "{Morvek-0000-0000-0002-Grau00000000}"},
    {N_("Grau matt"), "{Morvek-0000-0000-0002-GrauM0000000}"},
    {N_("Anthrazit"), "{Morvek-0000-0000-0002-Anthrazit000}"},
    {N_("Anthrazit matt"), "{Morvek-0000-0000-0002-AnthrazitM00}"},
    {N_("Schwarz"), "{Morvek-0000-0000-0002-Schwarz00000}"},
    {N_("Schwarz matt"), "{Morvek-0000-0000-0002-SchwarzM0000}"},
}};

std::string PanelListe(int32_t paneltyp) {
  if (paneltyp < 0 || paneltyp >= static_cast<int32_t>(Panelarten.size())) return {};
  const TPanelart& art = Panelarten[static_cast<size_t>(paneltyp)];
  std::string liste;
  for (int32_t i = 0; i < art.Panels; ++i) {
    if (i > 0) liste += ';';
    liste += "Panel#" + std::to_string(i) + "={Morvek-0000-0000-0001-" + Code(art.Wort, i + 1) + "}";
  }
  return liste;
}

bool IstDuennschicht(int32_t paneltyp) { return paneltyp == 2 || paneltyp == 8 || paneltyp == 9 || paneltyp == 11; }

std::unique_ptr<TModulParameterObj> Kollektormodul(std::string name, double laenge, double breite, double tiefe,
                                                   uint8_t modultyp, int32_t zellenzahl,
                                                   std::string profilbreiten) {
  auto modul = std::make_unique<TModulParameterObj>();
  modul->Name = std::move(name);
  modul->DimY = laenge;
  modul->DimX = breite;
  modul->DimZ = tiefe;
  modul->Modultyp = modultyp;
  modul->Paneltyp = 2;
  modul->Zellenzahl = zellenzahl;
  modul->CellsX = 15;
  modul->CellsY = 1;
  modul->Zusatzwert = 0.0011;
  modul->ProfilWidthList = std::move(profilbreiten);
  return modul;
}
