#include "plugins/buildinglib/dlg/dlguseprofile.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>

#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/buildinglib/dlg/dlgassignment.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/buildinglib/dlg/profildateiwahl.h"
#include "plugins/buildinglib/dlg/wochentypfelder.h"
#include "plugins/buildinglib/jahresnutzungsbild.h"

namespace {

constexpr int Stundenzeilen = ProfilStunden + 1;  // the header and hours 0 to 23

void fehler(const std::string& text) { MeldungsDialog(text, mtError, mbOKOnly, 0, mbOK); }

bool entwickler() { return Pfade().Qualitaetsmodus; }

// Asks whether the changed profile is to be saved.
bool speichernGefragt() {
  return MeldungsDialog(_("Das Profil hat sich geaEndert. MoEchten Sie es speichern? (Durch Klicken auf \"Nein\" "
                          "werden alle AEnderungen geloEscht.)"),
                        mtWarning, mbYesNo, 0, mbYes) == mrYes;
}

std::string profilname(const TNutzungsprofil& p) { return std::string(p.Name, strnlen(p.Name, sizeof p.Name)); }

void setzeName(TNutzungsprofil& p, const std::string& name) {
  std::memset(p.Name, 0, sizeof p.Name);
  std::memcpy(p.Name, name.data(), std::min<size_t>(name.size(), ProfilNamenslaenge));
}

}  // namespace

