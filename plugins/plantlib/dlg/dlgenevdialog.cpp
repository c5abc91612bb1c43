/*
 * Builds the whole window once in the constructor and afterwards only changes which page is
 * visible. Button clicks and page edits leave as notifications, while the model comes in through
 * zeigeModell and goes back out through uebernehmeModell. m_aktiv ties the visible page to the
 * pressed button, so it changes in schalteUm alone. The first showing requests the first
 * calculation, and with OnAbbrechen set, cancelling is only a request that schliesse has to
 * complete.
 */
#include "plugins/plantlib/dlg/dlgenevdialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/plantlib/dlg/enevframe.h"

namespace {

// A button of the tool bar with its hint, which it also shows, broken at its
// first blank when that is long.
QToolButton* knopf(const char* name, const char* hinweis) {
  auto* b = new QToolButton;
  b->setObjectName(QString::fromLatin1(name));
  const QString text = QtText(_(hinweis));
  b->setToolTip(text);
  QString beschriftung = text;
  const qsizetype blank = text.indexOf(QLatin1Char(' '));
  // Only the copy for the label is broken; the hint keeps its blank. Untranslated, "Allgemeine
  // Informationen" has 24 characters and breaks at index 10, while "Solarertrag" with 11 stays on
  // one line.
  if (text.size() > 16 && blank > 0) beschriftung[blank] = QLatin1Char('\n');
  b->setText(beschriftung);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setMinimumHeight(40);
  return b;
}

}  // namespace

