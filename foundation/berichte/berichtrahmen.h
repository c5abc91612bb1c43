// berichtrahmen.h: the frame of every report.
//
// TXMLReport makes the report XML document (berichtxml.h) with its root
// "Projektbericht", writes the title page from the project's contacts and
// comment and the header/footer variables of the group "KopfFussZeile",
// opens the groups that report objects and components write into, saves the
// document and hands it with its layout to the report display
// (berichtanzeige.h).
//
// A report runs: construct; set layout, data file, variant name, title flag
// and title page; ErzeugeRahmen; for each part NeueFeldergruppe or
// NeueVariablengruppe and its rows (a component's SchreibeBericht gets
// Wurzel() and opens its own groups); Speichere; ZeigeBericht.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <pugixml.hpp>

#include "foundation/berichte/berichtanzeige.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einstellungen/projekt.h"

class TXMLReport {
 public:
  // A new document (XML version "1.0") with the root "Projektbericht". The
  // project is read while the frame is written and must outlive the frame.
  explicit TXMLReport(const Projekt& projekt);

  void SetProjektdatei(std::string datei) { m_projektdatei = std::move(datei); }  // the layout
  void SetXmlDatei(std::string datei) { m_xmlDatei = std::move(datei); }
  void SetVariantenname(std::string name) { m_variantenname = std::move(name); }
  // Written as the header variable "Titel": "1" asks the layout for a cover page.
  void SetTitel(bool titel) { m_titel = titel; }
  void SetOhneTitelseite(bool ohne) { m_ohneTitelseite = ohne; }

  // Another document, root, current group or current row container.
  void SetDokument(std::shared_ptr<pugi::xml_document> dokument) { m_dokument = std::move(dokument); }
  void SetWurzel(pugi::xml_node wurzel) { m_wurzel = wurzel; }
  void SetGruppe(pugi::xml_node gruppe) { m_gruppe = gruppe; }
  void SetZeilenknoten(pugi::xml_node knoten) { m_zeilenknoten = knoten; }

  const std::string& Projektdatei() const { return m_projektdatei; }
  const std::string& XmlDatei() const { return m_xmlDatei; }
  pugi::xml_document& Dokument() { return *m_dokument; }
  pugi::xml_node Wurzel() const { return m_wurzel; }
  pugi::xml_node Gruppe() const { return m_gruppe; }
  pugi::xml_node Zeilenknoten() const { return m_zeilenknoten; }
  // The writer of the frame's rows: SchreibeZeile starts a row with it, and
  // its ...Ergaenzen operations continue that row.
  TBerichtSchreiber& Schreiber() { return m_schreiber; }

  // Writes the title page (unless switched off) and the header/footer group;
  // false when anything failed, the document keeping what was written. A
  // second call writes both once more.
  bool ErzeugeRahmen();

  // Adds a "Gruppe" with "Bezeichner" = name and an empty "Felder" (table
  // rows) or "Variablen" (report variables) to the root; the group and its
  // container become current.
  void NeueFeldergruppe(std::string_view name);
  void NeueVariablengruppe(std::string_view name);

  // A new row (name, value, type name) in the current container.
  void SchreibeZeile(std::string_view name, std::string_view wert, std::string_view typ);

  // Saves the document to the data file as UTF-8; false when it cannot be
  // written.
  bool Speichere() const;

  // Hands the data file and the layout to the report display, in the
  // program's language, with the project folder's "Projektbericht" as export
  // folder, the variant name and the preview's help file; deletes the data
  // file afterwards when asked. False when nothing was shown (no display
  // installed, or the display failed).
  bool ZeigeBericht(bool xmlLoeschen);
  // The job ZeigeBericht hands over, for a report that shows itself in
  // another way (a language of its own, no help).
  TBerichtauftrag Berichtauftrag() const;

 private:
  void neueGruppe(std::string_view name, const char* behaelter);
  void schreibeTitelseite();
  void schreibeKontakt(std::string_view ueberschrift, const Kontaktdetails& kontakt);
  void schreibeKopfFussZeile();

  const Projekt& m_projekt;
  std::string m_projektdatei;
  std::string m_xmlDatei;
  std::shared_ptr<pugi::xml_document> m_dokument;
  pugi::xml_node m_gruppe;
  pugi::xml_node m_zeilenknoten;
  std::string m_variantenname;
  bool m_titel = false;
  pugi::xml_node m_wurzel;
  bool m_ohneTitelseite = false;
  TBerichtSchreiber m_schreiber;
};

// A report without title page from the program's layout "Reports/<layout>":
// the frame, the content that `schreibeInhalt` writes and the data file
// "<xmlDatei>" in the temporary folder, then the preview. When any of it
// fails (the content may throw) the planner is told that the report cannot
// start, and nothing is shown.
bool ZeigeBerichtOhneTitelseite(const Projekt& projekt, const std::string& layout, const std::string& xmlDatei,
                                const std::string& variantenname,
                                const std::function<void(TXMLReport&)>& schreibeInhalt);
