// The combi-buffer system with a pool as a component: its places and their
// binding, defaults, loading, the preparation and set-up of a run, the
// energy balance, the annual summary, the balance check, the report and
// the scheme code.
#include "plugins/poollib/sasbkombipuffer.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/einsparung.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/speicherkorrektur.h"
#include "plugins/basis/verwaltungsflags.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/pufferblock.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/plantlib/sakombipuffer.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypaow.h"
#include "plugins/poollib/poolanlage.h"
#include "plugins/poollib/schwimmbad.h"
#include "plugins/poollib/warmwasserpool.h"

namespace {

constexpr int32_t Klassenindex = 8;  // row of poollib's class table
constexpr const char* Klassenname = "TSASBKombiPuffer";
// Readers look for "SB=1"; the string keeps the buffer systems' "SB=0" too.
constexpr const char* Merkmale = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1;SB=1";
constexpr const char* Ventrix = "Ventrix";

constexpr uint8_t DatenIdKreisvorgaben = 2;  // the solar circuit takes its defaults
constexpr double PoolSpreizung = 20.0;       // of the pool's charging loop [K]

// The firm whose code the system takes; its stores without buffer excluded.
constexpr const char* Firmen[] = {"Marbeck International KG"};

}  // namespace

std::string SASBKombiPufferKennung(const std::string& hersteller) {
  return GleichOhneGross(hersteller, Ventrix) ? "VTX B5.5" : "B5.5";
}