TDlgEnEVDialog::TDlgEnEVDialog(QWidget* eltern) : TNubForm(eltern) {
  setObjectName(QStringLiteral("DlgEnEVDialog"));
  setWindowTitle(QtText(_("EnEV")));
  auto* spalte = new QVBoxLayout(this);

  TB_Seiten = new QWidget;
  TB_Seiten->setObjectName(QStringLiteral("TB_Seiten"));
  auto* leiste = new QHBoxLayout(TB_Seiten);
  leiste->setContentsMargins(4, 4, 4, 4);
  BT_ShowAllgemeines = knopf("BT_ShowAllgemeines", N_("Allgemeine Informationen"));
  BT_ShowGebaeude = knopf("BT_ShowGebaeude", N_("GebaEudeparameter"));
  BT_ShowWarmwasser = knopf("BT_ShowWarmwasser", N_("Warmwasserbereitung"));
  BT_ShowHeizung = knopf("BT_ShowHeizung", N_("HeizwaErmebedarf"));
  BT_ShowRandbedingungen = knopf("BT_ShowRandbedingungen", N_("Randbedingungen"));
  BT_ShowNormrechnung = knopf("BT_ShowNormrechnung", N_("Normrechnung nach DIN V 18599"));
  BT_ShowSolarertrag = knopf("BT_ShowSolarertrag", N_("Solarertrag"));
  BT_ShowSimulationsergebnisse = knopf("BT_ShowSimulationsergebnisse", N_("Simulationsergebnisse"));
  BT_ShowReport = knopf("BT_ShowReport", N_("Bericht"));
  // seitenknopf reads the button members, so all eight must exist before this loop. The report
  // button stays outside it: it has no page and is not checkable.
  for (int s = 0; s < EnEVSeitenanzahl; ++s) {
    QToolButton* b = seitenknopf(static_cast<EnEVSeite>(s));
    b->setCheckable(true);
    leiste->addWidget(b);
  }
  leiste->addWidget(BT_ShowReport);
  leiste->addStretch();
  spalte->addWidget(TB_Seiten);

  // The pages lie on top of each other, centred under the tool bar.
  auto* flaeche = new QWidget;
  flaeche->setObjectName(QStringLiteral("PN_Seiten"));
  flaeche->setFixedSize(TEnEVFrame::Breite, TEnEVFrame::Hoehe);
  spalte->addWidget(flaeche, 0, Qt::AlignHCenter);
  const auto& bauer = EnEVSeitenbauer();
  for (size_t s = 0; s < bauer.size(); ++s) {
    // Calling an empty std::function would throw. The slot in m_seiten stays null instead, which
    // is why users of Seite and m_seiten test for null.
    if (!bauer[s]) continue;
    TEnEVFrame* seite = bauer[s](flaeche);
    seite->move(0, 0);
    seite->hide();
    // Passed on even while zeigeModell is filling the pages; a receiver can tell such changes
    // apart through Fuellt().
    seite->Aenderung = [this](const uint8_t* satz) { Feuere(OnAenderung, satz); };
    m_seiten[s] = seite;
  }

  LV_Meldungen = new QTableWidget(0, 2);
  LV_Meldungen->setObjectName(QStringLiteral("LV_Meldungen"));
  LV_Meldungen->horizontalHeader()->hide();
  LV_Meldungen->verticalHeader()->hide();
  LV_Meldungen->horizontalHeader()->setStretchLastSection(true);
  LV_Meldungen->horizontalHeader()->setMinimumSectionSize(20);
  LV_Meldungen->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  LV_Meldungen->setColumnWidth(0, 20);
  LV_Meldungen->verticalHeader()->setDefaultSectionSize(20);
  LV_Meldungen->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LV_Meldungen->setShowGrid(false);
  LV_Meldungen->setFixedHeight(84);
  spalte->addWidget(LV_Meldungen);
  m_info = QIcon(QtText(Pfade().BinBilderpfad + "meldungen_info.bmp"));
  m_warnung = QIcon(QtText(Pfade().BinBilderpfad + "meldungen_warnung.bmp"));

  const TKnopfleiste knoepfe = BaueKnopfleiste(*this);
  BtnOK = knoepfe.OK;
  BtnCancel = knoepfe.Abbrechen;
  BtnOK->setText(QtText(_("SchliesZen")));
  spalte->addWidget(knoepfe.Panel);

  for (int s = 0; s < EnEVSeitenanzahl; ++s) {
    const auto seite = static_cast<EnEVSeite>(s);
    QToolButton* b = seitenknopf(seite);
    if (seite == EnEVSeite::Solarertrag)
      connect(b, &QToolButton::clicked, this, [this] {
        // A checkable button has already toggled itself when clicked arrives. The marks are set
        // back to the active page, because this click only notifies; the page changes when
        // zeigeSeite(1) or schalteUm is called.
        drueckeKnoepfe();
        Feuere(OnSolarertrag);
      });
    else if (seite == EnEVSeite::Simulation)
      connect(b, &QToolButton::clicked, this, [this] {
        drueckeKnoepfe();
        Feuere(OnSimulationsergebnisse);
      });
    else
      connect(b, &QToolButton::clicked, this, [this, seite] {
        // Needed for a click on the active page's button, which would otherwise stay unchecked:
        // schalteUm returns early in that case.
        drueckeKnoepfe();
        schalteUm(seite);
      });
  }
  connect(BT_ShowReport, &QToolButton::clicked, this, [this] { Feuere(OnBericht); });
  connect(BtnOK, &QPushButton::clicked, this, [this] { Feuere(OnSchliessen); });
  connect(BtnCancel, &QPushButton::clicked, this, [this] { reject(); });
  // Leaving an edit by pressing "Abbrechen" must not recalculate.
  connect(BtnCancel, &QPushButton::pressed, this, [this] {
    if (TEnEVFrame* s = Seite(m_aktiv)) s->Benachrichtigen = false;
  });
  connect(BtnCancel, &QPushButton::released, this, [this] {
    if (TEnEVFrame* s = Seite(m_aktiv)) s->Benachrichtigen = true;
  });

  // All pages were hidden when built, so just the first is made visible here; its aktiviere waits
  // for the first showEvent.
  if (TEnEVFrame* erste = Seite(EnEVSeite::Allgemeines)) erste->show();
  drueckeKnoepfe();
  FormCreate();
}

QToolButton* TDlgEnEVDialog::seitenknopf(EnEVSeite seite) const {
  // The order must match EnEVSeite, whose value is used as the index.
  const std::array<QToolButton*, EnEVSeitenanzahl> knoepfe = {
      BT_ShowAllgemeines, BT_ShowGebaeude,    BT_ShowWarmwasser, BT_ShowHeizung, BT_ShowRandbedingungen,
      BT_ShowNormrechnung, BT_ShowSolarertrag, BT_ShowSimulationsergebnisse};
  return knoepfe[static_cast<size_t>(seite)];
}