TDlgProfil::TDlgProfil(QWidget* eltern) : TNubForm(eltern) {
  setObjectName("DlgProfil");
  setWindowTitle(QtText(_("Verwalten und Anlegen der Profile")));
  try {
    m_einheiten.SetDatei(EinheitenDatei());
  } catch (const std::exception& f) {
    fehler(f.what());
  }
  auto* spalte = new QVBoxLayout(this);
  E_Bezeichner = new QLineEdit(this);
  E_Bezeichner->setObjectName("E_Bezeichner");
  E_Bezeichner->setReadOnly(true);
  spalte->addWidget(E_Bezeichner);

  auto* mitte = new QHBoxLayout;
  ASG_Day = new QTableWidget(Stundenzeilen, 2, this);
  ASG_Day->setObjectName("ASG_Day");
  ASG_Day->horizontalHeader()->hide();
  ASG_Day->verticalHeader()->hide();
  ASG_Day->verticalHeader()->setMinimumSectionSize(18);
  for (int z = 0; z < Stundenzeilen; ++z) ASG_Day->setRowHeight(z, z == 0 ? 32 : 18);
  ASG_Day->setColumnWidth(0, 60);
  ASG_Day->setColumnWidth(1, 90);
  ASG_Day->setFixedWidth(170);
  ASG_Day->setSelectionMode(QAbstractItemView::ContiguousSelection);
  ASG_Day->installEventFilter(this);
  mitte->addWidget(ASG_Day);

  auto* rechts = new QVBoxLayout;
  Chart_Day = new TMalflaeche(this);
  Chart_Day->setObjectName("Chart_Day");
  Chart_Day->setMinimumSize(430, 240);
  Chart_Day->Zeichne = [this](QPainter& maler) {
    const std::string einheit = _(m_umrechnung.EinhStr);
    const QRect r = Chart_Day->rect().adjusted(50, 24, -8, -24);
    maler.fillRect(Chart_Day->rect(), Qt::white);
    maler.drawText(QRect(0, 2, Chart_Day->width(), 20), Qt::AlignCenter,
                   QtText(_("StuEndliche Werte: ") + _(art().Name)));
    const double maximum = Achsenmaximum();
    maler.drawLine(r.bottomLeft(), r.topLeft());
    maler.drawLine(r.bottomLeft(), r.bottomRight());
    maler.drawText(QRect(0, r.top() - 6, 46, 14), Qt::AlignRight, QtText(ZahlAllgemein(maximum, Zahlenformat().Dezimaltrenner, 3)));
    maler.drawText(QRect(0, r.bottom() - 6, 46, 14), Qt::AlignRight, "0");
    maler.save();
    maler.translate(10, r.center().y());
    maler.rotate(-90);
    maler.drawText(QRect(-r.height() / 2, -8, r.height(), 16), Qt::AlignCenter, QtText(_("Werte in ") + einheit));
    maler.restore();
    const double breite = r.width() / double(ProfilStunden);
    const QColor farbe = QtFarbe(Wochentypfarbe(static_cast<uint8_t>(Wochentyp())));
    for (int h = 0; h < ProfilStunden; ++h) {
      const QRect spalte(r.left() + int(h * breite) + 1, 0, std::max(1, int(breite) - 2), 0);
      if (h % 2 == 0)
        maler.drawText(QRect(spalte.left() - 4, r.bottom() + 2, spalte.width() + 8, 14), Qt::AlignCenter,
                       QString::number(h));
      if (maximum <= 0) continue;
      const double angezeigt = ASG_Day->item(h + 1, 1) ? ASG_Day->item(h + 1, 1)->data(Qt::UserRole).toDouble() : 0;
      const int hoehe = int(r.height() * std::clamp(angezeigt / maximum, 0.0, 1.0));
      maler.fillRect(QRect(spalte.left(), r.bottom() - hoehe, spalte.width(), hoehe), farbe);
    }
  };
  rechts->addWidget(Chart_Day);

  auto* wahl = new QGridLayout;
  auto* typen = new QButtonGroup(this);
  const char* typnamen[] = {"RB_WocheA", "RB_WocheB", "RB_WocheC"};
  const char* typtexte[] = {N_("Woche A"), N_("Woche B"), N_("Woche C")};
  QLabel** felder[] = {&P_WocheA, &P_WocheB, &P_WocheC};
  const char* feldnamen[] = {"P_WocheA", "P_WocheB", "P_WocheC"};
  for (int i = 0; i < 3; ++i) {
    Wochentypen[static_cast<size_t>(i)] = new QRadioButton(QtText(_(typtexte[i])), this);
    Wochentypen[static_cast<size_t>(i)]->setObjectName(typnamen[i]);
    typen->addButton(Wochentypen[static_cast<size_t>(i)]);
    *felder[i] = NeuesWochentypfeld(*this, feldnamen[i], static_cast<uint8_t>(i + 1));
    (*felder[i])->setFixedSize(16, 16);
    wahl->addWidget(*felder[i], i, 0);
    wahl->addWidget(Wochentypen[static_cast<size_t>(i)], i, 1);
  }
  auto* tage = new QButtonGroup(this);
  const char* tagnamen[] = {"RB_Montag", "RB_Dienstag", "RB_Mittwoch", "RB_Donnerstag", "RB_Freitag", "RB_Samstag", "RB_Sonntag"};
  const char* tagtexte[] = {N_("Montag"),     N_("Dienstag"), N_("Mittwoch"), N_("Donnerstag"),
                            N_("Freitag"), N_("Samstag"),  N_("Sonntag")};
  for (int i = 0; i < 7; ++i) {
    Wochentage[static_cast<size_t>(i)] = new QRadioButton(QtText(_(tagtexte[i])), this);
    Wochentage[static_cast<size_t>(i)]->setObjectName(tagnamen[i]);
    tage->addButton(Wochentage[static_cast<size_t>(i)]);
    wahl->addWidget(Wochentage[static_cast<size_t>(i)], i % 4, 2 + i / 4);
  }
  rechts->addLayout(wahl);
  connect(typen, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool an) { if (an) fuelle(); });
  connect(tage, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool an) { if (an) fuelle(); });

  PaintBox1 = NeuerJahresstreifen(*this, "PaintBox1", m_profil.Kalender);
  rechts->addWidget(PaintBox1);
  mitte->addLayout(rechts);
  spalte->addLayout(mitte);

  auto* knoepfe = new QGridLayout;
  BtnKopieren = Benannt(new QPushButton(QtText(_("Kopieren")), this), "BtnKopieren");
  BtnTagKopieren = Benannt(new QPushButton(QtText(_("Tag Kopieren")), this), "BtnTagKopieren");
  BtnEinfuegen = Benannt(new QPushButton(QtText(_("EinfuEgen")), this), "BtnEinfuegen");
  HTMLButton1 = Benannt(new QPushButton(QtText(_("Jahresnutzung bearbeiten")), this), "HTMLButton1");
  Btn_LoadProfile = Benannt(new QPushButton(QtText(_("Laden")), this), "Btn_LoadProfile");
  Btn_SaveProfile = Benannt(new QPushButton(QtText(_("Speichern")), this), "Btn_SaveProfile");
  Btn_SaveProfileAs = Benannt(new QPushButton(QtText(_("Speichern unter...")), this), "Btn_SaveProfileAs");
  BtnSaveReadOnly = Benannt(new QPushButton(QtText(_("Speichern SchreibgeschuEtzt")), this), "BtnSaveReadOnly");
  BtnSpeichernNutzung = Benannt(new QPushButton(QtText(_("Speichern Nutzungszeiten")), this), "BtnSpeichernNutzung");
  HB_OK = Benannt(new QPushButton(QtText(_("OK")), this), "HB_OK");
  HB_Cancel = Benannt(new QPushButton(QtText(_("Abbrechen")), this), "HB_Cancel");
  int i = 0;
  for (QPushButton* k : {BtnKopieren, BtnTagKopieren, BtnEinfuegen, HTMLButton1, Btn_LoadProfile, Btn_SaveProfile,
                         Btn_SaveProfileAs, BtnSaveReadOnly, BtnSpeichernNutzung, HB_OK, HB_Cancel}) {
    knoepfe->addWidget(k, i / 6, i % 6);
    ++i;
  }
  spalte->addLayout(knoepfe);
  Btn_SaveProfile->setEnabled(false);

  connect(ASG_Day, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* zelle) { uebernimmZelle(*zelle); });
  connect(ASG_Day, &QTableWidget::itemSelectionChanged, this, [this] { Chart_Day->update(); });
  connect(BtnKopieren, &QPushButton::clicked, this, [this] { Kopieren(); });
  connect(BtnTagKopieren, &QPushButton::clicked, this, [this] { TagKopieren(); });
  connect(BtnEinfuegen, &QPushButton::clicked, this, [this] { if (Einfuegen()) setzeGeaendert(); });
  connect(HTMLButton1, &QPushButton::clicked, this, [this] { HTMLButton1Click(); });
  connect(Btn_LoadProfile, &QPushButton::clicked, this, [this] { Btn_LoadProfileClick(); });
  connect(Btn_SaveProfile, &QPushButton::clicked, this, [this] { Btn_SaveProfileClick(); });
  connect(Btn_SaveProfileAs, &QPushButton::clicked, this, [this] { Btn_SaveProfileAsClick(); });
  connect(BtnSaveReadOnly, &QPushButton::clicked, this, [this] { BtnSaveReadOnlyClick(); });
  connect(BtnSpeichernNutzung, &QPushButton::clicked, this, [this] { BtnSpeichernNutzungClick(); });
  connect(HB_OK, &QPushButton::clicked, this, [this] { HB_OKClick(); });
  connect(HB_Cancel, &QPushButton::clicked, this, [this] { reject(); });
  FormCreate();
}

