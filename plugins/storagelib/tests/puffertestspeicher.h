// The buffer tank for the tests: its run state open, a set-up for a run
// with chosen circuits, and uniform layers for single steps.
#pragma once

#include <memory>
#include <numeric>

#include "plugins/storagelib/pufferspeicher.h"

class TOffenerPuffer : public TPufferSpeicher {
 public:
  using TPufferSpeicher::Anschlusstabelle;
  using TPufferSpeicher::AnzahlAnschluesse;
  using TPufferSpeicher::AnzahlFuehler;
  using TPufferSpeicher::AnzeigeRandOben;
  using TPufferSpeicher::AnzeigeRandUnten;
  using TPufferSpeicher::Durchmesser;
  using TPufferSpeicher::Fuehlertabelle;
  using TPufferSpeicher::Gesamtverlust;
  using TPufferSpeicher::Hoehe;
  using TPufferSpeicher::m_ergrecs;
  using TPufferSpeicher::mitKorrektur;
  using TPufferSpeicher::Mitteltemperatur;
  using TPufferSpeicher::Querschnittsflaeche;
  using TPufferSpeicher::Schichtliste;
  using TPufferSpeicher::UADeckel;
  using TPufferSpeicher::UAWand;
  using TPufferSpeicher::Volumen;

  TPufferauslegung Auslegung;
  TPufferdaten Daten;

  // A new tank with its defaults.
  static std::unique_ptr<TOffenerPuffer> Neu() {
    auto s = std::make_unique<TOffenerPuffer>();
    s->init(true, "Puffer", nullptr, nullptr, 0, 0);
    s->setzedefaultwerte(0, nullptr);
    return s;
  }
  // initrechne for a run with these circuits and collector area.
  void Vorbereiten(bool ntKreis, double flaeche = 10) {
    Auslegung.Kollektorflaeche = flaeche;
    Auslegung.mitHTKreis = 1;
    Auslegung.mitNTKreis = ntKreis ? 1 : 0;
    initrechne(true, &Auslegung);
  }
  // One layer at `t` °C in place of the layers the tank holds, the sensors
  // reading it.
  void Gleichmaessig(double t) {
    Schichtliste.Leere();
    Schichtliste.Anhaengen({1.0L, -10000.0L});
    Schichtliste.Anhaengen({1.0L, t});
    Schichtliste.Anhaengen({1.0L, 10000.0L});
    ZeigerZuruecksetzen();
    Fuehlertabelle.Temperatur.fill(t);
  }
  // Sum of the volumes the step put into the connections [m3].
  double Volumensumme() const {
    return std::accumulate(Anschlusstabelle.Volumen.begin(), Anschlusstabelle.Volumen.end(), 0.0);
  }
  double VolumenVon(TAnschluss a) const {
    return Anschlussplatz(a) == 0 ? 0.0 : Anschlusstabelle.Volumen[static_cast<size_t>(Anschlussplatz(a) - 1)];
  }
  double HoeheVon(TAnschluss a) const { return Anschlusstabelle.Hoehe[static_cast<size_t>(Anschlussplatz(a) - 1)]; }
  // Sets the temperature the sensor reads; the step reads the sensors of
  // the previous step for its diverters.
  void SetzeFuehler(TFuehler f, double t) { Fuehlertabelle.Temperatur[static_cast<size_t>(Fuehlerplatz(f) - 1)] = t; }
  double Fuehler(TFuehler f) const { return Fuehlertabelle.Temperatur[static_cast<size_t>(Fuehlerplatz(f) - 1)]; }
};
