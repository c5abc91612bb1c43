/*
 * Shows one part of a load profile as list, edit and chart and writes changes back. m_ansicht and
 * m_tagesart choose the part that werte() returns. A typed value goes from NEdit1 through
 * PruefeNEdit and uebernimmEdit into the profile; fuelleListe takes the other way, from profile to
 * list and edit. Before a view is left or getdata hands over the data, normiere scales it to 100.
 * The chart is painted from eventFilter, so the other methods only ask for a redraw with update().
 */
#include "plugins/presetlib/dlg/lastgangdlg.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <filesystem>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/signalton.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/pluginfunktionen.h"

namespace {

constexpr const char* Tagesknoepfe[7] = {"RB_Montag",     "RB_Dienstag", "RB_Mittwoch", "RB_Donnerstag",
                                         "RB_Freitag",    "RB_Samstag",  "RB_Sonntag"};
constexpr const char* Tagesnamen[7] = {N_("Montag"),  N_("Dienstag"), N_("Mittwoch"), N_("Donnerstag"),
                                       N_("Freitag"), N_("Samstag"),  N_("Sonntag")};

double rund2(double x) { return std::nearbyint(x * 100.0) / 100.0; }

QPushButton* knopf(const char* name, const std::string& text, QWidget* eltern) {
  auto* k = new QPushButton(QtText(text), eltern);
  k->setObjectName(QString::fromLatin1(name));
  return k;
}

}  // namespace

TLastgangDlg::TLastgangDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TLastgangDlg"));
  auto* zeile = new QWidget;
  auto* reihe = new QHBoxLayout(zeile);
  reihe->setContentsMargins(0, 0, 0, 0);

  AdvGroupBox1 = new QGroupBox(QtText(_("Zeitprofil")), zeile);
  AdvGroupBox1->setObjectName(QStringLiteral("AdvGroupBox1"));
  auto* knoepfe = new QVBoxLayout(AdvGroupBox1);
  // The buttons share one parent and so exclude each other. clicked comes from the user only, not
  // from setChecked, which lets code switch buttons without entering RadioGroup1Click.
  auto neuerKnopf = [&](const char* name, const char* text) {
    auto* rb = new QRadioButton(QtText(Uebersetze(text)), AdvGroupBox1);
    rb->setObjectName(QString::fromLatin1(name));
    knoepfe->addWidget(rb);
    connect(rb, &QRadioButton::clicked, this, &TLastgangDlg::RadioGroup1Click);
    return rb;
  };
  for (int t = 0; t < 7; ++t) RB_Tage[t] = neuerKnopf(Tagesknoepfe[t], Tagesnamen[t]);
  RB_Wochengang = neuerKnopf("RB_Wochengang", N_("Wochengang"));
  RB_Jahresgang = neuerKnopf("RB_Jahresgang", N_("Jahresgang"));
  knoepfe->addStretch(1);
  reihe->addWidget(AdvGroupBox1);

  auto* mitte = new QVBoxLayout;
  TabList1 = new QListWidget(zeile);
  TabList1->setObjectName(QStringLiteral("TabList1"));
  TabList1->setMinimumWidth(170);
  connect(TabList1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { TabClick(TabList1->row(item)); });
  mitte->addWidget(TabList1, 1);
  NEdit1 = new TNEdit(zeile);
  NEdit1->setObjectName(QStringLiteral("NEdit1"));
  NEdit1->SetAFormelZeichen(TFormelstring::Pseudoeinheit);
  NEdit1->SetAMinimum("0");
  NEdit1->setMaxLength(15);
  // Lets eventFilter see the arrow and page keys before the edit does.
  NEdit1->installEventFilter(this);
  connect(NEdit1, &QLineEdit::editingFinished, this, &TLastgangDlg::NEdit1Exit);
  mitte->addWidget(NEdit1);
  Prozent100 = knopf("Prozent100", _("Normieren"), zeile);
  Btnkopieren = knopf("Btnkopieren", _("&Kopieren"), zeile);
  BtnEinfuegen = knopf("BtnEinfuegen", _("&EinfuEgen"), zeile);
  speicherhalvorn = knopf("speicherhalvorn", _("Speichern"), zeile);
  speicherhalvorn->setToolTip(QtText(_("Datei speichern")));
  connect(Prozent100, &QPushButton::clicked, this, &TLastgangDlg::Prozent100Click);
  connect(Btnkopieren, &QPushButton::clicked, this, &TLastgangDlg::BtnkopierenClick);
  connect(BtnEinfuegen, &QPushButton::clicked, this, &TLastgangDlg::BtnEinfuegenClick);
  connect(speicherhalvorn, &QPushButton::clicked, this, &TLastgangDlg::speicherhalvornClick);
  for (QPushButton* k : {Prozent100, Btnkopieren, BtnEinfuegen, speicherhalvorn}) mitte->addWidget(k);
  reihe->addLayout(mitte);

  PaintBox1 = new QWidget(zeile);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->setMinimumSize(280, 240);
  PaintBox1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  PaintBox1->installEventFilter(this);
  reihe->addWidget(PaintBox1, 1);
  fuegeParameterHinzu(zeile);

  connect(Edit1, &QLineEdit::textEdited, this, &TLastgangDlg::Edit1Change);
  FormCreate();
}

