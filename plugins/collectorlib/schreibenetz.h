// schreibenetz.h: the report section of a pipe network: its totals, material
// and fittings, then the sections of the flow and the return line as
// three-column tables.
#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/berichte/berichtxml.h"

// One section as the report shows it.
struct TRohr {
  double Laenge = 0;          // [m]
  double Durchmesser = 0;     // [m]
  double Wanddicke = 0;       // [m]
  double Daemmdicke = 0;      // [m]
  double LambdaDaemmung = 0;  // [W/(m K)]
  std::string Verlegung;      // the laying text
};

// Use: set the values and add the sections of both lines, then Schreibe.
class TSchreibeNetz {
 public:
  explicit TSchreibeNetz(TBerichtSchreiber& schreiber) : m_schreiber(schreiber) {}

  void Schreibe();

  pugi::xml_node Berichtsknoten;
  std::string Titel;
  std::string Bildname;
  std::string Ersatzbild;  // the picture file; "-" when it does not exist
  double Volumen = 0;                 // [m³]
  double Verlust = 0;                 // [W/K]
  double Laenge = 0;                  // [m]
  std::string Werkstoff;
  double AnzahlArmaturen = 0;
  double VerlustJeArmatur = 0;  // [W/K]
  std::string Ueberschrift;     // above the section tables
  std::vector<TRohr> Vorlauf;   // in section order
  std::vector<TRohr> Ruecklauf;

 private:
  std::string bildwert() const;
  // The rows of one line's sections; with a header row of its own, or the
  // header added to the current row.
  void schreibeAbschnitte(pugi::xml_node felder, const std::vector<TRohr>& rohre, bool eigeneKopfzeile);

  TBerichtSchreiber& m_schreiber;
};
