// The horizon editor's form, its filling and taking over, and its opener.
#include "plugins/collectorlib/dlg/schattendlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/numedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/solarbasis/verschattung.h"

namespace {

// Degrees per radian, about 57.3. setdata and getdata pass the same factor for the two limit
// angles; changing it in one of them alone would alter the angles each time the dialog is
// confirmed.
constexpr double Grad = 180.0 / std::numbers::pi;
constexpr int Rand = 25;  // of the chart box in the paint area [pixels]
constexpr int Breite = 860, Hoehe = 600;  // of the form when shown [pixels]

constexpr TWertebereich JedesVorzeichen{TWertebereichArt::positiv, TWertebereichArt::negativ, TWertebereichArt::zero};
// A distance of 0 leaves the obstacle's angles undefined: refused.
constexpr TWertebereich NurPositiv{TWertebereichArt::positiv, TWertebereichArt::strengePruefung};

QPushButton* neuerKnopf(QWidget* eltern, const char* name, const char* text) {
  return Benannt(new QPushButton(QtText(Uebersetze(text)), eltern), name);
}

// Appends a labelled read-only field as a new row under those already in the grid. The row number
// is taken once, before the label goes in: adding the label raises rowCount, and a second call
// would put the field one row lower than its label.
QLineEdit* nurLesen(QGridLayout& raster, const char* name, const char* text) {
  QWidget* eltern = raster.parentWidget();
  auto* edit = Benannt(new QLineEdit(eltern), name);
  edit->setReadOnly(true);
  edit->setFixedWidth(90);
  const int r = raster.rowCount();
  raster.addWidget(new QLabel(QtText(Uebersetze(text)), eltern), r, 0);
  raster.addWidget(edit, r, 1);
  return edit;
}

// An edit for one coordinate of a corner point. The limits come as texts, and it is these that
// PruefeNumedit relies on before a value reaches the horizon.
Tnumedit* punktfeld(QWidget* eltern, const char* name, const char* minimum, const char* maximum, int nachkomma) {
  auto* edit = Benannt(new Tnumedit(eltern), name);
  edit->SetaMin(minimum);
  edit->SetaMax(maximum);
  edit->SetaNachkomma(nachkomma);
  edit->SetaGesamt(8);
  edit->setFixedWidth(70);
  return edit;
}

}  // namespace

// Builds the pages in the order of their tab positions: the overhang goes on the existing first
// page, then the horizon is inserted at 1 and the object list at 2. The page handler is connected
// only afterwards, so inserting tabs does not run it, and FormCreate comes last, when the controls
// exist.
TSchattenDlg::TSchattenDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TSchattenDlg"));
  setWindowTitle(QtText(_("Verschattungs-Dialog")));
  baueUeberhang();
  baueHorizontseite();
  baueObjektseite();
  baueKnoepfe();
  m_zuordnung.fill(-1);
  // The signal arrives when the tab has already changed. A page can therefore not be held back,
  // only returned to: the handler asks PageControl1Changing about the page that was left and
  // switches back on a refusal.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
    QWidget* neu = PageControl1->currentWidget();
    if (m_seitenwechsel || neu == m_letzteSeite) return;
    if (!PageControl1Changing(m_letzteSeite)) {
      // The page stays: the change is undone.
      m_seitenwechsel = true;
      // This switch sends currentChanged again. With m_seitenwechsel set the nested call returns
      // at once; without it the return would be treated as a new change of page.
      PageControl1->setCurrentWidget(m_letzteSeite);
      m_seitenwechsel = false;
      return;
    }
    m_letzteSeite = neu;
  });
  FormCreate();
}

TSchattenDlg::~TSchattenDlg() = default;

