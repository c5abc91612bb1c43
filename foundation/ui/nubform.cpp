/*
 * Gives dialogs a common look by walking their child widgets and setting font, palette and style
 * sheet according to widget type and object name. The polish event triggers the full styling
 * unless it has already run, and each show event then recolours the buttons to suit their parents.
 * Widgets therefore need their parent and object name before the form is polished. Button colours
 * are derived from the parent's palette, so the panels have to be styled before FaerbeButtons
 * runs.
 */
#include "foundation/ui/nubform.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "foundation/ui/schrift.h"

namespace {

// QColor::name() gives the "#rrggbb" form that the style sheets below take.
QString hex(TFarbe farbe) { return QtFarbe(farbe).name(); }

bool heisst(const QWidget& w, std::string_view name) { return GleichOhneGross(StdText(w.objectName()), name); }

bool istBottomPanel(const QWidget* w) { return w != nullptr && heisst(*w, "BottomPanel"); }

// With `fuellen` false the widget does not paint the colour itself, but the palette still carries
// it, and FaerbeButton reads it from there for the buttons inside.
void setzeHintergrund(QWidget& w, TFarbe farbe, bool fuellen) {
  QPalette palette = w.palette();
  palette.setColor(QPalette::Window, QtFarbe(farbe));
  w.setPalette(palette);
  w.setAutoFillBackground(fuellen);
}

struct TButtonFarben {
  TFarbe Rahmen, Flaeche, Heiss, Gedrueckt;
  // When true, a focused button shows a border in FarbeButtonKante; when false, focus leaves no
  // mark.
  bool FokusAlsRahmen;
};

void setzeButtonFarben(QPushButton& knopf, const TButtonFarben& f) {
  // The order of the rules matters: states of equal weight can hold at once and the later rule
  // wins, so a pressed button shows its pressed colour although the mouse is over it.
  knopf.setStyleSheet(
      QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; padding: 0px 6px; }"
                     "QPushButton:hover { background-color: %3; }"
                     "QPushButton:pressed, QPushButton:checked { background-color: %4; }"
                     "QPushButton:disabled { background-color: %5; }"
                     "QPushButton:focus { outline: none; %6 }")
          .arg(hex(f.Flaeche), hex(f.Rahmen), hex(f.Heiss), hex(f.Gedrueckt), hex(FarbeHintergrund),
               f.FokusAlsRahmen ? QStringLiteral("border-color: %1;").arg(hex(FarbeButtonKante)) : QString()));
}

void gestalteButton(QPushButton& knopf) {
  setzeButtonFarben(knopf, {FarbeButtonKante, FarbeButton, FarbeButtonHeiss, FarbeButtonGedrueckt, false});
  knopf.setCursor(Qt::PointingHandCursor);
  knopf.setFocusPolicy(Qt::StrongFocus);
  knopf.setFixedHeight(StandardButtonHoehe);
  // Only these three get a fixed width; other buttons keep the width their caption and layout give
  // them.
  if (heisst(knopf, "BtnOK") || heisst(knopf, "BtnCancel") || heisst(knopf, "BtnHelp"))
    knopf.setFixedWidth(StandardButtonBreite);
  QWidget* eltern = knopf.parentWidget();
  if (!istBottomPanel(eltern)) return;
  // Buttons stand 5 pixels below the top of the bottom panel.
  if (QLayout* anordnung = eltern->layout()) {
    // A layout would undo a move of the button, so the distance goes into its margins. This runs
    // once for each button of the panel, with the same result every time.
    const QMargins rand = anordnung->contentsMargins();
    anordnung->setContentsMargins(rand.left(), 5, rand.right(), 5);
  } else {
    knopf.move(knopf.x(), 5);
  }
}

void gestaltePanel(QWidget& panel) {
  if (!istBottomPanel(&panel)) {
    setzeHintergrund(panel, FarbeHintergrund, true);
    return;
  }
  // The bottom panel takes the colour FarbeButton, which is the colour FaerbeButtons passes on.
  // Buttons directly on it are therefore skipped there and keep the look from gestalteButton.
  setzeHintergrund(panel, FarbeButton, true);
  panel.setFixedHeight(BottomPanelHoehe);
}