void TSASBKombiPuffer::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                            int32_t x, int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  Wetterkomponente = m_verbraucher = m_heizwaerme = m_heizkreis = m_solarkreis = m_speicher = m_kessel = m_pool =
      m_solarWT = m_kesselWT = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  ergebnis(6, ErgrecImmerAusgeben, N_("Einsparung HeizoEl"), N_("Einsp. HeizoEl"), 0);
  ergebnis(10, ErgrecImmerAusgeben, N_("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"), 0);
  ergebnis(5, ErgrecImmerAusgeben, N_("Systemnutzungsgrad"), N_("Nutzungsgrad"), 0);
  ergebnis(5, ErgrecImmerAusgeben, N_("Deckung Gesamt"), N_("Deckung Ges."), 0);
  // The circuit's loops bring this heat into the balance ("E-KK").
  ergebnis(1, ErgrecImmerAusgeben, N_("Energielieferung Solarsystem"), N_("E-Solar"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Energie Zusatzheizung"), N_("E-ZusatzHzg"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("E-Solar an SB"), N_("E-Solar an Schwimmbad"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("E-Solar an Speicher"), N_("E-Solar an Speicher"), 0);
  ergebnis(5, ErgrecImmerAusgeben, N_("Deckungsanteil Schwimmbad"), N_("Deckung-SB"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Energie Kessel an Schwimmbad"), N_("E-Kess SB"), 0);
  // The store's collector exchanger starts its corrected outlet from the
  // smoothed return it is handed, and the circuit takes that return: the heat
  // the correction holds back and the heat the smoothing keeps in the return
  // are contents of their own.
  RegistriereKorrekturinhalt(m_ergrecs);
  RegistriereRuecklaufinhalt(m_ergrecs);
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  // Classes built on this one make their own places.
  if (!voll || typeid(*this) != typeid(TSASBKombiPuffer)) return;

  SetzeSystemkennung(Kennung, name, Klassenname, Klassenindex, Merkmale);
  for (const TPlatzregel& p : Platzregeln()) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  if (Wetterkomponente = platzkomponente(KPSBPlatzWetter); Wetterkomponente != nullptr)
    Wetterkomponente->getparams(&m_wetter);
  setzekomponenten();
}

std::span<const TPlatzregel> TSASBKombiPuffer::Platzregeln() const { return SASBKombiPufferPlaetze; }

TAbstractKomp* TSASBKombiPuffer::platzkomponente(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

void TSASBKombiPuffer::setzekomponenten() {
  Wetterkomponente = platzkomponente(KPSBPlatzWetter);
  m_verbraucher = platzkomponente(KPSBPlatzVerbraucher);
  m_heizwaerme = platzkomponente(KPSBPlatzHeizwaerme);
  m_heizkreis = platzkomponente(KPSBPlatzHeizkreis);
  m_solarkreis = platzkomponente(KPSBPlatzSolarkreis);
  m_speicher = platzkomponente(KPSBPlatzSpeicher);
  m_kessel = platzkomponente(KPSBPlatzKessel);
  m_pool = platzkomponente(KPSBPlatzSchwimmbad);
  m_solarWT = platzkomponente(KPSBPlatzSolarWT);
  m_kesselWT = platzkomponente(KPSBPlatzKesselWT);
  // The pool's auxiliary heating as the pool sets it, until a run's set-up
  // reads it from the pool's answer.
  if (const auto* pool = dynamic_cast<const TSchwimmbad*>(m_pool)) m_nachheizung = pool->Parameter.mitNachheizung != 0;

  if (m_verbraucher != nullptr) {
    m_verbraucherEinstellung = TWWVerbraucherEinstellung{};
    m_verbraucherEinstellung.mitKW = 1;
    m_verbraucher->setparams(&m_verbraucherEinstellung);
  }
  if (m_solarkreis != nullptr) {
    m_solarkreis->seturkompdata(DatenIdMitAnschlussrohr, nullptr);
    m_solarkreis->seturkompdata(DatenIdHerstellerregelung, nullptr);
  }
  if (m_speicher != nullptr) {
    m_speicherEinstellung = TKombiEinstellung{};
    m_speicher->setparams(&m_speicherEinstellung);
  }
  SetzeFirmenkennung(*this, Firmen);
  if (m_speicher != nullptr) {
    std::string filter;
    getFirmenkennungFilter(filter);
    m_speicher->setAnzeigename(filter + "Puff=1");
  }
  BindeSolarpoolwaermetauscher(m_solarWT, m_solarWTParameter);
  BindePoolwaermetauscher(m_kesselWT, m_kesselWTParameter);
  if (m_solarkreis != nullptr) {
    // The network's results belong to systems with a network.
    uint8_t netzergebnisse = 0;
    m_solarkreis->seturkompdata(DatenIdKreisErgebnisse, &netzergebnisse);
  }
}

void TSASBKombiPuffer::kollektorkreishinzufuegen() {
  TSolarkreisanlage::kollektorkreishinzufuegen();
  if (m_solarkreis != nullptr && GleichOhneGross(Kennung.Hersteller.str(), Ventrix))
    m_solarkreis->seturkompdata(DatenIdHerstellerregelung, nullptr);
}

void TSASBKombiPuffer::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus == 0) SetzeSolarpoolVorgaben(m_parameter);
  if (m_solarkreis != nullptr) m_solarkreis->seturkompdata(DatenIdKreisvorgaben, nullptr);
}

void TSASBKombiPuffer::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                             TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TSASBKombiPuffer::showdialog(int32_t& code, void* daten) {
  ZeigePoolanlagendialog(*this, DialogFWStationPool, code, daten);
}

void TSASBKombiPuffer::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  UebernehmeRaumtemperatur(id, daten, m_parameter.Umgebungstemperatur);
}

double TSASBKombiPuffer::FvpsekundaerSKWT() const {
  return SolarpoolSekundaerstrom(m_parameter, m_kollektorflaeche);
}

bool TSASBKombiPuffer::vollstaendig() const {
  for (const TAbstractKomp* k : {Wetterkomponente, m_verbraucher, m_heizwaerme, m_heizkreis, m_solarkreis, m_speicher,
                                 m_kessel, m_pool, m_solarWT, m_kesselWT})
    if (k == nullptr) return false;
  return true;
}

// A place left empty stops the run here with the missing class named; the
// heat demand takes measured hourly values from the system's import.
void TSASBKombiPuffer::vorausrechne(void* daten, bool& bereit, void*) {
  bereit = BereiteHeizungspoolVor(*this, Wetterkomponente, m_heizwaerme, m_verbraucher, daten, m_wetter);
  if (!bereit) return;
  m_kreiskonfig = TKollektorkreis06Konfig{};
  m_kreiskonfig.Wetter = &m_wetter;
  m_solarkreis->setparams(&m_kreiskonfig);
  m_solarkreis->vorausrechne(&m_kreiskonfig, bereit, nullptr);
  if (bereit) m_pool->vorausrechne(&m_wetter, bereit, nullptr);
}

void TSASBKombiPuffer::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSASBKombiPuffer: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  m_raum = m_parameter.Umgebungstemperatur;
  TWWSpeicherEckwerte speicherwerte;
  RichteWetterUndVerbraucherEin(*this, *Wetterkomponente, m_wetter, *m_verbraucher, m_verbraucherAuslegung,
                                *m_speicher, speicherwerte, m_raum, voll);
  RichteHeizungEin(*m_heizwaerme, m_heizdaten, *m_heizkreis, m_heizkreisAuslegung, voll);
  const double heizlast = m_heizdaten.Normwaermestrombedarf;
  setzekomponenten();
  std::string merkmale = Kennung.Optionen.str();
  SetzeHeizungsmerkmal(merkmale, heizlast > 0.0);
  Kennung.Optionen = merkmale;
  m_parameter.Heizzweig1 = m_heizkreisAuslegung.HTAktiv;
  m_parameter.Heizzweig2 = m_heizkreisAuslegung.NTAktiv;

  // The pool's charging loop heats the water from its start to its set
  // temperature in 12 hours at a 20 K spread; the solar exchanger is sized
  // alike.
  const TPoolkreisAuslegung poolkreis =
      RichtePoolkreisEin(*m_pool, *m_kesselWT, m_start, m_kesselWTStart, voll, PoolSpreizung);
  m_nachheizung = m_start.nachheizungAktiv != 0;
  m_poolStrom = poolkreis.Massenstrom;
  SetzeMenueflags(*m_kesselWT, m_nachheizung ? 1 : 0);

  m_kollektorflaeche = 1.0;
  m_solarkreis->initrechne(voll, &m_kollektorflaeche);
  RichtePoolwaermetauscherEin(*m_solarWT, m_solarWTStart, poolkreis.Leistung, voll);

  m_speicherAuslegung = KombispeicherAuslegung(m_verbraucherAuslegung, m_kollektorflaeche, heizlast > 0.0, true);
  m_speicher->initrechne(voll, &m_speicherAuslegung);

  // The boiler reheats the store's upper part and, with the pool's
  // auxiliary heating, the pool at its design power.
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung1 = m_nachheizung ? poolkreis.Leistung : 0.0;
  m_kesselAuslegung.Leistung2 = warmwasserNachheizleistung(m_verbraucherAuslegung.Solltemperatur - 10.0,
                                                           m_verbraucherAuslegung.MaxTagesvolumen);
  m_kesselAuslegung.Leistung3 = heizlast;
  m_kesselAuslegung.Vorrang = m_parameter.WWVorrang;
  m_kesselStrom = kesselkreisMassenstrom(heizlast, m_kesselAuslegung.Leistung2);
  m_kesselAuslegung.Volumenstrom = m_kesselStrom;
  m_kessel->initrechne(voll, &m_kesselAuslegung);
  m_brennstoff = WaehlePufferbrennstoff(*this, m_kesselAuslegung.Brennstoff);

  starteSchrittsaetze();
  TSystemdaten& block = Systemdatenblock();
  block.DienstWW = 1;
  block.DienstHzg = m_parameter.Heizzweig1 != 0 || m_parameter.Heizzweig2 != 0 ? 1 : 0;
  block.DienstSB = 1;
  TStdSA::initrechne(voll, daten);
}

