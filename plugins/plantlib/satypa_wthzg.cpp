// The type-A system with space heating through a heat exchanger as a
// component: creation of its eight places, binding with the buffer's
// connections, defaults, the annual summary and the set-up of a run.
#include "plugins/plantlib/satypa_wthzg.h"

#include <typeinfo>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/plantlib/katalogtank.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/orvatdaten.h"

namespace {

constexpr int32_t Klassenindex = 7;  // row of plantlib's class table
constexpr const char* Merkmale = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0";

// The catalogue tank's circuits in the order of its connection record.
enum TKreis : size_t { KreisKollektorGanz = 0, KreisEntnahme = 3 };

// The firms whose systems carry a firm tag, and the tag (letter case of the
// manufacturer ignored).
struct TFirmentag {
  const char* Hersteller;
  const char* Kennung;
};
constexpr TFirmentag Firmentags[] = {
    {"Dressel & CO", "Dressel & CO"},
    {"Halvorn", "Halvorn Werke GmbH & Co"},
    {"Marbeck International KG", "Marbeck International KG"},
};

}  // namespace

OrvatKonfiguration WTHzgPufferkonfiguration() {
  OrvatKonfiguration k{};
  k.Kreisflags[KreisKollektorGanz] = 1;
  k.Kreisflags[KreisEntnahme] = 1;
  k.Anschlusskorrektur[KorrKollektor] = 1;
  k.Anschlusskorrektur[KorrDurchfluss] = 1;
  k.nachKollektorflaeche = 1;
  k.Bildvariante = 1;
  k.Detail = "P";
  return k;
}

bool TSAtypA_WTHzg::vollstaendig() const { return gemeinsamePlaetzeBesetzt() && m_speicher != nullptr; }

void TSAtypA_WTHzg::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                         int32_t x, int32_t y) {
  beginneInit(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter);
  m_speicher = nullptr;
  // A system built on this one makes its own places.
  if (!voll || typeid(*this) != typeid(TSAtypA_WTHzg)) return;
  erzeugePlaetze(name, "Tsatypa_WThzg", Klassenindex, Merkmale);
  setzekomponenten();
}

std::span<const TPlatzregel> TSAtypA_WTHzg::Platzregeln() const { return SATypAWTHzgPlaetze; }

void TSAtypA_WTHzg::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  m_parameter.TUmgebung = 20.0;
  m_parameter.WWVorrang = 1;
}

void TSAtypA_WTHzg::setzekomponenten() {
  bindePlaetze(HzgPlatzKessel, HzgPlatzHeizkreis, HzgPlatzPuffer);
  m_speicher = platz(HzgPlatzSpeicher);

  SetzeWarmwasservorgaben(m_verbraucher, m_verbraucherEinstellung, m_speicher);
  const std::string hersteller = Grossbuchstaben(Kennung.Hersteller.str());
  for (const TFirmentag& f : Firmentags)
    if (hersteller == Grossbuchstaben(f.Hersteller)) setSystemFirmenkennung(f.Kennung);
  std::string filter;
  getFirmenkennungFilter(filter);
  if (m_speicher != nullptr) m_speicher->setAnzeigename(filter + "WTU=1;WTO=1");
  if (m_puffer != nullptr) {
    m_pufferKonfiguration = WTHzgPufferkonfiguration();
    m_puffer->setparams(&m_pufferKonfiguration);
    m_puffer->setAnzeigename(filter + "WTO=0;WTU=0");
  }
}

void TSAtypA_WTHzg::getmaininfo(TMainInfo& info) {
  HeizungsanlageInMainInfo(m_ergrecs, info, m_brennstoff, Systemdatenblock(), m_parameter.WWVorrang != 0,
                           {m_kollektorfeld, m_verbraucher, m_heizwaerme, m_heizkreis, Wetterkomponente, m_kessel,
                            m_speicher},
                           m_puffer, m_speicher, m_puffer);
  info.Brennstoff = m_brennstoff;
  TStdSA::getmaininfo(info);
}

void TSAtypA_WTHzg::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAtypA_WTHzg: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  TWWSpeicherEckwerte speicherwerte;  // the auxiliary set-point offset [K] and the store volume [m³]
  richteVerbraucherUndHeizungEin(*m_speicher, speicherwerte, m_parameter.TUmgebung, voll);
  m_parameter.Heizkreisflag1 = m_heizkreisAuslegung.NTAktiv;
  m_parameter.Heizkreisflag2 = m_heizkreisAuslegung.HTAktiv;

  m_kollektorflaeche = 0.0;
  m_kollektorfeld->initrechne(voll, &m_kollektorflaeche);

  m_zusatzkreis = RichteHeizkesselEin(*this, *m_kessel, m_kesselAuslegung, m_verbraucherAuslegung,
                                      speicherwerte.Volumen, m_heizdaten.Normwaermestrombedarf, m_brennstoff, voll);

  RichteSpeicherEin(*m_speicher, m_speicherAuslegung, m_zirkulation, m_verbraucherAuslegung, m_kollektorflaeche, voll);

  m_pufferAuslegung = OrvatAuslegung{};
  m_pufferAuslegung.Kollektorflaeche = m_kollektorflaeche;
  m_puffer->initrechne(voll, &m_pufferAuslegung);

  schliesseEinrichtungAb(voll, daten);
}

// A run starts from rest: no pump release for the store, nobody asks for
// boiler heat, the boiler at 40 °C and off, the store's collector sensor
// reading hot so that its pump does not start before it has reported, the
// buffer at 20 °C.
void TSAtypA_WTHzg::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  m_schritt.Kollektorfeld.AnforderungWW = 0;
  SetzeTankZurueck(m_schritt.Speicher);
  SetzeKatalogtankZurueck(m_schritt.Puffer);
  SetzeKesselZurueck(m_schritt.Kessel);
}

void TSAtypA_WTHzg::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  KonvertiereTypA(*this, wert, gespeicherteGroesse, puffer);
}
