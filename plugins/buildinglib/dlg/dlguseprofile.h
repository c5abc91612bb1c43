// dlguseprofile.h: TDlgProfil, one use profile of the building (set
// temperature, internal heat sources or ventilation): its hourly values of
// each week type and weekday in a grid and a bar chart, in the user's display
// unit, loaded from and saved to profile files, and its year use through
// TDlgAsmnt. The dialog works on a copy; the caller takes it back when the
// dialog ends with yes (6).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "foundation/einheiten/einheiten.h"
#include "foundation/ui/nubform.h"
#include "plugins/buildinglib/nutzungsprofilsatz.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;
class TMalflaeche;

class TDlgProfil : public TNubForm {
 public:
  explicit TDlgProfil(QWidget* eltern = nullptr);

  void setzeNutzungsprofil(const TNutzungsprofil& profil);
  TNutzungsprofil holeNutzungsprofil() const { return m_profil; }
  bool Geaendert() const { return m_geaendert; }

  // The week type (0 none, 1 to 3) and weekday (0 Monday) shown.
  int Wochentyp() const;
  int Wochentag() const;
  // The largest bar of the chart and its axis maximum, in the display unit.
  double Achsenmaximum() const;

  void Btn_LoadProfileClick();
  void Btn_SaveProfileClick();
  void Btn_SaveProfileAsClick();
  void BtnSaveReadOnlyClick();
  void BtnSpeichernNutzungClick();
  void HTMLButton1Click();
  void HB_OKClick();
  // Copies the selected value cells, as text lines, to the clipboard.
  void Kopieren();
  void TagKopieren();
  // Pastes the clipboard's lines into the value cells from the selected one
  // down; refused (false) beyond hour 23.
  bool Einfuegen();

  QLineEdit* E_Bezeichner = nullptr;
  QTableWidget* ASG_Day = nullptr;
  TMalflaeche* Chart_Day = nullptr;
  TMalflaeche* PaintBox1 = nullptr;
  QLabel* P_WocheA = nullptr;
  QLabel* P_WocheB = nullptr;
  QLabel* P_WocheC = nullptr;
  std::array<QRadioButton*, 3> Wochentypen{};
  std::array<QRadioButton*, 7> Wochentage{};
  QPushButton* Btn_LoadProfile = nullptr;
  QPushButton* Btn_SaveProfile = nullptr;
  QPushButton* Btn_SaveProfileAs = nullptr;
  QPushButton* BtnSaveReadOnly = nullptr;
  QPushButton* BtnSpeichernNutzung = nullptr;
  QPushButton* HTMLButton1 = nullptr;
  QPushButton* BtnKopieren = nullptr;
  QPushButton* BtnTagKopieren = nullptr;
  QPushButton* BtnEinfuegen = nullptr;
  QPushButton* HB_OK = nullptr;
  QPushButton* HB_Cancel = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void reject() override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  const TProfilartDaten& art() const;
  double& wert(int stunde);
  std::string profildatei() const;
  void fuelle();
  void zeigeName();
  void setzeGeaendert();
  void uebernimmZelle(QTableWidgetItem& zelle);
  // Loads the file into the record but its calendar; false when nothing was
  // loaded (an error was shown), also for a profile of another kind.
  bool ladeProfil(const std::string& datei);
  // Loads the profile file of the dialog's profile when there is one.
  void ladeGespeichertes();
  // Writes the record to the path after the target check, asking for another
  // path while it is refused; false when cancelled or failed.
  bool speichere(std::string datei);
  // The path refused by the target check (with its message) or accepted.
  bool zielErlaubt(const std::string& datei);
  std::optional<std::string> frageSpeicherziel();

  TNutzungsprofil m_profil{};
  TEinheiten m_einheiten;
  TUmrechnung m_umrechnung;
  bool m_geaendert = false;
  bool m_jahrGeaendert = false;
  bool m_geladenOderGespeichert = false;
  bool m_fuellt = false;
};
