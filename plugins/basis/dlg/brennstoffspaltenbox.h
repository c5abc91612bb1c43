// brennstoffspaltenbox.h: the fuel choice of a dialog as a combo box with
// four columns (name, lower and upper heating value, emission), filled by
// the fuel combo builder of the plug-in base.
#pragma once

#include <QComboBox>

class TBrennstoffComboboxBuilder;
class TBrennstoffObj;
class QLabel;

class TBrennstoffSpaltenbox : public QComboBox {
 public:
  explicit TBrennstoffSpaltenbox(QWidget* eltern = nullptr);

  // One line per fuel of the builder (not owned; it must outlive the lines),
  // the builder's choice selected, the columns as wide as it says.
  void Fuelle(const TBrennstoffComboboxBuilder& builder);
  // The fuel of the selected line; nullptr without one.
  const TBrennstoffObj* Brennstoff() const;
  // The hint of a kept fuel that no longer matches the database, in blue,
  // shown only while the builder appended it.
  static void ZeigeHinweis(const TBrennstoffComboboxBuilder& builder, QLabel& hinweis);
};
