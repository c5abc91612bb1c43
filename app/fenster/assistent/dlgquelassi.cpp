#include "app/fenster/assistent/dlgquelassi.h"
#include "app/fenster/assistent/dlgquelassi_teile.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScatterSeries>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>

#include "app/assistent/assistentlogik.h"
#include "app/dialoge/klimadex.h"
#include "app/projekte/variante.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenbibliothek.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/ui/bildschirmanpassung.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"

namespace fs = std::filesystem;

using namespace assistentform;

namespace {

QString prozent(double wert) { return QtText(ZahlMitTausendern(0, 1, wert * 100.0) + " %"); }

}  // namespace
// Showing, reading and filling -----------------------------------------------------

void TDLG_QUELassi::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  static const char* const Eigenschaft = "assistentGezeigt";
  if (property(Eigenschaft).toBool()) return;
  setProperty(Eigenschaft, true);
  FormShow();
}

void TDLG_QUELassi::FormShow() {
  fuellSeitenAusSatz();
  m_heizung->setChecked(m_filter.find("Hzg=1") != std::string::npos);
  m_gemerkteKategorie = m_filter.find("Puffer=1") != std::string::npos    ? KategoriePuffer
                        : m_filter.find("Kombisp=1") != std::string::npos ? KategorieKombi
                                                                          : KategorieKlein;
  m_rechnung.ErmittleSpeicher();
  m_auswahlBeruehrt = false;
  m_rechnung.ErgebnisseGueltig = false;
  m_ww->setChecked(true);
  m_editsGeaendert = true;
  GeheZuSeite(SeiteStart);
}

void TDLG_QUELassi::fuellSeitenAusSatz() {
  const QSignalBlocker sperre1(m_neigung), sperre2(m_azimut), sperre3(m_deckungWW), sperre4(m_deckungGes);
  const TQUEL_assiData& d = m_rechnung.Daten();
  m_variantenname->setText(QtText(d.Variantenname.str()));
  const std::string wetter = d.Wetterdatei.str();
  const std::string dateiname = fs::path(wetter).stem().string();
  m_wetterdatei->setText(QtText(dateiname));
  m_standort->setText(QtText(d.Standort.leer() ? dateiname : d.Standort.str()));
  m_bedarfBekannt->setChecked(d.BedarfBekannt != 0);
  m_personen->SetWert(d.Personen);
  m_bedarf->SetWert(d.WWBedarfTag / 1000.0);
  m_wwTemp->SetWert(d.WWTemperatur);
  m_kwFeb->SetWert(d.KaltwasserFebruar);
  m_kwAug->SetWert(d.KaltwasserAugust);
  m_zirkulation->setChecked(d.Zirkulation != 0);
  m_heizlastBekannt->setChecked(d.HeizlastBekannt != 0);
  m_heizlast->SetWert(d.Heizlast);
  m_heizflaeche->SetWert(d.Heizflaeche);
  m_gebaeudetyp->setCurrentIndex(d.Gebaeudetyp);
  m_daemmung->setCurrentIndex(d.Daemmstandard);
  m_heizungsart->setCurrentIndex(d.Heizungsart);
  m_freibad->setChecked(d.Freibad != 0);
  m_hallenbad->setChecked(d.Freibad == 0);
  m_beckenflaeche->SetWert(d.Beckenflaeche);
  m_beckenvolumen->SetWert(d.Beckenvolumen);
  m_wassertemp->SetWert(d.Wassertemperatur);
  m_hallentemp->SetWert(d.Hallentemperatur);
  m_kollektorname->setText(QtText(d.Kollektorname.str()));
  m_neigung->setValue(d.Neigung);
  int richtung = 0;
  for (int i = 0; i < 8; ++i)
    if (Richtungen[i].Azimut == d.Azimut) richtung = i;
  m_azimut->setCurrentIndex(richtung);
  m_rohrInnen->SetWert(d.RohrlaengeInnen);
  m_rohrAussen->SetWert(d.RohrlaengeAussen);
  m_speichervolumen->setChecked(d.SpeichervolumenErmitteln != 0);
  m_speicheranzahl->setChecked(d.SpeichervolumenErmitteln == 0);
  m_kesselleistung->setChecked(d.KesselleistungErmitteln != 0);
  m_festerKessel->setChecked(d.KesselleistungErmitteln == 0);
  m_kesselname->setText(QtText(d.Kesselname.str()));
  zeigeBedarfsweg();
  SetzeDeckungsgrenzen();
}

void TDLG_QUELassi::LeseStart() {
  TQUEL_assiData& d = m_rechnung.Daten();
  d.Variantenname = m_variantenname->text().toStdString();
  d.Standort = m_standort->text().toStdString();
}