const TProfilartDaten& TDlgProfil::art() const {
  return Profilarten[std::min<size_t>(m_profil.Art, Profilarten.size() - 1)];
}

int TDlgProfil::Wochentyp() const {
  for (int i = 0; i < 3; ++i)
    if (Wochentypen[static_cast<size_t>(i)]->isChecked()) return i + 1;
  return 0;
}

int TDlgProfil::Wochentag() const {
  for (int i = 0; i < 7; ++i)
    if (Wochentage[static_cast<size_t>(i)]->isChecked()) return i;
  return 0;
}

double& TDlgProfil::wert(int stunde) {
  return m_profil.Werte[(Wochentyp() * ProfilWochentage + Wochentag()) * ProfilStunden + stunde];
}

std::string TDlgProfil::profildatei() const {
  return Profildatei(profilname(m_profil), static_cast<TProfilart>(m_profil.Art));
}

void TDlgProfil::setzeNutzungsprofil(const TNutzungsprofil& profil) {
  m_profil = profil;
  zeigeName();
  fuelle();
}

void TDlgProfil::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  BtnSaveReadOnly->setVisible(entwickler());
  BtnSpeichernNutzung->setVisible(entwickler());
  Wochentage[0]->setChecked(true);
  for (int tag = 0; tag < KalenderTage - 1; ++tag)
    if (const uint8_t typ = m_profil.Kalender[tag]; typ >= 1 && typ <= 3) {
      Wochentypen[typ - 1u]->setChecked(true);
      break;
    }
  ladeGespeichertes();
  setWindowTitle(QtText(_("Nutzungsprofil: ") + _(art().Name)));
  zeigeName();
  fuelle();
}

