#include "plugins/basis/dlg/datenimportdlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>

#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nfelder.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/datenimportdaten.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"

namespace {

constexpr double RadInGrad = 180.0 / M_PI;
// Heat capacity of water per volume [J/(l·K)], as the hot-water consumer takes it.
constexpr double WaermekapazitaetLiter = 4180.0;

constexpr const char* SpalteVolumen = "Vp-WW vorg";
constexpr const char* SpalteEnergie = "E-WW Vorg";

// The series of the gap check in slot order: the column, the name the report
// shows and the box that ticks it. Two slots of one box (hot water) read the
// later slot's column when the file has it.
struct TReihe {
  const char* Spalte;
  const char* Name;
  QCheckBox* TDatenimportDlg::*Box;
};
const TReihe Reihen[] = {
    {"T-W auSZen", N_("Aussentemperatur"), &TDatenimportDlg::CBAussentemperatur},
    {"G-W horizontal", N_("Globalstrahlung"), &TDatenimportDlg::CBGlobalstrahlung},
    {"WGS", N_("Windgeschwindigkeit"), &TDatenimportDlg::CBWind},
    {"RelF", N_("rel. Luftfeuchte"), &TDatenimportDlg::CBFeuchte},
    {"E-Zirk", N_("Zirkulationsverluste"), &TDatenimportDlg::CBZirkulation},
    {SpalteVolumen, N_("Warmwasserverbrauch"), &TDatenimportDlg::CBWarmwasser},
    {SpalteEnergie, N_("Warmwasserverbrauch"), &TDatenimportDlg::CBWarmwasser},
    {"E-Heiz", N_("HeizwaEmebedarf"), &TDatenimportDlg::CBHeizung},
    {"E-PW Vorg.", N_("Energiebedarf ProzesswaErme"), &TDatenimportDlg::CBProzesswaerme},
    {"E-Kaelte Building", N_("GebaEude KaEltebedarf"), &TDatenimportDlg::CBGebaeudeKaelte},
    {"E-Hzg Building", N_("GebaEude HeizwaErmebedarf"), &TDatenimportDlg::CBGebaeudeHeizung},
};

// The numeric header keys of the file and the record field each one holds.
enum class TSatz { Einstellungen, Prozesswaerme, Gebaeude };
struct TKopfZahl {
  const char* Schluessel;
  TSatz Satz;
  size_t Offset;
};
const TKopfZahl KopfZahlen[] = {
    {"Latitude", TSatz::Einstellungen, offsetof(TDatenimportRec, Breitengrad)},
    {"Longitude", TSatz::Einstellungen, offsetof(TDatenimportRec, Laengengrad)},
    {"time Zone", TSatz::Einstellungen, offsetof(TDatenimportRec, Zeitzone)},
    {"Desired Temperature", TSatz::Einstellungen, offsetof(TDatenimportRec, WWSolltemperatur)},
    {"Cold Water Temperature Feb", TSatz::Einstellungen, offsetof(TDatenimportRec, KaltwasserFebruar)},
    {"Cold Water Temperature Aug", TSatz::Einstellungen, offsetof(TDatenimportRec, KaltwasserAugust)},
    {"Standard External Temperature", TSatz::Einstellungen, offsetof(TDatenimportRec, Normaussentemperatur)},
    {"Heating Temperature Limit", TSatz::Einstellungen, offsetof(TDatenimportRec, Heizgrenztemperatur)},
    {"Internal Temperature", TSatz::Einstellungen, offsetof(TDatenimportRec, Raumtemperatur)},
    {"Temperature Difference Flow/Return", TSatz::Einstellungen, offsetof(TDatenimportRec, ZirkDeltaT)},
    {"Volumetric Flow Rate", TSatz::Einstellungen, offsetof(TDatenimportRec, ZirkVolumenstrom)},
    {"Daily Consumption", TSatz::Einstellungen, offsetof(TDatenimportRec, WWVerbrauchTag)},
    {"Flow Temperature", TSatz::Prozesswaerme, offsetof(TProzesswaermeImportRec, Vorlauftemperatur)},
    {"Minimal Flow Temperature", TSatz::Prozesswaerme, offsetof(TProzesswaermeImportRec, MinVorlauftemperatur)},
    {"Return Temperature", TSatz::Prozesswaerme, offsetof(TProzesswaermeImportRec, Ruecklauftemperatur)},
    {"Building Cold Flow Temperature", TSatz::Gebaeude, offsetof(TGebaeudeImportRec, KaelteVorlauf)},
    {"Building Cold Return Temperature", TSatz::Gebaeude, offsetof(TGebaeudeImportRec, KaelteRuecklauf)},
    {"Building Heating Flow Temperature", TSatz::Gebaeude, offsetof(TGebaeudeImportRec, HeizungVorlauf)},
    {"Building Heating Return Temperature", TSatz::Gebaeude, offsetof(TGebaeudeImportRec, HeizungRuecklauf)},
};
constexpr const char* KopfStandort = "Location";
constexpr const char* KopfAnpassung = "modify consumption";
constexpr const char* KopfNachDeltaT = "Temperature Difference checked";

struct TSaetze {
  TDatenimportRec* Einstellungen;
  TProzesswaermeImportRec* Prozesswaerme;
  TGebaeudeImportRec* Gebaeude;
  std::byte* feld(const TKopfZahl& k) const {
    switch (k.Satz) {
      case TSatz::Prozesswaerme:
        return reinterpret_cast<std::byte*>(Prozesswaerme) + k.Offset;
      case TSatz::Gebaeude:
        return reinterpret_cast<std::byte*>(Gebaeude) + k.Offset;
      case TSatz::Einstellungen:
        break;
    }
    return reinterpret_cast<std::byte*>(Einstellungen) + k.Offset;
  }
};

double liesDouble(const std::byte* feld) {
  double wert = 0;
  std::memcpy(&wert, feld, sizeof wert);
  return wert;
}

constexpr TWertebereich MitNegativen{TWertebereichArt::positiv, TWertebereichArt::negativ, TWertebereichArt::zero};

const TNFeld EinstellungsFelder[] = {
    {"NBreitengrad", N_("Breitengrad:"), TFormelstring::Grad, "-180", "180", MitNegativen,
     QUEL_FELD(TDatenimportRec, Breitengrad)},
    {"NLaengengrad", N_("LaEngengrad:"), TFormelstring::Grad, "-180", "180", MitNegativen,
     QUEL_FELD(TDatenimportRec, Laengengrad)},
    {"NZeitzone", N_("Zeitzone:"), TFormelstring::Pseudoeinheit, "-12", "23", MitNegativen,
     QUEL_FELD(TDatenimportRec, Zeitzone)},
    {"NTagesverbrauch", N_("durchschnittl. Tagesverbrauch "), TFormelstring::Fluessigkeiten, "0.001", "30000",
     StandardWertebereich, QUEL_FELD(TDatenimportRec, WWVerbrauchTag), 0.001},
    {"NTKWFeb", N_("Kaltwassertemperatur im Februar:"), TFormelstring::Temperatur, "-5", "100", MitNegativen,
     QUEL_FELD(TDatenimportRec, KaltwasserFebruar)},
    {"NTKWAug", N_("Kaltwassertemperatur im August:"), TFormelstring::Temperatur, "-5", "100", MitNegativen,
     QUEL_FELD(TDatenimportRec, KaltwasserAugust)},
    {"NSolltemperatur", N_("Solltemperatur Warmwasser:"), TFormelstring::Temperatur, "0", "200", StandardWertebereich,
     QUEL_FELD(TDatenimportRec, WWSolltemperatur)},
    {"NTemperaturspreizung", N_("Temperaturspreizung Vor-/RuEcklauf:"), TFormelstring::DeltaT, "0.1", "50",
     StandardWertebereich, QUEL_FELD(TDatenimportRec, ZirkDeltaT)},
    {"NVolumenstrom", N_("Volumenstrom:"), TFormelstring::Pseudoeinheit, "0.01", "100", StandardWertebereich,
     QUEL_FELD(TDatenimportRec, ZirkVolumenstrom)},
    {"NNormaussentemperatur", N_("Normaussentemperatur:"), TFormelstring::Temperatur, "-100", "100", MitNegativen,
     QUEL_FELD(TDatenimportRec, Normaussentemperatur)},
    {"NHeizgrenztemperatur", N_("Heizgrenztemperatur:"), TFormelstring::Temperatur, "0", "200", StandardWertebereich,
     QUEL_FELD(TDatenimportRec, Heizgrenztemperatur)},
    {"NInnentemperatur", N_("Innentemperatur:"), TFormelstring::Temperatur, "0", "200", StandardWertebereich,
     QUEL_FELD(TDatenimportRec, Raumtemperatur)},
};
const TNFeld ProzesswaermeFelder[] = {
    {"NPWVorlauf", N_("Nenn-Vorlauftemperatur:"), TFormelstring::Temperatur, "-100", "100", MitNegativen,
     QUEL_FELD(TProzesswaermeImportRec, Vorlauftemperatur)},
    {"NPWMinVorlauf", N_("Minimale Vorlauftemperatur:"), TFormelstring::Temperatur, "0", "200", StandardWertebereich,
     QUEL_FELD(TProzesswaermeImportRec, MinVorlauftemperatur)},
    {"NPWRuecklauf", N_("RuEcklauftemperatur:"), TFormelstring::Temperatur, "0", "200", StandardWertebereich,
     QUEL_FELD(TProzesswaermeImportRec, Ruecklauftemperatur)},
};
const TNFeld GebaeudeFelder[] = {
    {"NGebHeizVorlauf", N_("Vorlauftemperatur"), TFormelstring::Temperatur, "-100", "100", MitNegativen,
     QUEL_FELD(TGebaeudeImportRec, HeizungVorlauf)},
    {"NGebHeizRuecklauf", N_("RuEcklauftemperatur"), TFormelstring::Temperatur, "0", "200", StandardWertebereich,
     QUEL_FELD(TGebaeudeImportRec, HeizungRuecklauf)},
    {"NGebKaelteVorlauf", N_("Vorlauftemperatur"), TFormelstring::Temperatur, "-100", "100", MitNegativen,
     QUEL_FELD(TGebaeudeImportRec, KaelteVorlauf)},
    {"NGebKaelteRuecklauf", N_("RuEcklauftemperatur"), TFormelstring::Temperatur, "0", "200", StandardWertebereich,
     QUEL_FELD(TGebaeudeImportRec, KaelteRuecklauf)},
};

QCheckBox* neueBox(const char* name, const char* text) {
  return Benannt(new QCheckBox(QtText(Uebersetze(text))), name);
}

bool dateiVorhanden(const std::string& pfad) {
  std::error_code fehler;
  return !pfad.empty() && std::filesystem::is_regular_file(pfad, fehler);
}

double zahlOder(const TAdvNEdit& edit, double vorgabe) {
  try {
    return edit.GetWert();
  } catch (const std::exception&) {
    return vorgabe;
  }
}

}  // namespace

