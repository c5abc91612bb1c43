// monatswerte.h: twelve values, one per month, January first, such as the
// fractions by which an annual figure is spread over the months.
#pragma once

#include <array>
#include <cstdint>

class MonatsWerte {
 public:
  MonatsWerte() = default;  // twelve zeros
  explicit MonatsWerte(const std::array<double, 12>& werte) : m_werte(werte) {}

  // The value of month 0 (January) to 11 (December); 0 for any other month.
  double Wert(int32_t monat) const;
  // The sum of the twelve values, January to December.
  double Summe() const;
  // The largest of the twelve values.
  double Maximum() const;
  // False as soon as one value is NaN or infinite.
  bool istGueltig() const;
  // Writes the twelve values into `ziel`.
  void kopiereNach(MonatsWerte& ziel) const { ziel.m_werte = m_werte; }
  // Sets month 0 to 11; any other month is ignored.
  void setWert(int32_t monat, double wert);
  // Sets all twelve months, January first.
  void setWerte(const std::array<double, 12>& werte) { m_werte = werte; }
  const std::array<double, 12>& Werte() const { return m_werte; }

 private:
  std::array<double, 12> m_werte{};
};
