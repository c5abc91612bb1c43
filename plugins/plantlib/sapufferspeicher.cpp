// The buffer-store system with system controller as a component: creation
// of its seven places, binding with the store's connections, defaults,
// loading, the preparation and set-up of a run.
#include "plugins/plantlib/sapufferspeicher.h"

#include <algorithm>
#include <cctype>

#include "foundation/anlagen/vorgabesatz.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/pufferblock.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/presetlib/wwstation.h"

namespace {

constexpr int32_t Klassenindex = 37;  // row of plantlib's class table
constexpr const char* Firma = "Corvell GmbH";
constexpr const char* Speicheroption = "Fa=Corvell";

constexpr uint8_t DatenIdKreisvorgaben = 2;           // the solar circuit takes its defaults
constexpr uint8_t DatenIdHeizkreisbilder = 29;        // the heating circuit draws for a source on its right
constexpr uint8_t DatenIdStationSolltemperatur = 34;  // the station's consumer takes the set temperature
constexpr uint8_t DatenIdWohnungsanwendung = 30;      // the store's upper reheating sensor
constexpr uint8_t DatenIdSpeicherbild = 31;           // the store's picture by the heat generator
// The store's services: direct reheating, heating, the stratifying lance,
// the discharges' sensors.
constexpr uint8_t SpeicherDienste[] = {10, 12, 17, 16};

// The heat generator's product markers in the boiler's type text, in the
// order they are tested; the last that matches decides the store picture.
struct TBildmarke {
  const char* Text;
  uint8_t Bild;
};
// The order matters: "brennwerttherme" also contains "therme" and "brennwert", so it goes 0, 1, 0
// and ends at 0 only because its own entry follows "brennwert".
constexpr TBildmarke Bildmarken[] = {
    {"therme", 0}, {"brennwert", 1}, {"brennwerttherme", 0}, {"pellet", 2}, {"waermepumpe", 3},
};

}  // namespace

static_assert(offsetof(TSAPufferspeicherdata, Umgebungstemperatur) == PufferblockRaumtemperatur);
// Inserting or moving a place stops the build here, before setzekomponenten could bind the wrong
// component as solar circuit.
static_assert(PufferPlatzSolarkreis == 3 && PufferPlatzStation == 6);

void TSAPufferspeicher::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                             int32_t x, int32_t y) {
  beginneInit(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter, &m_schritt, sizeof m_schritt);
  Solarkreis = nullptr;
  anlagenregelung.reset();
  // The whole optional is registered, including its mark of holding a value. Later bindings empty
  // and refill the same member, so the address stays valid.
  RegistriereSchrittzustand(&anlagenregelung, sizeof anlagenregelung);
  if (voll) richteKennungUndPlaetzeEin(name, "TSAPufferspeicher", Klassenindex, Firma);
}

std::span<const TPlatzregel> TSAPufferspeicher::Platzregeln() const { return SAPufferspeicherPlaetze; }

void TSAPufferspeicher::done() {
  anlagenregelung.reset();
  TStdSA::done();
}

void TSAPufferspeicher::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus == 0) {
    TSAPufferspeicherdata& p = m_parameter;
    SetzePufferblockVorgaben(p);
    TSystemregelungRec& r = p.Steuersatz;
    // The controller's own defaults fill the whole record first; the lines below then replace
    // single values, so this assignment has to stay in front.
    r = Tanlagenregelung::Create().Daten();
    r.WWSolltemperatur = 50.0;
    r.WWZielwert = 60.0;
    r.WWZielwertSommer = 60.0;
    r.WWZielwertWinter = 75.0;
    r.Modus3Differenz = 10.0;
    r.HzgZielwert = 45.0;
    r.MinVorlauf = 30.0;
    r.MinAussentemperatur = -14.0;
    r.Aussentemperaturgrenze = 13.0;
    r.Wohnungsanwendung = 1;
    r.Waermeerzeuger = 0;
    r.NurImSommer = 0;
    r.AlleTageGleich = 1;
    p.ZirkWT = 0;
  } else if (modus == 4 && daten != nullptr) {
    // In mode 4 the pointer is cast unchecked, so the caller must pass a Vorgabesatz; with null
    // the settings stay as they are.
    WaermeerzeugerAusText(m_parameter.Steuersatz, static_cast<const Vorgabesatz*>(daten)->VarBez.str());
  }
  if (Solarkreis != nullptr) Solarkreis->seturkompdata(DatenIdKreisvorgaben, nullptr);
}

