// The controls of the economy dialog: its five pages, the results below
// them and the buttons.
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/brennstoffe/waehrung.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/brennstoffe/wirtpardlg.h"
#include "foundation/ui/brennstoffe/wirtparfelder.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nfelder.h"
#include "foundation/ui/brennstoffe/steuerelemente.h"
#include "foundation/ui/qttext.h"

namespace {

// The page gets its QVBoxLayout here, and the other builders rely on that: they cast
// seite->layout() to QVBoxLayout without a check. The title arrives marked with N_ and is
// translated here.
QWidget* neueSeite(QTabWidget& seiten, const char* name, const char* titel) {
  auto* seite = mitName(new QWidget(&seiten), name);
  seiten.addTab(seite, QtText(_(titel)));
  new QVBoxLayout(seite);
  return seite;
}

// The form is nested in the page's column at once, not handed back loose. Only then does its
// parentWidget() return the page, which neuesErgebnis needs as parent for its labels.
QFormLayout* formular(QWidget& seite) {
  auto* form = new QFormLayout;
  static_cast<QVBoxLayout*>(seite.layout())->addLayout(form);
  return form;
}

// A result: its caption and a value label of that name.
void neuesErgebnis(QFormLayout& form, const char* name, const char* text) {
  auto* wert = mitName(new QLabel(form.parentWidget()), name);
  wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form.addRow(QtText(_(text)), wert);
}

}  // namespace

