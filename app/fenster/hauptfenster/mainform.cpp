// The main window's life: creation, showing, the start sequence, the
// messages, the control state and closing.
#include "app/fenster/hauptfenster/mainform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <exception>
#include <filesystem>

#include "app/dialoge/klimadex.h"
#include "app/fenster/hauptfenster/bedienzustand.h"
#include "app/ergebnisgrafik/fenster/grafikziel.h"
#include "app/fenster/hauptfenster/hauptnachrichten.h"
#include "app/fenster/hauptfenster/mainform_regeln.h"
#include "app/fenster/hauptfenster/programmwerte.h"
#include "app/fenster/projektbaum/prjbaum.h"
#include "app/fenster/projektdialoge/projektstartaktiondlg.h"
#include "app/fenster/update/qtupdateoberflaeche.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/projekte/projektmanager.h"
#include "app/start/arbeitsordner.h"
#include "app/start/benutzerbibliothek.h"
#include "app/start/mainpresenter.h"
#include "foundation/einstellungen/einstellungen.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/lokalisierung.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/kopieredatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nubform.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "foundation/ui/schrift.h"

namespace fs = std::filesystem;

namespace {

bool istOrdner(const std::string& pfad) {
  std::error_code fehler;
  return fs::is_directory(pfad, fehler);
}

// The frame's drawing is held back while the state of its controls changes.
class TAktualisierungssperre {
 public:
  // The earlier state is kept, not assumed to be on, so that a lock made inside another one leaves
  // drawing off until the outer one ends.
  explicit TAktualisierungssperre(QWidget& fenster) : m_fenster(fenster), m_vorher(fenster.updatesEnabled()) {
    m_fenster.setUpdatesEnabled(false);
  }
  ~TAktualisierungssperre() { m_fenster.setUpdatesEnabled(m_vorher); }
  TAktualisierungssperre(const TAktualisierungssperre&) = delete;
  TAktualisierungssperre& operator=(const TAktualisierungssperre&) = delete;

 private:
  QWidget& m_fenster;
  bool m_vorher;
};

// A preset of the system that the main window's buttons may edit: present,
// and listed so in its management record.
bool vorgabeEditierbar(TAbstractKomp* anlage, const char* gruppe, const char* klasse) {
  TAbstractKomp* vorgabe = anlage != nullptr ? anlage->findeKomponenteNachKennung(gruppe, klasse, 0, "") : nullptr;
  if (vorgabe == nullptr) return false;
  // Zeroed first, so that Flag[2] reads as 0, not editable, where getVerwaltungsrec leaves it
  // alone.
  TVerwaltungsrec verwaltung{};
  vorgabe->getVerwaltungsrec(verwaltung);
  return verwaltung.Flag[2] != 0;
}

}  // namespace

