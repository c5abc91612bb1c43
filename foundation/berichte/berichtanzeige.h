// berichtanzeige.h: how a finished report reaches the print driver.
//
// The report frame and the report objects are plain foundation code; they
// save their report XML and hand it, with the layout to draw it with, to the
// one report display the windowed program installs (the print driver with its
// preview window). Without one (batch run, model tests) nothing is shown: the
// request is noted in the debug log and the XML file is still deleted when
// asked.
#pragma once

#include <cstdint>
#include <string>

// One report to show.
struct TBerichtauftrag {
  std::string XmlDatei;      // the saved report XML ("Projektbericht" root)
  std::string Projektdatei;  // the layout (".lst" in the program's Reports folder)
  std::string Sprache;       // language the report is rendered in ("deu"); empty: the current one
  std::string Exportordner;  // where the preview and exported PDFs go; created when missing
  std::string Variantenname; // names the exported PDF
  bool HilfeKnopf = false;   // shows the preview's help action and "?" menu
  std::string Hilfedatei;
  int32_t Hilfekontext = 0;
  // Translate every value through the message catalogue as it is loaded (the
  // plug-ins' own reports); names and types stay as written.
  bool WerteUebersetzen = false;
};

class TBerichtanzeige {
public:
  virtual ~TBerichtanzeige() = default;
  // Renders the report and shows its preview modally. Returns false when it
  // could not be shown; the display has then told the user why.
  virtual bool ZeigeBericht(const TBerichtauftrag& auftrag) = 0;
};

// Installs the display (nullptr: none). The caller keeps ownership; the
// previous one is returned.
TBerichtanzeige* SetzeBerichtanzeige(TBerichtanzeige* anzeige);
TBerichtanzeige* Berichtanzeige();

// Shows the report through the installed display; without one writes a debug
// message and returns false. Deletes the XML file afterwards when asked, in
// every case.
bool ZeigeBerichtAn(const TBerichtauftrag& auftrag, bool xmlLoeschen);