// m_kopie is taken in the initializer list, before a control exists that could write to the block,
// so it holds the state that Cancel restores. The pages are built first, then the results, and the
// signals shared by the numeric edits are connected last.
TWirtParDlg::TWirtParDlg(QWidget* eltern, TAbstractKomp& anlage, TSystemdaten& block, const Projekt& projekt)
    : TNubForm(eltern), m_anlage(anlage), m_block(block), m_kopie(block), m_projekt(projekt) {
  setObjectName(QStringLiteral("TWirtParDlg"));
  setWindowTitle(QtText(_("Eingabeparameter Wirtschaftlichkeitsberechnung")));
  // A units file that cannot be loaded is reported, but the dialog is still built.
  try {
    m_einheiten.SetDatei(EinheitenDatei());
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
  // Must exist before the pages are built, because setzeFelder fetches its edits from here. It is
  // given the address of m_einheiten, which is declared earlier in the class and therefore
  // destroyed later.
  m_felder = std::make_unique<TNFelder>(WirtschaftsFelder(), &m_einheiten);
  auto* spalte = new QVBoxLayout(this);
  m_seiten = mitName(new QTabWidget(this), "PageControl1");
  spalte->addWidget(m_seiten, 1);
  baueParameter(*m_seiten);
  baueInvestitionen(*m_seiten);
  baueBetriebskosten(*m_seiten);
  baueEinsparungen(*m_seiten);
  baueFremdfinanzierung(*m_seiten);

  // The pages were added with stretch 1 and these panels without, so extra height goes to the
  // pages. The results lie outside the tabs and stay visible on each page.
  baueErgebnisse(*spalte);

  // By now neuesEdit and setzeFelder have entered their edits in m_edits. An edit created after
  // this loop would get neither the common widths nor the connection to ViewDataChanged.
  for (TAdvNEdit* edit : m_edits) {
    edit->SetAATimeronChange(0);
    edit->SetAAEditleft(230);
    edit->SetAAEditwidth(90);
    connect(edit, &TAdvNEdit::OnValidChange, this, [this] { ViewDataChanged(); });
  }
  // Changing the page runs the same path as an edit, so the block and the results are brought up
  // to date then too.
  connect(m_seiten, &QTabWidget::currentChanged, this, [this] { ViewDataChanged(); });
  // The array index doubles as the code for yield (0), fuel (1) and electric savings (2) that
  // FrageNachHandaenderung and Handaenderung take, so the order in m_einspar must not change.
  for (size_t i = 0; i < m_einspar.size(); ++i)
    connect(m_einspar[i], &TAdvNEdit::OnExit, this, [this, i] { FrageNachHandaenderung(static_cast<int>(i)); });
  resize(680, 540);
  FormCreate();
}

// The parent must already have a QVBoxLayout, as the cast is unchecked; this holds for the pages
// and for the loan group. The edit lands at the end of that layout, so the order of calls is the
// order on screen.
TAdvNEdit* TWirtParDlg::neuesEdit(QWidget& seite, const char* name, const char* text, const char* einheit) {
  auto* edit = mitName(new TAdvNEdit(&seite), name);
  edit->SetAACaptionlabeltext(_(text));
  if (einheit != nullptr) {
    edit->SetAAEinheitenlabeltext(ErsetzeWaehrung(einheit));
  } else {
    edit->SetAAEinheiten(&m_einheiten);
    edit->SetAAFormelZeichen(TFormelstring::Pseudoeinheit);
  }
  static_cast<QVBoxLayout*>(seite.layout())->addWidget(edit);
  m_edits.push_back(edit);
  return edit;
}

// The plain fields of a page in table order, each with its unit text.
void TWirtParDlg::setzeFelder(QWidget& seite, int nummer) {
  // One index i serves the field, its page and its unit text, since all three come from the same
  // table row. The edit itself is looked up by the field's name.
  const std::span<const TNFeld> felder = WirtschaftsFelder();
  for (size_t i = 0; i < felder.size(); ++i) {
    if (WirtschaftsFeldSeite(i) != nummer) continue;
    TAdvNEdit* edit = m_felder->Edit(felder[i].Name);
    // The edit was made by m_felder, not for this page, so it is moved under the page before it
    // joins the layout.
    edit->setParent(&seite);
    static_cast<QVBoxLayout*>(seite.layout())->addWidget(edit);
    const char* einheit = WirtschaftsFeldEinheit(i);
    // Capturing the bare pointer is enough, because the unit text is a literal in a static table.
    // The callback replaces only the unit text: with "DM/" the currency is put before the edit's
    // unit, with null the unit is merely translated.
    edit->SetOnCalculate([einheit](double, const std::string&, std::string&, std::string& EinhStr, double&, double&) {
      EinhStr = Einheitentext(einheit, EinhStr);
    });
    m_edits.push_back(edit);
  }
}

void TWirtParDlg::baueParameter(QTabWidget& seiten) {
  QWidget* seite = neueSeite(seiten, "TabParameter", N_("Parameter"));
  setzeFelder(*seite, 0);
  auto* standard = neuerKnopf(*seite, "BtnStandardwerte", N_("Standardwerte laden"));
  standard->setToolTip(QtText(_("Standardwerte aus dem Dialog\r\nVoreinstellungen laden")));
  // Without the alignment the button would be stretched to the full width of the page.
  static_cast<QVBoxLayout*>(seite->layout())->addWidget(standard, 0, Qt::AlignLeft);
  static_cast<QVBoxLayout*>(seite->layout())->addStretch(1);
  connect(standard, &QPushButton::clicked, this, [this] { StandardwerteClick(); });
}

void TWirtParDlg::baueInvestitionen(QTabWidget& seiten) {
  QWidget* seite = neueSeite(seiten, "TabInvestitionen", N_("Investitionen"));
  setzeFelder(*seite, 1);
  QFormLayout* form = formular(*seite);
  neuesErgebnis(*form, "LabelInvestitionenSumme", N_("Summe Investitionen:"));
  neuesErgebnis(*form, "LabelFoerderungSumme", N_("Summe FoErderung:"));
  neuesErgebnis(*form, "LabelAnnuitaetInvestitionen", N_("AnnuitaEt der Investitionen:"));
  neuesErgebnis(*form, "LabelBarwertInvestitionen", N_("Barwert der Investitionen:"));
  // The stretch takes up the spare height, so the fields and results stay together at the top.
  static_cast<QVBoxLayout*>(seite->layout())->addStretch(1);
}

void TWirtParDlg::baueBetriebskosten(QTabWidget& seiten) {
  QWidget* seite = neueSeite(seiten, "TabBetriebskosten", N_("Betriebskosten"));
  setzeFelder(*seite, 2);
  // The grid starts with four columns and no rows; m_slots later tells which slot of the block a
  // row stands for.
  m_hilfsenergie = mitName(new QTableWidget(0, 4, seite), "GridHilfsenergie");
  m_hilfsenergie->verticalHeader()->hide();
  m_hilfsenergie->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Has to follow the call for all sections, which would otherwise overwrite the stretch mode of
  // column 0.
  m_hilfsenergie->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  static_cast<QVBoxLayout*>(seite->layout())->addWidget(m_hilfsenergie, 1);
  // Qt emits itemChanged for cells set by code as well as for those typed by the user, so filling
  // the grid also reaches this handler unless it is held off.
  connect(m_hilfsenergie, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* zelle) { hilfsenergieGeaendert(*zelle); });
  QFormLayout* form = formular(*seite);
  neuesErgebnis(*form, "LabelBetriebskostenFest", N_("Summe fixe Betriebskosten:"));
  neuesErgebnis(*form, "LabelBetriebskostenGesamt", N_("Summe Betriebskosten:"));
  neuesErgebnis(*form, "LabelAnnuitaetBetriebskosten", N_("AnnuitaEt der Betriebskosten:"));
  neuesErgebnis(*form, "LabelBarwertBetriebskosten", N_("Barwert der Betriebskosten:"));
}