// The tests are independent and case-sensitive, and a later match overrides an earlier one:
// "Pellet Kessel" is first set to 0, then to 1. A text without a match changes nothing. The lower
// temperatures of "WP" remain even if "BHKW" then changes the kind to 3.
void TSAPufferspeicher::WaermeerzeugerAusText(TSystemregelungRec& r, const std::string& text) {
  const auto hat = [&text](const char* teil) { return text.find(teil) != std::string::npos; };
  if (hat("BW")) r.Waermeerzeuger = 0;
  if (hat("Kessel")) r.Waermeerzeuger = 0;
  if (hat("Pellet")) r.Waermeerzeuger = 1;
  if (hat("WP")) {
    r.Waermeerzeuger = 2;
    r.WWZielwert = 48.0;
    r.HzgZielwert = 40.0;
    r.MinVorlauf = 25.0;
  }
  if (hat("BHKW")) r.Waermeerzeuger = 3;
}

// Runs on every set-up as well as on its own, so it tolerates empty places.
void TSAPufferspeicher::setzekomponenten() {
  bindePufferplaetze();
  Solarkreis = platz(PufferPlatzSolarkreis);

  if (heizkreis != nullptr) heizkreis->seturkompdata(DatenIdHeizkreisbilderRechts, nullptr);
  if (Solarkreis != nullptr) Solarkreis->seturkompdata(DatenIdVerborgen, nullptr);
  if (pufferspeicher != nullptr) {
    Speicheranschlusssatz& k = m_speicherKonfiguration;
    k = Pufferspeicheranschluesse();
    pufferspeicher->setparams(&k);
    for (uint8_t id : SpeicherDienste) {
      uint8_t ein = 1;
      pufferspeicher->seturkompdata(id, &ein);
    }
    pufferspeicher->setparams(&k);
    pufferspeicher->setAnzeigename(Speicheroption);
  }
  if (FWstation != nullptr) {
    uint8_t ein = 1;
    FWstation->seturkompdata(DatenIdNurVerrohrung, &ein);
  }
  // The scheme shows the store's picture of the boiler from the start, not
  // only after the first run.
  waehleSpeicherbild();
  anlagenregelung.reset();
  // The controller works on a copy of the settings: a change to Steuersatz takes effect only at
  // the next binding, which also discards the controller's running state.
  anlagenregelung = Tanlagenregelung::CreateKopie(m_parameter.Steuersatz);
  setSystemFirmenkennung(Firma);
}

void TSAPufferspeicher::waehleSpeicherbild() {
  if (pufferspeicher == nullptr || kessel == nullptr) return;
  uint8_t bild = Speicherbildart(kessel->getKennungPtr()->Typ.str());
  pufferspeicher->seturkompdata(DatenIdSpeicherbild, &bild);
}

bool TSAPufferspeicher::getladeinfoZeile(Ladeinfo& info) {
  Kennung.BildnameFest = 0;
  return TStdSA::getladeinfoZeile(info);
}

// Adding the year's length before the modulo keeps the index from going negative: hour 0 is
// averaged with hour 8759. Values of 2 and 4 °C in hours h - 1 and h give 3 °C. The two arrays
// must not overlap, because hour h still needs the unaveraged value of h - 1.
void TSAPufferspeicher::bildeGleitendesMittel(const double* stunden, double* mittel) {
  for (int32_t h = 0; h < StundenImJahr; ++h)
    mittel[h] = (stunden[(h + StundenImJahr - 1) % StundenImJahr] + stunden[h]) / 2.0;
}

// A run with an empty place is refused before it starts: every step hands
// values from place to place.
void TSAPufferspeicher::vorausrechne(void* daten, bool& bereit, void*) {
  bereit = BereitePufferanlageVor(*this, kinder(), daten, m_wetter, m_kreiskonfig);
  // The hourly values are reached through a pointer that can be relied on only after a successful
  // preparation. The series lie one after another, a year each, hence the offset.
  if (bereit)
    bildeGleitendesMittel((*m_wetter.Stundenwerte)->data() + ReiheTemperatur * StundenImJahr, m_mittel.data());
}

// Heating always counts in full, but store turnover and station share the larger flow. Partial
// flows of 0.24, 0.03 and 0.48 kg/s give 0.24 + 0.48 = 0.72 kg/s.
double TSAPufferspeicher::berechneKesselmassenstrom(double volumen, double heizlast, double stationslast) {
  return Spreizungsstrom(heizlast) + std::max(Umwaelzstrom(volumen), Spreizungsstrom(stationslast));
}

