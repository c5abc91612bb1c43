// dlgbruttowaermeertraege.h: the dialog that shows a collector array's gross
// heat yields: the array's data above, the table of monthly irradiation and
// yields per temperature difference below, and a button that prints the
// dialog.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class TBruttoHeatYield;

class TDlgBruttowaermeertraege : public QDialog {
 public:
  // Centred on its owner.
  explicit TDlgBruttowaermeertraege(QWidget* eltern);

  // Fills the labels and the table from the yields.
  void Zeige(const TBruttoHeatYield& ertrag);

  // "Beenden": closes with OK.
  void ButtonOkClick();
  // "Drucken": asks, then prints the dialog scaled to the page.
  void ButtonPrintClick();

  QTableWidget* AdvStringGridKollektorertraege = nullptr;
  QLabel* LKollektortyp = nullptr;
  QLabel* LStandort = nullptr;
  QLabel* LAnzahl = nullptr;
  QLabel* LAufstellwinkel = nullptr;
  QLabel* LAzimut = nullptr;
  QPushButton* ButtonOk = nullptr;
  QPushButton* ButtonPrint = nullptr;
};
