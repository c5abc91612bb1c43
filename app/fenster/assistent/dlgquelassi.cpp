#include "app/fenster/assistent/dlgquelassi.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>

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

namespace {

const QColor NavigationFarbe(180, 195, 214);
const QColor NavigationAktiv(218, 225, 235);
const QColor KnopfFarbe(214, 214, 214);
constexpr int Uebernahmezeile = 7;  // "In Projekt uEbernehmen" below the header row

const char* const Navigationstexte[7] = {N_("Start"),          N_("Systemauswahl"),   N_("Verbraucher"),
                                         N_("Kollektorfeld"),  N_("Auslegungsziel"),  N_("Speicherauswahl"),
                                         N_("Ergebnisse")};
const char* const Kategorietexte[3] = {N_("Kleinanlagen"), N_("Kombispeicheranlagen"), N_("Pufferspeicheranlagen")};
const char* const Ergebniszeilen[7] = {N_("Speichertyp"),         N_("Anzahl Kollektoren"),
                                       N_("BezugsflaEche"),       N_("Deckung WW"),
                                       N_("Deckungsanteil Heizung"), N_("Systemnutzungsgrad"),
                                       N_("In Projekt uEbernehmen")};

// The directions of the collector field and their azimuth [°].
struct TRichtung {
  const char* Text;
  int Azimut;
};
const TRichtung Richtungen[8] = {{N_("Ost"), -90},      {N_("SuEdost"), -45}, {N_("SuEd"), 0},
                                 {N_("SuEdwest"), 45},   {N_("West"), 90},     {N_("Nordwest"), 135},
                                 {N_("Nord"), 180},      {N_("Nordost"), -135}};

template <typename T>
T* mitName(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QString t(const char* msgid) { return QtText(_(msgid)); }

// A widget drawn by a function (the compass and the tilt sketch).
class TMalbox : public QWidget {
 public:
  TMalbox(QWidget* eltern, std::function<void(QPainter&, const QRect&)> malen)
      : QWidget(eltern), m_malen(std::move(malen)) {
    setMinimumSize(120, 120);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.fillRect(rect(), Qt::white);
    m_malen(maler, rect().adjusted(4, 4, -4, -4));
  }

 private:
  std::function<void(QPainter&, const QRect&)> m_malen;
};

void faerbe(QWidget& w, const QColor& farbe) {
  w.setAutoFillBackground(true);
  QPalette p = w.palette();
  p.setColor(QPalette::Window, farbe);
  p.setColor(QPalette::Button, farbe);
  w.setPalette(p);
}

QString prozent(double wert) { return QString::number(wert * 100.0, 'f', 1) + QStringLiteral(" %"); }

}  // namespace

TDLG_QUELassi::TDLG_QUELassi(QWidget* eltern, TVariante& variante, const TAssistentVorgaben& vorgaben)
    : TNubForm(eltern), m_variante(variante), m_rechnung(KomponentenFabrik(), variante.Fenster(), vorgaben) {
  setObjectName(QStringLiteral("TDLG_QUELassi"));
  setWindowTitle(QtText(ProgrammName() + " " + _("Auslegungsassistent")));
  try {
    m_einheiten.SetDatei(EinheitenDatei());
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("Auslegungsassistent: ") + fehler.what());
  }
  TQUEL_assiData& d = m_rechnung.Daten();
  if (TAbstractKomp* anlage = variante.Anlage()) d.Variantenname = anlage->getKennungPtr()->Name;
  const TWetterAuswahl wetter = ProjektWetter(variante.Projektdaten());
  d.Wetterdatei = wetter.Wetterdatei;
  d.Standort = wetter.Standort;
  m_rechnung.LeseKatalog(Pfade().Schablonenpfad);

  auto* zeile = new QHBoxLayout(this);
  zeile->setContentsMargins(0, 0, 0, 0);
  zeile->setSpacing(0);
  auto* leiste = mitName(new QWidget(this), "Panel1");
  baueNavigation(*leiste);
  zeile->addWidget(leiste);
  auto* rechts = new QVBoxLayout;
  zeile->addLayout(rechts, 1);
  m_seiten = mitName(new QStackedWidget(this), "PageControl1");
  for (QWidget* seite : {baueStart(), baueSystemauswahl(), baueVerbraucher(), baueKollektorfeld(),
                         baueAuslegungsziel(), baueSpeicherauswahl(), baueErgebnisse(), baueVorschlag()})
    m_seiten->addWidget(seite);
  rechts->addWidget(m_seiten, 1);
  auto* unten = mitName(new QWidget(this), "BottomPanel");
  faerbe(*unten, KnopfFarbe);
  auto* knoepfe = new QHBoxLayout(unten);
  m_zurueck = mitName(new QPushButton(QtText(_("<< ZuruEck")), unten), "Btnzurueck1");
  m_vor = mitName(new QPushButton(QtText(_("Weiter >>")), unten), "Btnvor1");
  auto* abbrechen = mitName(new QPushButton(QtText(_("Abbrechen")), unten), "BtnCancel");
  knoepfe->addStretch(1);
  for (QPushButton* k : {m_zurueck, m_vor, abbrechen}) knoepfe->addWidget(k);
  rechts->addWidget(unten);
  connect(m_zurueck, &QPushButton::clicked, this, [this] { Btnzurueck1Click(); });
  connect(m_vor, &QPushButton::clicked, this, [this] { Btnvor1Click(); });
  connect(abbrechen, &QPushButton::clicked, this, [this] { reject(); });
  resize(900, 640);
  FormCreate();
  PasseFormAnBildschirm(*this);
}