// From rest: the circuit free, its return at 20 °C; the store at 20 °C
// asking for nothing; the boiler at 40 °C and off; the pool at its start
// temperature; the routing in store mode with both sums cleared.
void TSASBKombiPuffer::starteSchrittsaetze() {
  TSchritt& s = m_schritt;
  s.Kreis = TSolarkreisDaten{};
  s.Kreis.TRuecklauf = 20.0;
  s.SolarWT = TexternerWTSchritt{};
  s.SolarWT.TPrimAus = 10.0;
  s.KesselWT = TexternerWTSchritt{};
  s.Speicher = TKombiSchnittstelle{};
  TKombiSchnittstelle& sp = s.Speicher;
  sp.TKollRL = sp.TKesselRL = sp.TWW = sp.THzgVL = sp.THzgVLKorr = sp.TFuehlerKeinaus = 20.0;
  sp.TNHSollKessel = 40.0;
  s.Kessel = TKesselSchritt{};
  s.Kessel.TVorlauf = 40.0;
  StartePoolsatz(s.Pool, m_start);
  StarteSolarziel(s.Ziel);
}

void TSASBKombiPuffer::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz || daten == nullptr) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  TEnergiebilanz w{};
  FuelleKreisbilanz(m_solarkreis, w, [](TAbstractKomp* k, const std::string& kurzname) {
    return JahreswertVon(k, "Solarkreis", kurzname);
  });
  const auto element = [&w](int nummer) -> double& { return w[static_cast<size_t>(nummer - 1)]; };
  element(39) = m_ergrecs[ErgSolarSB]->Jahr;
  element(42) = m_ergrecs[ErgKesselSB]->Jahr;
  // Element 4 holds the loops' whole heat; 7 is what reached the store.
  element(7) -= element(39);
  element(8) = JahreswertVon(m_speicher, "Kombispeicher", "WV-SP");
  element(9) = JahreswertVon(m_verbraucher, "Warmwasserverbraucher", "E-Zirk");
  element(10) = JahreswertVon(m_kessel, "Kessel", "PE-WaErmeerzeuger");
  element(11) = JahreswertVon(m_kessel, "Kessel", "E-Kess") - element(42);
  element(12) = JahreswertVon(m_verbraucher, "Warmwasserverbraucher", "E-TWW");
  element(22) = JahreswertVon(m_heizkreis, "Heizkreis", "E-HK HT");
  element(23) = JahreswertVon(m_heizkreis, "Heizkreis", "E-HK NT");
  element(24) = element(22) + element(23);
  element(40) = JahreswertVon(m_pool, "Schwimmbad", "WV-SB");
  element(41) = JahreswertVon(m_pool, "Schwimmbad", "E-SB Strahlung");
  std::memcpy(daten, w.data(), sizeof w);
}

