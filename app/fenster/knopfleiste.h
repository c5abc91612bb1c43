// knopfleiste.h: the bottom panel of a dialog with its buttons.
#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

class QBoxLayout;
class QPushButton;
class QWidget;

struct TKnopfangabe {
  const char* Name;  // objectName
  QString Text;
};

// Adds a panel named "BottomPanel" with the buttons, right-aligned, to the
// layout; the first button is the default one, all are at least as wide as
// the standard buttons. The buttons in their order.
std::vector<QPushButton*> BaueKnopfleiste(QWidget& dialog, QBoxLayout& spalte,
                                          std::initializer_list<TKnopfangabe> knoepfe);