TLastgangProfil& TLastgangDlg::profil() const { return ParameterAls<TLastgangProfil>(); }

// Computed anew at each call, since the span depends on the view and weekday of the moment; don't
// keep one across a change of either.
std::span<double> TLastgangDlg::werte() const { return WerteDerAnsicht(profil(), m_ansicht, m_tagesart); }

QString TLastgangDlg::bezeichnung() const { return QtText(Uebersetze(Komponente()->getKennungPtr()->Name.str())); }

void TLastgangDlg::FormShow() {
  m_tagesnamen.clear();
  m_monatsnamen.clear();
  // Both name lists must be full before a week or month view is shown, because fuelleListe and
  // zeichne read them with at(), which throws beyond the end. Weekdays count from 0, months from
  // 1.
  for (int32_t t = 0; t < 7; ++t) {
    std::string name;
    getWochentagKurz(t, name);
    m_tagesnamen.push_back(name + "  ");
  }
  for (int m = 1; m <= 12; ++m) {
    std::string name;
    MonatsKuerzel(m, name);
    m_monatsnamen.push_back(name);
  }
  m_profilordner = Lastgangordner();
  Edit1->setText(bezeichnung());
  m_tagesart = 0;
  m_ansicht = TLastgangAnsicht::Tag;
  RB_Tage[0]->setChecked(true);
  TParameterDlggross::FormShow();
  PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), false);
  Btnspeichern->hide();
  Btnprint->hide();
  speicherhalvorn->show();
  fuelleListe();
}

void TLastgangDlg::setdata() {
  m_geometrie = BerechneGeometrie(PaintBox1->width(), PaintBox1->height());
  m_tagesart = 0;
  // While the dialog is hidden the list can wait, as FormShow fills it.
  if (isVisible()) fuelleListe();
  PaintBox1->update();
}

void TLastgangDlg::getdata() {
  // Edit1 shows the translated name, so the stored one is replaced only after a real change;
  // otherwise the translation would overwrite the source text.
  if (Edit1->text() != bezeichnung()) Komponente()->getKennungPtr()->Name = StdText(Edit1->text());
  // Scales only the view on show; RadioGroup1Click does it for a view being left.
  normiere();
}

std::vector<std::string> TLastgangDlg::Listenwerte() const {
  std::vector<std::string> texte;
  // The value is what follows the last tab: "08:00", tab, "12.50" yields "12.50".
  for (int i = 0; i < TabList1->count(); ++i) texte.push_back(StdText(TabList1->item(i)->text().section('\t', -1)));
  return texte;
}

