/*
 * Shows and edits the parameters of an external heat exchanger, either as a product with a fixed
 * kA value or sized by the logarithmic temperature difference at the peak power. The constructor
 * builds the controls, setdata fills them from the component and getdata writes them back. The
 * mode buttons and the two coupled edits take a shorter path: they write their change straight
 * into the component and call setdata, which derives the dependent value and redraws. While
 * setdata runs, m_fuellen keeps these handlers from acting. All of this needs a component of the
 * right type, which waermetauscher checks on each access.
 */
#include "plugins/storagelib/dlg/dlgexternerwt.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/storagelib/dlg/dlghilfen.h"
#include "plugins/storagelib/externerwt.h"
#include "plugins/storagelib/externerwtgrenzen.h"

namespace {

// The marker of an exchanger that charges from a buffer store.
constexpr uint8_t MarkierungPufferentladung = 8;

// The text arrives untranslated, marked by N_ at the call, and is translated here when the label
// is built. The parent widget owns the label.
QLabel* erklaerung(const char* name, const char* text, QWidget* eltern) {
  auto* label = Benannt(new QLabel(QtText(Uebersetze(text)), eltern), name);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TexternerWTDlg::TexternerWTDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TexternerWTDlg"));

  auto* auswahl = new QWidget;
  auto* raster = new QGridLayout(auswahl);
  raster->setContentsMargins(0, 0, 0, 0);
  fest = Benannt(new QRadioButton(auswahl), "fest");
  GroupBox1 = Benannt(new QGroupBox(QtText(_("fest")), auswahl), "GroupBox1");
  auto* festRaster = new QGridLayout(GroupBox1);
  EHersteller = Benannt(new QLineEdit(GroupBox1), "EHersteller");
  Etyp = Benannt(new QLineEdit(GroupBox1), "Etyp");
  festRaster->addWidget(new QLabel(QtText(_("Hersteller: ")), GroupBox1), 0, 0);
  festRaster->addWidget(EHersteller, 0, 1, 1, 2);
  festRaster->addWidget(new QLabel(QtText(_("Typ: ")), GroupBox1), 1, 0);
  festRaster->addWidget(Etyp, 1, 1, 1, 2);
  NkAWert = NEditZeile(*festRaster, ExternerWTFeld("NkAWert"), Einheiten2);
  Label8 = Benannt(NkAWert->ALabEnht(), "Label8");
  festRaster->setColumnStretch(2, 1);

  spezifisch = Benannt(new QRadioButton(auswahl), "spezifisch");
  GroupBox2 = Benannt(new QGroupBox(QtText(_("spezifisch: bezogen auf die maximale UEbertragungsleistung")), auswahl),
                      "GroupBox2");
  auto* spezRaster = new QGridLayout(GroupBox2);
  Label3 = erklaerung("Label3",
                      N_("Mittlere logarithmische Temperaturdifferenz  (durchschnittliche Temperaturdifferenz "
                         "zwischen den gegenstroEmenden MassenstroEmen)."),
                      GroupBox2);
  spezRaster->addWidget(Label3, 0, 0, 1, 3);
  NDtlog = NEditZeile(*spezRaster, ExternerWTFeld("NDtlog"), Einheiten2);
  Label9 = Benannt(NDtlog->ALabEnht(), "Label9");
  Label5 = erklaerung("Label5",
                      N_("Die maximale UEbertragungsleistung ergibt sich aus der allgemeinen AnlagengroESZe, z.B. aus "
                         "der tatsaEchlichen KollektorflaEche und/oder dem definierten Warmwasserbedarf"),
                      GroupBox2);
  spezRaster->addWidget(Label5, spezRaster->rowCount(), 0, 1, 3);
  Label6 = erklaerung("Label6", N_("maximale UEbertragungsleistung="), GroupBox2);
  // The caption shares its row with the value L_Pmax, so it stays on one line, unlike the other
  // explanations.
  Label6->setWordWrap(false);
  L_Pmax = Benannt(new QLabel(GroupBox2), "L_Pmax");
  // The row is read once for both widgets: adding Label6 raises rowCount, so a second call would
  // put L_Pmax one row lower than its caption.
  const int zeile = spezRaster->rowCount();
  spezRaster->addWidget(Label6, zeile, 0);
  spezRaster->addWidget(L_Pmax, zeile, 1, 1, 2);
  Label7 = erklaerung("Label7", N_("kA- Wert= Spitzenleistung/ logarithmische Temperaturdifferenz"), GroupBox2);
  spezRaster->addWidget(Label7, spezRaster->rowCount(), 0, 1, 3);
  spezRaster->setColumnStretch(2, 1);

  // The group is exclusive, so checking one button unchecks the other, and setChecked(false) on
  // the checked one has no effect.
  auto* knoepfe = new QButtonGroup(this);
  knoepfe->addButton(fest);
  knoepfe->addButton(spezifisch);
  raster->addWidget(fest, 0, 0, Qt::AlignTop);
  raster->addWidget(GroupBox1, 0, 1);
  raster->addWidget(spezifisch, 1, 0, Qt::AlignTop);
  raster->addWidget(GroupBox2, 1, 1);
  raster->setColumnStretch(1, 1);
  fuegeParameterHinzu(auswahl);
  // The signals clicked and textEdited come from the user only, not from setChecked or setText. In
  // contrast, editingFinished also comes when an edit merely loses the focus, which is why
  // uebernimm filters further.
  connect(fest, &QRadioButton::clicked, this, &TexternerWTDlg::festClick);
  connect(spezifisch, &QRadioButton::clicked, this, &TexternerWTDlg::spezifischClick);
  connect(EHersteller, &QLineEdit::textEdited, this, &TexternerWTDlg::EHerstellerChange);
  connect(Etyp, &QLineEdit::textEdited, this, &TexternerWTDlg::EHerstellerChange);
  connect(NDtlog, &QLineEdit::editingFinished, this, &TexternerWTDlg::NDtlogExit);
  connect(NkAWert, &QLineEdit::editingFinished, this, &TexternerWTDlg::NkAWertExit);

  // The product's nominal data: carried, never shown.
  TabSheet3 = Benannt(new QWidget, "TabSheet3");
  auto* hydraulik = new QVBoxLayout(TabSheet3);
  // Each edit is a child of TabSheet3 and carries its quantity and unit set, so setdata and
  // getdata can use it like a visible one.
  const auto nenn = [&](const char* name, const char* text, TFormelstring groesse) {
    auto* edit = Benannt(new TAdvNEdit(TabSheet3), name);
    edit->SetAACaptionlabeltext(Uebersetze(text));
    edit->SetAAEinheiten(&Einheiten2);
    edit->SetAAFormelZeichen(groesse);
    edit->SetAANachKommastellen(2);
    hydraulik->addWidget(edit);
    return edit;
  };
  AdvNNennleistung = nenn("AdvNNennleistung", N_("Nennleistung"), TFormelstring::Leistung_thermisch);
  AdvNVolumenstrom = nenn("AdvNVolumenstrom", N_("Nennvolumenstrom"), TFormelstring::Vpunkt);
  AdvNTVLPR = nenn("AdvNTVLPR", N_("TVL Pr"), TFormelstring::Temperatur);
  AdvNTRLPR = nenn("AdvNTRLPR", N_("T RL Primar"), TFormelstring::Temperatur);
  AdvNTVLSEK = nenn("AdvNTVLSEK", N_("T Vl Sek"), TFormelstring::Temperatur);
  AdvNTRLSEK = nenn("AdvNTRLSEK", N_("T RL Sek"), TFormelstring::Temperatur);
  hydraulik->addStretch(1);
  PageControl1->insertTab(1, TabSheet3, QtText(_("Hydraulik")));
  // The index must be the one the page was inserted at; hiding another would remove a page the
  // user needs.
  PageControl1->setTabVisible(1, false);

  FormCreate();
}

// The cast yields null for a missing component as well as for one of another type, so both end in
// the exception and callers can use the reference unchecked.
TexternerWT& TexternerWTDlg::waermetauscher() const {
  auto* wt = dynamic_cast<TexternerWT*>(Komponente());
  if (wt == nullptr) throw std::logic_error("TexternerWTDlg: die Komponente ist kein externer WaErmetauscher");
  return *wt;
}

// Without a component only the base's part runs, since m_titel and the mode controls depend on
// one. In library mode the specific sizing is hidden, leaving the fixed kA value.
void TexternerWTDlg::FormShow() {
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  Btnprint->hide();
  BtnSchliessen->hide();
  TParameterDlggross::FormShow();
  setWindowTitle(QtText(m_titel));
  if (Bibliotheksmodus()) {
    GroupBox2->hide();
    spezifisch->hide();
  }
}

void TexternerWTDlg::setdata() {
  TexternerWT& wt = waermetauscher();
  TexternerWTdata& p = wt.Parameter;
  const TKomponentenKennung& kennung = *wt.getKennungPtr();
  // Disabling or hiding a group below can take the focus from an edit and so raise
  // editingFinished; the flag stops that from starting another setdata inside this one.
  m_fuellen = true;
  EHersteller->setText(QtText(Uebersetze(kennung.Hersteller.str())));
  Etyp->setText(QtText(kennung.Typ.str()));
  setAdvNeditData(*AdvNNennleistung, QUEL_FELDBEZUG(p.Nennleistung), 1, 0, 0);
  setAdvNeditData(*AdvNVolumenstrom, QUEL_FELDBEZUG(p.Nennvolumenstrom2), 1, 0, 0);
  setAdvNeditData(*AdvNTVLPR, QUEL_FELDBEZUG(p.NennTPrimVL), 1, 0, 0);
  setAdvNeditData(*AdvNTRLPR, QUEL_FELDBEZUG(p.NennTPrimRL), 1, 0, 0);
  setAdvNeditData(*AdvNTVLSEK, QUEL_FELDBEZUG(p.NennTSekVL), 1, 0, 0);
  setAdvNeditData(*AdvNTRLSEK, QUEL_FELDBEZUG(p.NennTSekRL), 1, 0, 0);
  // Only the value 1 means specific; any other shows as fixed, and getdata then stores 0.
  const bool spez = p.Spezifisch == 1;
  // One of the two calls passes true, and that one settles the exclusive pair whatever was checked
  // before.
  spezifisch->setChecked(spez);
  fest->setChecked(!spez);
  Edit1->setText(QtText(Uebersetze(kennung.Name.str())));

  // The value that follows from the last run's power; before a run the
  // stored one stays.
  const double pmax = wt.MaximaleLeistung();
  // This writes into the component, so it must precede the filling of the edits below. With a
  // power of 50 and a fixed kA value of 10, dTlog becomes 5; switching to specific then gives 50 /
  // 5 = 10 again, so a mere change of mode keeps the pair. The checks on the divisor leave the
  // stored values alone when it is zero.
  if (pmax > 0) {
    if (spez && p.dTlog > 0)
      p.kAWert = pmax / p.dTlog;
    else if (!spez && p.kAWert > 0)
      p.dTlog = pmax / p.kAWert;
  }
  setNeditData(*NkAWert, QUEL_FELDBEZUG(p.kAWert), 1, 0, 0);
  setNeditData(*NDtlog, QUEL_FELDBEZUG(p.dTlog), 1, 0, 0);
  L_Pmax->setText(pmax > 0 ? QtText(WertMitEinheit("Pth", -1, pmax)) : QStringLiteral("-"));

  // Only the edits are emptied. The component keeps its manufacturer and type, so switching back
  // to fixed shows them again.
  if (spez) {
    EHersteller->clear();
    Etyp->clear();
  }
  GroupBox1->setEnabled(!spez);
  GroupBox2->setEnabled(spez);

  m_titel = _("Externer WaErmetauscher");
  // Such an exchanger is offered as fixed only. The title changes just when it sits in a hot water
  // heater, the hiding applies either way, and since getdata reads the button, Spezifisch is
  // stored as 0.
  if (kennung.Markierung == MarkierungPufferentladung) {
    if (wt.ImWWBereiter()) m_titel = _("Pufferspeicherentladestation");
    // Radio buttons of one group: clearing the one means choosing the other.
    fest->setChecked(true);
    spezifisch->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox2, Label3, Label5, L_Pmax, Label7}) w->hide();
  }
  setWindowTitle(QtText(m_titel));
  m_fuellen = false;
}