TDatenimportDlg::TDatenimportDlg(QWidget* eltern) : TNubForm(eltern) {
  setObjectName(QStringLiteral("TDatenimportDlg"));
  setWindowTitle(QtText(_("Datenimport")));
  try {
    m_einheiten.SetDatei(EinheitenDatei());
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("Datenimport ohne Einheitentabelle: ") + fehler.what());
  }
  m_felder = std::make_unique<TNFelder>(EinstellungsFelder, &m_einheiten);
  m_pwFelder = std::make_unique<TNFelder>(ProzesswaermeFelder, &m_einheiten);
  m_gebFelder = std::make_unique<TNFelder>(GebaeudeFelder, &m_einheiten);

  auto* spalte = new QVBoxLayout(this);
  auto* dateizeile = new QHBoxLayout;
  BtnMessdatenladen = Benannt(new QPushButton(QtText(_("Importdatei laden"))), "BtnMessdatenladen");
  BtnMessdateideaktivieren =
      Benannt(new QPushButton(QtText(_("Datenimport deaktivieren"))), "BtnMessdateideaktivieren");
  dateizeile->addWidget(BtnMessdatenladen);
  dateizeile->addWidget(BtnMessdateideaktivieren);
  dateizeile->addStretch(1);
  spalte->addLayout(dateizeile);
  auto* namenszeile = new QHBoxLayout;
  namenszeile->addWidget(NeuesLabel(N_("AusgewaEhlte Importdatei:")));
  LImportdatei = Benannt(new QLabel, "LImportdatei");
  namenszeile->addWidget(LImportdatei, 1);
  spalte->addLayout(namenszeile);

  PageControl1 = Benannt(new QTabWidget, "PageControl1");
  spalte->addWidget(PageControl1, 1);
  const auto neueSeite = [this](const char* name, const char* titel) {
    auto* seite = Benannt(new QWidget, name);
    PageControl1->addTab(seite, QtText(Uebersetze(titel)));
    return new QVBoxLayout(seite);
  };
  const auto edit = [this](const char* name) { return static_cast<QWidget*>(Edit(name)); };

  QVBoxLayout* klima = neueSeite("TSKlimadaten", N_("Klimadaten"));
  CBGlobalstrahlung = neueBox("CBGlobalstrahlung", N_("Globalstrahlung"));
  CBAussentemperatur = neueBox("CBAussentemperatur", N_("AuSZentemperatur"));
  CBWind = neueBox("CBWind", N_("Windgeschwindigkeit"));
  CBFeuchte = neueBox("CBFeuchte", N_("rel.Luftfeuchte"));
  auto* standortzeile = new QHBoxLayout;
  standortzeile->addWidget(NeuesLabel(N_("Standort:")));
  EStandort = Benannt(new QLineEdit, "EStandort");
  EStandort->setMaxLength(255);
  standortzeile->addWidget(EStandort, 1);
  for (QWidget* w : {static_cast<QWidget*>(CBGlobalstrahlung), static_cast<QWidget*>(CBAussentemperatur),
                     static_cast<QWidget*>(CBWind), static_cast<QWidget*>(CBFeuchte)})
    klima->addWidget(w);
  klima->addLayout(standortzeile);
  for (const char* name : {"NBreitengrad", "NLaengengrad", "NZeitzone"}) klima->addWidget(edit(name));
  klima->addStretch(1);

  QVBoxLayout* ww = neueSeite("TSWarmwasser", N_("Warmwasserverbraucher"));
  CBWarmwasser = neueBox("CBWarmwasser", N_("Warmwasserverbrauch"));
  ww->addWidget(CBWarmwasser);
  ww->addWidget(edit("NTagesverbrauch"));
  m_tagesverbrauchDatei = Benannt(new TAdvNEdit, "NTagesverbrauchDatei");
  m_tagesverbrauchDatei->SetAACaptionlabeltext(_("durchschnittlicher Tagesverbrauch gemaEsZ Importdatei"));
  m_tagesverbrauchDatei->SetAAEinheiten(&m_einheiten);
  m_tagesverbrauchDatei->SetAAFormelZeichen(TFormelstring::Fluessigkeiten);
  m_tagesverbrauchDatei->SetAAMinimum("0");
  m_tagesverbrauchDatei->SetAAMaximum("1000000");
  m_tagesverbrauchDatei->SetAAReadOnly(true);
  ww->addWidget(m_tagesverbrauchDatei);
  for (const char* name : {"NTKWFeb", "NTKWAug", "NSolltemperatur"}) ww->addWidget(edit(name));
  CBVerbrauchsanpassung = neueBox("CBVerbrauchsanpassung", N_("Verbrauchsanpassung zulassen"));
  ww->addWidget(CBVerbrauchsanpassung);
  CBZirkulation = neueBox("CBZirkulation", N_("Zirkulationsverluste"));
  ww->addWidget(CBZirkulation);
  auto* paar = new QButtonGroup(this);
  CBETemperaturspreizung = NeuerRadioknopf("CBETemperaturspreizung", N_("Temperaturspreizung Vor-/RuEcklauf:"), *paar);
  CBEVolumenstrom = NeuerRadioknopf("CBEVolumenstrom", N_("Volumenstrom:"), *paar);
  CBEVolumenstrom->setChecked(true);
  ww->addWidget(CBETemperaturspreizung);
  ww->addWidget(edit("NTemperaturspreizung"));
  ww->addWidget(CBEVolumenstrom);
  ww->addWidget(edit("NVolumenstrom"));
  ww->addStretch(1);

  QVBoxLayout* heizung = neueSeite("TSHeizung", N_("Heizung"));
  CBHeizung = neueBox("CBHeizung", N_("HeizwaErmebedarf"));
  heizung->addWidget(CBHeizung);
  for (const char* name : {"NNormaussentemperatur", "NHeizgrenztemperatur", "NInnentemperatur"})
    heizung->addWidget(edit(name));
  CBGebaeudeHeizung = neueBox("CBGebaeudeHeizung", N_("HeizwaErmebedarf"));
  heizung->addWidget(CBGebaeudeHeizung);
  for (const char* name : {"NGebHeizVorlauf", "NGebHeizRuecklauf"}) heizung->addWidget(edit(name));
  heizung->addStretch(1);

  QVBoxLayout* kaelte = neueSeite("TSKaelte", N_("KaElteerzeugung"));
  CBGebaeudeKaelte = neueBox("CBGebaeudeKaelte", N_("KaEltebedarf"));
  kaelte->addWidget(CBGebaeudeKaelte);
  for (const char* name : {"NGebKaelteVorlauf", "NGebKaelteRuecklauf"}) kaelte->addWidget(edit(name));
  kaelte->addStretch(1);

  QVBoxLayout* prozess = neueSeite("TSProzesswaerme", N_("ProzesswaErme"));
  CBProzesswaerme = neueBox("CBProzesswaerme", N_("ProzesswaErme"));
  prozess->addWidget(CBProzesswaerme);
  for (const char* name : {"NPWVorlauf", "NPWMinVorlauf", "NPWRuecklauf"}) prozess->addWidget(edit(name));
  prozess->addStretch(1);

  BtnHeaderspeichern =
      Benannt(new QPushButton(QtText(_("Zusatzangaben in Importdatei speichern"))), "BtnHeaderspeichern");
  BtnHeaderspeichern->hide();
  spalte->addWidget(BtnHeaderspeichern);
  const TKnopfleiste knoepfe = BaueKnopfleiste(*this);
  BtnOK = knoepfe.OK;
  BtnAbbrechen = knoepfe.Abbrechen;
  spalte->addWidget(knoepfe.Panel);

  connect(BtnMessdatenladen, &QPushButton::clicked, this, &TDatenimportDlg::BtnMessdatenladenClick);
  connect(BtnMessdateideaktivieren, &QPushButton::clicked, this, &TDatenimportDlg::BtnMessdateideaktivierenClick);
  connect(BtnHeaderspeichern, &QPushButton::clicked, this, &TDatenimportDlg::BtnHeaderspeichernClick);
  connect(BtnOK, &QPushButton::clicked, this, &TDatenimportDlg::BtnOKClick);
  connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
  for (QCheckBox* box : reihenboxen())
    connect(box, &QCheckBox::clicked, this, &TDatenimportDlg::DatenreiheAuswahlClick);
  for (QRadioButton* knopf : {CBETemperaturspreizung, CBEVolumenstrom})
    connect(knopf, &QRadioButton::clicked, this, &TDatenimportDlg::CBETemperaturspreizungClick);
  for (const char* name : {"NTKWFeb", "NTKWAug", "NSolltemperatur"})
    connect(Edit(name), &TAdvNEdit::OnValidChange, this, &TDatenimportDlg::berechneTagesverbrauch);
  // The radio buttons name the two circulation edits; numbers without a unit
  // show none; the captions of the hot-water page are long.
  for (const char* name : {"NTemperaturspreizung", "NVolumenstrom"}) Edit(name)->SetAACaptionlabeltext("");
  for (const char* name : {"NZeitzone", "NVolumenstrom"}) Edit(name)->findChild<QLabel*>("Einheitenlabel")->hide();
  for (TAdvNEdit* e : findChildren<TAdvNEdit*>()) e->SetAAEditleft(330);
  resize(DesignBreite, DesignHoehe + 120);
  FormCreate();
}

