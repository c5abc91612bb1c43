/*
 * Shows a solar circuit's collector loops and its heat exchanger, and lets the user change them
 * directly in the circuit. FormShow() reads the circuit and decides which pages are visible;
 * fuelleListe() and zeigeWT() then bring the loop list and the exchanger's labels up to date after
 * each change. The handlers follow one pattern: change the circuit, call setzekomponenten() where
 * a part was edited or loaded, then show the result afresh. The secondary flow is a number plus a
 * flag for its reference, and the two must change together, which rgfestspez2Click() takes care
 * of.
 */
#include "plugins/collectorlib/dlg/solarkreisdlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <stdexcept>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/einheitenlabels.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/collectorlib/dlg/frnetzaufruf.h"
#include "plugins/collectorlib/dlg/kreisdlgbausteine.h"
#include "plugins/collectorlib/solarkreis.h"

// With 12 m², 600 l/h becomes 600 / 12 = 50 l/(h m²), and switching back gives 50 * 12 = 600. The
// negated comparison also catches an area that is not a number, so the division sees positive
// areas only.
double WandleSekundaerstrom(double wert, bool zuProFlaeche, double flaeche) {
  if (!(flaeche > 0.0)) return wert;
  return zuProFlaeche ? wert / flaeche : wert * flaeche;
}

TSolarkreisDlg::TSolarkreisDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TSolarkreisDlg"));

  // Page "Kollektorkreis": the base's first page.
  TSKollektorkreis = TabSheet1;
  PageControl1->setTabText(PageControl1->indexOf(TabSheet1), QtText(_("Kollektorkreis")));
  GBKollektorkreise = NeueGruppe("GBKollektorkreise", N_("Kollektorkreise"));
  auto* kreisraster = new QGridLayout(GBKollektorkreise);
  ListBoxKollektorkreise = Benannt(new QListWidget, "ListBoxKollektorkreise");
  ButtonKollkreisHinzu = Benannt(new QPushButton(QtText(_("hinzufuEgen"))), "ButtonKollkreisHinzu");
  ButtonBearbeiten = Benannt(new QPushButton(QtText(_("bearbeiten"))), "ButtonBearbeiten");
  BtnKollektorkreisloeschen = Benannt(new QPushButton(QtText(_("entfernen"))), "BtnKollektorkreisloeschen");
  kreisraster->addWidget(ListBoxKollektorkreise, 0, 0, 4, 1);
  kreisraster->addWidget(ButtonKollkreisHinzu, 0, 1);
  kreisraster->addWidget(ButtonBearbeiten, 1, 1);
  kreisraster->addWidget(BtnKollektorkreisloeschen, 2, 1);
  kreisraster->setRowStretch(3, 1);
  fuegeParameterHinzu(GBKollektorkreise);
  FrNetzaufruf1 = Benannt(new TFrNetzaufruf, "FrNetzaufruf1");
  fuegeParameterHinzu(FrNetzaufruf1);

  // Page "Solarkreis-Anbindung".
  TSSKAnbindung = Benannt(new QWidget, "TSSKAnbindung");
  auto* anbindung = new QVBoxLayout(TSSKAnbindung);
  const TWTGruppe wt = NeueWTGruppe();
  gbLaden1 = wt.Gruppe;
  lhersteller1 = wt.Hersteller;
  ltyp1 = wt.Typ;
  lkennwerte1 = wt.Kennwerte;
  lbezeichner_1 = wt.BezeichnungText;
  lbezeichner1 = wt.Bezeichnung;
  btnauswaehlen1 = wt.Auswaehlen;
  BtnParameter1 = wt.Parameter;
  lbezeichner_1->hide();
  lbezeichner1->hide();
  anbindung->addWidget(gbLaden1);
  GroupBox2 = NeueGruppe("GroupBox2", N_("SekundaErkreis"));
  rgfestspez2 = Benannt(new QButtonGroup(this), "rgfestspez2");
  nsvolumenstrom = VolumenstromZeile(*GroupBox2, {"nsvolumenstrom", N_("Volumenstrom: "), TFormelstring::Vpunkt}, "rgfestspez2_fest", "rgfestspez2_Kollektor",
                                     *rgfestspez2, rgfestspez2_fest, rgfestspez2_Kollektor, Einheiten2);
  anbindung->addWidget(GroupBox2);
  anbindung->addStretch(1);
  PageControl1->insertTab(1, TSSKAnbindung, QtText(_("Solarkreis-Anbindung")));

  connect(ButtonKollkreisHinzu, &QPushButton::clicked, this, &TSolarkreisDlg::ButtonKollkreisHinzuClick);
  connect(ButtonBearbeiten, &QPushButton::clicked, this, &TSolarkreisDlg::ButtonBearbeitenClick);
  connect(ListBoxKollektorkreise, &QListWidget::itemDoubleClicked, this,
          &TSolarkreisDlg::ListBoxKollektorkreiseDblClick);
  connect(BtnKollektorkreisloeschen, &QPushButton::clicked, this, &TSolarkreisDlg::BtnKollektorkreisloeschenClick);
  connect(btnauswaehlen1, &QPushButton::clicked, this, &TSolarkreisDlg::btnauswaehlen1Click);
  connect(BtnParameter1, &QPushButton::clicked, this, &TSolarkreisDlg::BtnParameter1Click);
  // buttonClicked comes from the user's clicks and not from setChecked(), so setdata() can set the
  // radio buttons without starting a conversion.
  connect(rgfestspez2, &QButtonGroup::buttonClicked, this, [this] { rgfestspez2Click(); });
  // The network is the circuit's: its edits are the circuit dialog's changes.
  connect(FrNetzaufruf1, &TFrNetzaufruf::NetzGeaendert, this, [this] { m_parameterGeaendert = true; });

  BtnOK->setText(QtText(_("&SchliesZen")));
  BtnSchliessen->hide();
  Btnspeichern->hide();
  FormCreate();
}

