/*
 * Opens a modal dialog for a component in three steps: construct it, bind component and mode, then
 * run it, with one integer carrying the mode in and the result out.
 */
#include "plugins/basis/dlg/stdkompdlg.h"

#include <QLineEdit>
#include <QPushButton>

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"

Tstdkompdlg::Tstdkompdlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("stdkompdlg"));
  BtnSchliessen->hide();
  Btnspeichern->hide();
  FormCreate();
}

bool Tstdkompdlg::setzeKomponente(TAbstractKomp* komponente, bool mitNavigation) {
  const bool verborgen = TParameterDlggross::setzeKomponente(komponente, mitNavigation);
  // Hidden again after the base call, so both buttons stay hidden whatever that call does to them.
  BtnSchliessen->hide();
  Btnspeichern->hide();
  return verborgen;
}

void Tstdkompdlg::Binde(TAbstractKomp& komponente, int32_t modus) {
  BindeDialog(*this, komponente, modus);
  std::string gruppe;
  komponente.getKlassengruppe(gruppe);
  // Runs after BindeDialog, so this text stands even if the binding filled the field.
  Edit1->setText(QtText(Uebersetze(gruppe)));
}

void ZeigeStdkompdlg(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  Tstdkompdlg dialog;
  dialog.Binde(komponente, code);
  code = ZeigeModal(dialog);
}
