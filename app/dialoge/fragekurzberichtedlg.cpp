#include "app/dialoge/fragekurzberichtedlg.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QVBoxLayout>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/signalton.h"

namespace {

// Draws an item's text as rich text beside its check box.
class TRichTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    QTextDocument text;
    text.setDefaultFont(o.font);
    text.setHtml(o.text);
    o.text.clear();
    QStyle* stil = o.widget != nullptr ? o.widget->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &o, maler, o.widget);
    const QRect feld = stil->subElementRect(QStyle::SE_ItemViewItemText, &o, o.widget);
    maler->save();
    maler->translate(feld.left(), feld.top() + (feld.height() - text.size().height()) / 2);
    text.drawContents(maler, QRectF(0, 0, feld.width(), feld.height()));
    maler->restore();
  }
};

}  // namespace

TFrageKurzberichteDlg::TFrageKurzberichteDlg(QWidget* eltern) : TNubForm(eltern) {
  setObjectName("FrageKurzberichteDlg");
  setWindowTitle(QtText(_("Kurzberichte")));
  resize(458, 247);
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  auto* inhalt = new QVBoxLayout(panel);
  LFragetext = new QLabel(panel);
  LFragetext->setObjectName("LFragetext");
  LFragetext->setWordWrap(true);
  inhalt->addWidget(LFragetext);
  m_hinweis = new QLabel(panel);
  m_hinweis->setObjectName("HTMLabel1");
  m_hinweis->setStyleSheet(QStringLiteral("color: #FF0000"));
  m_hinweis->setWordWrap(true);
  inhalt->addWidget(m_hinweis);
  inhalt->addStretch(1);
  CheckListBox1 = new QListWidget(panel);
  CheckListBox1->setObjectName("CheckListBox1");
  CheckListBox1->setFixedHeight(163);
  CheckListBox1->setStyleSheet(QStringLiteral("QListWidget { background: #FFFBF0; }"));
  CheckListBox1->setItemDelegate(new TRichTextDelegate(CheckListBox1));
  inhalt->addWidget(CheckListBox1);
  spalte->addWidget(panel, 1);
  const TKnopfleiste leiste = BaueKnopfleiste(*this);
  leiste.OK->setObjectName("HTMLButton3");
  leiste.Abbrechen->setObjectName("HTMLButton4");
  connect(leiste.OK, &QPushButton::clicked, this, [this] { BTNOKClick(); });
  connect(leiste.Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  spalte->addWidget(leiste.Panel);
  FormCreate();
}

void TFrageKurzberichteDlg::Initialisiere(const std::string& frage, const std::string& titel,
                                          const std::vector<TEintrag>& eintraege) {
  Fragetext = frage;
  CheckListBox1->clear();
  for (const auto& [text, objekt] : eintraege) {
    auto* eintrag = new QListWidgetItem(QtText(text), CheckListBox1);
    eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
    eintrag->setCheckState(Qt::Unchecked);
    eintrag->setData(Qt::UserRole, QVariant::fromValue(objekt));
  }
  setWindowTitle(QtText(titel));
  m_hinweis->setText(QtText(_("Bei Rot dargestellten Varianten wird vor der Anzeige eine Simulation durchgefuEhrt.")));
}

void TFrageKurzberichteDlg::InitialisiereVariantenvergleich(const std::vector<TEintrag>& eintraege) {
  Initialisiere(_("FuEr welche der geoEffneten Varianten soll ein Variantenvergleich erstellt werden?"),
                _("Variantenvergleich"), eintraege);
}

void TFrageKurzberichteDlg::FormShow() {
  TNubForm::FormShow();
  if (Fragetext.empty()) ZeigeNachricht("Erst init aufrufen");
  LFragetext->setText(QtText(Fragetext));
  for (int i = 0; i < CheckListBox1->count(); ++i) CheckListBox1->item(i)->setCheckState(Qt::Checked);
}

void TFrageKurzberichteDlg::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  FormShow();
}

void TFrageKurzberichteDlg::BTNOKClick() {
  for (int i = 0; i < Anzahl(); ++i)
    if (Angehakt(i)) {
      accept();
      return;
    }
  Piep();
  MeldungsDialog(_("Es muSZ mindestens 1 Variante ausgewaEhlt werden! "), mtError, mbOKOnly, 0, mbOK);
  setResult(0);
}

int TFrageKurzberichteDlg::Anzahl() const { return CheckListBox1->count(); }

bool TFrageKurzberichteDlg::Angehakt(int index) const {
  return CheckListBox1->item(index)->checkState() == Qt::Checked;
}

QObject* TFrageKurzberichteDlg::Objekt(int index) const {
  return CheckListBox1->item(index)->data(Qt::UserRole).value<QObject*>();
}

std::string Varianteneintrag(const std::string& name, bool ergebnisseGueltig) {
  const std::string text = StdText(QtText(name).toHtmlEscaped());
  return ergebnisseGueltig ? text : Format("<FONT color=\"#FF0000\">%s</Font>", {text});
}
