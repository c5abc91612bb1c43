/*
 * Replaces unit labels in place by walking the form's children, once for each of the two kinds of
 * numeric edit.
 */
#include "foundation/ui/einheitenlabels.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "foundation/ui/advnedit.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"

void UebersetzeEinheitenlabels(QWidget& form) {
  // TNEdit has no meta-object of its own, so qobject_cast cannot tell it.
  for (QLineEdit* zeile : form.findChildren<QLineEdit*>()) {
    // Null for other line edits, which are skipped, as are edits without a label.
    const auto* edit = dynamic_cast<const TNEdit*>(zeile);
    if (QLabel* label = edit ? edit->ALabEnht() : nullptr)
      label->setText(QtText(UebersetzteEinheit(StdText(label->text()))));
  }
  for (TAdvNEdit* edit : form.findChildren<TAdvNEdit*>())
    edit->SetAAEinheitenlabeltext(UebersetzteEinheit(edit->AAEinheitenlabeltext()));
}
