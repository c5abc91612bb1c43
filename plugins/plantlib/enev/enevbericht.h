// enevbericht.h: the printable report of the energy-saving regulation
// check: the solar yields of the two norm calculations and of the
// simulation, the building and the boundary conditions, written as the data
// of the layout "Reports/Enev.lst" and shown in the preview.
#pragma once

#include <string>

#include <pugixml.hpp>

class EnEVModell;
class TXMLReport;
class Projekt;

// The report data file in the user's folder, deleted after the preview, and
// the yield chart the dialog's yield page saves there.
inline constexpr const char* EnEVBerichtdatei = "quelenev.xml";
inline constexpr const char* EnEVSolarertragsgrafik = "enevSolarertrag.svg";

class EnEVBericht {
 public:
  // The project names the report and must outlive it.
  explicit EnEVBericht(const Projekt& projekt) : m_projekt(projekt) {}

  // Writes the data file of the model's results and shows the preview; when
  // the file cannot be written the planner is told and nothing is shown.
  void zeigeBericht(const EnEVModell& modell);

 private:
  bool schreibeXml(TXMLReport& bericht, const EnEVModell& modell);

  const Projekt& m_projekt;
};
