/*
 * Edits the general data of a project: name, folder, comment, two sets of contacts and a picture.
 * The dialog works on a reference to the caller's object: showEvent fills the controls from it and
 * Uebernehmen writes them back on OK, so Abbrechen leaves the object unchanged. The picture's name
 * waits in Bilddatei meanwhile, but BildLaden copies a file as soon as it is picked. The free
 * functions derive the folder from the project name and turn picture names into paths.
 */
#include "app/fenster/projektdialoge/projektdatendlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/fenster/dateiwahl.h"
#include "app/fenster/knopfleiste.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/kopieredatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/bildschirmanpassung.h"
#include "foundation/ui/qttext.h"

namespace fs = std::filesystem;

namespace {

// The limit serves both the name's edit and the folder name derived from it.
constexpr size_t MaxProjektname = 50;  // [characters]

bool istOrdner(const std::string& pfad) {
  std::error_code fehler;
  return fs::is_directory(pfad, fehler);
}

// The four-iterator form of equal compares the lengths too, so a file that is just the beginning
// of the other does not match. One that cannot be opened counts as different.
bool gleicherInhalt(const std::string& a, const std::string& b) {
  std::ifstream da(a, std::ios::binary), db(b, std::ios::binary);
  return da && db && std::equal(std::istreambuf_iterator<char>(da), std::istreambuf_iterator<char>(),
                                std::istreambuf_iterator<char>(db), std::istreambuf_iterator<char>());
}

struct TFeld {
  const char* Name;
  const char* Label;
  bool Anrede;  // a choice of salutation instead of an edit
};

// A page of labelled contact fields; each control goes to the place of
// `controls` that `reihenfolge` gives for its field. Returns the page's row,
// in which more can stand beside the fields.
QHBoxLayout* baueKontaktseite(QTabWidget* seiten, const char* titel, const char* seitenname,
                              std::initializer_list<TFeld> felder, std::array<QWidget*, 11>& controls,
                              std::initializer_list<int> reihenfolge) {
  auto* seite = new QWidget(seiten);
  seite->setObjectName(seitenname);
  auto* zeile = new QHBoxLayout(seite);
  auto* feldbereich = new QWidget(seite);
  auto* form = new QFormLayout(feldbereich);
  zeile->addWidget(feldbereich, 1);
  // Fields and positions advance together, so both lists need the same length and each position
  // must be below 11. The order on the page may thus differ from that of the stored texts.
  auto position = reihenfolge.begin();
  for (const TFeld& feld : felder) {
    QWidget* control;
    if (feld.Anrede) {
      auto* auswahl = new QComboBox(feldbereich);
      auswahl->addItems({QString(), QtText(_("Herr")), QtText(_("Frau"))});
      control = auswahl;
    } else {
      control = new QLineEdit(feldbereich);
    }
    control->setObjectName(feld.Name);
    form->addRow(QtText(_(feld.Label)), control);
    controls[static_cast<size_t>(*position++)] = control;
  }
  seiten->addTab(seite, QtText(_(titel)));
  return zeile;
}

std::string textVon(QWidget* control) {
  if (auto* auswahl = qobject_cast<QComboBox*>(control)) return StdText(auswahl->currentText());
  return StdText(static_cast<QLineEdit*>(control)->text());
}

void setzeText(QWidget* control, const std::string& text) {
  if (auto* auswahl = qobject_cast<QComboBox*>(control)) {
    // A stored salutation missing from the list, such as Dr., is added so that it is shown and
    // survives OK. An empty text finds the empty first entry.
    int index = auswahl->findText(QtText(text));
    if (index < 0) {
      auswahl->addItem(QtText(text));
      index = auswahl->count() - 1;
    }
    auswahl->setCurrentIndex(index);
  } else {
    static_cast<QLineEdit*>(control)->setText(QtText(text));
  }
}

}  // namespace

