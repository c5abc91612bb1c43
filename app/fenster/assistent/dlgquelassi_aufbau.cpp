// The design assistant's form: its pages built.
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
#include <QGraphicsLayout>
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

using namespace assistentform;

namespace {

// A widget drawn by a function (the compass and the tilt sketch).
class TMalbox : public QWidget {
 public:
  // The drawing function is kept for the life of the box and runs again at each paint, so it may
  // read the current values of other widgets. What it captures must therefore stay valid as long
  // as the box does; the two users below capture the form, which outlives its child widgets'
  // painting.
  TMalbox(QWidget* eltern, std::function<void(QPainter&, const QRect&)> malen)
      : QWidget(eltern), m_malen(std::move(malen)) {
    // Keeps the drawing area large enough for the fixed margins that the drawing functions
    // subtract. At 120 by 120 the function gets 112 by 112 pixels, and the compass circle still
    // has a diameter of 88.
    setMinimumSize(120, 120);
  }

 protected:
  // A new painter for each paint event, so pens left set by the drawing function do not carry over
  // to the next paint. The background is filled over the whole widget, while the function gets a
  // rectangle 4 pixels smaller on each side.
  void paintEvent(QPaintEvent*) override {
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.fillRect(rect(), Qt::white);
    m_malen(maler, rect().adjusted(4, 4, -4, -4));
  }

 private:
  std::function<void(QPainter&, const QRect&)> m_malen;
};

}  // namespace

// Works in a fixed order: first the record gets its defaults from the variant and its project,
// then the catalogue is read, then the pages are built, and FormCreate runs only when the pages
// and the buttons below them exist. The widget pointers are null until their page has been built,
// so nothing that touches them may move further up.
TDLG_QUELassi::TDLG_QUELassi(QWidget* eltern, TVariante& variante, const TAssistentVorgaben& vorgaben)
    : TNubForm(eltern), m_variante(variante), m_rechnung(KomponentenFabrik(), variante.Fenster(), vorgaben) {
  setObjectName(QStringLiteral("TDLG_QUELassi"));
  setWindowTitle(QtText(ProgrammName() + " " + _("Auslegungsassistent")));
  // A units file that cannot be read is only logged and the constructor carries on, so the form
  // still opens. Exceptions not derived from std::exception would still leave the constructor.
  try {
    m_einheiten.SetDatei(EinheitenDatei());
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("Auslegungsassistent: ") + fehler.what());
  }
  // A reference into the record of m_rechnung, not a copy: the assignments below are what the
  // sizing object itself sees.
  TQUEL_assiData& d = m_rechnung.Daten();
  // A variant that has no system yet leaves the name in the record as it was.
  if (TAbstractKomp* anlage = variante.Anlage()) d.Variantenname = anlage->getKennungPtr()->Name;
  const TWetterAuswahl wetter = ProjektWetter(variante.Projektdaten());
  d.Wetterdatei = wetter.Wetterdatei;
  d.Standort = wetter.Standort;
  m_rechnung.LeseKatalog(Pfade().Schablonenpfad);

  auto* zeile = new QHBoxLayout(this);
  zeile->setContentsMargins(0, 0, 0, 0);
  zeile->setSpacing(0);
  m_leiste = mitName(new QWidget(this), "Panel1");
  baueNavigation(*m_leiste);
  zeile->addWidget(m_leiste);
  auto* rechts = new QVBoxLayout;
  zeile->addLayout(rechts, 1);
  m_seiten = mitName(new QStackedWidget(this), "PageControl1");
  // The order of this list is the page number and must match TSeite. A braced list is also
  // evaluated from left to right, so the build functions run in page order, and that is what puts
  // the edits into m_edits in the order of the pages. Calling them as arguments of an ordinary
  // function would not guarantee this.
  for (QWidget* seite : {baueStart(), baueSystemauswahl(), baueVerbraucher(), baueKollektorfeld(), baueAuslegungsziel(),
                         baueSpeicherauswahl(), baueErgebnisse(), baueVorschlag()})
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
  // The wanted size is set before PasseFormAnBildschirm, which so gets a form with all its pages
  // and its intended size to fit to the screen.
  resize(900, 640);
  FormCreate();
  PasseFormAnBildschirm(*this);
}

// Nothing is deleted by hand: the widget pointers of the class own nothing, since the widgets have
// parents within the form and Qt deletes them with it.
TDLG_QUELassi::~TDLG_QUELassi() = default;
// Building the pages -------------------------------------------------------------

