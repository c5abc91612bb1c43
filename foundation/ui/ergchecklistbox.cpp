#include "foundation/ui/ergchecklistbox.h"

#include <QKeyEvent>
#include <QMouseEvent>

TErgCheckListBox::TErgCheckListBox(QWidget* eltern) : QListWidget(eltern) {}

QListWidgetItem* TErgCheckListBox::FuegeHinzu(const QString& text, Qt::CheckState zustand) {
  auto* zeile = new QListWidgetItem(text, this);
  // The box shows the state; the list alone changes it, so a grey line
  // stays grey and a click beside the box counts as well.
  zeile->setFlags(zeile->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate));
  zeile->setCheckState(zustand);
  return zeile;
}

void TErgCheckListBox::Klick(QListWidgetItem& zeile) {
  const Qt::CheckState zustand = zeile.checkState();
  if (zustand == Qt::PartiallyChecked) return;
  zeile.setCheckState(zustand == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TErgCheckListBox::mousePressEvent(QMouseEvent* ereignis) {
  QListWidget::mousePressEvent(ereignis);
  if (ereignis->button() != Qt::LeftButton) return;
  if (QListWidgetItem* zeile = itemAt(ereignis->position().toPoint())) Klick(*zeile);
}

void TErgCheckListBox::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Space && ereignis->modifiers() == Qt::NoModifier && currentItem() != nullptr) {
    Klick(*currentItem());
    return;
  }
  QListWidget::keyPressEvent(ereignis);
}