// If the derived name equals the project's own folder apart from case, the own spelling is
// returned and the project keeps its folder. Otherwise a free name is searched under projektpfad:
// with Haus and Haus 1 taken, the name Haus gives Haus 2. An empty result means the name yields no
// folder name, which BTNOKClick rejects.
std::string OrdnernameFuerProjekt(const std::string& name, const std::string& eigenerOrdner,
                                  const std::string& projektpfad) {
  const std::string ordner = GueltigerDateiname(Utf8ErsteZeichen(name, MaxProjektname));
  if (ordner.empty()) return ordner;
  const std::string eigenerName = fs::path(OhnePfadtrenner(eigenerOrdner)).filename().string();
  if (GleichOhneGross(ordner, eigenerName)) return eigenerName;
  if (!istOrdner(FileHelper::CombinePath(projektpfad, ordner))) return ordner;
  for (int nummer = 1;; ++nummer) {
    const std::string kandidat = ordner + " " + std::to_string(nummer);
    if (!istOrdner(FileHelper::CombinePath(projektpfad, kandidat))) return kandidat;
  }
}

std::string BenutzerBilderpfad() { return Pfade().Benutzerpfad + "Images/"; }

// The user's own picture wins over one of the same name in Bilderpfad. The second path is returned
// untested, so its file may not exist.
std::string Projektbildpfad(const std::string& bilddatei) {
  const std::string eigenes = BenutzerBilderpfad() + bilddatei;
  std::error_code fehler;
  return fs::is_regular_file(eigenes, fehler) ? eigenes : Pfade().Bilderpfad + bilddatei;
}

// Returns a bare file name, which Projektbildpfad later turns into a path. A picture directly in
// Bilderpfad is used where it lies; the folders are compared as text, so Bilderpfad has to end in
// a separator.
std::string UebernimmProjektbild(const std::string& quelle) {
  const fs::path pfad(quelle);
  if (MitPfadtrenner(pfad.parent_path().string()) == Pfade().Bilderpfad) return pfad.filename().string();
  std::error_code fehler;
  fs::create_directories(BenutzerBilderpfad(), fehler);
  // The name, else name1, name2, ... as FreierDateiname counts: the first
  // that is free or already holds this very picture.
  for (int nummer = 0;; ++nummer) {
    const std::string name = nummer == 0 ? pfad.filename().string()
                                         : pfad.stem().string() + std::to_string(nummer) + pfad.extension().string();
    const std::string ziel = BenutzerBilderpfad() + name;
    if (!fs::exists(ziel, fehler)) {
      KopiereDatei(quelle, ziel);
      return name;
    }
    // Picking the same picture again makes no second copy, and a file already in the user's folder
    // matches itself. If plan.bmp holds another picture, plan1.bmp is tried next.
    if (gleicherInhalt(quelle, ziel)) return name;
  }
}

