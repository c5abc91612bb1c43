// vergleichsgebaeude.h: one building of the comparison of a reference and a
// PCM building: a variant of the building input document ("Referenzsystem"
// or "PCMSystem") with up to ten room groups, its air-handling unit and its
// cold source.
//
// The comparison system owns two of them. It hands each its variant node
// and the document's data sets, its hourly buffer through setparams, and
// the step record below with every step. In each step the building decides
// the heating and cooling situation, steps its cold source and air-handling
// unit, steps every room group and adds the rooms' operative temperatures
// and heating and cooling energies of the hour into the buffer.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/simzeit.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/eingabexml.h"
#include "plugins/buildinglib/kaeltequelle.h"
#include "plugins/buildinglib/raumverbund.h"
#include "plugins/buildinglib/rltanlage.h"

class TEinstrahlungsListe;
class TPCMList;
class TProfiles;

// The stored parameter block. Everything but the detail key is set from
// the document at the start of every run; the last heating day only when
// the document has a heating period, heating by the air-handling unit only
// when it has one.
#pragma pack(push, 1)
struct Vergleichsgebaeudeparameter {
  uint8_t Detailschluessel;         // first letter of the component's name
  uint8_t Frei1[3];
  int32_t HeizperiodeVon;           // day of the year 1 to 365; -1: no heating period
  int32_t HeizperiodeBis;
  uint8_t Nachtabsenkung;
  uint8_t RLTAnlage;                // the building has an air-handling unit
  uint8_t Frei14[2];
  double HeizSollwert;              // [°C]
  uint8_t RLTHeizung;               // the air-handling unit heats
  uint8_t KuehlungGegeben;          // the document gives a cooling set point
  uint8_t Frei26[6];
  double KuehlSollwert;             // [°C]; KeineKuehlung without cooling
  uint8_t GleitenderKuehlsollwert;
  uint8_t RLTKuehlung;              // the air-handling unit cools
  uint8_t Frei42[6];
  double KuehlVorlauf;              // cold water supply of the rooms [°C]; KeineKuehlung without cooling
};

// Handed by the owner with every step.
struct Vergleichsgebaeudeschritt {
  double TAussen;             // in; replaced by the measured value in program mode 1 [°C]
  double TAussenGleitend;     // in: running mean of the outside temperature [°C]
  double TOperativMin;        // out: lowest operative room temperature of the last step [°C]
};
#pragma pack(pop)

QUEL_GROESSE(Vergleichsgebaeudeparameter, 56);
QUEL_OFFSET(Vergleichsgebaeudeparameter, Detailschluessel, 0);
QUEL_OFFSET(Vergleichsgebaeudeparameter, HeizperiodeVon, 4);
QUEL_OFFSET(Vergleichsgebaeudeparameter, HeizperiodeBis, 8);
QUEL_OFFSET(Vergleichsgebaeudeparameter, Nachtabsenkung, 12);
QUEL_OFFSET(Vergleichsgebaeudeparameter, RLTAnlage, 13);
QUEL_OFFSET(Vergleichsgebaeudeparameter, HeizSollwert, 16);
QUEL_OFFSET(Vergleichsgebaeudeparameter, RLTHeizung, 24);
QUEL_OFFSET(Vergleichsgebaeudeparameter, KuehlungGegeben, 25);
QUEL_OFFSET(Vergleichsgebaeudeparameter, KuehlSollwert, 32);
QUEL_OFFSET(Vergleichsgebaeudeparameter, GleitenderKuehlsollwert, 40);
QUEL_OFFSET(Vergleichsgebaeudeparameter, RLTKuehlung, 41);
QUEL_OFFSET(Vergleichsgebaeudeparameter, KuehlVorlauf, 48);
QUEL_GROESSE(Vergleichsgebaeudeschritt, 24);
QUEL_OFFSET(Vergleichsgebaeudeschritt, TAussen, 0);
QUEL_OFFSET(Vergleichsgebaeudeschritt, TAussenGleitend, 8);
QUEL_OFFSET(Vergleichsgebaeudeschritt, TOperativMin, 16);

