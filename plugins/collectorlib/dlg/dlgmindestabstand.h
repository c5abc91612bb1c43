// dlgmindestabstand.h: TDlgMindestAbstand, the dialog that holds the frame
// of the minimum row distance, with "Ok", "Abbrechen" and "Drucken".
#pragma once

#include <QDialog>

class QPushButton;
class TfrMindestAbstand;

class TDlgMindestAbstand : public QDialog {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13321;

  // The frame fills the dialog; its b cell takes input.
  explicit TDlgMindestAbstand(QWidget* eltern = nullptr);

  // Caption, the highlighted alpha edit and the frame filled from its
  // calculation object, which the caller sets before.
  void Vorbereiten();
  void BtnDruckenClick();

  TfrMindestAbstand* aFrame = nullptr;
  QPushButton* BtnOk = nullptr;
  QPushButton* BtnAbbrechen = nullptr;
  QPushButton* BtnDrucken = nullptr;
};