void TSASBKombiPuffer::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  TPufferschemaregel regel = StandardPufferschemaregel();
  regel.Zusatz = PfeilregelPool;
  PfeilregelPufferanlage(schema, werte, AnlagentypNummer(Kennung.Typ.str()), regel);
}

// The pool's fraction only with its auxiliary heating; the solar heat to
// the store counts as hot water, that to the pool as the pool's.
void TSASBKombiPuffer::getmaininfo(TMainInfo& info) {
  info.ESolarWW = info.ESolarHzg = info.ESolarSB = 0.0;
  if (m_solarkreis != nullptr) m_solarkreis->getmaininfo(info);
  TrageSolarpoolergebnisseEin(
      info, m_ergrecs,
      {ErgEinsparung, ErgCO2, ErgNutzungsgrad, ErgDeckungGes, ErgSolarSpeicher, ErgSolarSB, ErgDeckungSB},
      m_nachheizung, m_brennstoff, Systemdatenblock());
  info.TrennungWW_hzg_nichtmgl = true;
  info.PufferSpohne = true;
  info.Heizungohne = false;
  info.WWSp2ohne = true;
  info.Warmwasservorrang = m_parameter.WWVorrang != 0;
  info.Speicherumschichtung = false;
  info.Nachheizungohne = !m_nachheizung;
  info.mitDeckungSB = m_nachheizung;
  info.WWBereitschaftsspeicherohne = false;
  for (TAbstractKomp* k : {m_verbraucher, m_heizkreis, Wetterkomponente, m_heizwaerme, m_kessel, m_speicher, m_pool})
    if (k != nullptr) k->getmaininfo(info);
  TStdSA::getmaininfo(info);
  info.hatZwei_Kolls_OW = zweiKollektorkreisevorhanden();
}

// In came the circuit's solar heat (the system's "E-Solar"), the boiler's
// and the store's element, less what the store kept; out went hot water,
// circulation, the heating circuits' heat, the store's losses and what the
// two streams brought into the pool.
void TSASBKombiPuffer::bilanzpruefen(void* daten) {
  PruefePufferbilanz(*this, m_solarkreis, m_brennstoff, daten, "E-Solar", SchliesseBilanzMitPool);
}

void TSASBKombiPuffer::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, "", bericht); }

// The load dialog takes the picture of the scheme code.
bool TSASBKombiPuffer::getladeinfoZeile(Ladeinfo& info) {
  Kennung.BildnameFest = 0;
  Kennung.Typ = SASBKombiPufferKennung(Kennung.Hersteller.str());
  return TStdSA::getladeinfoZeile(info);
}
