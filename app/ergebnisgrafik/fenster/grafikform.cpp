#include "app/ergebnisgrafik/fenster/grafikform.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRubberBand>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/ergebnisgrafik/dlg/titeldlg.h"
#include "app/ergebnisgrafik/dlg/yachsedlg.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qtsvgzeichnung.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace {

constexpr int Bildbreite = 800, Bildhoehe = 600;  // the copied picture

TPunkt punktVon(const QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  return {p.x(), p.y()};
}

}  // namespace

// ---------------------------------------------------------------------------
// TGrafiktabelle

void TGrafiktabelle::Setze(std::vector<TTabellenspalte> spalten) {
  beginResetModel();
  m_spalten = std::move(spalten);
  m_zeilen = Zeilenzahl(m_spalten);
  endResetModel();
}

int TGrafiktabelle::rowCount(const QModelIndex& eltern) const {
  return eltern.isValid() ? 0 : static_cast<int>(m_zeilen);
}

int TGrafiktabelle::columnCount(const QModelIndex& eltern) const {
  return eltern.isValid() ? 0 : static_cast<int>(m_spalten.size());
}

QVariant TGrafiktabelle::data(const QModelIndex& index, int rolle) const {
  if (rolle != Qt::DisplayRole || !index.isValid()) return {};
  const TTabellenspalte& spalte = m_spalten[static_cast<size_t>(index.column())];
  const auto zeile = static_cast<size_t>(index.row());
  return zeile < spalte.size() ? QtText(spalte[zeile]) : QString();
}

// ---------------------------------------------------------------------------
// TGrafikflaeche

TGrafikflaeche::TGrafikflaeche(TGrafikForm& form) : QWidget(&form), m_form(form) {
  setObjectName(QStringLiteral("PaintBox1"));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 150);
}

void TGrafikflaeche::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  if (m_form.Zeichnen == 1 && m_form.Tabellenansicht() == false) {
    if (!m_puffer || m_puffer->Breite() != width() || m_puffer->Hoehe() != height())
      m_puffer = std::make_unique<TQtBild>(width(), height());
    m_form.AktualisiereMenues();
    m_form.Modell().ZeichneGrafik(m_puffer->Zeichenflaeche(), {0, 0, width(), height()});
    setCursor(Qt::ArrowCursor);
  }
  if (m_puffer)
    maler.drawImage(0, 0, m_puffer->Bild());
  else
    maler.fillRect(rect(), Qt::white);
}

void TGrafikflaeche::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
    m_form.MausDruck(punktVon(e), e->button() == Qt::LeftButton);
}

void TGrafikflaeche::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) m_form.MausLos(punktVon(e));
}

void TGrafikflaeche::mouseMoveEvent(QMouseEvent* e) {
  m_form.MausBewegt(punktVon(e), (e->buttons() & Qt::LeftButton) != 0);
}

void TGrafikflaeche::mouseDoubleClickEvent(QMouseEvent* e) { m_form.MausDoppelklick(punktVon(e)); }

void TGrafikflaeche::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  m_form.ErzeugeSchriften();
}

// ---------------------------------------------------------------------------
// TGrafikForm

TGrafikForm::TGrafikForm(QWidget* eltern) : TNubForm(eltern) {
  setObjectName(QStringLiteral("TGrafikForm"));
  setWindowTitle(QtText(_("Diagramm")));
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  m_menue = new QMenuBar(this);
  m_menue->setObjectName(QStringLiteral("AdvMainMenu1"));
  m_menue->setNativeMenuBar(false);
  spalte->setMenuBar(m_menue);
  m_werkzeuge = new QToolBar(this);
  m_werkzeuge->setObjectName(QStringLiteral("SpeedPanel"));
  spalte->addWidget(m_werkzeuge);
  auto* linie = new QFrame(this);
  linie->setObjectName(QStringLiteral("PNL_Zwischenlinie"));
  linie->setFrameShape(QFrame::HLine);
  spalte->addWidget(linie);

  m_paintbox = new TGrafikflaeche(*this);
  m_paintbox->setFocusPolicy(Qt::StrongFocus);
  spalte->addWidget(m_paintbox, 1);
  m_grid = new QTableView(this);
  m_grid->setObjectName(QStringLiteral("StringGrid1"));
  m_tabellenmodell = new TGrafiktabelle(m_grid);
  m_grid->setModel(m_tabellenmodell);
  m_grid->horizontalHeader()->hide();
  m_grid->verticalHeader()->hide();
  m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 4);
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->hide();
  spalte->addWidget(m_grid, 1);

  m_panel1 = new QWidget(this);
  m_panel1->setObjectName(QStringLiteral("Panel1"));
  auto* zeile = new QHBoxLayout(m_panel1);
  zeile->setContentsMargins(6, 2, 6, 2);
  m_label1 = new QLabel(QStringLiteral("x:"), m_panel1);
  m_label1->setObjectName(QStringLiteral("Label1"));
  m_label2 = new QLabel(QStringLiteral("y:"), m_panel1);
  m_label2->setObjectName(QStringLiteral("Label2"));
  zeile->addWidget(m_label1, 1);
  zeile->addWidget(m_label2, 1);
  spalte->addWidget(m_panel1);

  baueMenues();
  baueWerkzeugleiste();
  bauePopups();
  resize(900, 640);
  FormCreate();
}

