// The variant window's menus, tool bar and simulation panel.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "app/fenster/hauptfenster/abstractmainview.h"
#include "app/fenster/variantenfenster/varform.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/malflaeche.h"

// Adds a command to the menu, which owns the new action. The action starts with an empty text, and
// m_texte then receives it together with the text to show. The object name is the action's fixed
// identity: it does not change with the language, and code elsewhere finds actions by it. The
// action is returned so that the caller can connect or hide it.
QAction* TVarForm::befehl(QMenu* menue, const char* name, const char* text) {
  QAction* eintrag = menue->addAction(QString());
  eintrag->setObjectName(name);
  m_texte.Text(eintrag, text);
  return eintrag;
}

// Fills VarFormMenu, which must exist before the call, and creates anlagenmenue, Vorgabenmenue and
// Komponentenpopup, which stay unset until then. Entries hold no logic of their own: each forwards
// to a method of the window or, for the variant comparison, of the main window.
void TVarForm::baueMenues() {
  QMenu* berechnungen = VarFormMenu->addMenu(QString());
  berechnungen->setObjectName("Berechnungen1");
  m_texte.Text(berechnungen->menuAction(), N_("Be&rechnungen"));
  // The lambda drops the checked flag that triggered carries. Passing `this` as the context ends
  // the connection with the window, so that the captured pointer is not used after the window is
  // gone. The other connections here follow the same pattern.
  connect(befehl(berechnungen, "MiSimulation", N_("&Simulation..")), &QAction::triggered, this,
          [this] { MiSimulationClick(); });
  QAction* stunden = befehl(berechnungen, "Stundensimulation1", N_("S&tundensimulation"));
  connect(stunden, &QAction::triggered, this, [this] { Stundensimulation1Click(); });
  QAction* schnell = befehl(berechnungen, "Schnellsimulation1", N_("Schnellsimulation"));
  connect(schnell, &QAction::triggered, this, [this] { Schnellsimulation1Click(); });
  // Hidden, not left out: both entries keep their place, name and connection, so setVisible(true)
  // on the named action is enough to offer them.
  stunden->setVisible(false);
  schnell->setVisible(false);
  berechnungen->addSeparator();
  // The evaluations: placed here, run by their own parts.
  connect(befehl(berechnungen, "Wirtschaftlichkeit1", N_("&Wirtschaftlichkeit")), &QAction::triggered, this,
          [this] { Wirtschaftlichkeit1Click(); });
  connect(befehl(berechnungen, "Energiebilanz1", N_("&Energiebilanz")), &QAction::triggered, this,
          [this] { Energiebilanz1Click(); });
  connect(befehl(berechnungen, "MI_EnEV", N_("EnEV")), &QAction::triggered, this, [this] { MI_EnEVClick(); });
  connect(befehl(berechnungen, "MenuVariationsrechnung", N_("Parametervariation")), &QAction::triggered, this,
          [this] { MenuVariationsrechnungClick(); });
  // The design assistant has two menu entries, this one and NAssistent under "&Anlagenauswahl",
  // and the button AssistentBtn. The three need different object names, since a search by name
  // could otherwise return the wrong one.
  connect(befehl(berechnungen, "Assistent1", N_("Assis&tent")), &QAction::triggered, this,
          [this] { AuslegungshilfeBtnClick(); });
  connect(befehl(berechnungen, "Variantenvergleich1", N_("&Variantenvergleich")), &QAction::triggered, this,
          [this] { m_hauptfenster.ZeigeVariantenvergleich(); });

  QMenu* ergebnisse = VarFormMenu->addMenu(QString());
  ergebnisse->setObjectName("Ergebnisse1");
  m_texte.Text(ergebnisse->menuAction(), N_("&Ergebnisse"));
  // aboutToShow fires before the menu appears, so its entries are set for the state of that moment
  // and need no update when a run starts or ends. A command reached by another way, such as the
  // button DiagrammeBtn, does not pass through here and has to check its own conditions.
  connect(ergebnisse, &QMenu::aboutToShow, this, [this] { Ergebnisse1Click(); });
  // The two reports under "Projektbericht", as the hint after a run names them.
  QMenu* projektbericht = ergebnisse->addMenu(QString());
  projektbericht->setObjectName("Projektbericht1");
  m_texte.Text(projektbericht->menuAction(), N_("&Projektbericht"));
  connect(befehl(projektbericht, "Kurzfassung1", N_("PraEsentation")), &QAction::triggered, this,
          [this] { Kurzfassung1Click(); });
  // ZeigeSimulationBeendet looks this action up by the name "Ausfhrlich1" and triggers it for the
  // documentation choice. A new name here has to be changed there too, or the lookup yields
  // nullptr.
  connect(befehl(projektbericht, "Ausfhrlich1", N_("Dokumentation")), &QAction::triggered, this,
          [this] { Ausfhrlich1Click(); });
  // The comparison of two buildings offers its presentation report, which
  // sets the buildings side by side, as the comparison's report.
  QAction* vergleich = befehl(ergebnisse, "Vergleichsbericht1", N_("Vergleichsbericht"));
  // Runs the same method as the entry Kurzfassung1. The two entries differ in caption and
  // visibility only, so a change to Kurzfassung1Click affects both.
  connect(vergleich, &QAction::triggered, this, [this] { Kurzfassung1Click(); });
  vergleich->setVisible(false);
  connect(befehl(ergebnisse, "GrafikausProjektbaum1", N_("Diagramme")), &QAction::triggered, this,
          [this] { GrafikausProjektbaum1Click(); });
  // The 3-D chart's entry is kept hidden.
  QAction* dreiD = befehl(ergebnisse, "Grafik3D1", N_("Grafik3D"));
  connect(dreiD, &QAction::triggered, this, [this] { Grafik3D1Click(); });
  dreiD->setVisible(false);
  // The immediate graph has no menu item; the window carries it as an action.
  auto* sofort = new QAction(this);
  // The window owns this action, and the name is the handle by which other code can find and
  // trigger it.
  sofort->setObjectName("Grafiksofort1");
  addAction(sofort);
  connect(sofort, &QAction::triggered, this, [this] { Grafiksofort1Click(); });
  QAction* ausXml =
      befehl(ergebnisse, "ausXMLlesenundProjektberichtanzeigen1", N_("aus XML lesen und Projektbericht anzeigen"));
  connect(ausXml, &QAction::triggered, this, [this] { ausXMLlesenundProjektberichtanzeigen1Click(); });
  // The mode is read once, while the menu is built. A later change of Qualitaetsmodus does not
  // show or hide this entry in a window already open; the same holds for EnergiebilanzSchema1 and
  // NAuswaehlen.
  ausXml->setVisible(Pfade().Qualitaetsmodus);
  QAction* schema = befehl(ergebnisse, "EnergiebilanzSchema1", N_("EnergiebilanzSchema"));
  connect(schema, &QAction::triggered, this, [this] { EnergiebilanzSchema1Click(); });
  schema->setVisible(Pfade().Qualitaetsmodus);

  // The system change: a template's system, or the design assistant's.
  QMenu* anlagenauswahl = VarFormMenu->addMenu(QString());
  anlagenauswahl->setObjectName("Messwerte1");
  m_texte.Text(anlagenauswahl->menuAction(), N_("&Anlagenauswahl"));
  connect(anlagenauswahl, &QMenu::aboutToShow, this, [this] { Messwerte1Click(); });
  connect(befehl(anlagenauswahl, "systemauswahl1", N_("Systemauswahl")), &QAction::triggered, this,
          [this] { systemauswahl1Click(); });
  QAction* alleAnzeigen = befehl(anlagenauswahl, "NAuswaehlen", N_("Alle anzeigen"));
  connect(alleAnzeigen, &QAction::triggered, this, [this] { NAuswaehlenClick(); });
  alleAnzeigen->setVisible(Pfade().Qualitaetsmodus);
  connect(befehl(anlagenauswahl, "NAssistent", N_("Assis&tent")), &QAction::triggered, this,
          [this] { AuslegungshilfeBtnClick(); });

  // This menu and Vorgabenmenue get only their captions here. Their entries depend on the system
  // and are made by AktualisiereAnlagenansicht, so both menus have to exist before it runs.
  anlagenmenue = VarFormMenu->addMenu(QString());
  anlagenmenue->setObjectName("anlagenmenue");
  m_texte.Text(anlagenmenue->menuAction(), N_("A&nlagendefinition"));
  Vorgabenmenue = VarFormMenu->addMenu(QString());
  Vorgabenmenue->setObjectName("Vorgabenmenue");
  m_texte.Text(Vorgabenmenue->menuAction(), N_("Vor&gaben"));

  QMenu* ansicht = VarFormMenu->addMenu(QString());
  ansicht->setObjectName("Ansicht1");
  m_texte.Text(ansicht->menuAction(), N_("&Ansicht"));
  connect(befehl(ansicht, "oolbarumschalten1", N_("&Toolbar umschalten")), &QAction::triggered, this,
          [this] { oolbarumschalten1Click(); });

  // The popup of the scheme.
  Komponentenpopup = new QMenu(this);
  // The popup belongs to the window but not to the menu bar. Its commands act on the selected
  // component, so BereiteKomponentenpopupVor has to set that before the popup is shown.
  Komponentenpopup->setObjectName("Komponentenpopup");
  connect(befehl(Komponentenpopup, "KopierenKomp", N_("&Kopieren")), &QAction::triggered, this,
          [this] { KopierenKompClick(); });
  connect(befehl(Komponentenpopup, "EinfuegenKomp", N_("&EinfuEgen")), &QAction::triggered, this,
          [this] { EinfuegenKompClick(); });
  connect(befehl(Komponentenpopup, "AuswaehlenKomp", N_("&AuswaEhlen")), &QAction::triggered, this,
          [this] { AuswaehlenKompClick(); });
  // m_ausgewaehlt is read when the entry is chosen, not when the menu is built, because the lambda
  // captures the window and not the component. With nothing selected it passes nullptr, for which
  // no dialog opens.
  connect(befehl(Komponentenpopup, "EigenschaftenKomp", N_("&Eigenschaften")), &QAction::triggered, this,
          [this] { ZeigeKomponentenDialog(m_ausgewaehlt); });
}

