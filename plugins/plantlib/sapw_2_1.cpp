// The process-heat system on the general tank: its binding, set-up and the
// tank's part of the step.
#include "plugins/plantlib/sapw_2_1.h"

#include <cstddef>

#include "plugins/plantlib/pufferanlage.h"
#include "plugins/storagelib/orvatdaten.h"

namespace {

// Data ids of the general tank's set-up: without auxiliary heating, the
// hot-water service's bypass discharge.
constexpr uint8_t DatenIdOhneNachheizung = 11, DatenIdWWBypass = 22;

}  // namespace

void TSAPW_2_1::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                     int32_t y) {
  TSAPW_2::init(voll, name, fenster, owner, x, y);
  RegistriereSchrittzustand(&m_tank, sizeof m_tank);
}

OrvatKonfiguration TSAPW_2_1::speicherkonfiguration() const {
  OrvatKonfiguration k{};
  k.Kreisflags[offsetof(OrvatKreise, mitKollganz)] = 1;
  k.Kreisflags[offsetof(OrvatKreise, mitEntR)] = 1;
  k.Anschlusskorrektur[KorrKollektor] = 1;
  k.Anschlusskorrektur[KorrDurchfluss] = 1;
  k.nachKollektorflaeche = 1;
  k.Detail = "P";
  return k;
}

void TSAPW_2_1::ergaenzeSpeicherbindung(TAbstractKomp& speicher) {
  speicher.seturkompdata(DatenIdOhneNachheizung, nullptr);
  speicher.seturkompdata(DatenIdWWBypass, nullptr);
}

// The tank learns the field's area and the process's set supply (the
// system's third value, which the tank keeps and does not read).
void TSAPW_2_1::richteSpeicherEin(bool voll) {
  m_kopplung = TSpeicher03Kopplung{};
  m_kopplung.Kollektorflaeche = m_kollektorflaeche;
  m_kopplung.Anlagenwert16 = Lastauslegung().Nennvorlauf;
  pufferspeicher->initrechne(voll, &m_kopplung);
}

void TSAPW_2_1::setzeFeld(TKollektorfeldDaten& f) const {
  f.TReferenz = m_tank.TKollEinAus;
  f.TBasis = Schrittsaetze().Last.Nennvorlauf;
  f.TRuecklauf = m_tank.TBelRuecklauf;
  f.Freigabe = m_tank.KollAbschalten != 0 ? 0 : 1;
}

// The field charges the tank; the process draws from its top and returns
// into it.
void TSAPW_2_1::rechneSpeicher(const TSimZeit& zeit) {
  const TKollektorfeldDaten& f = Schrittsaetze().Kollektorfeld;
  const Prozesswaermeschnittstelle& last = Schrittsaetze().Last;
  m_tank.TUmgebung = Parameter().Umgebungstemperatur;
  m_tank.TBelVorlauf = f.TVorlauf;
  m_tank.mBel = f.Massenstrom;
  m_tank.TWWRuecklauf = last.Ruecklauf;
  m_tank.mWW = last.Massenstrom;
  pufferspeicher->rechne(zeit, &m_tank);
}

// A run starts from rest: the tank at 20 °C with the field released, the
// boiler off at 50 °C without flow.
void TSAPW_2_1::setzeSchrittsaetzeZurueck() {
  TSAPW_2::setzeSchrittsaetzeZurueck();
  m_tank = TSpeicher03Schritt{};
  StartePufferschritt(m_tank, Schrittsaetze().Kessel, Parameter().Umgebungstemperatur);
}

void TSAPW_2_1::sucheSpeicher(const Vorgabesatz& vorgabe, TKlassenSatz& klassen, TAbstractKomp*& speicher) {
  suchePufferspeicher(vorgabe, klassen, speicher, Speicheroptionen);
}
