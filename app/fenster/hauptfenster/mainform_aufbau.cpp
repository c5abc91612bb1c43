// The controls of the main window: menus, tool bar, simplified panel and
// status bar, each named as the window's handlers know it.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QShortcut>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/fenster/hauptfenster/mainform.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"

// Adds one menu entry and ties its three sides together: the object name by which handlers fetch
// it with findChild, the source text registered in m_texte, and the command. The entry starts with
// an empty text because m_texte supplies it and renews it when WechsleSprache calls
// m_texte.Aktualisiere(). Passing nullptr for befehl leaves the entry unconnected, so the caller
// can attach a slot of its own to the returned action.
QAction* TMainForm::aktion(QMenu* menue, const char* name, const char* text, void (TMainForm::*befehl)()) {
  QAction* eintrag = menue->addAction(QString());
  eintrag->setObjectName(name);
  m_texte.Text(eintrag, text);
  // The lambda drops the bool that triggered carries, since the commands take no argument. The
  // member pointer is captured by value and outlives this call.
  if (befehl != nullptr) connect(eintrag, &QAction::triggered, this, [this, befehl] { (this->*befehl)(); });
  return eintrag;
}

// Builds the menu bar from left to right in the order of the addMenu calls, so moving a block
// moves its menu. m_mdi must exist before this runs, because the window menu connects its entries
// and the Ctrl+F4 shortcut to it.
void TMainForm::baueMenues() {
  QMenuBar* leiste = menuBar();
  leiste->setObjectName("AdvMainMenu1");

  QMenu* projekt = leiste->addMenu(QString());
  projekt->setObjectName("FileMenu1");
  m_texte.Text(projekt, N_("&Projekt"));
  // FileMenu1Click runs each time the menu is about to open, so what it sets is current when the
  // user sees the entries.
  connect(projekt, &QMenu::aboutToShow, this, [this] { FileMenu1Click(); });
  aktion(projekt, "MItemNewprojekt", N_("&Neu"), &TMainForm::MItemNewprojektClick);
  aktion(projekt, "MItemOpenProjekt", N_("&OEffnen..."), &TMainForm::MItemOpenProjektClick);
  // The submenu is created empty and kept as a member, because its entries change while the
  // program runs; Pfade1Click clears it after the paths were changed.
  m_letzteProjekte = projekt->addMenu(QString());
  m_letzteProjekte->setObjectName("LetztesProjektoEffnen1");
  m_texte.Text(m_letzteProjekte, N_("Letztes Projekt oEffnen"));
  projekt->addSeparator();
  aktion(projekt, "MItemSaveProjekt", N_("&Alle Varianten speichern"), &TMainForm::MItemSaveProjektClick);
  aktion(projekt, "MItemCloseProjekt", N_("Schli&eSZen"), &TMainForm::MItemCloseProjektClick);
  aktion(projekt, "AllgProjektdaten1", N_("Projektdaten"), &TMainForm::AllgProjektdaten1Click);
  projekt->addSeparator();
  aktion(projekt, "Projektimportieren1", N_("&Importieren"), &TMainForm::Projektimportieren1Click);
  aktion(projekt, "Projektexportieren1", N_("E&xportieren"), &TMainForm::Projektexportieren1Click);
  projekt->addSeparator();
  aktion(projekt, "MItemDeleteProjekt", N_("Projekt &loEschen..."), &TMainForm::MItemDeleteProjektClick);
  projekt->addSeparator();
  aktion(projekt, "MItemFileExit", N_("&Beenden"), &TMainForm::FileExit);

  m_varianten = leiste->addMenu(QString());
  m_varianten->setObjectName("Variante1");
  m_texte.Text(m_varianten, N_("&Variante"));
  aktion(m_varianten, "VarianteNeu1", N_("Variante neu"), &TMainForm::MItemNewVarianteClick);
  aktion(m_varianten, "vari1", N_("Variante oEffnen"), &TMainForm::MItemOpenVarianteClick);
  aktion(m_varianten, "Varianteduplizieren1", N_("Variante duplizieren"), &TMainForm::MItemDupliVarianteClick);
  // Runs the same command as the visible Varianteduplizieren1 above. It is hidden but still exists
  // under its name, so a findChild for it gives an action and not null.
  aktion(m_varianten, "MItemDupliVariante", N_("Variante du&plizieren"), &TMainForm::MItemDupliVarianteClick)
      ->setVisible(false);
  aktion(m_varianten, "Variantespeichern1", N_("Variante speichern"), &TMainForm::Variantespeichern1Click);
  // Unlike the duplicate entry above, this one has a handler of its own, MItemSaveVarianteClick,
  // and is both hidden and disabled. Making it usable takes both calls, setVisible and setEnabled.
  QAction* speichern =
      aktion(m_varianten, "MItemSaveVariante", N_("Variante spe&ichern"), &TMainForm::MItemSaveVarianteClick);
  speichern->setVisible(false);
  speichern->setEnabled(false);
  aktion(m_varianten, "MItemDeleteVariante", N_("Variante loEschen"), &TMainForm::MItemDeleteVarianteClick);
  m_varianten->addSeparator();
  aktion(m_varianten, "MDatenimport", N_("&Datenimport..."), &TMainForm::MDatenimportClick);
  aktion(m_varianten, "Projektbaum1", N_("Projektbaum"), &TMainForm::spprojektbaumClick);

  // No entries are added here. The menu is a member so that its visibility can be changed later
  // through menuAction(), as cbVorgabeninVarianteClick does when the presets move into the
  // variants.
  m_vorgaben = leiste->addMenu(QString());
  m_vorgaben->setObjectName("MiVorgaben");
  m_texte.Text(m_vorgaben, N_("Vor&gaben"));

  // The call stands here because the method appends its menu to the same bar: the databases come
  // between the presets and the options.
  baueDatenbankmenue();

  QMenu* optionen = leiste->addMenu(QString());
  optionen->setObjectName("Optionen1");
  m_texte.Text(optionen, N_("&Optionen"));
  aktion(optionen, "Pfade1", N_("&Pfade"), &TMainForm::Pfade1Click);
  aktion(optionen, "Voreinstellungen", N_("Voreinstellungen"), &TMainForm::VoreinstellungenClick);
  aktion(optionen, "Textverarbeitung1", N_("&Textverarbeitung"), &TMainForm::Textverarbeitung)->setVisible(false);
  aktion(optionen, "MMessdatenaufbereiten", N_("&Messdaten aufbereiten"), &TMainForm::MMessdatenaufbereitenClick);
  optionen->addSeparator();
  // Qt flips the check mark of a checkable entry before it emits triggered. The handler can
  // therefore read isChecked() as the new state; the checkable entries of the quality menu work on
  // the same terms.
  aktion(optionen, "MenuExperte", N_("Ich bin ein Experte"), &TMainForm::MenuExperteClick)->setCheckable(true);

  // The developer switches and tools, shown in quality mode.
  m_quality = leiste->addMenu(QString());
  m_quality->setObjectName("Quality1");
  m_texte.Text(m_quality, N_("Quality"));
  // The check mark of this entry follows Pfade().Qualitaetsmodus: its handler flips that flag and
  // then sets the mark from it, overriding what the click did to the mark.
  aktion(m_quality, "Qualitywegschalten1", N_("Quality umschalten"), &TMainForm::Qualitywegschalten1Click)
      ->setCheckable(true);
  aktion(m_quality, "MenuBilanzzeigen", N_("Bilanz immer zeigen"), &TMainForm::MenuBilanzzeigenClick)
      ->setCheckable(true);
  QAction* interpolieren =
      aktion(m_quality, "InterpoliereStrahlung1", N_("Interpoliere Strahlung"), &TMainForm::InterpoliereStrahlung1Click);
  interpolieren->setCheckable(true);
  // setChecked emits toggled but not triggered, so InterpoliereStrahlung1Click does not run here
  // and Pfade().InterpoliereStrahlung is not written until the user clicks. A changed start value
  // has to be changed in both places.
  interpolieren->setChecked(true);
  aktion(m_quality, "beliebigeErgGrafikzeigen1", N_("beliebige Erg-Grafik zeigen"),
         &TMainForm::beliebigeErgGrafikzeigen1Click);
  aktion(m_quality, "MenuImmer1MinuteZeitschritt", N_("Immer 1 Minute-Zeitschritt "),
         &TMainForm::MenuImmer1MinuteZeitschrittClick)
      ->setCheckable(true);
  m_quality->addSeparator();
  aktion(m_quality, "AlleSchablonenparametrieren1", N_("Schablonen Erzeugen"),
         &TMainForm::AlleSchablonenparametrieren1Click);
  aktion(m_quality, "IconsfralleSchablonen1", N_("Schablonen-Icons erzeugen"), &TMainForm::IconsfralleSchablonen1Click);
  aktion(m_quality, "Schablonensimulieren1", N_("Schablonen simulieren"), &TMainForm::Schablonensimulieren1Click);
  aktion(m_quality, "testprojektsimulieren", N_("Testprojekt Simulieren"), &TMainForm::testprojektsimulierenClick);
  aktion(m_quality, "MenuSchablonenbearbeiten", N_("Schablonen bearbeiten"), &TMainForm::MenuSchablonenClick);
  aktion(m_quality, "IconfraktuelleVariante1", N_("Icon fuEr aktuelle Variante"), &TMainForm::MenuIconErzeugenClick);
  aktion(m_quality, "DialogederaktuellenVariantetesten1", N_("Dialoge der aktuellen Variante testen"),
         &TMainForm::MenuDialogeTestenClick);
  aktion(m_quality, "DialogederBibliothektesten1", N_("Dialoge der Bibliothek testen"),
         &TMainForm::MenuBibliothekTestenClick);
  aktion(m_quality, "DialogeaktVarspracheEng", N_("test Dialoge akt. Var alle Sprachen"),
         &TMainForm::DialogeaktVarsprachenClick);
  aktion(m_quality, "testDialogeBibsallsSprachen", N_("test Dialoge Bibs alle Sprachen"),
         &TMainForm::testDialogeBibsallsSprachenClick);
  aktion(m_quality, "sindalletemplatesda1", N_("sind alle templates da"), &TMainForm::sindalletemplatesda1Click);

  // The language entries come from BaueSprachmenue, which can be called again to rebuild them;
  // here only the empty menu and its group are made.
  m_sprachen = leiste->addMenu(QString());
  m_sprachen->setObjectName("SprachenItem");
  m_texte.Text(m_sprachen, N_("&Sprache"));
  m_sprachgruppe = new QActionGroup(this);
  // At most one language can be checked. SprachenItemClick relies on this when it takes the first
  // checked entry as the chosen one.
  m_sprachgruppe->setExclusive(true);

  m_fenstermenue = leiste->addMenu(QString());
  m_fenstermenue->setObjectName("WindowMenu");
  m_texte.Text(m_fenstermenue, N_("&Fenster"));
  // The two arrangement entries do not go through aktion(), which accepts only commands of
  // TMainForm; their slots belong to the QMdiArea. They register their texts in m_texte by hand
  // for that reason.
  QAction* nebeneinander = m_fenstermenue->addAction(QString());
  nebeneinander->setObjectName("WindowTileItem");
  m_texte.Text(nebeneinander, N_("Alle sichtbar"));
  connect(nebeneinander, &QAction::triggered, m_mdi, &QMdiArea::tileSubWindows);
  QAction* ueberlappend = m_fenstermenue->addAction(QString());
  ueberlappend->setObjectName("WindowCascadeItem");
  m_texte.Text(ueberlappend, N_("&UEberlappend"));
  connect(ueberlappend, &QAction::triggered, m_mdi, &QMdiArea::cascadeSubWindows);
  // Ctrl+F4 closes the active child window (a variant asks about its changes
  // as on its own close button).
  auto* kindSchliessen = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this);
  kindSchliessen->setObjectName("KindfensterSchliessen");
  connect(kindSchliessen, &QShortcut::activated, m_mdi, &QMdiArea::closeActiveSubWindow);
  // The list of the child windows, rebuilt whenever the menu opens.
  m_fenstermenue->addSeparator();
  connect(m_fenstermenue, &QMenu::aboutToShow, this, [this] {
    // actions() returns a copy of the list, so removing entries from the menu in the loop does not
    // shift the indexes being walked.
    const QList<QAction*> eintraege = m_fenstermenue->actions();
    // Positions 0 to 2 are fixed: tile, cascade and the separator. With two windows listed the
    // menu holds five actions, and indexes 3 and 4 are removed. Another fixed entry above the list
    // needs a higher start value, or it disappears at the first opening.
    for (qsizetype i = 3; i < eintraege.size(); ++i) {
      m_fenstermenue->removeAction(eintraege[i]);
      // removeAction takes the entry out of the menu but does not delete it. Without deleteLater
      // the old entries would pile up as children of the menu with every opening.
      eintraege[i]->deleteLater();
    }
    for (QMdiSubWindow* fenster : m_mdi->subWindowList()) {
      QAction* eintrag = m_fenstermenue->addAction(fenster->windowTitle());
      eintrag->setCheckable(true);
      eintrag->setChecked(fenster == m_mdi->currentSubWindow());
      // The entry holds the window itself and not its title, so two windows with equal titles
      // still activate the right one.
      connect(eintrag, &QAction::triggered, this, [this, fenster] { m_mdi->setActiveSubWindow(fenster); });
    }
  });

  QMenu* hilfe = leiste->addMenu(QString());
  hilfe->setObjectName("HelpMenu");
  m_texte.Text(hilfe, N_("&Hilfe"));
  aktion(hilfe, "HelpContentsItem", N_("Quelvo Hilfe"), &TMainForm::HelpContents);
  aktion(hilfe, "HelpSearchItem", N_("&Inhalt und Index"), &TMainForm::HelpContents)->setVisible(false);
  aktion(hilfe, "Kurzanleitung1", N_("Kurzanleitung"), &TMainForm::Kurzanleitung1Click);
  aktion(hilfe, "MItemHandbuch", N_("Handbuch"), &TMainForm::MItemHandbuchClick);
  hilfe->addSeparator();
  // The web pages of the configurator.
  const TConfigurator* k = &Pfade().Konfigurator;
  // Describes one web entry. Adresse is a pointer to a member of TConfigurator and not the address
  // text, so the text is read at the click and a value that changes after the menus were built
  // still takes effect. The configurator object itself has to stay in place, since the lambdas
  // keep its pointer.
  struct TSeite {
    const char* Name;
    const char* Text;
    std::string TConfigurator::*Adresse;
    bool MitSprache;
  };
  const TSeite seiten[] = {
      {"FAQ1", N_("FAQ"), &TConfigurator::Url_Faq, true},
      {"utorials1", N_("Tutorials"), &TConfigurator::url_tutorials, true},
      {"Support1", N_("Support"), &TConfigurator::url_support, true},
      {"MItemHomepage", N_("Homepage"), &TConfigurator::url_Firma, true},
      {"ProduktpaletteSolarthermie1", N_("Produktpalette Solarthermie"), &TConfigurator::Url_Products, true},
      {"Onlineshop1", N_("Onlineshop"), &TConfigurator::url_Onlineshop, true},
      {"Bestellscheinladen1", N_("Bestellschein"), &TConfigurator::url_orderForm, true},
  };
  // Builds a web entry on top of aktion(), with nullptr as command because OeffneWebseite needs
  // arguments that a plain command pointer cannot carry.
  const auto webseite = [this, k](QMenu* menue, const TSeite& s) {
    QAction* eintrag = aktion(menue, s.Name, s.Text, nullptr);
    // Both values are copied out of s because s refers to the local table or to a temporary, and
    // neither exists any more when the user clicks.
    const auto adresse = s.Adresse;
    const bool mitSprache = s.MitSprache;
    connect(eintrag, &QAction::triggered, this, [this, k, adresse, mitSprache] { OeffneWebseite(k->*adresse, mitSprache); });
    return eintrag;
  };
  for (const TSeite& s : seiten) webseite(hilfe, s);
  QMenu* service = hilfe->addMenu(QString());
  service->setObjectName("InternetService1");
  m_texte.Text(service, N_("Internet-Service"));
  // A submenu is hidden through its menuAction(), the entry that stands for it in the parent menu.
  // The two entries inside are still created and can be found by name.
  service->menuAction()->setVisible(false);
  // Opens the same address as MItemHomepage, but with MitSprache false, so OeffneWebseite uses it
  // as it stands and does not pass it through UrlMitSprache.
  webseite(service, {"MItemHerstellerSeite", N_("Homepage"), &TConfigurator::url_Firma, false});
  webseite(service, {"UlviOnlineshop1", N_("Ulvi Onlineshop"), &TConfigurator::url_Onlineshop, false});
  hilfe->addSeparator();
  aktion(hilfe, "BT_StartInternetupdate", N_("Internet Update"), &TMainForm::BT_StartInternetupdateClick);
  aktion(hilfe, "UpdateKonfigurieren1", N_("Update Konfigurieren"), &TMainForm::UpdateKonfigurieren1Click);
  hilfe->addSeparator();
  aktion(hilfe, "HelpAboutItem", N_("Inf&o..."), &TMainForm::HelpAboutItemClick);
}