// Sets every mark from m_aktiv, so callers change m_aktiv first. setChecked does not emit clicked,
// so the click handlers are not entered again.
void TDlgEnEVDialog::drueckeKnoepfe() {
  for (int s = 0; s < EnEVSeitenanzahl; ++s)
    seitenknopf(static_cast<EnEVSeite>(s))->setChecked(static_cast<EnEVSeite>(s) == m_aktiv);
}

void TDlgEnEVDialog::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  // A window can receive several show events, for instance when it is hidden and shown again; what
  // follows must run only for the first.
  if (m_gezeigt) return;
  m_gezeigt = true;
  // After the styling, which gives every control the form's font.
  if (TEnEVFrame* erste = Seite(m_aktiv)) erste->aktiviere();
  BT_ShowNormrechnung->setVisible(Pfade().Qualitaetsmodus);
  // Emptied before the notification, so that messages added by its handler remain in the list.
  leereMeldungen();
  Feuere(OnErsteRechnung);
}

// With OnAbbrechen set, the window stays open unless the handler calls schliesse. Without a
// handler, or once m_schliesst is set, it closes directly.
void TDlgEnEVDialog::reject() {
  if (OnAbbrechen && !m_schliesst) {
    Feuere(OnAbbrechen);
    return;
  }
  TNubForm::reject();
}

void TDlgEnEVDialog::schalteUm(EnEVSeite seite) {
  TEnEVFrame* neu = Seite(seite);
  // Checked before anything is hidden, so a page that was not built leaves the current one in
  // place.
  if (seite == m_aktiv || neu == nullptr) return;
  if (TEnEVFrame* alt = Seite(m_aktiv)) alt->hide();
  // Must precede drueckeKnoepfe, which reads it; aktiviere comes last, when the new page is
  // already shown.
  m_aktiv = seite;
  drueckeKnoepfe();
  neu->show();
  neu->aktiviere();
}

// These numbers are not EnEVSeite values: 3 means Gebaeude, whose enumerator is 1.
void TDlgEnEVDialog::zeigeSeite(int seite) {
  switch (seite) {
    case 1: schalteUm(EnEVSeite::Solarertrag); break;
    case 2: schalteUm(EnEVSeite::Simulation); break;
    case 3: schalteUm(EnEVSeite::Gebaeude); break;
    default: break;
  }
}

void TDlgEnEVDialog::zeigeModell(const EnEVModell& modell) {
  m_fuellt = true;
  for (TEnEVFrame* seite : m_seiten)
    if (seite != nullptr) seite->zeige(modell);
  m_fuellt = false;
}

// Where two pages write the same value, the later page in the tool bar order wins.
void TDlgEnEVDialog::uebernehmeModell(EnEVModell& modell) {
  for (TEnEVFrame* seite : m_seiten)
    if (seite != nullptr) seite->uebernehme(modell);
}

void TDlgEnEVDialog::leereMeldungen() { LV_Meldungen->setRowCount(0); }

void TDlgEnEVDialog::fuegeMeldungHinzu(const std::string& text, int art) {
  const int zeile = LV_Meldungen->rowCount();
  // The row count taken before the insertion is the index of the new last row. The table takes
  // ownership of both items.
  LV_Meldungen->insertRow(zeile);
  auto* bild = new QTableWidgetItem(art == 2 ? m_warnung : m_info, QString());
  // Keeps the picture's file name with the item, since the icon itself does not reveal which kind
  // was chosen.
  bild->setData(Qt::UserRole, art == 2 ? QStringLiteral("meldungen_warnung.bmp") : QStringLiteral("meldungen_info.bmp"));
  LV_Meldungen->setItem(zeile, 0, bild);
  LV_Meldungen->setItem(zeile, 1, new QTableWidgetItem(QtText(text)));
}

void TDlgEnEVDialog::schliesse() {
  // Set before closing, so that a reject arriving meanwhile goes through to the base instead of
  // firing OnAbbrechen again. The call below bypasses this class's own reject.
  m_schliesst = true;
  TNubForm::reject();
}

int TDlgEnEVDialog::zeigeModal() {
  // Without this reset, a second run after schliesse would close on cancel without notifying.
  // m_gezeigt is kept, so OnErsteRechnung is not fired again.
  m_schliesst = false;
  return ZeigeModal(*this);
}
