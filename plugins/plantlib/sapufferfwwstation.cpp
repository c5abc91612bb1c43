// The buffer-store system with fresh-water station as a component:
// creation of its seven places, binding with the catalogue store's
// connections, defaults, loading, the preparation and set-up of a run.
#include "plugins/plantlib/sapufferfwwstation.h"

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/katalogtank.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/orvatdaten.h"

namespace {

constexpr const char* Marbeck = "Marbeck International KG";

// The catalogue store's circuits in the order of its configuration record.
enum TKreis : size_t { KreisKollektorUnten = 1, KreisDurchfluss = 2, KreisNachheizungOben = 7 };

}  // namespace

OrvatKonfiguration FWWStationSpeicherkonfiguration(bool heizung) {
  OrvatKonfiguration k{};
  k.Kreisflags[KreisKollektorUnten] = 1;
  k.Kreisflags[KreisDurchfluss] = 1;
  k.Kreisflags[KreisNachheizungOben] = 1;
  k.Anschlusskorrektur[KorrKollektor] = 1;
  k.Anschlusskorrektur[KorrDurchfluss] = 1;
  k.nachKollektorflaeche = 1;
  k.mitMitteneintritt = heizung ? 1 : 0;
  k.Detail = "P";
  return k;
}

static_assert(offsetof(TSAPufferFWWStationdata, Umgebungstemperatur) == PufferblockRaumtemperatur);
static_assert(FWSPlatzKollektorfeld == 3 && FWSPlatzStation == 6);

void TSAPufferFWWStation::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                               int32_t x, int32_t y) {
  beginneInit(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter, &m_schritt, sizeof m_schritt);
  kollfeld = nullptr;
  Kennung.Typ = "A12";
  if (voll) richteKennungUndPlaetzeEin(name, Klassenname(), Klassenzeile(), "Standard");
}

std::span<const TPlatzregel> TSAPufferFWWStation::Platzregeln() const { return SAPufferFWWStationPlaetze; }

void TSAPufferFWWStation::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  SetzePufferblockVorgaben(m_parameter);
}

void TSAPufferFWWStation::setzekomponenten() {
  bindePufferplaetze();
  kollfeld = platz(FWSPlatzKollektorfeld);

  if (Grossbuchstaben(Kennung.Hersteller.str()) == Grossbuchstaben(Marbeck)) setSystemFirmenkennung(Marbeck);
  if (pufferspeicher != nullptr) {
    m_speicherKonfiguration = FWWStationSpeicherkonfiguration(m_heizung);
    pufferspeicher->setparams(&m_speicherKonfiguration);
    std::string filter;
    getFirmenkennungFilter(filter);
    // Only stores without immersed exchangers fit: the field has its own.
    pufferspeicher->setAnzeigename(filter + Speicheroption());
  }
  bindeKollektorseite();
}

void TSAPufferFWWStation::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                                TFensterHandleRef fenster) {
  const size_t anfang = puffer.Position();
  TKomponentenKennung gespeichert;
  puffer.Lese(gespeichert);
  puffer.ZurueckAuf(anfang);
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (gespeichert.Version >= 1 && gespeichert.Version <= KomponentenVersion1012) {
    TLaufsatz lauf{};
    TStdSA::getparams(&lauf);
    lauf.ErgebnisseGueltig = 0;
    TStdSA::setparams(&lauf);
  }
  if (mitUnterkomponenten) setzekomponenten();
}

std::string TSAPufferFWWStation::Typkennung(const std::string& hersteller, const std::string& name) {
  const std::string gross = Grossbuchstaben(hersteller);
  if (gross == Grossbuchstaben(Marbeck)) return name.find("HD") != std::string::npos ? "Marbeck A12.1" : "Marbeck A12";
  if (gross == Grossbuchstaben("Corvell Italy")) return "COR -Ita- A12";
  return "A12";
}

bool TSAPufferFWWStation::getladeinfoZeile(Ladeinfo& info) {
  Kennung.Typ = Typkennung(Kennung.Hersteller.str(), Kennung.Name.str());
  return TStdSA::getladeinfoZeile(info);
}

