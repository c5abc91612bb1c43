// A layered tank for the tests and benchmarks: TStandardspeicher2 with its
// fields and layer operations open, a cylinder set up from volume, height and
// insulation, and a time record for single steps.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "foundation/kern/simzeit.h"
#include "plugins/storagelib/standardspeicher2.h"

class TTestSpeicher : public TStandardspeicher2 {
 public:
  using TStandardspeicher2::Anschlusstabelle;
  using TStandardspeicher2::Anschlussverlust;
  using TStandardspeicher2::AnzahlAnschluesse;
  using TStandardspeicher2::AnzahlFuehler;
  using TStandardspeicher2::AnzahlSpeicher;
  using TStandardspeicher2::Durchmesser;
  using TStandardspeicher2::Einschichten;
  using TStandardspeicher2::Energieaenderung;
  using TStandardspeicher2::Entnehmen;
  using TStandardspeicher2::Fuehlertabelle;
  using TStandardspeicher2::Gesamtverlust;
  using TStandardspeicher2::Heizstab;
  using TStandardspeicher2::Hoehe;
  using TStandardspeicher2::Hoehentabelle;
  using TStandardspeicher2::Korrekturspeicher;
  using TStandardspeicher2::Innentank;
  using TStandardspeicher2::Lanzenbetrieb;
  using TStandardspeicher2::m_beschriftung;
  using TStandardspeicher2::Mischen;
  using TStandardspeicher2::Mischtoleranz;
  using TStandardspeicher2::mitHeizstab;
  using TStandardspeicher2::mitKorrektur;
  using TStandardspeicher2::mitNachheizung;
  using TStandardspeicher2::mitTankInTank;
  using TStandardspeicher2::mitTankWT;
  using TStandardspeicher2::Mitteltemperatur;
  using TStandardspeicher2::MittlereTemperatur;
  using TStandardspeicher2::mitWT1;
  using TStandardspeicher2::mitWT2;
  using TStandardspeicher2::mitWT3;
  using TStandardspeicher2::Modell_4_2;
  using TStandardspeicher2::Nachheizung;
  using TStandardspeicher2::Nennschichtdicke;
  using TStandardspeicher2::ohneWT1;
  using TStandardspeicher2::Querschnittsflaeche;
  using TStandardspeicher2::rechneWT1;
  using TStandardspeicher2::rechneTankInTank;
  using TStandardspeicher2::rechneTankladung;
  using TStandardspeicher2::rechneWT1Modell;
  using TStandardspeicher2::Schichtfinden;
  using TStandardspeicher2::Schichtleitung;
  using TStandardspeicher2::Schichtliste;
  using TStandardspeicher2::Tankladung;
  using TStandardspeicher2::TemperaturInHoehe;
  using TStandardspeicher2::TUmgebung;
  using TStandardspeicher2::UADeckel;
  using TStandardspeicher2::UADeckelRel;
  using TStandardspeicher2::UAWand;
  using TStandardspeicher2::Umschichten;
  using TStandardspeicher2::UmschichtenBegrenzt;
  using TStandardspeicher2::Waermedurchgang;
  using TStandardspeicher2::Verlustleistung;
  using TStandardspeicher2::Volumen;
  using TStandardspeicher2::WT1;
  using TStandardspeicher2::WT2;
  using TStandardspeicher2::WT3;
  using TStandardspeicher2::ZeigerZuruecksetzen;
  using TStandardspeicher2::Zeit;
  using TStandardspeicher2::ZonenAusgleich;

  // What a derived class keeps as its parameters and puts into the model
  // before every initrechne.
  double Liter = 300;         // [l]
  double HoeheM = 1.5;        // [m]
  double Daemmdicke = 0.1;    // insulation [m]; 0 means no losses
  double Daemmlambda = 0.04;  // [W/(m K)]
  // Switched on after the model's initrechne, as a derived class does.
  bool MitHeizstab = false;
  std::vector<int32_t> Korrekturen;  // entries 1..13 with outlet correction

  void initrechne(bool voll, void* daten) override {
    Volumen = Liter / 1000.0;
    Hoehe = HoeheM;
    Querschnittsflaeche = Liter / 1000.0 / HoeheM;
    Durchmesser = std::sqrt(4 * Querschnittsflaeche / std::numbers::pi);
    UAWand = Daemmdicke > 0 ? std::numbers::pi * Durchmesser * HoeheM * Daemmlambda / Daemmdicke : 0.0;
    UADeckel = Daemmdicke > 0 ? Daemmlambda * Querschnittsflaeche / Daemmdicke : 0.0;
    UADeckelRel = UADeckel / (Volumen * 1000) / 4180 * 60;
    TStandardspeicher2::initrechne(voll, daten);
    mitHeizstab = MitHeizstab;
    for (int32_t k : Korrekturen) mitKorrektur[static_cast<size_t>(k - 1)] = 1;
  }

  // The layers as (share, temperature) pairs, dummies left out.
  std::vector<std::pair<double, double>> Schichten() const {
    std::vector<std::pair<double, double>> s;
    for (int32_t i = 1; i + 1 < Schichtliste.Anzahl(); ++i)
      s.emplace_back(static_cast<double>(Schichtliste[i].Anteil), static_cast<double>(Schichtliste[i].Temperatur));
    return s;
  }
  // Replaces the real layers.
  void SetzeSchichten(const std::vector<TSchicht>& schichten) {
    Schichtliste.Leere();
    Schichtliste.Anhaengen({1.0L, -10000.0L});
    for (const TSchicht& s : schichten) Schichtliste.Anhaengen(s);
    Schichtliste.Anhaengen({1.0L, 10000.0L});
    ZeigerZuruecksetzen();
  }
  // Energy of the real layers as share times temperature [K].
  long double Energie() const {
    long double e = 0;
    for (int32_t i = 1; i + 1 < Schichtliste.Anzahl(); ++i) e += Schichtliste[i].Anteil * Schichtliste[i].Temperatur;
    return e;
  }
};

// A step of `minuten` minutes starting at minute `zaehler`.
inline TSimZeit Schrittzeit(int32_t zaehler, int32_t minuten) {
  TSimZeit z;
  z.Schritt = minuten;
  SetzeMinute(zaehler, z);
  return z;
}