void TexternerWTDlg::getdata() {
  TexternerWT& wt = waermetauscher();
  TexternerWTdata& p = wt.Parameter;
  TKomponentenKennung& kennung = *wt.getKennungPtr();
  // Manufacturer and type belong to a product of fixed kA; in specific mode
  // the emptied edits keep the identity as it is.
  if (GroupBox1->isEnabled()) {
    // Manufacturer and name are shown translated, so they are compared in translated form: an
    // untouched edit must not replace the stored text by its translation. The type is shown and
    // compared as stored.
    const std::string hersteller = StdText(EHersteller->text()), typ = StdText(Etyp->text());
    if (hersteller != Uebersetze(kennung.Hersteller.str())) kennung.Hersteller = Utf8Anfang(hersteller, 255);
    if (typ != kennung.Typ.str()) kennung.Typ = Utf8Anfang(typ, 255);
  }
  const std::string name = StdText(Edit1->text());
  if (name != Uebersetze(kennung.Name.str())) kennung.Name = Utf8Anfang(name, 255);
  p.Spezifisch = spezifisch->isChecked() ? 1 : 0;
  getNeditData(*NkAWert, QUEL_FELDBEZUG(p.kAWert), 1, 0, 0);
  getNeditData(*NDtlog, QUEL_FELDBEZUG(p.dTlog), 1, 0, 0);
  getAdvNeditData(*AdvNNennleistung, QUEL_FELDBEZUG(p.Nennleistung), 1, 0, 0);
  getAdvNeditData(*AdvNVolumenstrom, QUEL_FELDBEZUG(p.Nennvolumenstrom2), 1, 0, 0);
  // The hidden edit fills only Nennvolumenstrom2; the copy has to follow that read to keep both
  // fields equal.
  p.Nennvolumenstrom = p.Nennvolumenstrom2;
  getAdvNeditData(*AdvNTVLPR, QUEL_FELDBEZUG(p.NennTPrimVL), 1, 0, 0);
  getAdvNeditData(*AdvNTRLPR, QUEL_FELDBEZUG(p.NennTPrimRL), 1, 0, 0);
  getAdvNeditData(*AdvNTVLSEK, QUEL_FELDBEZUG(p.NennTSekVL), 1, 0, 0);
  getAdvNeditData(*AdvNTRLSEK, QUEL_FELDBEZUG(p.NennTSekRL), 1, 0, 0);
}