TDLG_QUELassi::~TDLG_QUELassi() = default;

// Building the pages -------------------------------------------------------------

void TDLG_QUELassi::baueNavigation(QWidget& leiste) {
  faerbe(leiste, NavigationFarbe);
  auto* spalte = new QVBoxLayout(&leiste);
  for (int tag = 0; tag < 7; ++tag) {
    const std::string name = "Impan" + std::to_string(tag + 1);
    auto* knopf = mitName(new QPushButton(t(Navigationstexte[tag]), &leiste), name.c_str());
    knopf->setProperty("tag", tag);
    knopf->setFlat(true);
    knopf->setMinimumHeight(40);
    faerbe(*knopf, NavigationFarbe);
    connect(knopf, &QPushButton::clicked, this, [this, tag] { Impan1Click(tag); });
    m_navigation[static_cast<size_t>(tag)] = knopf;
    spalte->addWidget(knopf);
  }
  spalte->addStretch(1);
  leiste.setMinimumWidth(130);
}

TNEdit* TDLG_QUELassi::neuesFeld(QWidget& eltern, QGridLayout& raster, const char* name, const char* text,
                                 TFormelstring groesse, const char* minimum, const char* maximum) {
  const int reihe = raster.rowCount();
  auto* beschriftung = new QLabel(t(text), &eltern);
  auto* edit = mitName(new TNEdit(&eltern), name);
  auto* einheit = new QLabel(&eltern);
  edit->SetAEinheiten(&m_einheiten);
  edit->SetALabTxt(beschriftung);
  if (groesse != TFormelstring::Pseudoeinheit) edit->SetALabEnht(einheit);
  edit->SetAFormelZeichen(groesse);
  edit->SetAMinimum(minimum);
  edit->SetAMaximum(maximum);
  edit->setMaximumWidth(100);
  raster.addWidget(beschriftung, reihe, 0);
  raster.addWidget(edit, reihe, 1);
  raster.addWidget(einheit, reihe, 2);
  raster.setColumnStretch(3, 1);
  connect(edit, &QLineEdit::textEdited, this, [this] { aenderung(); });
  m_edits.push_back(edit);
  return edit;
}

QWidget* TDLG_QUELassi::baueStart() {
  auto* seite = mitName(new QWidget(this), "TabSheet1");
  auto* spalte = new QVBoxLayout(seite);
  auto* titel = new QLabel(QtText(_("Auslegungsassistent")), seite);
  QFont f = titel->font();
  f.setPointSize(f.pointSize() + 4);
  f.setBold(true);
  titel->setFont(f);
  spalte->addWidget(titel);
  auto* raster = new QGridLayout;
  m_variantenname = mitName(new QLineEdit(seite), "EVariante");
  m_wetterdatei = mitName(new QLabel(seite), "LWetterdatei");
  m_standort = mitName(new QLineEdit(seite), "EStandort");
  auto* klimadex = mitName(new QPushButton(QtText(_("Klimadex")), seite), "BtnWetter");
  raster->addWidget(new QLabel(QtText(_("Variantenname")), seite), 0, 0);
  raster->addWidget(m_variantenname, 0, 1);
  raster->addWidget(new QLabel(QtText(_("Klimadaten")), seite), 1, 0);
  raster->addWidget(m_wetterdatei, 1, 1);
  raster->addWidget(klimadex, 1, 2);
  raster->addWidget(new QLabel(QtText(_("Standort")), seite), 2, 0);
  raster->addWidget(m_standort, 2, 1);
  raster->setColumnStretch(1, 1);
  spalte->addLayout(raster);
  m_klimaHinweis = mitName(new QLabel(seite), "HTMLabelKlima");
  m_klimaHinweis->setTextFormat(Qt::RichText);
  m_klimaHinweis->setWordWrap(true);
  spalte->addWidget(m_klimaHinweis);
  spalte->addStretch(1);
  connect(klimadex, &QPushButton::clicked, this, [this] { BtnWetterClick(); });
  connect(m_standort, &QLineEdit::editingFinished, this, [this] { m_rechnung.Daten().Standort = m_standort->text().toStdString(); });
  return seite;
}