TGrafikForm::~TGrafikForm() = default;

QAction* TGrafikForm::punkt(QMenu* menue, const char* name, const char* text, std::function<void()> wenn) {
  QAction* a = menue->addAction(QtText(Uebersetze(text)));
  a->setObjectName(QString::fromLatin1(name));
  if (wenn) connect(a, &QAction::triggered, this, [wenn = std::move(wenn)] { wenn(); });
  return a;
}

void TGrafikForm::baueMenues() {
  QMenu* bearbeiten = m_menue->addMenu(QtText(_("&Bearbeiten")));
  bearbeiten->setObjectName(QStringLiteral("Bearbeiten1"));
  punkt(bearbeiten, "Drucken2", N_("&Drucken..."), [this] { DruckbtnClick(); });
  punkt(bearbeiten, "kopieren2", N_("&kopieren"), [this] { CopyBtnclick(); });
  punkt(bearbeiten, "speichern2", N_("speichern &unter"), [this] { speichernunter1Click(); });
  punkt(bearbeiten, "Beenden2", N_("&SchliesZen"), [this] { close(); });

  QMenu* kurven = m_menue->addMenu(QtText(_("&Kurven")));
  kurven->setObjectName(QStringLiteral("Kurve2"));
  baueKurvenmenue(kurven);

  QMenu* achsen = m_menue->addMenu(QtText(_("&Achsen")));
  achsen->setObjectName(QStringLiteral("Achsen1"));
  QMenu* y = achsen->addMenu(QtText(_("&Y - Achse")));
  y->setObjectName(QStringLiteral("YAchse1"));
  for (int i = 1; i <= MaxKurven; ++i) {
    const std::string name = "MYAchse" + std::to_string(i);
    punkt(y, name.c_str(), "", [this, i] {
      if (static_cast<size_t>(i) > m_modell->YAchsen.size()) return;
      TYAchse& a = *m_modell->YAchsen[static_cast<size_t>(i - 1)];
      m_modell->Selektor.HebeAuswahlAuf();
      a.Ausgewaehlt = 1;
      m_modell->Selektor.Auswahl = &a;
      m_modell->LetzteYAchse = i - 1;
      a.ZeigeDialog();
      Neuzeichnen();
    });
  }
  punkt(achsen, "XAchse1", N_("&X - Achse"), [this] {
    if (m_modell->Zeitachse != nullptr) m_modell->Zeitachse->ZeigeDialog();
  });

  QMenu* anzeigen = m_menue->addMenu(QtText(_("An&zeigen")));
  anzeigen->setObjectName(QStringLiteral("Anzeigen1"));
  punkt(anzeigen, "Stunde1", N_("Stunde"), {});
  punkt(anzeigen, "Tag1", N_("Tag"), [this] { m_modell->ZeigeTag(); });
  punkt(anzeigen, "Woche1", N_("Woche"), [this] { m_modell->ZeigeWoche(); });
  punkt(anzeigen, "Monat1", N_("Monat"), [this] { m_modell->ZeigeMonat(); });
  punkt(anzeigen, "Jahr1", N_("Jahr"), [this] { m_modell->ZeigeJahr(); });
  QAction* zurueck = punkt(anzeigen, "ZoomZurueck1", N_("Zoom zuruEck"), [this] { ZoomZurueck(*m_modell); });
  zurueck->setShortcut(QKeySequence(Qt::Key_Backspace));
  connect(anzeigen, &QMenu::aboutToShow, this,
          [this, zurueck] { zurueck->setEnabled(!m_modell->Zoomstaende.empty()); });
  anzeigen->addSeparator();
  punkt(anzeigen, "Tabelle1", N_("Tabelle"), [this] { Tabelle1Click(); })->setCheckable(true);
  QAction* grafik = punkt(anzeigen, "Grafik1", N_("Grafik"), [this] { Grafik1Click(); });
  grafik->setCheckable(true);
  grafik->setChecked(true);

  QMenu* optionen = m_menue->addMenu(QtText(_("&Optionen")));
  optionen->setObjectName(QStringLiteral("Optionen1"));
  QAction* legende = punkt(optionen, "Legende1", N_("&Legende"), [this] {
    m_modell->Legende->Gezeigt = m_modell->Legende->Gezeigt != 0 ? 0 : 1;
    Neuzeichnen();
  });
  QAction* titel = punkt(optionen, "Titel1", N_("&Titel"), [this] {
    m_modell->Titelfeld->Gezeigt = m_modell->Titelfeld->Gezeigt != 0 ? 0 : 1;
    Neuzeichnen();
  });
  legende->setCheckable(true);
  titel->setCheckable(true);
  connect(optionen, &QMenu::aboutToShow, this, [this, legende, titel] {
    legende->setChecked(m_modell->Legende->Gezeigt != 0);
    titel->setChecked(m_modell->Titelfeld->Gezeigt != 0);
  });
  QAction* aktualisieren = m_menue->addAction(QtText(_("Aktualisieren")));
  aktualisieren->setObjectName(QStringLiteral("Aktualisieren1"));
}

