// ergchecklistbox.h: the check list of a component's result records. Each
// line is ticked (written to the result file), empty (not written) or grey
// (always written, not up to the user). A left click anywhere on a line
// that is not grey ticks or unticks it, as a click on its box would; a grey
// line ignores clicks, and so does its box. The space bar acts on the current
// line as a click.
#pragma once

#include <QListWidget>

class TErgCheckListBox : public QListWidget {
 public:
  explicit TErgCheckListBox(QWidget* eltern = nullptr);

  // Appends a line in the state: Qt::Checked, Qt::Unchecked or
  // Qt::PartiallyChecked (grey).
  QListWidgetItem* FuegeHinzu(const QString& text, Qt::CheckState zustand);
  // A click on the line: ticked and empty swap, grey stays.
  static void Klick(QListWidgetItem& zeile);

 protected:
  void mousePressEvent(QMouseEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
};