// The controls are built before the settings are read, because the settings steps look actions up
// by object name. The presenter is still missing all through this, so nothing called from here may
// use manager().
TMainForm::TMainForm(const std::vector<std::string>& argumente) : m_argumente(argumente) {
  setObjectName("MainForm");
  setFont(StandardQtSchrift(StandardSchriftgroesse));
  m_mdi = new QMdiArea;
  m_mdi->setObjectName("MDIArea");
  m_mdi->setActivationOrder(QMdiArea::StackingOrder);
  baueMenues();
  baueWerkzeugleiste();
  bauePanel();
  auto* mitte = new QWidget;
  auto* zeile = new QHBoxLayout(mitte);
  zeile->setContentsMargins(0, 0, 0, 0);
  zeile->setSpacing(0);
  zeile->addWidget(m_panel);
  zeile->addWidget(m_mdi, 1);
  setCentralWidget(mitte);
  m_statuszeile = new QStatusBar(this);
  m_statuszeile->setObjectName("StatusBar1");
  setStatusBar(m_statuszeile);
  connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { AktualisiereBedienelemente(); });

  SetHelpsystem();
  // The base form's look.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QtFarbe(FarbeHintergrund));
  setPalette(palette);
  // findChildren finds only what already hangs below this window, so this follows setCentralWidget
  // and setStatusBar; variant windows opened later are not touched by it.
  for (QWidget* control : findChildren<QWidget*>()) GestalteKomponente(*control, font());
  m_vorgabenSchalter->setChecked(false);
  m_standardklasse = StandardAnlagenklasse;
  m_variantenZaehler = 0;
  if (!m_argumente.empty()) {
    // Only the first argument is looked at, and an empty folder leaves shop mode off. It is
    // settled here because the menu visibility and the example projects further down depend on it.
    Shopordner = ShopProjektordner(m_argumente.front());
    Shopmodus = !Shopordner.empty();
  }
  settingsInifile();
  settingsQuality();
  m_iniListe.OnProjektOeffnen = [this](TINIListMenue*, const std::string& projekt) { OeffneProjektNachName(projekt); };
  m_grafikziel =
      std::make_unique<TGrafikfensterZiel>(this, [this] { SendeNachricht(this, NachrichtAktualisieren); });
  pruefeUnterordner();
  setzeMenuesichtbarkeit();
  WendeBibliothekssichtbarkeitAn();
  Pfade().ErlaubteSprachen = LeseErlaubteSprachen(Pfade().Programmpfad + "quelLocalization.ini");
  try {
    LeseLokalisierungsoptionen();
    // The country gets its default only where none is stored, so an earlier choice survives. An
    // exception here is merely logged and the window is still completed.
    const std::string laender = ErzeugeBenutzerOrdner() + "klima_auswahl_land.ini";
    if (IniLiesString(laender, "LaenderFilter", "SelectedCountry", "").empty())
      IniSchreibeString(laender, "LaenderFilter", "SelectedCountry", "DEU");
  } catch (const std::exception& fehler) {
    DebugMeldung(fehler.what());
  }
  kopiereImportbeispiele();
  if (!Shopmodus) RichteBeispielprojekteEin(Pfade());
  Bilanzmodus() = 0;
  m_immerEinMinute = false;
}

// The order counts: the folders are written first, then the variant windows, the graph target and
// last the dialog libraries go. Left to QObject, the child windows would be deleted only after
// this class's members are gone.
TMainForm::~TMainForm() {
  schreibeIniListe();
  // The variant windows go while this window still answers them.
  for (QMdiSubWindow* fenster : m_mdi->subWindowList()) delete fenster;
  m_grafikziel.reset();
  // After a normal close closeEvent has released them already; this call serves a window destroyed
  // without being closed.
  GibDialogbibliothekenFrei(m_dialogbibliotheken);
}

// The presenter is only pointed to, so it has to outlive the window. The call must come before the
// window is shown, as the start sequence uses manager() without testing.
void TMainForm::SetzePresenter(MainPresenter& presenter) {
  m_presenter = &presenter;
  // The start-up itself writes the program INI (the language chosen at the
  // first start), so whether it was there is asked of the presenter.
  OhneProjektdatendialog = presenter.ProgrammIniNeu();
  manager().LetzteProjekteFuehren = !Shopmodus;
  LadeDialogbibliotheken(m_dialogbibliotheken);
}

ProjektManager& TMainForm::manager() { return *m_presenter->ProjektVerwaltung; }

ProjektManager* TMainForm::GibProjektManager() { return m_presenter->ProjektVerwaltung.get(); }

TShowEinheitenDlg TMainForm::GibEinheitenDialog() { return m_presenter->Module.showEinheitenDlg; }

void TMainForm::SetHelpsystem() { m_hilfedatei = Hilfedatei(); }