void TDLG_QUELassi::LeseWarmwasser() {
  TQUEL_assiData& d = m_rechnung.Daten();
  d.WWTemperatur = m_wwTemp->GetWert();
  d.KaltwasserFebruar = m_kwFeb->GetWert();
  d.KaltwasserAugust = m_kwAug->GetWert();
  d.Zirkulation = m_zirkulation->isChecked() ? 1 : 0;
  const bool bekannt = m_bedarfBekannt->isChecked();
  SetzeWarmwasser(d, m_rechnung.Warmwasservorgabe(), bekannt, bekannt ? m_bedarf->GetWert() : m_personen->GetWert());
  d.Systemwerte[4] = d.WWTemperatur - 4.0;
}

void TDLG_QUELassi::LeseHeizung() {
  TQUEL_assiData& d = m_rechnung.Daten();
  d.Gebaeudetyp = static_cast<uint8_t>(std::max(0, m_gebaeudetyp->currentIndex()));
  d.Gebaeudetypname = m_gebaeudetyp->currentText().toStdString();
  d.Heizflaeche = m_heizflaeche->GetWert();
  d.HeizlastBekannt = m_heizlastBekannt->isChecked() ? 1 : 0;
  d.Heizlast = m_heizlast->GetWert();
  d.Daemmstandard = static_cast<uint8_t>(std::max(0, m_daemmung->currentIndex()));
  d.Heizungsart = static_cast<uint8_t>(std::max(0, m_heizungsart->currentIndex()));
  m_rechnung.AktualisiereHeizlast();
  d.Freibad = m_freibad->isChecked() ? 1 : 0;
  d.Beckenflaeche = m_beckenflaeche->GetWert();
  d.Beckenvolumen = m_beckenvolumen->GetWert();
  d.Wassertemperatur = m_wassertemp->GetWert();
  d.Hallentemperatur = m_hallentemp->GetWert();
}

void TDLG_QUELassi::LeseKollektorfeld() {
  TQUEL_assiData& d = m_rechnung.Daten();
  d.Neigung = m_neigung->value();
  d.Azimut = Richtungen[std::max(0, m_azimut->currentIndex())].Azimut;
  d.RohrlaengeInnen = m_rohrInnen->GetWert();
  d.RohrlaengeAussen = m_rohrAussen->GetWert();
  d.SpeichervolumenErmitteln = m_speichervolumen->isChecked() ? 1 : 0;
  d.KesselleistungErmitteln = m_kesselleistung->isChecked() ? 1 : 0;
  m_rechnung.LeseKollektorfeld();
  m_kollektorname->setText(QtText(d.Kollektorname.str()));
}

void TDLG_QUELassi::LeseDeckung() {
  TQUEL_assiData& d = m_rechnung.Daten();
  d.DeckungWWZiel = m_deckungWW->value() / 100.0;
  d.DeckungGesZiel = m_deckungGes->value() / 100.0;
  m_rechnung.Stufe = Zielstufe(m_heizung->isChecked() ? m_deckungGes->value() : m_deckungWW->value());
}

void TDLG_QUELassi::SetzeDeckungsgrenzen() {
  const QSignalBlocker sperre1(m_deckungWW), sperre2(m_deckungGes);
  const bool heizung = m_heizung->isChecked();
  m_panelGes->setVisible(heizung);
  m_panelWW->setVisible(!heizung);
  const TQUEL_assiData& d = m_rechnung.Daten();
  const TDeckungsbereich ww = Deckungsbereich(d.Erreichbar, {30, 60});
  const TDeckungsbereich ges = Deckungsbereich(d.Erreichbar, {10, 30});
  m_deckungWW->setRange(ww.Von, ww.Bis);
  m_deckungWW->setValue(Deckungswert(d.DeckungWWZiel, ww));
  m_deckungGes->setRange(ges.Von, ges.Bis);
  m_deckungGes->setValue(Deckungswert(d.DeckungGesZiel, ges));
  m_deckungGes->setSingleStep(m_rechnung.Rollen.Variation != 0 ? 5 : 10);
}

bool TDLG_QUELassi::EditsGueltig() {
  for (TNEdit* edit : m_edits)
    if (!PruefeNEdit(*edit, false)) return false;
  return true;
}

void TDLG_QUELassi::aenderung() {
  m_editsGeaendert = true;
  m_rechnung.ErgebnisseGueltig = false;
}

void TDLG_QUELassi::cBWWbekClick() {
  const bool bekannt = m_bedarfBekannt->isChecked();
  const double liter =
      LiterProPersonBei(m_rechnung.Warmwasservorgabe(), m_kwFeb->GetWert(), m_kwAug->GetWert(), m_wwTemp->GetWert());
  // The value shown is converted to the other way of giving the demand.
  TNEdit* ziel = bekannt ? m_bedarf : m_personen;
  const double wert =
      bekannt ? BedarfAusPersonen(m_personen->GetWert(), liter) : PersonenAusBedarf(m_bedarf->GetWert(), liter);
  ziel->SetWert(wert);
  zeigeBedarfsweg();
  aenderung();
  if (ziel->Maximum() > 0.0 && wert > ziel->Maximum()) {
    const std::string maximum = ZahlText(ziel->Maximum());
    const std::string text =
        bekannt ? Format(_("Bitte uEberpruEfen Sie Ihre Angaben!\r\nder absolute Verbrauch sollte <   %s %s sein."),
                         {maximum, ziel->ALabEnht() != nullptr ? ziel->ALabEnht()->text().toStdString() : ""})
                : Format(_("Bitte uEberpruEfen Sie Ihre Angaben!\r\nZu versorgende Personen sollten <   %s  sein."),
                         {maximum});
    MeldungsDialog(text, mtInformation, mbOKOnly, 0, mbOK);
    ziel->setFocus();
  }
}