void TGrafikForm::baueKurvenmenue(QMenu* kurven) {
  for (int32_t k = 0; k < MaxKurven; ++k) {
    QMenu* m = kurven->addMenu(QString());
    m->setObjectName(QStringLiteral("MKurve%1").arg(k));
    const std::string n = std::to_string(k + 1);
    const auto name = [&](const char* stamm) { return stamm + n; };
    QAction* eigene = punkt(m, name("eigeneYAchse").c_str(), N_("eigene Y- Achse"), [this, k] {
      EigeneAchseAusMenue(*m_modell, k, m_modell->Kurven[static_cast<size_t>(k)]->Art.EigeneAchse != 0);
    });
    QMenu* staerke = m->addMenu(QtText(_("ZeichenstaErke")));
    QAction* normal =
        punkt(staerke, name("normal").c_str(), N_("normal"), [this, k] { SetzeLinienstaerke(*m_modell, k, 0); });
    QAction* fett =
        punkt(staerke, name("fett").c_str(), N_("fett"), [this, k] { SetzeLinienstaerke(*m_modell, k, 1); });
    QMenu* darstellung = m->addMenu(QtText(_("Darstellung")));
    QAction* linie =
        punkt(darstellung, name("Linie").c_str(), N_("Linie"), [this, k] { SetzeDarstellung(*m_modell, k, 0); });
    QAction* balken =
        punkt(darstellung, name("Balken").c_str(), N_("Balken"), [this, k] { SetzeDarstellung(*m_modell, k, 1); });
    punkt(m, name("Farbendern").c_str(), N_("Farbe aEndern..."), [this, k] { farbeAendern(k, false); });
    QAction* unsichtbar = punkt(m, name("unsichtbar").c_str(), N_("unsichtbar"), [this, k] {
      UnsichtbarAusMenue(*m_modell, k, m_modell->Kurven[static_cast<size_t>(k)]->Art.Unsichtbar != 0);
    });
    for (QAction* a : {eigene, normal, fett, linie, balken, unsichtbar}) a->setCheckable(true);
  }
  connect(kurven, &QMenu::aboutToShow, this, [this] {
    for (int32_t k = 0; k < MaxKurven; ++k) aktualisiereKurvenhaken(k, std::to_string(k + 1));
  });
}

void TGrafikForm::aktualisiereKurvenhaken(int32_t index, const std::string& endung) {
  const TKurvenmenuezustand z = KurvenMenuezustand(*m_modell, index);
  const auto setze = [&](const char* stamm, bool haken, bool aktiv = true) {
    if (auto* a = findChild<QAction*>(QtText(stamm + endung))) {
      a->setChecked(haken);
      a->setEnabled(aktiv);
    }
  };
  setze("normal", z.Normal);
  setze("fett", z.Fett);
  setze("Linie", z.Linie);
  setze("Balken", z.Balken);
  setze("eigeneYAchse", z.EigeneAchse, z.EigeneAchseErlaubt);
  setze("unsichtbar", z.Unsichtbar, z.UnsichtbarAenderbar);
}

QToolButton* TGrafikForm::knopf(const char* name, const char* hinweis, int symbol, std::function<void()> wenn) {
  auto* k = new QToolButton(m_werkzeuge);
  k->setObjectName(QString::fromLatin1(name));
  if (hinweis != nullptr && *hinweis != 0) k->setToolTip(QtText(Uebersetze(hinweis)));
  if (symbol >= 0) k->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(symbol)));
  k->setFocusPolicy(Qt::NoFocus);
  connect(k, &QToolButton::clicked, this, [wenn = std::move(wenn)] { wenn(); });
  m_knoepfe[name] = m_werkzeuge->addWidget(k);
  return k;
}