TDatenimportDlg::~TDatenimportDlg() = default;

TAdvNEdit* TDatenimportDlg::Edit(const char* name) const {
  for (const TNFelder* felder : {m_felder.get(), m_pwFelder.get(), m_gebFelder.get()})
    if (TAdvNEdit* edit = felder->Edit(name)) return edit;
  return nullptr;
}

std::vector<QCheckBox*> TDatenimportDlg::reihenboxen() const {
  return {CBGlobalstrahlung, CBAussentemperatur, CBWind,     CBFeuchte,        CBWarmwasser,
          CBZirkulation,     CBHeizung,          CBProzesswaerme, CBGebaeudeKaelte, CBGebaeudeHeizung};
}

void TDatenimportDlg::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  FormShow();
}

void TDatenimportDlg::FormShow() {
  CBFeuchte->hide();  // humidity is offered, not shown
  ladeEinstellungen();
  aktualisiereAnzeige();
  m_geladen = Einstellungen;
  m_pwGeladen = Prozesswaerme;
  m_gebGeladen = Gebaeude;
}

bool TDatenimportDlg::geaendert() const {
  return std::memcmp(&Einstellungen, &m_geladen, sizeof m_geladen) != 0 ||
         std::memcmp(&Prozesswaerme, &m_pwGeladen, sizeof m_pwGeladen) != 0 ||
         std::memcmp(&Gebaeude, &m_gebGeladen, sizeof m_gebGeladen) != 0;
}