void TDLG_QUELassi::zeigeBedarfsweg() {
  const bool bekannt = m_bedarfBekannt->isChecked();
  for (TNEdit* edit : {m_personen, m_bedarf}) {
    const bool sichtbar = (edit == m_bedarf) == bekannt;
    edit->setVisible(sichtbar);
    if (edit->ALabTxt() != nullptr) edit->ALabTxt()->setVisible(sichtbar);
    if (edit->ALabEnht() != nullptr) edit->ALabEnht()->setVisible(sichtbar);
  }
  const bool last = m_heizlastBekannt->isChecked();
  m_heizlastPanel->setVisible(last);
  m_gebaeudePanel->setVisible(!last);
}

void TDLG_QUELassi::CBheizbekClick() {
  zeigeBedarfsweg();
  aenderung();
}

// System choice ---------------------------------------------------------------------

void TDLG_QUELassi::Verbraucherfilter() {
  m_filter = ::Verbraucherfilter(m_heizung->isChecked(), m_schwimmbad->isChecked());
  zeigeVerbraucherseiten();
  SetzeDeckungsgrenzen();
  ZeigeKategorien();
  FuelleAnlagenbilder();
}

void TDLG_QUELassi::zeigeVerbraucherseiten() {
  m_verbraucher->setTabVisible(m_verbraucher->indexOf(m_seiteHzg), m_heizung->isChecked());
  m_verbraucher->setTabVisible(m_verbraucher->indexOf(m_seiteSB), m_schwimmbad->isChecked());
}

bool TDLG_QUELassi::KategorieSichtbar(int kategorie) const { return m_kategorien->isTabVisible(kategorie); }

void TDLG_QUELassi::ZeigeKategorien() {
  int erste = -1;
  for (int k = 0; k < AnzahlKategorien; ++k) {
    bool sichtbar = false;
    for (const TSchablone& s : m_rechnung.Katalog)
      sichtbar = sichtbar || PasstKategorie(m_filter, static_cast<TKategorie>(k), s.Kennung.Optionen.bytes());
    m_kategorien->setTabVisible(k, sichtbar);
    if (sichtbar && erste < 0) erste = k;
  }
  if (erste >= 0) m_kategorien->setCurrentIndex(erste);
}

void TDLG_QUELassi::FuelleAnlagenbilder() {
  for (QToolButton* knopf : m_bildknoepfe) delete knopf;
  m_bildknoepfe.clear();
  for (auto& liste : m_bilder) liste.clear();
  for (int i = 0; i < static_cast<int>(m_rechnung.Katalog.size()); ++i) {
    const TSchablone& schablone = m_rechnung.Katalog[static_cast<size_t>(i)];
    std::string bild;
    if (TKomponentenPlatz anlage = m_rechnung.LadeSchablone(i)) {
      Ladeinfo info;
      anlage->getladeinfoZeile(info);
      if (info.GueltigeAnzahl() > 0) bild = info.Zeilen[0].str();
    }
    for (int k = 0; k < AnzahlKategorien; ++k) {
      if (!PasstKategorie(m_filter, static_cast<TKategorie>(k), schablone.Kennung.Optionen.bytes())) continue;
      QWidget* seite = m_kategorieseiten[static_cast<size_t>(k)];
      auto& liste = m_bilder[static_cast<size_t>(k)];
      auto* knopf = mitName(new QToolButton(seite), ("Image" + std::to_string(k) + "_" + std::to_string(i)).c_str());
      knopf->setCheckable(true);
      knopf->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
      knopf->setText(QtText(schablone.Kennung.Name.str()));
      knopf->setProperty("katalogindex", i);
      std::error_code fehler;
      if (!bild.empty() && fs::is_regular_file(bild, fehler)) {
        knopf->setIcon(QIcon(QString::fromStdString(bild)));
        knopf->setIconSize(QSize(190, 80));
      }
      if (k == KategorieKlein) knopf->setCursor(Qt::PointingHandCursor);
      const int anzahl = static_cast<int>(liste.size());
      static_cast<QGridLayout*>(seite->layout())
          ->addWidget(knopf, anzahl / 3, anzahl % 3, Qt::AlignTop | Qt::AlignLeft);
      connect(knopf, &QToolButton::clicked, this, [this, i] { Image1Click(i); });
      liste.push_back(i);
      m_bildknoepfe.push_back(knopf);
    }
  }
  markiereBild(m_auswahlBeruehrt ? m_gewaehltesBild : -1);
}