void TGrafikForm::baueWerkzeugleiste() {
  m_schriften = new QFontComboBox(m_werkzeuge);
  m_schriften->setObjectName(QStringLiteral("FontComboBox"));
  m_schriften->setToolTip(QtText(_("Schriftart aEndern")));
  m_schriften->setFocusPolicy(Qt::ClickFocus);
  m_knoepfe["FontComboBox"] = m_werkzeuge->addWidget(m_schriften);
  connect(m_schriften, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
    if (!m_modell) return;
    m_modell->Grundschrift = StdText(f.family());
    ErzeugeSchriften();
    Neuzeichnen();
  });
  m_werkzeuge->addSeparator();
  knopf("AnfangBtn", "", QStyle::SP_MediaSkipBackward, [this] { m_modell->SeiteAnfang(); });
  knopf("ZurueckBtn", "", QStyle::SP_MediaSeekBackward, [this] { m_modell->SeiteZurueck(); });
  knopf("WeiterBtn", "", QStyle::SP_MediaSeekForward, [this] { m_modell->SeiteVor(); });
  knopf("EndeBtn", "", QStyle::SP_MediaSkipForward, [this] { m_modell->SeiteEnde(); });
  m_werkzeuge->addSeparator();
  knopf("Druckbtn", N_("Drucken"), QStyle::SP_DialogSaveButton, [this] { DruckbtnClick(); });
  knopf("Copybtn", N_("In Zwischenablage kopieren"), QStyle::SP_FileDialogDetailedView, [this] { CopyBtnclick(); });
  m_werkzeuge->addSeparator();
  QToolButton* fett = knopf("fontfettbtn", "", -1, [this] {
    if (TMetaObj* o = m_modell->Selektor.Auswahl) {
      o->Gewicht = static_cast<uint8_t>((o->Gewicht + 1) % std::max<int>(o->Gewichte, 1));
      Neuzeichnen();
    }
  });
  fett->setText(QStringLiteral("F"));
  QFont dick = fett->font();
  dick.setBold(true);
  fett->setFont(dick);
  knopf("fontgrossbtn", "", -1, [this] {
    TMetaObj* o = m_modell->Selektor.Auswahl;
    if (o == nullptr || dynamic_cast<TKurve*>(o) != nullptr) return;
    o->Schriftgroesse = static_cast<uint8_t>((o->Schriftgroesse + 1) % std::max<int>(o->Groessen, 1));
    Neuzeichnen();
  })->setText(QStringLiteral("A+"));
  knopf("Liniechange", "", -1, [this] { WechsleDarstellung(*m_modell); })->setText(QStringLiteral("/|"));
  knopf("Rasterchangebtn", "", -1, [this] { WechsleRaster(*m_modell); })->setText(QStringLiteral("#"));
  SetzeStilknoepfe(false, false, false, false);
}

template <class T>
void TGrafikForm::ausgewaehlte(const std::function<void(T&)>& aendern) {
  if (auto* objekt = dynamic_cast<T*>(m_modell->Selektor.Auswahl)) {
    aendern(*objekt);
    Neuzeichnen();
  }
}

