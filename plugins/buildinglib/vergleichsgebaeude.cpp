// The comparison system's building in the component model: construction,
// its room groups and result records, binding a variant of the document,
// loading, the preparation of a run, the picture and the dialog.
#include "plugins/buildinglib/vergleichsgebaeude.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ergrec.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/buildinglib/auslegungstemperaturen.h"
#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/pcmkurve.h"

namespace {

constexpr int32_t Klassenindex = 2;  // row of the building plug-in's class table

constexpr TPlatzregel Gruppenplatz = {"Raumverbundmodelle", "TRaumverbund", "Standard", true};
constexpr std::array<TPlatzregel, TGebaeude::MaxGruppen> Plaetze = {
    Gruppenplatz, Gruppenplatz, Gruppenplatz, Gruppenplatz, Gruppenplatz,
    Gruppenplatz, Gruppenplatz, Gruppenplatz, Gruppenplatz, Gruppenplatz};

// The picture's room groups: from the building's corner this far to the
// right and down, each the next one this far higher [px].
constexpr TPunkt Gruppenversatz = {45, 160};
constexpr int32_t Gruppenabstand = 25;

struct TErgebnisName {
  int32_t Art;
  const char* Langname;
  const char* Kurzname;
};

// In the order of TVergleichsgebaeudeergebnis. None carries a balance
// category: the rooms' heat stands in their groups' records already.
constexpr std::array<TErgebnisName, Vergleichsgebaeudeergebnisanzahl> Ergebnisse = {{
    {0, "TGebAussen", "TAussen"},
    {1, "PKGes", N_("PKaElteGesamt")},
    {0, "TVLKAF", "TVL AF (kalt)"},
    {1, "PHzgRLT", "PRLTHzg"},
    {1, "PWTRLT", "PRLTWT"},
    {1, "PWRGRLT", "PRLTWRG"},
    {1, "PKueRLT", "PRLTKue"},
    {0, "TAbluftRLT", "TRLTab"},
    {0, "TZuluftRLT", "TRLTzu"},
}};

}  // namespace

TGebaeude::TGebaeude()
    : m_einstrahlung(std::make_unique<TEinstrahlungsListe>()),
      m_pcm(std::make_unique<TPCMList>()),
      m_profile(std::make_unique<TProfiles>()),
      m_rlt(std::make_unique<TRLT>()),
      m_km(std::make_unique<TKM>()),
      m_parameter(std::make_unique<TCalcParams>()) {
  m_parameter->Initialisieren();
  if (m_parameter->ProgramMode != 1) return;
  // Test mode: a missing measurement file is told, and the tables stay 0.
  try {
    TCalcParams::ReadMeasurementValues(m_messwerte);
  } catch (const QuelException& e) {
    MeldungsDialog(e.what(), mtWarning, mbOKOnly, 0, mbOK);
  }
}

TGebaeude::~TGebaeude() = default;

std::span<const TPlatzregel> TGebaeude::Platzregeln() const { return Plaetze; }

void TGebaeude::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                     int32_t y) {
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_daten;
  Kennung.Parametergroesse = sizeof m_daten;
  // A minute computed again starts from the records of the one before.
  RegistriereSchrittzustand(&m_schritte, sizeof m_schritte);
  RegistriereSchrittzustand(&m_rltSchritt, sizeof m_rltSchritt);
  RegistriereSchrittzustand(&m_kmSchritt, sizeof m_kmSchritt);
  m_gruppen = {};
  erzeugeErgebnisse();
  const char buchstabe = name.empty() ? '\0' : name.front();
  if (voll) {
    m_letzteGruppe = -1;
    Kennung.Name = "GebaEude";
    Kennung.Klassengruppe = "gebaeude";
    Kennung.Klassenname = "TGebaeude";
    Kennung.Klassenindex = Klassenindex;
    Kennung.Typ = " ";
    Kennung.Hersteller = " ";
    Kennung.Dateiname = "";
    Kennung.Bibliotheksstatus = 1;
    stelleModulEin();
    for (int i = 0; i < MaxGruppen; ++i) {
      m_letzterRaum[static_cast<size_t>(i)] = -1;
      // A group the factory does not make leaves its place empty.
      if (TAbstractKomp* gruppe = erzeugeNaechstenPlatz(Plaetze[static_cast<size_t>(i)].Name)) {
        ShortString<255> gruppenname(std::string(1, buchstabe) + "_" + std::to_string(i));
        gruppe->setparams(&gruppenname);
      }
    }
  }
  m_daten.Detailschluessel = static_cast<uint8_t>(buchstabe);
  setzekomponenten();
}

void TGebaeude::erzeugeErgebnisse() {
  for (size_t i = 0; i < m_ergebnis.size(); ++i) {
    const TErgebnisName& e = Ergebnisse[i];
    m_ergebnis[i] = fuegeErgebnisHinzu(m_ergrecs, e.Art, ErgrecAusgeben, Uebersetze(e.Langname), e.Kurzname, 0);
  }
}

