#include "plugins/poollib/dlg/poolgruppen.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>

#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/stdsa.h"

TPoolgruppen BauePoolgruppen(QWidget& seite, const char* schwimmbad, const char* poolknopf, const char* wtknopf) {
  TPoolgruppen g;
  g.Schwimmbad = NeueParametergruppe(schwimmbad, N_("Schwimmbad"), poolknopf, g.SchwimmbadKnopf);
  g.Waermetauscher =
      NeueParametergruppe("GroupBox1", N_("Externer WaErmeuEbertrager (NH-SB)"), wtknopf, g.WaermetauscherKnopf);
  auto* spalte = static_cast<QVBoxLayout*>(seite.layout());
  spalte->insertWidget(spalte->count() - 1, g.Schwimmbad);
  spalte->insertWidget(spalte->count() - 1, g.Waermetauscher);
  return g;
}

bool MitPoolnachheizung(TStdSA* anlage, size_t nachheizungByte) {
  const std::span<uint8_t> parameter = anlage != nullptr ? anlage->Parameterbytes() : std::span<uint8_t>{};
  return parameter.size() > nachheizungByte && parameter[nachheizungByte] != 0;
}
