#include "app/fenster/update/dlgwaitforupdatedb.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

TDlgWaitForUpdateDB::TDlgWaitForUpdateDB(QWidget* eltern) : TNubForm(eltern) {
  setObjectName("DlgWaitForUpdateDB");
  setWindowTitle(QtText(_("Bitte warten ...")));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto* spalte = new QVBoxLayout(this);
  auto* text = new QLabel(QtText(_("Die Datenbank wird aktualisiert.<br><br>Dies kann einige Minuten dauern.")), this);
  text->setObjectName("Label1");
  text->setTextFormat(Qt::RichText);
  text->setAlignment(Qt::AlignCenter);
  auto* laufend = new QProgressBar(this);
  laufend->setObjectName("ANIM_Icon");
  laufend->setRange(0, 0);  // busy: no end known
  laufend->setTextVisible(false);
  spalte->addWidget(text);
  spalte->addWidget(laufend);
  resize(360, 140);
  FormCreate();
}