// A run with an empty place is refused before it starts: every step hands
// values from place to place.
void TSAPufferFWWStation::vorausrechne(void* daten, bool& bereit, void*) {
  TDatenimportRec* messdaten = &Systemdatenblock().Datenimport;
  if (!MeldeLeerenPlatz(*this) || !BereiteWetterVor(*Wetterkomponente, daten, messdaten, m_wetter)) {
    bereit = false;
    return;
  }
  heizwaerme->setparams(&m_wetter);
  heizwaerme->vorausrechne(daten, bereit, messdaten);
  if (!bereit) return;
  FWstation->vorausrechne(daten, bereit, messdaten);
  if (!bereit) return;
  bereiteKollektorseiteVor(daten, bereit);
}

// The store has no exchanger: the field keeps its own or gets one.
void TSAPufferFWWStation::bereiteKollektorseiteVor(void* daten, bool& bereit) {
  m_feldkonfig = TKollektorfeldKonfig{};
  m_feldkonfig.Wetter = &m_wetter;
  m_feldkonfig.WTOption = WTOptionMit;
  kollfeld->setparams(&m_feldkonfig);
  kollfeld->vorausrechne(daten, bereit, nullptr);
}

void TSAPufferFWWStation::initrechne(bool voll, void* daten) {
  if (!PlaetzeFuerEinrichtung(vollstaendig(), "TSAPufferFWWStation")) return;
  const double raum = m_parameter.Umgebungstemperatur;
  richteWetterEin(voll);

  // The heat demand and the heating circuit, which is set up twice with the
  // same record; then the store's binding knows the heating.
  RichteHeizungEin(*heizwaerme, m_heizdaten, *heizkreis, m_heizkreisAuslegung, voll);
  heizkreis->initrechne(voll, &m_heizkreisAuslegung);
  const double heizlast = m_heizdaten.Normwaermestrombedarf;
  m_heizung = heizlast > 0.0;
  setzekomponenten();
  uebernimmHeizung(m_parameter, m_heizung, m_heizkreisAuslegung);

  // The collector side keeps where the area lies and reads it in its steps.
  m_kollektorflaeche = 0.0;
  kollfeld->initrechne(voll, &m_kollektorflaeche);

  m_stationAuslegung = TWWStationAuslegung{};
  m_stationAuslegung.Umgebungstemperatur = raum;
  FWstation->initrechne(voll, &m_stationAuslegung);

  // The boiler sizes itself and sets its loop's flow every step.
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung2 = m_stationAuslegung.Auslegungsleistung;
  m_kesselAuslegung.Leistung3 = heizlast;
  m_kesselAuslegung.Vorrang = m_parameter.WWVorrang;
  m_kesselAuslegung.Volumenstromregelung = 1;
  kessel->initrechne(voll, &m_kesselAuslegung);
  m_brennstoff = WaehlePufferbrennstoff(*this, m_kesselAuslegung.Brennstoff);

  m_speicherAuslegung = OrvatAuslegung{};
  m_speicherAuslegung.Kollektorflaeche = m_kollektorflaeche;
  // The store's reheating adopts the hot water's set point; its dialog shows it.
  m_speicherAuslegung.WWSolltemperatur = m_stationAuslegung.Solltemperatur;
  ergaenzeSpeicherauslegung(m_speicherAuslegung, m_stationAuslegung);
  pufferspeicher->initrechne(voll, &m_speicherAuslegung);

  schliesseEinrichtungAb(voll, daten, m_parameter);
}

// A run starts from rest: the store at 20 °C and not reheating, the field
// not yet released, the boiler off at 50 °C.
void TSAPufferFWWStation::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  SetzeKatalogtankZurueck(m_schritt.Speicher);
  m_schritt.Speicher.TUmgebung = m_parameter.Umgebungstemperatur;
  m_schritt.Kessel.TVorlauf = 50.0;
  m_schritt.Kessel.Volumenstrom = 0.0;
  starteKollektorseite();
}

void TSAPufferFWWStation::starteKollektorseite() { m_schritt.Kollektorfeld.Freigabe = 0; }
