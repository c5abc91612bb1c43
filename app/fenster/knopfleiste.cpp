#include "app/fenster/knopfleiste.h"

#include <QBoxLayout>
#include <QPushButton>

#include "foundation/komponenten/farben.h"

std::vector<QPushButton*> BaueKnopfleiste(QWidget& dialog, QBoxLayout& spalte,
                                          std::initializer_list<TKnopfangabe> knoepfe) {
  auto* unten = new QWidget(&dialog);
  unten->setObjectName("BottomPanel");
  auto* zeile = new QHBoxLayout(unten);
  zeile->addStretch();
  std::vector<QPushButton*> ergebnis;
  for (const TKnopfangabe& angabe : knoepfe) {
    auto* knopf = new QPushButton(angabe.Text, unten);
    knopf->setObjectName(angabe.Name);
    knopf->setDefault(ergebnis.empty());
    knopf->setMinimumWidth(StandardButtonBreite);
    zeile->addWidget(knopf);
    ergebnis.push_back(knopf);
  }
  spalte.addWidget(unten);
  return ergebnis;
}
