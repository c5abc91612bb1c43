// variationstabelle.h: the variation window's results table: the model's
// rows, the index columns kept (hidden by the view) so that the extremes
// colour their rows.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/variation/variationsdaten.h"
#include "foundation/ui/qttext.h"

class TVariationstabelle : public QAbstractTableModel {
 public:
  explicit TVariationstabelle(const TVariationsmodell& modell) : m_modell(modell) {}
  void Setze(std::vector<std::vector<std::string>> zeilen) {
    beginResetModel();
    m_zeilen = std::move(zeilen);
    endResetModel();
  }
  void Neufaerben() {
    if (!m_zeilen.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, 7));
  }
  const std::vector<std::vector<std::string>>& Zeilen() const { return m_zeilen; }
  int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_zeilen.size()); }
  int columnCount(const QModelIndex& = {}) const override { return 8; }
  QVariant data(const QModelIndex& i, int rolle) const override {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const auto& zeile = m_zeilen[static_cast<size_t>(i.row())];
    if (rolle == Qt::DisplayRole) return QtText(zeile[static_cast<size_t>(i.column())]);
    if (rolle == Qt::TextAlignmentRole && i.row() > 0 && i.column() > 0)
      return QVariant(static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
    if (rolle == Qt::BackgroundRole) {
      if (i.row() == 0) return QColor(Qt::lightGray);
      const int32_t farbe = m_modell.Zellfarbe(i.column(), std::atoi(zeile[5].c_str()), std::atoi(zeile[6].c_str()));
      if (farbe == 1) return QColor(Qt::blue);
      if (farbe == 2) return QColor(Qt::yellow);
    }
    if (rolle == Qt::ForegroundRole && i.row() > 0 &&
        m_modell.Zellfarbe(i.column(), std::atoi(zeile[5].c_str()), std::atoi(zeile[6].c_str())) == 1)
      return QColor(Qt::white);
    return {};
  }

 private:
  const TVariationsmodell& m_modell;
  std::vector<std::vector<std::string>> m_zeilen;
};
