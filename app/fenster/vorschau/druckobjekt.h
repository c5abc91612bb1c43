// druckobjekt.h: the print driver. It loads a saved report XML, renders it
// through a layout with the report renderer into a PDF and shows that PDF's
// pages in the preview window (fmpreview.h), from which the user prints and
// saves. The windowed program installs it as the report display
// (berichtanzeige.h) that every report, of the program and of the plug-ins,
// goes through.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/berichte/berichtanzeige.h"
#include "foundation/berichte/berichtzeilen.h"

class TBerichtsatz;

// Which actions the preview offers; all shown but help after creation.
struct TVorschauKnoepfe {
  bool VorherigeSeite = true, Rtf = true, ErsteSeite = true, SeiteDrucken = true, Speichern = true, Beenden = true,
       AlleSeitenDrucken = true, LetzteSeite = true, Vergroessern = true, NaechsteSeite = true, Verkleinern = true,
       Seitenauswahl = true, Senden = true, Fax = true, Zoomauswahl = true, Einpassen = true, Vollbild = true,
       Hilfe = false;
};

class TPrintObject {
 public:
  TPrintObject();
  // Switches the translation language back to the one in force before the
  // first SetSprache, and forgets the one driver.
  ~TPrintObject();
  TPrintObject(const TPrintObject&) = delete;
  TPrintObject& operator=(const TPrintObject&) = delete;

  void SetXmlDatei(std::string datei) { m_xmlDatei = std::move(datei); }
  void SetProjektdatei(std::string datei) { m_projektdatei = std::move(datei); }
  // Stores the report's language and switches the translation to it.
  void SetSprache(const std::string& sprache);
  const std::string& Sprache() const { return m_sprache; }
  // Stores the folder with a trailing '/' and creates it (with its parents).
  void SetExportordner(const std::string& ordner);
  // The stored export folder when it exists, else "Projektbericht/" in the
  // temporary working folder (created when missing).
  std::string Exportordner() const;
  void SetVariantenname(std::string name) { m_variantenname = std::move(name); }
  const std::string& Variantenname() const { return m_variantenname; }
  void SetHilfedatei(std::string datei) { m_hilfedatei = std::move(datei); }
  void SetHilfekontext(int32_t kontext) { m_hilfekontext = kontext; }
  const std::string& Hilfedatei() const { return m_hilfedatei; }
  int32_t Hilfekontext() const { return m_hilfekontext; }
  // Translate every value through the message catalogue while loading (the
  // plug-ins' reports); a value without translation stays as written.
  void SetWerteUebersetzen(bool uebersetzen) { m_werteUebersetzen = uebersetzen; }

  void SetVorherigeSeiteKnopf(bool b) { m_knoepfe.VorherigeSeite = b; }
  void SetRtfKnopf(bool b) { m_knoepfe.Rtf = b; }
  void SetErsteSeiteKnopf(bool b) { m_knoepfe.ErsteSeite = b; }
  void SetSeiteDruckenKnopf(bool b) { m_knoepfe.SeiteDrucken = b; }
  void SetSpeichernKnopf(bool b) { m_knoepfe.Speichern = b; }
  void SetBeendenKnopf(bool b) { m_knoepfe.Beenden = b; }
  void SetAlleSeitenDruckenKnopf(bool b) { m_knoepfe.AlleSeitenDrucken = b; }
  void SetLetzteSeiteKnopf(bool b) { m_knoepfe.LetzteSeite = b; }
  void SetVergroessernKnopf(bool b) { m_knoepfe.Vergroessern = b; }
  void SetNaechsteSeiteKnopf(bool b) { m_knoepfe.NaechsteSeite = b; }
  void SetVerkleinernKnopf(bool b) { m_knoepfe.Verkleinern = b; }
  void SetSeitenauswahlKnopf(bool b) { m_knoepfe.Seitenauswahl = b; }
  void SetSendenKnopf(bool b) { m_knoepfe.Senden = b; }
  void SetFaxKnopf(bool b) { m_knoepfe.Fax = b; }
  void SetZoomauswahlKnopf(bool b) { m_knoepfe.Zoomauswahl = b; }
  void SetEinpassenKnopf(bool b) { m_knoepfe.Einpassen = b; }
  void SetVollbildKnopf(bool b) { m_knoepfe.Vollbild = b; }
  void SetHilfeKnopf(bool b) { m_knoepfe.Hilfe = b; }
  const TVorschauKnoepfe& Knoepfe() const { return m_knoepfe; }

  // "Preview" or "RTF"; in "RTF" mode Drucke exports a PDF named after the
  // variant and the report into the export folder and opens it; when no
  // viewer starts, it says where the file lies and offers to open the folder.
  void SetAusgabeart(std::string art) { m_ausgabeart = std::move(art); }
  bool IstVorschau() const { return m_ausgabeart == "Preview"; }
  bool IstRtf() const { return m_ausgabeart == "RTF"; }

  // Loads the XML file's rows and variables. A missing or broken file or a
  // root other than "Projektbericht" raises QuelException.
  void LadeXml();
  const TZeilenList& Zeilen() const { return m_zeilen; }
  // The preview file: the layout's name with ".pdf" in the export folder; an
  // old one is deleted, and when it cannot be, "a" goes before the name.
  std::string Vorschaudatei();
  // The PDF the "RTF" mode writes: the variant name and the layout's name
  // (each report a file of its own) made a valid file name.
  std::string Exportdatei() const;
  // Where the "RTF" mode writes: the export file, or, when that exists
  // already, the file the user chooses in the save dialog (which asks
  // before it replaces one); nothing when the user cancels.
  std::optional<std::string> Exportziel() const;
  // Renders the loaded rows through the layout into the preview file or the
  // export file. On failure shows "Der Projektbericht kann nicht gestartet
  // werden. Fehler: " with the reason and returns false.
  bool Drucke();
  // LadeXml, preview mode, Vorschaudatei, Drucke: the preview file, or
  // empty when it was not written (the user has been told).
  std::string ErstelleVorschau();
  // Makes the preview file and shows it modally; deletes it afterwards.
  // False when no preview could be made.
  bool ZeigeVorschau();

  // The pages of the last Drucke; nullptr before.
  TBerichtsatz* Satz() const { return m_satz.get(); }

 private:
  void zeigePdf(const std::string& datei) const;

  std::string m_ausgabeart = "Preview";
  std::string m_xmlDatei, m_projektdatei;
  TZeilenList m_zeilen;
  TVorschauKnoepfe m_knoepfe;
  std::string m_sprache, m_exportordner, m_variantenname;
  std::string m_ersteSprache;
  bool m_spracheGesetzt = false;
  std::string m_hilfedatei;
  int32_t m_hilfekontext = 0;
  bool m_werteUebersetzen = false;
  std::string m_vorschaudatei;
  std::unique_ptr<TBerichtsatz> m_satz;
};

// The one driver: created on first use.
TPrintObject& DruckObjekt();
// Frees the one driver, if there is one.
void GibDruckObjektFrei();

// The report display of the windowed program: drives DruckObjekt in the
// order the report frame needs and frees it afterwards.
class TVorschauBerichtanzeige : public TBerichtanzeige {
 public:
  bool ZeigeBericht(const TBerichtauftrag& auftrag) override;
};