// Creates ToolBar2 and its buttons. They call the same methods as the menus where both offer a
// command, so the behaviour is changed in the method and not here.
void TVarForm::baueWerkzeugleiste() {
  ToolBar2 = new QToolBar(this);
  ToolBar2->setObjectName("ToolBar2");
  ToolBar2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // Counterpart of befehl for the tool bar: it adds an icon and uses the one text both as caption
  // and as hint.
  const auto knopf = [this](const char* name, const char* text, QStyle::StandardPixmap bild) {
    QAction* aktion = ToolBar2->addAction(style()->standardIcon(bild), QString());
    aktion->setObjectName(name);
    m_texte.Text(aktion, text);
    m_texte.Hinweis(aktion, text);
    return aktion;
  };
  // Starts the run with the project's settings at once, whereas the menu entry MiSimulation asks
  // for the period first.
  connect(knopf("rechnbtn", N_("Simulation"), QStyle::SP_MediaPlay), &QAction::triggered, this,
          [this] { rechnbtnClick(); });
  connect(knopf("Anlagendialogbtn", N_("Anlagendialog"), QStyle::SP_FileDialogDetailedView), &QAction::triggered,
          this, [this] { AnlagendialogbtnClick(); });
  ToolBar2->addSeparator();
  connect(knopf("ClimateBtn", N_("Klima"), QStyle::SP_DriveNetIcon), &QAction::triggered, this,
          [this] { ClimateBtnClick(); });
  connect(knopf("DHWBtn", N_("Warmwasserverbraucher"), QStyle::SP_DriveNetIcon), &QAction::triggered, this,
          [this] { DHWBtnClick(); });
  connect(knopf("HeizwaermebedarfBtn", N_("HeizwaErme"), QStyle::SP_DriveNetIcon), &QAction::triggered, this,
          [this] { HeizwaermebedarfBtnClick(); });
  ToolBar2->addSeparator();
  connect(knopf("AnlagenauswahlBtn", N_("Anlagenauswahl"), QStyle::SP_FileDialogListView), &QAction::triggered, this,
          [this] { systemauswahl1Click(); });
  connect(knopf("AssistentBtn", N_("Auslegungsassistent"), QStyle::SP_FileDialogContentsView), &QAction::triggered,
          this, [this] { AuslegungshilfeBtnClick(); });
  connect(knopf("WirtschaftBtn", N_("Wirtschaftlichkeitsberechnung"), QStyle::SP_FileDialogContentsView),
          &QAction::triggered, this, [this] { Wirtschaftlichkeit1Click(); });
  connect(knopf("DiagrammeBtn", N_("Diagramme"), QStyle::SP_FileDialogContentsView), &QAction::triggered, this,
          [this] { GrafikausProjektbaum1Click(); });
  connect(knopf("EnergiebilanzBtn", N_("Energiebilanz"), QStyle::SP_FileDialogContentsView), &QAction::triggered,
          this, [this] { Energiebilanz1Click(); });
  connect(knopf("ParamVariationBtn", N_("Parametervariation"), QStyle::SP_FileDialogContentsView),
          &QAction::triggered, this, [this] { MenuVariationsrechnungClick(); });
}

