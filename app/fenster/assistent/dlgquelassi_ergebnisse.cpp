// The design assistant's results: the table and the charts of its sizing runs.
#include "app/fenster/assistent/dlgquelassi.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "app/assistent/assistentlogik.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

namespace {

QString prozent(double wert) { return QtText(ZahlMitTausendern(0, 1, wert * 100.0) + " %"); }

}  // namespace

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

void TDLG_QUELassi::zeigeErgebnisse() {
  const TAssistentRechnung& r = m_rechnung;
  for (int k = 0; k < AnzahlVariationen; ++k) {
    const TVariationsergebnis& e = r.Ergebnisse[static_cast<size_t>(k)];
    const auto setze = [&](int zeile, const QString& text) {
      m_tabelle->setItem(zeile, k + 1, new QTableWidgetItem(e.Vorhanden ? text : QString()));
    };
    setze(0, QtText(e.Speichername));
    setze(1, QString::number(e.Kollektoranzahl));
    setze(2, QtText(WertMitEinheit("F", 2, e.Bezugsflaeche)));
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
