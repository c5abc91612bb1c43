#include "plugins/poollib/schwimmbad.h"

#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/parameterdialog.h"

bool TSchwimmbad::Klimawerte(double& februar, double& august) const {
  if (!m_klimaBekannt) return false;
  februar = m_kwKlimaFebruar;
  august = m_kwKlimaAugust;
  return true;
}

void TSchwimmbad::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("TSchwimmbadDlg", *this, code, daten);
  if (code % DialogParameterGeaendert != DialogOK) return;
  TPunkt ende;
  initpaint({Kennung.ZeichenX, Kennung.ZeichenY}, ende, true);
}