bool TDatenimportDlg::hatSpalte(const char* titel) const { return Import && Import->getSpalte(titel) > 0; }

void TDatenimportDlg::zeigeDateiname() {
  const QString pfad = QtText(Einstellungen.Datei.str());
  const int breite = std::max(0, LImportdatei->width() - 10);
  LImportdatei->setText(LImportdatei->fontMetrics().elidedText(pfad, Qt::ElideMiddle, breite));
  LImportdatei->setToolTip(pfad);
}

void TDatenimportDlg::oeffneDatei(const std::string& pfad) {
  Einstellungen.Datei.setze(pfad);
  Import.reset();
  if (dateiVorhanden(pfad)) Import = std::make_unique<TMessdatenImport>(pfad);
  zeigeDateiname();
  Einstellungen.Aktiv = Import ? 1 : 0;
}

void TDatenimportDlg::uebernehmeJahresdaten() {
  // A system without a site of its own names the site of its weather.
  Einstellungen.Standort = Jahresdaten.Standort.str().empty() ? Jahresdaten.Wetterort.str() : Jahresdaten.Standort.str();
  Einstellungen.Breitengrad = Jahresdaten.WetterBreitengrad * RadInGrad;
  Einstellungen.Laengengrad = Jahresdaten.WetterLaengengrad * RadInGrad;
  Einstellungen.Zeitzone = Jahresdaten.WetterZeitzone < 0 ? Jahresdaten.WetterZeitzone + 24 : Jahresdaten.WetterZeitzone;
  if (Jahresdaten.WWVerbraucheranz > 0) Einstellungen.WWSolltemperatur = Jahresdaten.WWVerbraucher[0].Solltemperatur;
  Einstellungen.KaltwasserFebruar = Jahresdaten.KaltwasserFebruar;
  Einstellungen.KaltwasserAugust = Jahresdaten.KaltwasserAugust;
  Einstellungen.Normaussentemperatur = Jahresdaten.HzgNormaussentemp;
  Einstellungen.Heizgrenztemperatur = 12.0;
  Einstellungen.Raumtemperatur = 20.0;
  Einstellungen.ZirkDeltaT = 2.0;
  Einstellungen.ZirkNachDeltaT = 1;
  Einstellungen.WWVerbrauchTag = Jahresdaten.WWVerbraucher[0].Tagesvolumen * 1000.0;
}

