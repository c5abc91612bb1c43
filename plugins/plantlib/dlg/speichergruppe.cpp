/*
 * Builds the group with a buffer store's manufacturer, type and name, and fills it from the
 * store's identity. The caller keeps the returned pointers, connects the two buttons itself and
 * calls ZeigePufferspeicher again whenever the store changes.
 */
#include "plugins/plantlib/dlg/speichergruppe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <tuple>

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"

TPufferspeichergruppe BauePufferspeichergruppe(int labelbreite) {
  TPufferspeichergruppe g;
  g.Gruppe = NeueGruppe("gbLaden1", N_("Pufferspeicher"));
  auto* raster = new QGridLayout(g.Gruppe);
  int zeile = 0;
  for (auto [text, wert, name] :
       {std::tuple{N_("Hersteller:"), &g.Hersteller, "lhersteller1"}, std::tuple{N_("Typ:"), &g.Typ, "ltyp1"},
        std::tuple{N_("Bezeichner:"), &g.Bezeichner, "lbezeichner1"}}) {
    raster->addWidget(NeuesLabel(text), zeile, 0);
    *wert = Benannt(new QLabel, name);
    raster->addWidget(*wert, zeile, 1);
    ++zeile;
  }
  g.Kennwerte = Benannt(NeuesLabel(N_("Kennwerte gemaEsZ Bibliothek")), "lkennwerte1");
  g.Kennwerte->hide();
  // After the loop zeile is 3, so this label lies below the three texts, across both columns.
  raster->addWidget(g.Kennwerte, zeile, 0, 1, 2);
  g.Auswaehlen = Benannt(new QPushButton(QtText(_("AuswaEhlen"))), "btnauswaehlen1");
  g.Parameter = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnParameter1");
  raster->addWidget(g.Auswaehlen, 0, 2);
  raster->addWidget(g.Parameter, 1, 2);
  // The minimum width keeps the buttons in column 2 from shifting with short texts; the empty
  // column 3 takes the spare width.
  raster->setColumnMinimumWidth(1, labelbreite);
  raster->setColumnStretch(3, 1);
  return g;
}

void ZeigePufferspeicher(const TPufferspeichergruppe& g, const TKomponentenKennung& k) {
  // These texts are data, so they are translated when shown, unlike the captions marked with N_.
  g.Hersteller->setText(QtText(Uebersetze(k.Hersteller.str())));
  g.Typ->setText(QtText(Uebersetze(k.Typ.str())));
  g.Bezeichner->setText(QtText(Uebersetze(k.Name.str())));
  g.Kennwerte->hide();
}