void gestalteAuswahl(QAbstractItemView& ansicht, TFarbe hintergrund, TFarbe auswahl) {
  QPalette palette = ansicht.palette();
  palette.setColor(QPalette::Base, QtFarbe(hintergrund));
  palette.setColor(QPalette::Highlight, QtFarbe(auswahl));
  palette.setColor(QPalette::HighlightedText, Qt::black);
  ansicht.setPalette(palette);
}

}  // namespace

// Font and size are set before a derived constructor's body runs, so a form can still change both
// there. GestalteKomponenten later hands whatever font the form then has to its children.
TNubForm::TNubForm(QWidget* eltern) : QDialog(eltern) {
  setFont(StandardQtSchrift(StandardSchriftgroesse));
  resize(DesignBreite, DesignHoehe);
}

void TNubForm::FormCreate() {
  SetzeZeichensatz();
  GestalteKomponenten();
  // A form that calls FormCreate itself before it is polished is not styled a second time by
  // event().
  m_gestaltet = true;
}

void TNubForm::FormShow() { FaerbeButtons(); }

void TNubForm::SetzeZeichensatz() {
  // The section is the translation language; 1 and 1252 are the defaults handed over for missing
  // entries.
  TIniDatei ini(Pfade().Programmpfad + "langCodepage.ini");
  Zeichensatz = static_cast<uint16_t>(ini.LiesInteger(Uebersetzungssprache(), "my_Charset", 1));
  Codepage = static_cast<uint16_t>(ini.LiesInteger(Uebersetzungssprache(), "my_codePage", 1252));
}

void TNubForm::GestalteKomponenten() {
  setzeHintergrund(*this, FarbeHintergrund, true);
  // The search goes through all levels of children, but only those existing now; a widget added
  // later has to be passed to GestalteKomponente separately.
  for (QWidget* w : findChildren<QWidget*>()) GestalteKomponente(*w, font());
}

void TNubForm::FaerbeButtons() {
  for (QWidget* w : findChildren<QWidget*>()) FaerbeButton(*w, FarbeButton);
}

// FaerbeButton writes a new style sheet and restores the strong focus policy. For buttons it
// recolours, this call has to come after the form is shown and again after every later showing.
void TNubForm::ButtonsOhneFokus() {
  for (QWidget* w : findChildren<QWidget*>()) ButtonOhneFokus(*w);
}

bool TNubForm::event(QEvent* ereignis) {
  // Polishing normally happens at the first showing, when the derived constructors are done and
  // their widgets exist. In the constructor above there would be no children to style yet.
  if (ereignis->type() == QEvent::Polish && !m_gestaltet) FormCreate();
  return QDialog::event(ereignis);
}

void TNubForm::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  // Show events can come more than once for a form, so whatever FormShow does must bear
  // repetition.
  FormShow();
}