void TDatenimportDlg::setzeWarmwasserFlags(bool volumenZuletzt) {
  const bool volumen = hatSpalte(SpalteVolumen), energie = hatSpalte(SpalteEnergie);
  Einstellungen.MitWWVolumen = Einstellungen.MitWWEnergie = 0;
  if (volumenZuletzt) {
    Einstellungen.MitWWEnergie = energie;
    if (volumen) Einstellungen.MitWWVolumen = 1, Einstellungen.MitWWEnergie = 0;
  } else {
    Einstellungen.MitWWVolumen = volumen;
    if (energie) Einstellungen.MitWWEnergie = 1, Einstellungen.MitWWVolumen = 0;
  }
}

void TDatenimportDlg::ladeEinstellungen() {
  aktualisiert = true;
  if (!dateiVorhanden(Einstellungen.Datei.str())) uebernehmeJahresdaten();
  oeffneDatei(Einstellungen.Datei.str());
  if (Import && Einstellungen.Aktiv && (Einstellungen.MitWWVolumen || Einstellungen.MitWWEnergie))
    setzeWarmwasserFlags(false);
  const bool aktiv = Einstellungen.Aktiv != 0;
  const std::pair<QCheckBox*, bool> haken[] = {
      {CBGlobalstrahlung, Einstellungen.MitGlobalstrahlung},
      {CBAussentemperatur, Einstellungen.MitAussentemperatur},
      {CBWind, Einstellungen.MitWind},
      {CBFeuchte, Einstellungen.MitFeuchte},
      {CBWarmwasser, Einstellungen.MitWWVolumen || Einstellungen.MitWWEnergie},
      {CBZirkulation, Einstellungen.MitZirkulation},
      {CBHeizung, Einstellungen.MitHeizung},
      {CBProzesswaerme, Prozesswaerme.MitProzesswaerme},
      {CBGebaeudeKaelte, Gebaeude.MitKaelte},
      {CBGebaeudeHeizung, Gebaeude.MitHeizung},
  };
  for (const auto& [box, flag] : haken) box->setChecked(flag && aktiv);
  fuelleEingaben();
  aktualisiert = false;
}