void TDLG_QUELassi::baueNavigation(QWidget& leiste) {
  faerbe(leiste, NavigationFarbe);
  auto* spalte = new QVBoxLayout(&leiste);
  // Seven buttons for eight pages: the proposal page, index 7, has none of its own. The tag runs
  // from 0 to 6 while the object name counts from 1, so "Impan3" carries tag 2. The tag is
  // captured by value because the loop variable is gone when the button is clicked.
  for (int tag = 0; tag < 7; ++tag) {
    const std::string name = "Impan" + std::to_string(tag + 1);
    auto* knopf = mitName(new QPushButton(t(Navigationstexte[tag]), &leiste), name.c_str());
    knopf->setProperty("tag", tag);
    knopf->setFlat(true);
    faerbe(*knopf, NavigationFarbe);
    connect(knopf, &QPushButton::clicked, this, [this, tag] { Impan1Click(tag); });
    m_navigation[static_cast<size_t>(tag)] = knopf;
    spalte->addWidget(knopf);
  }
  // The empty stretch at the end keeps the buttons together at the top of the bar.
  spalte->addStretch(1);
}

// Adds one line of label, edit and unit to the grid and returns the edit. `text` is the
// untranslated string, marked with N_ by the caller and translated here. The edit is also entered
// in m_edits, so a field made here belongs to the form's list of numeric edits without further
// steps, in the order of creation.
TNEdit* TDLG_QUELassi::neuesFeld(QWidget& eltern, QGridLayout& raster, const char* name, const char* text,
                                 TFormelstring groesse, const char* minimum, const char* maximum) {
  // Read once before anything is added, because each addWidget in a new row raises rowCount and
  // the three parts would end up in different rows. An empty QGridLayout already counts one row,
  // so without a widget in row 0 the first field lands in row 1.
  const int reihe = raster.rowCount();
  auto* beschriftung = new QLabel(t(text), &eltern);
  auto* edit = mitName(new TNEdit(&eltern), name);
  auto* einheit = new QLabel(&eltern);
  edit->SetAEinheiten(&m_einheiten);
  edit->SetALabTxt(beschriftung);
  // A quantity without a unit, such as the number of persons, does not hand its unit label to the
  // edit. The label is still put into the grid and stays empty.
  if (groesse != TFormelstring::Pseudoeinheit) edit->SetALabEnht(einheit);
  edit->SetAFormelZeichen(groesse);
  edit->SetAMinimum(minimum);
  edit->SetAMaximum(maximum);
  edit->setMaximumWidth(100);
  raster.addWidget(beschriftung, reihe, 0);
  raster.addWidget(edit, reihe, 1);
  raster.addWidget(einheit, reihe, 2);
  // Column 3 holds nothing and takes the spare width, so that label, edit and unit stay close
  // together on the left.
  raster.setColumnStretch(3, 1);
  // textEdited comes only from typing by the user, not from setText, so filling a field from the
  // program does not count as a change here.
  connect(edit, &QLineEdit::textEdited, this, [this] { aenderung(); });
  m_edits.push_back(edit);
  return edit;
}

QWidget* TDLG_QUELassi::baueStart() {
  auto* seite = mitName(new QWidget(this), "TabSheet1");
  auto* spalte = new QVBoxLayout(seite);
  auto* titel = new QLabel(QtText(_("Auslegungsassistent")), seite);
  // The title font is derived from the label's own font, 4 points larger, and so follows the
  // application's font size.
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
  // The site goes into the record as soon as the edit is left or Enter is pressed, without waiting
  // for the page to be read.
  connect(m_standort, &QLineEdit::editingFinished, this,
          [this] { m_rechnung.Daten().Standort = m_standort->text().toStdString(); });
  return seite;
}

