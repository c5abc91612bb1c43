// The buffer-store system with three connections as a component: creation
// of its nine places, binding with the two stores' connections, defaults,
// the set-up of a run, and what it reports after one.
#include "plugins/plantlib/sapufferspeicher3anbindungen.h"

#include <algorithm>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/produktdialog.h"
#include "plugins/basis/mischtemperatur.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/pufferanlage.h"

namespace {

constexpr int32_t Klassenindex = 38;  // row of plantlib's class table
constexpr const char* Firma = "Standard";
constexpr const char* Typkennung = "C5";

constexpr uint8_t DatenIdWohnungsanwendung = 30;  // the solar store's upper reheating sensor
// The solar store's services, each sent with 0: no reheating, the heating,
// the stratifying lance, no discharge sensors.
constexpr uint8_t SolarspeicherDienste[] = {11, 12, 17, 16};
constexpr uint8_t DatenIdNachheizungDirekt = 10;  // the boiler store's direct reheating

// The circulation exchanger's flow range, as a share of the given flow.
constexpr double ZirkulationsWTMinVol = 10.0, ZirkulationsWTMaxVol = 90.0;

// The solar store: the collector loop and the heating draw, the outlet
// correction of loading, hot water and heating, sized by the collector area,
// its results named with the detail "S".
Speicheranschlusssatz Solarspeicheranschluesse() {
  Speicheranschlusssatz k = Pufferspeicheranschluesse();
  k.Anschlusskorrektur[KorrekturNH] = 0;
  k.Detail = "S";
  return k;
}

// The boiler store: the heating draw and the seventh circuit, the outlet
// correction of its inflow and its supply, its results named with "P".
Speicheranschlusssatz Kesselspeicheranschluesse() {
  Speicheranschlusssatz k{};
  k.Kreisflags[3] = 1;
  k.Kreisflags[6] = 1;
  k.Anschlusskorrektur[KorrekturBeladung] = 1;
  k.Anschlusskorrektur[KorrekturWW] = 1;
  k.Detail = "P";
  return k;
}

}  // namespace

bool TSAPufferspeicher3anbindungen::vollstaendig3() const {
  for (const TAbstractKomp* k : {Wetterkomponente, heizwaerme, heizkreis, Solarkreis, pufferspeicher,
                                 KesselPufferSpeicher, kessel, FWstation, WT_zirk})
    if (k == nullptr) return false;
  return true;
}

void TSAPufferspeicher3anbindungen::init(bool voll, const std::string& name, TFensterHandleRef fenster,
                                         TAbstractKomp* owner, int32_t x, int32_t y) {
  // The family's six, the collector loop's heat at its place among them,
  // then the solar heat by consumer. The circuit's loops give the balance
  // the collector heat already, so none of the system's heats counts there.
  beginneInit(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter, &m_schritt, sizeof m_schritt);
  Solarkreis = KesselPufferSpeicher = WT_zirk = nullptr;
  anlagenregelung.reset();
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Vom Solarkreis abgegebene Energie"), N_("E-SK"), 0);
  std::rotate(m_ergrecs.begin() + Puffer3ErgSK, m_ergrecs.end() - 1, m_ergrecs.end());
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Solarertrag Heizung"), N_("E-SolarHzg"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Solarertrag Warmwasser"), N_("E-SolarTWW"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Solarertrag Zirkulation"), N_("E-SolarZirk"), 0);
  registriereKorrekturinhalt();
  RegistriereSchrittzustand(&m_schritt3, sizeof m_schritt3);
  RegistriereSchrittzustand(&anlagenregelung, sizeof anlagenregelung);
  Kennung.Typ = Typkennung;
  if (voll) richteKennungUndPlaetzeEin(name, "TSAPufferspeicher3anbindungen", Klassenindex, Firma);
}

std::span<const TPlatzregel> TSAPufferspeicher3anbindungen::Platzregeln() const { return SAPufferspeicher3Plaetze; }

void TSAPufferspeicher3anbindungen::setzedefaultwerte(int32_t modus, void* daten) {
  TSAPufferspeicher::setzedefaultwerte(modus, daten);
  if (modus == 0) m_parameter.ZirkWT = 1;
}