QWidget* TDLG_QUELassi::baueSystemauswahl() {
  auto* seite = mitName(new QWidget(this), "TabSheet2");
  auto* spalte = new QVBoxLayout(seite);
  m_verbraucherfrage = mitName(new QWidget(seite), "PanelVerbraucher");
  auto* frage = new QVBoxLayout(m_verbraucherfrage);
  auto* text = new QLabel(QtText(_("Welche thermischen Verbraucher wollen Sie mit Solarenergie versorgen?")), m_verbraucherfrage);
  text->setWordWrap(true);
  frage->addWidget(text);
  m_ww = mitName(new QCheckBox(QtText(_("Trinkwarmwasser")), m_verbraucherfrage), "CBWW");
  m_heizung = mitName(new QCheckBox(QtText(_("Heizung")), m_verbraucherfrage), "CBHeizung");
  m_schwimmbad = mitName(new QCheckBox(QtText(_("Schwimmbad")), m_verbraucherfrage), "CBSchwimmbad");
  for (QCheckBox* box : {m_ww, m_heizung, m_schwimmbad}) frage->addWidget(box);
  frage->addStretch(1);
  // Hot water is always part of the design: clicking it only ever ticks it.
  connect(m_ww, &QCheckBox::clicked, this, [this] { m_ww->setChecked(true); });
  connect(m_heizung, &QCheckBox::clicked, this, [this] { Verbraucherfilter(); });
  connect(m_schwimmbad, &QCheckBox::clicked, this, [this] { Verbraucherfilter(); });
  spalte->addWidget(m_verbraucherfrage);
  m_kategorien = mitName(new QTabWidget(seite), "PageControl2");
  const char* namen[3] = {"TabSheetKlein", "TabSheetKombi", "TabSheetPuffer"};
  for (int k = 0; k < AnzahlKategorien; ++k) {
    auto* kategorie = mitName(new QWidget(m_kategorien), namen[k]);
    new QGridLayout(kategorie);
    m_kategorieseiten[static_cast<size_t>(k)] = kategorie;
    m_kategorien->addTab(kategorie, t(Kategorietexte[k]));
  }
  spalte->addWidget(m_kategorien, 1);
  m_kategorien->hide();
  return seite;
}

