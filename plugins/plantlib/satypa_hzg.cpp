// The type-A system with space heating as a component: creation of its eight
// places, binding, defaults and the exchange ids.
#include "plugins/plantlib/satypa_hzg.h"

#include <cstring>
#include <typeinfo>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/wwspeicherdaten.h"

namespace {

constexpr int32_t Klassenindex = 2;  // row of plantlib's class table
constexpr const char* Merkmale = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0";

constexpr uint8_t DatenIdRaumtemperatur = 26;
constexpr int32_t DialogDatenimport = -299;

}  // namespace

TAbstractKomp* TSAtypA_Hzg::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

bool TSAtypA_Hzg::vollstaendig() const {
  for (const TAbstractKomp* k : {Wetterkomponente, m_verbraucher, m_heizwaerme, m_kollektorfeld, m_speicher, m_kessel,
                                 m_heizkreis, m_puffer})
    if (k == nullptr) return false;
  return true;
}

void TSAtypA_Hzg::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                       int32_t x, int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  // The places are gone (a load fills them anew); so are the bindings.
  Wetterkomponente = m_verbraucher = m_heizwaerme = m_kollektorfeld = m_speicher = m_kessel = m_heizkreis =
      m_puffer = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  FuegeHeizungsergebnisseHinzu(m_ergrecs);
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  // A system built on this one makes its own places.
  if (!voll || typeid(*this) != typeid(TSAtypA_Hzg)) return;

  Kennung.Klassengruppe = "Solaranlagen";
  Kennung.Klassenname = "Tsatypa_hzg";
  Kennung.Klassenindex = Klassenindex;
  Kennung.Hersteller = "Standard";
  Kennung.Name = name;
  Kennung.Optionen = Merkmale;
  for (const TPlatzregel& p : SATypAHzgPlaetze) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  setzekomponenten();
}

std::span<const TPlatzregel> TSAtypA_Hzg::Platzregeln() const { return SATypAHzgPlaetze; }

TAbstractKomp* TSAtypA_Hzg::getkollektorkreis1_obj() { return platz(HzgPlatzKollektorfeld); }

void TSAtypA_Hzg::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  m_parameter.TUmgebung = 20.0;
  m_parameter.WWVorrang = 1;
}

void TSAtypA_Hzg::setzekomponenten() {
  Wetterkomponente = platz(HzgPlatzWetter);
  m_verbraucher = platz(HzgPlatzVerbraucher);
  m_heizwaerme = platz(HzgPlatzHeizwaerme);
  m_kollektorfeld = platz(HzgPlatzKollektorfeld);
  m_speicher = platz(HzgPlatzSpeicher);
  m_kessel = platz(HzgPlatzKessel);
  m_heizkreis = platz(HzgPlatzHeizkreis);
  m_puffer = platz(HzgPlatzPuffer);

  BindeWarmwasserteil(*this, m_verbraucher, m_verbraucherEinstellung, m_speicher);
  BindeHeizungspuffer(*this, m_puffer);
}

void TSAtypA_Hzg::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                        TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TSAtypA_Hzg::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  if (id == DatenIdRaumtemperatur && daten != nullptr)
    std::memcpy(&m_parameter.TUmgebung, daten, sizeof m_parameter.TUmgebung);
}

void TSAtypA_Hzg::getmaininfo(TMainInfo& info) {
  HeizungsanlageInMainInfo(m_ergrecs, info, m_brennstoff, Systemdatenblock(), m_parameter.WWVorrang != 0,
                           {m_kollektorfeld, m_verbraucher, m_heizwaerme, m_heizkreis, Wetterkomponente, m_kessel,
                            m_speicher, m_puffer},
                           nullptr, m_speicher, m_puffer);
  TStdSA::getmaininfo(info);
}

void TSAtypA_Hzg::vorausrechne(void* daten, bool& bereit, void*) {
  BereiteHeizungsanlageVor(*this, {Wetterkomponente, m_heizwaerme, m_verbraucher, m_kollektorfeld}, m_wetter,
                           m_feldkonfig, daten, bereit);
}

void TSAtypA_Hzg::getparams(TSatz daten) {
  TStdSA::getparams(daten);
  if (auto* lauf = empfangeSatz<TLaufsatz>(daten)) lauf->Weitere[0] = m_zirkulation;
}

void TSAtypA_Hzg::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAtypA_Hzg: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  TWWSpeicherEckwerte speicherwerte;  // the auxiliary set-point offset [K] and the store volume [m³]
  RichteWetterUndVerbraucherEin(*this, *Wetterkomponente, m_wetter, *m_verbraucher, m_verbraucherAuslegung,
                                *m_speicher, speicherwerte, m_parameter.TUmgebung, voll);
  m_zirkulation = m_verbraucherAuslegung.Zirkulation;

  RichteHeizungEin(*m_heizwaerme, m_heizdaten, *m_heizkreis, m_heizkreisAuslegung, voll);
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

  Systemdatenblock().DienstWW = 1;
  Systemdatenblock().DienstHzg = 1;
  TStdSA::initrechne(voll, daten);
  if (voll) setzeSchrittsaetzeZurueck();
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

void TSAtypA_Hzg::showdialog(int32_t& code, void* daten) {
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog("TSATypHzgADlg", *this, code, daten);
}