void TDatenimportDlg::fuelleEingaben() {
  TDatenimportRec e = Einstellungen;
  TProzesswaermeImportRec p = Prozesswaerme;
  TGebaeudeImportRec g = Gebaeude;
  if (Import) {
    const TSaetze saetze{&e, &p, &g};
    for (const TKopfZahl& k : KopfZahlen) {
      std::byte* feld = saetze.feld(k);
      const double wert = Import->getZahl(k.Schluessel, liesDouble(feld));
      std::memcpy(feld, &wert, sizeof wert);
    }
    e.Standort = Import->getWert(KopfStandort, e.Standort.str());
    e.VerbrauchAnpassen = Import->getWert(KopfAnpassung, e.VerbrauchAnpassen ? "True" : "False") == "True";
    e.ZirkNachDeltaT = Import->getWert(KopfNachDeltaT, e.ZirkNachDeltaT ? "True" : "False") == "True";
  }
  m_felder->Fuelle(e);
  m_pwFelder->Fuelle(p);
  m_gebFelder->Fuelle(g);
  EStandort->setText(QtText(e.Standort.str()));
  CBVerbrauchsanpassung->setChecked(e.VerbrauchAnpassen != 0);
  CBETemperaturspreizung->setChecked(e.ZirkNachDeltaT != 0);
  CBEVolumenstrom->setChecked(e.ZirkNachDeltaT == 0);
}

void TDatenimportDlg::aktualisiereAnzeige() {
  const bool aktiv = Einstellungen.Aktiv != 0;
  BtnMessdateideaktivieren->setEnabled(aktiv);
  BtnHeaderspeichern->setEnabled(aktiv);
  const bool warmwasser = Merkmale.find("WW=1") != std::string::npos;
  const bool heizung = Merkmale.find("Hzg=1") != std::string::npos;
  const bool schwimmbad = Merkmale.find("SB=1") != std::string::npos;
  const bool prozess = Merkmale.find("ProzW=1") != std::string::npos;
  const bool gebaeude = Jahresdaten.mitGebaeude;

  const bool volumen = hatSpalte(SpalteVolumen), energie = hatSpalte(SpalteEnergie);
  if (aktiv && (volumen || energie)) {
    double summe = 0;
    int32_t minuten = 60, anzahl = 0;
    Import->summeSpalte(Import->getSpalte(volumen ? SpalteVolumen : SpalteEnergie), summe, minuten, anzahl);
    m_tagesverbrauchEnergie = !volumen;
    if (anzahl > 0) TagesverbrauchDatei = summe / anzahl * minuten / 60.0 * 24.0;
    berechneTagesverbrauch();
  }
  if (!aktiv) {
    const bool vorher = aktualisiert;
    aktualisiert = true;
    for (QCheckBox* box : reihenboxen()) box->setChecked(false);
    aktualisiert = vorher;
  }
  CBGlobalstrahlung->setEnabled(hatSpalte("G-W horizontal"));
  CBAussentemperatur->setEnabled(hatSpalte("T-W auSZen"));
  CBWind->setEnabled(schwimmbad && hatSpalte("WGS"));
  CBFeuchte->setEnabled(schwimmbad && hatSpalte("RelF"));
  CBWarmwasser->setEnabled(warmwasser && (volumen || energie));
  CBZirkulation->setEnabled(warmwasser && hatSpalte("E-Zirk"));
  CBHeizung->setEnabled(heizung && hatSpalte("E-Heiz"));
  CBProzesswaerme->setEnabled(prozess && hatSpalte("E-PW Vorg."));
  const bool gebaeudeSpalten = hatSpalte("E-Kaelte Building") || hatSpalte("E-Hzg Building");
  CBGebaeudeKaelte->setEnabled(gebaeude && gebaeudeSpalten);
  CBGebaeudeHeizung->setEnabled(gebaeude && gebaeudeSpalten);

  const auto an = [](const QCheckBox* box) { return box->isEnabled() && box->isChecked(); };
  const auto schalte = [this](std::initializer_list<const char*> namen, bool ein) {
    for (const char* name : namen) Edit(name)->setEnabled(ein);
  };
  const bool strahlung = an(CBGlobalstrahlung), ww = an(CBWarmwasser), zirk = an(CBZirkulation);
  EStandort->setEnabled(strahlung);
  schalte({"NBreitengrad", "NLaengengrad", "NZeitzone"}, strahlung);
  schalte({"NSolltemperatur", "NTKWFeb", "NTKWAug", "NTagesverbrauch"}, ww);
  m_tagesverbrauchDatei->setEnabled(ww);
  CBVerbrauchsanpassung->setEnabled(ww);
  schalte({"NNormaussentemperatur", "NHeizgrenztemperatur", "NInnentemperatur"}, an(CBHeizung));
  schalte({"NPWVorlauf", "NPWMinVorlauf", "NPWRuecklauf"}, an(CBProzesswaerme));
  schalte({"NGebKaelteVorlauf", "NGebKaelteRuecklauf"}, an(CBGebaeudeKaelte));
  schalte({"NGebHeizVorlauf", "NGebHeizRuecklauf"}, an(CBGebaeudeHeizung));
  CBETemperaturspreizung->setEnabled(zirk);
  CBEVolumenstrom->setEnabled(zirk);
  schalte({"NTemperaturspreizung"}, zirk && CBETemperaturspreizung->isChecked());
  schalte({"NVolumenstrom"}, zirk && CBEVolumenstrom->isChecked());

  std::string titel = _("Warmwasserverbrauch");
  if (CBWarmwasser->isEnabled()) titel += volumen ? _(" (Menge)") : _(" (Energie)");
  CBWarmwasser->setText(QtText(titel));
}