void TGrafikForm::bauePopups() {
  m_kurvenPopup = new QMenu(this);
  m_kurvenPopup->setObjectName(QStringLiteral("AdvKurvenPopup"));
  const auto kurve = [this] { return AusgewaehlteKurve(*m_modell); };
  QAction* eigene = punkt(m_kurvenPopup, "eigeneYAchse9", N_("eigene Y- Achse"), [this, kurve] {
    if (const int32_t k = kurve(); k >= 0)
      EigeneAchseAusMenue(*m_modell, k, m_modell->Kurven[static_cast<size_t>(k)]->Art.EigeneAchse != 0);
  });
  QMenu* staerke = m_kurvenPopup->addMenu(QtText(_("ZeichenstaErke")));
  QAction* normal =
      punkt(staerke, "normal9", N_("normal"), [this, kurve] { SetzeLinienstaerke(*m_modell, kurve(), 0); });
  QAction* fett = punkt(staerke, "fett9", N_("fett"), [this, kurve] { SetzeLinienstaerke(*m_modell, kurve(), 1); });
  QMenu* darstellung = m_kurvenPopup->addMenu(QtText(_("Darstellung")));
  QAction* linie =
      punkt(darstellung, "Linie9", N_("Linie"), [this, kurve] { SetzeDarstellung(*m_modell, kurve(), 0); });
  QAction* balken =
      punkt(darstellung, "Balken9", N_("Balken"), [this, kurve] { SetzeDarstellung(*m_modell, kurve(), 1); });
  punkt(m_kurvenPopup, "Farbendern9", N_("Farbe aEndern..."), [this, kurve] { farbeAendern(kurve(), true); });
  QAction* unsichtbar = punkt(m_kurvenPopup, "unsichtbar9", N_("unsichtbar"), [this, kurve] {
    if (const int32_t k = kurve(); k >= 0)
      UnsichtbarAusMenue(*m_modell, k, m_modell->Kurven[static_cast<size_t>(k)]->Art.Unsichtbar != 0);
  });
  for (QAction* a : {eigene, normal, fett, linie, balken, unsichtbar}) a->setCheckable(true);
  connect(m_kurvenPopup, &QMenu::aboutToShow, this, [this, kurve] { aktualisiereKurvenhaken(kurve(), "9"); });

  m_yPopup = new QMenu(this);
  m_yPopup->setObjectName(QStringLiteral("AdvYAchsenPopup"));
  QMenu* yStaerke = m_yPopup->addMenu(QtText(_("ZeichenstaErke")));
  QAction* normal10 =
      punkt(yStaerke, "normal10", N_("normal"), [this] { ausgewaehlte<TYAchse>([](TYAchse& a) { a.Gewicht = 0; }); });
  QAction* fett10 =
      punkt(yStaerke, "fett10", N_("fett"), [this] { ausgewaehlte<TYAchse>([](TYAchse& a) { a.Gewicht = 1; }); });
  QMenu* lage = m_yPopup->addMenu(QtText(_("Lage")));
  QAction* links =
      punkt(lage, "links1", N_("links"), [this] { ausgewaehlte<TYAchse>([](TYAchse& a) { a.Bereich.Rechts = 0; }); });
  QAction* rechts =
      punkt(lage, "rechts1", N_("rechts"), [this] { ausgewaehlte<TYAchse>([](TYAchse& a) { a.Bereich.Rechts = 1; }); });
  QMenu* alle = m_yPopup->addMenu(QtText(_("FuEr alle Kurven")));
  const auto jedeKurve = [this](const std::function<void(TKurve&)>& aendern) {
    ausgewaehlte<TYAchse>([&](TYAchse& a) {
      for (TKurve* k : a.Kurven)
        if (k != nullptr) aendern(*k);
    });
  };
  punkt(alle, "Linienstrkenormal1", N_("LinienstaErke normal"),
        [jedeKurve] { jedeKurve([](TKurve& k) { k.Gewicht = 0; }); });
  punkt(alle, "Kurvenfett1", N_("LinienstaErke fett"), [jedeKurve] { jedeKurve([](TKurve& k) { k.Gewicht = 1; }); });
  punkt(alle, "AlsBalken1", N_("Darstellung als Balken"),
        [jedeKurve] { jedeKurve([](TKurve& k) { k.Art.Darstellung = 1; }); });
  punkt(alle, "alsLinie1", N_("Darstellung als Linie"),
        [jedeKurve] { jedeKurve([](TKurve& k) { k.Art.Darstellung = 0; }); });
  QMenu* raster = m_yPopup->addMenu(QtText(_("Raster")));
  QAction* ohne =
      punkt(raster, "ohne1", N_("ohne"), [this] { ausgewaehlte<TYAchse>([](TYAchse& a) { a.Bereich.Raster = 0; }); });
  QAction* punktiert = punkt(raster, "gepunktet1", N_("gepunktet"),
                             [this] { ausgewaehlte<TYAchse>([](TYAchse& a) { a.Bereich.Raster = 1; }); });
  QAction* linien = punkt(raster, "linien1", N_("linie"),
                          [this] { ausgewaehlte<TYAchse>([](TYAchse& a) { a.Bereich.Raster = 2; }); });
  punkt(m_yPopup, "Skalierung1", N_("Skalierung..."),
        [this] { ausgewaehlte<TYAchse>([](TYAchse& a) { a.ZeigeDialog(); }); });
  const std::array<QAction*, 7> yHaken = {normal10, fett10, links, rechts, ohne, punktiert, linien};
  for (QAction* a : yHaken) a->setCheckable(true);
  connect(m_yPopup, &QMenu::aboutToShow, this, [this, yHaken] {
    auto* a = dynamic_cast<TYAchse*>(m_modell->Selektor.Auswahl);
    if (a == nullptr) return;
    const TYAchsenMenuezustand z = a->ZeigeMenuezustand();
    const std::array<bool, 7> haken = {z.Normal, z.Fett, z.Links, z.Rechts, z.Ohne, z.Gepunktet, z.Linien};
    for (size_t i = 0; i < haken.size(); ++i) yHaken[i]->setChecked(haken[i]);
  });

  m_xPopup = new QMenu(this);
  m_xPopup->setObjectName(QStringLiteral("AdvXAchsenPopup"));
  QMenu* xStaerke = m_xPopup->addMenu(QtText(_("ZeichenstaErke")));
  QAction* normal11 =
      punkt(xStaerke, "normal11", N_("normal"), [this] { ausgewaehlte<TXAchse>([](TXAchse& a) { a.Gewicht = 0; }); });
  QAction* fett11 =
      punkt(xStaerke, "fett11", N_("fett"), [this] { ausgewaehlte<TXAchse>([](TXAchse& a) { a.Gewicht = 1; }); });
  QMenu* xRaster = m_xPopup->addMenu(QtText(_("Raster")));
  QAction* ohne2 =
      punkt(xRaster, "ohne2", N_("ohne"), [this] { ausgewaehlte<TXAchse>([](TXAchse& a) { a.Z.Raster = 0; }); });
  QAction* punkt2 = punkt(xRaster, "gepunktet2", N_("gepunktet"),
                          [this] { ausgewaehlte<TXAchse>([](TXAchse& a) { a.Z.Raster = 1; }); });
  QAction* linien2 =
      punkt(xRaster, "Linien2", N_("Linie"), [this] { ausgewaehlte<TXAchse>([](TXAchse& a) { a.Z.Raster = 2; }); });
  punkt(m_xPopup, "Skalierung2", N_("&Skalierung..."), [this] {
    if (m_modell->Zeitachse != nullptr) m_modell->Zeitachse->ZeigeDialog();
  });
  const std::array<QAction*, 5> xHaken = {normal11, fett11, ohne2, punkt2, linien2};
  for (QAction* a : xHaken) a->setCheckable(true);
  connect(m_xPopup, &QMenu::aboutToShow, this, [this, xHaken] {
    if (m_modell->Zeitachse == nullptr) return;
    const std::array<bool, 5> haken = m_modell->Zeitachse->ZeigeMenuezustand();
    for (size_t i = 0; i < haken.size(); ++i) xHaken[i]->setChecked(haken[i]);
  });
}