void TLastgangDlg::normiere() {
  // On false Normiere has turned the first value into 100, so the planner is told why the profile
  // isn't zero.
  if (!Normiere(werte()))
    MeldungsDialog(_("Zur DurchfuEhrung der Berechnungen muSZ jedes Profil einen Wert groESZer Null enthalten. \r\n"
                     "Wenn Sie einen Tag im Verbrauch auf Null setzen moEchten, so setzen Sie diesen im Wochenprofil "
                     "zu null! Die Eingaben zu diesem Tag sind dann ohne Bedeutung."),
                   mtInformation, mbOKOnly, 0, mbOK);
  fuelleListe();
}

// Rebuilds the lines as name, tab, value, the form that uebernimmEdit and Listenwerte split again.
// Hour 7 is named 07:00.
void TLastgangDlg::fuelleListe() {
  const std::span<double> w = werte();
  TabList1->clear();
  for (size_t i = 0; i < w.size(); ++i) {
    const std::string name = m_ansicht == TLastgangAnsicht::Woche  ? m_tagesnamen.at(i)
                             : m_ansicht == TLastgangAnsicht::Jahr ? m_monatsnamen.at(i)
                                                                   : (i < 10 ? "0" : "") + std::to_string(i) + ":00";
    TabList1->addItem(QtText(name + "\t" + ZahlMitTausendern(0, 2, w[i])));
  }
  TabList1->setCurrentRow(0);
  // The edit has to match the selected row 0, or the next uebernimmEdit would store a foreign
  // value there.
  NEdit1->SetWert(rund2(w[0]));
  PaintBox1->update();
}

// Writes the edit's number into the profile and renews that one line. Callers run PruefeNEdit
// first, and the list must already hold the current view's lines, since the item is used
// unchecked.
void TLastgangDlg::uebernimmEdit(int zeile) {
  const std::span<double> w = werte();
  // currentRow is -1 when nothing is selected; row 0 stands in.
  if (zeile < 0 || zeile >= static_cast<int>(w.size())) zeile = 0;
  w[static_cast<size_t>(zeile)] = NEdit1->GetWert();
  QListWidgetItem* item = TabList1->item(zeile);
  item->setText(item->text().section('\t', 0, -2) + "\t" + QtText(ZahlMitTausendern(0, 2, w[static_cast<size_t>(zeile)])));
  PaintBox1->update();
}

// Stores nothing from the row being left, so eventFilter calls uebernimmEdit first, while a mouse
// click relies on the edit losing the focus and NEdit1Exit. `zeile` must be a row of the view.
void TLastgangDlg::waehleZeile(int zeile) {
  TabList1->setCurrentRow(zeile);
  NEdit1->SetWert(rund2(werte()[static_cast<size_t>(zeile)]));
  NEdit1->setFocus();
  NEdit1->selectAll();
}

QRadioButton* TLastgangDlg::knopfDerAnsicht() const {
  if (m_ansicht == TLastgangAnsicht::Woche) return RB_Wochengang;
  if (m_ansicht == TLastgangAnsicht::Jahr) return RB_Jahresgang;
  return RB_Tage[m_tagesart];
}

void TLastgangDlg::RadioGroup1Click() {
  // The clicked button is already checked at this point, while m_ansicht and m_tagesart still name
  // the old view. A refused edit therefore puts the old button back.
  if (!PruefeNEdit(*NEdit1, false)) {
    knopfDerAnsicht()->setChecked(true);
    return;
  }
  // The value typed last belongs to the view it was typed in, before that
  // view is normalised and left.
  uebernimmEdit(TabList1->currentRow());
  // Must run before m_ansicht changes, or the new view would be scaled in place of the old.
  normiere();
  m_ansicht = TLastgangAnsicht::Tag;
  // With the week or year button checked no day matches, and m_tagesart keeps the last weekday.
  for (int32_t t = 0; t < 7; ++t)
    if (RB_Tage[t]->isChecked()) m_tagesart = t;
  if (RB_Wochengang->isChecked()) m_ansicht = TLastgangAnsicht::Woche;
  if (RB_Jahresgang->isChecked()) m_ansicht = TLastgangAnsicht::Jahr;
  fuelleListe();
}

void TLastgangDlg::TabClick(int zeile) {
  if (zeile >= 0) waehleZeile(zeile);
}

