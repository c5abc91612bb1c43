/*
 * Edits a process-heat load and shows the figures that follow from its settings. Changes take one
 * path, uebernimmUndRechne: the edits go into the parameters, the component computes its annual
 * and largest hourly demand, and the edits are filled again. Leaving a numeric edit or the
 * operating-days page, choosing a profile and editing it all end there. The profile is a component
 * of its own, fetched anew through lastgang() whenever it is needed. The page helper at the top
 * serves other dialogs too and knows them only through a callback.
 */
#include "plugins/presetlib/dlg/prozesswaermedlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <memory>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/jahresuhr.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/presetlib/dlg/lastgangdlg.h"
#include "plugins/presetlib/prozesswaerme.h"

// The caller receives the clock's widgets in uhr and the page as the result. The dialog's tab
// widget must exist already, which it does once the base constructor has run. The page is owned by
// the tab widget after insertTab, so the caller must not delete it.
QWidget* NeueBetriebszeitenseite(TParameterDlggross& dialog, TJahresuhrGruppe& uhr, std::function<void()> verlassen) {
  QWidget* seite = Benannt(new QWidget, "TSBetriebszeiten");
  auto* spalte = new QVBoxLayout(seite);
  spalte->addWidget(NeueJahresuhrGruppe("GBBetriebszeiten", N_("Betriebszeiten"), uhr));
  spalte->addStretch(1);
  QTabWidget* seiten = dialog.PageControl1;
  seiten->insertTab(1, seite, QtText(_("Betriebszeiten")));
  // The page index left behind is kept, so that leaving it can be told
  // from arriving at it.
  auto vorige = std::make_shared<int>(seiten->currentIndex());
  // The signal carries only the new index, hence the remembered one. With the page at index 1,
  // going from 0 to 1 compares 0 with 1 and only stores 1; going on to 2 compares 1 with 1 and
  // runs the callback. The shared pointer keeps the number alive after this function returns, and
  // seite as context ends the connection when the page is destroyed.
  QObject::connect(seiten, &QTabWidget::currentChanged, seite, [seiten, seite, vorige, verlassen](int index) {
    const bool verlassenWorden = *vorige == seiten->indexOf(seite);
    *vorige = index;
    // The remembered index is already updated here, so a page change made by the callback itself
    // is compared with the right page.
    if (verlassenWorden) verlassen();
  });
  return seite;
}

TProzesswaermeDLG::TProzesswaermeDLG(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TProzesswaermeDLG"));
  // The designation is carried, not edited here.
  Edit1->hide();
  Label2->hide();

  auto* bedarf = NeueGruppe("GBBedarf", N_("Energiebedarf"));
  auto* bedarfRaster = new QGridLayout(bedarf);
  NTagesBedarf = NEditZeile(*bedarfRaster,
                            {"NTagesBedarf", N_("durchschnittlicher Tagesbedarf"), TFormelstring::Energie_thermisch, "0", "0"},
                            Einheiten2);
  const auto kennwert = [&](const char* name, const char* text) {
    auto* wert = Benannt(new QLabel(bedarf), name);
    // The row is read once, before either widget is added: the first addWidget makes rowCount
    // grow, and the value would land one row below its label.
    const int zeile = bedarfRaster->rowCount();
    bedarfRaster->addWidget(NeuesLabel(text), zeile, 0);
    bedarfRaster->addWidget(wert, zeile, 1, 1, 2);
    return wert;
  };
  LJahresQB = kennwert("LJahresQB", N_("Jahresenergiebedarf:"));
  LMaxQB = kennwert("LMaxQB", N_("Maximaler Stundenverbrauch:"));
  bedarfRaster->setColumnStretch(3, 1);
  fuegeParameterHinzu(bedarf);

  auto* temperaturen = NeueGruppe("GBTemperaturen", N_("Temperaturen"));
  auto* temperaturRaster = new QGridLayout(temperaturen);
  NVorlauftemperatur = NEditZeile(
      *temperaturRaster, {"NVorlauftemperatur", N_("Vorlauftemperatur"), TFormelstring::Temperatur, "0", "200"}, Einheiten2);
  NMinVorlauftemperatur = NEditZeile(
      *temperaturRaster, {"NMinVorlauftemperatur", N_("min. Vorlauftemperatur"), TFormelstring::Temperatur, "0", "200"},
      Einheiten2);
  NRuecklauftemperatur = NEditZeile(
      *temperaturRaster, {"NRuecklauftemperatur", N_("RuEcklauftemperatur"), TFormelstring::Temperatur, "0", "200"},
      Einheiten2);
  temperaturRaster->setColumnStretch(3, 1);
  fuegeParameterHinzu(temperaturen);
  // One slot serves the four edits; it learns through sender() which of them was left.
  for (TNEdit* edit : {NTagesBedarf, NVorlauftemperatur, NMinVorlauftemperatur, NRuecklauftemperatur})
    connect(edit, &QLineEdit::editingFinished, this, &TProzesswaermeDLG::EditOnExit);

  auto* profilgruppe = NeueGruppe("GBLastgang", N_("Lastgang (Verbrauchsprofil)"));
  auto* profilzeile = new QHBoxLayout(profilgruppe);
  profilzeile->addWidget(NeuesLabel(N_("Bezeichner:")));
  lbezeichner = Benannt(new QLabel(profilgruppe), "lbezeichner");
  profilzeile->addWidget(lbezeichner, 1);
  lkennwerte = Benannt(new QLabel(profilgruppe), "lkennwerte");
  profilzeile->addWidget(lkennwerte);
  BtnAuswaehlen = Benannt(new QPushButton(QtText(_("AuswaEhlen")), profilgruppe), "BtnAuswaehlen");
  BtnParameter = Benannt(new QPushButton(QtText(_("Parameter")), profilgruppe), "BtnParameter");
  profilzeile->addWidget(BtnAuswaehlen);
  profilzeile->addWidget(BtnParameter);
  connect(BtnAuswaehlen, &QPushButton::clicked, this, &TProzesswaermeDLG::BtnAuswaehlenClick);
  connect(BtnParameter, &QPushButton::clicked, this, &TProzesswaermeDLG::BtnParameterClick);
  fuegeParameterHinzu(profilgruppe);

  TJahresuhrGruppe uhr;
  TSBetriebszeiten = NeueBetriebszeitenseite(*this, uhr, [this] { BetriebszeitenHide(); });
  JahresUhr1 = uhr.Uhr;
  SBLupe = uhr.Lupe;

  FormCreate();
}

