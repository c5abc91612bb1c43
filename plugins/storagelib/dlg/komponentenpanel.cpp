/*
 * Builds the small group box that shows a sub-component's identity beside its two buttons, and
 * fills it for a given component. BaueKomponentenPanel must run first, since ZeigeKomponentenPanel
 * uses the panel's pointers without checking them; it can then be called again whenever the
 * component changes.
 */
#include "plugins/storagelib/dlg/komponentenpanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <tuple>

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"

void BaueKomponentenPanel(TKomponentenPanel& panel, const char* name, const char* titel, const char* auswaehlen,
                          const char* parameter, int nummer) {
  const std::string n = std::to_string(nummer);
  panel.Gruppe = NeueGruppe(name, titel);
  auto* raster = new QGridLayout(panel.Gruppe);
  // Compact, so that four panels fit on the page.
  raster->setContentsMargins(8, 2, 8, 2);
  raster->setVerticalSpacing(2);
  QLabel* bezeichnerText = nullptr;
  int zeile = 0;
  // Each turn creates a caption and a value label and stores the latter through the pointer in the
  // tuple. The number is appended to the stem, so nummer 2 gives "lhersteller2".
  for (auto [text, wert, stamm] :
       {std::tuple{N_("Hersteller:"), &panel.Hersteller, "lhersteller"}, std::tuple{N_("Typ:"), &panel.Typ, "ltyp"},
        std::tuple{N_("Bezeichner:"), &panel.Bezeichner, "lbezeichner"}}) {
    bezeichnerText = NeuesLabel(text);
    *wert = Benannt(new QLabel, (stamm + n).c_str());
    raster->addWidget(bezeichnerText, zeile, 0);
    raster->addWidget(*wert, zeile, 1);
    ++zeile;
  }
  // After the loop bezeichnerText still points to the last caption made, that of the designation.
  // The designation must therefore stay the last entry of the list.
  bezeichnerText->hide();
  panel.Bezeichner->hide();
  panel.Kennwerte = Benannt(NeuesLabel(N_("Kennwerte gemaEsZ Bibliothek")), ("lkennwerte" + n).c_str());
  panel.Kennwerte->hide();
  // zeile is 3 here, the row below the three captions; the text spans the caption and value
  // columns and leaves column 2 to the buttons.
  raster->addWidget(panel.Kennwerte, zeile, 0, 1, 2);
  panel.Auswaehlen = Benannt(new QPushButton(QtText(_("AuswaEhlen"))), auswaehlen);
  panel.Parameter = Benannt(new QPushButton(QtText(_("Parameter"))), parameter);
  raster->addWidget(panel.Auswaehlen, 0, 2);
  raster->addWidget(panel.Parameter, 1, 2);
  raster->setColumnStretch(1, 1);
}

void ZeigeKomponentenPanel(TKomponentenPanel& panel, TAbstractKomp* komponente) {
  // Without a component a default identity takes its place, so the lines below need no case of
  // their own.
  const TKomponentenKennung kopie = komponente != nullptr ? *komponente->getKennungPtr() : TKomponentenKennung{};
  panel.Hersteller->setText(QtText(Uebersetze(kopie.Hersteller.str())));
  panel.Typ->setText(QtText(Uebersetze(kopie.Typ.str())));
  panel.Bezeichner->setText(QtText(Uebersetze(kopie.Name.str())));
  panel.Kennwerte->hide();
  panel.Auswaehlen->setEnabled(komponente != nullptr);
  panel.Parameter->setEnabled(komponente != nullptr);
}