void TSchattenDlg::baueUeberhang() {
  CBVerschVonOben = Benannt(new QCheckBox(QtText(_("mit Verschattung von oben ( z.B. DachuEberhang)")), TabSheet1),
                            "CBVerschVonOben");
  fuegeParameterHinzu(CBVerschVonOben);
  GBVerschVonOben = Benannt(new QGroupBox(TabSheet1), "GBVerschVonOben");
  auto* spalte = new QVBoxLayout(GBVerschVonOben);
  auto* feld = new QWidget(GBVerschVonOben);
  auto* raster = new QGridLayout(feld);
  raster->setContentsMargins(0, 0, 0, 0);
  // Angles from 0 upwards; negative ones are refused. The limits in the two rows below narrow this
  // to 0 to 90 and 30 to 85 degrees.
  const TWertebereich ganzeGrad{TWertebereichArt::positiv, TWertebereichArt::zero, TWertebereichArt::strengePruefung};
  NhVerschVonOben1 = NEditZeile(
      *raster, {"NhVerschVonOben1", N_("unterer Grenzwinkel (2):"), TFormelstring::Grad, "0", "90", ganzeGrad},
      Einheiten2);
  NhVerschVonOben2 = NEditZeile(
      *raster, {"NhVerschVonOben2", N_("oberer Grenzwinkel (1):"), TFormelstring::Grad, "30", "85", ganzeGrad},
      Einheiten2);
  for (TNEdit* e : {NhVerschVonOben1, NhVerschVonOben2}) e->SetAZahlentyp(TInteger);
  raster->setColumnStretch(3, 1);
  spalte->addWidget(feld);
  auto* erklaerung = new QLabel(QtText(_("Ist der Sonnenstand hoEher als der obere Grenzwinkel, so wird das gesamte "
                                         "Kollektorfeld als verschattet gerechnet! Liegt er zwischen den beiden "
                                         "Grenzwinkeln, so wird die Einstrahlung anteilig reduziert.")),
                                GBVerschVonOben);
  erklaerung->setWordWrap(true);
  spalte->addWidget(erklaerung);
  fuegeParameterHinzu(GBVerschVonOben);
  // The signal clicked comes only from the user. setChecked in setdata does not send it, which is
  // why setdata calls the handler itself.
  connect(CBVerschVonOben, &QCheckBox::clicked, this, [this] { CBVerschVonObenClick(); });
}

