// pfade.h: the process-wide record of folders, modes and settings.
//
// One TPfade and one TUnterOrdner exist per process, from start-up to the end
// of the main window; the module manager hands references to the very same
// instances to every plug-in, which read them and never copy them. Folder
// paths end with '/' unless a field says otherwise.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/einstellungen/konfigurator.h"

// Where the product database lies.
struct TDatabaseConfig {
  std::string Datenbankdatei;
  std::string Passwort;  // never logged
};

// Localisation of the installation.
enum TLokalisierung : uint8_t { lokNichtDefiniert = 0, lokNordamerika = 1 };

struct TPfade {
  TPfade() = default;
  TPfade(const TPfade&) = delete;  // one instance, shared by reference
  TPfade& operator=(const TPfade&) = delete;

  std::string Programmpfad;
  std::string Icondatei;  // file name only
  std::string Benutzerpfad;
  std::string Temppfad;
  std::string Schablonenpfad;
  std::string Rtfpfad;
  std::string Dllpfad;
  std::string Bilderpfad;
  std::string Localepfad;  // no trailing '/'
  std::string Binpfad;
  std::string Einheitenpfad;
  std::string Gemeinsampfad;  // no trailing '/'
  std::string Projektordner;
  std::string Importpfad;
  std::string ExtraBitmapPfad;
  std::string StandardBitmapPfad;
  std::string SystemIconPfad;
  std::string ButtonBitmapPfad;
  std::string BinBilderpfad;
  std::string LaenderIconPfad;
  std::string FirmenIconPfad;
  std::string FirmenLogoPfad;
  std::string DatenbankIconPfad;
  std::string PictavoPfad;
  std::string Wetterpfad;
  std::string Projektpfad;
  std::string Profilpfad;
  std::string Komponentenpfad;
  // The list of the dialog fields that the parameter variation may vary
  // ("quelExpert/ParamVarDatei.sol" below Dllpfad); missing: none may.
  std::string Variationsdatei;
  // Preferred products: bivalent and monovalent hot-water store, hot-water
  // store with heating, combination store, boiler (at most 255 characters each).
  std::array<std::string, 5> Vorzugstypen;
  // Live components handed out by the module manager; every component
  // created or freed counts, also on the worker threads of a parallel
  // parameter variation.
  std::atomic<int32_t> Urkompindex = 0;
  bool Qualitaetsmodus = false;           // the developer mode of diagnostics and developer menus
  // The user level of the main window's "Ich bin ein Experte": 3 expert, 2
  // otherwise; the end-of-run dialog and the collector dialogs read it.
  int32_t Benutzerebene = 2;
  bool Schablonenmodus = false;
  bool Parametervariation = false;
  // Display and feature flags, set once at start-up for the whole run.
  bool Werkzeugleiste = false;            // tool bar (versus the simplified panel)
  bool SprachmenueSichtbar = false;
  bool HandbuchSichtbar = false;
  bool ProjektbaumSichtbar = false;
  bool BibliothekSichtbar = false;
  bool DatenimportSichtbar = false;
  bool PrimaerenergieSichtbar = false;
  bool SupportSichtbar = false;
  bool BilanzVerfuegbar = false;           // energy balance and its checks
  bool VariantenvergleichVerfuegbar = false;
  bool AssistentVerborgen = false;
  bool LogoFest = false;
  std::array<std::string, 10> ErlaubteSprachen;
  bool AnteiligeEnergieSichtbar = false;
  bool BerichtsspracheWaehlbar = false;
  bool EnevSichtbar = false;
  bool BruttowaermeertraegeSichtbar = false;  // the collector loop's gross heat yields
  uint8_t Lokalisierung = lokNichtDefiniert;
  bool InterpoliereStrahlung = false;
  // The horizon editor shows only the horizon: no obstacles, no overhang,
  // no clipboard and no library save. Nothing sets it yet.
  bool NurHorizont = false;
  std::string Sprache;          // language code of the user interface ("en_us")
  std::string Einheitenquelle;  // folder of the shipped unit tables
  std::string Vorschauhilfedatei;
  TDatabaseConfig Datenbank;
  std::string Favoritendatei;
  bool ProduktdatenbankOk = false;
  bool MitOberflaeche = false;
  // The host is the main program, not a reduced host that runs components
  // without its weather handling; the main program's start-up sets it.
  bool ImHauptprogramm = false;
  std::string Logdatei;
  std::FILE* Konsolenausgabe = nullptr;  // console of a command-line run
  TConfigurator Konfigurator;
  // The collector loop's link to the roof-planning program Pictavo: [Pictavo]
  // Sichtbar of the program INI.
  bool PictavoSichtbar = false;
  // Systems that have one picture of the whole system show it as their
  // scheme instead of their components' pictures: [Schema] AlternativeBilder
  // of the program INI, off when the key is missing.
  bool AlternativeSchemabilder = false;

  // Sets every display and feature flag, as the first start-up step does.
  void SetzeAnzeigeFlags();
};

// Sub-folders of the component library, each for components of one kind.
struct TUnterOrdner {
  std::string VerbrauchOrdner = "Consumption/";
  std::string VerschattungOrdner = "Shade/";
  std::string KesselOrdner = "Boiler/";
  std::string KollektorOrdner = "Collector/";
  std::string HeizungspufferOrdner = "Heat_Buffer_Tank/";
  std::string PufferspeicherOrdner = "Buffer_Tank/";
  std::string KombispeicherOrdner = "Combination_Tank/";
  std::string WaermetauscherOrdner = "Heat_Exchanger/";
  std::string BivSpeicherOrdner = "Biv_DHW_Tank/";
  std::string MonoSpeicherOrdner = "Mono_DHW_Tank/";
  std::string WWSpeicherOrdner = "DHW_Tank/";
  std::string BilderOrdner = "Images/";
  std::string WaermepumpenOrdner = "heatpumps/";
  std::string FrischwasserOrdner = "Freshwater_station/";
  std::string KuehlungOrdner = "solar_cooling/";
  std::string GebaeudeOrdner = "Building/";
  std::string ReserveOrdner;
};

// The process's one record of each kind. The start-up fills them; everyone
// else reads them through these references (the plug-ins are handed the same
// instances).
TPfade& PfadeInstanz();  // made at its first use
// The reference to it, kept where it is asked for, as a run's steps ask
// for it many times.
inline TPfade& Pfade() {
  static TPfade& pfade = PfadeInstanz();
  return pfade;
}
TUnterOrdner& UnterOrdner();

// The folder of the load profiles, with '/': the consumption folder of the
// profile library (Profilpfad), where the library ships them and the load
// dialog lists them.
std::string Lastgangordner();
