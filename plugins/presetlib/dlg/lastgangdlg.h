// lastgangdlg.h: TLastgangDlg, the editor of a load profile: the 24 hourly
// weights of each weekday, the weekday weights and the month weights as a
// value list and a bar chart, normalised to 100, copied and pasted through
// the clipboard and saved as a library file of the load-profile folder.
//
// It works on the profile's parameter block in place; the base dialog keeps
// the copy that cancel restores.
#pragma once

#include <string>
#include <vector>

#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/presetlib/dlg/lastgangansicht.h"

class QGroupBox;
class QListWidget;
class QRadioButton;
class TNEdit;

class TLastgangDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 17210;

  explicit TLastgangDlg(QWidget* eltern = nullptr);
  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // The view shown and, in the day view, its weekday row.
  TLastgangAnsicht Ansicht() const { return m_ansicht; }
  int32_t Tagesart() const { return m_tagesart; }
  const TDiagrammGeometrie& Geometrie() const { return m_geometrie; }
  // The value texts of the list's lines.
  std::vector<std::string> Listenwerte() const;

  // Handlers. -------------------------------------------------------------
  // One of the nine view buttons was clicked.
  void RadioGroup1Click();
  void TabClick(int zeile);
  void NEdit1Exit();
  void Prozent100Click();
  void BtnkopierenClick();
  void BtnEinfuegenClick();
  void Edit1Change(const QString& text);
  void speicherhalvornClick();

  QGroupBox* AdvGroupBox1 = nullptr;
  QRadioButton* RB_Tage[7] = {};  // RB_Montag .. RB_Sonntag
  QRadioButton* RB_Wochengang = nullptr;
  QRadioButton* RB_Jahresgang = nullptr;
  QWidget* PaintBox1 = nullptr;
  QListWidget* TabList1 = nullptr;
  TNEdit* NEdit1 = nullptr;
  QPushButton* Prozent100 = nullptr;
  QPushButton* Btnkopieren = nullptr;
  QPushButton* BtnEinfuegen = nullptr;
  QPushButton* speicherhalvorn = nullptr;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  TLastgangProfil& profil() const;
  std::span<double> werte() const;
  // The translated parameter-set name.
  QString bezeichnung() const;
  void normiere();
  void fuelleListe();
  void uebernimmEdit(int zeile);
  void waehleZeile(int zeile);
  void zeichne();
  QRadioButton* knopfDerAnsicht() const;

  TLastgangAnsicht m_ansicht = TLastgangAnsicht::Tag;
  int32_t m_tagesart = 0;
  TDiagrammGeometrie m_geometrie;
  bool m_tastatur = false;  // the value edit keeps the focus after a redraw
  std::vector<std::string> m_tagesnamen, m_monatsnamen;
  std::string m_profilordner;
};

// The opener of the table of component dialogs for "TLastgangDlg".
void ZeigeLastgangDlg(TAbstractKomp& komponente, int32_t& code, void* daten);

// Lets the planner pick a load-profile file in the common load dialog,
// starting in the library's profile folder at the profile's own file; the
// chosen file when it exists, else "".
std::string WaehleLastgangdatei(TAbstractKomp& profil);