void TSchattenDlg::baueHorizontseite() {
  TSHorizont = Benannt(new QWidget, "TSHorizont");
  auto* zeile = new QHBoxLayout(TSHorizont);
  auto* links = new QVBoxLayout;
  links->setSpacing(0);
  Panel2 = Benannt(new QWidget(TSHorizont), "Panel2");
  auto* oben = new QHBoxLayout(Panel2);
  oben->setContentsMargins(2, 2, 2, 2);
  Btnloeschen = neuerKnopf(Panel2, "Btnloeschen", N_("NEU"));
  philfe = Benannt(new QLabel(Panel2), "philfe");
  philfe->setMinimumHeight(30);
  anzeige = Benannt(new QLabel(Panel2), "anzeige");
  anzeige->setMinimumWidth(70);
  oben->addWidget(Btnloeschen);
  oben->addWidget(philfe, 1);
  oben->addWidget(anzeige);
  links->addWidget(Panel2);

  paintform = Benannt(new TMalflaeche(TSHorizont), "paintform");
  paintform->setMinimumSize(400, 250);
  // The paint area owns no drawing code: it calls back here on each repaint, and zeichnePaintform
  // copies the finished picture and adds the band.
  paintform->Zeichne = [this](QPainter& maler) { zeichnePaintform(maler); };
  paintform->Bewegen = [this](QMouseEvent&) { TSHorizontMouseMove(); };
  // Without tracking, Qt reports moves only while a button is held, and the readout would not be
  // cleared when the mouse merely passes over.
  paintform->setMouseTracking(true);
  // The chart box draws nothing itself: the paint area shows its picture
  // below it. It takes the mouse.
  Painthoriz = Benannt(new TMalflaeche(paintform), "Painthoriz");
  // The rubber band has to follow the mouse between two clicks, with no button down, so the chart
  // box needs tracking too.
  Painthoriz->setMouseTracking(true);
  // Positions are relative to the chart box, so they are the chart pixels that diagramm()
  // converts. Other buttons than left and right are dropped here, since the handler takes
  // everything not left as the end of drawing.
  Painthoriz->Druecken = [this](QMouseEvent& e) {
    if (e.button() == Qt::LeftButton || e.button() == Qt::RightButton)
      PainthorizMouseDown(e.position().toPoint().x(), e.position().toPoint().y(), e.button() == Qt::LeftButton);
  };
  Painthoriz->Bewegen = [this](QMouseEvent& e) {
    PainthorizMouseMove(e.position().toPoint().x(), e.position().toPoint().y());
  };
  Painthoriz->Doppelklick = [this](QMouseEvent&) { PainthorizDblClick(); };
  // The filter waits for the resize of the paint area, because the chart box lies in no layout and
  // has to be placed by hand.
  paintform->installEventFilter(this);
  Panel2->setMouseTracking(true);
  Panel2->installEventFilter(this);
  links->addWidget(paintform, 1);
  zeile->addLayout(links, 1);

  auto* rechts = new QVBoxLayout;
  StringGrid1 = Benannt(new QTableWidget(0, 2, TSHorizont), "StringGrid1");
  StringGrid1->setHorizontalHeaderLabels({QtText(_("Azimut")), QtText(_("HoEhe"))});
  StringGrid1->verticalHeader()->hide();
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->horizontalHeader()->setDefaultSectionSize(70);
  StringGrid1->setFixedWidth(160);
  rechts->addWidget(StringGrid1, 1);
  auto* felder = new QGridLayout;
  numedit1 = punktfeld(TSHorizont, "numedit1", "-180", "180", 0);
  numedit2 = punktfeld(TSHorizont, "numedit2", "0", "90", 2);
  // The azimuth names the point being edited and stays locked; only Button2Click opens it for the
  // entry of a new point. numedit2Exit uses this enabled state to tell the two cases apart.
  numedit1->setEnabled(false);
  felder->addWidget(new QLabel(QtText(_("Azimut")), TSHorizont), 0, 0);
  felder->addWidget(numedit1, 0, 1);
  felder->addWidget(new QLabel(QtText(_("HoEhe")), TSHorizont), 1, 0);
  felder->addWidget(numedit2, 1, 1);
  rechts->addLayout(felder);
  Button2 = neuerKnopf(TSHorizont, "Button2", N_("Neuer Punkt "));
  Button3 = neuerKnopf(TSHorizont, "Button3", N_("Punkt loEschen"));
  rechts->addWidget(Button2);
  rechts->addWidget(Button3);
  zeile->addLayout(rechts);
  // The page was created without a parent; insertTab makes the tab widget its owner.
  PageControl1->insertTab(1, TSHorizont, QtText(_("Horizont")));

  connect(Btnloeschen, &QPushButton::clicked, this, [this] { btnloeschenClick(); });
  // Qt reports row -1 when the table loses its current cell, for example when it is emptied; there
  // is no point to load then.
  connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int zeile, int, int, int) {
    if (zeile >= 0) StringGrid1SelectCell(zeile);
  });
  // textChanged is sent for changes by the program as well as for typing. Code that fills the two
  // fields therefore switches m_tabelle off first, or the horizon would be changed by merely
  // showing a point.
  connect(numedit1, &QLineEdit::textChanged, this, [this] { numedit1Change(); });
  connect(numedit2, &QLineEdit::textChanged, this, [this] { numedit2Change(); });
  numedit1->installEventFilter(this);
  numedit2->installEventFilter(this);
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TSchattenDlg::baueObjektseite() {
  TSObjektliste = Benannt(new QWidget, "TSObjektliste");
  auto* zeile = new QHBoxLayout(TSObjektliste);
  auto* links = new QVBoxLayout;
  links->addWidget(new QLabel(QtText(_("Liste aller Objekte")), TSObjektliste));
  combibez = Benannt(new QComboBox(TSObjektliste), "combibez");
  combibez->setMinimumWidth(200);
  combibez->installEventFilter(this);
  links->addWidget(combibez);
  BtnLoeschen2 = neuerKnopf(TSObjektliste, "BtnLoeschen2", N_("Objekt loEschen"));
  btnHaus = neuerKnopf(TSObjektliste, "btnHaus", N_("neues Hausobjekt"));
  btnBaum = neuerKnopf(TSObjektliste, "btnBaum", N_("neues Baumobjekt"));
  btnJahrVersch = neuerKnopf(TSObjektliste, "btnJahrVersch", N_("jahreszeitl. Verschattung"));
  for (QPushButton* k : {BtnLoeschen2, btnHaus, btnBaum, btnJahrVersch}) links->addWidget(k);
  links->addStretch(1);
  zeile->addLayout(links);

  GBObjekt = Benannt(new QGroupBox(TSObjektliste), "GBObjekt");
  auto* raster = new QGridLayout(GBObjekt);
  raster->addWidget(new QLabel(QtText(_("Bezeichnung: ")), GBObjekt), 0, 0);
  ebez = Benannt(new QLineEdit(GBObjekt), "ebez");
  ebez->setMaxLength(21);
  raster->addWidget(ebez, 0, 1, 1, 2);
  nhoehe1 = NEditZeile(*raster, {"nhoehe1", N_("HoEhe ab Kollektor: "), TFormelstring::Laenge}, Einheiten2);
  nbreite1 = NEditZeile(*raster, {"nbreite1", N_("Breite: "), TFormelstring::Laenge}, Einheiten2);
  // The default range 0 to 0 is spelled out here only to reach the last argument, the check that
  // refuses a distance of 0.
  nentfernung1 = NEditZeile(*raster, {"nentfernung1", N_("Entfernung: "), TFormelstring::Laenge, "0", "0", NurPositiv},
                            Einheiten2);
  nazimut1 = NEditZeile(*raster, {"nazimut1", N_("Azimut: "), TFormelstring::Grad, "-180", "180", JedesVorzeichen},
                        Einheiten2);
  ehoehenw = nurLesen(*raster, "ehoehenw", "h [°] : ");
  eomega1 = nurLesen(*raster, "eomega1", "a1  [GGG] : ");
  eomega2 = nurLesen(*raster, "eomega2", "a2  [GGG] : ");
  raster->setRowStretch(raster->rowCount(), 1);
  zeile->addWidget(GBObjekt, 1);
  PageControl1->insertTab(2, TSObjektliste, QtText(_("Objektliste")));

  connect(btnHaus, &QPushButton::clicked, this, [this] { BtnNeuHausClick(); });
  connect(btnBaum, &QPushButton::clicked, this, [this] { BtnNeuBaumClick(); });
  connect(BtnLoeschen2, &QPushButton::clicked, this, [this] { BtnLoeschen2Click(); });
  connect(btnJahrVersch, &QPushButton::clicked, this, [this] { BtnbaumClick(); });
  // The signal activated comes only from a choice by the user. Filling the list or setting its
  // index in code does not run combibezClick, so such code has to refresh the fields itself.
  connect(combibez, &QComboBox::activated, this, [this](int) { combibezClick(); });
  connect(ebez, &QLineEdit::editingFinished, this, [this] { ebezExit(); });
  // One handler serves the four fields, because the obstacle's numbers are taken over together and
  // not one by one.
  for (TNEdit* e : {nhoehe1, nbreite1, nentfernung1, nazimut1})
    connect(e, &QLineEdit::editingFinished, this, [this] { nhoehe1Exit(); });
}

