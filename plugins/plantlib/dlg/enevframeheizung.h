// enevframeheizung.h: TEnEVFrameHeizung, the energy-saving regulation
// dialog's heating page: how the heating demand is given (as useful energy
// with the kind of heating surfaces, or as the generator's output) and the
// standard calculation's heating series month by month, one of them
// editable.
//
// A hot-water system has no heating: a panel covers the page, which then
// shows and takes over nothing. In the grid only the column of the input
// kind shown is editable, and the current cell stays in it and in the
// twelve month rows. Every edit, choice and click reports a change.
#pragma once

#include <string_view>

#include "plugins/plantlib/dlg/enevframe.h"

class QComboBox;
class QGroupBox;
class QRadioButton;
class QTableWidget;

class TEnEVFrameHeizung : public TEnEVFrame {
 public:
  // The grid's columns: the series 1, 2, 3 and 5 of the heating balance.
  static constexpr int SpalteNutzenergie = 0;
  static constexpr int SpalteErzeuger = 3;

  explicit TEnEVFrameHeizung(QWidget* eltern);

  // Writes the column of the input kind the model held into both
  // calculations' series of that kind, then takes the kind and the choices.
  void uebernehme(EnEVModell& modell) override;
  void zeige(const EnEVModell& modell) override;

  // Writes the clipboard's tab- or line-separated numbers into the editable
  // column from the current month on. Text that is no list of numbers, or
  // more numbers than months remain, is refused whole with a beep; answers
  // whether the values were taken.
  bool fuegeEin(std::string_view text);
  // The column the user may edit.
  int editierbareSpalte() const;

  QLabel* PN_KeineHeizung = nullptr;
  QWidget* PN_Heizung = nullptr;
  QRadioButton* RB_Nutzenergie = nullptr;
  QRadioButton* RB_Erzeugerwaermeabgabe = nullptr;
  QGroupBox* GB_Heizgeraete = nullptr;
  QRadioButton* RB_FreieHeizflaechen = nullptr;
  QRadioButton* RB_Flaechenheizungen = nullptr;
  QComboBox* CB_HK_Raumtemperaturregelung = nullptr;
  QComboBox* CB_HK_Uebertemperatur = nullptr;
  QComboBox* CB_HK_Anordnung = nullptr;
  QComboBox* CB_FH_Raumtemperaturregelung = nullptr;
  QComboBox* CB_FH_System = nullptr;
  QComboBox* CB_FH_Daemmung = nullptr;
  QTableWidget* GR_Heizung = nullptr;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void schaltbareGeraete();
  void behalteAuswahl(int zeile, int spalte);
  void zelleGeaendert(int zeile, int spalte);
  void schreibeZelle(int zeile, int spalte, double wert);
  double zellwert(int zeile, int spalte) const;

  int m_eingabeart = 1;
  bool m_schreibt = false;
};
