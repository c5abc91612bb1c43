// The buffer store with fresh-water station and heating as a component:
// creation of its seven places, binding with the store's connections,
// defaults, loading, the preparation and set-up of a run, and the store
// search of the design assistant.
#include "plugins/plantlib/sakombipufferfwwstation.h"

#include <algorithm>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladedialog.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr int32_t Klassenindex = 27;  // row of plantlib's class table
constexpr const char* Firma = "Standard";
constexpr const char* Ventrix = "Ventrix";
constexpr const char* Marbeck = "Marbeck International KG";

constexpr uint8_t DatenIdKreisvorgaben = 2;  // the solar circuit takes its defaults
// The store's services: direct reheating, then the heating with two zones.
constexpr uint8_t DatenIdNachheizungDirekt = 10;
constexpr uint8_t SpeicherHeizung[] = {12, 13};

}  // namespace

static_assert(offsetof(TSAKombiPufferFWWstationdata, Umgebungstemperatur) == PufferblockRaumtemperatur);
static_assert(KombiPufferPlatzSolarkreis == 3 && KombiPufferPlatzStation == 6);

bool TSAKombiPufferFWWstation::istVentrix() const { return GleichOhneGross(Kennung.Hersteller.str(), Ventrix); }

void TSAKombiPufferFWWstation::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                                    int32_t x, int32_t y) {
  beginneInit(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter, &m_schritt, sizeof m_schritt);
  Solarkreis = nullptr;
  if (voll) richteKennungUndPlaetzeEin(name, "TSAKombiPufferFWWstation", Klassenindex, Firma);
}

std::span<const TPlatzregel> TSAKombiPufferFWWstation::Platzregeln() const { return SAKombiPufferPlaetze; }

void TSAKombiPufferFWWstation::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus == 0) {
    SetzePufferblockVorgaben(m_parameter);
  }
  if (Solarkreis != nullptr) Solarkreis->seturkompdata(DatenIdKreisvorgaben, nullptr);
}

void TSAKombiPufferFWWstation::setzekomponenten() {
  bindePufferplaetze();
  Solarkreis = platz(KombiPufferPlatzSolarkreis);

  if (Solarkreis != nullptr && istVentrix()) Solarkreis->seturkompdata(DatenIdHerstellerregelung, nullptr);
  if (GleichOhneGross(Kennung.Hersteller.str(), Marbeck)) setSystemFirmenkennung(Marbeck);
  if (pufferspeicher != nullptr) {
    richteSpeicherEin(*pufferspeicher);
    std::string filter;
    getFirmenkennungFilter(filter);
    pufferspeicher->setAnzeigename(filter + speicheroptionen());
  }
  // The scheme shows the pictures whose connections its pipes meet.
  WaehlePufferbilder(kinder());
  // The circuit writes the loops' results only.
  if (Solarkreis != nullptr) {
    uint8_t aus = 0;
    Solarkreis->seturkompdata(DatenIdKreisErgebnisse, &aus);
  }
}

void RichteHeizpufferEin(TAbstractKomp& speicher, Speicheranschlusssatz& k) {
  speicher.setparams(&k);
  uint8_t ein = 1;
  speicher.seturkompdata(DatenIdNachheizungDirekt, &ein);
  for (uint8_t id : SpeicherHeizung) speicher.seturkompdata(id, nullptr);
  // Sent again, so that the store shows the results of its new services.
  speicher.setparams(&k);
}

void TSAKombiPufferFWWstation::richteSpeicherEin(TAbstractKomp& speicher) {
  m_speicherKonfiguration = Pufferspeicheranschluesse();
  RichteHeizpufferEin(speicher, m_speicherKonfiguration);
}

bool TSAKombiPufferFWWstation::getladeinfoZeile(Ladeinfo& info) {
  Kennung.BildnameFest = 0;
  Kennung.Typ = istVentrix() ? "VTX A18" : "A18";
  TStdSA::getladeinfoZeile(info);
  return true;
}

// A run with an empty place is refused before it starts: every step hands
// values from place to place.
void TSAKombiPufferFWWstation::vorausrechne(void* daten, bool& bereit, void*) {
  bereit = BereitePufferanlageVor(*this, kinder(), daten, m_wetter, m_kreiskonfig);
}

double TSAKombiPufferFWWstation::berechneLademassenstrom(double volumen, double heizlast, double stationslast) {
  return std::max(Spreizungsstrom(stationslast + heizlast), Umwaelzstrom(volumen));
}

void TSAKombiPufferFWWstation::initrechne(bool voll, void* daten) {
  if (!PlaetzeFuerEinrichtung(vollstaendig(), "TSAKombiPufferFWWstation")) return;
  const double raum = m_parameter.Umgebungstemperatur;
  richteWetterEin(voll);
  setzekomponenten();
  RichteHeizungEin(*heizwaerme, m_heizdaten, *heizkreis, m_heizkreisAuslegung, voll);
  const double heizlast = m_heizdaten.Normwaermestrombedarf;
  uebernimmHeizung(m_parameter, heizlast > 0.0, m_heizkreisAuslegung);

  m_kollektorflaeche = 0.0;
  Solarkreis->initrechne(voll, &m_kollektorflaeche);

  m_stationAuslegung = TWWStationAuslegung{};
  m_stationAuslegung.Umgebungstemperatur = raum;
  FWstation->initrechne(voll, &m_stationAuslegung);
  const double stationslast = m_stationAuslegung.Auslegungsleistung;

  m_speicherKopplung = TSpeicher03Kopplung{};
  m_speicherKopplung.Kollektorflaeche = m_kollektorflaeche;
  m_speicherKopplung.Anlagenwert8 = stationslast;
  m_speicherKopplung.MitHeizung = heizlast > 0.0 ? 1 : 0;
  pufferspeicher->initrechne(voll, &m_speicherKopplung);

  // The heating's share of the boiler loop over the same 10 K spread as the
  // station's: over 1 K the loading flow would turn a 1 m³ store over every
  // few minutes and stir its layers away.
  m_lademassenstrom = lademassenstrom(m_speicherKopplung.Gesamtvolumen, heizlast, stationslast);
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung2 = stationslast;
  m_kesselAuslegung.Leistung3 = heizlast;
  m_kesselAuslegung.Vorrang = m_parameter.WWVorrang;
  m_kesselAuslegung.Volumenstromregelung = 0;
  m_kesselAuslegung.Volumenstrom = Spreizungsstrom(heizlast) + m_lademassenstrom;
  kessel->initrechne(voll, &m_kesselAuslegung);
  m_brennstoff = WaehlePufferbrennstoff(*this, m_kesselAuslegung.Brennstoff);

  schliesseEinrichtungAb(voll, daten, m_parameter);
}

// A run starts from rest: the store at 20 °C and not reheating, the boiler
// off at 50 °C.
void TSAKombiPufferFWWstation::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  StartePufferschritt(m_schritt.Speicher, m_schritt.Kessel, m_parameter.Umgebungstemperatur);
}

void TSAKombiPufferFWWstation::sucheSpeicher(const Vorgabesatz& vorgabe, TKlassenSatz& klassen,
                                             TAbstractKomp*& speicher) {
  suchePufferspeicher(vorgabe, klassen, speicher, speicheroptionen());
}
