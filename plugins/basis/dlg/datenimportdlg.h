// datenimportdlg.h: TDatenimportDlg, the dialog in which the planner picks a
// system's measured-data file, ticks the measured series that replace
// simulated inputs and enters the data that go with them. On OK it reports
// the gaps of the ticked columns, writes the settings into the file's header
// and leaves the edited records for the system to take over.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/anlagen/importsaetze.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/einheiten/einheiten.h"
#include "foundation/ui/nubform.h"
#include "plugins/basis/dlg/messlueckendlg.h"
#include "plugins/basis/messdatenimport.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TAdvNEdit;
class TAbstractKomp;
class TNFelder;

class TDatenimportDlg : public TNubForm {
  Q_OBJECT

 public:
  explicit TDatenimportDlg(QWidget* eltern = nullptr);
  ~TDatenimportDlg() override;

  // Working copies of the system's records; the system takes them back on OK.
  TDatenimportRec Einstellungen{};
  TProzesswaermeImportRec Prozesswaerme{};
  TGebaeudeImportRec Gebaeude{};
  TMainInfo Jahresdaten{};          // the system's annual summary, read only
  std::string Merkmale;             // the system's feature string
  double TagesverbrauchDatei = 0;   // daily figure of the file's hot-water column
  std::unique_ptr<TMessdatenImport> Import;  // the open file, or none
  bool aktualisiert = false;        // set while the controls are filled: clicks do nothing

  // Hides the humidity row, then ladeEinstellungen and aktualisiereAnzeige.
  void FormShow();
  // Stores the path (empty clears it) and opens the file when it exists; the
  // import is active exactly when a file is open.
  void oeffneDatei(const std::string& pfad);
  // Defaults from the annual summary without a file; flags and edits from
  // the records and the file's header.
  void ladeEinstellungen();
  void uebernehmeJahresdaten();
  // Enables the series the file and the system offer and the edits of the
  // ticked ones.
  void aktualisiereAnzeige();
  // The daily volume of the file's hot-water column [m³].
  void berechneTagesverbrauch();
  // The edits into the records; false when an edit is invalid.
  bool uebernehmeEingaben();
  // Reports the gaps of the ticked columns; always 1 (OK).
  int pruefeMessluecken();
  void zeigeMessluecken(const std::vector<TLueckenEintrag>& Liste);

  void BtnMessdatenladenClick();
  void BtnMessdateideaktivierenClick();
  void DatenreiheAuswahlClick();
  void CBETemperaturspreizungClick();
  // Closes with OK once every edit is valid, after the gap report and the
  // header written into the file; an invalid edit keeps the dialog open and
  // the file untouched.
  void BtnOKClick();
  // uebernehmeEingaben, then the header keys into the file; false when an
  // edit is invalid or the file could not be rewritten.
  bool BtnHeaderspeichernClick();

  QPushButton* BtnMessdatenladen = nullptr;
  QPushButton* BtnMessdateideaktivieren = nullptr;
  QPushButton* BtnHeaderspeichern = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnAbbrechen = nullptr;
  QLabel* LImportdatei = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QCheckBox* CBGlobalstrahlung = nullptr;
  QCheckBox* CBAussentemperatur = nullptr;
  QCheckBox* CBWind = nullptr;
  QCheckBox* CBFeuchte = nullptr;
  QLineEdit* EStandort = nullptr;
  QCheckBox* CBWarmwasser = nullptr;
  QCheckBox* CBVerbrauchsanpassung = nullptr;
  QCheckBox* CBZirkulation = nullptr;
  QRadioButton* CBETemperaturspreizung = nullptr;
  QRadioButton* CBEVolumenstrom = nullptr;
  QCheckBox* CBHeizung = nullptr;
  QCheckBox* CBGebaeudeHeizung = nullptr;
  QCheckBox* CBGebaeudeKaelte = nullptr;
  QCheckBox* CBProzesswaerme = nullptr;

  // The numeric edits by name ("NBreitengrad", ...).
  TAdvNEdit* Edit(const char* name) const;
  // Whether the records differ from how the dialog loaded them: the
  // defaults it fills in are no change of the user's.
  bool geaendert() const;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  bool hatSpalte(const char* titel) const;
  // The two hot-water flags from the ticked box; `volumenZuletzt` lets the
  // volume column win when the file has both.
  void setzeWarmwasserFlags(bool volumenZuletzt);
  void flagsAusCheckboxen(bool volumenZuletzt);
  void zeigeDateiname();
  // The records' settings as header keys into the open file.
  bool schreibeKopf();
  // Every edit and box from the records, with the file's header keys over
  // them when a file is open.
  void fuelleEingaben();
  std::vector<QCheckBox*> reihenboxen() const;

  TEinheiten m_einheiten;
  std::unique_ptr<TNFelder> m_felder;      // fields of Einstellungen
  std::unique_ptr<TNFelder> m_pwFelder;    // fields of Prozesswaerme
  std::unique_ptr<TNFelder> m_gebFelder;   // fields of Gebaeude
  TAdvNEdit* m_tagesverbrauchDatei = nullptr;
  bool m_tagesverbrauchEnergie = false;  // TagesverbrauchDatei sums the energy column [Wh]
  // The records as the dialog loaded them.
  TDatenimportRec m_geladen{};
  TProzesswaermeImportRec m_pwGeladen{};
  TGebaeudeImportRec m_gebGeladen{};
};

// The opener of the table of component dialogs for "TDatenimportDlg":
// `daten` is the system's TDatenimportDaten; code 1, with the edited records
// there when the user changed them, or 2.
void ZeigeDatenimportDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
