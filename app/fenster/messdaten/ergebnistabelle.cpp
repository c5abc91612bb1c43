#include "app/fenster/messdaten/ergebnistabelle.h"

#include <algorithm>

#include "app/messdaten/jahrestabelle.h"
#include "app/messdaten/mesdatei.h"
#include "app/messdaten/messdatenbeschreibung.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

void TErgebnistabelle::Setze(const std::vector<std::vector<double>>* stunden, int jahr, const QStringList& koepfe,
                             const TZahlenformat& format) {
  beginResetModel();
  m_stunden = stunden;
  m_jahr = jahr;
  m_koepfe = koepfe;
  m_format = format;
  m_messluecke = _("MessluEcke");
  m_zeilen = 0;
  if (m_stunden != nullptr)
    for (const std::vector<double>& reihe : *m_stunden) m_zeilen = std::max(m_zeilen, reihe.size());
  endResetModel();
}

double TErgebnistabelle::zeitpunkt(int zeile) const {
  // Series of a leap year have lost 29 February: hours from 1 March on lie a day later.
  int stunde = zeile;
  if (TageImKalenderjahr(m_jahr) == 366 && m_zeilen <= 8760 && stunde >= 59 * 24) stunde += 24;
  return Jahresanfang(m_jahr) + stunde / 24.0;
}

QString TErgebnistabelle::Datum(int zeile) const {
  return QtText(Datumstext(zeitpunkt(zeile), m_format));
}

QString TErgebnistabelle::Uhrzeit(int zeile) const { return QtText(Uhrzeittext(zeitpunkt(zeile), m_format)); }

int TErgebnistabelle::rowCount(const QModelIndex& eltern) const {
  return eltern.isValid() ? 0 : static_cast<int>(m_zeilen);
}

int TErgebnistabelle::columnCount(const QModelIndex& eltern) const {
  return eltern.isValid() || m_stunden == nullptr ? 0 : 2 + static_cast<int>(m_stunden->size());
}

QVariant TErgebnistabelle::data(const QModelIndex& index, int rolle) const {
  if (!index.isValid() || rolle != Qt::DisplayRole) return {};
  if (index.column() == 0) return Datum(index.row());
  if (index.column() == 1) return Uhrzeit(index.row());
  const std::vector<double>& reihe = (*m_stunden)[static_cast<size_t>(index.column() - 2)];
  const auto zeile = static_cast<size_t>(index.row());
  if (zeile >= reihe.size()) return QtText(m_messluecke);
  return QtText(Stundenwerttext(reihe[zeile], Zahlenformat().Dezimaltrenner));
}

QVariant TErgebnistabelle::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
  if (rolle != Qt::DisplayRole || richtung != Qt::Horizontal) return {};
  if (abschnitt == 0) return QtText(_("Datum"));
  if (abschnitt == 1) return QtText(_("Uhrzeit"));
  return abschnitt - 2 < m_koepfe.size() ? m_koepfe[abschnitt - 2] : QVariant();
}
