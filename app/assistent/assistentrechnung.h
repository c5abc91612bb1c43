// assistentrechnung.h: the calculating half of the design assistant,
// without windows: the answer record, the template catalogue and the choice
// in it, the quick design of the chosen template, the stores found in the
// product libraries, the sizing runs for up to three stores and the new
// system built from the answers for a variant.
//
// The dialog reads its pages into Daten() and calls the steps; everything a
// person sees of a run comes back through TRechnungsanzeige. Each run builds
// its own system from the template and frees it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/assistent/assistentlogik.h"
#include "foundation/einstellungen/einstellungen.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/komponentenfabrik.h"

class TVariante;

inline constexpr int AnzahlVariationen = 3;

// One column of the results: a store and the number found for it.
struct TVariationsergebnis {
  bool Vorhanden = false;
  std::string Speichername;
  int Kollektoranzahl = 0;
  double Bezugsflaeche = 0.0;  // [m²]
  Kurzbilanz Bilanz{};         // of the final run, with the assistant's key figures
};

// What the sizing shows while it runs.
class TRechnungsanzeige {
 public:
  virtual ~TRechnungsanzeige() = default;
  // A run of variation k (0..2) with n collectors reached the fraction [-];
  // `ergebnis` for the final run of that store.
  virtual void Laufpunkt(int /*k*/, int /*anzahl*/, double /*deckung*/, bool /*ergebnis*/) {}
  // Between runs: let the window process its messages.
  virtual void Zwischendurch() {}
};

class TAssistentRechnung {
 public:
  // `vorgaben`: the settings' assistant values; the record starts from them
  // and the defaults of a new design.
  TAssistentRechnung(TKomponentenFabrik fabrik, TFensterHandleRef fenster, const TAssistentVorgaben& vorgaben);
  ~TAssistentRechnung();

  TQUEL_assiData& Daten() { return *m_daten; }
  const TAssistentVorgaben& Vorgaben() const { return m_vorgaben; }
  TWarmwasserVorgabe Warmwasservorgabe() const;

  // Template catalogue and choice ------------------------------------------------
  std::vector<TSchablone> Katalog;
  // The catalogue index chosen; -1 takes the first entry of the default class.
  int Gewaehlt = -1;
  void LeseKatalog(const std::string& ordner) { Katalog = LeseSchablonen(ordner); }
  // The catalogue index a run uses; -1 when there is none.
  int Anlagenindex() const;
  // A system loaded from the chosen template; empty without one.
  TKomponentenPlatz ErzeugeAnlage() const { return LadeSchablone(Anlagenindex()); }
  // The system of catalogue entry i; empty when there is none or it cannot
  // be loaded (the reason goes to the debug log).
  TKomponentenPlatz LadeSchablone(int i) const;

  // Answers ---------------------------------------------------------------------
  // The collector's reference area [m²], read from the collector file; 1 with
  // the message "Please define a Collector. File not found %s" when it is missing.
  void LeseKollektorfeld();
  double Referenzflaeche = 1.0;
  // The heat load estimated from the building when the user gives none.
  void AktualisiereHeizlast();
  // The target step 1..10 of the design.
  int Stufe = 6;

  // Steps --------------------------------------------------------------------------
  // The quick design of the template into the record (outdoor temperature,
  // heat load, design block); false with "Fehler in QUEL in "VorgabenAuswerten""
  // when there is no template system.
  bool VorgabenAuswerten();
  // The roles from a fresh system of the template.
  void BestimmeSpeicherrollen();
  TSpeicherrollen Rollen;
  // Finds the variation stores and the fixed stores for the target step and
  // sets the default boiler; the stores then count as determined.
  void ErmittleSpeicher();
  void SucheVariationsspeicher(const std::array<double, AnzahlVariationen>& faktoren, double volumen);
  void SucheFestenSpeicher(int art, double volumen);
  std::array<std::string, AnzahlVariationen> Variationsspeicher;  // component files; "" none
  bool SpeicherErmittelt = false;
  // Store buttons: a store chosen by the user (empty: cancelled, keeps the old).
  void SetzeVariationsspeicher(int k, const std::string& datei);
  // Clears variation store k unless it is the only one left; false then
  // (with "Ein Speicher muss ausgewaEhlt sein").
  bool LoescheVariationsspeicher(int k);

  // One annual hourly run of `anlage` with n collectors; the summary with the
  // assistant's key figures.
  Kurzbilanz Jahreslauf(TAbstractKomp& anlage, int anzahl);
  // Whether the system's feature string asks for the total fraction.
  bool MitHeizung() const { return m_mitHeizung; }
  // The sizing of every present variation store. Nothing while it runs or
  // without a variation kind; the results are then valid.
  bool BerechneVariation(TRechnungsanzeige& anzeige);
  bool Rechnet() const { return m_rechnet; }
  std::array<TVariationsergebnis, AnzahlVariationen> Ergebnisse;
  bool ErgebnisseGueltig = false;

  // Take-over ------------------------------------------------------------------
  // Makes the new system from the template, configured with the record, and
  // gives it to the variant in place of its system (which is freed). False,
  // changing nothing, without a template system or when the variant holds
  // none.
  bool UebernehmeInVariante(TVariante& variante);
  // Puts variation k's number of collectors and store into the record; false
  // for a variation without result.
  bool WaehleVariation(int k);

  // The display name of a component file: the type text of its identity; ""
  // when it cannot be read.
  static std::string Anzeigename(const std::string& datei);

 private:
  TKomponentenFabrik m_fabrik;
  TFensterHandleRef m_fenster;
  TAssistentVorgaben m_vorgaben;
  std::unique_ptr<TQUEL_assiData> m_daten;
  bool m_mitHeizung = false;
  bool m_rechnet = false;
};

// The record of a new design: the defaults of the assistant's answers from
// the settings' values.
void InitialisiereVorgaben(TQUEL_assiData& daten, const TAssistentVorgaben& vorgaben);
