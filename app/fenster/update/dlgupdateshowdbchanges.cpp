#include "app/fenster/update/dlgupdateshowdbchanges.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/update/nubdatabase.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/zwischenablage.h"

TDlgUpdateShowDBChanges::TDlgUpdateShowDBChanges(QWidget* eltern) : TNubForm(eltern) {
  setObjectName("DlgUpdateShowDBChanges");
  setWindowTitle(QtText(_("Neue und geaEnderte DatenbankeintraEge")));
  setSizeGripEnabled(true);
  auto* spalte = new QVBoxLayout(this);
  auto* kopf = new QLabel(QtText(_("Die folgenden DatenbankeintraEge wurden geaEndert bzw. hinzugefuEgt.")), this);
  kopf->setObjectName("LBL_Heading");
  spalte->addWidget(kopf);
  m_grid = new QTableWidget(0, 3, this);
  m_grid->setObjectName("GRD_DBentries");
  m_grid->setHorizontalHeaderLabels({QtText(_("Produkt")), QtText(_("Hersteller")), QtText(_("Typ"))});
  m_grid->verticalHeader()->hide();
  m_grid->horizontalHeader()->setStretchLastSection(true);
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* kopieren = new QAction(QtText(_("&kopieren")), m_grid);
  kopieren->setObjectName("MI_kopieren");
  kopieren->setShortcut(QKeySequence::Copy);
  kopieren->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  auto* drucken = new QAction(QtText(_("&drucken")), m_grid);
  drucken->setObjectName("MI_drucken");
  m_grid->addAction(kopieren);
  m_grid->addAction(drucken);
  connect(kopieren, &QAction::triggered, this, [this] { KopierenClick(); });
  connect(drucken, &QAction::triggered, this, [this] { DruckenClick(); });
  spalte->addWidget(m_grid, 1);
  auto* schliessen = new QPushButton(QtText(_("SchliesZen")), this);
  schliessen->setObjectName("BT_Close");
  connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
  spalte->addWidget(schliessen, 0, Qt::AlignHCenter);
  resize(640, 400);
  FormCreate();
}

void TDlgUpdateShowDBChanges::showDBDate(INubDataBase* updater, double datum) {
  if (updater == nullptr)
    throw QuelException(FehlerProduktdatenbank,
                        "Internal Exception (TDlgUpdateShowDBChanges.showDBDate()): Database Interface not assigned.");
  const auto produkte = updater->GeaenderteProdukte(datum);
  m_grid->clearContents();
  m_grid->setRowCount(std::max<int>(1, static_cast<int>(produkte.size())));
  const auto zelle = [this](int zeile, int spalte, const std::string& text) {
    m_grid->setItem(zeile, spalte, new QTableWidgetItem(QtText(text)));
  };
  if (produkte.empty()) zelle(0, 2, _("Keine neuen EintraEge vorhanden."));
  for (int i = 0; i < static_cast<int>(produkte.size()); ++i) {
    zelle(i, 0, produkte[i]->Produktname);
    zelle(i, 1, produkte[i]->Produkthersteller);
    zelle(i, 2, produkte[i]->Produkttyp);
  }
  m_grid->resizeColumnsToContents();
}

QString TDlgUpdateShowDBChanges::GridText() const {
  QStringList zeilen;
  QStringList kopf;
  for (int s = 0; s < m_grid->columnCount(); ++s) kopf << m_grid->horizontalHeaderItem(s)->text();
  zeilen << kopf.join('\t');
  for (int z = 0; z < m_grid->rowCount(); ++z) {
    QStringList zellen;
    for (int s = 0; s < m_grid->columnCount(); ++s) {
      const QTableWidgetItem* eintrag = m_grid->item(z, s);
      zellen << (eintrag != nullptr ? eintrag->text() : QString());
    }
    zeilen << zellen.join('\t');
  }
  return zeilen.join('\n');
}

void TDlgUpdateShowDBChanges::KopierenClick() { Zwischenablage().SetzeText(StdText(GridText())); }

void TDlgUpdateShowDBChanges::DruckenClick() {
  const QPrinterInfo drucker = QPrinterInfo::defaultPrinter();
  if (drucker.isNull()) {
    MeldungsDialog(_("Es ist kein Standarddrucker ausgewaEhlt."), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  QString html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">";
  for (const QString& zeile : GridText().split('\n')) {
    html += "<tr>";
    for (const QString& zelle : zeile.split('\t')) html += "<td>" + zelle.toHtmlEscaped() + "</td>";
    html += "</tr>";
  }
  QTextDocument dokument;
  dokument.setHtml(html + "</table>");
  QPrinter ausgabe(drucker);
  dokument.print(&ausgabe);
}