QWidget* TDLG_QUELassi::baueSystemauswahl() {
  auto* seite = mitName(new QWidget(this), "TabSheet2");
  auto* spalte = new QVBoxLayout(seite);
  // The consumer question and the system pictures share this one page as two widgets, which are
  // shown in turn. That is why the page index alone does not tell which of the two is visible.
  m_verbraucherfrage = mitName(new QWidget(seite), "PanelVerbraucher");
  auto* frage = new QVBoxLayout(m_verbraucherfrage);
  auto* text = new QLabel(QtText(_("Welche thermischen Verbraucher wollen Sie mit Solarenergie versorgen?")),
                          m_verbraucherfrage);
  text->setWordWrap(true);
  frage->addWidget(text);
  m_ww = mitName(new QCheckBox(QtText(_("Trinkwarmwasser")), m_verbraucherfrage), "CBWW");
  m_heizung = mitName(new QCheckBox(QtText(_("Heizung")), m_verbraucherfrage), "CBHeizung");
  m_schwimmbad = mitName(new QCheckBox(QtText(_("Schwimmbad")), m_verbraucherfrage), "CBSchwimmbad");
  for (QCheckBox* box : {m_ww, m_heizung, m_schwimmbad}) frage->addWidget(box);
  frage->addStretch(1);
  // Hot water is always part of the design: clicking it only ever ticks it.
  connect(m_ww, &QCheckBox::clicked, this, [this] { m_ww->setChecked(true); });
  // clicked is emitted for the user's clicks but not for setChecked, so setting the boxes from the
  // program does not run the filter, and the forced tick of the hot water box cannot call itself
  // again.
  connect(m_heizung, &QCheckBox::clicked, this, [this] { Verbraucherfilter(); });
  connect(m_schwimmbad, &QCheckBox::clicked, this, [this] { Verbraucherfilter(); });
  spalte->addWidget(m_verbraucherfrage);
  m_kategorien = mitName(new QTabWidget(seite), "PageControl2");
  // The names, the category texts and m_kategorieseiten are indexed together with k. The local
  // array and the member both have three entries, so a larger AnzahlKategorien needs both
  // enlarged.
  const char* namen[3] = {"TabSheetKlein", "TabSheetKombi", "TabSheetPuffer"};
  for (int k = 0; k < AnzahlKategorien; ++k) {
    auto* kategorie = mitName(new QWidget(m_kategorien), namen[k]);
    // The layout installs itself on the category page, which then owns it. It stays empty here and
    // can be reached through the page's layout() when pictures are added.
    new QGridLayout(kategorie);
    m_kategorieseiten[static_cast<size_t>(k)] = kategorie;
    m_kategorien->addTab(kategorie, t(Kategorietexte[k]));
  }
  spalte->addWidget(m_kategorien, 1);
  // The page starts with the consumer question; the pictures stay hidden until they are switched
  // on.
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
  // Taking row 0 by hand makes rowCount 1, so the fields that follow fill rows 1 to 5 and the
  // circulation box gets row 6. A field added between them moves the later ones down by itself.
  ww->addWidget(m_bedarfBekannt, 0, 0, 1, 3);
  m_personen =
      neuesFeld(*m_seiteWW, *ww, "NPersonen", N_("Zu versorgende Personen"), TFormelstring::Pseudoeinheit, "0", "500");
  m_bedarf = neuesFeld(*m_seiteWW, *ww, "NWWBedarf", N_("Warmwasserverbrauch pro Tag"), TFormelstring::Fluessigkeiten,
                       "0", "10");
  m_wwTemp =
      neuesFeld(*m_seiteWW, *ww, "NWWTemp", N_("Warmwasser-Solltemperatur"), TFormelstring::Temperatur, "40", "70");
  m_kwFeb =
      neuesFeld(*m_seiteWW, *ww, "NKWFeb", N_("Kaltwassertemperatur Februar"), TFormelstring::Temperatur, "0", "35");
  m_kwAug =
      neuesFeld(*m_seiteWW, *ww, "NKWAug", N_("Kaltwassertemperatur August"), TFormelstring::Temperatur, "0", "35");
  m_zirkulation = mitName(new QCheckBox(QtText(_("Zirkulation")), m_seiteWW), "CBZirkulation");
  ww->addWidget(m_zirkulation, ww->rowCount(), 0, 1, 3);
  // rowCount is one past the last used row; giving that empty row the stretch pushes the fields to
  // the top.
  ww->setRowStretch(ww->rowCount(), 1);
  connect(m_bedarfBekannt, &QCheckBox::clicked, this, [this] { cBWWbekClick(); });
  m_verbraucher->addTab(m_seiteWW, QtText(_("Warmwasser")));

  m_seiteHzg = mitName(new QWidget(m_verbraucher), "TabSheetHzg");
  auto* hzg = new QVBoxLayout(m_seiteHzg);
  m_heizlastBekannt =
      mitName(new QCheckBox(QtText(_("Ist der HeizwaErmeleistungsbedarf bekannt?")), m_seiteHzg), "CBheizbek");
  hzg->addWidget(m_heizlastBekannt);
  // The heat load and the building data each sit in a panel of their own, so that one way of
  // giving the demand can be hidden whole, with its labels and units.
  m_heizlastPanel = mitName(new QWidget(m_seiteHzg), "PanelHeizlast");
  auto* last = new QGridLayout(m_heizlastPanel);
  m_heizlast = neuesFeld(*m_heizlastPanel, *last, "NHeizlast", N_("HeizwaErmeleistungsbedarf"),
                         TFormelstring::Leistung_thermisch, "0", "1000000");
  hzg->addWidget(m_heizlastPanel);
  m_gebaeudePanel = mitName(new QWidget(m_seiteHzg), "PanelGebaeude");
  auto* geb = new QGridLayout(m_gebaeudePanel);
  m_gebaeudetyp = mitName(new QComboBox(m_gebaeudePanel), "CBGebaeudetyp");
  // The entries carry text only and no data of their own, so a choice is identified by its
  // position: "Reihenhaus" is index 1. A new entry in the middle would shift the indices of those
  // after it.
  for (const char* typ : {N_("Einfamilienhaus"), N_("Reihenhaus"), N_("GroESZeres GebaEude")})
    m_gebaeudetyp->addItem(t(typ));
  m_daemmung = mitName(new QComboBox(m_gebaeudePanel), "CBDaemmstandard");
  for (const char* s : {N_("alter Bestand"), N_("WaErmeschutzverordnung '84"), N_("WaErmeschutzverordnung '95"),
                        N_("Niedrigenergiehaus")})
    m_daemmung->addItem(t(s));
  geb->addWidget(new QLabel(QtText(_("GebaEudetyp")), m_gebaeudePanel), 0, 0);
  // Spans two columns to cover the edit and unit columns of the heated area, which neuesFeld puts
  // into row 2 of the same grid.
  geb->addWidget(m_gebaeudetyp, 0, 1, 1, 2);
  geb->addWidget(new QLabel(QtText(_("DaEmmstandard")), m_gebaeudePanel), 1, 0);
  geb->addWidget(m_daemmung, 1, 1, 1, 2);
  m_heizflaeche =
      neuesFeld(*m_gebaeudePanel, *geb, "NHeizflaeche", N_("Beheizte FlaEche"), TFormelstring::Flaeche, "10", "1000");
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
  // activated reports only a choice made by the user. Setting the index from the program stays
  // silent here, unlike the direction box on the collector page, which listens to
  // currentIndexChanged.
  for (QComboBox* box : {m_gebaeudetyp, m_daemmung, m_heizungsart})
    connect(box, &QComboBox::activated, this, [this] { aenderung(); });
  m_verbraucher->addTab(m_seiteHzg, QtText(_("Heizung")));

  m_seiteSB = mitName(new QWidget(m_verbraucher), "TabSheetSB");
  auto* sb = new QGridLayout(m_seiteSB);
  // The two buttons exclude each other without a QButtonGroup because radio buttons with the same
  // parent do so by default. A further, independent pair on this page would need its own parent or
  // group.
  m_freibad = mitName(new QRadioButton(QtText(_("Freibad")), m_seiteSB), "RBFreibad");
  m_hallenbad = mitName(new QRadioButton(QtText(_("Hallenbad")), m_seiteSB), "RBHallenbad");
  sb->addWidget(m_freibad, 0, 0);
  sb->addWidget(m_hallenbad, 0, 1);
  m_beckenflaeche =
      neuesFeld(*m_seiteSB, *sb, "NBeckenflaeche", N_("BeckenoberflaEche"), TFormelstring::Flaeche, "0", "1000");
  m_beckenvolumen =
      neuesFeld(*m_seiteSB, *sb, "NBeckenvolumen", N_("Beckenvolumen"), TFormelstring::Fluessigkeiten, "0", "0");
  m_wassertemp =
      neuesFeld(*m_seiteSB, *sb, "NWassertemperatur", N_("Wassertemperatur"), TFormelstring::Temperatur, "0", "0");
  m_hallentemp =
      neuesFeld(*m_seiteSB, *sb, "NHallentemperatur", N_("Hallentemperatur"), TFormelstring::Temperatur, "0", "0");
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
  // Filled in the order of Richtungen, so the index of the box is also the index into that table;
  // the compass below relies on this. Sorting the box would break the link.
  for (const TRichtung& r : Richtungen) m_azimut->addItem(t(r.Text));
  raster->addWidget(new QLabel(QtText(_("Neigungswinkel")), seite), 1, 0);
  raster->addWidget(m_neigung, 1, 1);
  raster->addWidget(new QLabel(QtText(_("Ausrichtung")), seite), 2, 0);
  raster->addWidget(m_azimut, 2, 1);
  m_kompass =
      mitName(new TMalbox(seite,
                          [this](QPainter& p, const QRect& r) {
                            // Leaves 12 pixels on each side for the letters. With a drawing area
                            // of 112 by 112 the diameter is 88, and the smaller side decides, so
                            // the circle stays round in a wide box.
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
                            const double a =
                                Richtungen[std::max(0, m_azimut->currentIndex())].Azimut * std::numbers::pi / 180.0;
                            // Pixel y grows downwards, so the cosine is added: azimuth 0 gives sin
                            // 0 and cos 1 and the tip lies at S, azimuth 90 gives sin 1 and cos 0
                            // and the tip lies at W. With no direction selected the index is -1,
                            // which the max above turns into the first entry instead of reading
                            // before the table.
                            const QPointF spitze(mitte.x() + std::sin(a) * d / 2.0, mitte.y() + std::cos(a) * d / 2.0);
                            p.setPen(QPen(Qt::red, 3));
                            p.drawLine(QPointF(mitte), spitze);
                          }),
              "PaintBox1");
  m_neigungsskizze =
      mitName(new TMalbox(seite,
                          [this](QPainter& p, const QRect& r) {
                            // The foot of the collector lies on the ground line and is the point
                            // it turns about; the tilt only moves the other end.
                            const QPointF fuss(r.left() + 10, r.bottom() - 10);
                            p.setPen(QPen(Qt::darkGray, 2));
                            p.drawLine(QPointF(r.left(), r.bottom() - 10), QPointF(r.right(), r.bottom() - 10));
                            const double w = m_neigung->value() * std::numbers::pi / 180.0;
                            // The length is the same for all angles and is taken from the smaller
                            // side, so the line fits both flat and upright. With 112 by 112 it is
                            // 82: a tilt of 30 degrees ends about 71 pixels to the right and 41
                            // above the foot. The sine is subtracted because y grows downwards.
                            const double laenge = std::min(r.width(), r.height()) - 30;
                            p.setPen(QPen(QColor(0, 60, 160), 6));
                            p.drawLine(fuss, QPointF(fuss.x() + std::cos(w) * laenge, fuss.y() - std::sin(w) * laenge));
                          }),
              "PaintBox2");
  raster->addWidget(m_kompass, 3, 0, 1, 2);
  raster->addWidget(m_neigungsskizze, 3, 2, 1, 2);
  // A grid of its own for the pipe lengths, since neuesFeld uses columns 0 to 3 and gives stretch
  // to column 3, which would disturb the columns of the page. Its widgets belong to the page from
  // the start; the layout itself joins the page with addLayout.
  auto* rohre = new QGridLayout;
  m_rohrInnen =
      neuesFeld(*seite, *rohre, "NRohrInnen", N_("RohrlaEnge innen (einfach)"), TFormelstring::Laenge, "0", "0");
  m_rohrAussen =
      neuesFeld(*seite, *rohre, "NRohrAussen", N_("RohrlaEnge auSZen (einfach)"), TFormelstring::Laenge, "0", "0");
  raster->addLayout(rohre, 4, 0, 1, 4);
  // Each pair of radio buttons has its own group box as parent. With the page as common parent all
  // four would form a single exclusive set, and choosing a boiler option would clear the store
  // option.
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
  // Connected only after the items were added: the first addItem selects index 0 and emits this
  // signal, which would otherwise call aenderung while the form is still being built. Setting the
  // index from the program later does emit it, so aenderung is then called too.
  connect(m_azimut, &QComboBox::currentIndexChanged, this, [this] {
    m_kompass->update();
    aenderung();
  });
  // The sketch reads the angle only while painting and must be asked to repaint. valueChanged also
  // comes from setValue, so a value set by the program that differs from the old one calls
  // aenderung as well.
  connect(m_neigung, &QSpinBox::valueChanged, this, [this] {
    m_neigungsskizze->update();
    aenderung();
  });
  return seite;
}

