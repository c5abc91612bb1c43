// dlgassignment.h: TDlgAsmnt, the year use of the building: which week type
// (or no use) every day of the year has, edited in the year strip (a month
// at a time) and in the week grid (a week of a month at a time), and loaded
// from and saved to year-use files. The dialog works on a copy of a use
// profile; the caller takes it back after OK.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "foundation/ui/nubform.h"
#include "plugins/buildinglib/nutzungsprofilsatz.h"

class QLabel;
class QPushButton;
class TMalflaeche;

// The week grid: a column of four boxes per month, 31 pixels apart.
inline constexpr int WochenrasterSchritt = 31;
inline constexpr int WochenrasterKasten = 30;

// Every day of box `zeile` (0 to 3) of month `spalte` (0 to 11) of the week
// grid moves on to its next week type; false when the box is outside the grid.
bool WechsleWochenkasten(std::span<uint8_t, KalenderTage> kalender, int spalte, int zeile);
// A left click at x in the year strip: every day of its month takes the next
// week type of the month's first day.
void WechsleStreifenmonat(std::span<uint8_t, KalenderTage> kalender, int x);

class TDlgAsmnt : public TNubForm {
 public:
  explicit TDlgAsmnt(QWidget* eltern = nullptr);

  void setzeNutzungsprofil(const TNutzungsprofil& profil);
  TNutzungsprofil holeNutzungsprofil() const { return m_profil; }
  bool Geaendert() const { return m_geaendert; }

  // The year strip as a BMP file; false when it cannot be written.
  bool speichereBild(const std::string& pfad) const;

  void Btn_LoadProfileClick();
  void Btn_SaveProfileAsClick();
  void HB_OKClick();

  QLabel* P_WocheA = nullptr;
  QLabel* P_WocheB = nullptr;
  QLabel* P_WocheC = nullptr;
  QLabel* P_NoWeek = nullptr;
  TMalflaeche* MonthlyPaintBox = nullptr;
  TMalflaeche* WeeklyPaintBox = nullptr;
  QPushButton* Btn_LoadProfile = nullptr;
  QPushButton* Btn_SaveProfileAs = nullptr;
  QPushButton* HB_OK = nullptr;
  QPushButton* HB_Cancel = nullptr;

 protected:
  void reject() override;

 private:
  void setzeGeaendert();
  void exportfrage();

  TNutzungsprofil m_profil{};
  bool m_geaendert = false;
};
