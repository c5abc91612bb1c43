#include "plugins/plantlib/dlg/bildknopf.h"

#include <QSize>
#include <QToolButton>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"

namespace {

constexpr int KnopfbildGroesse = 48;  // [pixels], as the weather's and the draw's buttons

}  // namespace

QToolButton* NeuerBildknopf(const char* name, const char* hinweis) {
  auto* knopf = Benannt(new QToolButton, name);
  knopf->setToolTip(QtText(_(hinweis)));
  knopf->setIconSize(QSize(KnopfbildGroesse, KnopfbildGroesse));
  knopf->setMinimumSize(KnopfbildGroesse + 8, KnopfbildGroesse + 8);
  return knopf;
}
