// The process-heat system with buffer store as a component: creation of its
// five places, binding with the catalogue store's connections, defaults,
// the preparation and set-up of a run.
#include "plugins/plantlib/sapw_1.h"

#include <cstring>

#include "foundation/kern/stringfunktionen.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/katalogtank.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferfwwstation.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr const char* Marbeck = "Marbeck International KG";

}  // namespace

static_assert(offsetof(TSAPWdata, Umgebungstemperatur) == PufferblockRaumtemperatur);

void TSAPW_1::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                   int32_t y) {
  beginneInit(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter, &m_schritt, sizeof m_schritt);
  kollektorfeld = pwaerme = nullptr;
  Kennung.Typ = Schemacode();
  if (voll) richteKennungUndPlaetzeEin(name, Klassenname(), Klassenzeile(), "Standard", ProzesswaermeMerkmale);
}

void TSAPW_1::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  m_parameter.Umgebungstemperatur = 20.0;
  m_parameter.Merker10 = 1;
  m_parameter.Merker28 = 0;
  std::memset(m_parameter.Basisoptionen, 0, sizeof m_parameter.Basisoptionen);
}

OrvatKonfiguration TSAPW_1::speicherkonfiguration() const {
  OrvatKonfiguration k = FWWStationSpeicherkonfiguration(false);
  k.OhneSchichtleitung = 1;
  return k;
}

void TSAPW_1::setzekomponenten() {
  Wetterkomponente = platz(PWPlatzWetter);
  kollektorfeld = platz(PWPlatzKollektorfeld);
  pufferspeicher = platz(PWPlatzSpeicher);
  kessel = platz(PWPlatzKessel);
  pwaerme = platz(PWPlatzLast);

  if (Grossbuchstaben(Kennung.Hersteller.str()) == Grossbuchstaben(Marbeck)) setSystemFirmenkennung(Marbeck);
  if (pufferspeicher != nullptr) {
    m_speicherKonfiguration = speicherkonfiguration();
    pufferspeicher->setparams(&m_speicherKonfiguration);
    ergaenzeSpeicherbindung(*pufferspeicher);
    std::string filter;
    getFirmenkennungFilter(filter);
    pufferspeicher->setAnzeigename(filter + Speicheroption());
  }
}

bool TSAPW_1::vollstaendig() const {
  return Wetterkomponente != nullptr && kollektorfeld != nullptr && pufferspeicher != nullptr && kessel != nullptr &&
         pwaerme != nullptr;
}

bool TSAPW_1::getladeinfoZeile(Ladeinfo& info) {
  Kennung.Typ = Schemacode();
  Kennung.BildnameFest = 0;  // the preview is the scheme code's picture
  return TStdSA::getladeinfoZeile(info);
}

void TSAPW_1::showdialog(int32_t& code, void* daten) { oeffneSystemdialog(code, daten, DialogSAPW); }

// A run with an empty place is refused before it starts: every step hands
// values from place to place.
void TSAPW_1::vorausrechne(void* daten, bool& bereit, void*) {
  TSystemdaten& block = Systemdatenblock();
  if (!MeldeLeerenPlatz(*this) || !BereiteWetterVor(*Wetterkomponente, daten, &block.Datenimport, m_wetter)) {
    bereit = false;
    return;
  }
  pwaerme->vorausrechne(daten, bereit, &block.Prozesswaermeimport);
  if (!bereit) return;
  m_feldkonfig = TKollektorfeldKonfig{};
  m_feldkonfig.Wetter = &m_wetter;
  m_feldkonfig.WTOption = WTOptionMit;
  kollektorfeld->setparams(&m_feldkonfig);
  kollektorfeld->vorausrechne(daten, bereit, nullptr);
}

void TSAPW_1::ergaenzeKesselauslegung(TKesselAuslegung& k) const { k.Volumenstromregelung = 1; }

void TSAPW_1::initrechne(bool voll, void* daten) {
  if (!PlaetzeFuerEinrichtung(vollstaendig(), Klassenname())) return;
  richteWetterEin(voll);
  // The field keeps where the area lies and reads it in its steps.
  m_kollektorflaeche = 0.0;
  kollektorfeld->initrechne(voll, &m_kollektorflaeche);
  m_last = Prozesswaermeauslegung{};
  pwaerme->initrechne(voll, &m_last);

  // The boiler sizes itself for the process's peak.
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung4 = m_last.Spitzenleistung;
  ergaenzeKesselauslegung(m_kesselAuslegung);
  kessel->initrechne(voll, &m_kesselAuslegung);

  richteSpeicherEin(voll);
  m_brennstoff = WaehlePufferbrennstoff(*this, m_kesselAuslegung.Brennstoff);

  TSystemdaten& block = Systemdatenblock();
  block.DienstWW = 0;
  block.DienstHzg = 0;
  block.DienstPW = 1;
  TStdSA::initrechne(voll, daten);
  if (voll) setzeSchrittsaetzeZurueck();
}

void TSAPW_1::richteSpeicherEin(bool voll) {
  m_speicherAuslegung = OrvatAuslegung{};
  m_speicherAuslegung.Kollektorflaeche = m_kollektorflaeche;
  m_speicherAuslegung.WWSolltemperatur = m_last.Nennvorlauf;
  pufferspeicher->initrechne(voll, &m_speicherAuslegung);
}

// A run starts from rest: the store at 20 °C and not reheating, the field
// not yet released, the boiler off at 50 °C without flow, nothing drawn.
void TSAPW_1::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  SetzeKatalogtankZurueck(m_schritt.Speicher);
  m_schritt.Speicher.TUmgebung = m_parameter.Umgebungstemperatur;
  m_schritt.Kessel.TVorlauf = 50.0;
}