void TDLG_QUELassi::markiereBild(int katalogindex) {
  for (QToolButton* knopf : m_bildknoepfe) knopf->setChecked(knopf->property("katalogindex").toInt() == katalogindex);
}

void TDLG_QUELassi::Image1Click(int katalogindex) {
  if (blockiert()) return;
  int kategorie = -1;
  for (int k = 0; k < AnzahlKategorien && kategorie < 0; ++k) {
    const auto& liste = m_bilder[static_cast<size_t>(k)];
    if (std::find(liste.begin(), liste.end(), katalogindex) != liste.end()) kategorie = k;
  }
  if (kategorie < 0) return;  // no picture holds it
  m_gewaehltesBild = katalogindex;
  m_rechnung.Gewaehlt = katalogindex;
  markiereBild(katalogindex);
  m_gemerkteKategorie = kategorie;
  m_auswahlBeruehrt = true;
  m_rechnung.SpeicherErmittelt = false;
}

bool TDLG_QUELassi::Bilderseite() const { return Seite() == SeiteSystemauswahl && !m_kategorien->isHidden(); }

// Navigation ------------------------------------------------------------------------

int TDLG_QUELassi::Seite() const { return m_seiten->currentIndex(); }

void TDLG_QUELassi::setzeKnoepfe() {
  const int seite = Seite();
  // A style sheet, as the base form's button styling would cover a palette.
  for (int tag = 0; tag < 7; ++tag)
    m_navigation[static_cast<size_t>(tag)]->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; }")
            .arg((tag == seite ? NavigationAktiv : NavigationFarbe).name(), NavigationFarbe.darker(125).name()));
  m_zurueck->setEnabled(seite >= 1);
  m_vor->setEnabled(seite < SeiteVorschlag && seite != SeiteErgebnisse);
}

bool TDLG_QUELassi::GeheZuSeite(int seite) {
  if (blockiert() || seite < 0 || seite >= AnzahlSeiten) return false;
  switch (seite) {
    case SeiteSystemauswahl:
      m_verbraucherfrage->show();
      m_kategorien->hide();
      break;
    case SeiteVerbraucher:
      zeigeVerbraucherseiten();
      fuellSeitenAusSatz();
      m_verbraucher->setCurrentWidget(m_seiteWW);
      break;
    case SeiteAuslegungsziel:
      Verbraucherfilter();
      LeseStart();
      LeseWarmwasser();
      LeseHeizung();
      LeseKollektorfeld();
      m_rechnung.VorgabenAuswerten();
      m_rechnung.BestimmeSpeicherrollen();
      SetzeDeckungsgrenzen();
      break;
    case SeiteSpeicherauswahl:
      m_seiten->setCurrentIndex(seite);
      seite5();
      setzeKnoepfe();
      return true;
    case SeiteErgebnisse:
      m_seiten->setCurrentIndex(seite);
      seite6();
      setzeKnoepfe();
      return true;
    default:
      break;
  }
  m_seiten->setCurrentIndex(seite);
  setzeKnoepfe();
  return true;
}

void TDLG_QUELassi::Impan1Click(int tag) {
  if (blockiert() || !EditsGueltig()) return;
  GeheZuSeite(tag);
}

void TDLG_QUELassi::Btnvor1Click() {
  if (blockiert() || !EditsGueltig()) return;
  const int seite = Seite();
  if (seite == SeiteSystemauswahl && !Bilderseite()) {
    m_kategorien->show();
    Verbraucherfilter();
    if (!m_auswahlBeruehrt) {
      markiereBild(-1);
      for (int k = 0; k < AnzahlKategorien; ++k)
        if (KategorieSichtbar(k)) {
          m_kategorien->setCurrentIndex(k);
          break;
        }
      // The standard system's picture is the default choice among the small
      // systems, whatever the templates folder lists before it.
      const std::vector<int>& klein = m_bilder[KategorieKlein];
      const auto standard = std::find_if(klein.begin(), klein.end(), [this](int i) {
        return IstStandardtyp(m_rechnung.Katalog[static_cast<size_t>(i)].Kennung.Klassenname.bytes());
      });
      if (!klein.empty()) Image1Click(standard != klein.end() ? *standard : klein.front());
    } else {
      m_kategorien->setCurrentIndex(m_gemerkteKategorie);
    }
    m_verbraucherfrage->hide();
    return;
  }
  if (seite == SeiteSystemauswahl) {
    GeheZuSeite(SeiteVerbraucher);
    return;
  }
  if (seite == SeiteVerbraucher) {
    for (int i = m_verbraucher->currentIndex() + 1; i < m_verbraucher->count(); ++i)
      if (m_verbraucher->isTabVisible(i)) {
        m_verbraucher->setCurrentIndex(i);
        return;
      }
    GeheZuSeite(SeiteKollektorfeld);
    return;
  }
  if (seite == SeiteSpeicherauswahl) {
    GeheZuSeite(SeiteErgebnisse);
    return;
  }
  GeheZuSeite(seite + 1);
}