QWidget* TDLG_QUELassi::baueVerbraucher() {
  auto* seite = mitName(new QWidget(this), "TabSheet3");
  auto* spalte = new QVBoxLayout(seite);
  m_verbraucher = mitName(new QTabWidget(seite), "PageControl3");
  spalte->addWidget(m_verbraucher);

  m_seiteWW = mitName(new QWidget(m_verbraucher), "TabsheetWW");
  auto* ww = new QGridLayout(m_seiteWW);
  m_bedarfBekannt = mitName(new QCheckBox(QtText(_("Ist der Warmwasserbedarf bekannt ?")), m_seiteWW), "cBWWbek");
  ww->addWidget(m_bedarfBekannt, 0, 0, 1, 3);
  m_personen = neuesFeld(*m_seiteWW, *ww, "NPersonen", N_("Zu versorgende Personen"), TFormelstring::Pseudoeinheit,
                         "0", "500");
  m_bedarf = neuesFeld(*m_seiteWW, *ww, "NWWBedarf", N_("Warmwasserverbrauch pro Tag"), TFormelstring::Fluessigkeiten,
                       "0", "10");
  m_wwTemp = neuesFeld(*m_seiteWW, *ww, "NWWTemp", N_("Warmwasser-Solltemperatur"), TFormelstring::Temperatur, "40",
                       "70");
  m_kwFeb = neuesFeld(*m_seiteWW, *ww, "NKWFeb", N_("Kaltwassertemperatur Februar"), TFormelstring::Temperatur, "0",
                      "35");
  m_kwAug = neuesFeld(*m_seiteWW, *ww, "NKWAug", N_("Kaltwassertemperatur August"), TFormelstring::Temperatur, "0",
                      "35");
  m_zirkulation = mitName(new QCheckBox(QtText(_("Zirkulation")), m_seiteWW), "CBZirkulation");
  ww->addWidget(m_zirkulation, ww->rowCount(), 0, 1, 3);
  ww->setRowStretch(ww->rowCount(), 1);
  connect(m_bedarfBekannt, &QCheckBox::clicked, this, [this] { cBWWbekClick(); });
  m_verbraucher->addTab(m_seiteWW, QtText(_("Warmwasser")));

  m_seiteHzg = mitName(new QWidget(m_verbraucher), "TabSheetHzg");
  auto* hzg = new QVBoxLayout(m_seiteHzg);
  m_heizlastBekannt = mitName(new QCheckBox(QtText(_("Ist der HeizwaErmeleistungsbedarf bekannt?")), m_seiteHzg), "CBheizbek");
  hzg->addWidget(m_heizlastBekannt);
  m_heizlastPanel = mitName(new QWidget(m_seiteHzg), "PanelHeizlast");
  auto* last = new QGridLayout(m_heizlastPanel);
  m_heizlast = neuesFeld(*m_heizlastPanel, *last, "NHeizlast", N_("HeizwaErmeleistungsbedarf"),
                         TFormelstring::Leistung_thermisch, "0", "1000000");
  hzg->addWidget(m_heizlastPanel);
  m_gebaeudePanel = mitName(new QWidget(m_seiteHzg), "PanelGebaeude");
  auto* geb = new QGridLayout(m_gebaeudePanel);
  m_gebaeudetyp = mitName(new QComboBox(m_gebaeudePanel), "CBGebaeudetyp");
  for (const char* typ : {N_("Einfamilienhaus"), N_("Reihenhaus"), N_("GroESZeres GebaEude")}) m_gebaeudetyp->addItem(t(typ));
  m_daemmung = mitName(new QComboBox(m_gebaeudePanel), "CBDaemmstandard");
  for (const char* s : {N_("alter Bestand"), N_("WaErmeschutzverordnung '84"), N_("WaErmeschutzverordnung '95"),
                        N_("Niedrigenergiehaus")})
    m_daemmung->addItem(t(s));
  geb->addWidget(new QLabel(QtText(_("GebaEudetyp")), m_gebaeudePanel), 0, 0);
  geb->addWidget(m_gebaeudetyp, 0, 1, 1, 2);
  geb->addWidget(new QLabel(QtText(_("DaEmmstandard")), m_gebaeudePanel), 1, 0);
  geb->addWidget(m_daemmung, 1, 1, 1, 2);
  m_heizflaeche = neuesFeld(*m_gebaeudePanel, *geb, "NHeizflaeche", N_("Beheizte FlaEche"), TFormelstring::Flaeche,
                            "10", "1000");
  hzg->addWidget(m_gebaeudePanel);
  auto* art = new QHBoxLayout;
  m_heizungsart = mitName(new QComboBox(m_seiteHzg), "CBHeizungsart");
  for (const char* s : {N_("Radiatoren"), N_("FuSZbodenheizung"), N_("Radiatoren & FuSZbodenheizung")})
    m_heizungsart->addItem(t(s));
  art->addWidget(new QLabel(QtText(_("Heizungsart")), m_seiteHzg));
  art->addWidget(m_heizungsart, 1);
  hzg->addLayout(art);
  hzg->addStretch(1);
  connect(m_heizlastBekannt, &QCheckBox::clicked, this, [this] { CBheizbekClick(); });
  for (QComboBox* box : {m_gebaeudetyp, m_daemmung, m_heizungsart})
    connect(box, &QComboBox::activated, this, [this] { aenderung(); });
  m_verbraucher->addTab(m_seiteHzg, QtText(_("Heizung")));

  m_seiteSB = mitName(new QWidget(m_verbraucher), "TabSheetSB");
  auto* sb = new QGridLayout(m_seiteSB);
  m_freibad = mitName(new QRadioButton(QtText(_("Freibad")), m_seiteSB), "RBFreibad");
  m_hallenbad = mitName(new QRadioButton(QtText(_("Hallenbad")), m_seiteSB), "RBHallenbad");
  sb->addWidget(m_freibad, 0, 0);
  sb->addWidget(m_hallenbad, 0, 1);
  m_beckenflaeche = neuesFeld(*m_seiteSB, *sb, "NBeckenflaeche", N_("BeckenoberflaEche"), TFormelstring::Flaeche, "0",
                              "1000");
  m_beckenvolumen = neuesFeld(*m_seiteSB, *sb, "NBeckenvolumen", N_("Beckenvolumen"), TFormelstring::Fluessigkeiten,
                              "0", "0");
  m_wassertemp = neuesFeld(*m_seiteSB, *sb, "NWassertemperatur", N_("Wassertemperatur"), TFormelstring::Temperatur,
                           "0", "0");
  m_hallentemp = neuesFeld(*m_seiteSB, *sb, "NHallentemperatur", N_("Hallentemperatur"), TFormelstring::Temperatur,
                           "0", "0");
  sb->setRowStretch(sb->rowCount(), 1);
  m_verbraucher->addTab(m_seiteSB, QtText(_("Schwimmbad")));
  return seite;
}