void TGrafikForm::Baue(std::unique_ptr<Tgr_Grafikrecord> record, Kurvenwerte werte) {
  m_modell = std::make_unique<TGrafikModell>(this);
  m_modell->Grundschrift = StdText(font().family());
  m_modell->Baue(std::move(record), std::move(werte), std::max(m_paintbox->width(), 1));
  const TAnzeigemenue anzeige = SetzeAnzeigemenue(*m_modell);
  findChild<QMenu*>(QStringLiteral("Anzeigen1"))->menuAction()->setVisible(anzeige.Anzeigen);
  const std::array<std::pair<const char*, bool>, 5> ansichten = {{{"Stunde1", anzeige.Stunde},
                                                                  {"Tag1", anzeige.Tag},
                                                                  {"Woche1", anzeige.Woche},
                                                                  {"Monat1", anzeige.Monat},
                                                                  {"Jahr1", anzeige.Jahr}}};
  for (const auto& [name, sichtbar] : ansichten) findChild<QAction*>(QString::fromLatin1(name))->setVisible(sichtbar);
  const auto kurven = AktualisiereKurvenmenue(*m_modell);
  for (size_t k = 0; k < kurven.size(); ++k) {
    QAction* m = findChild<QMenu*>(QStringLiteral("MKurve%1").arg(k))->menuAction();
    m->setVisible(kurven[k].Sichtbar);
    m->setText(QtText(kurven[k].Text));
  }
  {
    const QSignalBlocker still(m_schriften);
    m_schriften->setCurrentFont(font());
  }
  AktualisiereMenues();
  SetzeBedienelemente();
  Zeichnen = 1;
}

void TGrafikForm::AktualisiereMenues() {
  const auto achsen = AktualisiereAchsenmenue(*m_modell);
  for (size_t i = 0; i < achsen.size(); ++i) {
    QAction* a = findChild<QAction*>(QStringLiteral("MYAchse%1").arg(i + 1));
    a->setVisible(achsen[i].Sichtbar);
    a->setText(QtText(achsen[i].Text));
  }
}

void TGrafikForm::SetzeBedienelemente() {
  const bool grafik = !m_tabelle;
  for (const char* name : {"fontgrossbtn", "fontfettbtn", "Liniechange", "Rasterchangebtn", "Druckbtn", "FontComboBox"})
    m_knoepfe.at(name)->setVisible(grafik);
  for (const char* name : {"Optionen1", "YAchse1", "Kurve2"})
    findChild<QMenu*>(QString::fromLatin1(name))->menuAction()->setVisible(grafik);
  findChild<QAction*>(QStringLiteral("Drucken2"))->setVisible(grafik);
  findChild<QAction*>(QStringLiteral("speichern2"))->setVisible(!grafik);
}

void TGrafikForm::ErzeugeSchriften() {
  if (m_modell) m_modell->ErzeugeSchriften(std::max(m_paintbox->width(), 1));
}

void TGrafikForm::Neuzeichnen() {
  if (m_tabelle)
    ZeigeTabelle();
  else
    m_paintbox->update();
}

void TGrafikForm::SetzeStilknoepfe(bool groesse, bool fett, bool linie, bool raster) {
  const std::array<std::pair<const char*, bool>, 4> knoepfe = {
      {{"fontgrossbtn", groesse}, {"fontfettbtn", fett}, {"Liniechange", linie}, {"Rasterchangebtn", raster}}};
  for (const auto& [name, an] : knoepfe) findChild<QToolButton*>(QString::fromLatin1(name))->setEnabled(an);
}

void TGrafikForm::ZeigePopup(TPopup art, TPunkt p) {
  QMenu* menue = art == TPopup::Kurve ? m_kurvenPopup : art == TPopup::YAchse ? m_yPopup : m_xPopup;
  menue->popup(m_paintbox->mapToGlobal(QPoint(p.X, p.Y)));
}

bool TGrafikForm::ZeigeYAchsenDialog(TEinheitensatz& einheiten, TAchsensatz& bereich) {
  return ZeigeYAchseDlg(einheiten, bereich, this);
}

bool TGrafikForm::ZeigeTitelDialog(std::string& text) { return ZeigeTitelDlg(text, TGrafikModell::Lbtext(14), this); }

const TZeichenflaeche* TGrafikForm::Bildflaeche() const {
  return m_paintbox->Puffer() != nullptr ? &const_cast<TQtBild*>(m_paintbox->Puffer())->Zeichenflaeche() : nullptr;
}