void TDatenimportDlg::berechneTagesverbrauch() {
  double wert = TagesverbrauchDatei / 1000.0;
  if (m_tagesverbrauchEnergie) {
    const double differenz = zahlOder(*Edit("NSolltemperatur"), 0) -
                             (zahlOder(*Edit("NTKWFeb"), 0) + zahlOder(*Edit("NTKWAug"), 0)) / 2.0;
    wert = differenz == 0 ? 0.0 : TagesverbrauchDatei * 3600.0 / WaermekapazitaetLiter / differenz / 1000.0;
  }
  m_tagesverbrauchDatei->SetWert(wert);
}

void TDatenimportDlg::flagsAusCheckboxen(bool volumenZuletzt) {
  Einstellungen.MitGlobalstrahlung = CBGlobalstrahlung->isChecked();
  Einstellungen.MitAussentemperatur = CBAussentemperatur->isChecked();
  Einstellungen.MitWind = CBWind->isChecked();
  Einstellungen.MitFeuchte = CBFeuchte->isChecked();
  Einstellungen.MitZirkulation = CBZirkulation->isChecked();
  Einstellungen.MitHeizung = CBHeizung->isChecked();
  Prozesswaerme.MitProzesswaerme = CBProzesswaerme->isChecked();
  Gebaeude.MitKaelte = CBGebaeudeKaelte->isChecked();
  Gebaeude.MitHeizung = CBGebaeudeHeizung->isChecked();
  Einstellungen.MitWWVolumen = Einstellungen.MitWWEnergie = 0;
  if (CBWarmwasser->isChecked()) setzeWarmwasserFlags(volumenZuletzt);
}

void TDatenimportDlg::DatenreiheAuswahlClick() {
  if (aktualisiert) return;
  flagsAusCheckboxen(false);
  aktualisiereAnzeige();
}

void TDatenimportDlg::CBETemperaturspreizungClick() {
  if (aktualisiert) return;
  aktualisiert = true;
  aktualisiereAnzeige();
  aktualisiert = false;
}