// The price is created between fuel and electric savings to stand there on the page, but it is
// kept out of m_einspar, whose indices are the codes for changes by hand.
void TWirtParDlg::baueEinsparungen(QTabWidget& seiten) {
  QWidget* seite = neueSeite(seiten, "TabEinsparungen", N_("Einsparungen"));
  m_einspar[0] = neuesEdit(*seite, "NESolarertrag", N_("Solarer Ertrag"));
  m_einspar[1] = neuesEdit(*seite, "NEBrennstoffeinsparung", N_("Brennstoffeinsparung"));
  m_preis = neuesEdit(*seite, "NEBrennstoffpreis", N_("Brennstoffpreis"));
  m_einspar[2] = neuesEdit(*seite, "NEStromeinsparung", N_("Einsparung elektrische Energie"));
  for (size_t i = 0; i < m_einspar.size(); ++i)
    m_einspar[i]->SetOnCalculate(
        [this, i](double, const std::string&, std::string&, std::string& EinhStr, double&, double&) {
          // The mark is read from the block on each call instead of being captured, so the text
          // follows a mark that is set or cleared later.
          EinhStr = Einspartext(EinhStr, Handaenderung(m_block, static_cast<int>(i)));
        });
  m_preis->SetOnCalculate([](double r, const std::string&, std::string& ZahlStr, std::string& EinhStr,
                             double& Faktor, double& OffSet) { Preistext(r, ZahlStr, EinhStr, Faktor, OffSet); });
  QFormLayout* form = formular(*seite);
  neuesErgebnis(*form, "LabelBrennstoffeinsparwert", N_("Einsparung Brennstoff:"));
  neuesErgebnis(*form, "LabelStromeinsparwert", N_("Einsparung Strom:"));
  neuesErgebnis(*form, "LabelEinsparungSumme", N_("Summe Einsparungen:"));
  neuesErgebnis(*form, "LabelAnnuitaetEinsparungen", N_("AnnuitaEt der Einsparungen:"));
  neuesErgebnis(*form, "LabelBarwertEinsparungen", N_("Barwert der Einsparungen:"));
  static_cast<QVBoxLayout*>(seite->layout())->addStretch(1);
}

// The three loans share one set of controls; the tab bar only selects which loan they show. The
// tabs get empty captions here. The group needs its own QVBoxLayout before the first neuesEdit
// call, and each radio button is added directly above the edit it enables.
void TWirtParDlg::baueFremdfinanzierung(QTabWidget& seiten) {
  QWidget* seite = neueSeite(seiten, "TabFremdfinanzierung", N_("Fremdfinanzierung"));
  auto* spalte = static_cast<QVBoxLayout*>(seite->layout());
  m_kredite = mitName(new QTabBar(seite), "TabKredite");
  for (int i = 0; i < 3; ++i) m_kredite->addTab(QString());
  spalte->addWidget(m_kredite);
  m_kreditgruppe = mitName(new QGroupBox(seite), "GroupKredit");
  new QVBoxLayout(m_kreditgruppe);
  spalte->addWidget(m_kreditgruppe);
  auto* namensform = new QFormLayout;
  static_cast<QVBoxLayout*>(m_kreditgruppe->layout())->addLayout(namensform);
  m_kreditname = mitName(new QLineEdit(m_kreditgruppe), "EditKreditname");
  m_kreditname->setMaxLength(40);
  namensform->addRow(QtText(_("Bezeichnung")), m_kreditname);
  m_betrag = neuesEdit(*m_kreditgruppe, "NEKreditbetrag", N_("Kreditbetrag"), "DM");
  auto* spins = new QFormLayout;
  static_cast<QVBoxLayout*>(m_kreditgruppe->layout())->addLayout(spins);
  m_laufzeit = mitName(new QSpinBox(m_kreditgruppe), "SpinLaufzeit");
  m_anlaufjahre = mitName(new QSpinBox(m_kreditgruppe), "SpinAnlaufjahre");
  m_laufzeit->setRange(0, 100);
  m_anlaufjahre->setRange(0, 100);
  spins->addRow(QtText(_("Laufzeit [Jahre]")), m_laufzeit);
  spins->addRow(QtText(_("tilgungsfreie Anlaufjahre")), m_anlaufjahre);
  m_rateGegeben = mitName(new QRadioButton(QtText(_("jaEhrl. Rate")), m_kreditgruppe), "RBRate");
  m_zinsGegeben = mitName(new QRadioButton(QtText(_("Kreditzins")), m_kreditgruppe), "RBZins");
  auto* wahl = new QButtonGroup(m_kreditgruppe);
  wahl->addButton(m_rateGegeben);
  wahl->addButton(m_zinsGegeben);
  static_cast<QVBoxLayout*>(m_kreditgruppe->layout())->addWidget(m_rateGegeben);
  m_rate = neuesEdit(*m_kreditgruppe, "NEKreditrate", N_("jaEhrliche Rate"), "DM/a");
  static_cast<QVBoxLayout*>(m_kreditgruppe->layout())->addWidget(m_zinsGegeben);
  m_zins = neuesEdit(*m_kreditgruppe, "NEKreditzins", N_("Kreditzins"), "%");
  QFormLayout* form = formular(*seite);
  neuesErgebnis(*form, "LabelKreditBarwert", N_("Barwert des Kredits:"));
  spalte->addStretch(1);

  // These connections come after the tabs, ranges and controls are set up. QTabBar already emits
  // currentChanged when its first tab is added, and at that moment the loan controls are still
  // null pointers.
  connect(m_kredite, &QTabBar::currentChanged, this, [this](int neu) { kreditGewechselt(neu); });
  connect(m_laufzeit, &QSpinBox::valueChanged, this, [this] { ViewDataChanged(); });
  connect(m_anlaufjahre, &QSpinBox::valueChanged, this, [this] { ViewDataChanged(); });
  // textEdited reports only typing by the user, so setting the name from code does not start a
  // recalculation.
  connect(m_kreditname, &QLineEdit::textEdited, this, [this] { ViewDataChanged(); });
  // The two buttons exclude each other, so one handler covers both: rate chosen enables m_rate and
  // disables m_zins, interest chosen does the reverse. toggled also fires when code changes the
  // state, which keeps the edits in step while a loan is being shown.
  connect(m_rateGegeben, &QRadioButton::toggled, this, [this](bool rate) {
    m_rate->setEnabled(rate);
    m_zins->setEnabled(!rate);
    ViewDataChanged();
  });
}

