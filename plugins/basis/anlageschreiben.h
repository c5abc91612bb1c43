// anlageschreiben.h: the system's own section of the report: the scheme
// picture, the title line with its one-line description and, for tested
// manufacturer systems, the manufacturer, the test report and what the test
// means.
//
// A system type's SchreibeBericht makes one, sets the texts and calls the
// writing steps in the order it needs; the rows go into the report XML under
// the given root ("Projektbericht").
#pragma once

#include <string>

#include <pugixml.hpp>

#include "foundation/berichte/berichtxml.h"

class TAnlageSchreiben {
public:
  void SetKnoten(pugi::xml_node knoten) { m_wurzel = knoten; }
  void SetName(const std::string& name) { m_name = name; }
  void SetPruefberichtNr(const std::string& nummer) { m_pruefberichtNr = nummer; }
  void SetTitel(const std::string& titel) { m_titel = titel; }
  void SetEinzeiler(const std::string& einzeiler) { m_einzeiler = einzeiler; }
  void SetHersteller(const std::string& hersteller) { m_hersteller = hersteller; }

  // The group "Anlagenbild" (its row "Bild": the exported scheme drawing, or
  // empty when there is none), then the group "Anlagendaten" with the row
  // "Titel" (title with colon, a blank, the name) and the description added
  // to it. Later rows go into "Anlagendaten".
  void schreibeBildUndTitel();
  // Rows "Einzeiler" for manufacturer, test report number and the test
  // explanation; without a number (not known yet) its row is left out.
  // Throws std::logic_error before schreibeBildUndTitel.
  void schreibeHerstellerzeilen();
  // Rows "Einzeiler" with the data of an example combi store.
  void schreibeKombispeicherBeispiel();

private:
  pugi::xml_node neueGruppe(const char* bezeichner, const char* behaelter);
  void einzeiler(const std::string& text);

  pugi::xml_node m_wurzel;
  pugi::xml_node m_aktuell;  // the container that receives the next rows
  TBerichtSchreiber m_schreiber;
  std::string m_name, m_pruefberichtNr, m_titel, m_einzeiler, m_hersteller;
};