void TSchattenDlg::baueKnoepfe() {
  SBImport = neuerKnopf(PanButtons, "SBImport", N_("&Importieren"));
  SBImport->setToolTip(QtText(_("Horizont importieren")));
  btnkopieren = neuerKnopf(PanButtons, "btnkopieren", N_("&Kopieren"));
  btnkopieren->setToolTip(QtText(_("Tabelle kopieren in Zwischenablage")));
  btneinfuegen = neuerKnopf(PanButtons, "btneinfuegen", N_("&EinfuEgen"));
  btneinfuegen->setToolTip(QtText(_("Tabelle einfuEgen aus Zwischenablage")));
  speicherhalvorn = neuerKnopf(PanButtons, "speicherhalvorn", N_("Speichern"));
  speicherhalvorn->setToolTip(QtText(_("Datei speichern")));
  // The cast is unchecked: it relies on the button panel of the base class having a horizontal box
  // layout. Another kind of layout there would make insertWidget undefined behaviour.
  auto* zeile = static_cast<QHBoxLayout*>(PanButtons->layout());
  int stelle = 0;
  // Inserting at 0, 1, 2 and 3 puts the four buttons in front of those already in the panel, in
  // the order of this list.
  for (QPushButton* k : {SBImport, btnkopieren, btneinfuegen, speicherhalvorn}) zeile->insertWidget(stelle++, k);
  connect(SBImport, &QPushButton::clicked, this, [this] { SBImportClick(); });
  connect(btnkopieren, &QPushButton::clicked, this, [this] { btnkopierenClick(); });
  connect(btneinfuegen, &QPushButton::clicked, this, [this] { btneinfuegenClick(); });
  connect(speicherhalvorn, &QPushButton::clicked, this, [this] { speicherhalvornClick(); });
}

