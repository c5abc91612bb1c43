// The variation window's form: its two parameter groups, the chart and table
// pages and the bar of the runs built.
#include "app/variation/dlg/variationform.h"
#include "app/variation/dlg/variationstabelle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/fenster/desktopdienst.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace {

// The help file's topic of the parameter variation.
constexpr int32_t Hilfethema = 15300;

QToolButton* glowknopf(QToolBar* leiste, const char* name, const char* beschriftung, const char* hinweis) {
  auto* k = new QToolButton(leiste);
  k->setObjectName(name);
  k->setText(QtText(_(beschriftung)));
  k->setToolTip(QtText(_(hinweis)));
  leiste->addWidget(k);
  return k;
}

}  // namespace

TVariationform::TVariationform(QWidget* eltern, TVariationsumgebung& umgebung)
    : TNubForm(eltern), m_umgebung(umgebung), m_tabelle(std::make_unique<TVariationstabelle>(m_modell)) {
  setObjectName("Variationform");
  setWindowTitle(QtText(_("Parametervariation")));
  baueOberflaeche();
  FormCreate();
}

TVariationform::~TVariationform() { AdvSimErgsTab->setModel(nullptr); }

QGroupBox* TVariationform::baueGruppe(int32_t slot) {
  const bool erste = slot == 0;
  auto* box = new QGroupBox(QtText(erste ? _("1. Parameter") : _("2. Parameter")), this);
  box->setObjectName(erste ? "GroupBox1" : "GroupBox2");
  auto* raster = new QGridLayout(box);
  TGruppe& g = m_gruppen[slot];
  const auto edit = [&](const char* name) {
    auto* e = new QLineEdit(box);
    e->setObjectName(name);
    return e;
  };
  const auto label = [&](const char* name, const char* beschriftung) {
    auto* l = new QLabel(QtText(beschriftung ? _(beschriftung) : std::string()), box);
    if (name != nullptr) l->setObjectName(name);
    return l;
  };
  g.Picker = new QComboBox(box);
  g.Picker->setObjectName(erste ? "CBKomponenten" : "CBkomponenten2");
  g.Min = edit(erste ? "eMin1" : "emin2");
  g.Max = edit(erste ? "emax1" : "emax2");
  g.Anz = edit(erste ? "eAnz1" : "eanz2");
  g.Param = edit(erste ? "param1" : "param2");
  g.AktWert = edit(erste ? "aktWert1" : "aktWert2");
  g.AktWert->setReadOnly(true);
  g.InEin = label(erste ? "inEin1" : "inEin2", nullptr);
  g.XWerte = label(erste ? "lxwerte1" : "lxwerte2", nullptr);
  g.XWerte->setWordWrap(true);
  raster->addWidget(g.Picker, 0, 0, 1, 4);
  raster->addWidget(label(nullptr, N_("Parameter")), 1, 0);
  raster->addWidget(g.Param, 1, 1, 1, 2);
  raster->addWidget(g.AktWert, 1, 3);
  raster->addWidget(label(nullptr, N_("Startwert")), 2, 0);
  raster->addWidget(g.Min, 2, 1);
  raster->addWidget(label(nullptr, N_("Endwert")), 2, 2);
  raster->addWidget(g.Max, 2, 3);
  raster->addWidget(label(nullptr, N_("Anzahl")), 3, 0);
  raster->addWidget(g.Anz, 3, 1);
  raster->addWidget(label(nullptr, N_("in Einheit")), 3, 2);
  raster->addWidget(g.InEin, 3, 3);
  raster->addWidget(label(nullptr, N_("X-Werte")), 4, 0);
  raster->addWidget(g.XWerte, 4, 1, 1, 3);
  connect(g.Picker, &QComboBox::activated, this, [this, erste] { erste ? CBKomponentenChange() : CBKomponentenChange2(); });
  for (QLineEdit* e : {g.Min, g.Max, g.Anz, g.Param})
    connect(e, &QLineEdit::textEdited, this, [this, e, erste] { erste ? eMin1Change(e) : eMin2changed(e); });
  return box;
}