// The stretch after the report button pushes OK and Cancel to the right edge. Cancel calls
// reject(), the same way out that Escape takes, so both restore the block.
void TWirtParDlg::baueErgebnisse(QVBoxLayout& spalte) {
  auto* ergebnisse = mitName(new QWidget(this), "PanelErgebnisse");
  auto* form = new QFormLayout(ergebnisse);
  neuesErgebnis(*form, "LabelKapitalwert", N_("Kapitalwert:"));
  neuesErgebnis(*form, "LabelWaermepreis", N_("WaErmepreis:"));
  spalte.addWidget(ergebnisse);
  auto* unten = mitName(new QWidget(this), "BottomPanel");
  auto* reihe = new QHBoxLayout(unten);
  auto* bericht = neuerKnopf(*unten, "BtnPraesentationsbericht", N_("PraEsentationsbericht"));
  reihe->addWidget(bericht);
  reihe->addStretch(1);
  auto* ok = neuerKnopf(*unten, "BtnOK", N_("OK"));
  ok->setDefault(true);
  auto* abbrechen = neuerKnopf(*unten, "BtnCancel", N_("Abbrechen"));
  reihe->addWidget(ok);
  reihe->addWidget(abbrechen);
  spalte.addWidget(unten);
  connect(bericht, &QPushButton::clicked, this, [this] { BerichtClick(); });
  connect(ok, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(abbrechen, &QPushButton::clicked, this, [this] { reject(); });
}

// Defined here because the header only declares TNFelder, and the unique_ptr needs the complete
// type to delete it.
TWirtParDlg::~TWirtParDlg() = default;

// A component that is not a TUrKomp gives an empty span, so a single size test catches both a
// missing block and one too short to be read as TSystemdaten.
bool ZeigeWirtParDlg(TAbstractKomp& anlage, const Projekt& projekt) {
  auto* ur = SelbstAls<TUrKomp>(&anlage);
  const std::span<uint8_t> bytes = ur != nullptr ? ur->Systemblockbytes() : std::span<uint8_t>();
  if (bytes.size() < sizeof(TSystemdaten)) {
    DebugMeldung("Wirtschaftlichkeit: die Anlage hat keinen Systemdatenblock");
    return false;
  }
  // The block is not copied: the dialog gets a reference straight into the component's bytes, so
  // accepted edits are already in place when it closes. FormShow must run before the modal loop,
  // since until then the dialog ignores changes.
  TWirtParDlg dialog(nullptr, anlage, *reinterpret_cast<TSystemdaten*>(bytes.data()), projekt);
  dialog.FormShow();
  return ZeigeModal(dialog) == QDialog::Accepted;
}
