/*
 * Shows the four temperatures of a heating curve in edits and draws the curve they give. Values
 * enter through setzeWerte, which fills the edits and draws; on leaving an edit, editVerlassen
 * reads all four back through gibWerte and hands them to zeichneKurve. Values that fail
 * kurveGueltig don't reach the chart, so the last valid curve stays in view while the edits keep
 * the new input. setzeWerte and gibWerte take the four values in different orders, and as all are
 * double the compiler catches no swap.
 */
#include "plugins/plantlib/dlg/netzvorlauftemperatur.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include "foundation/einheiten/einheiten.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/qttext.h"

namespace {

constexpr double Rand = 20;  // the axes reach this far beyond the curve's corners

QString achsentitel(const std::string& text) { return QtText(_(text) + " [" + _("GGG") + "C]"); }

}  // namespace

// With limit 15, lowest outdoor -12, lowest supply 40 and highest 70, the x axis runs from -32 to
// 35, the y axis from 20 to 90, and the points are (-32, 70), (-12, 70), (15, 40) and (35, 40).
// The values aren't checked here; zeichneKurve does that first.
THeizkurvenbild BerechneHeizkurvenbild(double grenze, double minAussen, double minVL, double maxVL) {
  THeizkurvenbild b;
  b.XMin = minAussen - Rand;
  b.XMax = grenze + Rand;
  b.YMin = minVL - Rand;
  b.YMax = maxVL + Rand;
  b.Punkte = {{{b.XMin, maxVL}, {minAussen, maxVL}, {grenze, minVL}, {b.XMax, minVL}}};
  return b;
}

TFrNetzvorlauftemperatur::TFrNetzvorlauftemperatur(QWidget* eltern) : QWidget(eltern) {
  setObjectName(QStringLiteral("FrNetzvorlauftemperatur"));
  auto* spalte = new QVBoxLayout(this);
  const auto edit = [&](const char* name, const char* text) {
    auto* e = new TAdvNEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->SetAACaptionlabeltext(_(text));
    e->SetAAFormelZeichen(TFormelstring::Temperatur);
    e->SetAAEditleft(380);
    spalte->addWidget(e);
    connect(e, &TAdvNEdit::OnExit, this, &TFrNetzvorlauftemperatur::editVerlassen);
    return e;
  };
  AdvNeditmaxVL = edit("AdvNeditmaxVL", N_("Max. Vorlauftemperatur (max VL)"));
  AdvNEditminVl = edit("AdvNEditminVl", N_("Min. Vorlauftemperatur (min. VL)"));
  AdvNEditMinAuszenT = edit("AdvNEditMinAuszenT", N_("Minimale AusZentemperatur"));
  AdvNEditAussentempGrenz = edit("AdvNEditAussentempGrenz", N_("AusZentemperatur, unter der die VL-Temp. erhoEht wird"));

  auto* diagramm = new QChart;
  diagramm->setTitle(QtText(_("Vorlauftemperatur")));
  diagramm->legend()->hide();
  Series1 = new QLineSeries;
  Series1->setName(QtText(_("Vorlauftemperatur")));
  Series1->setColor(Qt::red);
  diagramm->addSeries(Series1);
  AchseUnten = new QValueAxis;
  AchseLinks = new QValueAxis;
  AchseUnten->setTitleText(achsentitel(N_("Aussentemperatur")));
  AchseUnten->setLabelFormat(QStringLiteral("%.0f"));
  AchseLinks->setLabelFormat(QStringLiteral("%.0f"));
  AchseLinks->setTitleText(achsentitel(N_("Vorlauftemperatur")));
  diagramm->addAxis(AchseUnten, Qt::AlignBottom);
  diagramm->addAxis(AchseLinks, Qt::AlignLeft);
  // attachAxis works only once both the series and the axis belong to the chart, so addSeries and
  // addAxis come before it.
  Series1->attachAxis(AchseUnten);
  Series1->attachAxis(AchseLinks);
  Chart1 = new QChartView(diagramm);
  Chart1->setObjectName(QStringLiteral("Chart1"));
  Chart1->setMinimumHeight(280);
  spalte->addWidget(Chart1, 1);
}

void TFrNetzvorlauftemperatur::setzeWerte(const TEinheiten* einheiten, double grenze, double minAussen, double minVL,
                                          double maxVL) {
  for (auto [e, wert] : {std::pair{AdvNeditmaxVL, maxVL}, std::pair{AdvNEditminVl, minVL},
                         std::pair{AdvNEditMinAuszenT, minAussen}, std::pair{AdvNEditAussentempGrenz, grenze}}) {
    e->SetAAEinheiten(einheiten);
    e->SetAAFormelZeichen(TFormelstring::Temperatur);
    e->SetWert(wert);
  }
  // The curve is drawn from the arguments, not read back from the edits.
  zeichneKurve(grenze, minAussen, minVL, maxVL);
}

bool TFrNetzvorlauftemperatur::gibWerte(double& maxVL, double& minVL, double& grenze, double& minAussen) const {
  try {
    // All four are read before the first one is assigned: if a later edit throws, the caller's
    // variables are still untouched, not half new.
    const double werte[] = {AdvNeditmaxVL->GetWert(), AdvNEditminVl->GetWert(), AdvNEditAussentempGrenz->GetWert(),
                            AdvNEditMinAuszenT->GetWert()};
    maxVL = werte[0];
    minVL = werte[1];
    grenze = werte[2];
    minAussen = werte[3];
    return true;
  } catch (const std::exception&) {
    return false;  // a text that is no number: the values stay
  }
}

bool TFrNetzvorlauftemperatur::kurveGueltig(double grenze, double minAussen, double minVL, double maxVL) {
  // Equality is allowed: equal supplies give a level line, equal outdoor temperatures a vertical
  // step. A NaN fails the comparison and is refused.
  return maxVL >= minVL && minAussen <= grenze;
}

void TFrNetzvorlauftemperatur::zeichneKurve(double grenze, double minAussen, double minVL, double maxVL) {
  // Leaving before clear() is what keeps the old curve on an invalid set.
  if (!kurveGueltig(grenze, minAussen, minVL, maxVL)) return;
  const THeizkurvenbild bild = BerechneHeizkurvenbild(grenze, minAussen, minVL, maxVL);
  // append adds to the points already there, so without this each redraw would lengthen the old
  // curve.
  Series1->clear();
  AchseUnten->setRange(bild.XMin, bild.XMax);
  AchseLinks->setRange(bild.YMin, bild.YMax);
  for (const auto& [x, y] : bild.Punkte) Series1->append(x, y);
}

void TFrNetzvorlauftemperatur::editVerlassen() {
  double maxVL = 0, minVL = 0, grenze = 0, minAussen = 0;
  if (gibWerte(maxVL, minVL, grenze, minAussen)) zeichneKurve(grenze, minAussen, minVL, maxVL);
}