void TVariationform::baueOberflaeche() {
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  TOOL_MainToolbar = new QToolBar(this);
  TOOL_MainToolbar->setObjectName("TOOL_MainToolbar");
  TOOL_MainToolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  BT_SimStarten = glowknopf(TOOL_MainToolbar, "BT_SimStarten", N_("Start"), N_("Simulation starten"));
  BT_SimCancel = glowknopf(TOOL_MainToolbar, "BT_SimCancel", N_("Abbrechen"), N_("Simulation Abbrechen"));
  auto* werte = glowknopf(TOOL_MainToolbar, "BT_WerteUebernehmen", N_("UEbernehmen"), N_("Werte uEbernehmen"));
  TOOL_MainToolbar->addSeparator();
  auto* oeffnen = glowknopf(TOOL_MainToolbar, "BtnOeffnen", N_("Laden"), N_("Konfiguration laden"));
  auto* speichern = glowknopf(TOOL_MainToolbar, "BtnSpeichern", N_("Speichern"), N_("Konfiguration speichern"));
  auto* bericht = glowknopf(TOOL_MainToolbar, "BT_ShowReport", N_("Bericht"), N_("Bericht"));
  auto* kopieren =
      glowknopf(TOOL_MainToolbar, "AdvGlowButton1", N_("Kopieren"), N_("Tabelle in die Zwischenablage kopieren"));
  connect(static_cast<QToolButton*>(BT_SimStarten), &QToolButton::clicked, this, [this] { BtnStartClick(); });
  connect(static_cast<QToolButton*>(BT_SimCancel), &QToolButton::clicked, this, [this] { Button3Click(); });
  connect(werte, &QToolButton::clicked, this, [this] { uebernehemeWerteClick(); });
  connect(oeffnen, &QToolButton::clicked, this, [this] { Konfigurationladen1Click(); });
  connect(speichern, &QToolButton::clicked, this, [this] { Konfigurationspeichern1Click(); });
  connect(bericht, &QToolButton::clicked, this, [this] { Druckansicht1Click(); });
  connect(kopieren, &QToolButton::clicked, this, [this] { ToolButton10Click(); });
  spalte->addWidget(TOOL_MainToolbar);

  auto* oben = new QHBoxLayout;
  oben->setContentsMargins(6, 6, 6, 0);
  oben->addWidget(baueGruppe(0), 1);
  oben->addWidget(baueGruppe(1), 1);
  spalte->addLayout(oben);

  Panel7 = new QWidget(this);
  Panel7->setObjectName("Panel7");
  auto* hilfe = new QHBoxLayout(Panel7);
  auto* bild = new QLabel(Panel7);
  bild->setObjectName("Image1");
  bild->setPixmap(style()->standardPixmap(QStyle::SP_MessageBoxInformation));
  bild->setAlignment(Qt::AlignTop);
  hilfe->addWidget(bild);
  HTMLabel1 = new QLabel(Panel7);
  HTMLabel1->setObjectName("HTMLabel1");
  HTMLabel1->setWordWrap(true);
  HTMLabel1->setTextFormat(Qt::RichText);
  HTMLabel1->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  hilfe->addWidget(HTMLabel1, 1);
  spalte->addWidget(Panel7, 1);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  auto* grafik = new QWidget(PageControl1);
  grafik->setObjectName("TabSheet1");
  auto* grafikSpalte = new QVBoxLayout(grafik);
  ChartVariation = new TMalflaeche(grafik);
  ChartVariation->setObjectName("ChartVariation");
  ChartVariation->setMinimumHeight(260);
  ChartVariation->Zeichne = [this](QPainter& maler) {
    TQtZeichenflaeche flaeche(maler);
    const QRect r = ChartVariation->rect();
    diagramm().Zeichne(flaeche, {r.left(), r.top(), r.right(), r.bottom()});
  };
  grafikSpalte->addWidget(ChartVariation, 1);
  auto* haken = new QHBoxLayout;
  const auto kasten = [&](const char* name, const char* beschriftung, const char* panel, const QColor& farbe) {
    auto* f = new QLabel(grafik);
    f->setObjectName(panel);
    f->setFixedSize(14, 14);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, farbe);
    f->setPalette(p);
    auto* k = new QCheckBox(QtText(_(beschriftung)), grafik);
    k->setObjectName(name);
    k->setChecked(true);
    connect(k, &QCheckBox::clicked, this, [this] { CBNutzungClick(); });
    haken->addWidget(f);
    haken->addWidget(k);
    haken->addSpacing(12);
    return k;
  };
  CBNutzung = kasten("CBNutzung", N_("Nutzungsgrad (N)"), "PNL_red", Qt::red);
  CBDeckung = kasten("CBDeckung", N_("Solarer Deckungsanteil (D)"), "PNL_green", QColor(0, 128, 0));
  CbKesselErgs = kasten("CbKesselErgs", N_("Zusatz-Energie (E)"), "PNL_blue", Qt::blue);
  haken->addStretch(1);
  grafikSpalte->addLayout(haken);
  AdvSimErgsTab = new QTableView(PageControl1);
  AdvSimErgsTab->setObjectName("AdvSimErgsTab");
  AdvSimErgsTab->setModel(m_tabelle.get());
  AdvSimErgsTab->horizontalHeader()->hide();
  AdvSimErgsTab->verticalHeader()->hide();
  AdvSimErgsTab->setSelectionBehavior(QAbstractItemView::SelectRows);
  AdvSimErgsTab->setSelectionMode(QAbstractItemView::SingleSelection);
  AdvSimErgsTab->setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(AdvSimErgsTab, &QTableView::clicked, this, [this](const QModelIndex& i) { AdvSimErgsTabClickCell(i.row()); });
  PageControl1->addTab(grafik, QString());
  PageControl1->addTab(AdvSimErgsTab, QString());
  spalte->addWidget(PageControl1, 1);

  auto* unten = new QWidget(this);
  unten->setObjectName("Panel1");
  auto* zeile = new QHBoxLayout(unten);
  const auto lauflabel = [&](const char* name, const char* t) {
    auto* l = new QLabel(QtText(t ? _(t) : std::string()), unten);
    l->setObjectName(name);
    zeile->addWidget(l);
    return l;
  };
  Label19 = lauflabel("Label19", N_("Parameter1:"));
  p1L = lauflabel("p1L", nullptr);
  Label20 = lauflabel("Label20", N_("Parameter2:"));
  p2l = lauflabel("p2l", nullptr);
  AdvProgress1 = new QProgressBar(unten);
  AdvProgress1->setObjectName("AdvProgress1");
  AdvProgress1->setTextVisible(false);
  zeile->addWidget(AdvProgress1, 1);
  CBStundenSimulation = new QCheckBox(QtText(_("Stundensimulation")), unten);
  CBStundenSimulation->setObjectName("CBStundenSimulation");
  zeile->addWidget(CBStundenSimulation);
  const auto knopf = [&](const char* name, const char* t, auto handler) {
    auto* k = new QPushButton(QtText(_(t)), unten);
    k->setObjectName(name);
    connect(k, &QPushButton::clicked, this, handler);
    zeile->addWidget(k);
    return k;
  };
  BtnExtrema = knopf("BtnExtrema", N_("Extremwerte"), [this] { BtnExtremaClick(); });
  BtnExtrema->setToolTip(QtText(_("Berechnung der Extremwerte")));
  // The button fills the table and shows it; after a run the table is only filled.
  BnTabell = knopf("BnTabell", N_("tabelle"), [this] {
    BntTabelleClick();
    if (m_modell.Tiefe >= 0) PageControl1->setCurrentWidget(AdvSimErgsTab);
  });
  Button4 = knopf("Button4", N_("Drucken"), [this] { Button4Click(); });
  BntHilfe = knopf("BntHilfe", N_("Hilfe"), [] { OeffneHilfe(Hilfedatei(), Hilfethema); });
  BtnOK = knopf("BtnOK", N_("SchliesZen"), [this] { BtnOKClick(); });
  spalte->addWidget(unten);
  resize(900, 680);
}