void TDatenimportDlg::BtnMessdatenladenClick() {
  const std::string ordner = Pfade().Importpfad + "Import Data/";
  std::error_code fehler;
  std::filesystem::create_directories(ordner, fehler);
  QFileDialog dialog(this, QtText(_("Importdatei laden")), QtText(ordner), QStringLiteral("Messdateien (*.mes)"));
  dialog.setObjectName(QStringLiteral("OpenDialog1"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("mes"));
  if (ZeigeModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  oeffneDatei(StdText(dialog.selectedFiles().front()));
  ladeEinstellungen();
  aktualisiereAnzeige();
}

void TDatenimportDlg::BtnMessdateideaktivierenClick() {
  oeffneDatei("");
  aktualisiereAnzeige();
}

bool TDatenimportDlg::uebernehmeEingaben() {
  if (!m_felder->Pruefe() || !m_pwFelder->Pruefe() || !m_gebFelder->Pruefe()) return false;
  if (!Import) {
    // Without a file no load reads one.
    Prozesswaerme.Aktiv = Gebaeude.Aktiv = 0;
    Prozesswaerme.Datei.setze("");
    Gebaeude.Datei.setze("");
    return true;
  }
  flagsAusCheckboxen(true);
  TDatenimportRec e = Einstellungen;
  TProzesswaermeImportRec p = Prozesswaerme;
  TGebaeudeImportRec g = Gebaeude;
  m_felder->Uebernimm(e);
  m_pwFelder->Uebernimm(p);
  m_gebFelder->Uebernimm(g);
  TDatenimportRec& s = Einstellungen;
  if (s.MitGlobalstrahlung) {
    s.Standort = StdText(EStandort->text());
    s.Breitengrad = e.Breitengrad;
    s.Laengengrad = e.Laengengrad;
    s.Zeitzone = e.Zeitzone < 0 ? e.Zeitzone + 24 : e.Zeitzone;
  }
  if (s.MitZirkulation) {
    s.ZirkDeltaT = e.ZirkDeltaT;
    s.ZirkVolumenstrom = e.ZirkVolumenstrom;
    s.ZirkNachDeltaT = CBETemperaturspreizung->isChecked();
  }
  if (s.MitWWVolumen || s.MitWWEnergie) {
    s.WWSolltemperatur = e.WWSolltemperatur;
    s.KaltwasserFebruar = e.KaltwasserFebruar;
    s.KaltwasserAugust = e.KaltwasserAugust;
    s.VerbrauchAnpassen = CBVerbrauchsanpassung->isChecked();
    s.WWVerbrauchTag = e.WWVerbrauchTag;
  }
  if (s.MitHeizung) {
    s.Normaussentemperatur = e.Normaussentemperatur;
    s.Heizgrenztemperatur = e.Heizgrenztemperatur;
    s.Raumtemperatur = e.Raumtemperatur;
  }
  if (Prozesswaerme.MitProzesswaerme) {
    Prozesswaerme.Vorlauftemperatur = p.Vorlauftemperatur;
    Prozesswaerme.MinVorlauftemperatur = p.MinVorlauftemperatur;
    Prozesswaerme.Ruecklauftemperatur = p.Ruecklauftemperatur;
    Prozesswaerme.Aktiv = s.Aktiv;
    Prozesswaerme.Datei = s.Datei;
  }
  if (Gebaeude.MitKaelte) {
    Gebaeude.KaelteVorlauf = g.KaelteVorlauf;
    Gebaeude.KaelteRuecklauf = g.KaelteRuecklauf;
  }
  if (Gebaeude.MitHeizung) {
    Gebaeude.HeizungVorlauf = g.HeizungVorlauf;
    Gebaeude.HeizungRuecklauf = g.HeizungRuecklauf;
  }
  if (Gebaeude.MitKaelte || Gebaeude.MitHeizung) {
    Gebaeude.Aktiv = s.Aktiv;
    Gebaeude.Datei = s.Datei;
  }
  return true;
}

int TDatenimportDlg::pruefeMessluecken() {
  if (!Import || !Einstellungen.Aktiv) return mrOk;
  // One entry per ticked series; a later slot of the same box takes its
  // place when the file has that column.
  struct TGeprueft {
    QCheckBox* Box;
    int32_t Spalte;
    const char* Name;
  };
  std::vector<TGeprueft> reihen;
  for (const TReihe& r : Reihen) {
    QCheckBox* box = this->*r.Box;
    const int32_t spalte = Import->getSpalte(r.Spalte);
    if (!box->isEnabled() || !box->isChecked() || spalte <= 0) continue;
    if (!reihen.empty() && reihen.back().Box == box)
      reihen.back().Spalte = spalte;
    else
      reihen.push_back({box, spalte, r.Name});
  }
  std::vector<int32_t> spalten;
  for (const TGeprueft& r : reihen) spalten.push_back(r.Spalte);
  std::vector<int32_t> fehlend, luecken;
  if (spalten.empty() || !Import->pruefeLuecken(spalten, fehlend, luecken)) return mrOk;
  std::vector<TLueckenEintrag> liste;
  for (size_t i = 0; i < reihen.size(); ++i)
    if (luecken[i] > 0) liste.push_back({reihen[i].Name, luecken[i], fehlend[i], Import->Zeilenzahl});
  zeigeMessluecken(liste);
  return mrOk;
}

void TDatenimportDlg::zeigeMessluecken(const std::vector<TLueckenEintrag>& Liste) {
  TMesslueckenDlg bericht(this);
  bericht.setzeListe(Liste);
  ZeigeModal(bericht);
}

bool TDatenimportDlg::BtnHeaderspeichernClick() { return uebernehmeEingaben() && schreibeKopf(); }

bool TDatenimportDlg::schreibeKopf() {
  if (!Import || !dateiVorhanden(Einstellungen.Datei.str())) return true;
  const TSaetze saetze{&Einstellungen, &Prozesswaerme, &Gebaeude};
  Import->setWert(KopfStandort, Einstellungen.Standort.str());
  for (const TKopfZahl& k : KopfZahlen) Import->setZahl(k.Schluessel, liesDouble(saetze.feld(k)));
  Import->setWert(KopfAnpassung, Einstellungen.VerbrauchAnpassen ? "True" : "False");
  Import->setWert(KopfNachDeltaT, Einstellungen.ZirkNachDeltaT ? "True" : "False");
  return Import->speichereKopf();
}

void TDatenimportDlg::BtnOKClick() {
  // Only an OK that every edit passes reports gaps and touches the file.
  if (!uebernehmeEingaben()) return;
  pruefeMessluecken();
  // The records are taken all the same: the header only repeats them.
  if (!schreibeKopf()) ZeigeNachricht(_("Zusatzangaben konnten nicht in der Importdatei gespeichert werden"));
  done(mrOk);
}

void ZeigeDatenimportDlg(TAbstractKomp& /*komponente*/, int32_t& code, void* daten) {
  if (!FensterMoeglich(code)) return;
  auto* uebergabe = static_cast<TDatenimportDaten*>(daten);
  code = mrCancel;
  if (uebergabe == nullptr) return;
  TDatenimportDlg dialog;
  dialog.Einstellungen = uebergabe->Einstellungen;
  dialog.Prozesswaerme = uebergabe->Prozesswaerme;
  dialog.Gebaeude = uebergabe->Gebaeude;
  dialog.Jahresdaten = uebergabe->Jahresdaten;
  dialog.Merkmale = uebergabe->Merkmale;
  if (ZeigeModal(dialog) != mrOk) return;
  code = mrOk;
  if (!dialog.geaendert()) return;
  uebergabe->Einstellungen = dialog.Einstellungen;
  uebergabe->Prozesswaerme = dialog.Prozesswaerme;
  uebergabe->Gebaeude = dialog.Gebaeude;
}
