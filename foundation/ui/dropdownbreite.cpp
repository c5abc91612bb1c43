/*
 * Widens the pop-up list through its view's minimum width; the box itself keeps its size.
 */
#include "foundation/ui/dropdownbreite.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <algorithm>

void passeDropdownBreiteAn(QComboBox& box) {
  int breite = box.width();
  for (int i = 0; i < box.count(); ++i) breite = std::max(breite, box.fontMetrics().horizontalAdvance(box.itemText(i)));
  box.view()->setMinimumWidth(breite + 20);
}