QWidget* TDLG_QUELassi::baueKollektorfeld() {
  auto* seite = mitName(new QWidget(this), "TabSheet4");
  auto* raster = new QGridLayout(seite);
  m_kollektorname = mitName(new QLabel(seite), "LKollektor");
  auto* kollektor = mitName(new QPushButton(QtText(_("AuswaEhlen")), seite), "BtnKollektor");
  raster->addWidget(new QLabel(QtText(_("Kollektor")), seite), 0, 0);
  raster->addWidget(m_kollektorname, 0, 1, 1, 2);
  raster->addWidget(kollektor, 0, 3);
  m_neigung = mitName(new QSpinBox(seite), "SpAufstellwinkel");
  m_neigung->setRange(0, 90);
  m_neigung->setSuffix(QStringLiteral(" °"));
  m_azimut = mitName(new QComboBox(seite), "CBAzimut");
  for (const TRichtung& r : Richtungen) m_azimut->addItem(t(r.Text));
  raster->addWidget(new QLabel(QtText(_("Neigungswinkel")), seite), 1, 0);
  raster->addWidget(m_neigung, 1, 1);
  raster->addWidget(new QLabel(QtText(_("Ausrichtung")), seite), 2, 0);
  raster->addWidget(m_azimut, 2, 1);
  m_kompass = mitName(new TMalbox(seite,
                                  [this](QPainter& p, const QRect& r) {
                                    const int d = std::min(r.width(), r.height()) - 24;
                                    const QPoint mitte = r.center();
                                    const QRect kreis(mitte.x() - d / 2, mitte.y() - d / 2, d, d);
                                    p.setPen(Qt::black);
                                    p.drawEllipse(kreis);
                                    p.drawLine(kreis.left(), mitte.y(), kreis.right(), mitte.y());
                                    p.drawLine(mitte.x(), kreis.top(), mitte.x(), kreis.bottom());
                                    p.drawText(QRect(mitte.x() - 8, r.top(), 16, 12), Qt::AlignCenter, "N");
                                    p.drawText(QRect(mitte.x() - 8, r.bottom() - 12, 16, 12), Qt::AlignCenter, "S");
                                    p.drawText(QRect(r.left(), mitte.y() - 6, 12, 12), Qt::AlignCenter, "O");
                                    p.drawText(QRect(r.right() - 12, mitte.y() - 6, 12, 12), Qt::AlignCenter, "W");
                                    // Azimuth 0 is south (down), west positive (right).
                                    const double a = Richtungen[std::max(0, m_azimut->currentIndex())].Azimut * std::numbers::pi / 180.0;
                                    const QPointF spitze(mitte.x() + std::sin(a) * d / 2.0,
                                                         mitte.y() + std::cos(a) * d / 2.0);
                                    p.setPen(QPen(Qt::red, 3));
                                    p.drawLine(QPointF(mitte), spitze);
                                  }),
                      "PaintBox1");
  m_neigungsskizze = mitName(new TMalbox(seite,
                                         [this](QPainter& p, const QRect& r) {
                                           const QPointF fuss(r.left() + 10, r.bottom() - 10);
                                           p.setPen(QPen(Qt::darkGray, 2));
                                           p.drawLine(QPointF(r.left(), r.bottom() - 10), QPointF(r.right(), r.bottom() - 10));
                                           const double w = m_neigung->value() * std::numbers::pi / 180.0;
                                           const double laenge = std::min(r.width(), r.height()) - 30;
                                           p.setPen(QPen(QColor(0, 60, 160), 6));
                                           p.drawLine(fuss, QPointF(fuss.x() + std::cos(w) * laenge,
                                                                    fuss.y() - std::sin(w) * laenge));
                                         }),
                             "PaintBox2");
  raster->addWidget(m_kompass, 3, 0, 1, 2);
  raster->addWidget(m_neigungsskizze, 3, 2, 1, 2);
  auto* rohre = new QGridLayout;
  m_rohrInnen = neuesFeld(*seite, *rohre, "NRohrInnen", N_("RohrlaEnge innen (einfach)"), TFormelstring::Laenge, "0", "0");
  m_rohrAussen = neuesFeld(*seite, *rohre, "NRohrAussen", N_("RohrlaEnge auSZen (einfach)"), TFormelstring::Laenge, "0",
                           "0");
  raster->addLayout(rohre, 4, 0, 1, 4);
  auto* speicher = new QGroupBox(seite);
  auto* sp = new QVBoxLayout(speicher);
  m_speichervolumen = mitName(new QRadioButton(QtText(_("Speichervolumen ermitteln")), speicher), "RBSpeichervolumen");
  m_speicheranzahl = mitName(new QRadioButton(QtText(_("Anzahl Speicher ermitteln")), speicher), "RBSpeicheranzahl");
  sp->addWidget(m_speichervolumen);
  sp->addWidget(m_speicheranzahl);
  auto* kessel = new QGroupBox(seite);
  auto* ke = new QVBoxLayout(kessel);
  m_kesselleistung = mitName(new QRadioButton(QtText(_("Kesselleistung ermitteln")), kessel), "RBKesselleistung");
  m_festerKessel = mitName(new QRadioButton(QtText(_("Fester Kessel")), kessel), "RBFesterKessel");
  ke->addWidget(m_kesselleistung);
  ke->addWidget(m_festerKessel);
  raster->addWidget(speicher, 5, 0, 1, 2);
  raster->addWidget(kessel, 5, 2, 1, 2);
  raster->setRowStretch(6, 1);
  raster->setColumnStretch(1, 1);
  raster->setColumnStretch(2, 1);
  connect(kollektor, &QPushButton::clicked, this, [this] { BtnKollektorclick(); });
  connect(m_azimut, &QComboBox::currentIndexChanged, this, [this] {
    m_kompass->update();
    aenderung();
  });
  connect(m_neigung, &QSpinBox::valueChanged, this, [this] {
    m_neigungsskizze->update();
    aenderung();
  });
  return seite;
}

