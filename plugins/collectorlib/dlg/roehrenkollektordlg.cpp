/*
 * Extends the standard collector dialog by a page that edits two angle tables as list, number edit
 * and bar chart. The table in the parameter block is the master: each change copies the table out,
 * alters the copy, writes it back and then recomputes the bars. m_laengs decides which of the two
 * tables all these steps touch, so a pending value must be committed before it changes. The two
 * factors above the tables follow the usual setdata and getdata path instead.
 */
#include "plugins/collectorlib/dlg/roehrenkollektordlg.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/gepackt.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/signalton.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/collectorlib/kollektorgrenzen.h"
#include "plugins/collectorlib/kollektorparameter.h"

namespace {

// Compared for equality in PageControl1Change, so the clipboard buttons stay hidden at any other
// user level.
constexpr int Expertenebene = 3;

// The paint box: its painting is the dialog's.
class TMalflaeche : public QWidget {
 public:
  TMalflaeche(QWidget* eltern, std::function<void(QPainter&)> malen) : QWidget(eltern), m_malen(std::move(malen)) {}

 protected:
  // The painter lives only for this event, so the callback must not keep the reference.
  void paintEvent(QPaintEvent*) override {
    QPainter maler(this);
    m_malen(maler);
  }

 private:
  std::function<void(QPainter&)> m_malen;
};

// The number NEdit1 holds; false when its text is none.
bool wertVon(const TNEdit& edit, double& wert) {
  // GetWert reports unreadable text by an exception. It is thrown before the assignment, so `wert`
  // keeps its old value when the result is false.
  try {
    wert = edit.GetWert();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

TRoehrenKollektordlg::TRoehrenKollektordlg(QWidget* eltern) : Tstandardkollektordlg(eltern) {
  setObjectName(QStringLiteral("TRoehrenKollektordlg"));
  setWindowTitle(QtText(_("RoEhrenkollektor")));
  PageControl1->setTabText(PageControl1->indexOf(tsverluste), QtText(_("Thermische Verluste")));

  TabSheet3 = new QWidget;
  TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
  auto* spalte = new QVBoxLayout(TabSheet3);
  auto* faktorfeld = new QWidget(TabSheet3);
  auto* faktoren = new QGridLayout(faktorfeld);
  nkonversionsfaktor =
      neuesEdit(*faktoren, KollektorKopffeld("nkonversionsfaktor"));
  nwinkelkorrdiff =
      neuesEdit(*faktoren, KollektorKopffeld("nwinkelkorrdiff"),
                N_("Winkelkorrekturfaktor fuEr fuEr diffuse Einstrahlung: "));
  faktoren->setContentsMargins(0, 0, 0, 0);
  faktoren->setColumnStretch(3, 1);
  spalte->addWidget(faktorfeld);

  RadioGroup1 = new QGroupBox(QtText(_("Winkelkorrekturfaktoren fuEr Direktstrahlung")), TabSheet3);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  auto* gruppe = new QGridLayout(RadioGroup1);
  auto* wahl = new QHBoxLayout;
  RBLaengs = new QRadioButton(QtText(_("laEngs")), RadioGroup1);
  RBLaengs->setObjectName(QStringLiteral("RBLaengs"));
  RBQuer = new QRadioButton(QtText(_("quer")), RadioGroup1);
  RBQuer->setObjectName(QStringLiteral("RBQuer"));
  RBLaengs->setChecked(true);
  wahl->addWidget(RBLaengs);
  wahl->addWidget(RBQuer);
  wahl->addStretch(1);
  gruppe->addLayout(wahl, 0, 0, 1, 2);
  PaintBox1 = new TMalflaeche(RadioGroup1, [this](QPainter& maler) { PaintBox1Paint(maler); });
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->setMinimumSize(300, 180);
  gruppe->addWidget(PaintBox1, 1, 0);
  auto* liste = new QVBoxLayout;
  TabList1 = new QListWidget(RadioGroup1);
  TabList1->setObjectName(QStringLiteral("TabList1"));
  TabList1->setFixedWidth(215);
  TabList1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  liste->addWidget(TabList1, 1);
  auto* wertzeile = new QHBoxLayout;
  auto* iam = new QLabel(QStringLiteral("IAM"), RadioGroup1);
  NEdit1 = new TNEdit(RadioGroup1);
  NEdit1->setObjectName(QStringLiteral("NEdit1"));
  NEdit1->SetAFormelZeichen(TFormelstring::Pseudoeinheit);
  NEdit1->SetALabTxt(iam);
  auto* prozent = new QLabel(QStringLiteral("%"), RadioGroup1);
  NEdit1->SetALabEnht(prozent);
  NEdit1->setFixedWidth(70);
  wertzeile->addWidget(iam);
  wertzeile->addWidget(NEdit1);
  wertzeile->addWidget(prozent);
  wertzeile->addStretch(1);
  liste->addLayout(wertzeile);
  gruppe->addLayout(liste, 1, 1);
  gruppe->setColumnStretch(0, 1);
  spalte->addWidget(RadioGroup1, 1);

  auto* knoepfe = new QHBoxLayout;
  BtnEinfuegen = new QPushButton(QtText(_("&EinfuEgen")), TabSheet3);
  BtnEinfuegen->setObjectName(QStringLiteral("BtnEinfuegen"));
  Btnkopieren = new QPushButton(QtText(_("&Kopieren")), TabSheet3);
  Btnkopieren->setObjectName(QStringLiteral("Btnkopieren"));
  BtnEinfuegen->hide();
  Btnkopieren->hide();
  knoepfe->addStretch(1);
  knoepfe->addWidget(Btnkopieren);
  knoepfe->addWidget(BtnEinfuegen);
  spalte->addLayout(knoepfe);
  // The page is inserted before currentChanged is connected, so building the dialog does not run
  // PageControl1Change through this signal.
  PageControl1->insertTab(PageControl1->indexOf(tsverluste) + 1, TabSheet3, QtText(_("Optische Verluste")));

  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
  // The signal is clicked, not toggled: setChecked in FormShow and in RadioGroup1Click must not
  // start the handler again.
  connect(RBLaengs, &QRadioButton::clicked, this, [this] { RadioGroup1Click(); });
  connect(RBQuer, &QRadioButton::clicked, this, [this] { RadioGroup1Click(); });
  connect(TabList1, &QListWidget::itemClicked, this, [this] { TabClick(); });
  connect(NEdit1, &QLineEdit::editingFinished, this, [this] { NEdit1Exit(); });
  connect(Btnkopieren, &QPushButton::clicked, this, [this] { BtnkopierenClick(); });
  connect(BtnEinfuegen, &QPushButton::clicked, this, [this] { BtnEinfuegenClick(); });
  // The filter sees the keys before the edit does, which lets NEdit1KeyDown take the navigation
  // keys away from it.
  NEdit1->installEventFilter(this);
  // While this is false, setdata leaves the list alone; FormShow fills it once the base class is
  // done.
  m_gezeigt = false;
  FormCreate();
}

// The caller gets a copy, so changes to it reach the collector only through setzeTabelle. The
// array reference in the signature lets the compiler refuse any length but 19.
void TRoehrenKollektordlg::kopiereTabelle(double (&tabelle)[19]) const {
  const TRoehrenKollektorparameter& p = block<TRoehrenKollektorparameter>();
  if (m_laengs)
    QUEL_KOPIERE_FELD(tabelle, p.Iaml);
  else
    QUEL_KOPIERE_FELD(tabelle, p.Iamq);
}

// m_laengs must be the same as when the copy was taken, otherwise one table would overwrite the
// other.
void TRoehrenKollektordlg::setzeTabelle(const double (&tabelle)[19]) {
  TRoehrenKollektorparameter& p = block<TRoehrenKollektorparameter>();
  if (m_laengs)
    QUEL_KOPIERE_FELD(p.Iaml, tabelle);
  else
    QUEL_KOPIERE_FELD(p.Iamq, tabelle);
}

void TRoehrenKollektordlg::FormShow() {
  // Set before the base class runs, so that a setdata called from there already draws the
  // lengthwise table that the button shows.
  m_laengs = m_vorherLaengs = true;
  RBLaengs->setChecked(true);
  Tstandardkollektordlg::FormShow();
  m_gezeigt = true;
  if (Komponente() != nullptr) fuelleListe();
  NEdit1->ALabTxt()->setText(QStringLiteral("IAM"));
}

void TRoehrenKollektordlg::setdata() {
  Tstandardkollektordlg::setdata();
  TRoehrenKollektorparameter& p = block<TRoehrenKollektorparameter>();
  setNeditData(*nkonversionsfaktor, QUEL_FELDBEZUG(p.Kopf.Eta), 1, 0, 0);
  setNeditData(*nwinkelkorrdiff, QUEL_FELDBEZUG(p.Kopf.IamDiffus), 1, 0, 0);
  berechneBalken();
  if (m_gezeigt) fuelleListe();
}

// The angle tables are not fetched here, since uebernimmZeile and the paste have already written
// them into the parameters.
void TRoehrenKollektordlg::getdata() {
  Tstandardkollektordlg::getdata();
  TRoehrenKollektorparameter& p = block<TRoehrenKollektorparameter>();
  getNeditData(*nkonversionsfaktor, QUEL_FELDBEZUG(p.Kopf.Eta), 1, 0, 0);
  getNeditData(*nwinkelkorrdiff, QUEL_FELDBEZUG(p.Kopf.IamDiffus), 1, 0, 0);
}

// Row i shows entry i + 1: row 0 is tabelle[1] and row 17 is tabelle[18], while tabelle[0] has no
// row. Clearing the list also drops the selection, which gewaehlteZeile counts as row 0, so the
// edit is given the value of that row.
void TRoehrenKollektordlg::fuelleListe() {
  double tabelle[19];
  kopiereTabelle(tabelle);
  TabList1->clear();
  for (int i = 0; i < Winkelzeilen; ++i) TabList1->addItem(QtText(Winkelzeile(i, tabelle[i + 1])));
  NEdit1->setText(QtText(WerttextDerZeile(Winkelzeile(0, tabelle[1]))));
}

void TRoehrenKollektordlg::berechneBalken() {
  double tabelle[19];
  kopiereTabelle(tabelle);
  // The leading :: is needed because the member function of the same name hides the free one. The
  // maximum is kept, since the bars and the axis labels must use the same scale.
  m_maximum = ::Skalenmaximum(tabelle);
  m_balken = Balken(Balkengeometrie(PaintBox1->width(), PaintBox1->height()), tabelle, m_maximum);
}

// currentRow is -1 while nothing is selected.
int TRoehrenKollektordlg::gewaehlteZeile() const { return std::max(TabList1->currentRow(), 0); }

// The value comes from the text of the row, not from the table, so the edit shows the same digits
// as the list.
void TRoehrenKollektordlg::TabClick() {
  const QListWidgetItem* zeile = TabList1->item(gewaehlteZeile());
  if (zeile != nullptr) NEdit1->setText(QtText(WerttextDerZeile(StdText(zeile->text()))));
  NEdit1->selectAll();
}

// The number is checked before anything is touched, so unreadable text leaves list, table and
// chart as they were. With row 4 selected and 95 typed, the row text is rebuilt and tabelle[5]
// becomes 95.
bool TRoehrenKollektordlg::uebernimmZeile() {
  double wert = 0.0;
  if (!wertVon(*NEdit1, wert)) return false;
  const int zeile = gewaehlteZeile();
  if (QListWidgetItem* eintrag = TabList1->item(zeile)) eintrag->setText(QtText(Winkelzeile(zeile, wert)));
  double tabelle[19];
  kopiereTabelle(tabelle);
  tabelle[zeile + 1] = wert;
  setzeTabelle(tabelle);
  berechneBalken();
  PaintBox1->update();
  return true;
}

void TRoehrenKollektordlg::NEdit1Exit() {
  uebernimmZeile();
  m_fokusZurueck = false;
}

// `neu` stays -1 when there is nowhere to go, as with Up in row 0 or Down in the last row. With no
// row selected, Down leads to row 0.
bool TRoehrenKollektordlg::NEdit1KeyDown(int taste) {
  const int zeile = TabList1->currentRow();
  int neu = -1;
  switch (taste) {
    case Qt::Key_PageUp:
      neu = 0;
      break;
    case Qt::Key_PageDown:
      neu = TabList1->count() - 1;
      break;
    case Qt::Key_Up:
      if (zeile > 0) neu = zeile - 1;
      break;
    case Qt::Key_Down:
      if (zeile < TabList1->count() - 1) neu = zeile + 1;
      break;
    default:
      return false;
  }
  // The key still counts as handled here, so the edit does not get it, but nothing is committed.
  if (neu < 0) return true;
  uebernimmZeile();
  TabList1->setCurrentRow(neu);
  TabList1->setFocus();
  TabClick();
  // Set after the focus change, because NEdit1Exit clears the flag when the edit loses the focus.
  // The repaint requested next then brings the focus back to NEdit1.
  m_fokusZurueck = true;
  PaintBox1->update();
  return true;
}

// Returning true ends the handling of the key; other keys and events go on to the base class.
bool TRoehrenKollektordlg::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == NEdit1 && ereignis->type() == QEvent::KeyPress &&
      NEdit1KeyDown(static_cast<QKeyEvent*>(ereignis)->key()))
    return true;
  return Tstandardkollektordlg::eventFilter(objekt, ereignis);
}

void TRoehrenKollektordlg::RadioGroup1Click() {
  double wert = 0.0;
  // The click has already checked the new button, so with an unreadable number the button of the
  // table still being edited is checked again.
  if (!wertVon(*NEdit1, wert)) {
    (m_vorherLaengs ? RBLaengs : RBQuer)->setChecked(true);
    return;
  }
  // m_laengs still names the old table here, which is where the typed value belongs. With row 3
  // selected lengthwise, a click on the crosswise button first stores the number in entry 4 of
  // Iaml; only then does the next line switch to Iamq.
  uebernimmZeile();
  m_laengs = m_vorherLaengs = RBLaengs->isChecked();
  berechneBalken();
  fuelleListe();
  PaintBox1->update();
  if (NEdit1->ALabTxt()->text() != QStringLiteral("IAM")) NEdit1->ALabTxt()->setText(QStringLiteral("IAM"));
}

void TRoehrenKollektordlg::PageControl1Change() {
  const bool zeigen = Pfade().Benutzerebene == Expertenebene && PageControl1->currentWidget() == TabSheet3;
  BtnEinfuegen->setVisible(zeigen);
  Btnkopieren->setVisible(zeigen);
}

void TRoehrenKollektordlg::PaintBox1Paint(QPainter& maler) {
  const int w = PaintBox1->width(), h = PaintBox1->height();
  const TBalkengeometrie g = Balkengeometrie(w, h);
  // The bars depend on the size of the paint box, which may have changed since they were last
  // computed. Without a component there is no table to read, and the stored bars are drawn.
  if (Komponente() != nullptr) berechneBalken();
  maler.fillRect(0, 0, w, h, Qt::white);
  maler.setPen(Qt::red);
  maler.drawRect(0, 0, w - 1, h - 1);

  const QFontMetrics metrik = maler.fontMetrics();
  maler.setPen(Qt::black);
  maler.drawLine(g.Links, g.Unten, g.Links, g.Unten - g.Hoehe);
  const QString prozent = QtText(_("PrCent"));
  maler.drawText(g.Links - metrik.horizontalAdvance(prozent), g.Unten - g.Hoehe - metrik.descent() - 2, prozent);
  // `e` is a fraction of the axis: times the height it gives pixels, times m_maximum the value at
  // the tick. With e = 0.25, a height of 160 and a maximum of 120, the ticks stand 40 pixels apart
  // and read 0, 30, 60, 90 and 120.
  const double e = Tickschritt(m_maximum);
  const int schritt = static_cast<int>(std::lround(e * g.Hoehe));
  // On a very low chart the step can round to 0, and without the first test the loop would then
  // never end.
  for (int k = 0; schritt > 0 && k * schritt <= g.Hoehe; ++k) {
    const int y = g.Unten - k * schritt;
    maler.drawLine(g.Links - 3, y, g.Links, y);
    const QString text = QtText(ZahlAllgemein(k * e * m_maximum, Zahlenformat().Dezimaltrenner, 6));
    maler.drawText(g.Links - 6 - metrik.horizontalAdvance(text), y + metrik.ascent() / 2 - 1, text);
  }
  maler.drawLine(g.Links, g.Unten, g.Links + g.Breite, g.Unten);
  for (int i = 0; i < Winkelzeilen; ++i) {
    const int x = g.Balken * i + g.Links;
    maler.drawLine(x, g.Unten, x, g.Unten + 3);
    // Each row gets a tick but only the even ones a label, 0, 10, 20 and so on up to 80, which
    // leaves the texts room.
    if (i % 2 != 0) continue;
    const QString text = QtText(std::to_string(5 * i) + " " + _("GGG"));
    maler.drawText(x - metrik.horizontalAdvance(text) / 2, g.Unten + 3 + metrik.ascent(), text);
  }
  // A QRect made from two points includes both corners, so x2 and y2 are the last pixels filled.
  for (const TWinkelbalken& b : m_balken) maler.fillRect(QRect(QPoint(b.x1, b.y1), QPoint(b.x2, b.y2)), Qt::red);
  // The flag is not cleared here; until NEdit1Exit runs, each drawing gives the focus to the edit
  // again.
  if (m_fokusZurueck) {
    NEdit1->setFocus();
    NEdit1->selectAll();
  }
}

// Copies the values as the list shows them, one per line from row 0 down, without the angles.
// tabelle[0] has no row and is not among them.
void TRoehrenKollektordlg::BtnkopierenClick() {
  QString text;
  for (int i = 0; i < TabList1->count(); ++i)
    text += QtText(WerttextDerZeile(StdText(TabList1->item(i)->text()))) + QLatin1Char('\n');
  QClipboard* ablage = QApplication::clipboard();
  ablage->clear();
  ablage->setText(text);
}

void TRoehrenKollektordlg::BtnEinfuegenClick() {
  const QString text = QApplication::clipboard()->text();
  if (text.isEmpty()) Piep();
  double tabelle[19];
  // The paste starts from the current table, so entries it does not reach keep their values.
  kopiereTabelle(tabelle);
  const bool vollstaendig = FuegeWerteEin(StdText(text), tabelle);
  setzeTabelle(tabelle);
  // What was read stays, also when the paste stopped part way: list and
  // chart show the table as it now is.
  fuelleListe();
  berechneBalken();
  PaintBox1->update();
  // The message comes last, so that list and chart are already up to date when the box opens.
  if (!vollstaendig) MeldungsDialog(_("Falsches Format"), mtError, mbOKOnly, 0, mbOK);
}

void ZeigeRoehrenKollektordlg(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TRoehrenKollektordlg dialog;
  // The component must be bound before the dialog is shown, as the page reads its tables from it.
  // `code` then carries the dialog's result back to the caller.
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
