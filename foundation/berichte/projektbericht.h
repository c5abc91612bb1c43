// projektbericht.h: the presentation report of a variant.
//
// TProjektbericht writes the report data of one variant's annual summary
// (berichtdaten.h) as report XML on the report frame (berichtrahmen.h) into
// "quel.xml" of the temporary working folder and has the report display
// show it with the layout "Reports/Kurzbericht.lst" of the program folder.
// Groups, in this order: the variables "Anlagenbild" (the scheme picture),
// the tables "ErgebnisseTeil1" to "ErgebnisseTeil3" (annual results),
// "Vorgaben" (weather and loads), "Gebaeude", "Anlagenkomponenten",
// "Grafiken" (the report charts "<key>.svg" and the closing notice),
// "Energiefluss" and "Glossar" (the numbered energies of the energy-balance
// schema) and "AnmerkungsGruppe". A system that compares two buildings
// shows, in place of the solar figures, collectors and stores, the two
// buildings' figures side by side and the weather.
//
// Rows are "Zeilen" elements whose entries carry the names the layout
// reads ("text"/"wert", "Text"/"Wert"/"spezWert", "text1"/"wert1"/"wert2",
// icon rows with "IconA" to "IconC", "textNummer", legend rows "Icon1"/
// "Text1", headings "Titel"/"Zwischentitel", spacers "leer"). An appending
// operation continues the row written last, whichever group it is in.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"

class Projekt;
class TBerichtDaten;
class TEnergyBalanceSchema;
class TSchreibeAnlagenStatus;
class TXMLReport;

class TProjektbericht {
 public:
  // The report data become a copy of the summary; the project must outlive
  // the report.
  TProjektbericht(const TMainInfo& info, const Projekt& projekt);
  ~TProjektbericht();

  // Written as the first row "Jahressimulation".
  void SetzeTitel(std::string titel) { m_titel = std::move(titel); }
  void SetzeMitDeckblatt(bool mit) { m_mitDeckblatt = mit; }
  // The variant's filled energy-balance schema, whose picture lies in the
  // work folder as "Efluss.png"; the report owns it.
  void SetzeEnergieBilanzSchema(std::unique_ptr<TEnergyBalanceSchema> schema);
  // The energy-flow and glossary groups list energies only when asked and
  // a loaded template is held; returns the flag set.
  bool SetzeMitEnergiebilanzSchema(bool mit);
  // The status lines of a district-heating system; the report owns them.
  void SetzeAnlagenStatus(std::unique_ptr<TSchreibeAnlagenStatus> status);

  // Writes the data file and shows the report, deleting the file when the
  // preview closes. When the frame or a group cannot be written, shows
  // "Der Projektbericht kann nicht gestartet werden.", shows no report and
  // returns false.
  bool ZeigeKurzbericht();
  // The developer's path: shows "Kurzbericht.lst" with "quel.xml" of the
  // folder "ReportTest" in the user's program folder (made when missing)
  // without writing anything; nothing more than a message when the data
  // file is missing.
  void ZeigeBerichtAusXML();

  // The groups into the frame's document, without saving it; false when a
  // value could not be formed.
  bool SchreibeBerichtsdaten(TXMLReport& bericht);

  // The footer of the chart group: the program's notice, or the lines of
  // "disclaimer.txt" when [Disclaimer] DisclaimerText is on.
  static std::string Hinweistext();
  // Orders energy number texts "major.minor" numerically; equal parts rank
  // equal. Throws std::invalid_argument for a text that is no such number.
  static bool VergleicheNummern(const std::string& a, const std::string& b);

 private:
  void SchreibeAnlagenbild();
  void SchreibeErgebnisseTeil1();
  // The two buildings of a comparison side by side in place of the solar
  // figures.
  void SchreibeGebaeudevergleich();
  void SchreibeErgebnisseTeil2();
  void SchreibeWaermepumpe();
  void SchreibeErgebnisseTeil3();
  void SchreibeVorgaben();
  void SchreibeGebaeude();
  void SchreibeAnlagenkomponenten();
  void SchreibeKollektorkreis();
  void SchreibeSpeicher();
  void SchreibeKaeltemaschine();
  void SchreibeGrafiken();
  void SchreibeEnergiefluss();
  void SchreibeGlossar();
  void SchreibeAnmerkungen();

  // Row shapes.
  void zeile(const std::string& name, const std::string& wert, const char* typ = "LL_TEXT");
  void dazu(const std::string& name, const std::string& wert, const char* typ = "LL_TEXT");
  void ZeileTextWert(const std::string& text, const std::string& wert);
  void ZeileSpezWert(const std::string& text, const std::string& wert, const std::string& spezWert);
  void ZeileOhneIcons(const std::string& text, const std::string& wert);
  void ZeileMitIcons(const std::string& text, int32_t code, const std::string& wert);
  void ErgaenzeOhneIcons(const std::string& text, const std::string& wert);
  void ohneIcons(const std::string& wert);
  void ErgaenzeTextWert(const std::string& text, const std::string& wert);
  void ZeileNummer(const std::string& nummer, const std::string& name, const std::string& wert);
  void ZeileLegende(const std::string& bild, const std::string& text);
  void leereZeile() { ZeileTextWert("", ""); }
  void leereIconzeile() { ZeileOhneIcons("", ""); }
  void abstand();
  void abschnitt(const std::string& ueberschrift);

  const Projekt& m_projekt;
  std::string m_titel;
  bool m_mitDeckblatt = false;
  bool m_mitSchema = false;
  std::unique_ptr<TBerichtDaten> m_daten;
  std::unique_ptr<TSchreibeAnlagenStatus> m_status;
  std::unique_ptr<TEnergyBalanceSchema> m_schema;
  TXMLReport* m_bericht = nullptr;                   // while the groups are written
  std::vector<std::pair<std::string, int>> m_glossar;  // number text and energy, while written
};
