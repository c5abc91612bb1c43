// ergebnistabelle.h: the result table of the measured-data wizard, a table
// model over the hourly series: "Datum", "Uhrzeit" and one column per
// dataset, one row per hour of the year from 1 January 00:00 (29 February
// left out once the series have lost it). Cells are written when shown.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <string>
#include <vector>

#include "foundation/kern/zahlenformat.h"

class TErgebnistabelle : public QAbstractTableModel {
 public:
  explicit TErgebnistabelle(QObject* eltern = nullptr) : QAbstractTableModel(eltern) {}

  // The hourly series of the year (one per dataset, the caller's), the
  // headings of the dataset columns and the format of the dates. In a leap
  // year the series hold no 29 February.
  void Setze(const std::vector<std::vector<double>>* stunden, int jahr, const QStringList& koepfe,
             const TZahlenformat& format);

  // The date and the time of a row.
  QString Datum(int zeile) const;
  QString Uhrzeit(int zeile) const;

  int rowCount(const QModelIndex& eltern = {}) const override;
  int columnCount(const QModelIndex& eltern = {}) const override;
  QVariant data(const QModelIndex& index, int rolle) const override;
  QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

 private:
  // The date-time value of the start of a row's hour.
  double zeitpunkt(int zeile) const;

  const std::vector<std::vector<double>>* m_stunden = nullptr;
  int m_jahr = 2003;
  QStringList m_koepfe;
  TZahlenformat m_format;
  size_t m_zeilen = 0;
  std::string m_messluecke;
};