TVerschattungsparameter& TSchattenDlg::parameter() const { return ParameterAls<TVerschattungsparameter>(); }

// Translates a list entry into a place, because the list leaves out empty places. With obstacles
// at places 2 and 5, entry 0 gives 2, entry 1 gives 5 and entry 2 gives -1. An index of -1, which
// the combo box reports without a selection, also gives -1, so callers need only test for a
// positive result.
int TSchattenDlg::Platz(int eintrag) const {
  return eintrag >= 0 && eintrag < static_cast<int>(m_zuordnung.size()) ? m_zuordnung[static_cast<size_t>(eintrag)]
                                                                          : -1;
}

// Prepares the state that depends on the bound component before the base class shows the form,
// then opens the horizon page and draws it. Without a component there is no parameter block, and
// nothing below may touch it.
void TSchattenDlg::FormShow() {
  if (Komponente() == nullptr) {
    TParameterDlggross::FormShow();
    return;
  }
  TVerschattungsparameter& p = parameter();
  // The corner points work on the horizon array of the block being edited, so they are made anew
  // at each showing. The component has to outlive them, and m_ecken is null until the first
  // showing.
  m_ecken = std::make_unique<TEcken>(THorizontwerte(p.Horizont));
  // The equator itself counts as northern: a latitude of 0 gives true.
  m_nordhalbkugel = p.Breitengrad >= 0;
  m_importordner = MitPfadtrenner(Pfade().Komponentenpfad) + UnterOrdner().VerschattungOrdner;
  Edit1->setText(QtText(Uebersetze(Komponente()->getKennungPtr()->Name.str())));
  // A drawing left unfinished at an earlier showing must not go on with its old start point.
  m_zeichnen = false;
  m_gummiband = false;
  Painthoriz->setCursor(Qt::PointingHandCursor);
  setzeHilfe(N_("Zum Starten des Zeichnens auf den Button NEU \roder auf die Horizontlinie mit der linken Maustaste "
                "klicken"));
  // setdata finds the selected obstacle through the list and m_zuordnung, so both have to be
  // filled before the base class continues.
  fuelleObjektliste();
  TParameterDlggross::FormShow();
  Btnspeichern->hide();
  speicherhalvorn->show();
  // The handler is silenced while the start page is set, as nothing has been entered that would
  // need taking over. It then does not update m_letzteSeite either, so that is done by hand below.
  m_seitenwechsel = true;
  PageControl1->setCurrentWidget(TSHorizont);
  m_seitenwechsel = false;
  m_letzteSeite = TSHorizont;
  // The object page is hidden and not removed: its controls go on existing, and setdata and
  // getdata can use them unchanged.
  if (Pfade().NurHorizont) {
    for (QWidget* w : std::initializer_list<QWidget*>{GBVerschVonOben, CBVerschVonOben, btnkopieren, btneinfuegen,
                                                      speicherhalvorn})
      w->hide();
    PageControl1->setTabVisible(PageControl1->indexOf(TSObjektliste), false);
    Edit1->setEnabled(true);
  }
  resize(Breite, Hoehe);
  // A resize redraws through the event filter only if the paint area really changes its size. This
  // call covers a second showing at the same size, where the old picture would otherwise remain.
  PainthorizPaint();
}