// The two shares sit in separate panels, so that either can be hidden with its label. No range is
// set while building, so until that happens the QSpinBox default of 0 to 99 holds.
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
  // valueChanged is also emitted when a new range forces the value to a limit, so a change of
  // limits can reach aenderung without the user's doing.
  for (QSpinBox* box : {m_deckungWW, m_deckungGes})
    connect(box, &QSpinBox::valueChanged, this, [this] { aenderung(); });
  return seite;
}

QWidget* TDLG_QUELassi::baueSpeicherauswahl() {
  auto* seite = mitName(new QWidget(this), "TabSheet6");
  auto* spalte = new QVBoxLayout(seite);
  auto* variation = new QGroupBox(QtText(_("Speicher der Variationsrechnung")), seite);
  auto* raster = new QGridLayout(variation);
  // The index k counts from 0, while names and tags count from 1: k = 0 gives "LSpeicher1",
  // "BtnSpeicher1", "BitBtn13_1" and tag 1 for both buttons. Label and row widget are kept under
  // k, and the row widget allows the whole line to be hidden at once.
  for (int k = 0; k < AnzahlVariationen; ++k) {
    auto* zeile = new QWidget(variation);
    auto* z = new QHBoxLayout(zeile);
    z->setContentsMargins(0, 0, 0, 0);
    const std::string nr = std::to_string(k + 1);
    // The string made for the name lives only until the end of this statement, so its c_str() must
    // not be kept beyond the call.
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
  // The fixed stores follow on from the variation stores in the tag: f = 0 gives 4 and f = 1 gives
  // 5, as SPEicherladenclick expects. They have no reset button, since BitBtn13Click takes only 1
  // to 3. The title label gets no text yet.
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
  // Column 0 holds the row names and columns 1 to 3 the variations, so a column number is at the
  // same time the number of the variation. Only column 0 is filled here; the other cells have no
  // items yet.
  m_tabelle = mitName(new QTableWidget(7, 4, seite), "AdvStringGrid2");
  m_tabelle->setHorizontalHeaderLabels(
      {QString(), QtText(_("Variation 1")), QtText(_("Variation 2")), QtText(_("Variation 3"))});
  m_tabelle->verticalHeader()->hide();
  m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int z = 0; z < 7; ++z) m_tabelle->setItem(z, 0, new QTableWidgetItem(t(Ergebniszeilen[z])));
  m_tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Sums the heights of the rows and of the header, with a few pixels to spare, so that all seven
  // rows show without scrolling. The vertical header is hidden, but its length still gives the
  // total row height.
  m_tabelle->setMinimumHeight(m_tabelle->verticalHeader()->length() + m_tabelle->horizontalHeader()->height() + 4);
  // Qt counts data rows from 0 without the header, while the handler counts the header as row 0. A
  // click on the first data row therefore arrives there as row 1; the column is passed on
  // unchanged.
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
  // The series must be in the chart before attachAxis, which otherwise fails, and the axes were
  // added above for the same reason. The lines stay empty; m_linien keeps them so that points can
  // be added per variation while the chart owns them.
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
  // Only the title is set here, with neither series nor axes. The chart view takes ownership of
  // the chart, which is reached later through m_auslegungChart.
  auto* auslegung = new QChart;
  auslegung->setTitle(QtText(_("Auslegung")));
  m_auslegungChart = mitName(new QChartView(auslegung, seite), "Chart2");
  // Legends below the plots in a smaller font, so that each entry's whole name fits.
  for (QChartView* v : {m_deckungChart, m_auslegungChart}) {
    v->setMinimumHeight(220);
    v->chart()->setMargins(QMargins(2, 2, 2, 2));
    v->chart()->layout()->setContentsMargins(0, 0, 0, 0);
    QLegend* legende = v->chart()->legend();
    legende->setAlignment(Qt::AlignBottom);
    QFont klein = legende->font();
    // Relative to the current legend font: 10 points become 8.
    klein.setPointSizeF(klein.pointSizeF() * 0.8);
    legende->setFont(klein);
  }
  charts->addWidget(m_deckungChart, 1);
  charts->addWidget(m_auslegungChart, 1);
  spalte->addLayout(charts, 1);
  auto* uebernahme = new QHBoxLayout;
  auto* gruppe = new QButtonGroup(seite);
  for (int k = 0; k < AnzahlVariationen; ++k) {
    const std::string name = "RBVariation" + std::to_string(k + 1);
    auto* knopf = mitName(new QRadioButton(seite), name.c_str());
    // The ids run from 1 to 3 like the result columns, because QButtonGroup uses -1 for "none
    // checked" and a count from 1 spares a conversion. The buttons have no text yet.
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
  // Panel and label of a line are stored under the same index in two vectors, so both must grow
  // together. The panel allows an unused line to be hidden whole. The vectors are only appended
  // to, so the page may be built just once per form.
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