void TDLG_QUELassi::Btnzurueck1Click() {
  if (blockiert() || !EditsGueltig()) return;
  const int seite = Seite();
  if (seite == SeiteSystemauswahl) {
    if (Bilderseite()) {
      m_kategorien->hide();
      m_verbraucherfrage->show();
      for (QToolButton* knopf : m_bildknoepfe) knopf->setIcon(QIcon());
    } else {
      GeheZuSeite(SeiteStart);
    }
    return;
  }
  if (seite == SeiteVorschlag) {
    GeheZuSeite(SeiteAuslegungsziel);
    return;
  }
  if (seite > 0) GeheZuSeite(seite - 1);
}

// Stores, sizing and results ---------------------------------------------------------

void TDLG_QUELassi::seite5() {
  TAssistentRechnung& r = m_rechnung;
  const auto ermittle = [&] {
    LeseDeckung();
    r.ErmittleSpeicher();
    m_editsGeaendert = false;
    if (r.Rollen.Variation == 0) {
      ZeigeAuslegungsvorschlag();
      return true;
    }
    ZeigeSpeicherauswahl();
    r.ErgebnisseGueltig = false;
    return false;
  };
  if (r.Rollen.Variation == 0 && r.SpeicherErmittelt && !m_editsGeaendert) {
    ZeigeAuslegungsvorschlag();
    return;
  }
  if (!r.SpeicherErmittelt) {
    if (ermittle()) return;
  } else if (m_editsGeaendert) {
    const int antwort =
        MeldungsDialog(_("Die Vorgabe-Daten wurden veraEndert!\r\nSollen die Speicher neu ermittelt werden ?"),
                       mtConfirmation, mbYesNo, 0, mbYes);
    if (antwort == mrYes) {
      if (ermittle()) return;
    } else if (r.Rollen.Variation == 0) {
      ZeigeAuslegungsvorschlag();
      return;
    }
  }
  ZeigeSpeicherauswahl();
  m_seiten->setCurrentIndex(SeiteSpeicherauswahl);
}

void TDLG_QUELassi::seite6() {
  TAssistentRechnung& r = m_rechnung;
  if (r.Rollen.Variation == 0) {
    if (!r.SpeicherErmittelt) {
      LeseDeckung();
      r.ErmittleSpeicher();
    }
    ZeigeAuslegungsvorschlag();
    return;
  }
  if (m_editsGeaendert) {
    Verbraucherfilter();
    r.ErgebnisseGueltig = false;
  }
  if (r.ErgebnisseGueltig) {
    zeigeErgebnisse();
    return;
  }
  LeseStart();
  LeseWarmwasser();
  LeseHeizung();
  LeseKollektorfeld();
  LeseDeckung();
  if (!r.SpeicherErmittelt) r.ErmittleSpeicher();
  ZeigeSpeicherauswahl();
  for (QLineSeries* linie : m_linien) linie->clear();
  for (QAbstractSeries* serie : m_deckungChart->chart()->series())
    if (dynamic_cast<QScatterSeries*>(serie) != nullptr) {
      m_deckungChart->chart()->removeSeries(serie);
      delete serie;
    }
  for (int k = 0; k < AnzahlVariationen; ++k) {
    const std::string& datei = r.Variationsspeicher[static_cast<size_t>(k)];
    const QString name = QtText(TAssistentRechnung::Anzeigename(datei));
    m_linien[static_cast<size_t>(k)]->setName(name);
    m_linien[static_cast<size_t>(k)]->setVisible(!datei.empty());
    m_uebernahme[static_cast<size_t>(k)]->setText(name);
    m_uebernahme[static_cast<size_t>(k)]->setVisible(!datei.empty());
  }
  for (int k = 0; k < AnzahlVariationen; ++k)
    if (!r.Variationsspeicher[static_cast<size_t>(k)].empty()) {
      m_uebernahme[static_cast<size_t>(k)]->setChecked(true);
      break;
    }
  m_vor->setEnabled(false);
  // The page shows at the first pause between the runs.
  r.BerechneVariation(*this);
  m_editsGeaendert = false;
  zeigeErgebnisse();
}

void TDLG_QUELassi::Laufpunkt(int k, int anzahl, double deckung, bool ergebnis) {
  QChart* chart = m_deckungChart->chart();
  if (ergebnis) {
    auto* punkt = new QScatterSeries;
    punkt->setColor(Qt::white);
    punkt->setBorderColor(m_linien[static_cast<size_t>(k)]->color());
    punkt->setMarkerSize(10);
    punkt->append(anzahl, deckung * 100.0);
    chart->addSeries(punkt);
    for (QAbstractAxis* achse : chart->axes()) punkt->attachAxis(achse);
    chart->legend()->markers(punkt).front()->setVisible(false);
  } else {
    m_linien[static_cast<size_t>(k)]->append(anzahl, deckung * 100.0);
  }
  double maxX = 1.0, maxY = 10.0;
  for (QLineSeries* linie : m_linien)
    for (const QPointF& p : linie->points()) {
      maxX = std::max(maxX, p.x());
      maxY = std::max(maxY, p.y());
    }
  chart->axes(Qt::Horizontal).front()->setRange(0, maxX + 1);
  chart->axes(Qt::Vertical).front()->setRange(0, std::ceil(maxY / 10.0) * 10.0);
}