// Builds the tool bar from left to right. Most buttons call the same methods as menu entries, so a
// change to such a method reaches both; the preset switch at the end is a widget and needs its own
// handling.
void TMainForm::baueWerkzeugleiste() {
  m_werkzeugleiste = addToolBar(QString());
  m_werkzeugleiste->setObjectName("ToolBar2");
  m_werkzeugleiste->setMovable(false);
  m_werkzeugleiste->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  struct TKnopf {
    const char* Name;
    const char* Text;
    QStyle::StandardPixmap Bild;
    void (TMainForm::*Befehl)();
  };
  // Counterpart of aktion() for the tool bar. The same source text is registered twice, as Text
  // and as Hinweis, so both are renewed on a language change.
  const auto knopf = [this](const TKnopf& k) {
    QAction* eintrag = m_werkzeugleiste->addAction(style()->standardIcon(k.Bild), QString());
    eintrag->setObjectName(k.Name);
    m_texte.Text(eintrag, k.Text);
    m_texte.Hinweis(eintrag, k.Text);
    if (k.Befehl != nullptr) {
      // Copied because k is a temporary of the calling line and is gone once that line ends.
      const auto befehl = k.Befehl;
      connect(eintrag, &QAction::triggered, this, [this, befehl] { (this->*befehl)(); });
    }
    return eintrag;
  };
  knopf({"BtnNeu", N_("Variante neu"), QStyle::SP_FileIcon, &TMainForm::MItemNewVarianteClick});
  knopf({"BtnOeffnen", N_("Variante oEffnen"), QStyle::SP_DialogOpenButton, &TMainForm::MItemOpenVarianteClick});
  knopf({"BtnSpeichern", N_("Alle Varianten speichern"), QStyle::SP_DialogSaveButton,
         &TMainForm::MItemSaveProjektClick});
  // Has no command and stays hidden; showing it would also need a connection.
  knopf({"BtnSprache", N_("Sprache auswaEhlen"), QStyle::SP_MessageBoxQuestion, nullptr})->setVisible(false);
  m_werkzeugleiste->addSeparator();
  knopf({"BtnVariantenvergleich", N_("Variantenvergleich"), QStyle::SP_FileDialogContentsView,
         &TMainForm::ZeigeVariantenvergleich});
  m_werkzeugleiste->addSeparator();
  // The presets of the active variant.
  knopf({"ClimateBtn", N_("Klima"), QStyle::SP_DriveNetIcon, &TMainForm::ClimateBtnClick});
  knopf({"DHWBtn", N_("Warmwasserverbraucher"), QStyle::SP_DriveCDIcon, &TMainForm::DHWBtnClick});
  knopf({"HeizwaermebedarfBtn", N_("HeizwaErme"), QStyle::SP_ComputerIcon, &TMainForm::HeizwaermebedarfBtnClick});
  m_werkzeugleiste->addSeparator();
  QAction* baum = knopf({"ProjectTreeBtn", N_("Projektbaum"), QStyle::SP_FileDialogDetailedView, nullptr});
  connect(baum, &QAction::triggered, this, [this] { spprojektbaumClick(); });
  m_werkzeugleiste->addSeparator();
  m_vorgabenSchalter = new QCheckBox(m_werkzeugleiste);
  m_vorgabenSchalter->setObjectName("cbVorgabeninVariante");
  m_texte.Text(m_vorgabenSchalter, N_("Vorgaben in den Varianten verwalten"));
  // clicked is emitted for the user's action only, not for setChecked. Code can therefore set the
  // box to match a project without running the handler, which would save the project again.
  // Connecting toggled instead would lose that.
  connect(m_vorgabenSchalter, &QCheckBox::clicked, this, [this] { cbVorgabeninVarianteClick(); });
  // The tool bar shows a widget through the action returned here. To hide or show the box, use
  // this action and not the box's own setVisible.
  m_vorgabenSchalterAktion = m_werkzeugleiste->addWidget(m_vorgabenSchalter);
}