QWidget* TDLG_QUELassi::baueAuslegungsziel() {
  auto* seite = mitName(new QWidget(this), "TabSheet5");
  auto* spalte = new QVBoxLayout(seite);
  m_panelWW = mitName(new QWidget(seite), "PanelDeckungWW");
  auto* ww = new QHBoxLayout(m_panelWW);
  m_deckungWW = mitName(new QSpinBox(m_panelWW), "SPEDeckungWW");
  m_deckungWW->setSuffix(QStringLiteral(" %"));
  ww->addWidget(new QLabel(QtText(_("Solarer Deckungsanteil Warmwasser")), m_panelWW));
  ww->addWidget(m_deckungWW);
  ww->addStretch(1);
  m_panelGes = mitName(new QWidget(seite), "PanelDeckungGes");
  auto* ges = new QHBoxLayout(m_panelGes);
  m_deckungGes = mitName(new QSpinBox(m_panelGes), "SPEDeckungges");
  m_deckungGes->setSuffix(QStringLiteral(" %"));
  ges->addWidget(new QLabel(QtText(_("Solarer Deckungsanteil gesamt")), m_panelGes));
  ges->addWidget(m_deckungGes);
  ges->addStretch(1);
  spalte->addWidget(m_panelWW);
  spalte->addWidget(m_panelGes);
  spalte->addStretch(1);
  for (QSpinBox* box : {m_deckungWW, m_deckungGes}) connect(box, &QSpinBox::valueChanged, this, [this] { aenderung(); });
  return seite;
}

QWidget* TDLG_QUELassi::baueSpeicherauswahl() {
  auto* seite = mitName(new QWidget(this), "TabSheet6");
  auto* spalte = new QVBoxLayout(seite);
  auto* variation = new QGroupBox(QtText(_("Speicher der Variationsrechnung")), seite);
  auto* raster = new QGridLayout(variation);
  for (int k = 0; k < AnzahlVariationen; ++k) {
    auto* zeile = new QWidget(variation);
    auto* z = new QHBoxLayout(zeile);
    z->setContentsMargins(0, 0, 0, 0);
    const std::string nr = std::to_string(k + 1);
    m_variationslabel[static_cast<size_t>(k)] = mitName(new QLabel(zeile), ("LSpeicher" + nr).c_str());
    auto* waehle = mitName(new QPushButton(QtText(_("Auswahl")), zeile), ("BtnSpeicher" + nr).c_str());
    auto* loesche = mitName(new QPushButton(QStringLiteral("X"), zeile), ("BitBtn13_" + nr).c_str());
    loesche->setMaximumWidth(30);
    z->addWidget(new QLabel(QtText(_("Speicher") + std::string(" ") + nr + ":"), zeile));
    z->addWidget(m_variationslabel[static_cast<size_t>(k)], 1);
    z->addWidget(waehle);
    z->addWidget(loesche);
    raster->addWidget(zeile, k, 0);
    m_variationszeile[static_cast<size_t>(k)] = zeile;
    connect(waehle, &QPushButton::clicked, this, [this, k] { SPEicherladenclick(k + 1); });
    connect(loesche, &QPushButton::clicked, this, [this, k] { BitBtn13Click(k + 1); });
  }
  spalte->addWidget(variation);
  for (int f = 0; f < 2; ++f) {
    const std::string nr = std::to_string(f + 1);
    auto* panel = mitName(new QWidget(seite), ("PanelFest" + nr).c_str());
    auto* z = new QHBoxLayout(panel);
    m_festtitel[static_cast<size_t>(f)] = new QLabel(panel);
    m_festname[static_cast<size_t>(f)] = mitName(new QLabel(panel), ("LFest" + nr).c_str());
    auto* waehle = mitName(new QPushButton(QtText(_("Auswahl")), panel), ("BtnFest" + nr).c_str());
    z->addWidget(m_festtitel[static_cast<size_t>(f)]);
    z->addWidget(m_festname[static_cast<size_t>(f)], 1);
    z->addWidget(waehle);
    m_festpanel[static_cast<size_t>(f)] = panel;
    connect(waehle, &QPushButton::clicked, this, [this, f] { SPEicherladenclick(f + 4); });
    spalte->addWidget(panel);
  }
  auto* kessel = mitName(new QWidget(seite), "PanelKessel");
  auto* k = new QHBoxLayout(kessel);
  k->addWidget(new QLabel(QtText(_("Zusatzheizung")), kessel));
  m_kesselname = mitName(new QLabel(kessel), "LKessel");
  auto* waehle = mitName(new QPushButton(QtText(_("Auswahl")), kessel), "BtnKessel");
  k->addWidget(m_kesselname, 1);
  k->addWidget(waehle);
  connect(waehle, &QPushButton::clicked, this, [this] { BtnKesselClick(); });
  spalte->addWidget(kessel);
  spalte->addStretch(1);
  return seite;
}