// The dialog keeps a reference, so the caller's Projekt must outlive it. Its data reach the
// controls on showing, not here.
TProjektdatenDlg::TProjektdatenDlg(QWidget* eltern, Projekt& projekt) : TNubForm(eltern), projekt(projekt) {
  setObjectName("ProjektdatenDlg");
  setWindowTitle(QtText(_("Allgemeine Projektdaten")));
  auto* spalte = new QVBoxLayout(this);
  m_seiten = new QTabWidget(this);
  m_seiten->setObjectName("PageControl1");
  spalte->addWidget(m_seiten);

  auto* projektseite = new QWidget(m_seiten);
  projektseite->setObjectName("TabProjekt");
  auto* projektform = new QFormLayout(projektseite);
  m_name = new QLineEdit(projektseite);
  m_name->setObjectName("e001");
  m_name->setMaxLength(static_cast<int>(MaxProjektname));
  projektform->addRow(QtText(_("Projektname")), m_name);
  m_ordner = new QLabel(projektseite);
  m_ordner->setObjectName("LBProjOrdner");
  projektform->addRow(QtText(_("Projektordner")), m_ordner);
  m_kommentar = new QPlainTextEdit(projektseite);
  m_kommentar->setObjectName("MemoKommentar");
  projektform->addRow(QtText(_("Kommentar")), m_kommentar);
  m_seiten->addTab(projektseite, QtText(_("Projekt")));
  connect(m_name, &QLineEdit::textChanged, this, [this] { e001Change(); });

  QHBoxLayout* bauzeile = baueKontaktseite(
      m_seiten, N_("Bauvorhaben"), "TabBauvorhaben",
      {{"e011", N_("Bauvorhaben 1"), false}, {"e012", N_("Bauvorhaben 2"), false},
       {"e014", N_("Ansprechpartner"), false}, {"cob013", N_("Anrede"), true}, {"e015", N_("StraSZe"), false},
       {"e016", N_("Land"), false}, {"e017", N_("PLZ"), false}, {"e018", N_("Ort"), false},
       {"e019", N_("Telefon"), false}, {"e020", N_("Telefax"), false}, {"e021", N_("E-MAIL"), false}},
      m_bauvorhaben, {kfName1, kfName2, kfAnsprechpartner, kfAnrede, kfStrasse, kfLand, kfPLZ, kfOrt, kfTelefon,
                      kfTelefax, kfEmail});
  // The picture beside the building project's fields.
  auto* bildgruppe = new QGroupBox(m_seiten);
  bildgruppe->setObjectName("GBBild");
  auto* bildspalte = new QVBoxLayout(bildgruppe);
  m_bild = new QLabel(bildgruppe);
  m_bild->setObjectName("Image2");
  m_bild->setFixedSize(200, 150);
  m_bild->setAlignment(Qt::AlignCenter);
  m_bild->setStyleSheet("background-color: white;");
  bildspalte->addWidget(m_bild);
  auto* laden = new QPushButton(QtText(_("Bild laden")), bildgruppe);
  laden->setObjectName("BtnBildLaden");
  auto* loeschen = new QPushButton(QtText(_("Bild loEschen")), bildgruppe);
  loeschen->setObjectName("BtnBildLoeschen");
  bildspalte->addWidget(laden);
  bildspalte->addWidget(loeschen);
  bildspalte->addStretch();
  // The group was created as a child of the tab widget; addWidget makes it a child of the page
  // that owns this row.
  bauzeile->addWidget(bildgruppe);
  connect(laden, &QPushButton::clicked, this, [this] { BildLaden(); });
  connect(loeschen, &QPushButton::clicked, this, [this] { BildLoeschen(); });

  baueKontaktseite(m_seiten, N_("Planer"), "TabPlaner",
                   {{"e031", N_("Name 1"), false}, {"e032", N_("Name 2"), false},
                    {"e034", N_("Bearbeiter/-in"), false}, {"cob033", N_("Anrede"), true},
                    {"e035", N_("StraSZe"), false}, {"e036", N_("Land"), false}, {"e037", N_("PLZ"), false},
                    {"e038", N_("Ort"), false}, {"e039", N_("Telefon"), false}, {"e040", N_("Telefax"), false},
                    {"e041", N_("E-MAIL"), false}},
                   m_planer, {kfName1, kfName2, kfAnsprechpartner, kfAnrede, kfStrasse, kfLand, kfPLZ, kfOrt, kfTelefon,
                              kfTelefax, kfEmail});

  const auto knoepfe =
      BaueKnopfleiste(*this, *spalte, {{"BTNOK", QtText(_("OK"))}, {"BTNAbbrechen", QtText(_("Abbrechen"))}});
  connect(knoepfe[0], &QPushButton::clicked, this, [this] { BTNOKClick(); });
  connect(knoepfe[1], &QPushButton::clicked, this, &QDialog::reject);
  resize(640, 470);
  FormCreate();
  PasseFormAnBildschirm(*this);
}

// Each showing reloads the project, so edits left from a cancelled round are dropped. Bilddatei
// must be set before ZeigeBild reads it.
void TProjektdatenDlg::showEvent(QShowEvent* ereignis) {
  Anzeigen();
  Bilddatei = projekt.Bauvorhaben.Texte[kfBild];
  ZeigeBild();
  m_seiten->setCurrentIndex(0);
  TNubForm::showEvent(ereignis);
}