// Builds the column of large buttons for the simplified view. The frame gets no parent here; it is
// only stored in m_panel, and whoever places it in the window gives it one. Layout and buttons
// belong to the frame and are deleted with it.
void TMainForm::bauePanel() {
  auto* panel = new QFrame;
  m_panel = panel;
  panel->setObjectName("basicMenu");
  panel->setFrameShape(QFrame::NoFrame);
  auto* spalte = new QVBoxLayout(panel);
  struct TKnopf {
    const char* Name;
    const char* Text;
    void (TMainForm::*Befehl)();
  };
  // The order of the rows is the order from top to bottom. Several commands are shared with the
  // menus and the tool bar, for example ClimateBtnClick with ClimateBtn, so the object names must
  // differ while the handlers may be the same.
  const TKnopf knoepfe[] = {
      {"btn_basic", N_("Projekt Neu"), &TMainForm::MItemNewprojektClick},
      {"AdvGlowButton12", N_("Eine bestehendes Projekt oEffnen"), &TMainForm::MItemOpenProjektClick},
      {"AdvGlowButton13", N_("speichern"), &TMainForm::MItemSaveProjektClick},
      {"Btn_basicAnlagenauswahl", N_("Anlagenauswahl"), &TMainForm::AnlagenauswahlBtnClick},
      {"btn_basicKette", N_("Anlagendialog"), &TMainForm::AnlagendialogbtnClick},
      {"AdvGlowButton5", N_("Klimadaten"), &TMainForm::ClimateBtnClick},
      {"btn_basicWW", N_("Trinkwarmwasserverbraucher"), &TMainForm::DHWBtnClick},
      {"btn_basicHzg", N_("HeizwaErmebedarf"), &TMainForm::HeizwaermebedarfBtnClick},
      {"btn_basicSimu", N_("Simulation"), &TMainForm::AdvGlowBtnsimulationClick},
      {"btn_basciWirt", N_("Wirtschaftlichkeitsberechnung"), &TMainForm::WirtschaftBtnClick},
      {"btn_basicshorty", N_("PraEsentationsbericht "), &TMainForm::AdvGlowBtnPraesentationClick},
      {"AdvGlowBtnDokumentation", N_("Dokumentation"), &TMainForm::btn_basicLongClick},
      {"btn_basicEnev", N_("EnEV"), &TMainForm::EnEVBtnClick},
      {"btn_basicAuslegungshilfe", N_("Auslegungshilfe"), &TMainForm::btn_basicAuslegungshilfeClick},
      {"btn_basicPictavo", N_("Pictavo"), &TMainForm::btn_basicPictavoClick},
  };
  for (const TKnopf& k : knoepfe) {
    auto* knopf = new QPushButton(panel);
    knopf->setObjectName(k.Name);
    m_texte.Text(knopf, k.Text);
    spalte->addWidget(knopf);
    // The row lives in a local table that ends with this method, so the lambda takes the pointer
    // itself and not a reference to k.
    const auto befehl = k.Befehl;
    connect(knopf, &QPushButton::clicked, this, [this, befehl] { (this->*befehl)(); });
  }
  // Takes up the spare height below the last button, so the buttons stay together at the top when
  // the window grows.
  spalte->addStretch();
  // The width is fixed and does not follow the texts, so a longer translation has to fit into 210
  // pixels.
  panel->setFixedWidth(210);
}