// The tests are separate and not exclusive, so a widget passes through every block that fits it,
// and the later block wins where two set the same property. The casts also accept derived classes:
// a QListWidget is styled as a QListView.
void GestalteKomponente(QWidget& k, const QFont& schrift) {
  if (auto* combo = qobject_cast<QComboBox*>(&k)) {
    combo->setFont(schrift);
    QPalette palette = combo->palette();
    palette.setColor(QPalette::Base, Qt::white);
    combo->setPalette(palette);
  }
  if (auto* knopf = qobject_cast<QPushButton*>(&k)) {
    knopf->setFont(schrift);
    gestalteButton(*knopf);
  }
  if (auto* menue = qobject_cast<QMenu*>(&k)) {
    menue->setFont(schrift);
    menue->setStyleSheet(QStringLiteral("QMenu { background-color: %1; border: 1px solid %2; }"
                                        "QMenu::item:selected { background-color: %3; color: black; }"
                                        "QMenu::separator { height: 1px; background: %4; }")
                             .arg(hex(FarbeHintergrund), hex(FarbeRahmen), hex(FarbeHeiss), hex(FarbeTrenner)));
  }
  if (auto* leiste = qobject_cast<QMenuBar*>(&k)) {
    leiste->setFont(schrift);
    leiste->setStyleSheet(QStringLiteral("QMenuBar { background-color: %1; }"
                                         "QMenuBar::item:selected { background-color: %2; border: 1px solid %3; }"
                                         "QMenuBar::item:pressed { background-color: %4; border: 1px solid %3; }")
                              .arg(hex(FarbeHintergrund), hex(FarbeHeiss), hex(FarbeRahmen), hex(FarbeGedrueckt)));
  }
  // This also reaches line edits inside other controls, such as the one in an editable combo box,
  // because they are child widgets too.
  if (auto* edit = qobject_cast<QLineEdit*>(&k)) {
    edit->setFont(schrift);
    edit->setStyleSheet(
        QStringLiteral("QLineEdit { background-color: white; border: 1px solid %1; }").arg(hex(FarbeButtonKante)));
  }
  if (auto* panel = qobject_cast<TAdvNEdit*>(&k)) {
    panel->setFont(schrift);
    // The panel is not filled, so the parent's background shows through.
    setzeHintergrund(*panel, FarbeHintergrund, false);
  }
  if (auto* reiter = qobject_cast<QTabWidget*>(&k)) {
    reiter->setFont(schrift);
    // The child selector limits the tab rules to the widget's own bar and keeps them off tab bars
    // deeper inside the pages.
    reiter->setStyleSheet(
        QStringLiteral("QTabWidget::pane { border: 1px solid %1; background-color: %2; }"
                       "QTabWidget > QTabBar::tab { background-color: %2; border: 1px solid %1; padding: 3px 8px; }"
                       "QTabWidget > QTabBar::tab:selected { color: %3; }")
            .arg(hex(FarbeRahmen), hex(FarbeHintergrund), hex(FarbeReiterschrift)));
  }
  if (auto* tabelle = qobject_cast<QTableView*>(&k)) {
    tabelle->setFont(schrift);
    tabelle->setFrameShape(QFrame::NoFrame);
    gestalteAuswahl(*tabelle, FarbeWeiss, FarbeAuswahl);
    for (QHeaderView* kopf : {tabelle->horizontalHeader(), tabelle->verticalHeader()})
      kopf->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; }").arg(hex(FarbeHintergrund)));
  }
  // The bar of a QTabWidget is left out, since it gets its look from the tab widget's sheet and a
  // sheet of its own would override that.
  if (auto* reiterleiste = qobject_cast<QTabBar*>(&k); reiterleiste && !qobject_cast<QTabWidget*>(k.parentWidget())) {
    reiterleiste->setFont(schrift);
    reiterleiste->setStyleSheet(
        QStringLiteral("QTabBar::tab { background-color: %1; border: 1px solid %2; padding: 3px 8px; }"
                       "QTabBar::tab:selected { color: %3; }")
            .arg(hex(FarbeHintergrund), hex(FarbeRahmen), hex(FarbeReiterschrift)));
  }
  if (auto* baum = qobject_cast<QTreeView*>(&k)) {
    baum->setFont(schrift);
    // This prefix is compared with letter case, unlike the names tested through heisst.
    if (StdText(baum->objectName()).starts_with("SelectionDlg"))
      gestalteAuswahl(*baum, FarbeBaum, FarbeBaumauswahl);
    else
      gestalteAuswahl(*baum, FarbeWeiss, FarbeAuswahl);
  }
  if (auto* liste = qobject_cast<QListView*>(&k)) {
    liste->setFont(schrift);
    gestalteAuswahl(*liste, FarbeListe, FarbeListenauswahl);
  }
  if (auto* werkzeug = qobject_cast<QToolButton*>(&k)) {
    werkzeug->setAutoRaise(true);
    werkzeug->setCursor(Qt::PointingHandCursor);
  }
  if (auto* gruppe = qobject_cast<QGroupBox*>(&k)) {
    gruppe->setFont(schrift);
    setzeHintergrund(*gruppe, FarbeHintergrund, true);
  }
  if (qobject_cast<QCheckBox*>(&k) || qobject_cast<QRadioButton*>(&k) || qobject_cast<QLabel*>(&k) ||
      qobject_cast<QStatusBar*>(&k) || qobject_cast<QToolBar*>(&k)) {
    k.setFont(schrift);
    // Only status bars and tool bars fill their background; labels, check boxes and radio buttons
    // let the parent show through.
    setzeHintergrund(k, FarbeHintergrund, qobject_cast<QStatusBar*>(&k) || qobject_cast<QToolBar*>(&k));
  }
  if (auto* rahmen = qobject_cast<QScrollArea*>(&k)) {
    rahmen->setFont(schrift);
    rahmen->setFrameShape(QFrame::NoFrame);
  }
  if (auto* teiler = qobject_cast<QSplitter*>(&k))
    teiler->setStyleSheet(QStringLiteral("QSplitter::handle { background-color: %1; }").arg(hex(FarbeTrenner)));
  // Panels: frames of their own and containers named BottomPanel.
  const bool panel = istBottomPanel(&k) || (qstrcmp(k.metaObject()->className(), "QFrame") == 0);
  // The class name is compared exactly because labels, scroll areas and item views derive from
  // QFrame too, and a cast would turn them all into panels.
  if (panel) {
    k.setFont(schrift);
    gestaltePanel(k);
  }
}