void TLastgangDlg::NEdit1Exit() {
  if (!PruefeNEdit(*NEdit1, false)) return;
  // Otherwise the next redraw would pull the focus back into the edit.
  m_tastatur = false;
  uebernimmEdit(TabList1->currentRow());
}

void TLastgangDlg::Prozent100Click() { normiere(); }

void TLastgangDlg::BtnkopierenClick() {
  QStringList zeilen;
  for (const std::string& wert : Listenwerte()) zeilen << QtText(wert);
  QGuiApplication::clipboard()->clear();
  QGuiApplication::clipboard()->setText(zeilen.join('\n'));
}

void TLastgangDlg::BtnEinfuegenClick() {
  const std::string text = StdText(QGuiApplication::clipboard()->text());
  // An empty clipboard beeps and then also gets the message, as zero lines never match the view's
  // count.
  if (text.empty()) Piep();
  if (FuegeWerteEin(text, werte()) != TEinfuegen::Vollstaendig)
    MeldungsDialog(_("Falsches Format"), mtError, mbOKOnly, 0, mbOK);
  fuelleListe();  // what the paste set before it stopped is shown too
}

void TLastgangDlg::Edit1Change(const QString& text) {
  if (text == bezeichnung()) return;
  // Differing from the translation, the text can still equal the stored name, and only then is
  // true passed.
  setzeAktualisieren(StdText(text) == Komponente()->getKennungPtr()->Name.str());
}

void TLastgangDlg::speicherhalvornClick() {
  const std::string name = StdText(Edit1->text());
  const std::string dateiname = GueltigerDateiname(name) + ".kom";
  const std::string datei = m_profilordner + dateiname;
  std::error_code fehler;
  // The error_code form doesn't throw; a failed query counts as no file and skips the question.
  if (std::filesystem::exists(datei, fehler) &&
      MeldungsDialog(Format(_("Soll die Datei \r\r%s\r\ruEberschrieben werden?"), {name}) + "\r\r" +
                         _("(Hinweis:\rUm die Datei unter einem anderen Namen abzuspeichern,\rgeben Sie eine neue "
                           "Bezeichnung ein.)"),
                     mtConfirmation, mbYesNo, 0, mbNo) != mrYes)
    return;
  TKomponentenKennung& kennung = *Komponente()->getKennungPtr();
  // File name and status are set and getdata is run before writing, so the file holds them along
  // with the new name and the normalised view.
  kennung.Dateiname = dateiname;
  kennung.Bibliotheksstatus = BibliotheksstatusAnwender;
  getdata();
  try {
    SpeichereKomponentendatei(*Komponente(), datei);
  } catch (const std::exception& f) {
    MeldungsDialog(f.what(), mtError, mbOKOnly, 0, mbOK);
  }
}

bool TLastgangDlg::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == PaintBox1 && ereignis->type() == QEvent::Resize) {
    // Keeps the layout in step with the widget, since zeichne doesn't compute it.
    m_geometrie = BerechneGeometrie(PaintBox1->width(), PaintBox1->height());
  } else if (objekt == PaintBox1 && ereignis->type() == QEvent::Paint) {
    zeichne();
    return true;
  } else if (objekt == NEdit1 && ereignis->type() == QEvent::KeyPress && Komponente() != nullptr) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    const int letzte = TabList1->count() - 1, jetzt = TabList1->currentRow();
    // The target stays within the list: Down on row 23 of 24 gives min(24, 23) = 23. -1 marks a
    // key that goes on to the edit.
    const int ziel = taste == Qt::Key_PageUp     ? 0
                     : taste == Qt::Key_PageDown ? letzte
                     : taste == Qt::Key_Up       ? std::max(jetzt - 1, 0)
                     : taste == Qt::Key_Down     ? std::min(jetzt + 1, letzte)
                                                 : -1;
    if (ziel >= 0) {
      // A refused value swallows the key, so the row is not left.
      if (!PruefeNEdit(*NEdit1, false)) return true;
      uebernimmEdit(jetzt);
      waehleZeile(ziel);
      m_tastatur = true;
      return true;
    }
  }
  return TParameterDlggross::eventFilter(objekt, ereignis);
}

