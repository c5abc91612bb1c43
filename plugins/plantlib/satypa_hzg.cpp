// The type-A system with space heating as a component: creation of its eight
// places, binding, defaults, the annual summary and the set-up of a run.
#include "plugins/plantlib/satypa_hzg.h"

#include <typeinfo>

#include "foundation/kern/systemfunktionen.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/wwspeicherdaten.h"

namespace {

constexpr int32_t Klassenindex = 2;  // row of plantlib's class table
constexpr const char* Merkmale = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0";

}  // namespace

bool TSAtypA_Hzg::vollstaendig() const { return gemeinsamePlaetzeBesetzt() && m_speicher != nullptr; }

void TSAtypA_Hzg::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                       int32_t x, int32_t y) {
  beginneInit(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter);
  m_speicher = nullptr;
  // A system built on this one makes its own places.
  if (!voll || typeid(*this) != typeid(TSAtypA_Hzg)) return;
  erzeugePlaetze(name, "Tsatypa_hzg", Klassenindex, Merkmale);
  setzekomponenten();
}

std::span<const TPlatzregel> TSAtypA_Hzg::Platzregeln() const { return SATypAHzgPlaetze; }

void TSAtypA_Hzg::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  m_parameter.TUmgebung = 20.0;
  m_parameter.WWVorrang = 1;
}

void TSAtypA_Hzg::setzekomponenten() {
  bindePlaetze(HzgPlatzKessel, HzgPlatzHeizkreis, HzgPlatzPuffer);
  m_speicher = platz(HzgPlatzSpeicher);

  BindeWarmwasserteil(*this, m_verbraucher, m_verbraucherEinstellung, m_speicher);
  BindeHeizungspuffer(*this, m_puffer);
}

void TSAtypA_Hzg::getmaininfo(TMainInfo& info) {
  HeizungsanlageInMainInfo(m_ergrecs, info, m_brennstoff, Systemdatenblock(), m_parameter.WWVorrang != 0,
                           {m_kollektorfeld, m_verbraucher, m_heizwaerme, m_heizkreis, Wetterkomponente, m_kessel,
                            m_speicher, m_puffer},
                           nullptr, m_speicher, m_puffer);
  TStdSA::getmaininfo(info);
}

void TSAtypA_Hzg::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAtypA_Hzg: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  TWWSpeicherEckwerte speicherwerte;  // the auxiliary set-point offset [K] and the store volume [m³]
  richteVerbraucherUndHeizungEin(*m_speicher, speicherwerte, m_parameter.TUmgebung, voll);
  m_parameter.Heizkreisflag1 = m_heizkreisAuslegung.NTAktiv;
  m_parameter.Heizkreisflag2 = m_heizkreisAuslegung.HTAktiv;

  m_kollektorflaeche = 0.0;
  m_kollektorfeld->initrechne(voll, &m_kollektorflaeche);

  // The boiler serves the hot-water design power and the building's heat
  // load together.
  m_zusatzkreis = RichteHeizkesselEin(*this, *m_kessel, m_kesselAuslegung, m_verbraucherAuslegung,
                                      speicherwerte.Volumen, m_heizdaten.Normwaermestrombedarf, m_brennstoff, voll);

  m_parameter.Lanze = RichteSpeicherEin(*m_speicher, m_speicherAuslegung, m_zirkulation, m_verbraucherAuslegung,
                                        m_kollektorflaeche, voll);

  m_pufferAuslegung = TWWSpeicherAnlagendaten{};
  m_pufferAuslegung.Kollektorflaeche = m_kollektorflaeche;
  m_puffer->initrechne(voll, &m_pufferAuslegung);

  schliesseEinrichtungAb(voll, daten);
}

// A run starts from rest: no pump release, nobody asks for boiler heat, the
// boiler at 40 °C and off; the tanks' collector sensors read hot so that
// the pumps do not start before the tanks have reported.
void TSAtypA_Hzg::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  m_schritt.Kollektorfeld.AnforderungWW = 0;
  for (TWWSpeicherRechendaten* t : {&m_schritt.Speicher, &m_schritt.Puffer}) SetzeTankZurueck(*t);
  SetzeKesselZurueck(m_schritt.Kessel);
}
