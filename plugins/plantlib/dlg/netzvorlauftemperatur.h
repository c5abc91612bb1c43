// netzvorlauftemperatur.h: TFrNetzvorlauftemperatur, the frame of the heating
// curve: the highest and lowest supply temperature, the lowest outdoor
// temperature and the outdoor temperature below which the supply rises, and
// the curve they give as a chart.
#pragma once

#include <array>
#include <QWidget>

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
class TAdvNEdit;
class TEinheiten;

// The chart of a heating curve: the axes' ranges and the four points (flat at
// the highest supply below the lowest outdoor temperature, falling to the
// lowest supply at the limit, flat beyond).
struct THeizkurvenbild {
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  std::array<std::array<double, 2>, 4> Punkte{};
};
THeizkurvenbild BerechneHeizkurvenbild(double grenze, double minAussen, double minVL, double maxVL);

class TFrNetzvorlauftemperatur : public QWidget {
  Q_OBJECT

 public:
  explicit TFrNetzvorlauftemperatur(QWidget* eltern = nullptr);

  // Binds the edits to the units table (kept by the caller), fills them and
  // draws the curve.
  void setzeWerte(const TEinheiten* einheiten, double grenze, double minAussen, double minVL, double maxVL);
  // The edits' values; false, leaving the values, when one holds no number.
  bool gibWerte(double& maxVL, double& minVL, double& grenze, double& minAussen) const;
  // Draws the curve anew when it is valid; otherwise the chart stays.
  void zeichneKurve(double grenze, double minAussen, double minVL, double maxVL);
  // The highest supply not below the lowest, the lowest outdoor temperature
  // not above the limit.
  static bool kurveGueltig(double grenze, double minAussen, double minVL, double maxVL);

  TAdvNEdit* AdvNeditmaxVL = nullptr;
  TAdvNEdit* AdvNEditminVl = nullptr;
  TAdvNEdit* AdvNEditMinAuszenT = nullptr;
  TAdvNEdit* AdvNEditAussentempGrenz = nullptr;
  QChartView* Chart1 = nullptr;
  QLineSeries* Series1 = nullptr;
  QValueAxis* AchseUnten = nullptr;
  QValueAxis* AchseLinks = nullptr;

 private:
  // The curve of the edits, on leaving one of them.
  void editVerlassen();
};