// Mode 1 is the silent check of the start sequence, 0 the one the user asks for; CheckForUpdates
// gets this as a yes or no. Closing the project may be refused, for instance during a simulation,
// and the context's callback hands that answer on.
void TMainForm::PruefeAufUpdates(int32_t modus) {
  TQtUpdateOberflaeche oberflaeche(this);
  // The close query of the window: the open project is closed, saved first.
  TUpdateKontext kontext{oberflaeche, [this] { return SchliesseProjekt(false); }, Klimadex().Version()};
  try {
    m_presenter->CheckForUpdates(modus == 1, kontext);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
}

void TMainForm::BT_StartInternetupdateClick() { PruefeAufUpdates(0); }

// m_projektbaum turns null by itself when the tree window is deleted, so this test is enough and
// nothing has to reset the pointer.
void TMainForm::UpdateProjectTree() {
  if (m_projektbaum) m_projektbaum->ZeigeDetails();
}

void TMainForm::RegenerateProjectTree() {
  if (m_projektbaum) m_projektbaum->RegenerateTree();
}

Tprjbaumform* TMainForm::Projektbaum() const { return m_projektbaum; }

void TMainForm::spprojektbaumClick() {
  if (m_projektbaum) {
    m_mdi->setActiveSubWindow(static_cast<QMdiSubWindow*>(m_projektbaum->parentWidget()));
  } else {
    auto* baum = new Tprjbaumform(nullptr, *this);
    QMdiSubWindow* rahmen = m_mdi->addSubWindow(baum);
    // Closing the frame deletes it together with the tree; m_projektbaum is then null and the next
    // click builds a new tree.
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
    // Set before the frame is shown, because the activation updates the controls, and these
    // recognise the tree window by this pointer.
    m_projektbaum = baum;
    // The frame counts it no longer once it is gone.
    baum->BeimSchliessen = [this] { QTimer::singleShot(0, this, [this] { AktualisiereBedienelemente(); }); };
    rahmen->showNormal();
    m_mdi->setActiveSubWindow(rahmen);
  }
  AktualisiereBedienelemente();
}

void TMainForm::settingsInifile() {
  const TPfade& p = Pfade();
  // Weather data count as installed when the installation named a folder or
  // the program brings its own.
  if (!MeteoPfadGesetzt(p.Gemeinsampfad) && !istOrdner(p.Programmpfad + "Database/wetter/")) {
    MeldungsDialog(ErsetzeAlle(_("Es wurden keine Klimadaten installiert!<BR>Bitte installieren Sie das Programm neu."),
                               "<BR>", "\r\n"),
                   mtInformation, mbOKOnly, 0, mbOK);
    if (MeteoPfadGesetzt(p.Gemeinsampfad)) SchreibeMeteoPfad(MeteoPfad(p.Gemeinsampfad));
  }
  SetzeArbeitsordner(m_iniListe);
}

void TMainForm::settingsQuality() {
  TPfade& p = Pfade();
  p.Qualitaetsmodus = false;
  if (QualitaetsordnerNeu(p.Benutzerpfad, Jetzt()) &&
      MeldungsDialog("Q?", mtConfirmation, Knoepfe({mbYes, mbNo, mbIgnore}), 0, mbNo) == mrYes)
    Qualitywegschalten1Click();
  // Template mode is worked out anew from the projects folder. Case is ignored and the separator
  // is added first, so that a missing final separator makes no difference.
  p.Schablonenmodus = GleichOhneGross(MitPfadtrenner(p.Projektpfad), SchablonenBearbeitungsordner());
  if (p.Schablonenmodus)
    m_texte.Text(findChild<QAction*>("MenuSchablonenbearbeiten"), N_("Schablonen-Bearbeitung zuruEcksetzen"));
}

void TMainForm::pruefeUnterordner() {
  const TPfade& p = Pfade();
  const TUnterOrdner& u = UnterOrdner();
  std::vector<std::string> ordner = {p.Profilpfad + u.VerschattungOrdner, p.Profilpfad + u.VerbrauchOrdner};
  for (const std::string* unter :
       {&u.KesselOrdner, &u.KollektorOrdner, &u.PufferspeicherOrdner, &u.KombispeicherOrdner, &u.WaermetauscherOrdner,
        &u.MonoSpeicherOrdner, &u.BivSpeicherOrdner, &u.WWSpeicherOrdner, &u.HeizungspufferOrdner})
    ordner.push_back(p.Komponentenpfad + *unter);
  ordner.push_back(p.Binpfad + u.BilderOrdner);
  ordner.push_back(p.Komponentenpfad + u.FrischwasserOrdner);
  // The first folder that fails ends the check, so the order matters: a failure among the two
  // profile folders leaves the component, picture and Frischwasser folders unchecked.
  for (const std::string& pfad : ordner)
    if (!PruefeVerzeichnis(pfad)) break;
}

void TMainForm::setzeMenuesichtbarkeit() {
  // Each name must be the object name of an existing action, odd spelling included, because
  // findChild's result is used directly.
  for (const char* name : {"MItemPrimaerenergie", "MItemHandbuch", "Support1", "MItemHomepage", "Bestellscheinladen1",
                           "FAQ1", "utorials1", "BtnVariantenvergleich"})
    findChild<QAction*>(name)->setVisible(true);
  if (Shopmodus)
    for (const char* name : {"MItemNewprojekt", "MItemOpenProjekt", "MItemSaveProjekt", "MItemCloseProjekt",
                             "MItemDeleteProjekt", "Projektimportieren1", "Projektexportieren1"})
      findChild<QAction*>(name)->setVisible(false);
}

void TMainForm::kopiereImportbeispiele() {
  const TPfade& p = Pfade();
  if (!istOrdner(p.Importpfad)) ErzeugeOrdnerPrivat(p.Importpfad);
  const std::string beispiele = p.Programmpfad + "Import/";
  if (!istOrdner(beispiele)) return;
  const std::pair<const char*, const char*> paare[] = {
      {"Definitions/", "example.md"}, {"Import Data/", "example.mes"}, {"measurement data/", "example.dat"}};
  for (const auto& [unter, datei] : paare) {
    ErzeugeOrdnerPrivat(p.Importpfad + unter);
    std::error_code fehler;
    const std::string quelle = beispiele + unter + datei, ziel = p.Importpfad + unter + datei;
    try {
      // An existing target is left alone, so a file the user has changed survives the next start.
      // Each pair has its own try, so one failed copy does not keep the others back.
      if (fs::is_regular_file(quelle, fehler) && !fs::exists(ziel, fehler)) KopiereDatei(quelle, ziel);
    } catch (const std::exception& e) {
      DebugMeldung(e.what());
    }
  }
}

void TMainForm::showEvent(QShowEvent* ereignis) {
  QMainWindow::showEvent(ereignis);
  // Qt sends a show event also when a hidden window is shown again; the set-up below is for the
  // first one only.
  if (m_gezeigt) return;
  m_gezeigt = true;
  if (const QScreen* bildschirm = screen()) setGeometry(bildschirm->availableGeometry());
  for (QPushButton* knopf : m_panel->findChildren<QPushButton*>()) ButtonOhneFokus(*knopf);
  TPfade& p = Pfade();
  m_quality->menuAction()->setVisible(p.Qualitaetsmodus);
  if (p.Qualitaetsmodus) p.BilanzVerfuegbar = p.VariantenvergleichVerfuegbar = true;
  AktualisiereBedienelemente();
  // The start sequence may open modal dialogs; posted, it begins only after this handler has
  // returned.
  SendeNachricht(this, NachrichtStart);
}

// The three own messages are dealt with here and reported as handled; everything else has to reach
// QMainWindow, or showing, painting and closing would stop working.
bool TMainForm::event(QEvent* ereignis) {
  const QEvent::Type art = ereignis->type();
  if (art == NachrichtStart)
    startsequenz();
  else if (art == NachrichtAktualisieren)
    nachricht1026();
  else if (art == NachrichtNeueVariante)
    nachricht1028();
  else
    return QMainWindow::event(ereignis);
  return true;
}

void TMainForm::startsequenz() {
  setzeTitel();
  if (StilleUpdatepruefung) PruefeAufUpdates(1);
  WechsleSprache(Pfade().Sprache);
  BaueSprachmenue();
  if (Shopmodus) {
    Pfade().Projektordner = Shopordner;
    if (fs::exists(FileHelper::CombinePath(Shopordner, ProjektdatenName))) {
      OeffneProjekt(Shopordner);
    } else {
      OhneProjektdatendialog = true;
      MItemNewprojektClick();
    }
  } else if (manager().HatProjekte()) {
    // The name is fetched once, before the dialog, so that choice 1 opens exactly the project the
    // dialog showed.
    const std::string angeboten = manager().StartProjektname();
    TProjektStartAktionDlg dialog(this);
    dialog.SetzeLetztesProjekt("\"" + angeboten + "\"");
    ZeigeModal(dialog);
    switch (dialog.Startaktion) {
      case 1:
        OeffneProjektNachName(angeboten);
        break;
      case 2:
        MItemNewprojektClick();
        break;
      case 3:
        MItemOpenProjektClick();
        break;
      default:
        break;
    }
  } else {
    MItemNewprojektClick();
  }
  setzeMenuesichtbarkeit();
  if (NachStart) NachStart(*this);
}

// The handler names carry the message numbers: 1024 + 2 gives 1026 for this one, 1024 + 4 gives
// 1028 for the next. Both lie above QEvent::User, 1000, where Qt leaves the numbers to programs.
void TMainForm::nachricht1026() {
  if (TVarForm* aktiv = AktiveVariante()) aktiv->AktualisiereAnlagenansicht();
  AktualisiereBedienelemente();
}

void TMainForm::nachricht1028() {
  // The message is handled later than it was posted, so the project may have been closed in
  // between; then only the controls are refreshed.
  if (manager().AktuellesProjekt() != nullptr)
    NeueVarianteAusSchablone(true, NeuerVariantenname(manager().AktuellesProjekt()->Ordner));
  AktualisiereBedienelemente();
}

void TMainForm::setzeTitel() {
  const Projekt* projekt = m_presenter != nullptr ? manager().AktuellesProjekt() : nullptr;
  setWindowTitle(QtText(projekt != nullptr ? projekt->Name + " - " + ProgrammTitel() : ProgrammTitel()));
}

void TMainForm::closeEvent(QCloseEvent* ereignis) {
  // A repeated close event is accepted straight away, so that the project and the modules are not
  // gone through a second time.
  if (m_geschlossen) return ereignis->accept();
  if (!SchliesseProjekt(false)) return ereignis->ignore();
  ereignis->accept();
  // From here on AktualisiereBedienelemente returns at once, so late window activations no longer
  // work with a presenter whose modules are being released.
  m_geschlossen = true;
  if (IstDebugModus() && Pfade().Urkompindex != 0)
    MeldungsDialog(Format(_("Interne  Quelvo Meldung: Speicherbereich in Komponente : Urkompindex= %s"),
                          {std::to_string(Pfade().Urkompindex)}),
                   mtInformation, mbOKOnly, 0, mbOK);
  // The reverse of loading: the dialog libraries were loaded after the modules were bound and go
  // before them.
  GibDialogbibliothekenFrei(m_dialogbibliotheken);
  m_presenter->GibModuleFrei();
}

void TMainForm::schreibeIniListe() const {
  TINIList liste = m_iniListe;
  const TPfade& p = Pfade();
  liste.MeteoPfadFeld = p.Wetterpfad;
  if (!Shopmodus) liste.ProjektPfad = p.Projektpfad;
  liste.ProfilPfad = p.Profilpfad;
  liste.KomponentenPfad = p.Komponentenpfad;
  try {
    liste.Speichern(ProgrammIniDatei(), "Files");
  } catch (const std::exception& fehler) {
    // Only logged: the destructor calls this, and an exception leaving a destructor would end the
    // program.
    DebugMeldung(fehler.what());
  }
}

// Variant windows -------------------------------------------------------------

std::vector<TVarForm*> TMainForm::Variantenfensterliste() {
  // The frame's order puts the window on top first.
  std::vector<TVarForm*> fenster;
  // Qt lists the stack from the bottom up, hence the walk backwards: with A lowest, then B, then C
  // on top, the result is C, B, A. Frames holding something else, such as the project tree, and
  // variant windows already closed are left out.
  const QList<QMdiSubWindow*> unterfenster = m_mdi->subWindowList(QMdiArea::StackingOrder);
  for (auto it = unterfenster.rbegin(); it != unterfenster.rend(); ++it)
    if (auto* variante = dynamic_cast<TVarForm*>((*it)->widget()); variante != nullptr && !variante->Geschlossen())
      fenster.push_back(variante);
  return fenster;
}

int32_t TMainForm::AnzahlVarianten() { return static_cast<int32_t>(Variantenfensterliste().size()); }

TVarForm* TMainForm::AktiveVariante() {
  // currentSubWindow keeps its answer while another application is in front, when activeSubWindow
  // gives null. The result is null too when the project tree is the current window.
  QMdiSubWindow* aktiv = m_mdi->currentSubWindow();
  auto* variante = aktiv != nullptr ? dynamic_cast<TVarForm*>(aktiv->widget()) : nullptr;
  return variante != nullptr && !variante->Geschlossen() ? variante : nullptr;
}

// The index counts from the topmost window, 0, at the time of the call. Activating another window
// renumbers them, so an index must not be kept; one out of range gives null.
TVarForm* TMainForm::GibVariante(int32_t index) {
  const std::vector<TVarForm*> fenster = Variantenfensterliste();
  return index >= 0 && static_cast<size_t>(index) < fenster.size() ? fenster[static_cast<size_t>(index)] : nullptr;
}

bool TMainForm::SucheVarianteZuAnlage(TAbstractKomp* anlage, TVarForm*& gefunden) {
  gefunden = nullptr;
  // With several windows on one system the last match wins, which is the lowest in the stack. A
  // null system never matches, not even a window without one.
  for (TVarForm* fenster : Variantenfensterliste())
    if (fenster->Anlage() == anlage && anlage != nullptr) gefunden = fenster;
  return gefunden != nullptr;
}

// With seven windows open an eighth may still be made; with eight the answer is no.
bool TMainForm::NeueVarianteErlaubt() { return AnzahlVarianten() < 8; }

// Control state -----------------------------------------------------------------

void TMainForm::AktualisiereBedienelemente() {
  // Window activations can arrive before the presenter is set and after closing; in both cases
  // manager() must not be used.
  if (m_presenter == nullptr || m_geschlossen) return;
  TAktualisierungssperre sperre(*this);
  const TPfade& p = Pfade();
  TBedienlage lage;
  lage.ProjektOffen = manager().AktuellesProjekt() != nullptr;
  lage.Werkzeugleiste = p.Werkzeugleiste;
  lage.SprachmenueSichtbar = p.SprachmenueSichtbar;
  lage.HandbuchSichtbar = p.HandbuchSichtbar;
  lage.ProjektbaumSichtbar = p.ProjektbaumSichtbar;
  lage.VorgabenInVariante = m_vorgabenSchalter->isChecked();
  const std::vector<TVarForm*> fenster = Variantenfensterliste();
  lage.IrgendeinKind = !fenster.empty() || m_projektbaum;
  for (TVarForm* f : fenster) {
    lage.IrgendeineGeaendert = lage.IrgendeineGeaendert || f->Geaendert();
    lage.IrgendeineBeschaeftigt = lage.IrgendeineBeschaeftigt || f->SimulationLaeuft();
  }
  TVarForm* aktiv = AktiveVariante();
  if (aktiv != nullptr) {
    lage.Aktiv = TKindfenster::Variante;
    lage.AktiveGeaendert = aktiv->Geaendert();
    lage.AktivesWetter = vorgabeEditierbar(aktiv->Anlage(), "Wetter", "TWetter");
    lage.AktiverWarmwasserverbraucher = vorgabeEditierbar(aktiv->Anlage(), "Warmwasserverbraucher",
                                                          "TWarmwasserverbraucher");
    lage.AktiveHeizwaerme = vorgabeEditierbar(aktiv->Anlage(), "HeizwaErme", "THeizwaerme");
  } else if (m_projektbaum && m_mdi->activeSubWindow() == m_projektbaum->parentWidget()) {
    lage.Aktiv = TKindfenster::Projektbaum;
  }
  wendeAn(BerechneBedienzustand(lage), aktiv);
}

void TMainForm::wendeAn(const TBedienzustand& z, TVarForm* aktiv) {
  const auto setze = [this](std::initializer_list<const char*> namen, bool aktivieren) {
    for (const char* name : namen) findChild<QAction*>(name)->setEnabled(aktivieren);
  };
  m_vorgabenSchalter->setEnabled(z.VorgabenschalterAktiv);
  m_werkzeugleiste->setVisible(z.WerkzeugleisteSichtbar);
  m_vorgabenSchalterAktion->setVisible(z.VorgabenschalterSichtbar);
  m_varianten->menuAction()->setVisible(z.VariantenmenueSichtbar);
  m_panel->setVisible(z.PanelSichtbar);
  if (z.AktiveMaximieren && aktiv != nullptr && !aktiv->parentWidget()->isMaximized())
    aktiv->parentWidget()->showMaximized();
  m_sprachen->menuAction()->setVisible(z.SprachmenueSichtbar);
  findChild<QAction*>("BtnSprache")->setVisible(false);
  findChild<QAction*>("MItemHandbuch")->setVisible(z.HandbuchSichtbar);
  for (TVarForm* fenster : Variantenfensterliste()) {
    fenster->ToolBar2->setEnabled(z.MenuesAktiv);
    fenster->AdvToolBar3->setEnabled(z.MenuesAktiv);
  }
  for (QAction* menue : menuBar()->actions()) menue->setEnabled(z.MenuesAktiv);
  m_werkzeugleiste->setEnabled(z.WerkzeugleisteAktiv);
  // While busy the single commands below keep the state they had; the next update that is not busy
  // sets them again.
  if (z.Beschaeftigt) return;

  setze({"MItemNewprojekt", "MItemOpenProjekt", "MItemDeleteProjekt"}, true);
  setze({"MItemSaveProjekt", "BtnSpeichern"}, z.AlleSpeichern);
  setze({"MItemCloseProjekt", "Projektexportieren1", "AllgProjektdaten1"}, z.Projektbefehle);
  setze({"VarianteNeu1", "vari1", "BtnNeu", "BtnOeffnen", "BtnVariantenvergleich", "MItemDeleteVariante"},
        z.Variantenbefehle);
  m_varianten->menuAction()->setEnabled(z.Variantenbefehle);
  setze({"MItemSaveVariante", "Variantespeichern1"}, z.VarianteSpeichern);
  setze({"Varianteduplizieren1", "MMessdatenaufbereiten", "MDatenimport"}, z.VarianteAktiv);
  m_fenstermenue->menuAction()->setEnabled(true);
  findChild<QAction*>("ProjectTreeBtn")->setVisible(z.ProjektbaumSichtbar);
  findChild<QAction*>("Projektbaum1")->setVisible(z.ProjektbaumSichtbar);

  setze({"ClimateBtn"}, z.Klima);
  setze({"DHWBtn"}, z.Warmwasser);
  setze({"HeizwaermebedarfBtn"}, z.Heizwaerme);
  // The panel's buttons follow the same three flags as the actions above, so both ways to a preset
  // are enabled and disabled together.
  findChild<QPushButton*>("btn_basicWW")->setEnabled(z.Warmwasser);
  findChild<QPushButton*>("btn_basicHzg")->setEnabled(z.Heizwaerme);
  findChild<QPushButton*>("AdvGlowButton5")->setEnabled(z.Klima);
  m_vorgaben->menuAction()->setEnabled(z.VorgabenAktiv);
  if (aktiv != nullptr) {
    // Activating a window emits subWindowActivated, which leads back into this update; the test
    // keeps it from going round in circles.
    if (m_mdi->currentSubWindow() != aktiv->parentWidget())
      m_mdi->setActiveSubWindow(static_cast<QMdiSubWindow*>(aktiv->parentWidget()));
    // The presets menu offers the active variant's presets commands: an
    // entry of its own for each, with the variant's caption, tag and
    // visibility, that runs the variant's command while that still exists.
    m_vorgaben->clear();
    // Emptied and refilled at each update with an active variant, or the entries would pile up.
    // Text, object name, data and visibility are copied; whether an entry is enabled or checked is
    // not.
    for (QAction* eintrag : aktiv->Vorgabenmenue->actions()) {
      QAction* kopie = m_vorgaben->addAction(eintrag->text());
      kopie->setObjectName(eintrag->objectName());
      kopie->setData(eintrag->data());
      kopie->setVisible(eintrag->isVisible());
      // The variant's action is the receiver, so Qt cuts the connection when that action is
      // deleted, and an entry left over from a deleted variant window does nothing.
      connect(kopie, &QAction::triggered, eintrag, &QAction::trigger);
    }
  }
}