// The groups created or loaded next get per-room results with the
// parameters' ExternResults (the first loaded group only, as loading counts
// down), and all carry their group-wide heat flows with balance categories.
void TGebaeude::stelleModulEin() const {
  TGebaeudeModulzustand& modul = GebaeudeModulzustand();
  modul.AnzahlDetailergebnisse = m_parameter->ExternResults == 1 ? 1 : -1;
  modul.Bilanzgruppen = true;
}

void TGebaeude::setparams(TSatz daten) {
  if (auto* puffer = empfangeSatz<TStundenpuffer>(daten)) m_puffer = puffer;
  if (!Variantenknoten) return;
  const TXMLRaumparameter raumverbuende = Variantenknoten->Raumparameter();
  const int32_t anzahl = raumverbuende.Count();
  if (anzahl > MaxGruppen)
    throw EInitialization(N_("Die Variante %s hat %d RaumverbuEnde; hoEchstens %d sind moEglich"),
                          {Variantenknoten->Tag(), anzahl, int32_t{MaxGruppen}});
  m_letzteGruppe = anzahl - 1;
  setzekomponenten();
  for (int32_t i = 0; i <= m_letzteGruppe; ++i) {
    const TXMLRaumverbund raumverbund = raumverbuende.Item(i);
    m_letzterRaum[static_cast<size_t>(i)] = raumverbund.Raeume().Count() - 1;
    TRaumverbund* gruppe = m_gruppen[static_cast<size_t>(i)];
    if (gruppe == nullptr) continue;
    gruppe->Raumverbundknoten = raumverbund;
    gruppe->Technikknoten = Variantenknoten->Energietechnik();
    gruppe->Datensatzknoten = Datensatzknoten;
  }
  if (Datensatzknoten) m_profile->Load(Datensatzknoten->Profile());
}

void TGebaeude::getparams(TSatz) {}

// The lists live as long as the building, so its groups never hold a
// freed one.
void TGebaeude::done() {
  m_gruppen = {};
  m_puffer = nullptr;
  TStdKomp::done();
}

void TGebaeude::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  TStdKomp::initpaint(ursprung, untenRechts, flag);
  TPunkt punkt = {ursprung.X + Gruppenversatz.X, ursprung.Y + Gruppenversatz.Y};
  for (int i = 0; i <= m_letzteGruppe; ++i) {
    TRaumverbund* gruppe = m_gruppen[static_cast<size_t>(i)];
    if (gruppe == nullptr) continue;
    TPunkt ende;
    gruppe->initpaint(punkt, ende, flag);
    punkt.Y -= Gruppenabstand;
  }
}

void TGebaeude::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                      TFensterHandleRef fenster) {
  m_letzteGruppe = -1;
  stelleModulEin();
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TGebaeude::vorausrechne(void* daten, bool& bereit, void*) {
  if (daten != nullptr) {
    const TWetterDaten& wetter = *static_cast<const TWetterDaten*>(daten);
    TCalcParams& c = *m_parameter;
    c.TDesignWinter = Winterauslegungstemperatur(wetter.Normaussentemperatur, c.TheatingCurvemax);
    if (wetter.Stundenwerte != nullptr && *wetter.Stundenwerte != nullptr)
      m_tAuslegungSommer = Sommerauslegungstemperatur(**wetter.Stundenwerte);
    m_einstrahlung->SetLocation(wetter);
  }
  TStdKomp::vorausrechne(nullptr, bereit, nullptr);
}

void TGebaeude::showdialog(int32_t& code, void*) {
  MeldungsDialog(_(" Hier kann Dialog GebaEudedaten implementiert werden"), mtInformation, mbOKOnly, 0, mbOK);
  code = mrCancel;
}

void TGebaeude::SchreibeBericht(pugi::xml_node&) {}

void TGebaeude::setzekomponenten() {
  TStdKomp::setzekomponenten();
  for (size_t i = 0; i < m_gruppen.size(); ++i) {
    m_gruppen[i] = i < m_unterkomponenten.size() ? dynamic_cast<TRaumverbund*>(m_unterkomponenten[i].get()) : nullptr;
    TRaumverbund* gruppe = m_gruppen[i];
    if (gruppe == nullptr || static_cast<int>(i) > m_letzteGruppe) continue;
    gruppe->setEinstrahlungsliste(m_einstrahlung.get());
    gruppe->setPCMListe(m_pcm.get());
    gruppe->setProfile(m_profile.get());
  }
  const char buchstabe = static_cast<char>(m_daten.Detailschluessel);
  setDetailschluessel(buchstabe == '\0' ? std::string() : std::string(1, buchstabe));
}

bool TGebaeude::istHeizperiode(int32_t von, int32_t bis, int32_t tag) {
  return von <= bis ? von <= tag && tag <= bis : tag <= bis || tag >= von;
}

int32_t TGebaeude::Jahrestag(int32_t tag) { return ((tag + 364) % 365 + 365) % 365 + 1; }

// The default rounding mode rounds halves to even.
int32_t TGebaeude::Gruppenanzahl(double haeufigkeit) { return static_cast<int32_t>(std::nearbyint(haeufigkeit)); }
