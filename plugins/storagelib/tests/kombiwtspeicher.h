// The exchanger combination tank for the tests and the benchmarks: the
// class with its run state open.
#pragma once

#include "plugins/storagelib/kombispwt.h"
#include "plugins/storagelib/tests/fremderblock.h"

class TOffenerKombiSpWT : public TMitFremdemBlock<TKombiSpWT> {
 public:
  using TKombiSpWT::m_ergrecs;
  using TKombiSpWT::m_texte;
  using TKombiSpWT::m_teile;
  using TStandardspeicher2::Anschlusstabelle;
  using TStandardspeicher2::AnzahlAnschluesse;
  using TStandardspeicher2::AnzahlSpeicher;
  using TStandardspeicher2::Fuehlertabelle;
  using TStandardspeicher2::Gesamtverlust;
  using TStandardspeicher2::Mitteltemperatur;
  using TStandardspeicher2::mitKorrektur;
  using TStandardspeicher2::mitWT1;
  using TStandardspeicher2::Schichtliste;
  using TStandardspeicher2::UADeckel;
  using TStandardspeicher2::UAWand;
  using TStandardspeicher2::Volumen;
  using TStandardspeicher2::WT1;
  using TStandardspeicher2::WT2;

  double Ergebnis(size_t i) const { return m_ergrecs[i]->Wert; }
  // Every layer at t [°C].
  void SetzeTemperatur(double t) {
    for (int32_t i = 1; i + 1 < Schichtliste.Anzahl(); ++i) Schichtliste[i].Temperatur = t;
  }
  double VolumenAn(TAnschlussrolle rolle) const {
    return Anschluss(rolle) < 0 ? 0.0 : Anschlusstabelle.Volumen[static_cast<size_t>(Anschluss(rolle))];
  }
  double AustrittAn(TAnschlussrolle rolle) const {
    return Anschluss(rolle) < 0 ? 0.0 : Anschlusstabelle.Austrittstemperatur[static_cast<size_t>(Anschluss(rolle))];
  }
  // Heat held by the layers above 0 °C, one tank [J].
  double Inhalt() const { return Mitteltemperatur * Volumen * 1000 * 4180; }
};