// The owner's hourly buffer: index 0 the running mean of the outside
// temperature; for group g (0 to 9) and room r (0 to 2) the hour's mean
// operative temperature [°C], heating energy [J] and cooling energy [J,
// positive] at the indices below. Cleared at every full hour.
struct TStundenpuffer {
  static constexpr size_t Gruppen = 10;
  static constexpr size_t Raeume = 3;
  std::array<double, 1 + 3 * Gruppen * Raeume> Werte{};

  static constexpr size_t Operativ(size_t g, size_t r) { return 1 + Raeume * g + r; }
  static constexpr size_t Heizung(size_t g, size_t r) { return 31 + Raeume * g + r; }
  static constexpr size_t Kuehlung(size_t g, size_t r) { return 61 + Raeume * g + r; }
};
QUEL_GROESSE(TStundenpuffer, 91 * sizeof(double));

// The building's result records, in the order init creates them.
enum TVergleichsgebaeudeergebnis : size_t {
  VgTAussen, VgPKaelte, VgTVLKaelte, VgPRLTHeizung, VgPRLTErdreich, VgPRLTWRG, VgPRLTKuehlung, VgTRLTAbluft,
  VgTRLTZuluft, Vergleichsgebaeudeergebnisanzahl
};

class TGebaeude final : public TStdKomp {
public:
  static constexpr int MaxGruppen = 10;
  // Cooling set point and cold water supply of a building without cooling,
  // and the cold water the groups get then [°C].
  static constexpr double KeineKuehlung = 1000.0;
  static constexpr double KeinKaltwasser = 1e10;
  // The lowest operative temperature of a building without groups [°C].
  static constexpr double KeineRaumtemperatur = 1e10;
  // The heating period's days of a building without one.
  static constexpr int32_t KeinTag = -1;
  // The cold source kind of a split unit, which the cold source itself
  // does not run.
  static constexpr uint8_t Splitgeraet = 6;

  TGebaeude();
  ~TGebaeude() override;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // daten: the owner's TStundenpuffer, which it keeps while the building
  // lives. Binds the variant's room groups and loads the profiles; a
  // variant of more than MaxGruppen groups raises QuelException naming it.
  void setparams(TSatz daten) override;
  void getparams(TSatz daten) override;
  void done() override;
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // daten: the owner's weather block (TWetterDaten).
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // daten: not read.
  void initrechne(bool voll, void* daten) override;
  // schritt: Vergleichsgebaeudeschritt. Errors are reported as a calculation
  // error with the step's time and the step returns.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  void showdialog(int32_t& code, void* daten) override;
  // No report section of its own: the comparison system's section shows
  // both buildings in its scheme.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void setzekomponenten() override;
  std::span<const TPlatzregel> Platzregeln() const override;
  // The document's data sets: materials, layers and windows
  // (vergleichsgebaeude_pruefung.cpp).
  bool pruefeDaten(int32_t wert) override;

  // The lowest operative temperature of the last step over the groups in
  // use and their first three rooms; KeineRaumtemperatur without a group.
  double niedrigsteRaumtemperatur() const;
  // Entry minute of the year div 6 of measurement table 0 or 1; 0 outside
  // the table.
  double Messwert(const TSimZeit& zeit, int tabelle) const;

  // The document nodes, set by the owner before setparams.
  std::optional<TXMLSystemType> Variantenknoten;
  std::optional<TXMLDatensaetze> Datensatzknoten;

  // The heating period's rule: with first day f and last day l, day d is in
  // it when f <= d <= l, or for f > l when d <= l or d >= f.
  static bool istHeizperiode(int32_t von, int32_t bis, int32_t tag);
  // A day of the document on 1 to 365: 0 is 365, 366 is 1.
  static int32_t Jahrestag(int32_t tag);
  // A group's Haeufigkeit as a count, halves rounded to even.
  static int32_t Gruppenanzahl(double haeufigkeit);
  // The cold source of the document's `Kaeltequelle`; none without one.
  static std::optional<TKMParameters> Kaeltequelle(const TXMLKaeltequelle& quelle, const TCalcParams& c);

