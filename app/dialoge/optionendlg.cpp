#include "app/dialoge/optionendlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>

#include "app/dialoge/frwetter.h"
#include "foundation/brennstoffe/waehrung.h"
#include "foundation/brennstoffe/wirtschaftlichkeit.h"
#include "foundation/einheiten/einheitensystem.h"
#include "foundation/einstellungen/einstellungen.h"
#include "foundation/einstellungen/lokalisierung.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/bytestrom.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenbibliothek.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/sprachen/sprachen.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/bildschirmanpassung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/einheitenlabels.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"

namespace fs = std::filesystem;

// A numeric edit of the dialog: its name, caption, quantity and limits
// ('.', base units; equal limits: none).
struct TOptionsfeld {
  const char* Name;
  const char* Beschriftung;
  TFormelstring Groesse;
  const char* Minimum;
  const char* Maximum;
  TWertebereich Bereich;
};

namespace {

// A closing text is a few paragraphs; a larger file is not shown [bytes].
constexpr size_t MaxAbschlusstextGroesse = size_t{1} << 20;

constexpr TWertebereich NurPositiv{TWertebereichArt::positiv};

const TOptionsfeld Wirtschaftsfelder[] = {
    {"nLebensdauer", N_("Lebensdauer [Jahre]"), TFormelstring::Pseudoeinheit, "0", "100", StandardWertebereich},
    {"nKapitalzins", N_("Kapitalzins [%]"), TFormelstring::Pseudoeinheit, "0", "1000", StandardWertebereich},
    {"nInvestitionen_kw", N_("spez. Investitionen"), TFormelstring::KehrwertF, "0", "0", StandardWertebereich},
    {"EStromkosten", N_("spez. Stromkosten"), TFormelstring::KehrwertEbren, "0", "0", StandardWertebereich},
};
const TOptionsfeld Preissteigerungsfelder[] = {
    {"nPS_Energiebezug", N_("Energiebezug [%]"), TFormelstring::Pseudoeinheit, "0", "1000", StandardWertebereich},
    {"nPS_Wartung", N_("Betriebskosten [%]"), TFormelstring::Pseudoeinheit, "0", "1000", StandardWertebereich},
};
const TOptionsfeld Assistentfelder[] = {
    {"NKWfeb", N_("Februar"), TFormelstring::Temperatur, "5", "35", NurPositiv},
    {"NkWAug", N_("August"), TFormelstring::Temperatur, "5", "35", NurPositiv},
    {"NWWTemp", N_("Warmwasser-Solltemperatur"), TFormelstring::Temperatur, "40", "70", NurPositiv},
    {"Nverbr_pro_person", N_("Verbrauch pro Tag und Person"), TFormelstring::Fluessigkeiten, "0.001", "250", NurPositiv},
    {"NDeckungWW", N_("Deckung Warmwasser"), TFormelstring::Prozent, "0.05", "0.85", NurPositiv},
    {"NDeckungges", N_("Gesamtdeckung"), TFormelstring::Prozent, "0.01", "0.5", NurPositiv},
};

// The unit labels of the two prices keep the names the dialog gives them.
const char* einheitenlabel(std::string_view feld) {
  return feld == "nInvestitionen_kw" ? "Label18" : feld == "EStromkosten" ? "Label17" : "";
}

template <typename T>
T* mitName(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QWidget* neueSeite(QTabWidget& seiten, const char* name, const char* titel) {
  auto* seite = mitName(new QWidget(&seiten), name);
  seiten.addTab(seite, QtText(Uebersetze(titel)));
  return seite;
}

// A closing text as the dialog shows it; one that cannot be read shows as
// empty.
std::string liesAbschlusstext(const std::string& datei) {
  try {
    return LeseTextdatei(datei, MaxAbschlusstextGroesse).value_or(std::string());
  } catch (const QuelException&) {
    return {};
  }
}

bool istDatei(const std::string& datei) {
  std::error_code fehler;
  return fs::is_regular_file(datei, fehler);
}

// The user's closing text and the shipped one.
std::string eigeneAbschlussdatei() { return ProgrammBenutzerOrdner() + "/disclaimer.txt"; }

// The identity record at the head of a component file; false when the file
// is shorter.
bool liesKennung(const std::string& datei, TKomponentenKennung& kennung) {
  return LeseDateianfang(datei, &kennung, sizeof kennung);
}

}  // namespace

TOptionenDlg::TOptionenDlg(QWidget* eltern, TPfade& pfade, TOptionenHost host)
    : TNubForm(eltern), m_pfade(pfade), m_host(std::move(host)) {
  setObjectName(QStringLiteral("TOptionenDlg"));
  setWindowTitle(QtText(_("Voreinstellungen")));
  try {
    m_einheiten.SetDatei(EinheitenDatei());
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
  auto* spalte = new QVBoxLayout(this);
  m_seiten = mitName(new QTabWidget(this), "PageControl1");
  spalte->addWidget(m_seiten, 1);
  baueWirtschaftlichkeit();
  baueBericht();
  baueKlima();
  baueAssistent();
  baueEinheiten();
  baueUpdate();
  baueLokalisierung();

  const TKnopfleiste unten = BaueKnopfleiste(*this);
  spalte->addWidget(unten.Panel);
  connect(unten.OK, &QPushButton::clicked, this, [this] { OkBtnClick(); });
  connect(unten.Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  resize(780, 480);
  SetzeLogoDatei("");
  FormCreate();
  PasseFormAnBildschirm(*this);
}

TOptionenDlg::~TOptionenDlg() = default;

TNEdit* TOptionenDlg::neuesFeld(QGridLayout& raster, const TOptionsfeld& feld) {
  const int reihe = raster.rowCount();
  QWidget* eltern = raster.parentWidget();
  auto* beschriftung = new QLabel(QtText(Uebersetze(feld.Beschriftung)), eltern);
  auto* edit = mitName(new TNEdit(eltern), feld.Name);
  auto* einheit = mitName(new QLabel(eltern), einheitenlabel(feld.Name));
  edit->SetAEinheiten(&m_einheiten);
  edit->SetALabTxt(beschriftung);
  // A plain number has its unit in its caption.
  if (feld.Groesse != TFormelstring::Pseudoeinheit) edit->SetALabEnht(einheit);
  edit->SetAFormelZeichen(feld.Groesse);
  edit->SetAWerteB(feld.Bereich);
  edit->SetAMinimum(feld.Minimum);
  edit->SetAMaximum(feld.Maximum);
  edit->setMaximumWidth(90);
  raster.addWidget(beschriftung, reihe, 0);
  raster.addWidget(edit, reihe, 1);
  raster.addWidget(einheit, reihe, 2);
  raster.setColumnStretch(2, 1);
  m_felder.push_back(edit);
  return edit;
}

TNEdit* TOptionenDlg::Feld(std::string_view name) const {
  for (TNEdit* edit : m_felder)
    if (edit->objectName() == QtText(name)) return edit;
  return nullptr;
}

void TOptionenDlg::baueWirtschaftlichkeit() {
  QWidget* seite = neueSeite(*m_seiten, "TabSheetWirtschaftlichkeit", N_("Wirtschaftlichkeit"));
  auto* spalte = new QVBoxLayout(seite);
  auto* hinweis = mitName(new QLabel(seite), "Label2");
  hinweis->setWordWrap(true);
  spalte->addWidget(hinweis);
  auto* felder = new QGridLayout;
  spalte->addLayout(felder);
  for (const TOptionsfeld& feld : Wirtschaftsfelder) neuesFeld(*felder, feld);
  auto* gruppe = new QGroupBox(QtText(_("JaEhrliche Preissteigerungsrate ")), seite);
  auto* preise = new QGridLayout(gruppe);
  for (const TOptionsfeld& feld : Preissteigerungsfelder) neuesFeld(*preise, feld);
  spalte->addWidget(gruppe);
  spalte->addStretch(1);
  // The two prices show the currency per unit of the user's table.
  Feld("nInvestitionen_kw")
      ->SetOnCalculate([](double, const std::string&, std::string&, std::string& einheit, double&, double&) {
        einheit = ErsetzeWaehrung(" DM") + "/" + Uebersetze(einheit);
      });
  Feld("EStromkosten")->SetOnCalculate([](double, const std::string&, std::string&, std::string& einheit, double&,
                                          double&) { einheit = ErsetzeWaehrung(" DM") + "/" + einheit; });
}

void TOptionenDlg::baueBericht() {
  QWidget* seite = neueSeite(*m_seiten, "TabSheetProjektbericht", N_("Projektbericht"));
  auto* spalte = new QVBoxLayout(seite);
  m_berichtseiten = mitName(new QTabWidget(seite), "PageControl2");
  spalte->addWidget(m_berichtseiten);

  QWidget* kopf = neueSeite(*m_berichtseiten, "TabSheetKopfzeile", N_("Kopfzeile"));
  auto* raster = new QGridLayout(kopf);
  m_zeile1 = mitName(new QLineEdit(kopf), "Zeile1");
  m_zeile2 = mitName(new QLineEdit(kopf), "Zeile2");
  for (QLineEdit* z : {m_zeile1, m_zeile2}) z->setMaxLength(40);
  raster->addWidget(new QLabel(QtText(_("Zeile 1 (z.B. Name)")), kopf), 0, 0);
  raster->addWidget(m_zeile1, 0, 1, 1, 2);
  raster->addWidget(new QLabel(QtText(_("Zeile 2 (z.B. Firma)")), kopf), 1, 0);
  raster->addWidget(m_zeile2, 1, 1, 1, 2);
  m_deckblatt = mitName(new QCheckBox(QtText(_("Deckblatt anzeigen")), kopf), "CheckBoxdeckblatt");
  m_logoAnzeigen = mitName(new QCheckBox(QtText(_("Logo anzeigen")), kopf), "CBLogo");
  m_pictavo = mitName(new QCheckBox(QtText(_("Pictavo im Bericht einbinden")), kopf), "CheckBox1");
  m_logoLaden = mitName(new QPushButton(QtText(_("Logo laden")), kopf), "btnfirmenlogo");
  m_logoLoeschen = mitName(new QPushButton(QtText(_("Logo loEschen")), kopf), "BitBtn1");
  m_logo = mitName(new QLabel(kopf), "Image1");
  m_logo->setFixedSize(200, 90);
  m_logo->setAlignment(Qt::AlignCenter);
  m_logo->setFrameShape(QFrame::Box);
  raster->addWidget(m_deckblatt, 2, 0);
  raster->addWidget(m_logoAnzeigen, 3, 0);
  raster->addWidget(m_logo, 3, 1, 3, 1);
  raster->addWidget(m_logoLaden, 3, 2);
  raster->addWidget(m_logoLoeschen, 4, 2);
  raster->addWidget(m_pictavo, 6, 0, 1, 3);
  raster->setRowStretch(7, 1);
  connect(m_logoAnzeigen, &QCheckBox::clicked, this, [this] { CBLogoClick(); });
  connect(m_logoLaden, &QPushButton::clicked, this, [this] { btnfirmenlogoClick(); });
  connect(m_logoLoeschen, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

  QWidget* text = neueSeite(*m_berichtseiten, "TabSheetAbschlusstext", N_("AbschliesZender Text"));
  auto* textspalte = new QVBoxLayout(text);
  m_standardtext = mitName(new QRadioButton(text), "RB_DisclaimerQUEL");
  m_eigenerText = mitName(new QRadioButton(QtText(_("Eigener Text")), text), "RB_DisclaimerOwnText");
  m_abschlusstext = mitName(new QPlainTextEdit(text), "Memo1");
  textspalte->addWidget(m_standardtext);
  textspalte->addWidget(m_eigenerText);
  textspalte->addWidget(m_abschlusstext, 1);
  for (QRadioButton* k : {m_standardtext, m_eigenerText})
    connect(k, &QRadioButton::clicked, this, [this] { RGdisclaimerClick(); });

  QWidget* sprache = neueSeite(*m_berichtseiten, "TabSheetSprache", N_("Sprache"));
  auto* sprachspalte = new QVBoxLayout(sprache);
  m_abwSprache = mitName(new QCheckBox(QtText(_("abweichende Sprache fuEr den Projektbericht")), sprache),
                         "CheckBoxAbwSprache");
  m_berichtssprache = mitName(new QComboBox(sprache), "UniHTMLCombobox1");
  m_sprachliste = mitName(new QComboBox(sprache), "ComboBoxAbwSprache");
  sprachspalte->addWidget(m_abwSprache);
  sprachspalte->addWidget(m_berichtssprache);
  sprachspalte->addWidget(m_sprachliste);
  sprachspalte->addStretch(1);
  connect(m_abwSprache, &QCheckBox::clicked, this, [this] { CheckBoxAbwSpracheClick(); });
  connect(m_berichtssprache, &QComboBox::activated, this, [this] { UniHTMLCombobox1Change(); });
  connect(m_berichtseiten, &QTabWidget::currentChanged, this, [this, sprache](int) {
    if (m_berichtseiten->currentWidget() == sprache) TabSheetSpracheEnter();
  });
}

void TOptionenDlg::baueKlima() {
  QWidget* seite = neueSeite(*m_seiten, "TabSheetKlimadatensatz", N_("Klimadatensatz"));
  auto* spalte = new QVBoxLayout(seite);
  m_wetter = new TFRwetter(seite);
  spalte->addWidget(m_wetter);
  m_klimaAnzeige = mitName(new QLabel(QtText(_("Klimadatensatz")), seite), "LabelKlimaAnzeige");
  m_klimadatei = mitName(new QLabel(seite), "LabelKlimadatei");
  spalte->addWidget(m_klimaAnzeige);
  spalte->addWidget(m_klimadatei);
  spalte->addStretch(1);
  disconnect(m_wetter->HTMLButton5, nullptr, m_wetter, nullptr);
  connect(m_wetter->HTMLButton5, &QPushButton::clicked, this, [this] { FRwetter1btnauswaehlenClick(); });
  connect(m_wetter->EWetterdatensatz, &QLineEdit::textChanged, this,
          [this](const QString& text) { m_klimadatei->setText(text); });
}

void TOptionenDlg::baueAssistent() {
  QWidget* seite = neueSeite(*m_seiten, "TabSheetAssistent", N_("Auslegungsassistent"));
  auto* spalte = new QVBoxLayout(seite);
  auto* kollektor = new QGroupBox(QtText(_("Standard-Kollektor")), seite);
  auto* raster = new QGridLayout(kollektor);
  raster->addWidget(new QLabel(QtText(_("Hersteller:")), kollektor), 0, 0);
  raster->addWidget(new QLabel(QtText(_("Typ:")), kollektor), 1, 0);
  m_kollektorHersteller = mitName(new QLabel(kollektor), "LabelKollektorHersteller");
  m_kollektorTyp = mitName(new QLabel(kollektor), "LabelKollektorTyp");
  raster->addWidget(m_kollektorHersteller, 0, 1);
  raster->addWidget(m_kollektorTyp, 1, 1);
  auto* waehlen = mitName(new QPushButton(QtText(_("AuswaEhlen")), kollektor), "HTMLButton4");
  raster->addWidget(waehlen, 0, 2, 2, 1);
  raster->setColumnStretch(1, 1);
  connect(waehlen, &QPushButton::clicked, this, [this] { btnauswaehlen1Click(); });
  spalte->addWidget(kollektor);
  auto* werte = new QGroupBox(QtText(_("Kaltwassertemperatur")), seite);
  auto* felder = new QGridLayout(werte);
  for (const TOptionsfeld& feld : Assistentfelder) m_assistentfelder.push_back(neuesFeld(*felder, feld));
  spalte->addWidget(werte);
  spalte->addStretch(1);
}

void TOptionenDlg::baueEinheiten() {
  QWidget* seite = neueSeite(*m_seiten, "TabSheetEinheiten", N_("Einheiten"));
  auto* spalte = new QVBoxLayout(seite);
  auto* gruppe = mitName(new QGroupBox(QtText(_("Einheiten")), seite), "GB_EinheitenQUEL");
  auto* raster = new QGridLayout(gruppe);
  m_einheitenNutzer = mitName(new QRadioButton(QtText(_("Nutzerdefiniert")), gruppe), "RB_EinheitenNutzer");
  m_einheitenSI = mitName(new QRadioButton(QtText(_("SI Einheiten")), gruppe), "RB_EinheitenSI");
  m_einheitenUS = mitName(new QRadioButton(QtText(_("US Einheiten")), gruppe), "RB_EinheitenUS");
  m_einheitenDefinieren =
      mitName(new QPushButton(QtText(_("Einheiten definieren")), gruppe), "BtnSelfDefEinheiten");
  auto* standard = mitName(new QPushButton(QtText(_("Quelvo Standard laden")), gruppe), "Btnqueldefladen");
  raster->addWidget(m_einheitenNutzer, 0, 0);
  raster->addWidget(m_einheitenDefinieren, 0, 1);
  raster->addWidget(standard, 0, 2);
  raster->addWidget(m_einheitenSI, 1, 0);
  raster->addWidget(m_einheitenUS, 2, 0);
  raster->setColumnStretch(3, 1);
  m_einheitenAnzeige = mitName(new QLabel(QtText(_("Einheitensystem")), seite), "LabelEinheitenAnzeige");
  spalte->addWidget(gruppe);
  spalte->addWidget(m_einheitenAnzeige);
  spalte->addStretch(1);
  for (QRadioButton* k : {m_einheitenNutzer, m_einheitenSI, m_einheitenUS})
    connect(k, &QRadioButton::clicked, this, [this] { RadioGroup1Click(); });
  connect(m_einheitenDefinieren, &QPushButton::clicked, this, [this] { BtnSelfDefEinheitenClick(); });
  connect(standard, &QPushButton::clicked, this, [this] { BtnqueldefladenClick(); });
}

void TOptionenDlg::baueUpdate() {
  QWidget* seite = neueSeite(*m_seiten, "TabSheetUpdate", N_("Update-UEberpruEfung"));
  auto* raster = new QGridLayout(seite);
  m_automatisch = mitName(new QCheckBox(QtText(_("automatisch 1x pro Tag bei Programmstart ")), seite),
                          "CHK_AutomaticInternetUpdate");
  m_proxy = mitName(new QCheckBox(QtText(_("Proxy verwenden")), seite), "CHK_UpdateUseProxy");
  m_proxyAdresse = mitName(new QLineEdit(seite), "ED_UpdateProxy");
  m_proxyPort = mitName(new TAdvNEdit(seite), "ED_UpdateProxyPort");
  m_proxyPort->SetAACaptionlabeltext(_("Port"));
  m_proxyPort->SetAAZahlentyp(TInteger);
  m_proxyPort->SetAAWerteB(StandardWertebereich);
  m_proxyPort->SetAAMinimum("0");
  m_proxyPort->SetAAMaximum("9999");
  m_proxyPort->SetAAMaxLength(5);
  m_proxyPort->SetAAEditleft(60);
  auto* jetzt = mitName(new QPushButton(QtText(_("Jetzt pruEfen...")), seite), "BT_UpdateNow");
  raster->addWidget(m_automatisch, 0, 0, 1, 2);
  raster->addWidget(m_proxy, 1, 0, 1, 2);
  raster->addWidget(m_proxyAdresse, 2, 0);
  raster->addWidget(m_proxyPort, 2, 1);
  raster->addWidget(jetzt, 3, 0);
  raster->setRowStretch(4, 1);
  raster->setColumnStretch(0, 1);
  connect(m_proxy, &QCheckBox::clicked, this, [this] { CHK_UpdateUseProxyClick(); });
  connect(jetzt, &QPushButton::clicked, this, [this] { BT_UpdateNowClick(); });
}

void TOptionenDlg::baueLokalisierung() {
  QWidget* seite = neueSeite(*m_seiten, "TabSheetLokalisierung", N_("Lokalisierung"));
  auto* spalte = new QVBoxLayout(seite);
  m_lokalisierung = mitName(new QComboBox(seite), "ComboBoxLocalization");
  m_usEinheiten = mitName(new QLabel(seite), "LabelUSUnits");
  m_enev = mitName(new QCheckBox(QtText(_("EnEV anzeigen")), seite), "CheckBoxENEV");
  m_assistentSichtbar = mitName(new QCheckBox(QtText(_("Assistent anzeigen")), seite), "CheckBoxAssistent");
  m_anteiligeEnergie = mitName(new QCheckBox(QtText(_("Anteilige Energieeinsparung anzeigen")), seite),
                               "CheckBoxAnteiligeEnergie");
  auto* brennstoff = new QGroupBox(QtText(_("Brennstoff")), seite);
  auto* brennstoffspalte = new QVBoxLayout(brennstoff);
  m_hu = mitName(new QRadioButton(QtText(_("Bezogen auf Heizwert Hu")), brennstoff), "RB_BrennstoffHu");
  m_ho = mitName(new QRadioButton(QtText(_("Bezogen auf Brennwert Ho")), brennstoff), "RB_BrennstoffHo");
  brennstoffspalte->addWidget(m_hu);
  brennstoffspalte->addWidget(m_ho);
  m_heizwaerme = mitName(new QGroupBox(seite), "GB_Heizwaermebedarf");
  auto* heizspalte = new QVBoxLayout(m_heizwaerme);
  m_waermestrom = mitName(new QRadioButton(QtText(_("WaErmestrombedarf")), m_heizwaerme), "RB_Waermestrombedarf");
  m_jahresheizwaerme =
      mitName(new QRadioButton(QtText(_("JahresheizwaErmebedarf")), m_heizwaerme), "RB_Jahresheizwaermebedarf");
  heizspalte->addWidget(m_waermestrom);
  heizspalte->addWidget(m_jahresheizwaerme);
  for (QWidget* w : std::initializer_list<QWidget*>{m_lokalisierung, m_usEinheiten, m_enev, m_assistentSichtbar,
                                                    m_anteiligeEnergie, brennstoff, m_heizwaerme})
    spalte->addWidget(w);
  spalte->addStretch(1);
}

void TOptionenDlg::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  FormShow();
}

std::string TOptionenDlg::StandardAbschlusstext() {
  return Format(_("Die Berechnungen wurden mit dem Simulationsprogramm fuEr thermische Solaranlagen %s durchgefuEhrt. "),
                {ProgrammTitel()}) +
         _("Die Ergebnisse sind durch eine mathematische Modellrechnung mit einer variablen Zeitschrittweite von max. 6 "
           "Minuten ermittelt worden. ") +
         _("Die tatsaEchlichen ErtraEge koEnnen aufgrund von Schwankungen des Wetters, des Verbrauchs und anderen "
           "Faktoren davon abweichen. ") +
         _("Das obige Anlagenschema ersetzt keine fachtechnische Planung der Solaranlage.");
}

void TOptionenDlg::FormShow() {
  TNubForm::FormShow();
  if (m_gezeigt) return;
  m_gezeigt = true;
  findChild<QLabel*>("Label2")->setText(QtText(ErsetzeWaehrung(
      _("Diese Werte koEnnen in dem Dialog der Wirtschaftlichkeitsberechnung als Standardwerte geladen werden."))));
  m_standardtext->setText(QtText(ProgrammName() + " - " + _("Standardtext")));
  LadeEinstellungen();
  m_seiten->setTabVisible(m_seiten->indexOf(findChild<QWidget*>("TabSheetAssistent")), !m_pfade.AssistentVerborgen);
  // The edits of a hidden page pass every check, as a disabled edit does.
  for (TNEdit* edit : m_assistentfelder) edit->setEnabled(!m_pfade.AssistentVerborgen);
  FuelleSprachlisten();
  m_wetter->Vorbereiten(false);
  m_heizwaerme->hide();

  const TIniDatei ini(ProgrammIniDatei());
  m_automatisch->setChecked(ini.LiesBool("Update", "AutomaticInternetUpdate", true));
  m_proxy->setChecked(ini.LiesBool("Update", "UpdateUseProxy", false));
  m_proxyAdresse->setText(QtText(ini.LiesString("Update", "UpdateProxyURL", "")));
  m_proxyPort->SetWert(ini.LiesInteger("Update", "UpdateProxyPorg", 0));
  CHK_UpdateUseProxyClick();

  m_lokalisierung->clear();
  for (const char* name : Lokalisierungsnamen) m_lokalisierung->addItem(QtText(Uebersetze(name)));
  m_lokalisierung->setCurrentIndex(ini.SektionVorhanden("Localization") ? m_pfade.Lokalisierung : 0);
  m_enev->setChecked(ini.LiesBool("Localization", "ENEV_visible", true));
  m_assistentSichtbar->setChecked(ini.LiesBool("Localization", "Assi_visible", true));
  m_anteiligeEnergie->setChecked(ini.LiesBool("Localization", "AnteiligeEnergie_visible", true));

  m_einheitenAnzeige->setText(QtText(MitDoppelpunktAnsi(StdText(m_einheitenAnzeige->text()))));
  m_klimaAnzeige->setText(QtText(MitDoppelpunktAnsi(StdText(m_klimaAnzeige->text()))));
  m_sprachliste->setEnabled(false);
  m_sprachliste->setVisible(m_pfade.Qualitaetsmodus);
  if (m_updateSeite) m_seiten->setCurrentWidget(findChild<QWidget*>("TabSheetUpdate"));
  m_klimadatei->hide();
  m_klimaAnzeige->hide();
}

void TOptionenDlg::LadeEinstellungen() {
  const std::string datei = ProgrammIniDatei();
  {
    const TIniDatei ini(datei);
    const TWirtschaftlichkeitsvorgaben vorgaben = LeseWirtschaftlichkeitsvorgaben();
    Feld("nLebensdauer")->SetWert(vorgaben.Lebensdauer);
    Feld("nKapitalzins")->SetWert(vorgaben.Kapitalzins);
    Feld("nInvestitionen_kw")->SetWert(vorgaben.InvestitionSpezifisch);
    Feld("EStromkosten")->SetWert(vorgaben.Strompreis);
    Feld("nPS_Energiebezug")->SetWert(vorgaben.PreissteigerungEnergie);
    Feld("nPS_Wartung")->SetWert(vorgaben.PreissteigerungBetrieb);
    SetzeLogoDatei(ini.LiesString("Drucken", "Firmenlogo", ""));
    SetzeLogoAnzeigen(ini.LiesBool("Drucken", "FirmenlogoAnzeigen", true));
    m_pictavo->setChecked(ini.LiesBool("Drucken", "Pictavoactiv", true));
    std::string zeile1, zeile2;
    LeseKopfzeilenAusIni(&ini, zeile1, zeile2);
    m_zeile1->setText(QtText(zeile1));
    m_zeile2->setText(QtText(zeile2));
    Einheitensystem = ini.LiesInteger("Einheiten", "WertArt", 0);
    ZeigeEinheitensystem();
    (ini.LiesBool("Einheiten", "referenzAufHu", true) ? m_hu : m_ho)->setChecked(true);
    const bool eigener = ini.LiesBool("Disclaimer", "DisclaimerText", false);
    (eigener ? m_eigenerText : m_standardtext)->setChecked(true);
    if (ini.LiesString("Disclaimer", "Text", "").empty()) {
      m_standardtext->setChecked(true);
      try {
        IniSchreibeString(datei, "Disclaimer", "Text", StandardAbschlusstext());
      } catch (const std::exception& fehler) {
        DebugMeldung(fehler.what());
      }
    }
    ZeigeAbschlusstext();
    m_deckblatt->setChecked(ini.LiesBool("Drucken", "Deckblatt", false));
    (ini.LiesInteger("Eingaben", "HeizwaErme", 0) != 0 ? m_jahresheizwaerme : m_waermestrom)->setChecked(true);
  }
  m_wetter->LadeVorgabe(datei);
  TAssistentVorgaben assistent;
  try {
    assistent = LeseAssistentWerte();
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("Assistent: ") + fehler.what());
  }
  zeigeKollektor(AssistentKollektorDatei());
  Feld("NKWfeb")->SetWert(assistent.KWFeb);
  Feld("NkWAug")->SetWert(assistent.KWAug);
  Feld("NWWTemp")->SetWert(assistent.WWTemp);
  Feld("Nverbr_pro_person")->SetWert(assistent.verbr_pro_person);
  Feld("NDeckungWW")->SetWert(assistent.DeckungWW);
  Feld("NDeckungges")->SetWert(assistent.Deckungges);
  UebersetzeEinheitenlabels(*this);
}

void TOptionenDlg::zeigeKollektor(const std::string& datei) {
  TKomponentenKennung kennung{};
  const bool gelesen = liesKennung(datei, kennung);
  m_kollektorHersteller->setText(gelesen ? QtText(Uebersetze(kennung.Hersteller.str())) : QString());
  m_kollektorTyp->setText(gelesen ? QtText(Uebersetze(kennung.Typ.str())) : QString());
}

bool TOptionenDlg::PruefeEingaben() {
  for (TNEdit* edit : m_felder)
    if (!PruefeNEdit(*edit, true)) return false;
  return true;
}

void TOptionenDlg::SpeichereEinstellungen() {
  const std::string datei = ProgrammIniDatei();
  {
    TIniDatei ini(datei);
    ini.SammleAenderungen();
    TWirtschaftlichkeitsvorgaben vorgaben;
    vorgaben.Lebensdauer = Feld("nLebensdauer")->GetWert();
    vorgaben.Kapitalzins = Feld("nKapitalzins")->GetWert();
    vorgaben.InvestitionSpezifisch = Feld("nInvestitionen_kw")->GetWert();
    vorgaben.Strompreis = Feld("EStromkosten")->GetWert();
    vorgaben.PreissteigerungEnergie = Feld("nPS_Energiebezug")->GetWert();
    vorgaben.PreissteigerungBetrieb = Feld("nPS_Wartung")->GetWert();
    for (const TVorgabeSchluessel& s : WirtschaftlichkeitsSchluessel)
      ini.SchreibeFloat(WirtschaftlichkeitSektion, s.Schluessel, vorgaben.*s.Feld);
    ini.SchreibeString("Drucken", "Firmenlogo", m_logodatei);
    ini.SchreibeBool("Drucken", "FirmenlogoAnzeigen", m_logoAnzeigen->isChecked());
    ini.SchreibeBool("Drucken", "PictavoActiv", m_pictavo->isChecked());
    ini.SchreibeString("Drucken", "Zeile1", StdText(m_zeile1->text()));
    ini.SchreibeString("Drucken", "Zeile2", StdText(m_zeile2->text()));
    ini.SchreibeInteger("Einheiten", "WertArt", Einheitensystem);
    const bool eigener = m_eigenerText->isChecked();
    ini.SchreibeBool("Disclaimer", "DisclaimerText", eigener);
    // The value is one line; the report reads an own text from its file.
    std::string text = StdText(m_abschlusstext->toPlainText());
    for (char& c : text)
      if (c == '\n' || c == '\r') c = ' ';
    ini.SchreibeString("Disclaimer", "Text", text);
    ini.SchreibeBool("Drucken", "Deckblatt", m_deckblatt->isChecked());
    ini.SchreibeBool("Update", "AutomaticInternetUpdate", m_automatisch->isChecked());
    ini.SchreibeBool("Update", "UpdateUseProxy", m_proxy->isChecked());
    ini.SchreibeString("Update", "UpdateProxyURL", StdText(m_proxyAdresse->text()));
    if (m_proxyPort->PruefeEingabe(true))
      ini.SchreibeInteger("Update", "UpdateProxyPorg", static_cast<int32_t>(std::nearbyint(m_proxyPort->GetWert())));
    ini.SchreibeBool("Languages", "PB_AbwSprache", m_abwSprache->isChecked());
    if (m_abwSprache->isChecked() && m_sprachliste->currentIndex() >= 0) {
      const std::string gewaehlt = StdText(m_sprachliste->currentData().toString());
      const std::string gespeichert = LeseBerichtssprache();
      const std::string gezeigt = gespeichert.empty() ? m_pfade.Sprache : gespeichert;
      if (gewaehlt != gezeigt) ini.SchreibeString("Languages", "langprojectreport", gewaehlt);
    }
    ini.SchreibeBool("Einheiten", "referenzAufHu", m_hu->isChecked());
    ini.SchreibeInteger("Eingaben", "HeizwaErme", m_waermestrom->isChecked() ? 0 : 1);
    ini.SchreibeBool("Localization", "ENEV_visible", m_enev->isChecked());
    ini.SchreibeBool("Localization", "Assi_visible", m_assistentSichtbar->isChecked());
    ini.SchreibeBool("Localization", "AnteiligeEnergie_visible", m_anteiligeEnergie->isChecked());
    ini.Speichern();
    if (eigener) SchreibeDateiSicher(eigeneAbschlussdatei(), StdText(m_abschlusstext->toPlainText()));
  }
  m_pfade.Lokalisierung = static_cast<uint8_t>(std::max(0, m_lokalisierung->currentIndex()));
  SchreibeLokalisierung(datei);
  m_pfade.EnevSichtbar = m_enev->isChecked();
  m_pfade.AssistentVerborgen = !m_assistentSichtbar->isChecked();
  m_pfade.AnteiligeEnergieSichtbar = m_anteiligeEnergie->isChecked();
  m_wetter->SpeichereVorgabe(datei);
  TAssistentVorgaben assistent;
  assistent.Kollektordatei = AssistentKollektorDatei();
  assistent.KWFeb = Feld("NKWfeb")->GetWert();
  assistent.KWAug = Feld("NkWAug")->GetWert();
  assistent.WWTemp = Feld("NWWTemp")->GetWert();
  assistent.verbr_pro_person = Feld("Nverbr_pro_person")->GetWert();
  assistent.DeckungWW = Feld("NDeckungWW")->GetWert();
  assistent.Deckungges = Feld("NDeckungges")->GetWert();
  SchreibeAssistentWerte(assistent);
}

bool TOptionenDlg::speichereGeprueft() {
  if (!PruefeEingaben()) return false;
  try {
    SpeichereEinstellungen();
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return false;
  }
  return true;
}

void TOptionenDlg::OkBtnClick() {
  if (!speichereGeprueft()) return;
  GeteinheitenAktiv(Einheitensystem);
  if (m_host.Aktualisiere) m_host.Aktualisiere();
  accept();
}

void TOptionenDlg::GeteinheitenAktiv(int32_t system) { AktiviereEinheitensystem(system); }

void TOptionenDlg::SetzeLogoDatei(const std::string& datei) {
  m_logodatei = istDatei(datei) ? datei : m_pfade.Programmpfad + "Images/morvek.bmp";
  ZeigeLogo();
}

void TOptionenDlg::SetzeLogoAnzeigen(bool anzeigen) {
  m_logoAnzeigen->setChecked(anzeigen);
  m_logoLaden->setEnabled(anzeigen);
  m_logoLoeschen->setEnabled(anzeigen);
  m_logo->setVisible(anzeigen);
  ZeigeLogo();
}

void TOptionenDlg::ZeigeLogo() {
  if (!m_logoAnzeigen->isChecked()) return;
  const QPixmap bild(QtText(m_logodatei));
  m_logo->setPixmap(bild.isNull() ? bild : bild.scaled(m_logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TOptionenDlg::btnfirmenlogoClick() {
  QFileDialog dialog(this, QString(), QtText(fs::path(m_logodatei).parent_path().string()),
                     QStringLiteral("Bitmaps (*.bmp)"));
  dialog.setDefaultSuffix(QStringLiteral("bmp"));
  dialog.selectFile(QtText(fs::path(m_logodatei).filename().string()));
  if (ZeigeModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    SetzeLogoDatei(StdText(dialog.selectedFiles().front()));
}

void TOptionenDlg::BitBtn1Click() { SetzeLogoDatei(""); }
void TOptionenDlg::CBLogoClick() { SetzeLogoAnzeigen(m_logoAnzeigen->isChecked()); }

void TOptionenDlg::RGdisclaimerClick() { ZeigeAbschlusstext(); }

void TOptionenDlg::ZeigeAbschlusstext() {
  m_abschlusstext->clear();
  if (m_eigenerText->isChecked()) {
    m_abschlusstext->setReadOnly(false);
    const std::string eigene = eigeneAbschlussdatei(), mitgeliefert = m_pfade.Binpfad + "disclaimer.txt";
    const std::string datei = istDatei(eigene) ? eigene : mitgeliefert;
    if (istDatei(datei)) m_abschlusstext->setPlainText(QtText(liesAbschlusstext(datei)));
  } else {
    m_abschlusstext->setReadOnly(true);
    m_abschlusstext->setPlainText(QtText(StandardAbschlusstext()));
  }
}

void TOptionenDlg::FuelleSprachlisten() {
  m_berichtssprache->clear();
  m_sprachliste->clear();
  for (const TSprachenKlasse& sprache : TUebersetzer().Sprachen) {
    m_berichtssprache->addItem(QtText(sprache.Sprachname()));
    m_sprachliste->addItem(QtText(sprache.Sprachname()), QtText(sprache.Kuerzel()));
  }
  ZeigeBerichtssprache();
}

void TOptionenDlg::ZeigeBerichtssprache() {
  const std::string gespeichert = LeseBerichtssprache();
  const std::string code = gespeichert.empty() ? m_pfade.Sprache : gespeichert;
  const int index = m_sprachliste->findText(QtText(SprachnameAusIsoCode(code)));
  m_sprachliste->setCurrentIndex(index);
  m_berichtssprache->setCurrentIndex(index);
  m_abwSprache->setChecked(BerichtInAbweichenderSprache());
  CheckBoxAbwSpracheClick();
}

void TOptionenDlg::TabSheetSpracheEnter() { ZeigeBerichtssprache(); }

void TOptionenDlg::CheckBoxAbwSpracheClick() {
  m_berichtssprache->setEnabled(m_abwSprache->isChecked());
  m_sprachliste->setEnabled(m_abwSprache->isChecked());
}

void TOptionenDlg::UniHTMLCombobox1Change() { m_sprachliste->setCurrentIndex(m_berichtssprache->currentIndex()); }

void TOptionenDlg::FRwetter1btnauswaehlenClick() { m_wetter->btnauswaehlenClick(); }

void TOptionenDlg::btnauswaehlen1Click() {
  TKomponentenPlatz kollektor(
      ZeigeKomponentenBibliothek("kollektoren", "TFlachKollektor", KomponentenFabrik(), nullptr, 1));
  if (!kollektor) return;
  const std::string datei = AssistentKollektorDatei();
  try {
    SpeichereKomponentendatei(*kollektor, datei);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  m_kollektorHersteller->setText(QtText(kollektor->getKennungPtr()->Hersteller.str()));
  m_kollektorTyp->setText(QtText(kollektor->getKennungPtr()->Typ.str()));
}

void TOptionenDlg::ZeigeEinheitensystem() {
  (Einheitensystem == 1 ? m_einheitenSI : Einheitensystem == 2 ? m_einheitenUS : m_einheitenNutzer)->setChecked(true);
  RadioGroup1Click();
}

void TOptionenDlg::RadioGroup1Click() {
  Einheitensystem = m_einheitenSI->isChecked() ? 1 : m_einheitenUS->isChecked() ? 2 : 0;
  m_einheitenDefinieren->setVisible(Einheitensystem == 0);
  const QRadioButton* gewaehlt = Einheitensystem == 1 ? m_einheitenSI : Einheitensystem == 2 ? m_einheitenUS
                                                                                              : m_einheitenNutzer;
  m_usEinheiten->setText(gewaehlt->text());
}

void TOptionenDlg::BtnqueldefladenClick() {
  m_einheitenNutzer->setChecked(true);
  RadioGroup1Click();
  if (LadeStandardEinheiten())
    MeldungsDialog(_("Es wurden die QUEL default Einheiten aktiviert"), mtInformation, mbOKOnly, 0, mbOK);
  else
    MeldungsDialog(_("Es fehlen noch die Entsprechenden Daten"), mtInformation, mbOKOnly, 0, mbOK);
}

void TOptionenDlg::BtnSelfDefEinheitenClick() {
  if (m_host.Einheitendialog != nullptr) m_host.Einheitendialog(EinheitenDatei().c_str(), 0);
}

void TOptionenDlg::BT_UpdateNowClick() {
  if (!speichereGeprueft()) return;
  if (m_host.PruefeAufUpdates) m_host.PruefeAufUpdates(0);
  else DebugMeldung("Jetzt pruefen: keine Update-Pruefung vorhanden");
}

void TOptionenDlg::CHK_UpdateUseProxyClick() {
  m_proxyAdresse->setEnabled(m_proxy->isChecked());
  m_proxyPort->setEnabled(m_proxy->isChecked());
}

bool ZeigeOptionenDialog(QWidget* eltern, TPfade& pfade, const TOptionenHost& host, bool updateSeite) {
  TOptionenDlg dialog(eltern, pfade, host);
  if (updateSeite) dialog.ZeigeUpdateSeite();
  dialog.FormShow();
  return ZeigeModal(dialog) == QDialog::Accepted;
}