QWidget* TDLG_QUELassi::baueErgebnisse() {
  auto* seite = mitName(new QWidget(this), "TabSheet7");
  auto* spalte = new QVBoxLayout(seite);
  m_tabelle = mitName(new QTableWidget(7, 4, seite), "AdvStringGrid2");
  m_tabelle->setHorizontalHeaderLabels({QString(), QtText(_("Variation 1")), QtText(_("Variation 2")), QtText(_("Variation 3"))});
  m_tabelle->verticalHeader()->hide();
  m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int z = 0; z < 7; ++z) m_tabelle->setItem(z, 0, new QTableWidgetItem(t(Ergebniszeilen[z])));
  m_tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  m_tabelle->setMinimumHeight(m_tabelle->verticalHeader()->length() + m_tabelle->horizontalHeader()->height() + 4);
  connect(m_tabelle, &QTableWidget::cellClicked, this,
          [this](int zeile, int spalte) { AdvStringGrid2ClickCell(zeile + 1, spalte); });
  spalte->addWidget(m_tabelle);
  auto* charts = new QHBoxLayout;
  auto* deckung = new QChart;
  deckung->setTitle(QtText(_("Deckung")));
  auto* achseX = new QValueAxis;
  achseX->setTitleText(QtText(_("Anzahl Kollektoren")));
  achseX->setLabelFormat(QStringLiteral("%d"));
  auto* achseY = new QValueAxis;
  achseY->setTitleText(QStringLiteral("%"));
  deckung->addAxis(achseX, Qt::AlignBottom);
  deckung->addAxis(achseY, Qt::AlignLeft);
  for (int k = 0; k < AnzahlVariationen; ++k) {
    auto* linie = new QLineSeries;
    linie->setPointsVisible(true);
    deckung->addSeries(linie);
    linie->attachAxis(achseX);
    linie->attachAxis(achseY);
    m_linien[static_cast<size_t>(k)] = linie;
  }
  m_deckungChart = mitName(new QChartView(deckung, seite), "Chart1");
  m_deckungChart->setRenderHint(QPainter::Antialiasing);
  auto* auslegung = new QChart;
  auslegung->setTitle(QtText(_("Auslegung")));
  m_auslegungChart = mitName(new QChartView(auslegung, seite), "Chart2");
  for (QChartView* v : {m_deckungChart, m_auslegungChart}) v->setMinimumHeight(220);
  charts->addWidget(m_deckungChart, 1);
  charts->addWidget(m_auslegungChart, 1);
  spalte->addLayout(charts, 1);
  auto* uebernahme = new QHBoxLayout;
  auto* gruppe = new QButtonGroup(seite);
  for (int k = 0; k < AnzahlVariationen; ++k) {
    const std::string name = "RBVariation" + std::to_string(k + 1);
    auto* knopf = mitName(new QRadioButton(seite), name.c_str());
    gruppe->addButton(knopf, k + 1);
    uebernahme->addWidget(knopf);
    m_uebernahme[static_cast<size_t>(k)] = knopf;
  }
  uebernahme->addStretch(1);
  auto* uebernehmen = mitName(new QPushButton(QtText(_("UEbernehmen")), seite), "inprojektuebernehmen");
  uebernahme->addWidget(uebernehmen);
  connect(uebernehmen, &QPushButton::clicked, this, [this] { inprojektuebernehmenclick(); });
  spalte->addLayout(uebernahme);
  return seite;
}