  // For the owner's checks and the tests.
  Vergleichsgebaeudeparameter& Parameter() { return m_daten; }
  const Vergleichsgebaeudeparameter& Parameter() const { return m_daten; }
  int LetzterGruppenindex() const { return m_letzteGruppe; }
  TRaumverbund* Gruppe(int i) const { return m_gruppen[static_cast<size_t>(i)]; }
  int32_t Anzahl(int i) const { return m_anzahl[static_cast<size_t>(i)]; }
  // The rooms of group i that its step record and the hourly buffer hold:
  // its first TStundenpuffer::Raeume.
  int32_t Raumzahl(int i) const {
    return std::min(m_letzterRaum[static_cast<size_t>(i)] + 1, static_cast<int32_t>(TStundenpuffer::Raeume));
  }
  // From the records of the last run [Wh]: the heat the rooms' heating and
  // panel heating (every group of the building) and the air-handling unit
  // gave, and the heat the building's cooling removed.
  double Jahresheizwaerme() const;
  double Jahreskaelte() const;
  const TRaumverbundSchritt& Gruppenschritt(int i) const { return m_schritte[static_cast<size_t>(i)]; }
  TRaumverbundSchritt& Gruppenschritt(int i) { return m_schritte[static_cast<size_t>(i)]; }
  const TKMStep& Kaelteschritt() const { return m_kmSchritt; }
  const TRLTStep& RLTSchritt() const { return m_rltSchritt; }
  const std::optional<TKMParameters>& KaelteParameter() const { return m_kaeltequelle; }
  TCalcParams& Rechenparameter() const { return *m_parameter; }
  double SommerAuslegung() const { return m_tAuslegungSommer; }  // [°C]

private:
  void erzeugeErgebnisse();
  void stelleModulEin() const;
  void leseHeizung(const TXMLHeizung& heizung);
  void leseKuehlung(const TXMLKaelte& kaelte);
  void leseRLT(const TXMLEnergietechnik& technik);
  void starteGruppen();
  void schritt(const TSimZeit& zeit, Vergleichsgebaeudeschritt& s);

  Vergleichsgebaeudeparameter m_daten{};
  std::unique_ptr<TEinstrahlungsListe> m_einstrahlung;
  std::unique_ptr<TPCMList> m_pcm;
  std::unique_ptr<TProfiles> m_profile;
  std::unique_ptr<TRLT> m_rlt;
  std::unique_ptr<TKM> m_km;
  std::unique_ptr<TCalcParams> m_parameter;
  TCalcParams::TMeasurementValues m_messwerte{};  // tables 0 and 1, one after the other

  int m_letzteGruppe = -1;
  std::array<int32_t, MaxGruppen> m_letzterRaum{};
  std::array<int32_t, MaxGruppen> m_anzahl{};
  std::array<TRaumverbund*, MaxGruppen> m_gruppen{};
  std::array<TRaumverbundSchritt, MaxGruppen> m_schritte{};
  TRLTStep m_rltSchritt;
  TKMStep m_kmSchritt;
  std::optional<TKMParameters> m_kaeltequelle;   // of the run; none without a source
  double m_lueftungskapazitaet = 0.0;      // Σ count × ventilation capacity flow [W/K]
  double m_rltKuehlkapazitaet = 0.0;       // [W/K]
  double m_nachtlueftung = 0.0;            // Σ count × night ventilation capacity [m³/s]
  double m_tAuslegungSommer = 0.0;         // fourth-highest daily maximum outside [°C]
  TStundenpuffer* m_puffer = nullptr;      // the owner's
  bool m_fehlerGemeldet = false;           // a calculation error was reported in this run
  std::array<int32_t, Vergleichsgebaeudeergebnisanzahl> m_ergebnis{};
};