void TProjektdatenDlg::Anzeigen() {
  // The name must be set before the folder, because a changed text fires e001Change, which
  // computes a folder name. For a project Haus in folder Haus 1, beside another folder Haus, that
  // would be Haus 2; the next line puts the real folder back.
  m_name->setText(QtText(projekt.Name));
  m_ordner->setText(QtText(fs::path(OhnePfadtrenner(projekt.Ordner)).filename().string()));
  QStringList zeilen;
  for (const std::string& zeile : projekt.Kommentar) zeilen << QtText(zeile);
  m_kommentar->setPlainText(zeilen.join('\n'));
  // The controls lie in the order of Texte, so one index serves both. The picture's name has no
  // control and is handled apart.
  for (size_t i = 0; i < m_bauvorhaben.size(); ++i) {
    setzeText(m_bauvorhaben[i], projekt.Bauvorhaben.Texte[i]);
    setzeText(m_planer[i], projekt.Planer.Texte[i]);
  }
}

void TProjektdatenDlg::Uebernehmen() {
  projekt.Name = StdText(m_name->text());
  // This sets the folder in the object; nothing on the disk is renamed here.
  projekt.Ordner = FileHelper::CombinePath(Pfade().Projektpfad, StdText(m_ordner->text()));
  projekt.Kommentar.clear();
  // split on an empty text returns one empty string, so without this test an empty comment would
  // be stored as one blank line.
  if (!m_kommentar->toPlainText().isEmpty())
    for (const QString& zeile : m_kommentar->toPlainText().split('\n')) projekt.Kommentar.push_back(StdText(zeile));
  for (size_t i = 0; i < m_bauvorhaben.size(); ++i) {
    projekt.Bauvorhaben.Texte[i] = textVon(m_bauvorhaben[i]);
    projekt.Planer.Texte[i] = textVon(m_planer[i]);
  }
  projekt.Bauvorhaben.Texte[kfBild] = Bilddatei;
}

// The derived folder is tested rather than the name, since a typed name may still yield no folder
// name.
void TProjektdatenDlg::BTNOKClick() {
  // Without a name the project would have no folder of its own.
  if (m_ordner->text().isEmpty()) {
    MeldungsDialog(_("Bezeichner darf nicht leer sein."), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  Uebernehmen();
  accept();
}

void TProjektdatenDlg::e001Change() {
  // projekt.Ordner holds the stored folder until OK, so typing that folder's name again brings it
  // back.
  m_ordner->setText(QtText(OrdnernameFuerProjekt(StdText(m_name->text()), projekt.Ordner, Pfade().Projektpfad)));
}

// An empty name, a missing file and an unreadable one all end in a null pixmap, which clears the
// label. A picture is fitted into the 200 x 150 label with its proportions kept: 800 x 400 becomes
// 200 x 100.
void TProjektdatenDlg::ZeigeBild() {
  QPixmap bild;
  if (!Bilddatei.empty()) bild.load(QtText(Projektbildpfad(Bilddatei)));
  if (bild.isNull())
    m_bild->clear();
  else
    m_bild->setPixmap(bild.scaled(m_bild->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TProjektdatenDlg::BildLaden() {
  const std::optional<std::string> datei =
      WaehleDatei(this, "OpenPictureDialog", _("Bild laden"), Pfade().Bilderpfad, _("Bitmaps (*.bmp)"));
  if (!datei) return;
  try {
    // If this throws, the assignment does not happen and the earlier picture stays.
    Bilddatei = UebernimmProjektbild(*datei);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  ZeigeBild();
}

// Just the name is dropped: a copied file stays in the user's folder, and the project keeps its
// picture until OK.
void TProjektdatenDlg::BildLoeschen() {
  Bilddatei.clear();
  ZeigeBild();
}
