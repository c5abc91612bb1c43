// frnetzaufruf.h: TFrNetzaufruf, the frame that other dialogs embed to show
// a pipe network's totals and open its dialog.
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class Twaermenetz;

class TFrNetzaufruf : public QWidget {
  Q_OBJECT

 public:
  explicit TFrNetzaufruf(QWidget* eltern = nullptr);

  // The network the frame shows (not owned); nullptr: none.
  void setzeNetz(Twaermenetz* netz) { m_netz = netz; }
  Twaermenetz* Netz() const { return m_netz; }
  // The totals of the network's stored block; without a network nothing.
  void Aktualisiere();
  // Opens the network's dialog, then shows the totals again; tells
  // NetzGeaendert when the dialog left the network's block or identity
  // changed.
  void ButtonSolarnetzClick();

  QGroupBox* GroupBox1 = nullptr;
  QLabel* LabelLaenge = nullptr;
  QLabel* LabelVol = nullptr;
  QLabel* LabelVerl = nullptr;
  QPushButton* ButtonSolarnetz = nullptr;

 signals:
  void NetzGeaendert();

 private:
  Twaermenetz* m_netz = nullptr;
};
