/*
 * Moves the control settings of a two-store system between its record and a page of edits, and
 * lets both stores be chosen and the standby store edited. setdata fills the controls through
 * leseRegelung and getdata writes them back through schreibeRegelung, with TRegelungswerte between
 * them, so a dialog for another record overrides those two and the place numbers and leaves the
 * page alone. The standby store is looked up by its place for each action rather than held as a
 * pointer, because choosing can replace it. The constructor builds all controls first; setdata and
 * getdata rely on them.
 */
#include "plugins/plantlib/dlg/dlgsatypb.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <span>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/zeitedit.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/satypb.h"

namespace {

// Handed over with "0" as the bounds of both legionella durations; 99999 s are 27 h 46 min 39 s.
constexpr const char* LaengsteDauer = "99999";  // [s]

// Monday to Sunday is also the order of the record's Wochentage, index 0 to 6: setdata and getdata
// pair list row and array element by index, so the names can't be reordered alone. Uebersetze
// translates them when the list is filled.
const char* const Wochentage[] = {N_("Montag"),  N_("Dienstag"), N_("Mittwoch"), N_("Donnerstag"),
                                  N_("Freitag"), N_("Samstag"),  N_("Sonntag")};

}  // namespace

// The object names of this dialog; a derived dialog may hand its own set to the protected
// constructor.
TSATypBDlg::TSATypBDlg(QWidget* eltern)
    : TSATypBDlg({"gbLaden3", "TabRegelung", "GroupBox1", "GroupBox2"}, eltern) {
  setObjectName(QStringLiteral("TSATypBDlg"));
  setWindowTitle(QStringLiteral("SATypBDlg"));
}