// Only the mode is set here; setdata then derives the dependent value, enables the matching group
// and refills the edits from the component.
void TexternerWTDlg::festClick() {
  if (m_fuellen) return;
  waermetauscher().Parameter.Spezifisch = 0;
  setdata();
}

void TexternerWTDlg::spezifischClick() {
  if (m_fuellen) return;
  waermetauscher().Parameter.Spezifisch = 1;
  setdata();
}

void TexternerWTDlg::EHerstellerChange() {
  const TKomponentenKennung& kennung = *waermetauscher().getKennungPtr();
  // The argument is true only while both edits still match the stored identity, with the
  // manufacturer compared as translated, the way setdata shows it.
  setzeAktualisieren(StdText(EHersteller->text()) == Uebersetze(kennung.Hersteller.str()) &&
                     StdText(Etyp->text()) == kennung.Typ.str());
}

// Takes an edit's value once the user has changed it and it passes the check; aendern stores it
// and returns whether anything differed, and only then is the form redrawn. A rejected value keeps
// its modified mark, so the next editingFinished checks it again.
template <typename F>
void TexternerWTDlg::uebernimm(TNEdit& edit, F aendern) {
  if (m_fuellen || !edit.isModified() || !PruefeNEdit(edit, true)) return;
  edit.setModified(false);
  if (aendern(edit.GetWert())) setdata();
}

