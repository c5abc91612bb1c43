// The type-B system with space heating as a component: creation of its nine
// places, binding of the three stores to their roles, defaults, the set-up
// of a run, the annual summary, the run record and the conversion of old
// stored blocks.
#include "plugins/plantlib/satypb_hzg.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "foundation/einstellungen/lokalisierung.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypb.h"

namespace {

constexpr int32_t Klassenindex = 4;  // row of plantlib's class table
constexpr const char* Merkmale = "WW=1;Hzg=1;SB=0;WWSpAlt=1;KombiSp=0;Puffer=0";
// The one firm whose systems get their firm tag.
constexpr const char* Firmen[] = {"Marbeck International KG"};
// The monovalent stores the two store places offer.
constexpr const char* Speicherfilter = "WTU=1;WTO=0;Brenner=0;";
constexpr const char* FilterNordamerika = " NA=1";

// Stored blocks before format 1002 held only what is now the record from
// the legionella flag on.
constexpr size_t AlterBlockAb = offsetof(TSAtypB_Hzgdata, Legionellenschaltung);

constexpr double cpWasser = 4180.0;  // [J/(kg K)]
constexpr double Spreizung = 10.0;   // of the boiler loop [K]
// The boiler loop takes at least the standby store's content in this time [s].
constexpr double Umwaelzzeit = 10800.0;

}  // namespace

TSAtypB_Hzgdata StandardTypBHzgdata() {
  TSAtypB_Hzgdata p;
  std::memset(&p, 0, sizeof p);
  p.Umgebungstemperatur = 20.0;
  p.SpeicherumschichtungEin = 8.0;
  p.SpeicherumschichtungAus = 4.0;
  p.SpeicherumschichtungZeit = 3600.0;
  p.Warmwasservorrang = 1;
  p.Legionellen = StandardLegionellendata();
  return p;
}

bool TSAtypB_Hzg::vollstaendig() const {
  return gemeinsamePlaetzeBesetzt() && m_bereitschaftsspeicher != nullptr && m_solarspeicher != nullptr;
}

void TSAtypB_Hzg::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                       int32_t y) {
  beginneInit(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter);
  m_bereitschaftsspeicher = m_solarspeicher = nullptr;
  // Only this class itself makes its places (class names compare without
  // regard to case, and no other class differs from it by case alone).
  if (!voll || typeid(*this) != typeid(TSAtypB_Hzg)) return;
  erzeugePlaetze(name, "Tsatypb_hzg", Klassenindex, Merkmale);
  if (TAbstractKomp* wetter = platz(BHzgPlatzWetter)) wetter->getparams(&m_wetter);
  setzekomponenten();
}

std::span<const TPlatzregel> TSAtypB_Hzg::Platzregeln() const { return SATypBHzgPlaetze; }

void TSAtypB_Hzg::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus == 0) m_parameter = StandardTypBHzgdata();
}

void TSAtypB_Hzg::setzekomponenten() {
  bindePlaetze(BHzgPlatzKessel, BHzgPlatzHeizkreis, BHzgPlatzPuffer);
  m_bereitschaftsspeicher = platz(BHzgPlatzBereitschaftsspeicher);
  m_solarspeicher = platz(BHzgPlatzSolarspeicher);

  if (m_verbraucher != nullptr) {
    m_verbraucherEinstellung = TWWVerbraucherEinstellung{};
    m_verbraucherEinstellung.mitKW = 1;
    m_verbraucher->setparams(&m_verbraucherEinstellung);
  }
  SetzeFirmenkennung(*this, Firmen);
  const std::string filter = std::string(Speicherfilter) + (IstNordamerika() ? FilterNordamerika : "");
  BindeTypBSpeicher(m_bereitschaftsspeicher, m_bereitschaftOptionen, m_solarspeicher, m_solarOptionen, filter);
  BindeHeizungspuffer(*this, m_puffer);
}

void TSAtypB_Hzg::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  KonvertiereZweispeicherblock(*this, &m_parameter, sizeof m_parameter, AlterBlockAb, Parameterblock,
                               Kennung.Parametergroesse, wert, gespeicherteGroesse, puffer);
}

void TSAtypB_Hzg::getparams(TSatz daten) {
  THeizungsanlage::getparams(daten);
  if (auto* lauf = empfangeSatz<TLaufsatz>(daten)) {
    lauf->Weitere[1] = m_parameter.Speicherumschichtung;
    lauf->Weitere[2] = m_parameter.Legionellenschaltung;
  }
}