void TGrafikForm::Rahmen(const TRechteck&, const TRechteck& neu) {
  if (m_rahmen == nullptr) m_rahmen = new QRubberBand(QRubberBand::Rectangle, m_paintbox);
  m_rahmen->setGeometry(QRect(QPoint(neu.Left, neu.Top), QPoint(neu.Right, neu.Bottom)));
  m_rahmen->show();
}

void TGrafikForm::MausDruck(TPunkt p, bool links) {
  if (!m_modell) return;
  if (links) {
    if (m_linksGedrueckt) m_modell->Selektor.VerschiebenErlaubt = 0;
    m_linksGedrueckt = true;
    m_modell->Selektor.Waehle(p);
    // A press on no object inside the plot may begin a zoom frame.
    const TGrafikModell& m = *m_modell;
    if (m.Selektor.Auswahl == nullptr && m.PlotX(0) < p.X && p.X < m.PlotX(1) && m.PlotY(1) < p.Y && p.Y < m.PlotY(0))
      m_zoomAnfang = p;
  } else {
    m_modell->Selektor.Waehle(p);
    m_modell->Selektor.Kontextmenue(p);
  }
}

void TGrafikForm::MausLos(TPunkt p) {
  if (!m_modell) return;
  m_modell->Selektor.VerschiebenErlaubt = 1;
  m_linksGedrueckt = false;
  if (m_rahmen != nullptr) m_rahmen->hide();
  if (m_bewegt) m_paintbox->update();
  m_bewegt = false;
  if (const std::optional<TPunkt> anfang = std::exchange(m_zoomAnfang, std::nullopt)) Zoome(*m_modell, *anfang, p);
}

void TGrafikForm::MausBewegt(TPunkt p, bool linksGehalten) {
  if (!m_modell) return;
  const TCursorwerte w = ZeigeCursorwerte(*m_modell, p.X, p.Y);
  m_label1->setText(QtText(w.X));
  m_label2->setText(QtText(w.Y));
  if (linksGehalten && m_zoomAnfang) {
    const TPunkt a = *m_zoomAnfang;
    Rahmen({}, {std::min(a.X, p.X), std::min(a.Y, p.Y), std::max(a.X, p.X), std::max(a.Y, p.Y)});
  } else if (linksGehalten && m_linksGedrueckt && m_modell->Selektor.VerschiebenErlaubt != 0) {
    m_modell->Selektor.Verschiebe(p.X, p.Y);
    m_bewegt = true;
  }
}

void TGrafikForm::MausDoppelklick(TPunkt) {
  if (!m_modell) return;
  m_zoomAnfang.reset();
  m_modell->Selektor.Bearbeite();
  m_modell->Selektor.VerschiebenErlaubt = 0;
}

void TGrafikForm::farbeAendern(int32_t index, bool ausPopup) {
  if (index < 0 || static_cast<size_t>(index) >= m_modell->Kurven.size()) return;
  const QColor vorher = QtFarbe(m_modell->Kurven[static_cast<size_t>(index)]->Farbe);
  QColorDialog dialog(vorher, this);
  dialog.setObjectName(QStringLiteral("ColorDialog1"));
  const QColor farbe = ZeigeModal(dialog) == QDialog::Accepted ? dialog.selectedColor() : vorher;
  SetzeKurvenfarbe(*m_modell, index, FarbeAusQt(farbe),
                   ausPopup ? std::nullopt : std::optional<TFarbe>(FarbeAusQt(QColor(Qt::white))));
}

void TGrafikForm::Tabelle1Click() {
  if (m_tabelle) return;
  m_tabelle = true;
  SetzeBedienelemente();
  ZeigeTabelle();
  m_paintbox->hide();
  m_panel1->hide();
  m_grid->show();
  findChild<QAction*>(QStringLiteral("Tabelle1"))->setChecked(true);
  findChild<QAction*>(QStringLiteral("Grafik1"))->setChecked(false);
}

void TGrafikForm::Grafik1Click() {
  if (m_tabelle) {
    m_tabelle = false;
    SetzeBedienelemente();
    m_grid->hide();
    m_paintbox->show();
    m_panel1->show();
  }
  findChild<QAction*>(QStringLiteral("Tabelle1"))->setChecked(false);
  findChild<QAction*>(QStringLiteral("Grafik1"))->setChecked(true);
  m_paintbox->update();
}

void TGrafikForm::ZeigeTabelle() {
  m_tabellenmodell->Setze(FuelleTabelle(*m_modell));
  // Column widths from the widest of the first five rows.
  const QFontMetrics metrik = m_grid->fontMetrics();
  const auto& spalten = m_tabellenmodell->Spalten();
  for (size_t s = 0; s < spalten.size(); ++s) {
    int breite = 0;
    for (size_t z = 0; z < std::min<size_t>(spalten[s].size(), 5); ++z)
      breite = std::max(breite, metrik.horizontalAdvance(QtText(spalten[s][z])));
    m_grid->setColumnWidth(static_cast<int>(s), breite + 10);
  }
}

