// berichtsgrafiken.h: the diagrams of a variant's presentation report,
// drawn from its result file before the report is made: solar energies,
// the collector's daily maximum temperatures, solar fractions, and the
// ventilation of a building with solar air collectors. Which of them are
// made and their titles follow the print options ([Drucken] of the program
// INI); each is saved in the temporary folder as "<key>.svg" (for the
// report's PDF) and "<key>.png".
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/ergebnisgrafik/dreidgrafik.h"
#include "foundation/einstellungen/einstellungen.h"

class TAbstractKomp;
class TEnergyBalanceSchema;
class TVariante;
struct TMainInfo;

// The chart of the named result columns of the variant's result file, built
// for the configuration; nullptr when the file gives no curve of them or
// reading it failed.
std::unique_ptr<TDreiDGrafikform> ErzeugeBerichtsgrafik(const TVariante& variante,
                                                        const std::vector<std::string>& kurznamen,
                                                        const TGrafikKonfNeu& konfiguration);

// One diagram to be made: its key, the result columns and the chart.
struct TBerichtsgrafikAuftrag {
  std::string Schluessel;
  std::vector<std::string> Kurznamen;
  TGrafikKonfNeu Konfiguration;
};

// The diagrams of the enabled print options, in the order energies,
// temperatures, fractions, ventilation, with the curves the system has and
// its services ask for. Sets the titles of entries 1 to 3; a local-heating
// network shows weekly lines and no temperatures, every other system the
// temperatures with its energies.
std::vector<TBerichtsgrafikAuftrag> PlaneBerichtsgrafiken(TAbstractKomp& anlage,
                                                          std::array<TProjektberichtgrafikoptionen, 4>& optionen);

// Makes the enabled diagrams and writes the titles of the enabled entries
// back to [Drucken] ("<key>Titel"). The pictures of the four keys are
// deleted first, so that none of an earlier variant stays; a diagram that
// cannot be made leaves none.
void ErzeugeBerichtsgrafiken(const TVariante& variante);

// The SVG picture of a report diagram: the temporary folder + key + ".svg";
// its PNG lies beside it.
std::string Berichtsgrafikdatei(const std::string& schluessel);

// The energy-flow picture of the presentation report: the file
// "Efluss.png" in the temporary folder.
std::string Energieflussbilddatei();
// Deletes an old energy-flow picture, loads the template of the system's
// type from the program's "Reports/" (pictures from the program's
// bin/Images), and when the type has one lets the system fill it with the
// summary, draws it at 1150 × 896 and saves it as the energy-flow picture.
// Returns the schema, which the report takes over. A template that the type
// names but that is missing or broken raises QuelException naming it.
std::unique_ptr<TEnergyBalanceSchema> Energieflussbild(TAbstractKomp& anlage, const TMainInfo& info);