TProzesswaermeParameter& TProzesswaermeDLG::parameter() const { return ParameterAls<TProzesswaermeParameter>(); }

// Null when no component is bound, when it is of another type, or when it has no profile;
// dynamic_cast passes a null pointer through. Callers have to test the result.
TAbstractKomp* TProzesswaermeDLG::lastgang() const {
  auto* last = dynamic_cast<TProzesswaerme*>(Komponente());
  return last != nullptr ? last->Lastgang() : nullptr;
}

void TProzesswaermeDLG::FormShow() {
  // Without a component the figures cannot be computed, as zeigeKennwerte uses Komponente()
  // unchecked.
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  setWindowTitle(QtText(_("ProzesswaErme")));
  zeigeLastgang();
  lkennwerte->hide();
  zeigeKennwerte();
  TParameterDlggross::FormShow();
  auto* last = dynamic_cast<TProzesswaerme*>(Komponente());
  if (last == nullptr || last->Messdaten() == nullptr) return;
  StatusBar1->show();
  StatusBar1->showMessage(QtText(_("Datenimport aktiviert")));
  // Only the numeric edits are locked; the profile buttons and the operating days are left as they
  // are.
  for (TNEdit* edit : {NTagesBedarf, NVorlauftemperatur, NMinVorlauftemperatur, NRuecklauftemperatur})
    AktiviereNEdit(*edit, false);
}

void TProzesswaermeDLG::zeigeLastgang() {
  TAbstractKomp* profil = lastgang();
  lbezeichner->setText(profil ? QtText(Uebersetze(profil->getKennungPtr()->Name.str())) : QString());
}

// Needs a bound component. The preparation has to run before getparams, so that the figures read
// into k belong to the parameters as they stand now and not to an earlier state.
void TProzesswaermeDLG::zeigeKennwerte() {
  bool bereit = true;
  Komponente()->vorausrechne(nullptr, bereit, nullptr);
  Prozesswaermekennwerte k;
  Komponente()->getparams(&k);
  LJahresQB->setText(QtText(WertMitEinheit("Eth", -1, k.Jahresbedarf)));
  LMaxQB->setText(QtText(WertMitEinheit("Eth", -1, k.MaxStundenbedarf)));
}

void TProzesswaermeDLG::setdata() {
  TProzesswaermeParameter& p = parameter();
  setNeditData(*NTagesBedarf, QUEL_FELDBEZUG(p.Tagesbedarf), 1, 0, 0);
  setNeditData(*NVorlauftemperatur, QUEL_FELDBEZUG(p.Vorlauftemperatur), 1, 0, 0);
  setNeditData(*NMinVorlauftemperatur, QUEL_FELDBEZUG(p.MinVorlauftemperatur), 1, 0, 0);
  setNeditData(*NRuecklauftemperatur, QUEL_FELDBEZUG(p.Ruecklauftemperatur), 1, 0, 0);
  JahresUhr1->SetWerte(p.Betriebstage);
}