// The cast of a null component also gives null, so this throws without a component as well as for
// one of another type. FormShow() and BtnOKClick() therefore test Komponente() before they come
// here.
TSolarkreis& TSolarkreisDlg::kreis() const {
  auto* k = dynamic_cast<TSolarkreis*>(Komponente());
  if (k == nullptr) throw std::logic_error("TSolarkreisDlg: die Komponente ist kein Solarkreis");
  return *k;
}

TSolarkreisParameter& TSolarkreisDlg::parameter() const { return kreis().Parameter(); }

void TSolarkreisDlg::FormShow() {
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  TSolarkreis& k = kreis();
  m_flaeche = k.Bezugsflaeche();
  FrNetzaufruf1->setzeNetz(k.Netz());
  FrNetzaufruf1->setVisible(k.Netz() != nullptr);
  FrNetzaufruf1->GroupBox1->setTitle(QtText(_("Solarnetz")));
  FrNetzaufruf1->ButtonSolarnetz->setText(QtText(_("Solarnetz definieren")));
  FrNetzaufruf1->Aktualisiere();
  zeigeWT();
  TParameterDlggross::FormShow();
  BtnAbbruch->hide();
  fuelleListe();
  // Without the network the pages stay hidden; the exchanger's page shows
  // when there is one.
  if (k.ohneNetz())
    for (int seite = 0; seite < PageControl1->count(); ++seite) PageControl1->setTabVisible(seite, false);
  // Must follow the loop above, which would otherwise hide this page again. With a network the
  // other pages keep their visibility and just this one depends on the exchanger.
  PageControl1->setTabVisible(PageControl1->indexOf(TSSKAnbindung), k.mitWaermetauscher());
}

void TSolarkreisDlg::zeigeWT() {
  TAbstractKomp* wt = kreis().Waermetauscher();
  // Without an exchanger an empty identification is used, so the labels do not keep the data of an
  // earlier one.
  m_wtKennung = wt ? *wt->getKennungPtr() : TKomponentenKennung{};
  ZeigeWTKennung(m_wtKennung, *lhersteller1, *ltyp1, *lbezeichner1);
  lkennwerte1->hide();
}

void TSolarkreisDlg::setdata() {
  TSolarkreisParameter& p = parameter();
  const bool proFlaeche = p.SekVolumenstromSpezifisch != 0;
  // The flag decides which quantity the field stands for, so this is set before the number is put
  // into it.
  nsvolumenstrom->SetAFormelZeichen(proFlaeche ? TFormelstring::spezVpunkt : TFormelstring::Vpunkt);
  setNeditData(*nsvolumenstrom, QUEL_FELDBEZUG(p.SekVolumenstrom), 1, 0, 0);
  (proFlaeche ? rgfestspez2_Kollektor : rgfestspez2_fest)->setChecked(true);
  UebersetzeEinheitenlabels(*this);
}

void TSolarkreisDlg::getdata() {
  TSolarkreisParameter& p = parameter();
  getNeditData(*nsvolumenstrom, QUEL_FELDBEZUG(p.SekVolumenstrom), 1, 0, 0);
  // Stores the flag from the radio button without converting the number. A change of the reference
  // therefore has to pass through rgfestspez2Click().
  p.SekVolumenstromSpezifisch = rgfestspez2_Kollektor->isChecked() ? 1 : 0;
}

void TSolarkreisDlg::fuelleListe(size_t auswahl) {
  TSolarkreis& k = kreis();
  ListBoxKollektorkreise->clear();
  // Empty places are skipped, so a row number is not a place number: loops in the first and third
  // place appear as rows 0 and 1. The item carries its place as user data, and the handlers read
  // it from there.
  for (size_t platz = TSolarkreis::ErsterKreis; platz < TSolarkreis::ErsterKreis + TSolarkreis::MaxKreise;
       ++platz) {
    TKollektorkreis06* loop = k.Kreis(platz);
    if (loop == nullptr) continue;
    std::string schluessel;
    loop->getDetailschluessel(schluessel);
    TKomponentenDetailBez bez("-", 0, "");
    bez.Setze(loop->getKennungPtr()->Name.str(), schluessel, loop->getDetailindex());
    auto* eintrag = new QListWidgetItem(QtText(bez.BezeichnungUebersetzt()), ListBoxKollektorkreise);
    eintrag->setData(Qt::UserRole, static_cast<qulonglong>(platz));
    if (platz == auswahl) ListBoxKollektorkreise->setCurrentItem(eintrag);
  }
  // Applies when no item has the wanted place, as with the default of 0 or after a removal. With
  // an empty list nothing is selected.
  if (ListBoxKollektorkreise->currentItem() == nullptr && ListBoxKollektorkreise->count() > 0)
    ListBoxKollektorkreise->setCurrentRow(0);
}