QWidget* TDLG_QUELassi::baueVorschlag() {
  auto* seite = mitName(new QWidget(this), "TabSheet8");
  auto* spalte = new QVBoxLayout(seite);
  m_vorschlagHinweis = mitName(new QLabel(seite), "LVorschlagHinweis");
  m_vorschlagHinweis->setWordWrap(true);
  spalte->addWidget(m_vorschlagHinweis);
  auto* titel = new QLabel(QtText(_("Auslegungsvorschlag")), seite);
  QFont f = titel->font();
  f.setBold(true);
  titel->setFont(f);
  spalte->addWidget(titel);
  for (int i = 0; i < 6; ++i) {
    auto* panel = new QWidget(seite);
    auto* z = new QHBoxLayout(panel);
    z->setContentsMargins(0, 0, 0, 0);
    auto* label = mitName(new QLabel(panel), ("LVorschlag" + std::to_string(i + 1)).c_str());
    z->addWidget(label, 1);
    m_vorschlagPanels.push_back(panel);
    m_vorschlagLabels.push_back(label);
    spalte->addWidget(panel);
  }
  spalte->addStretch(1);
  auto* ok = mitName(new QPushButton(QtText(_("UEbernehmen")), seite), "SBOK");
  connect(ok, &QPushButton::clicked, this, [this] { SBOKClick(); });
  spalte->addWidget(ok, 0, Qt::AlignRight);
  return seite;
}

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
  m_gemerkteKategorie = m_filter.find("Puffer=1") != std::string::npos   ? KategoriePuffer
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
  cBWWbekClick();
  CBheizbekClick();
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
  const double liter = LiterProPersonBei(m_rechnung.Warmwasservorgabe(), m_kwFeb->GetWert(), m_kwAug->GetWert(),
                                         m_wwTemp->GetWert());
  // The value shown is converted to the other way of giving the demand.
  TNEdit* ziel = bekannt ? m_bedarf : m_personen;
  const double wert = bekannt ? BedarfAusPersonen(m_personen->GetWert(), liter)
                              : PersonenAusBedarf(m_bedarf->GetWert(), liter);
  if (isVisible()) {
    ziel->SetWert(wert);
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
  for (TNEdit* edit : {m_personen, m_bedarf}) {
    const bool sichtbar = edit == ziel;
    edit->setVisible(sichtbar);
    if (edit->ALabTxt() != nullptr) edit->ALabTxt()->setVisible(sichtbar);
    if (edit->ALabEnht() != nullptr) edit->ALabEnht()->setVisible(sichtbar);
  }
  aenderung();
}

void TDLG_QUELassi::CBheizbekClick() {
  const bool bekannt = m_heizlastBekannt->isChecked();
  m_heizlastPanel->setVisible(bekannt);
  m_gebaeudePanel->setVisible(!bekannt);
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
      static_cast<QGridLayout*>(seite->layout())->addWidget(knopf, anzahl / 3, anzahl % 3, Qt::AlignTop | Qt::AlignLeft);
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
  for (int tag = 0; tag < 7; ++tag) faerbe(*m_navigation[static_cast<size_t>(tag)], tag == seite ? NavigationAktiv : NavigationFarbe);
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
      if (!m_bilder[KategorieKlein].empty()) Image1Click(m_bilder[KategorieKlein].front());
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
    const int antwort = MeldungsDialog(_("Die Vorgabe-Daten wurden veraEndert!\r\nSollen die Speicher neu ermittelt werden ?"),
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
    setze(2, QString::number(e.Bezugsflaeche, 'f', 2));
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
  for (QBarSet* set : {deckung, nutzung, anzahl}) serie->append(set);
  serie->setLabelsVisible(true);
  serie->setLabelsFormat(QStringLiteral("@value %"));
  chart->addSeries(serie);
  auto* achseX = new QBarCategoryAxis;
  achseX->append(kategorien);
  chart->addAxis(achseX, Qt::AlignBottom);
  serie->attachAxis(achseX);
  auto* achseY = new QValueAxis;
  achseY->setLabelFormat(QStringLiteral("%d"));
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
    m_festname[static_cast<size_t>(f)]->setText(fest.Name->leer() ? QtText(_("bitte auswaEhlen")) : QtText(fest.Name->str()));
  }
  m_kesselname->setText(QtText(r.Daten().Kesselname.str()));
  r.SpeicherErmittelt = true;
}

void TDLG_QUELassi::SPEicherladenclick(int tag) {
  if (blockiert()) return;
  TAssistentRechnung& r = m_rechnung;
  r.ErgebnisseGueltig = false;
  const bool variation = tag >= 1 && tag <= 3;
  const int art = variation ? r.Rollen.Variation : (tag == 4 || tag == 5 ? r.Rollen.Fest[static_cast<size_t>(tag - 4)] : 0);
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
      r.Rollen.Variation == 0 ? QtText(_("Zu dieser Anlagenvariante kann keine Variationsrechnung durchgefuEhrt werden! "))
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
      zeile(d.MonoWWSpeicherdatei.leer() ? N_("Warmwasser-Bereitschaftsspeicher") : N_("Monovalenter Warmwasserspeicher"),
            wwName),
      zeile(N_("Monovalenter Solarspeicher"), d.MonoSolarSpeichername),
      zeile(N_("Heizungspufferspeicher:"), d.Heizpuffername),
      zeile(N_("Pufferspeicher"), d.Puffername)};
  for (size_t i = 0; i < m_vorschlagLabels.size(); ++i) {
    m_vorschlagLabels[i]->setText(texte[i]);
    m_vorschlagPanels[i]->setVisible(!texte[i].isEmpty());
  }
  m_seiten->setCurrentIndex(SeiteVorschlag);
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
    m_klimaHinweis->setText(QtText(_("Es wurden keine Klimadaten installiert!<BR>Bitte installieren Sie das Programm neu.")));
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
  TKomponentenPlatz gewaehlt(
      ZeigeKomponentenBibliothek("kollektoren", "TFlachKollektor", KomponentenFabrik(), nullptr, 1, m_variante.Fenster()));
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

void TDLG_QUELassi::reject() {
  if (!blockiert()) TNubForm::reject();
}