// Rebuilds the list and its mapping together; they must not be changed apart from each other, or
// an entry would lead to the wrong obstacle.
void TSchattenDlg::fuelleObjektliste() {
  const TVerschattungsparameter& p = parameter();
  combibez->clear();
  m_zuordnung.fill(-1);
  for (int platz = 1; platz <= MaxHindernisse; ++platz) {
    if (p.Objekte[platz - 1].Art == 0) continue;
    // The count before addItem is the index the new entry will get, so this line has to stay ahead
    // of it.
    m_zuordnung[static_cast<size_t>(combibez->count())] = platz;
    combibez->addItem(QtText(HindernisName(p.Objekte[platz - 1])));
  }
  // The first obstacle is selected, or -1 for an empty list, which Platz turns into no place.
  combibez->setCurrentIndex(combibez->count() > 0 ? 0 : -1);
}

// Fills the overhang fields and the fields of the obstacle selected in the list. It is also called
// after a change of the selection, so it has to work for an empty list as well as for a chosen
// entry.
void TSchattenDlg::setdata() {
  TVerschattungsparameter& p = parameter();
  setNeditData(*NhVerschVonOben1, QUEL_FELDBEZUG(p.UntererGrenzwinkel), Grad, 0, 0, "round");
  setNeditData(*NhVerschVonOben2, QUEL_FELDBEZUG(p.ObererGrenzwinkel), Grad, 0, 0, "round");
  CBVerschVonOben->setChecked(p.VonOben != 0);
  CBVerschVonObenClick();

  const int platz = Platz(combibez->currentIndex());
  GBObjekt->setEnabled(platz > 0);
  BtnLoeschen2->setEnabled(platz > 0);
  // Without an obstacle its fields are not checked.
  for (TNEdit* e : {nhoehe1, nbreite1, nentfernung1, nazimut1}) AktiviereNEdit(*e, platz > 0);
  if (platz <= 0) {
    ebez->clear();
    // A distance of 0 is outside its permitted range; it can stand here because the checks of
    // these fields were switched off just above.
    for (TNEdit* e : {nhoehe1, nbreite1, nentfernung1, nazimut1}) e->SetWert(0);
    for (QLineEdit* e : {ehoehenw, eomega1, eomega2}) e->clear();
    return;
  }
  const TVerschattungsobjekt& o = p.Objekte[platz - 1];
  ebez->setText(QtText(HindernisName(o)));
  nhoehe1->SetWert(o.Hoehe);
  nbreite1->SetWert(o.Breite);
  nentfernung1->SetWert(o.Entfernung);
  nazimut1->SetWert(o.Azimut);
  const char dezimal = Zahlenformat().Dezimaltrenner;
  // The elevation and the two azimuth limits are shown as the block holds them. They are not
  // computed here, so they follow an edit only once the block has been brought up to date.
  ehoehenw->setText(QtText(ZahlFest(o.Hoehenwinkel, 2, dezimal)));
  eomega1->setText(QtText(ZahlFest(o.AzimutVon, 2, dezimal)));
  eomega2->setText(QtText(ZahlFest(o.AzimutBis, 2, dezimal)));
}