// Runs only inside PaintBox1's paint event, where Qt allows a painter on a widget; elsewhere call
// update().
void TLastgangDlg::zeichne() {
  QPainter p(PaintBox1);
  QFont schrift(QStringLiteral("Arial"));
  schrift.setPointSize(8);
  p.setFont(schrift);
  p.fillRect(PaintBox1->rect(), Qt::white);
  p.setPen(Qt::red);
  p.drawRect(PaintBox1->rect().adjusted(0, 0, -1, -1));
  if (Komponente() == nullptr) return;
  const TDiagrammGeometrie& g = m_geometrie;
  const std::span<const double> w = werte();
  const double s = Skala(w);
  const int textbreite = g.Links - 5, zeilenhoehe = p.fontMetrics().height();

  p.setPen(Qt::black);
  p.drawLine(g.Links, g.Grundlinie, g.Links, g.Grundlinie - g.Hoehe);
  p.drawText(QRect(0, g.Grundlinie - g.Hoehe - zeilenhoehe - 2, textbreite, zeilenhoehe),
             Qt::AlignRight | Qt::AlignVCenter, QtText(Uebersetze("PrCent")));
  for (const TSkalenstrich& strich : Skalenstriche(g, s)) {
    p.drawLine(g.Links - 3, strich.Y, g.Links, strich.Y);
    p.drawText(QRect(0, strich.Y - zeilenhoehe / 2, textbreite, zeilenhoehe), Qt::AlignRight | Qt::AlignVCenter,
               QtText(ZahlFest(strich.Wert, 0, Zahlenformat().Dezimaltrenner)));
  }

  const std::vector<TBalken> balken = Balken(g, w);
  p.drawLine(g.Links, g.Grundlinie, g.Links + g.Breite, g.Grundlinie);
  for (size_t i = 0; i < balken.size(); ++i) {
    const TBalken& b = balken[i];
    p.drawLine(b.X, g.Grundlinie, b.X, g.Grundlinie + 3);
    // Twice the slot wide and centred on its left edge: at X 40 with slot 14 it spans 26 to 54.
    // Hours are labelled there; day and month names move half a slot to the bar's middle.
    const QRect unter(b.X - b.Breite, g.Grundlinie + 4, b.Breite * 2, zeilenhoehe);
    if (m_ansicht == TLastgangAnsicht::Tag) {
      if (i % 2 == 0) p.drawText(unter, Qt::AlignHCenter | Qt::AlignTop, QString::number(i));
    } else {
      const std::string& name = m_ansicht == TLastgangAnsicht::Woche ? m_tagesnamen.at(i) : m_monatsnamen.at(i);
      p.drawText(unter.translated(b.Breite / 2, 0), Qt::AlignHCenter | Qt::AlignTop, QtText(Trim(name)));
    }
  }
  // Each bar ends one pixel above the axis line, because Y + Hoehe equals the base line.
  for (const TBalken& b : balken) p.fillRect(QRect(b.X, b.Y, b.Breite, b.Hoehe), Qt::red);
  if (m_tastatur) {
    NEdit1->setFocus();
    NEdit1->selectAll();
  }
}

void ZeigeLastgangDlg(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TLastgangDlg dialog;
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}

std::string WaehleLastgangdatei(TAbstractKomp& profil) {
  TLadeauftrag auftrag;
  auftrag.Ordner = Lastgangordner();
  auftrag.AktuelleDatei = profil.getKennungPtr()->Dateiname.str();
  auftrag.Interaktiv = true;
  auftrag.Kennung = *profil.getKennungPtr();
  const std::string datei = RufeLadedialog(auftrag);
  std::error_code fehler;
  // An empty, missing or non-regular choice gives the empty string; the error_code keeps the query
  // from throwing.
  return !datei.empty() && std::filesystem::is_regular_file(datei, fehler) ? datei : std::string();
}