// `farbe` is not the colour the button receives. It names the parent colour at which a button is
// left alone; on any other parent the button takes the parent's own colour as its face, so it
// blends in until hovered, pressed or focused.
void FaerbeButton(QWidget& komponente, TFarbe farbe) {
  auto* knopf = qobject_cast<QPushButton*>(&komponente);
  QWidget* eltern = komponente.parentWidget();
  if (knopf == nullptr || eltern == nullptr) return;
  const TFarbe elternfarbe = FarbeAusQt(eltern->palette().color(QPalette::Window));
  if (elternfarbe == farbe) return;
  knopf->setFont(StandardQtSchrift(StandardSchriftgroesse));
  knopf->setCursor(Qt::PointingHandCursor);
  knopf->setFocusPolicy(Qt::StrongFocus);
  setzeButtonFarben(*knopf, {FarbeButtonRahmen, elternfarbe, FarbeHeiss, FarbeGedrueckt, true});
}

// The object names are what the styling looks for: they give the panel its height and colour and
// the buttons their width. The panel belongs to `form`, but the caller still has to place it and
// connect the buttons.
TKnopfleiste BaueKnopfleiste(QWidget& form) {
  auto* panel = new QWidget(&form);
  panel->setObjectName(QStringLiteral("BottomPanel"));
  auto* zeile = new QHBoxLayout(panel);
  // The stretch comes first and pushes both buttons to the right edge.
  zeile->addStretch(1);
  auto* ok = new QPushButton(QtText(_("OK")), panel);
  ok->setObjectName(QStringLiteral("BtnOK"));
  ok->setDefault(true);
  auto* abbrechen = new QPushButton(QtText(_("Abbrechen")), panel);
  abbrechen->setObjectName(QStringLiteral("BtnCancel"));
  zeile->addWidget(ok);
  zeile->addWidget(abbrechen);
  return {panel, ok, abbrechen};
}

void ButtonOhneFokus(QWidget& komponente) {
  auto* knopf = qobject_cast<QPushButton*>(&komponente);
  if (knopf == nullptr) return;
  // The rule is appended, so colours set earlier stay and only the border colour is overridden,
  // also for the focused state. A second call appends it again without changing the look.
  knopf->setStyleSheet(knopf->styleSheet() +
                       QStringLiteral("QPushButton, QPushButton:disabled, QPushButton:focus { border-color: %1; }")
                           .arg(hex(FarbeHintergrund)));
  // The button can still be clicked, but the Tab key passes over it.
  knopf->setFocusPolicy(Qt::ClickFocus);
}