void TSchattenDlg::getdata() {
  TVerschattungsparameter& p = parameter();
  TKomponentenKennung& kennung = *Komponente()->getKennungPtr();
  const std::string name = StdText(Edit1->text());
  // The field shows the translated name. Storing it unconditionally would replace the stored text
  // by its translation into the current language although the user changed nothing.
  if (name != Uebersetze(kennung.Name.str())) kennung.Name = name;
  uebernimmObjekt();
  p.VonOben = CBVerschVonOben->isChecked() ? 1 : 0;
  getNeditData(*NhVerschVonOben1, QUEL_FELDBEZUG(p.UntererGrenzwinkel), Grad, 0, 0);
  getNeditData(*NhVerschVonOben2, QUEL_FELDBEZUG(p.ObererGrenzwinkel), Grad, 0, 0);
  // The lower limit wins if the two are entered the wrong way round: 60 and 45 degrees become 60
  // and 60. Later code can thus rely on the upper limit not lying below the lower one.
  if (p.UntererGrenzwinkel > p.ObererGrenzwinkel) p.ObererGrenzwinkel = p.UntererGrenzwinkel;
  bool vorhanden = false;
  // Heights that round to 0 do not count as a horizon: 0.4 is ignored, 0.6 counts. A single
  // obstacle is enough as well, while the overhang has its own mark in VonOben and plays no part
  // here.
  for (double h : p.Horizont) vorhanden = vorhanden || std::nearbyint(h) != 0;
  for (const TVerschattungsobjekt& o : p.Objekte) vorhanden = vorhanden || o.Art != 0;
  p.Vorhanden = vorhanden ? 1 : 0;
}

// Runs after a click and from setdata. It switches the checks of the two angles along with the
// group, so that a disabled field cannot keep the dialog from closing, and writes the mark into
// the block at once. The component is tested because the box can exist before one is bound.
void TSchattenDlg::CBVerschVonObenClick() {
  const bool an = CBVerschVonOben->isChecked();
  GBVerschVonOben->setEnabled(an);
  AktiviereNEdit(*NhVerschVonOben1, an);
  AktiviereNEdit(*NhVerschVonOben2, an);
  if (Komponente() != nullptr) parameter().VonOben = an ? 1 : 0;
}

// Watches events and lets them pass: each one goes on to the base class, so the controls behave as
// usual. Leaving a point field is caught here as loss of focus, in addition to the reaction to
// each change of its text.
bool TSchattenDlg::eventFilter(QObject* objekt, QEvent* ereignis) {
  const QEvent::Type art = ereignis->type();
  if (objekt == Panel2 && art == QEvent::MouseMove) TSHorizontMouseMove();
  if (objekt == paintform && art == QEvent::Resize) {
    // Keeps the margin on all four sides: a paint area of 600 by 400 pixels gets a chart box of
    // 550 by 350 at (25, 25).
    Painthoriz->setGeometry(Rand, Rand, paintform->width() - 2 * Rand, paintform->height() - 2 * Rand);
    // The first resize may come before FormShow has created the corner points, and PainthorizPaint
    // needs both them and the parameter block.
    if (Komponente() != nullptr && m_ecken) PainthorizPaint();
  }
  if (objekt == numedit1 && art == QEvent::FocusOut) numedit1Exit();
  if (objekt == numedit2 && art == QEvent::FocusOut) numedit2Exit();
  if (objekt == combibez && art == QEvent::FocusIn) combibezEnter();
  return TParameterDlggross::eventFilter(objekt, ereignis);
}

// The opener has the signature of the dialog table; its last argument is not needed here. The
// dialog's result is handed back through code.
void ZeigeSchattenDlg(TAbstractKomp& komponente, int32_t& code, void*) {
  ZeigeGebundenenDialog<TSchattenDlg>(komponente, code);
}
