/*
 * Builds and serves the controls that several collector dialogs share. The builders create named
 * widgets, put them into a grid and hand the pointers back, so that each dialog can connect its
 * own handlers. The remaining functions work on controls or data passed in and keep no state
 * between calls.
 */
#include "plugins/collectorlib/dlg/kreisdlgbausteine.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/grenzpruefung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"

TAdvNEdit* KreisPanelEdit(const char* name, const char* beschriftung, TFormelstring groesse, const char* schritt,
                          const TEinheiten& einheiten) {
  auto* edit = Benannt(new TAdvNEdit, name);
  edit->SetAAEinheiten(&einheiten);
  edit->SetAAFormelZeichen(groesse);
  edit->SetAACaptionlabeltext(Uebersetze(beschriftung));
  edit->SetAANachKommastellen(2);
  edit->SetAAIncrement(schritt);
  edit->SetAAMitSpinButton(true);
  edit->SetAAMaxLength(TNEdit::MaxLaenge);
  return edit;
}

void PruefeSchaltdifferenzen(TNEdit& ndtein, TNEdit& ndtaus, bool einVerlassen) {
  double ein = 0, aus = 0;
  if (!GueltigerWert(ndtein, ein) || !GueltigerWert(ndtaus, aus)) return;
  if (einVerlassen) {
    const double neu = PruefeMinimum(true, 2.0, ein);
    // The local takes the corrected value too, because the distance test below must use what the
    // edit now shows.
    if (neu != ein) ndtein.SetWert(ein = neu);
    // Written as a negation so that a comparison with NaN would count as too close.
    if (!(aus <= ein - 1.0)) {
      ndtaus.SetWert(ein - 1.0);
      ZeigeNachricht(_("Ausschaltkriterium angepaSZt!"));
    }
  } else {
    const double neu = PruefeMinimum(true, 1.0, aus);
    if (neu != aus) ndtaus.SetWert(aus = neu);
    if (!(aus <= ein - 1.0)) {
      ndtein.SetWert(aus + 1.0);
      ZeigeNachricht(_("Einschaltkriterium angepaSZt!"));
    }
  }
}

TNEdit* VolumenstromZeile(QGroupBox& gruppe, const TNEditZeile& fluss, const char* fest, const char* spez,
                          QButtonGroup& paar, QRadioButton*& festKnopf, QRadioButton*& spezKnopf,
                          const TEinheiten& einheiten) {
  // The layout is installed on the group here, so the group must come without one. The row's edit
  // is placed first; the two buttons follow in columns 3 and 4, and the empty column 5 takes the
  // spare width.
  auto* raster = new QGridLayout(&gruppe);
  TNEdit* edit = NEditZeile(*raster, fluss, einheiten);
  festKnopf = NeuerRadioknopf(fest, N_("fest"), paar);
  spezKnopf = NeuerRadioknopf(spez, N_("pro KollektorflaEche"), paar);
  raster->addWidget(festKnopf, 0, 3);
  raster->addWidget(spezKnopf, 0, 4);
  raster->setColumnStretch(5, 1);
  return edit;
}

TWTGruppe NeueWTGruppe() {
  TWTGruppe g;
  g.Gruppe = NeueGruppe("gbLaden1", N_("externer WaErmeuEbertrager"));
  // Because this layout belongs to the group, addWidget makes the group the parent of the labels
  // and buttons created without one. The pointers in the returned struct therefore own nothing.
  auto* raster = new QGridLayout(g.Gruppe);
  g.Hersteller = Benannt(new QLabel, "lhersteller1");
  g.Typ = Benannt(new QLabel, "ltyp1");
  g.Bezeichnung = Benannt(new QLabel, "lbezeichner1");
  g.BezeichnungText = Benannt(NeuesLabel(N_("Bezeichnung:")), "lbezeichner_1");
  raster->addWidget(NeuesLabel(N_("Hersteller:")), 0, 0);
  raster->addWidget(g.Hersteller, 0, 1);
  raster->addWidget(NeuesLabel(N_("Typ:")), 1, 0);
  raster->addWidget(g.Typ, 1, 1);
  raster->addWidget(g.BezeichnungText, 2, 0);
  raster->addWidget(g.Bezeichnung, 2, 1);
  g.Kennwerte = Benannt(NeuesLabel(N_("Kennwerte gemaEsZ Bibliothek")), "lkennwerte1");
  // A hidden widget takes no room in the layout, so row 3 appears only once a dialog shows the
  // label.
  g.Kennwerte->hide();
  raster->addWidget(g.Kennwerte, 3, 0, 1, 2);
  g.Auswaehlen = Benannt(new QPushButton(QtText(_("AuswaEhlen"))), "btnauswaehlen1");
  g.Parameter = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnParameter1");
  raster->addWidget(g.Auswaehlen, 0, 2);
  raster->addWidget(g.Parameter, 1, 2);
  raster->setColumnStretch(1, 1);
  return g;
}

void ZeigeWTKennung(const TKomponentenKennung& kennung, QLabel& hersteller, QLabel& typ, QLabel& bezeichnung) {
  hersteller.setText(QtText(Uebersetze(kennung.Hersteller.str())));
  typ.setText(QtText(KuerzePfad(kennung.Typ.str(), 30, true)));
  bezeichnung.setText(QtText(Uebersetze(kennung.Name.str())));
}

std::string WaehleWTDatei(const TKomponentenKennung& kennung) {
  return WaehleKomponentendatei(kennung, UnterOrdner().WaermetauscherOrdner);
}
