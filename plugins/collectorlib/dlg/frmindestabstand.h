// frmindestabstand.h: TfrMindestAbstand, the frame that shows the minimum
// distance between collector rows: a sketch of two rows, the pitch of the
// mounting surface (alpha), the inputs (b, h, beta, gamma and its date) and
// the results (d, d1).
//
// The frame edits a calculation object it does not own; every accepted change
// computes the distance again and refills the fields of a linked roof area.
// Lengths show in the user's unit of the quantity "l".
#pragma once

#include <QWidget>
#include <string>

#include "foundation/komponenten/zeichnen.h"

class QCheckBox;
class QLabel;
class QTableWidget;
class QTableWidgetItem;
class TDachObj;
class TMindestabstandObj;
class TNEdit;

class TfrMindestAbstand : public QWidget {
  Q_OBJECT

 public:
  // The colour of the cells and the edit a user may change.
  static constexpr TFarbe Hervorhebung = 8707583;

  explicit TfrMindestAbstand(QWidget* eltern = nullptr);

  // The calculation object shown and edited (not owned).
  void SetzeMindestabstand(TMindestabstandObj* abstand) { m_abstand = abstand; }
  TMindestabstandObj* Mindestabstand() const { return m_abstand; }
  // A roof area whose fields are filled again after each change (nullptr:
  // none; not owned).
  void SetzeDach(TDachObj* dach) { m_dach = dach; }
  // Whether the b cell takes input.
  void SetzeBEditierbar(bool editierbar) { m_bEditierbar = editierbar; }
  // Computes the distance and fills the edit and both grids.
  void Fuellen();

  // Handlers.
  void AdvNEditAlphaValidChange();
  void AdvStringGridVorgabenCellChanged(int zeile, int spalte);
  void AdvStringGridErgebnisseCellChanged(int zeile, int spalte);
  void cbdwertVerwendenClick();

  QLabel* Image1 = nullptr;
  TNEdit* AdvNEditAlpha = nullptr;
  QLabel* AlphaEinheit = nullptr;
  QTableWidget* AdvStringGridVorgaben = nullptr;
  QTableWidget* AdvStringGridErgebnisse = nullptr;
  QLabel* HTMLabel1 = nullptr;
  QCheckBox* cbdwertVerwenden = nullptr;

 private:
  // Berechne, then the linked roof's fields filled again.
  void rechne();
  void zeigeVorgaben();
  void zeigeErgebnisse();
  void zeigeAlpha();
  // Writes a cell without taking it as input.
  void setzeZelle(QTableWidget& gitter, int zeile, int spalte, const std::string& text, bool editierbar = false);
  std::string laenge(double meter) const;
  // The typed length in metres; false when it is no number.
  bool liesLaenge(const QTableWidgetItem* zelle, double& meter) const;

  TMindestabstandObj* m_abstand = nullptr;
  TDachObj* m_dach = nullptr;
  bool m_bEditierbar = false;
  bool m_fuellen = false;         // cells are written, not typed
  double m_laengenfaktor = 1.0;   // metres per length unit
  std::string m_laengeneinheit = "m";
};