void TSAPufferspeicher3anbindungen::setzekomponenten() {
  Wetterkomponente = platz(Puffer3PlatzWetter);
  heizwaerme = platz(Puffer3PlatzHeizwaerme);
  heizkreis = platz(Puffer3PlatzHeizkreis);
  Solarkreis = platz(Puffer3PlatzSolarkreis);
  pufferspeicher = platz(Puffer3PlatzSolarspeicher);
  KesselPufferSpeicher = platz(Puffer3PlatzKesselspeicher);
  kessel = platz(Puffer3PlatzKessel);
  FWstation = platz(Puffer3PlatzStation);
  WT_zirk = platz(Puffer3PlatzZirkulationsWT);

  if (pufferspeicher != nullptr) {
    m_speicherKonfiguration = Solarspeicheranschluesse();
    pufferspeicher->setparams(&m_speicherKonfiguration);
    for (uint8_t id : SolarspeicherDienste) {
      uint8_t aus = 0;
      pufferspeicher->seturkompdata(id, &aus);
    }
    // Sent again, so that the store shows the results of its new services.
    pufferspeicher->setparams(&m_speicherKonfiguration);
  }
  if (KesselPufferSpeicher != nullptr) {
    m_kesselKonfiguration = Kesselspeicheranschluesse();
    KesselPufferSpeicher->setparams(&m_kesselKonfiguration);
    uint8_t ein = 1;
    KesselPufferSpeicher->seturkompdata(DatenIdNachheizungDirekt, &ein);
  }
  anlagenregelung.reset();
  anlagenregelung = Tanlagenregelung::CreateKopie(m_parameter.Steuersatz);
}

bool TSAPufferspeicher3anbindungen::getladeinfoZeile(Ladeinfo& info) {
  TSAPufferspeicher::getladeinfoZeile(info);
  return false;
}

void TSAPufferspeicher3anbindungen::setDatabaseFilterForBoilers(TAbstractDatabaseDialogConfig& konfiguration) {
  TStdSA::setDatabaseFilterForBoilers(konfiguration);
}

double TSAPufferspeicher3anbindungen::Kesselspeicherzulauf(double tWW, double mWW, double tHzg, double mHzg,
                                                           double tZirk, double mZirk) {
  return Mischung::Mischtemperatur3(tWW, mWW, tHzg, mHzg, tZirk, mZirk);
}

void TSAPufferspeicher3anbindungen::initrechne(bool voll, void* daten) {
  if (!vollstaendig3()) {
    DebugMeldung("TSAPufferspeicher3anbindungen: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  const double raum = m_parameter.Umgebungstemperatur;
  const double heizlast = richteHeizungUndKreisEin(voll);

  // The station leaves its circulation to the exchanger while ZirkWT is set;
  // the exchanger is sized for the circulation's design loss.
  m_stationAuslegung = TWWStationAuslegung{};
  m_stationAuslegung.Umgebungstemperatur = raum;
  m_stationAuslegung.ZirkulationAussen = m_parameter.ZirkWT != 0 ? 1 : 0;
  FWstation->initrechne(voll, &m_stationAuslegung);
  m_wtStart = TexternerWTStart{};
  m_wtStart.MinVol = ZirkulationsWTMinVol;
  m_wtStart.MaxVol = ZirkulationsWTMaxVol;
  m_wtStart.PMax = m_stationAuslegung.Zirkulationsverlust;
  WT_zirk->initrechne(voll, &m_wtStart);

  const auto richteSolarspeicherEin = [&] {
    m_speicherKopplung = TSpeicher03Kopplung{};
    m_speicherKopplung.Kollektorflaeche = m_kollektorflaeche;
    m_speicherKopplung.MitHeizung = m_heizung ? 1 : 0;
    pufferspeicher->initrechne(voll, &m_speicherKopplung);
  };
  richteSolarspeicherEin();
  uint8_t wohnung = m_parameter.Steuersatz.Wohnungsanwendung;
  pufferspeicher->seturkompdata(DatenIdWohnungsanwendung, &wohnung);
  m_kesselKopplung = TSpeicher03Kopplung{};
  m_kesselKopplung.MitHeizung = m_heizung ? 1 : 0;
  KesselPufferSpeicher->initrechne(voll, &m_kesselKopplung);

  // The boiler loop by the boiler store's volume.
  richteKesselEin(m_kesselKopplung.Gesamtvolumen, heizlast, voll);
  richteSolarspeicherEin();

  schliesseEinrichtungAb(voll, daten, m_parameter);
  if (!voll) return;
  // The boiler store starts at rest as the solar store does, at 20 °C also
  // at the top that supplies the consumers.
  m_schritt3 = TSchrittsaetze3{};
  TKesselSchritt kesselstart{};
  StartePufferschritt(m_schritt3.Kesselspeicher, kesselstart, m_parameter.Umgebungstemperatur);
}

void TSAPufferspeicher3anbindungen::getmaininfo(TMainInfo& info) {
  PufferanlageInMainInfo(*this, kinder(), m_brennstoff, info, {Puffer3ErgSolar, Puffer3ErgZusatz});
}

// The family's record: its store is the solar store, whose losses are
// entry 7 with the detail "S".
void TSAPufferspeicher3anbindungen::bilanzpruefen(void* daten) {
  PruefePufferbilanz(*this, Solarkreis, m_brennstoff, daten, "E-SK");
}