void TProzesswaermeDLG::getdata() {
  TProzesswaermeParameter& p = parameter();
  getNeditData(*NTagesBedarf, QUEL_FELDBEZUG(p.Tagesbedarf), 1, 0, 0);
  getNeditData(*NVorlauftemperatur, QUEL_FELDBEZUG(p.Vorlauftemperatur), 1, 0, 0);
  getNeditData(*NMinVorlauftemperatur, QUEL_FELDBEZUG(p.MinVorlauftemperatur), 1, 0, 0);
  getNeditData(*NRuecklauftemperatur, QUEL_FELDBEZUG(p.Ruecklauftemperatur), 1, 0, 0);
}

// The order matters: the figures are computed from the parameters, so the edits must be taken
// first, and setdata comes last so that the edits show what the parameters hold after the
// computation.
void TProzesswaermeDLG::uebernimmUndRechne() {
  getdata();
  zeigeKennwerte();
  setdata();
}

void TProzesswaermeDLG::EditOnExit() {
  auto* edit = qobject_cast<QLineEdit*>(sender());
  // The tests run from left to right, so the inputs are checked only after a real change. If that
  // check fails the edit stays marked as modified, and leaving it again tries once more.
  if (edit == nullptr || !edit->isModified() || !pruefeEingaben()) return;
  // Qt can emit editingFinished twice for one entry, on Enter and again when the focus goes; with
  // the mark cleared the second one does nothing.
  edit->setModified(false);
  uebernimmUndRechne();
}

// EditOnExit could not serve here, because it returns at once unless a line edit is the sender.
void TProzesswaermeDLG::BetriebszeitenHide() { uebernimmUndRechne(); }

void TProzesswaermeDLG::BtnAuswaehlenClick() {
  TAbstractKomp* profil = lastgang();
  if (profil == nullptr) return;
  const std::string datei = WaehleLastgangdatei(*profil);
  // An empty path means that no file was chosen; profile and figures then stay as they are.
  if (datei.empty()) return;
  TAbstractKomp* platz = profil;
  ladeKomponente(datei, platz);
  Komponente()->setzekomponenten();
  // Asks for the profile again instead of using the pointer from above, so the name shown is that
  // of the component in place after loading.
  zeigeLastgang();
  uebernimmUndRechne();
}

void TProzesswaermeDLG::BtnParameterClick() {
  TAbstractKomp* profil = lastgang();
  if (profil == nullptr) return;
  // The outcome of the profile's dialog is not looked at: name and figures are refreshed after a
  // cancel too, which merely repeats them.
  zeigeKomponentendialog(profil);
  Komponente()->setzekomponenten();
  zeigeLastgang();
  uebernimmUndRechne();
}

// Compares the three temperatures as typed, before the base class handles the button. If one of
// them is not a valid number the comparison is skipped and the base class decides.
void TProzesswaermeDLG::BtnOKClick(int32_t knopf) {
  double vorlauf = 0, minimum = 0, ruecklauf = 0;
  const bool zahlen = GueltigerWert(*NVorlauftemperatur, vorlauf) && GueltigerWert(*NMinVorlauftemperatur, minimum) &&
                      GueltigerWert(*NRuecklauftemperatur, ruecklauf);
  // Equal values pass: 80, 60 and 60 are accepted, while 80, 60 and 70 are refused because the
  // return lies above the minimum supply.
  if (zahlen && (minimum > vorlauf || ruecklauf > minimum)) {
    MeldungsDialog(_("Die Temperaturen muEssen in der folgenden Reihenfolge sein:\r\n\n\r 1. Vorlauftemperatur (am "
                     "hoEchsten)\r\n 2. min. Vorlauftemperatur\r\n 3. RuEcklauftemperatur (am niedrigsten)"),
                   mtError, mbOKOnly, 0, mbOK);
    PageControl1->setCurrentWidget(TabSheet1);
    // Leaving without the base call is what keeps the dialog open after the message.
    return;
  }
  TParameterDlggross::BtnOKClick(knopf);
}

// The dialog lives on the stack and is destroyed on return, so ZeigeModal has to block until it is
// closed. The modal result then replaces the code that came in.
void ZeigeProzesswaermeDLG(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TProzesswaermeDLG dialog;
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