TSATypBDlg::TSATypBDlg(const TNamen& namen, QWidget* eltern) : TSATypADlg(eltern) {
  m_bereitschaftsgruppe = baueSpeichergruppe(_("Warmwasserbereitschaftsspeicher"), namen.Bereitschaftsgruppe, 3,
                                             "Button2", "Button1");
  // The public pointers and the group structure refer to the same widgets; zeigeSpeicher works on
  // the structure.
  gbLaden3 = m_bereitschaftsgruppe.Gruppe;
  lhersteller3 = m_bereitschaftsgruppe.Hersteller;
  ltyp3 = m_bereitschaftsgruppe.Typ;
  lbezeichner3 = m_bereitschaftsgruppe.Bezeichner;
  Button1 = m_bereitschaftsgruppe.Parameter;
  Button2 = m_bereitschaftsgruppe.Auswaehlen;
  gestalteSpeichergruppen();
  baueRegelung(namen);

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TSATypBDlg::baueRegelung(const TNamen& namen) {
  TabRegelung = Benannt(new QWidget, namen.Regelung);
  // TSATypBHzgDlg casts this page's layout to QVBoxLayout to put a box at its top, so the layout's
  // type has to stay.
  auto* seite = new QVBoxLayout(TabRegelung);

  cblegionellen = Benannt(new QCheckBox(QtText(_("Legionellenschaltung"))), "cblegionellen");
  seite->addWidget(cblegionellen);

  auto* umschichtung = new QHBoxLayout;
  // A QCheckBox doesn't wrap its caption, so the box has none and the long text stands in a
  // wrapping label beside it.
  CBSpeicherumschichtung = Benannt(new QCheckBox, "CBSpeicherumschichtung");
  StaticText1 = Benannt(new QLabel(QtText(_("Speicherumschichtung fuEr den Fall, dass der Solarspeicher (oben) eine "
                                            "hoEhere Temperatur als der Bereitschaftspeicher (oben) hat."))),
                        "StaticText1");
  StaticText1->setWordWrap(true);
  // A QLabel has no clicked signal; eventFilter catches the mouse release instead.
  StaticText1->installEventFilter(this);
  umschichtung->addWidget(CBSpeicherumschichtung, 0, Qt::AlignTop);
  umschichtung->addWidget(StaticText1, 1);
  seite->addLayout(umschichtung);

  auto* zeit = new QGridLayout;
  NSpeicherumschichtungZeit =
      NEditZeile(*zeit, {"NSpeicherumschichtungZeit", N_("VollstaEndige Umschichtung des Solarspeichers in "),
                         TFormelstring::Zeit},
                 Einheiten2);
  zeit->setColumnStretch(3, 1);
  seite->addLayout(zeit);

  auto* hysterese = Benannt(new QGroupBox, namen.Hysterese);
  auto* hysteresespalte = new QVBoxLayout(hysterese);
  auto* hysteresetext = new QLabel(QtText(_("Ein / Ausschalten uEber Temperaturdifferenz- Regelung zwischen "
                                             "Solarspeicher und WW- Bereitschaftsspeicher.")));
  hysteresetext->setWordWrap(true);
  hysteresespalte->addWidget(hysteresetext);
  hysteresespalte->addWidget(NeuesLabel(N_("Hysterese:")));
  auto* differenzen = new QGridLayout;
  NSpeicherumschichtungEin =
      NEditZeile(*differenzen, {"NSpeicherumschichtungEin", N_("Ein:"), TFormelstring::DeltaT}, Einheiten2);
  NSpeicherumschichtungAus =
      NEditZeile(*differenzen, {"NSpeicherumschichtungAus", N_("Aus:"), TFormelstring::DeltaT}, Einheiten2);
  differenzen->setColumnStretch(3, 1);
  hysteresespalte->addLayout(differenzen);
  seite->addWidget(hysterese);

  auto* legionellen = NeueGruppe(namen.Legionellen, N_("Legionellen"));
  auto* raster = new QGridLayout(legionellen);
  raster->addWidget(NeuesLabel(N_("Die Speichergruppe soll auf ")), 0, 0);
  // This edit stands in the middle of a sentence, so it is built by hand instead of through
  // NEditZeile, and its unit label has to be handed to it and placed separately.
  Nlegtemp = Benannt(new TNEdit, "Nlegtemp");
  Nlegtemp->SetAEinheiten(&Einheiten2);
  Nlegtemp->SetAFormelZeichen(TFormelstring::Temperatur);
  auto* temperatureinheit = new QLabel;
  Nlegtemp->SetALabEnht(temperatureinheit);
  raster->addWidget(Nlegtemp, 0, 1);
  raster->addWidget(temperatureinheit, 0, 2);
  raster->addWidget(NeuesLabel(N_("aufgeheizt werden.")), 0, 3);
  raster->addWidget(NeuesLabel(N_("Um")), 1, 0);
  ZElegzeit = Benannt(new TZeitEdit, "ZElegzeit");
  raster->addWidget(ZElegzeit, 1, 1);
  raster->addWidget(NeuesLabel(N_("Uhr ")), 1, 2);
  raster->addWidget(NeuesLabel(N_("an den folgenden Tagen")), 1, 3);
  clblegtag = Benannt(new QListWidget, "clblegtag");
  for (const char* tag : Wochentage) {
    auto* eintrag = new QListWidgetItem(QtText(Uebersetze(tag)), clblegtag);
    eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
    // An item shows a check box only once it has a check state, so even an unticked day needs one
    // set.
    eintrag->setCheckState(Qt::Unchecked);
  }
  // The days side by side, in as many lines as the width needs.
  clblegtag->setFlow(QListView::LeftToRight);
  clblegtag->setWrapping(true);
  clblegtag->setResizeMode(QListView::Adjust);
  raster->addWidget(clblegtag, 2, 0, 1, 4);
  auto* dauern = new QGridLayout;
  NLegdauer = NEditZeile(*dauern,
                         {"NLegdauer", N_("Wie lange soll die Speichergruppe aufgeheizt bleiben"), TFormelstring::Zeit,
                          "0", LaengsteDauer},
                         Einheiten2);
  Nlegmax = NEditZeile(*dauern,
                       {"Nlegmax", N_("Wie lange soll die Legionellenschaltung max. in Betrieb sein"),
                        TFormelstring::Zeit, "0", LaengsteDauer},
                       Einheiten2);
  raster->addLayout(dauern, 3, 0, 1, 4);
  // Columns 0 to 3 hold the sentence; the empty column 4 takes the spare width and keeps its parts
  // together.
  raster->setColumnStretch(4, 1);
  seite->addWidget(legionellen);
  seite->addStretch();
  PageControl1->addTab(TabRegelung, QtText(_("Regelung")));

  // The clicked signal comes from the user's click, not from setChecked. Code that ticks a box, as
  // setdata and StaticText1MouseUp do, therefore has to call the handler itself.
  connect(CBSpeicherumschichtung, &QCheckBox::clicked, this, [this] { CBSpeicherumschichtungClick(); });
  connect(cblegionellen, &QCheckBox::clicked, this, [this] { cblegionellenClick(); });
}

bool TSATypBDlg::eventFilter(QObject* objekt, QEvent* ereignis) {
  // The release is used up here; the rest goes to the base, which may watch objects of its own.
  if (objekt == StaticText1 && ereignis->type() == QEvent::MouseButtonRelease) {
    StaticText1MouseUp();
    return true;
  }
  return TSATypADlg::eventFilter(objekt, ereignis);
}

size_t TSATypBDlg::Speicherplatz() const { return BPlatzSolarspeicher; }
size_t TSATypBDlg::Vorrangbyte() const { return offsetof(TSAtypBdata, Reserve8); }
// The standby store is found through this number alone, so a system with another order of
// components overrides just this.
size_t TSATypBDlg::Bereitschaftsplatz() const { return BPlatzBereitschaftsspeicher; }

// The record type is fixed here at compile time. The templates go by field names, so another
// record may hold the same settings at other offsets.
bool TSATypBDlg::leseRegelung(TRegelungswerte& werte) const { return leseRegelungAus<TSAtypBdata>(werte); }
void TSATypBDlg::schreibeRegelung(const TRegelungswerte& werte) { schreibeRegelungIn<TSAtypBdata>(werte); }

const std::string& TSATypBDlg::Solarspeicherordner() const { return UnterOrdner().MonoSpeicherOrdner; }

TAbstractKomp* TSATypBDlg::bereitschaftsspeicher() const { return platz(Bereitschaftsplatz()); }

// Cut at the end, character by character, until it fits the width in the
// label's font.
std::string TSATypBDlg::kuerze(const std::string& text, const QLabel& label) const {
  const QFontMetrics masse(label.font());
  // Cut as a QString, where chop(1) takes a whole UTF-16 unit instead of one byte of a longer
  // character. With characters 7 pixels wide, 30 of them (210) shrink to 25, since exactly 175
  // still fits. An empty text ends the loop, so a very wide character can't keep it running.
  QString t = QtText(text);
  while (!t.isEmpty() && masse.horizontalAdvance(t) > Textbreite) t.chop(1);
  return StdText(t);
}

void TSATypBDlg::FormShow() {
  TSATypADlg::FormShow();
  // Set after the base's showing, so that this title stands whatever the base has written there.
  gbLaden1->setTitle(QtText(_("Solarspeicher")));
  zeigeBereitschaftsspeicher();
}

void TSATypBDlg::zeigeBereitschaftsspeicher() {
  zeigeSpeicher(m_bereitschaftsgruppe, bereitschaftsspeicher(), m_bereitschaftskennung);
}

void TSATypBDlg::setdata() {
  TSATypADlg::setdata();
  // Without a fitting record the controls stay as they are; the handlers and the store's texts
  // below follow all the same.
  if (TRegelungswerte p; leseRegelung(p)) {
    cblegionellen->setChecked(p.Legionellenschaltung != 0);
    Nlegtemp->SetWert(p.Legionellen.Schutztemperatur);
    ZElegzeit->setMinuten(p.Legionellen.Startzeit);
    for (int i = 0; i < 7; ++i)
      clblegtag->item(i)->setCheckState(p.Legionellen.Wochentage[i] != 0 ? Qt::Checked : Qt::Unchecked);
    Nlegmax->SetWert(p.Legionellen.MaxDauer);
    NLegdauer->SetWert(p.Legionellen.Haltezeit);
    CBSpeicherumschichtung->setChecked(p.Speicherumschichtung != 0);
    NSpeicherumschichtungEin->SetWert(p.SpeicherumschichtungEin);
    NSpeicherumschichtungAus->SetWert(p.SpeicherumschichtungAus);
    NSpeicherumschichtungZeit->SetWert(p.SpeicherumschichtungZeit);
  }
  // Only now do the boxes have their final state; run earlier, the handlers would enable the edits
  // by the old ticks.
  CBSpeicherumschichtungClick();
  cblegionellenClick();
  zeigeBereitschaftsspeicher();
}

void TSATypBDlg::getdata() {
  TSATypADlg::getdata();
  TRegelungswerte p;
  // The stored settings are read first because an edit without a valid value is skipped below: its
  // field then keeps the stored value instead of the structure's 0. Without a record there is
  // nothing to write to.
  if (!leseRegelung(p)) return;
  // Rounds instead of cutting off, so 59.9999 from a unit conversion becomes 60 and not 59. In the
  // default rounding mode halves go to the even number: 2.5 gives 2, 3.5 gives 4.
  const auto ganz = [](double wert) { return static_cast<int32_t>(std::nearbyint(wert)); };
  double wert = 0.0;
  p.Legionellenschaltung = cblegionellen->isChecked() ? 1 : 0;
  // One variable serves all edits; it is used only after a successful check, so the value of one
  // edit can't slip into the field of the next.
  if (GueltigerWert(*Nlegtemp, wert)) p.Legionellen.Schutztemperatur = wert;
  p.Legionellen.Startzeit = ZElegzeit->getMinuten();
  for (int i = 0; i < 7; ++i) p.Legionellen.Wochentage[i] = clblegtag->item(i)->checkState() == Qt::Checked ? 1 : 0;
  if (GueltigerWert(*Nlegmax, wert)) p.Legionellen.MaxDauer = ganz(wert);
  if (GueltigerWert(*NLegdauer, wert)) p.Legionellen.Haltezeit = ganz(wert);
  p.Speicherumschichtung = CBSpeicherumschichtung->isChecked() ? 1 : 0;
  if (GueltigerWert(*NSpeicherumschichtungEin, wert)) p.SpeicherumschichtungEin = wert;
  if (GueltigerWert(*NSpeicherumschichtungAus, wert)) p.SpeicherumschichtungAus = wert;
  if (GueltigerWert(*NSpeicherumschichtungZeit, wert)) p.SpeicherumschichtungZeit = wert;
  // The settings go back as one set, the skipped fields with the values read above.
  schreibeRegelung(p);
}

void TSATypBDlg::BtnOKClick(int32_t knopf) {
  double zeit = 0.0;
  // A derived dialog can hide this page; its user could not reach the edit to correct it, so the
  // check is left out then.
  const bool sichtbar = PageControl1->isTabVisible(PageControl1->indexOf(TabRegelung));
  // The first check fills zeit before the second reads it. Written as !(zeit > 0.0), the test
  // refuses 0, negative values and also NaN, which zeit <= 0.0 would let through.
  if (sichtbar && (!GueltigerWert(*NSpeicherumschichtungZeit, zeit) || !(zeit > 0.0))) {
    MeldungsDialog(_("Die Zeit der vollstaEndigen Umschichtung muss groEsZer als 0 sein."), mtError, mbOKOnly, 0,
                   mbOK);
    // The page comes to the front first, since an edit on a page that isn't showing can't receive
    // the focus.
    PageControl1->setCurrentWidget(TabRegelung);
    NSpeicherumschichtungZeit->setFocus();
    // The base's handler isn't reached, so the input isn't accepted.
    return;
  }
  TSATypADlg::BtnOKClick(knopf);
}

void TSATypBDlg::CBSpeicherumschichtungClick() {
  const bool an = CBSpeicherumschichtung->isChecked();
  for (TNEdit* e : {NSpeicherumschichtungZeit, NSpeicherumschichtungEin, NSpeicherumschichtungAus})
    AktiviereNEdit(*e, an);
}

void TSATypBDlg::cblegionellenClick() {
  const bool an = cblegionellen->isChecked();
  for (TNEdit* e : {Nlegtemp, NLegdauer, Nlegmax}) AktiviereNEdit(*e, an);
  ZElegzeit->setEnabled(an);
  clblegtag->setEnabled(an);
}

void TSATypBDlg::StaticText1MouseUp() {
  CBSpeicherumschichtung->setChecked(!CBSpeicherumschichtung->isChecked());
  CBSpeicherumschichtungClick();
}

void TSATypBDlg::btnauswaehlen1Click() {
  // The folder comes from a virtual method because a derived system may take its solar store from
  // another library; the standby store's folder is fixed in Button2Click.
  waehleSpeicherMitFilterAus(speicher(), Solarspeicherordner());
  zeigeSpeicher();
}

void TSATypBDlg::Button2Click() {
  waehleSpeicherMitFilterAus(bereitschaftsspeicher(), UnterOrdner().MonoSpeicherOrdner);
  zeigeBereitschaftsspeicher();
}

void TSATypBDlg::Button1Click() {
  TAbstractKomp* s = bereitschaftsspeicher();
  if (s == nullptr) return;
  zeigeKomponentendialog(s);
  // The store's own dialog may have changed what the group displays, so it is read again.
  zeigeBereitschaftsspeicher();
}

void ZeigeSATypBDlg(TAbstractKomp& anlage, int32_t& code, void*) {
  // If no window is possible, no dialog is built and code stays as this call left it. Otherwise
  // the system is bound before the view is set up and before the modal run, whose result goes back
  // to the caller in code.
  if (!FensterMoeglich(code)) return;
  TSATypBDlg dialog;
  BindeDialog(dialog, anlage, code);
  dialog.initAnsicht(true);
  code = ZeigeModal(dialog);
}
