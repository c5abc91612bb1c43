// pictavoleser.h: what the roof-planning program Pictavo left for one roof
// area of a project: whether the area was planned, the tilt of each roof
// level, the type and count of the modules of each module area, and the
// picture of the planned roof.
//
// One class for the program's reports and for the collector plug-in; the
// plug-in's own operations (starting Pictavo, the archive, the results for
// the collector loop dialog) are declared at the end and defined in the
// plug-in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/dachplanung/pictavodateien.h"

// One module area of a roof level.
struct TPolygonObj {
  int32_t ModulID = 0;     // the module type
  int32_t ModulMenge = 0;  // the number of modules
};

class TIniDatei;

class TPictavoReader {
 public:
  // Roof area `dachflaeche` of the project in `projektordner`; the
  // photovoltaic flag chooses the module library (thermal when false), the
  // data folder is where archives are offered. Reads the program data.
  TPictavoReader(int32_t dachflaeche, bool photovoltaik, std::string datenordner, std::string projektordner);

  // The program path from [Pictavo] RunEmbedded of the program INI (empty
  // when the key is missing, unchanged when the section is), and the version
  // from [System] Version of "Pictavo.ini" beside the program; "99.999"
  // without a program path or that file.
  void LeseProgrammdaten();

  void SetDachflaeche(int32_t dachflaeche);
  int32_t Dachflaeche() const { return m_dachflaeche; }
  const std::string& Projektordner() const { return m_projektordner; }
  const std::string& Datenordner() const { return m_datenordner; }
  bool Photovoltaik() const { return m_photovoltaik; }

  // The job settings file of the selected roof area exists.
  bool HatDaten() const;
  std::string XmlDatei(int32_t dachflaeche) const;
  // The picture of the planned roof of the selected roof area.
  std::string Bilddatei() const;
  std::string IniDatei() const;
  const std::string& Version() const { return m_version; }

  // Reads the roof result of the selected roof area. Without that file the
  // previous results stay. A file that is no roof result (or larger than
  // one can be), a tilt that is no number or a module count that is no whole
  // number or negative raises QuelException and leaves the previous results
  // as well.
  void LeseDachflaeche();
  void LeereListen();

  // The results of the last LeseDachflaeche: per roof level its module areas
  // and its tilt [°], and the modules of all areas.
  const std::vector<std::vector<TPolygonObj>>& Polygonlisten() const { return m_polygonlisten; }
  const std::vector<int32_t>& Neigungen() const { return m_neigungen; }
  int32_t Modulanzahl() const { return m_modulanzahl; }

  // "PV" with the photovoltaic flag, else "Thermie".
  std::string Typwort() const;
  // The module library of roof area n for that flag; without arguments for
  // the reader's own roof area and flag.
  std::string Bibliotheksdatei(int32_t dachflaeche, bool photovoltaik) const;
  std::string Bibliotheksdatei() const;
  // The translated "DachflaEche %d" filled with n.
  static std::string Dokumenttitel(int32_t dachflaeche);

  // Operations of the collector plug-in, defined there.
  // Whether Pictavo is installed: the program data read again, the program
  // path names an executable file.
  bool istInstalliert();
  const std::string& Programmpfad() const { return m_programmpfad; }
  // Pictavo's language for the current translation language: "de", "fr",
  // else "uk".
  static std::string Sprachkuerzel();
  // The planning of the roof area is switched on. Switching it off deletes
  // the roof area's files after the user agreed (deaktiviere); when they do
  // not, it stays on.
  bool Aktiv() const { return m_aktiv; }
  void setAktiv(bool aktiv);
  // Asks, and on Yes deletes the job and Pictavo's files of the roof area;
  // whether they were deleted.
  bool deaktiviere();
  // The roof area's six files into the archive, which names the roof area;
  // false (and the reason in the debug log) when it cannot be written or the
  // roof area has none of them.
  bool exportiere(const std::string& archiv);
  // The files of the archive's roof area become those of this one, and the
  // job's paths are set for it (passeIniAn) before any file is replaced. All
  // or nothing: false, with no file changed, when the archive cannot be read
  // or there is no project folder.
  bool importiere(const std::string& archiv);
  // The job file `auftrag` names the files of roof area n (nothing when that
  // file does not exist).
  void passeIniAn(const std::string& auftrag, int32_t dachflaeche);
  // The job's [Param] title and file paths for roof area n.
  void SchreibeAuftragspfade(TIniDatei& auftrag, int32_t dachflaeche) const;
  // The results for the collector loop dialog: the number of roof levels,
  // and of a level's module areas the count and module type of area i, the
  // sum of the counts, whether all carry one module type (true when none).
  int32_t Ebenenzahl() const;
  static int32_t Modulzahl(const std::vector<TPolygonObj>& liste, int32_t index);
  static int32_t Modulsumme(const std::vector<TPolygonObj>& liste);
  static int32_t ModulID(const std::vector<TPolygonObj>& liste, int32_t index);
  static bool gleicheModule(const std::vector<TPolygonObj>& liste);

 private:
  std::string Datei(TPictavoDatei datei) const;

  std::string m_programmpfad;
  std::string m_projektordner;
  std::string m_datenordner;
  std::vector<std::vector<TPolygonObj>> m_polygonlisten;
  std::vector<int32_t> m_neigungen;
  int32_t m_modulanzahl = 0;
  int32_t m_dachflaeche = 1;
  bool m_aktiv = false;
  std::string m_version;
  bool m_photovoltaik = false;
};
