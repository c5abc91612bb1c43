#include "app/fenster/messdaten/rohtabelle.h"

#include <QBrush>
#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "app/messdaten/messdatei.h"
#include "foundation/kern/cp1252.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

void TRohtabelle::Setze(const TMessdatei* datei, char trenner) {
  beginResetModel();
  m_datei = datei;
  m_trenner = trenner;
  m_feldspalten = m_datei != nullptr && m_datei->Zeilen() > 0 ? m_datei->Spalten(m_trenner) : 0;
  endResetModel();
}

void TRohtabelle::SetzeMarken(int kopfzeilen, int spalte) {
  if (kopfzeilen == m_kopfzeilen && spalte == m_spalte) return;
  m_kopfzeilen = kopfzeilen;
  m_spalte = spalte;
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

int TRohtabelle::rowCount(const QModelIndex& eltern) const {
  return eltern.isValid() || m_datei == nullptr ? 0 : m_datei->Zeilen();
}

int TRohtabelle::columnCount(const QModelIndex& eltern) const {
  return eltern.isValid() || m_datei == nullptr ? 0 : 1 + m_feldspalten;
}

QVariant TRohtabelle::data(const QModelIndex& index, int rolle) const {
  if (!index.isValid()) return {};
  if (rolle == Qt::DisplayRole) {
    if (index.column() == 0) return index.row() + 1;
    return QtText(Cp1252ZuUtf8(m_datei->Feld(index.row(), index.column() - 1, m_trenner)));
  }
  if (rolle == Qt::BackgroundRole && index.column() > 0) {
    if (index.row() < m_kopfzeilen) return QBrush(QColor(0xD8, 0xD8, 0xD8));
    if (m_trenner != 0 && index.column() == m_spalte) return QBrush(QColor(0xCC, 0xE0, 0xFF));
  }
  return {};
}

QVariant TRohtabelle::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
  if (rolle != Qt::DisplayRole || richtung != Qt::Horizontal) return {};
  if (abschnitt == 0) return QtText(_("Nr"));
  return abschnitt;
}

Qt::ItemFlags TRohtabelle::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void TSpaltenband::Setze(int von, int anzahl) {
  m_von = von;
  m_anzahl = anzahl;
}

void TSpaltenband::paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyledItemDelegate::paint(maler, option, index);
  if (m_anzahl <= 0 || index.column() != 1) return;
  const QFontMetrics masse(option.font);
  const int breite = masse.horizontalAdvance(QLatin1Char('C'));
  const QWidget* tabelle = option.widget;
  const QStyle* stil = tabelle != nullptr ? tabelle->style() : QApplication::style();
  const int rand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tabelle) + 1;
  const int links = option.rect.left() + rand + (m_von - 1) * breite;
  const long long rechts = links + static_cast<long long>(m_anzahl) * breite;
  const QRect band(links, option.rect.top(), static_cast<int>(std::min<long long>(rechts, option.rect.right() + 1) - links),
                   option.rect.height());
  if (band.width() <= 0) return;
  maler->save();
  maler->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  maler->fillRect(band, QColor(0xFF, 0xFF, 0x00));  // white turns blue
  maler->setCompositionMode(QPainter::CompositionMode_SourceOver);
  maler->setPen(Qt::black);
  maler->drawLine(band.topLeft(), band.bottomLeft());
  if (rechts <= option.rect.right()) maler->drawLine(band.topRight(), band.bottomRight());
  maler->restore();
}