void TDLG_QUELassi::Zwischendurch() { QApplication::processEvents(); }

void TDLG_QUELassi::zeigeErgebnisse() {
  const TAssistentRechnung& r = m_rechnung;
  for (int k = 0; k < AnzahlVariationen; ++k) {
    const TVariationsergebnis& e = r.Ergebnisse[static_cast<size_t>(k)];
    const auto setze = [&](int zeile, const QString& text) {
      m_tabelle->setItem(zeile, k + 1, new QTableWidgetItem(e.Vorhanden ? text : QString()));
    };
    setze(0, QtText(e.Speichername));
    setze(1, QString::number(e.Kollektoranzahl));
    setze(2, QtText(ZahlMitTausendern(0, 2, e.Bezugsflaeche)));
    setze(3, prozent(e.Bilanz[KurzDeckungWW]));
    setze(4, r.MitHeizung() ? prozent(e.Bilanz[KurzDeckungGesamt]) : QString());
    setze(5, prozent(e.Bilanz[KurzSystemnutzungsgrad]));
    setze(6, QtText(_("UEbernehmen")));
  }
  // The bar chart "Auslegung": per store the fractions, the efficiency and
  // the number of collectors, each labelled with its rounded value.
  QChart* chart = m_auslegungChart->chart();
  chart->removeAllSeries();
  for (QAbstractAxis* achse : chart->axes()) {
    chart->removeAxis(achse);
    delete achse;
  }
  auto* serie = new QBarSeries;
  QBarSet* deckung = new QBarSet(r.MitHeizung() ? QtText(_("Deckung gesamt")) : QtText(_("Deckung WW")));
  QBarSet* nutzung = new QBarSet(QtText(_("Systemnutzungsgrad")));
  QBarSet* anzahl = new QBarSet(QtText(_("Anzahl Kollektoren")));
  QStringList kategorien;
  // Axis labels: position 0 the first store's name (the second's when it is
  // missing), position 1 the second's when both exist, others the third's.
  const auto name = [&](int k) { return QtText(r.Ergebnisse[static_cast<size_t>(k)].Speichername); };
  for (int k = 0; k < AnzahlVariationen; ++k) {
    const TVariationsergebnis& e = r.Ergebnisse[static_cast<size_t>(k)];
    deckung->append(std::round(100.0 * e.Bilanz[r.MitHeizung() ? KurzDeckungGesamt : KurzDeckungWW]));
    nutzung->append(std::round(100.0 * e.Bilanz[KurzSystemnutzungsgrad]));
    anzahl->append(e.Kollektoranzahl);
    const bool erster = r.Ergebnisse[0].Vorhanden, zweiter = r.Ergebnisse[1].Vorhanden;
    kategorien << (k == 0 ? (erster ? name(0) : name(1)) : k == 1 && erster && zweiter ? name(1) : name(2));
  }
  for (QBarSet* set : {deckung, nutzung, anzahl}) {
    set->setLabelColor(Qt::black);
    serie->append(set);
  }
  // The bars are narrow: their values stand upright above them, and the
  // number of collectors carries no percent sign (the axis names both units).
  serie->setLabelsVisible(true);
  serie->setLabelsFormat(QStringLiteral("@value"));
  serie->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
  serie->setLabelsAngle(-90);
  chart->addSeries(serie);
  // A store name is wider than its group of bars: it stands in two centred
  // lines, broken at the blank nearest its middle, instead of being cut.
  for (QString& kategorie : kategorien) {
    qsizetype bruch = -1;
    for (qsizetype i = 0; i < kategorie.size(); ++i)
      if (kategorie[i] == QLatin1Char(' ') &&
          (bruch < 0 || std::abs(2 * i - kategorie.size()) < std::abs(2 * bruch - kategorie.size())))
        bruch = i;
    if (bruch < 0) continue;
    kategorie = QStringLiteral("<div align=\"center\">%1<br>%2</div>")
                    .arg(kategorie.left(bruch).toHtmlEscaped(), kategorie.mid(bruch + 1).toHtmlEscaped());
  }
  auto* achseX = new QBarCategoryAxis;
  achseX->append(kategorien);
  QFont klein = achseX->labelsFont();
  klein.setPointSizeF(klein.pointSizeF() * 0.85);
  achseX->setLabelsFont(klein);
  chart->addAxis(achseX, Qt::AlignBottom);
  serie->attachAxis(achseX);
  auto* achseY = new QValueAxis;
  achseY->setLabelFormat(QStringLiteral("%d"));
  achseY->setTitleText(QtText(_("% / Anzahl")));
  double hoechster = 10.0;
  for (QBarSet* set : {deckung, nutzung, anzahl})
    for (int k = 0; k < set->count(); ++k) hoechster = std::max(hoechster, set->at(k));
  achseY->setRange(0.0, std::ceil(hoechster * 1.25 / 10.0) * 10.0);
  chart->addAxis(achseY, Qt::AlignLeft);
  serie->attachAxis(achseY);
}

