// The heat-exchanger test bench: its place, the set-up of a run and one
// step under fixed conditions.
#include "plugins/plantlib/satestwaermetauscher.h"

#include <array>
#include <cstring>
#include <exception>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr int32_t Klassenindex = 32;  // row of plantlib's class table
constexpr const char* Hersteller = N_("Testsystem fuEr WaErmetauscher");
constexpr const char* Merkmale = "WW=1;";

// The only place of the system. init names the place after this rule, and Platzregeln hands out
// the same table.
inline constexpr std::array<TPlatzregel, 1> Plaetze = {{
    {"externerWT", "TexternerWT", N_("WaErmetauscher"), true},
}};
constexpr TPunkt Tauscherplatz{200, 100};
constexpr TPunkt Systemgroesse{280, 280};  // [px]

// The exchanger's set-up of every run.
constexpr double PMax = 100.0;  // [W]
// Both limits are percentages of the flow.
constexpr double MinVol = 10.0;
constexpr double MaxVol = 90.0;
// The fixed conditions of every step.
constexpr double Kapazitaetsstrom = 41800.0;  // both sides [W/K]
constexpr double THeissEin = 70.0;            // [°C]
constexpr double TKaltEin = 35.0;             // [°C]
// Together with the cold inlet this fixes the heat asked for: (50 - 35) K * 41,800 W/K = 627,000 W
// in every step.
constexpr double TKaltAus = 50.0;             // wanted [°C]

}  // namespace

void TSATestWaermetauscher::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                                 int32_t x, int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  m_waermetauscher = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  Kennung.Typ = "Standard";
  Kennung.Hersteller = Hersteller;
  setAnzeigename(Uebersetze(Hersteller));
  // The short form stops before the exchanger is created, leaving m_waermetauscher null;
  // initrechne and rechne then return early.
  if (!voll) return;
  Kennung.Klassengruppe = "Solaranlagen";
  Kennung.Klassenname = "TSATestWaermetauscher";
  Kennung.Klassenindex = Klassenindex;
  Kennung.Name = name;
  Kennung.Optionen = Merkmale;
  erzeugeNaechstenPlatz(Uebersetze(Plaetze[0].Name), Tauscherplatz.X, Tauscherplatz.Y);
  setzekomponenten();
}

std::span<const TPlatzregel> TSATestWaermetauscher::Platzregeln() const { return Plaetze; }

// Borrows the exchanger owned by m_unterkomponenten; needed again after each change of that list,
// as after loading.
void TSATestWaermetauscher::setzekomponenten() {
  m_waermetauscher = m_unterkomponenten.empty() ? nullptr : m_unterkomponenten.front().get();
}

void TSATestWaermetauscher::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                                  TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

// Without an exchanger the base set-up is skipped as well. Otherwise the exchanger is set up
// before the base, from a record built anew so that nothing from an earlier run remains.
void TSATestWaermetauscher::initrechne(bool voll, void* daten) {
  if (m_waermetauscher == nullptr) {
    DebugMeldung("TSATestWaermetauscher: kein WaErmetauscher, die Anlage wird nicht eingerichtet");
    return;
  }
  m_start = TexternerWTStart{};
  m_start.Beimischventil = 0;
  m_start.Drehzahlgeregelt = 1;
  m_start.PMax = PMax;
  m_start.MinVol = MinVol;
  m_start.MaxVol = MaxVol;
  m_waermetauscher->initrechne(voll, &m_start);
  TStdSA::initrechne(voll, daten);
  // Only a real run clears the step record; otherwise Schrittsatz() still shows the last step.
  if (voll) m_schritt = TexternerWTSchritt{};
}

// Calls the exchanger directly, without the base step. The inputs are written anew each time
// because the exchanger gets the record by a writable pointer and could have changed them.
void TSATestWaermetauscher::rechne(const TSimZeit& zeit, void*) {
  if (m_waermetauscher == nullptr) return;
  try {
    m_schritt.WpPrimaer = Kapazitaetsstrom;
    m_schritt.WpSekundaer = Kapazitaetsstrom;
    // This field carries a mode here, not a temperature; the wanted cold outlet goes in through
    // TSekAus.
    m_schritt.SollTemp = ModusPrimaerstrom;
    m_schritt.TPrimEin = THeissEin;
    m_schritt.TSekEin = TKaltEin;
    m_schritt.TSekAus = TKaltAus;
    m_waermetauscher->rechne(zeit, &m_schritt);
  } catch (const std::exception&) {
    // The owner is told and ends the run.
    meldeRechenfehler(0, zeit);
  }
}

// Picture and position are set first so that the base already draws with them. The exchanger's own
// corner is dropped, and untenRechts stays as the base set it.
void TSATestWaermetauscher::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  setPosition(Systemgroesse.X, Systemgroesse.Y);
  TStdSA::initpaint(ursprung, untenRechts, flag);
  if (m_waermetauscher == nullptr) return;
  TPunkt ende;
  m_waermetauscher->initpaint(ursprung, ende, true);
}
