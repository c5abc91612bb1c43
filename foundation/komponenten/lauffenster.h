// lauffenster.h: the window a run without a variant window hands its
// components (a batch run, a run of a variation's copy).
//
// A calculation error a component reports sets the run's stop flag, so the
// year loop ends after the failing step, and the first one is kept with the
// component's name and the step's time: the caller then refuses the run's
// results instead of reporting them as a year.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/komponentenfenster.h"

class TAbstractKomp;

class TLauffenster : public TKomponentenFenster {
 public:
  // `variante`: the file named in the components' messages (may be empty).
  explicit TLauffenster(std::string variante = {}) : m_variante(std::move(variante)) {}

  std::string Variantendatei() const override { return m_variante; }
  void MeldeRechenfehler(const std::string& komponente, const TSimZeit& zeit) override;

  // The flag to hand the year loop (TSimulationsLauf::Stopp).
  bool Stopp = false;

  struct TRechenfehler {
    std::string Komponente;
    TSimZeit Zeit;
  };
  // The first calculation error of the run, if there was one.
  const std::optional<TRechenfehler>& Rechenfehler() const { return m_fehler; }
  // Its message: the component and the step's date, time and minute of the
  // year. Empty without an error.
  std::string Rechenfehlertext() const;

 private:
  std::string m_variante;
  std::optional<TRechenfehler> m_fehler;
};

// Hands the window to the component and to every component below it.
void SetzeFensterRekursiv(TAbstractKomp& komponente, TKomponentenFenster* fenster);