// Builds the panel once and leaves it hidden. SimPanel2, the settings of the visualisation, lies
// inside it and is hidden on its own, so showing the outer panel for a run does not bring these
// settings up with it.
void TVarForm::baueSimulationspanel() {
  // The panel of a running simulation: the cancel button, the indicator
  // that the run goes on and the visualisation of the temperatures.
  m_simpanel = new QFrame(this);
  m_simpanel->setObjectName("Simpanel");
  auto* simzeile = new QHBoxLayout(m_simpanel);
  m_abbrechen = new QPushButton(m_simpanel);
  m_abbrechen->setObjectName("BtnSimulationAbbrechen");
  m_texte.Text(m_abbrechen, N_("Abbrechen"));
  m_texte.Hinweis(m_abbrechen, N_("Simulation abbrechen"));
  connect(m_abbrechen, &QPushButton::clicked, this, [this] { BtnSimulationAbbrechenClick(); });
  m_laeuft = new QProgressBar(m_simpanel);
  m_laeuft->setObjectName("Animate2");
  m_texte.Hinweis(m_laeuft, N_("Simulation laEuft"));
  // An empty range, minimum equal to maximum at 0, makes Qt show a moving busy bar instead of a
  // percentage.
  m_laeuft->setRange(0, 0);
  m_laeuft->setTextVisible(false);
  m_laeuft->setMaximumWidth(160);

  m_visualisierungText = new QLabel(m_simpanel);
  m_visualisierungText->setObjectName("Label5");
  m_texte.Text(m_visualisierungText, N_("Visualisierung"));
  m_visualisierung = new QToolButton(m_simpanel);
  m_visualisierung->setObjectName("SBvisualisierung");
  m_visualisierung->setCheckable(true);
  m_visualisierung->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
  m_texte.Hinweis(m_visualisierung, N_("Visualisierung der Temperaturen"));
  // Down, the button shows red.
  m_visualisierung->setStyleSheet("QToolButton:checked { background-color: red; }");
  // clicked arrives after the button has changed its checked state, so the handler sees the new
  // one. Unlike toggled, it is not sent when code calls setChecked.
  connect(m_visualisierung, &QToolButton::clicked, this, [this] { SBvisualisierungClick(); });

  m_simpanel2 = new QWidget(m_simpanel);
  m_simpanel2->setObjectName("SimPanel2");
  auto* visual = new QHBoxLayout(m_simpanel2);
  visual->setContentsMargins(0, 0, 0, 0);
  auto* alle = new QLabel(m_simpanel2);
  alle->setObjectName("Label1");
  m_texte.Text(alle, N_("alle"));
  m_intervallText = new QLineEdit(m_simpanel2);
  m_intervallText->setObjectName("Edit1");
  m_intervallText->setReadOnly(true);
  // The width is measured from a sample label in the window's font, plus 12 pixels for the frame,
  // so it follows the font size.
  m_intervallText->setMaximumWidth(QFontMetrics(font()).horizontalAdvance("1-6 Min  ") + 12);
  m_intervall = new QSpinBox(m_simpanel2);
  m_intervall->setObjectName("UpDown1");
  // The value is a position from 1 to 5, not a number of minutes; UpDown1Click turns it into the
  // label in Edit1. Range and start value are set before the signal is connected, so neither
  // change calls the handler.
  m_intervall->setRange(1, 5);
  m_intervall->setValue(5);
  // Only the arrows: the label of the position stands in Edit1.
  m_intervall->setFixedWidth(18);
  m_intervall->setStyleSheet("QSpinBox { color: transparent; }");
  connect(m_intervall, &QSpinBox::valueChanged, this, [this] { UpDown1Click(); });
  m_einzelschritt = new QCheckBox(m_simpanel2);
  m_einzelschritt->setObjectName("CBEinzelschritt");
  m_texte.Text(m_einzelschritt, N_("Einzelschritt"));
  // m_weiterKnopf is created only below. That works because the lambda reads the member when the
  // box is toggled, which cannot happen before this method has finished.
  connect(m_einzelschritt, &QCheckBox::toggled, this, [this](bool an) { m_weiterKnopf->setVisible(an); });
  m_weiterKnopf = new QPushButton(m_simpanel2);
  m_weiterKnopf->setObjectName("BtnSimulationWeiter");
  m_texte.Text(m_weiterKnopf, N_("weiter"));
  // The click only sets a flag, which the waiting visualisation takes as leave for one step. Being
  // a bool, it does not count: three clicks before it is read release one step, not three.
  connect(m_weiterKnopf, &QPushButton::clicked, this, [this] { m_weiter = true; });
  // Matches the unticked box, since toggled reports changes only and would not hide the button at
  // the start.
  m_weiterKnopf->hide();
  visual->addWidget(alle);
  visual->addWidget(m_intervallText);
  visual->addWidget(m_intervall);
  visual->addWidget(m_einzelschritt);
  visual->addWidget(m_weiterKnopf);
  m_simpanel2->hide();

  // The order of these calls is the order from left to right; the stretch at the end takes the
  // spare width and keeps the controls together on the left.
  simzeile->addWidget(m_abbrechen);
  simzeile->addWidget(m_laeuft);
  simzeile->addSpacing(12);
  simzeile->addWidget(m_visualisierungText);
  simzeile->addWidget(m_visualisierung);
  simzeile->addWidget(m_simpanel2);
  simzeile->addStretch();
  m_simpanel->hide();
  // Called by hand because the start value 5 was set before the connection existed; without it
  // Edit1 would stay empty until the first press of an arrow. Edit1 and the spin box must both
  // exist by now.
  UpDown1Click();
}