void TDlgProfil::zeigeName() {
  E_Bezeichner->setText(QtText(profilname(m_profil) + " (" + _(art().Name) + ")" + (m_geaendert ? "*" : "")));
}

void TDlgProfil::fuelle() {
  m_fuellt = true;
  m_einheiten.Umrechnen(art().Einheit, 0.0, false, m_umrechnung);
  const auto kopf = [this](int spalte, const std::string& text) {
    auto* zelle = new QTableWidgetItem(QtText(text));
    zelle->setFlags(Qt::ItemIsEnabled);
    ASG_Day->setItem(0, spalte, zelle);
  };
  kopf(0, _("Stunden"));
  kopf(1, _("Werte in ") + "\n" + _(m_umrechnung.EinhStr));
  for (int h = 0; h < ProfilStunden; ++h) {
    auto* stunde = new QTableWidgetItem(QString::number(h));
    stunde->setFlags(Qt::ItemIsEnabled);
    ASG_Day->setItem(h + 1, 0, stunde);
    TUmrechnung u;
    m_einheiten.Umrechnen(art().Einheit, wert(h), false, u);
    auto* zelle = new QTableWidgetItem(QtText(u.ZahlStr));
    const double angezeigt = (wert(h) - u.OffSet) / u.Faktor;
    zelle->setData(Qt::UserRole, std::isfinite(angezeigt) ? angezeigt : 0.0);
    zelle->setBackground(QColor(0xF0, 0xF0, 0xF0));
    zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    ASG_Day->setItem(h + 1, 1, zelle);
  }
  m_fuellt = false;
  Chart_Day->update();
  PaintBox1->update();
}

double TDlgProfil::Achsenmaximum() const {
  double groesster = 0;
  for (int h = 1; h <= ProfilStunden; ++h)
    if (const QTableWidgetItem* z = ASG_Day->item(h, 1)) groesster = std::max(groesster, z->data(Qt::UserRole).toDouble());
  return 1.1 * groesster;
}

void TDlgProfil::uebernimmZelle(QTableWidgetItem& zelle) {
  if (m_fuellt || zelle.column() != 1 || zelle.row() < 1) return;
  const TProfilartDaten& a = art();
  double basis = m_umrechnung.OffSet;  // what is no number counts as 0 shown
  try {
    basis = EinheitenTextZuWert(StdText(zelle.text()), m_umrechnung.OffSet, m_umrechnung.Faktor);
  } catch (const std::exception&) {
  }
  if (!std::isfinite(basis)) basis = m_umrechnung.OffSet;
  wert(zelle.row() - 1) = std::clamp(basis, a.Minimum, a.Maximum);
  setzeGeaendert();
  fuelle();
}

void TDlgProfil::setzeGeaendert() {
  if (m_geaendert) return;
  m_geaendert = true;
  zeigeName();
  Btn_SaveProfile->setEnabled(m_profil.Beschreibbar != 0);
}