void TDLG_QUELassi::ZeigeSpeicherauswahl() {
  TAssistentRechnung& r = m_rechnung;
  const bool variation = r.Rollen.Variation != 0;
  for (int k = 0; k < AnzahlVariationen; ++k) {
    m_variationszeile[static_cast<size_t>(k)]->setVisible(variation);
    const std::string name = TAssistentRechnung::Anzeigename(r.Variationsspeicher[static_cast<size_t>(k)]);
    m_variationslabel[static_cast<size_t>(k)]->setText(name.empty() ? QtText(_("bitte auswaEhlen")) : QtText(name));
  }
  for (int f = 0; f < 2; ++f) {
    const int art = r.Rollen.Fest[static_cast<size_t>(f)];
    m_festpanel[static_cast<size_t>(f)]->setVisible(art != 0);
    if (art == 0) continue;
    const TSpeicherart* speicherart = Speicherart(art);
    m_festtitel[static_cast<size_t>(f)]->setText(art == 4 ? QString() : t(speicherart->Bezeichnung));
    const TFesterSpeicher fest = FesterSpeicher(r.Daten(), art);
    m_festname[static_cast<size_t>(f)]->setText(fest.Name->leer() ? QtText(_("bitte auswaEhlen"))
                                                                  : QtText(fest.Name->str()));
  }
  m_kesselname->setText(QtText(r.Daten().Kesselname.str()));
  r.SpeicherErmittelt = true;
}

void TDLG_QUELassi::SPEicherladenclick(int tag) {
  if (blockiert()) return;
  TAssistentRechnung& r = m_rechnung;
  r.ErgebnisseGueltig = false;
  const bool variation = tag >= 1 && tag <= 3;
  const int art =
      variation ? r.Rollen.Variation : (tag == 4 || tag == 5 ? r.Rollen.Fest[static_cast<size_t>(tag - 4)] : 0);
  const TSpeicherart* speicherart = Speicherart(art);
  if (speicherart == nullptr) return;
  TLadeauftrag auftrag;
  auftrag.Ordner = Pfade().Komponentenpfad + UnterOrdner().*speicherart->Ordner;
  auftrag.Kennung.Klassengruppe = speicherart->Klassengruppe;
  auftrag.Kennung.Klassenname = speicherart->Klasse;
  auftrag.Optionsfilter = variation ? std::string(speicherart->Filter) + "FA=" : std::string(speicherart->Filter);
  auftrag.Interaktiv = true;
  const std::string datei = RufeLadedialog(auftrag);
  if (datei.empty()) return;  // cancelled: the old store stays
  if (variation) {
    r.SetzeVariationsspeicher(tag - 1, datei);
  } else if (const TFesterSpeicher fest = FesterSpeicher(r.Daten(), art); fest.Datei != nullptr) {
    *fest.Datei = datei;
    *fest.Name = TAssistentRechnung::Anzeigename(datei);
  }
  ZeigeSpeicherauswahl();
}

void TDLG_QUELassi::BitBtn13Click(int tag) {
  if (blockiert()) return;
  if (m_rechnung.LoescheVariationsspeicher(tag - 1)) ZeigeSpeicherauswahl();
}

void TDLG_QUELassi::ZeigeAuslegungsvorschlag() {
  TAssistentRechnung& r = m_rechnung;
  TQUEL_assiData& d = r.Daten();
  m_vorschlagHinweis->setText(
      r.Rollen.Variation == 0
          ? QtText(_("Zu dieser Anlagenvariante kann keine Variationsrechnung durchgefuEhrt werden! "))
          : QString());
  d.Kollektoranzahl = KollektoranzahlAusFlaeche(d, r.Stufe, r.Referenzflaeche);
  for (int art = 1; art <= 6; ++art) {
    const TFesterSpeicher fest = FesterSpeicher(d, art);
    *fest.Name = TAssistentRechnung::Anzeigename(fest.Datei->str());
  }
  const auto zeile = [](const char* titel, const ShortString<255>& name) {
    return name.leer() ? QString() : t(titel) + QStringLiteral(" ") + QtText(name.str());
  };
  const ShortString<255>& wwName = d.MonoWWSpeicherdatei.leer() ? d.Bereitschaftsspeichername : d.MonoWWSpeichername;
  const QString texte[6] = {
      QString::number(static_cast<int>(d.Kollektoranzahl)) + QStringLiteral(" * ") + QtText(d.Kollektorname.str()),
      zeile(N_("Bivalenter Warmwasserspeicher"), d.BivSpeichername),
      zeile(
          d.MonoWWSpeicherdatei.leer() ? N_("Warmwasser-Bereitschaftsspeicher") : N_("Monovalenter Warmwasserspeicher"),
          wwName),
      zeile(N_("Monovalenter Solarspeicher"), d.MonoSolarSpeichername),
      zeile(N_("Heizungspufferspeicher:"), d.Heizpuffername),
      zeile(N_("Pufferspeicher"), d.Puffername)};
  for (size_t i = 0; i < m_vorschlagLabels.size(); ++i) {
    m_vorschlagLabels[i]->setText(texte[i]);
    m_vorschlagPanels[i]->setVisible(!texte[i].isEmpty());
  }
  m_seiten->setCurrentIndex(SeiteVorschlag);
  setzeKnoepfe();
}