uint8_t TSAPufferspeicher::Speicherbildart(const std::string& kesseltyp) {
  std::string text = kesseltyp;
  // The unsigned char parameter matters: tolower is undefined for negative values, which umlauts
  // can produce in a plain char.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  // Picture 1 remains when no marker matches, for example with an empty type text.
  uint8_t bild = 1;
  for (const TBildmarke& m : Bildmarken)
    if (text.find(m.Text) != std::string::npos) bild = m.Bild;
  return bild;
}

// The order follows the data: the circuit supplies the collector area for the store, the station
// its design load and the store its volume for the boiler flow. An empty place ends the set-up
// before any place is dereferenced.
void TSAPufferspeicher::initrechne(bool voll, void* daten) {
  if (!PlaetzeFuerEinrichtung(vollstaendig(), "TSAPufferspeicher")) return;
  const double raum = m_parameter.Umgebungstemperatur;
  const double heizlast = richteHeizungUndKreisEin(voll);

  m_stationAuslegung = TWWStationAuslegung{};
  m_stationAuslegung.Umgebungstemperatur = raum;
  double wwSoll = m_parameter.Steuersatz.WWSolltemperatur;
  // The set temperature goes in before the station is set up, so that its design is based on it.
  FWstation->seturkompdata(DatenIdStationSolltemperatur, &wwSoll);
  FWstation->initrechne(voll, &m_stationAuslegung);

  // Used twice below. The coupling record is rebuilt each time, so the second pass does not start
  // from results of the first.
  const auto richteSpeicherEin = [&] {
    m_speicherKopplung = TSpeicher03Kopplung{};
    m_speicherKopplung.Kollektorflaeche = m_kollektorflaeche;
    m_speicherKopplung.MitHeizung = m_heizung ? 1 : 0;
    pufferspeicher->initrechne(voll, &m_speicherKopplung);
  };
  // This first pass provides the total volume that the boiler's design flow needs.
  richteSpeicherEin();
  uint8_t wohnung = m_parameter.Steuersatz.Wohnungsanwendung;
  pufferspeicher->seturkompdata(DatenIdWohnungsanwendung, &wohnung);

  richteKesselEin(m_speicherKopplung.Gesamtvolumen, heizlast, voll);

  waehleSpeicherbild();
  // The second pass sets the store up again with the reheating sensor and the picture chosen since
  // the first.
  richteSpeicherEin();

  schliesseEinrichtungAb(voll, daten, m_parameter);
}

double TSAPufferspeicher::richteHeizungUndKreisEin(bool voll) {
  richteWetterEin(voll);
  // Rebinding here also rebuilds the controller, which is how edited settings reach the next run.
  setzekomponenten();
  RichteHeizungEin(*heizwaerme, m_heizdaten, *heizkreis, m_heizkreisAuslegung, voll);
  const double heizlast = m_heizdaten.Normwaermestrombedarf;
  // A building without a design load runs without heating, and the store is told so through
  // MitHeizung.
  m_heizung = heizlast > 0.0;
  uebernimmHeizung(m_parameter, m_heizung, m_heizkreisAuslegung);

  // Zeroed before the call, because the circuit reports its area through this member and an old
  // value must not survive.
  m_kollektorflaeche = 0.0;
  Solarkreis->initrechne(voll, &m_kollektorflaeche);
  return heizlast;
}

// Needs the station's design load, so the station has to be set up first.
void TSAPufferspeicher::richteKesselEin(double volumen, double heizlast, bool voll) {
  m_kesselmassenstrom = berechneKesselmassenstrom(volumen, heizlast, m_stationAuslegung.Auslegungsleistung);
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung2 = m_stationAuslegung.Auslegungsleistung;
  m_kesselAuslegung.Leistung3 = heizlast;
  m_kesselAuslegung.Vorrang = m_parameter.WWVorrang;
  m_kesselAuslegung.Volumenstromregelung = 0;
  m_kesselAuslegung.Volumenstrom = m_kesselmassenstrom;
  kessel->initrechne(voll, &m_kesselAuslegung);
  // The fuel is read from the design record only after the boiler's set-up has had the chance to
  // fill it in.
  m_brennstoff = WaehlePufferbrennstoff(*this, m_kesselAuslegung.Brennstoff);
}

// A run starts from rest: the store at 20 °C and not reheating, the boiler
// off at 50 °C.
void TSAPufferspeicher::setzeSchrittsaetzeZurueck() {
  // Replaces every step record at its registered address, which also clears the boiler demand
  // remembered from the previous step; the start values are then written over the cleared records.
  m_schritt = TSchrittsaetze{};
  StartePufferschritt(m_schritt.Speicher, m_schritt.Kessel, m_parameter.Umgebungstemperatur);
}