bool TDlgProfil::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt != ASG_Day || ereignis->type() != QEvent::KeyPress) return TNubForm::eventFilter(objekt, ereignis);
  auto& taste = static_cast<QKeyEvent&>(*ereignis);
  const bool enter = taste.key() == Qt::Key_Return || taste.key() == Qt::Key_Enter;
  const bool kopieren = taste.matches(QKeySequence::Copy), einfuegen = taste.matches(QKeySequence::Paste);
  if (!enter && !kopieren && !einfuegen) return false;
  const int zeile = ASG_Day->currentRow();
  if (zeile >= ProfilStunden) return true;
  if (enter) ASG_Day->setCurrentCell(zeile + 1, 1);
  if (kopieren) Kopieren();
  if (einfuegen && Einfuegen()) setzeGeaendert();
  return true;
}

void TDlgProfil::Kopieren() {
  QStringList zeilen;
  for (int z = 1; z <= ProfilStunden; ++z)
    if (ASG_Day->item(z, 1)->isSelected()) zeilen << ASG_Day->item(z, 1)->text();
  QApplication::clipboard()->setText(zeilen.join('\n'));
}

void TDlgProfil::TagKopieren() {
  ASG_Day->clearSelection();
  ASG_Day->setRangeSelected(QTableWidgetSelectionRange(1, 1, ProfilStunden, 1), true);
  Kopieren();
}

bool TDlgProfil::Einfuegen() {
  QString text = QApplication::clipboard()->text();
  while (text.endsWith('\n') || text.endsWith('\r')) text.chop(1);
  const QStringList zeilen = text.split('\n');
  const int erste = std::max(1, ASG_Day->currentRow());
  if (text.isEmpty() || erste + zeilen.size() - 1 > ProfilStunden) return false;
  for (int i = 0; i < zeilen.size(); ++i) {
    QTableWidgetItem* zelle = ASG_Day->item(erste + i, 1);
    zelle->setText(zeilen[i].section('\t', 0, 0).trimmed());  // stores the value, through itemChanged
  }
  fuelle();
  return true;
}

bool TDlgProfil::ladeProfil(const std::string& datei) {
  std::optional<TNutzungsprofil> geladen;
  try {
    geladen = LeseProfildateiDerArt(datei, static_cast<TProfilart>(m_profil.Art));
  } catch (const std::exception& f) {
    fehler(f.what());
    return false;
  }
  if (!geladen) {
    fehler(_("Kein Profil gefunden in dieser Datei!"));
    return false;
  }
  std::memcpy(geladen->Kalender, m_profil.Kalender, sizeof m_profil.Kalender);
  m_profil = *geladen;
  m_geaendert = false;
  Btn_SaveProfile->setEnabled(false);
  zeigeName();
  fuelle();
  return true;
}

void TDlgProfil::Btn_LoadProfileClick() {
  if (m_geaendert && speichernGefragt()) Btn_SaveProfileClick();
  const std::optional<std::string> datei =
      WaehleProfildatei(this, "OpenDialog1", false, _(art().Name) + _(" Profil"), art().Endung);
  if (datei && ladeProfil(*datei)) m_geladenOderGespeichert = true;
}

bool TDlgProfil::zielErlaubt(const std::string& datei) {
  if (datei.empty()) return false;
  std::error_code egal;
  if (!std::filesystem::exists(datei, egal)) return !NurEndung(datei, art().Endung);
  std::optional<TNutzungsprofil> vorhanden;
  try {
    vorhanden = LeseProfildatei(datei);
  } catch (const std::exception& f) {
    fehler(f.what());
    return false;
  }
  if (!vorhanden) return true;
  if (vorhanden->Beschreibbar == 0 && !entwickler()) {
    fehler(_("Dieses Profil ist schreibgeschuEtzt! Um die AEnderungen zu speichern, bitte einen neuen Namen fuEr das "
             "geaEnderte Profil vergeben."));
    return false;
  }
  return profilname(*vorhanden) == profilname(m_profil) ||
         MeldungsDialog(_("Diese Datei enthaElt bereits ein Profil. MoEchten Sie die Inhalte der Datei zu ersetzen?"),
                        mtWarning, mbYesNo, 0, mbYes) == mrYes;
}