void TGrafikForm::CopyBtnclick() {
  Zeichnen = 0;
  if (m_tabelle)
    KopiereTabelle();
  else
    KopiereAlsMetafile();
  Zeichnen = 1;
  Neuzeichnen();
}

void TGrafikForm::KopiereAlsMetafile() {
  const TRechteck flaeche{0, 0, Bildbreite, Bildhoehe};
  TQtSvgZeichnung svg(Bildbreite, Bildhoehe);
  m_modell->ZeichneAusgabe(svg.Zeichenflaeche(), flaeche, false, m_paintbox->width());
  TQtBild bild(Bildbreite, Bildhoehe);
  m_modell->ZeichneAusgabe(bild.Zeichenflaeche(), flaeche, false, m_paintbox->width());
  auto* daten = new QMimeData;
  daten->setData(QStringLiteral("image/svg+xml"), svg.Daten());
  daten->setImageData(bild.Bild());
  QApplication::clipboard()->setMimeData(daten);
}

void TGrafikForm::KopiereTabelle() {
  QApplication::clipboard()->setText(QtText(::KopiereTabelle(*m_modell, m_tabellenmodell->Spalten())));
}

void TGrafikForm::DruckbtnClick() {
  Zeichnen = 0;
  QPrinter drucker;
  QPrintDialog dialog(&drucker, this);
  dialog.setObjectName(QStringLiteral("PrintDialog1"));
  if (ZeigeModal(dialog) == QDialog::Accepted) Drucke(drucker);
  Zeichnen = 1;
  Neuzeichnen();
}

void TGrafikForm::Drucke(QPrinter& drucker) {
  QPainter maler;
  if (!maler.begin(&drucker)) return;
  const QRect seite = drucker.pageLayout().paintRectPixels(drucker.resolution());
  const bool hoch = drucker.pageLayout().orientation() == QPageLayout::Portrait;
  const TRechteck flaeche{0, 0, seite.width(), hoch ? seite.height() / 2 : seite.height()};
  TQtZeichenflaeche c(maler);
  m_modell->ZeichneAusgabe(c, flaeche, drucker.colorMode() == QPrinter::GrayScale, m_paintbox->width());
  maler.end();
}

void TGrafikForm::speichernunter1Click() {
  QFileDialog dialog(this, QString(), QtText(Ordner));
  dialog.setObjectName(QStringLiteral("SaveDialog1"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.setNameFilter(QtText(_("Textdatei")) + QStringLiteral(" (*.txt)"));
  if (ZeigeModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const std::string datei = StdText(dialog.selectedFiles().front());
  if (!SpeichereTabelle(datei, m_tabellenmodell->Spalten()))
    MeldungsDialog(_("Die Datei konnte nicht gespeichert werden:") + "\r\n" + datei, mtError, mbOKOnly, 0, mbOK);
}

void TGrafikForm::keyPressEvent(QKeyEvent* e) {
  m_schriften->setEnabled(false);
  const Qt::KeyboardModifiers mod = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  if (m_modell && e->key() == Qt::Key_C && mod == Qt::ControlModifier)
    CopyBtnclick();
  else if (m_modell && e->key() == Qt::Key_Left)
    m_modell->SeiteZurueck();
  else if (m_modell && e->key() == Qt::Key_Right)
    m_modell->SeiteVor();
  else if (m_modell && e->key() == Qt::Key_Home)
    m_modell->SeiteAnfang();
  else if (m_modell && e->key() == Qt::Key_End)
    m_modell->SeiteEnde();
  else
    TNubForm::keyPressEvent(e);
  m_schriften->setEnabled(true);
}

void TGrafikForm::changeEvent(QEvent* e) {
  TNubForm::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && BeiAktivierung) BeiAktivierung();
}

void TGrafikForm::closeEvent(QCloseEvent* e) { e->accept(); }

void TGrafikForm::resizeEvent(QResizeEvent* e) {
  TNubForm::resizeEvent(e);
  ErzeugeSchriften();
}

void ZeigeGrafik(QWidget* eigentuemer, TGrafikForm*& fenster, std::unique_ptr<Tgr_Grafikrecord> record, int32_t modus,
                 const std::string& ueberschrift, Kurvenwerte werte, const std::string& ordner) {
  auto* form = new TGrafikForm(modus == 0 ? eigentuemer : nullptr);
  form->setWindowTitle(QtText(ueberschrift));
  form->Ordner = ordner;
  const bool zeigen = record && record->Anzeigen != 0;
  form->Baue(std::move(record), std::move(werte));
  if (modus == 1) {
    if (zeigen) ZeigeModal(*form);
    delete form;
    fenster = nullptr;
    return;
  }
  form->setAttribute(Qt::WA_DeleteOnClose);
  fenster = form;
  if (zeigen) form->show();
}
