#include "plugins/plantlib/dlg/dlgsaelektro.h"

#include <QGroupBox>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

TSAElektroDlg::TSAElektroDlg(QWidget* eltern) : TSATypADlg(eltern) {
  setObjectName(QStringLiteral("TSAElektroDlg"));
  setWindowTitle(QStringLiteral("SAElektroDlg"));
  // No boiler: the store group moves up into the boiler group's place.
  gbLaden2->hide();
  Speichertitel = _("Bivalenter Warmwasserspeicher mit elektrischem Heizstab");
  gbLaden1->setTitle(QtText(Speichertitel));
}

void ZeigeSAElektroDlg(TAbstractKomp& anlage, int32_t& code, void*) { ZeigeAnlagendialog<TSAElektroDlg>(anlage, code); }