// In specific mode a new difference moves the kA value through setdata: with a power of 50, going
// from 5 to 10 lowers it from 10 to 5.
void TexternerWTDlg::NDtlogExit() {
  uebernimm(*NDtlog, [this](double wert) {
    TexternerWTdata& p = waermetauscher().Parameter;
    if (wert == p.dTlog) return false;
    p.dTlog = wert;
    return true;
  });
}

void TexternerWTDlg::NkAWertExit() {
  uebernimm(*NkAWert, [this](double wert) {
    TexternerWT& wt = waermetauscher();
    // This comparison also protects the identity: retyping the same number must not empty
    // manufacturer and type below.
    if (wert == wt.Parameter.kAWert) return false;
    wt.Parameter.kAWert = wert;
    // A kA value entered by hand no longer belongs to the named product, so its identity is
    // dropped; the following setdata shows the emptied edits and the new dTlog.
    wt.getKennungPtr()->Hersteller = "";
    wt.getKennungPtr()->Typ = "";
    return true;
  });
}

// If FensterMoeglich refuses, no dialog is built. Otherwise the dialog lives on the stack until
// ZeigeImModus returns, and code is passed on by reference.
void ZeigeexternerWTDlg(TAbstractKomp& komponente, int32_t& code, void* daten) {
  if (!FensterMoeglich(code)) return;
  TexternerWTDlg dialog;
  ZeigeImModus(dialog, komponente, code, daten, komponente.getKennungPtr()->Dateiname.str());
}
