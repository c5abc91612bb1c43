// wetterdateiladendlg.h: TWetter_DateiladenDlg, the weather picker: every
// weather file of the weather folder and the folders below it, one row per
// file from the folders' catalogues (wetterverwaltung.h), filtered by
// country and sorted; it returns the file the user picks. It also takes a
// file from anywhere ("Datei Laden"), copies files into the import folder
// ("Datei Import") and copies the chosen file out ("Datei Export").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/einstellungen/dateiladenparams.h"
#include "foundation/ui/nubform.h"
#include "plugins/presetlib/dlg/wetterliste.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;
class TWetterverwaltung;

class TWetter_DateiladenDlg : public TNubForm {
 public:
  static constexpr int Hilfekontext = 13210;

  // Reads the catalogues (without the full check) and fills the grid.
  // Import and export are offered when their folders exist.
  explicit TWetter_DateiladenDlg(const TDateiLadenParams& parameter, const std::string& exportordner = {},
                                 const std::string& importordner = {}, QWidget* eltern = nullptr);
  ~TWetter_DateiladenDlg() override;

  // Opens the picker modally; true and the chosen file on OK.
  static bool Waehle(const TDateiLadenParams& parameter, std::string& datei, const std::string& exportordner = {},
                     const std::string& importordner = {});

  // The buttons. Their file dialogs open through ZeigeModal with the
  // objectNames "OpenDialog1" (loading and importing) and "SaveDialog1".
  void BtnExtWetterdatenClick();
  void HTMLButtonimportClick();
  void HTMLButtonExportClick();

  // Fills the grid from the lines read, for the country of the settings.
  void FuelleGrid();
  // The chosen country (not while filling): into the settings, grid anew.
  void CBLaenderauswahlChange(int index);
  const std::string& GewaehlteDatei() const { return m_datei; }
  const TWetterliste& Liste() const { return m_liste; }

  QTableWidget* Grid = nullptr;
  QWidget* PanelFilter = nullptr;
  QComboBox* CBLaenderauswahl = nullptr;
  QPushButton* BtnExtWetterdaten = nullptr;
  QPushButton* HTMLButtonimport = nullptr;
  QPushButton* HTMLButtonExport = nullptr;
  QPushButton* BtnOk = nullptr;
  QPushButton* BtnCancel = nullptr;
  QStatusBar* StatusBar1 = nullptr;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void waehleZeile(int zeile);
  std::string laendercode() const;
  // Copies the file, asking first when the target exists; false when
  // skipped or failed (the failure shown).
  bool kopiere(const std::string& quelle, const std::string& ziel);

  TDateiLadenParams m_parameter;
  std::string m_exportordner, m_importordner;
  std::unique_ptr<TWetterverwaltung> m_verwaltung;
  std::vector<std::string> m_zeilen;
  TWetterliste m_liste;
  std::string m_datei;
  bool m_fuellt = false;
};