std::optional<std::string> TDlgProfil::frageSpeicherziel() {
  for (;;) {
    const std::optional<std::string> gewaehlt =
        WaehleProfildatei(this, "SaveDialog1", true, _(art().Name) + _(" Profil"), art().Endung);
    if (!gewaehlt) return std::nullopt;
    const std::string datei = MitEndung(*gewaehlt, art().Endung);
    if (zielErlaubt(datei)) return datei;
  }
}

bool TDlgProfil::speichere(std::string datei) {
  if (!zielErlaubt(datei)) {
    const std::optional<std::string> anderes = frageSpeicherziel();
    if (!anderes) return false;
    datei = *anderes;
  }
  try {
    SchreibeProfildatei(datei, m_profil);
  } catch (const std::exception& f) {
    fehler(f.what());
    return false;
  }
  Btn_SaveProfile->setEnabled(false);
  if (m_geaendert) m_geladenOderGespeichert = true;
  m_geaendert = false;
  zeigeName();
  return true;
}

void TDlgProfil::Btn_SaveProfileClick() { speichere(profildatei()); }

void TDlgProfil::Btn_SaveProfileAsClick() {
  const std::optional<std::string> datei = frageSpeicherziel();
  if (!datei) return;
  const TNutzungsprofil vorher = m_profil;
  const bool warGeladen = m_geladenOderGespeichert;
  m_profil.Beschreibbar = 1;
  const std::string dateiname = std::filesystem::path(*datei).filename().string();
  setzeName(m_profil, dateiname.substr(0, dateiname.find('.')));
  m_geladenOderGespeichert = true;
  try {
    SchreibeProfildatei(*datei, m_profil);
  } catch (const std::exception& f) {
    m_profil = vorher;
    m_geladenOderGespeichert = warGeladen;
    fehler(f.what());
    return;
  }
  Btn_SaveProfile->setEnabled(false);
  m_geaendert = false;
  zeigeName();
}

void TDlgProfil::BtnSaveReadOnlyClick() {
  m_profil.Beschreibbar = 0;
  Btn_SaveProfileClick();
}

void TDlgProfil::BtnSpeichernNutzungClick() {
  // The name may come from a loaded file: only a plain name in the folder.
  const std::string datei = Jahresnutzungsdatei(GueltigerDateiname(profilname(m_profil)));
  if (datei.empty()) {
    fehler(_("Kein gueltiger Dateiname: ") + profilname(m_profil));
    return;
  }
  TJahreskalender kalender;
  std::memcpy(kalender.data(), m_profil.Kalender, kalender.size());
  try {
    SchreibeJahresnutzung(datei, kalender);
  } catch (const std::exception& f) {
    fehler(f.what());
  }
}

void TDlgProfil::HTMLButton1Click() {
  TDlgAsmnt jahr(this);
  jahr.setzeNutzungsprofil(m_profil);
  if (ZeigeModal(jahr) == mrOk) {
    m_profil = jahr.holeNutzungsprofil();
    m_jahrGeaendert = true;
  }
  PaintBox1->update();
}

void TDlgProfil::HB_OKClick() {
  if (m_geaendert) {
    if (speichernGefragt()) {
      if (m_profil.Beschreibbar == 0 || entwickler())
        Btn_SaveProfileAsClick();
      else
        Btn_SaveProfileClick();
    } else {
      ladeGespeichertes();
    }
  }
  done(m_geaendert || m_geladenOderGespeichert || m_jahrGeaendert ? mrYes : mrOk);
}

void TDlgProfil::ladeGespeichertes() {
  const std::string datei = profildatei();
  std::error_code egal;
  if (!datei.empty() && std::filesystem::exists(datei, egal)) ladeProfil(datei);
}

void TDlgProfil::reject() {
  ladeGespeichertes();
  done(mrAbort);
}