// Take-over -----------------------------------------------------------------------------

void TDLG_QUELassi::SBOKClick() {
  if (blockiert() || !EditsGueltig()) return;
  LeseStart();
  // A variant without a system is not changed; the dialog closes all the same.
  m_rechnung.UebernehmeInVariante(m_variante);
  accept();
}

void TDLG_QUELassi::AdvStringGrid2ClickCell(int zeile, int spalte) {
  if (blockiert() || zeile != Uebernahmezeile || spalte < 1 || spalte > AnzahlVariationen) return;
  if (m_rechnung.WaehleVariation(spalte - 1)) SBOKClick();
}

void TDLG_QUELassi::inprojektuebernehmenclick() {
  if (blockiert() || !m_rechnung.ErgebnisseGueltig) return;
  for (int k = 0; k < AnzahlVariationen; ++k)
    if (m_uebernahme[static_cast<size_t>(k)]->isChecked()) AdvStringGrid2ClickCell(Uebernahmezeile, k + 1);
}

// Library choices -------------------------------------------------------------------------

void TDLG_QUELassi::BtnWetterClick() {
  if (blockiert()) return;
  Klimadex klimadex;
  if (klimadex.LeseProgrammpfad().empty()) {
    m_klimaHinweis->setText(
        QtText(_("Es wurden keine Klimadaten installiert!<BR>Bitte installieren Sie das Programm neu.")));
    return;
  }
  klimadex.MitSprache(KlimadexSprachcode()).MitInterpolation();
  if (!klimadex.WaehleKlimadatei(this)) return;
  const std::string datei = klimadex.GewaehlterStandort();
  if (datei.empty()) return;
  LeseStart();
  TQUEL_assiData& d = m_rechnung.Daten();
  d.Wetterdatei = datei;
  d.Standort = fs::path(datei).stem().string();
  fuellSeitenAusSatz();
  aenderung();
}

void TDLG_QUELassi::BtnKollektorclick() {
  if (blockiert()) return;
  // The library chooses nothing until its components offer a selection; the
  // collector then stays.
  TKomponentenPlatz gewaehlt(ZeigeKomponentenBibliothek("kollektoren", "TFlachKollektor", KomponentenFabrik(), nullptr,
                                                        1, m_variante.Fenster()));
  if (!gewaehlt) return;
  const std::string datei = TempKollektorDatei();
  std::error_code fehler;
  fs::remove(datei, fehler);
  SpeichereKomponentendatei(*gewaehlt, datei);
  TQUEL_assiData& d = m_rechnung.Daten();
  d.Kollektordatei = datei;
  d.Kollektorname = gewaehlt->getKennungPtr()->Typ;
  m_kollektorname->setText(QtText(d.Kollektorname.str()));
  aenderung();
}

void TDLG_QUELassi::BtnKesselClick() {
  if (blockiert()) return;
  TKomponentenPlatz gewaehlt(
      ZeigeKomponentenBibliothek("Kessel", "Tbrenner_mod", KomponentenFabrik(), nullptr, 1, m_variante.Fenster()));
  if (!gewaehlt) return;
  const std::string datei = AssistentKesselDatei();
  SpeichereKomponentendatei(*gewaehlt, datei);
  TQUEL_assiData& d = m_rechnung.Daten();
  d.Kesseldatei = datei;
  d.Kesselname = gewaehlt->getKennungPtr()->Typ;
  m_kesselname->setText(QtText(d.Kesselname.str()));
  aenderung();
}

// Closing -----------------------------------------------------------------------------------

void TDLG_QUELassi::closeEvent(QCloseEvent* ereignis) {
  if (blockiert()) return ereignis->ignore();
  m_tabelle->clearContents();
  TNubForm::closeEvent(ereignis);
}

void TDLG_QUELassi::resizeEvent(QResizeEvent* ereignis) {
  TNubForm::resizeEvent(ereignis);
  m_leiste->setFixedWidth(std::max(130, width() / 7));
  for (QPushButton* knopf : m_navigation) knopf->setFixedHeight(std::max(32, height() * 50 / 480));
}

void TDLG_QUELassi::reject() {
  if (!blockiert()) TNubForm::reject();
}
