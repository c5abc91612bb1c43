// planerunterlagen.h: the planner documents, the long technical report of a
// variant.
//
// TPlanerunterlagenObj writes, on the report frame (berichtrahmen.h), the
// title page and header/footer, the report section of the system and of
// each of its components (komponentenberichte.h), and the results group
// "Ergebnisse": one row per shown result record with the annual and the
// twelve monthly values in the user's display units. The document goes to
// "quelPlan.xml" of the temporary working folder and is shown with the
// layout "Reports/Planerunterlagen.lst" of the program folder; the data file
// is deleted when the preview closes.
//
// The results group's rows (all entries "LL_TEXT" unless said):
//   with results:    "ErgAnzeigen" = "T" ("LL_BOOLEAN") with the column
//                    titles "Titel", "TJahr", "TJan" .. "TDez" on the same
//                    row; then per record "text", "Jahr", "Jan" .. "Dez"
//   without results: "ErgAnzeigen" = "F" ("LL_BOOLEAN"), then one row with
//                    an empty value for each of the 28 fields above
#pragma once

#include <array>
#include <string>
#include <utility>

#include "foundation/komponenten/ergrec.h"

class Projekt;
class TAbstractKomp;
class TEinheiten;
class TXMLReport;

class TPlanerunterlagenObj {
 public:
  // The project gives the frame and the export folder; it must outlive the
  // object.
  explicit TPlanerunterlagenObj(const Projekt& projekt);

  // The variant's system; not owned.
  void SetzeAnlage(TAbstractKomp* anlage) { m_anlage = anlage; }
  // Valid results exist: the results chapter is filled.
  void SetzeMitErgebnissen(bool mit) { m_mitErgebnissen = mit; }
  // Appended directly to the translated "Ergebnisse" of the results
  // chapter's title (the period text brings its own leading blank).
  void SetzeTitel(std::string titel) { m_titelzusatz = std::move(titel); }
  void SetzeMitDeckblatt(bool mit) { m_mitDeckblatt = mit; }
  void SetzeVariantenDatei(std::string pfad) { m_variantendatei = std::move(pfad); }

  // Builds, saves and shows the document. When the frame, a section or the
  // results group cannot be written (an exception inside it) or the file
  // cannot be saved, says "Der Projektbericht kann nicht gestartet werden.",
  // shows nothing and returns false; the system is left unchanged (only
  // copies of its result records are converted).
  bool ZeigeBericht();

  // The annual value [0] and the monthly values [1..12] of series 1 of a
  // record of the (mapped) unit code `art`, converted into the display unit
  // the units table picks; returns that unit's name, translated. Ratio codes
  // (12, 17) divide by series 2 first, 0 where it is 0; code 18 gives a
  // warning box and stays unconverted, as does every code without a
  // conversion.
  static std::string RechneEinheitUm(const TEinheiten& einheiten, int art, const Ergrec& e,
                                     std::array<double, 13>& werte);
  // A value as the report shows it: with thousands separators in the user's
  // number format, rounded to 15 significant digits and then halves away
  // from zero; whole from 1 on, one decimal below 1 (0 and negative values
  // included).
  static std::string ZahlText(double wert);

 private:
  void schreibeErgebnisse(TXMLReport& bericht) const;
  void schreibeErgebniszeilen(TXMLReport& bericht) const;

  const Projekt& m_projekt;
  bool m_mitDeckblatt = false;
  TAbstractKomp* m_anlage = nullptr;
  bool m_mitErgebnissen = false;
  std::string m_titelzusatz;
  std::string m_variantendatei;
};