void TSolarkreisDlg::ButtonKollkreisHinzuClick() {
  const int32_t index = kreis().KollektorkreisHinzufuegen();
  if (index < 0) return;
  // The circuit returns an index counted from 0, while places begin at ErsterKreis: index 2 is
  // place ErsterKreis + 2. A negative index means that nothing was added.
  fuelleListe(static_cast<size_t>(index) + TSolarkreis::ErsterKreis);
}

void TSolarkreisDlg::ButtonBearbeitenClick() {
  QListWidgetItem* eintrag = ListBoxKollektorkreise->currentItem();
  if (eintrag == nullptr) {
    MeldungsDialog(_("Es ist kein Kollektorkreis vorhanden, bitte fuEgen Sie einen Kollektorkreis hinzu!"),
                   mtWarning, mbOKOnly, 0, mbOK);
    return;
  }
  // The place is copied out now because fuelleListe() clears the list and thereby deletes this
  // item. Passing it on afterwards selects the same loop again.
  const auto platz = static_cast<size_t>(eintrag->data(Qt::UserRole).toULongLong());
  TAbstractKomp* loop = kreis().Kreis(platz);
  if (loop != nullptr) zeigeKomponentendialog(loop);
  // Runs whatever the dialog's result was, and before the list is filled again from the loops.
  kreis().setzekomponenten();
  fuelleListe(platz);
}

void TSolarkreisDlg::BtnKollektorkreisloeschenClick() {
  QListWidgetItem* eintrag = ListBoxKollektorkreise->currentItem();
  // The last remaining loop cannot be removed here; with fewer than two entries the click has no
  // effect.
  if (ListBoxKollektorkreise->count() < 2 || eintrag == nullptr) return;
  const auto platz = static_cast<size_t>(eintrag->data(Qt::UserRole).toULongLong());
  // Turns the place back into the index counted from 0, the reverse of the step after adding.
  kreis().KollektorkreisEntfernen(static_cast<int32_t>(platz - TSolarkreis::ErsterKreis));
  fuelleListe();
}

void TSolarkreisDlg::BtnParameter1Click() {
  TAbstractKomp* wt = kreis().Waermetauscher();
  if (wt == nullptr) return;
  zeigeKomponentendialog(wt);
  kreis().setzekomponenten();
  zeigeWT();
}

void TSolarkreisDlg::btnauswaehlen1Click() {
  TAbstractKomp* wt = kreis().Waermetauscher();
  if (wt == nullptr) return;
  const std::string datei = WaehleWTDatei(*wt->getKennungPtr());
  if (datei.empty()) return;
  // The file is loaded into the exchanger the circuit already has. An empty file name has returned
  // above and leaves it unchanged.
  ladeKomponente(datei, wt);
  kreis().setzekomponenten();
  zeigeWT();
}

void TSolarkreisDlg::rgfestspez2Click() {
  const bool proFlaeche = rgfestspez2_Kollektor->isChecked();
  TSolarkreisParameter& p = parameter();
  // The button has already switched while the stored flag still holds the old reference, so
  // equality means a click on the active choice. Converting then would divide or multiply the
  // number a second time. The test must come before getdata(), which overwrites the flag.
  if (proFlaeche == (p.SekVolumenstromSpezifisch != 0)) return;
  // Fetches the number as typed, still in the old reference and before setdata() changes the
  // field's quantity. Typing 600 and switching to the area of 12 m² thus stores 600 first, then
  // 50.
  getdata();
  p.SekVolumenstrom = WandleSekundaerstrom(p.SekVolumenstrom, proFlaeche, m_flaeche);
  setdata();
}

void TSolarkreisDlg::BtnOKClick(int32_t knopf) {
  if (Komponente() != nullptr) parameter().Aenderung ^= 1;
  TParameterDlggross::BtnOKClick(knopf);
  // The redraw is requested after the base has handled the button, and it needs a component just
  // as the marker above does.
  if (Komponente() != nullptr) kreis().ZeichnungAktualisieren();
}

void ZeigeSolarkreisDlg(TAbstractKomp& komponente, int32_t& code, void*) {
  // If no window is possible, the function ends before a dialog is built, and code stays as
  // FensterMoeglich() left it.
  if (!FensterMoeglich(code)) return;
  TSolarkreisDlg dialog;
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