void TSAtypB_Hzg::getmaininfo(TMainInfo& info) {
  HeizungsergebnisseInMainInfo(m_ergrecs, info, m_brennstoff, Systemdatenblock());
  info.Brennstoff = m_brennstoff;

  info.TrennungWW_hzg_nichtmgl = false;
  info.PufferSpohne = false;
  info.Heizungohne = false;
  info.WWSp2ohne = false;
  info.SBTyp = 0;
  info.Nachheizungohne = false;
  info.WWBereitschaftsspeicherohne = false;
  info.Warmwasservorrang = m_parameter.Warmwasservorrang != 0;
  info.Speicherumschichtung = m_parameter.Speicherumschichtung != 0;
  info.umschichtung_ein = m_parameter.SpeicherumschichtungEin;
  info.umschichtung_aus = m_parameter.SpeicherumschichtungAus;
  info.umschichtung_Zeit = m_parameter.SpeicherumschichtungZeit;

  for (TAbstractKomp* k : {m_kollektorfeld, m_verbraucher, m_heizwaerme, m_heizkreis, Wetterkomponente, m_kessel,
                           m_bereitschaftsspeicher, m_solarspeicher, m_puffer})
    if (k != nullptr) k->getmaininfo(info);
  if (info.EHeizstab != -1.0) info.WWSpHeizstab = true;
  TStdSA::getmaininfo(info);
}

void TSAtypB_Hzg::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAtypB_Hzg: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  // The draw mixes against the standby store's auxiliary switch-on difference.
  TWWSpeicherEckwerte bereitschaft;  // its switch-on difference [K] and volume [m³]
  richteVerbraucherUndHeizungEin(*m_bereitschaftsspeicher, bereitschaft, m_parameter.Umgebungstemperatur, voll);
  m_parameter.Heizkreis1vorhanden = m_heizkreisAuslegung.HTAktiv;
  m_parameter.Heizkreis2vorhanden = m_heizkreisAuslegung.NTAktiv;

  m_kollektorflaeche = 0.0;
  m_kollektorfeld->initrechne(voll, &m_kollektorflaeche);
  m_parameter.SolarspLanze =
      RichteSpeicherEin(*m_solarspeicher, m_solarAuslegung, 0, TWWAuslegung{}, m_kollektorflaeche, voll);

  // The boiler loop to the standby store: the peak day heated in two hours
  // at a 10 K spread, at least the store's content in three hours. The
  // boiler serves the building's design heat load beside it.
  const TZusatzkreisAuslegung kreis =
      AuslegeZusatzkreis(m_verbraucherAuslegung.MaxTagesvolumen, m_verbraucherAuslegung.Solltemperatur, 0.0);
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung2 = kreis.Leistung;
  m_kesselAuslegung.Leistung3 = m_heizdaten.Normwaermestrombedarf;
  m_kesselAuslegung.Volumenstrom =
      std::max(kreis.Leistung / cpWasser / Spreizung, bereitschaft.Volumen * 1000.0 / Umwaelzzeit);
  m_kessel->initrechne(voll, &m_kesselAuslegung);

  const TSystemdaten& block = Systemdatenblock();
  m_brennstoff = block.Referenzflag != 0 ? block.Referenzbrennstoff : m_kesselAuslegung.Brennstoff;
  BenenneEinsparung(*m_ergrecs[ErgEinsparung], m_brennstoff);

  RichteSpeicherEin(*m_bereitschaftsspeicher, m_bereitschaftAuslegung, m_zirkulation, m_verbraucherAuslegung, 0.0,
                    voll);
  m_pufferAuslegung = TWWSpeicherAnlagendaten{};
  m_pufferAuslegung.Kollektorflaeche = m_kollektorflaeche;
  m_puffer->initrechne(voll, &m_pufferAuslegung);

  // An exchange time of 0 gives no exchange flow (the dialog refuses it).
  m_umschichtstrom = Umschichtstrom(m_parameter, m_solarAuslegung.Gesamtvolumen);
  const uint8_t pumpe = m_umschichtstrom > 0.0 ? 1 : 0;
  m_solarAuslegung.PumpeUndSteuerleitung = pumpe;
  m_bereitschaftAuslegung.PumpeUndSteuerleitung = pumpe;

  m_wwVorgabe = m_verbraucher->findeErgrecKurz("E-WW Vorg.");
  m_wwLieferung = m_verbraucher->findeErgrecKurz("E-TWW");
  schliesseEinrichtungAb(voll, daten);
}

// A run starts from rest: no exchange, no protection phase, nobody asks for
// boiler heat, the boiler at 40 °C and off; the stores' collector sensors
// read hot so that the pumps do not start before the stores have reported.
void TSAtypB_Hzg::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  m_schritt.Kollektorfeld.AnforderungWW = 0;
  for (TWWSpeicherRechendaten* t : {&m_schritt.Solarspeicher, &m_schritt.Bereitschaftsspeicher, &m_schritt.Puffer}) {
    SetzeTankZurueck(*t);
    t->WWAustrittGemischt = 20.0;  // the exchange's first decision reads it
  }
  SetzeKesselZurueck(m_schritt.Kessel);
}
