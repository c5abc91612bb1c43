// The hot-water, heating and pool system as a component: its places and
// their binding, its scheme code, defaults, the preparation and set-up of a
// run, the annual summary, the balance check and the report.
#include "plugins/poollib/sasb_typahzg.h"

#include <typeinfo>

#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/einsparung.h"
#include "plugins/basis/herstellercode.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/verwaltungsflags.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/poollib/poolanlage.h"
#include "plugins/poollib/schwimmbad.h"

namespace {

constexpr int32_t Klassenindex = 3;  // row of poollib's class table
constexpr const char* Klassenname = "TSASB_typAhzg";
constexpr const char* Merkmale = "WW=1;Hzg=1;WWSpAlt=0;KombiSp=0;SB=1;Puffer=0";

// No Dressel form of this system.
constexpr THerstellercode Codes[] = {
    {"Marbeck International KG", TCodeRegel::Fest, "Marbeck B3"},
    {"Bramwick", TCodeRegel::Fest, "BRA B3"},
    {"Solvinor", TCodeRegel::Fest, "SVN B3"},
    {"Lucchena", TCodeRegel::Fest, "LCA B3"},
    {"Quentra", TCodeRegel::Fest, "QTR B3"},
    {"Dovrane", TCodeRegel::Fest, "DOV B3"},
    {"Gavor BT", TCodeRegel::Fest, "GAV B3"},
};

}  // namespace

std::string SASBTypAHzgKennung(bool lanze, const std::string& hersteller, const std::string& bisher) {
  return PoolanlagenKennung("B3", "B3.1", Codes, lanze, hersteller, bisher);
}

void TSAsb_typAhzg::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                         int32_t x, int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  Wetterkomponente = m_verbraucher = m_heizwaerme = m_feld = m_speicher = m_kessel = m_heizkreis = m_puffer =
      m_pool = m_wt = nullptr;
  bindeParameter();
  const auto ergebnis = [this](int32_t art, const std::string& lang, const char* kurz) {
    fuegeErgebnisHinzu(m_ergrecs, art, ErgrecImmerAusgeben, lang, kurz, 0);
  };
  ergebnis(6, _("Einsparung HeizoEl"), N_("Einsp. HeizoEl"));
  ergebnis(10, _("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"));
  ergebnis(5, _("Deckungsanteil Warmwasser"), N_("Deckung WW"));
  ergebnis(5, _("Deckungsanteil Heizung"), N_("Deckung Hzg"));
  ergebnis(5, _("Deckungsanteil Schwimmbad"), N_("Deckung-SB"));
  ergebnis(5, _("Deckung Gesamt"), N_("Deckung Ges."));
  ergebnis(5, _("Systemnutzungsgrad"), N_("Nutzungsgrad"));
  ergebnis(1, _("Energie Solarsystem an Warmwasser"), N_("E Solar WW"));
  ergebnis(1, _("Energie Solarsystem an Heizung"), N_("E Solar Hzg"));
  ergebnis(1, _("Energie Solarsystem an Schwimmbad"), N_("E-SB Solar"));
  ergebnis(1, _("Energie Kessel an Warmwasser"), N_("E-Kess WW"));
  ergebnis(1, _("Energie Kessel an Heizung"), N_("E-Kess Hzg"));
  ergebnis(1, _("Energie Kessel an Schwimmbad"), N_("E-Kess SB"));
  ergebnis(1, _("Energie Zusatzheizung"), N_("E-ZusatzHzg"));
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  // Classes built on this one make their own places.
  if (!voll || typeid(*this) != typeid(TSAsb_typAhzg)) return;

  erzeugePlaetze(name, Klassenname, Klassenindex, Merkmale);
}

std::span<const TPlatzregel> TSAsb_typAhzg::Platzregeln() const { return SASBTypAHzgPlaetze; }

void TSAsb_typAhzg::setzekomponenten() {
  Wetterkomponente = platz(SBHPlatzWetter);
  m_verbraucher = platz(SBHPlatzVerbraucher);
  m_heizwaerme = platz(SBHPlatzHeizwaerme);
  m_feld = platz(SBHPlatzKollektorfeld);
  m_speicher = platz(SBHPlatzSpeicher);
  m_kessel = platz(SBHPlatzKessel);
  m_heizkreis = platz(SBHPlatzHeizkreis);
  m_puffer = platz(SBHPlatzPuffer);
  m_pool = platz(SBHPlatzSchwimmbad);
  m_wt = platz(SBHPlatzWaermetauscher);
  uebernimmNachheizung();

  SetzeWarmwasservorgaben(m_verbraucher, m_verbraucherEinstellung, m_speicher);
  if (m_puffer != nullptr) {
    TWWSpeicherVorgabe vorgabe{};
    vorgabe.Name = "P";
    m_puffer->setparams(&vorgabe);
  }
  // The store first, then the buffer, both directly; the pool through the
  // field's own exchanger.
  BindeFeldMitPool(m_feld, {"WW-Speicher", "Hzg-Pufferspeicher"}, m_anbindungen, m_feldkonfig);
  BindePoolwaermetauscher(m_wt, m_wtParameter);
}

bool TSAsb_typAhzg::vollstaendig() const {
  for (const TAbstractKomp* k : {Wetterkomponente, m_verbraucher, m_heizwaerme, m_feld, m_speicher, m_kessel,
                                 m_heizkreis, m_puffer, m_pool, m_wt})
    if (k == nullptr) return false;
  return true;
}

// A place left empty stops the run here with the missing class named; the
// heat demand takes measured hourly values from the system's import.
void TSAsb_typAhzg::vorausrechne(void* daten, bool& bereit, void*) {
  bereit = BereiteHeizungspoolVor(*this, Wetterkomponente, m_heizwaerme, m_verbraucher, daten, m_wetter);
  if (!bereit) return;
  m_feldkonfig = TKollektorfeldSBKonfig{};
  m_feldkonfig.Wetter = &m_wetter;
  m_feld->setparams(&m_feldkonfig);
  m_feld->vorausrechne(daten, bereit, nullptr);
  if (bereit) m_pool->vorausrechne(&m_wetter, bereit, nullptr);
}

void TSAsb_typAhzg::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSASB_typAhzg: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  m_schritt.LetzteMinute = -100;
  TWWSpeicherEckwerte speicherwerte;
  RichteWetterUndVerbraucherEin(*this, *Wetterkomponente, m_wetter, *m_verbraucher, m_verbraucherAuslegung,
                                *m_speicher, speicherwerte, m_parameter.TUmgebung, voll);
  m_zirkulation = m_verbraucherAuslegung.Zirkulation;
  RichteHeizungEin(*m_heizwaerme, m_heizdaten, *m_heizkreis, m_heizkreisAuslegung, voll);
  m_parameter.Heizkreisflag1 = m_heizkreisAuslegung.NTAktiv;
  m_parameter.Heizkreisflag2 = m_heizkreisAuslegung.HTAktiv;

  m_kollektorflaeche = 0.0;
  m_feld->initrechne(voll, &m_kollektorflaeche);
  const TPoolkreisAuslegung poolkreis = RichtePoolkreisEin(*m_pool, *m_wt, m_start, m_wtStart, voll);
  m_parameter.Nachheizung = m_start.nachheizungAktiv;
  m_poolStrom = poolkreis.Massenstrom;

  // The boiler sizes itself for hot water and the building's heat load;
  // it feeds the store's and the pool's loops.
  m_speicherStrom = RichteHeizkesselEin(*this, *m_kessel, m_kesselAuslegung, m_verbraucherAuslegung,
                                        speicherwerte.Volumen, m_heizdaten.Normwaermestrombedarf, m_brennstoff, voll,
                                        m_poolStrom)
                        .Massenstrom;
  m_parameter.Lanze = RichteSpeicherEin(*m_speicher, m_speicherAuslegung, m_zirkulation, m_verbraucherAuslegung,
                                        m_kollektorflaeche, voll);
  m_pufferAuslegung = TWWSpeicherAnlagendaten{};
  m_pufferAuslegung.Kollektorflaeche = m_kollektorflaeche;
  m_puffer->initrechne(voll, &m_pufferAuslegung);

  TSystemdaten& block = Systemdatenblock();
  block.DienstWW = 1;
  block.DienstHzg = m_parameter.Heizkreisflag1 != 0 || m_parameter.Heizkreisflag2 != 0 ? 1 : 0;
  block.DienstSB = 1;
  SetzeMenueflags(*m_wt, m_parameter.Nachheizung);
  TStdSA::initrechne(voll, daten);
  if (voll) starteSchrittsaetze();
}

// From rest: nothing released, nobody asks for boiler heat, the boiler at
// 40 °C and off, the tanks' collector sensors reading hot, the pool at its
// start temperature.
void TSAsb_typAhzg::starteSchrittsaetze() {
  m_schritt.Feld = TKollektorfeldSBDaten{};
  for (TWWSpeicherRechendaten* t : {&m_schritt.Speicher, &m_schritt.Puffer}) {
    *t = TWWSpeicherRechendaten{};
    SetzeTankZurueck(*t);
  }
  m_schritt.Kessel = TKesselSchritt{};
  SetzeKesselZurueck(m_schritt.Kessel);
  m_schritt.Heizbedarf = Heizbedarfsschritt{};
  m_schritt.Heizkreis = Heizkreisschnittstelle{};
  m_schritt.WT = TexternerWTSchritt{};
  StartePoolsatz(m_schritt.Pool, m_start);
}

// The pool's and the total fraction always, as the system always counts
// the pool's heat.
void TSAsb_typAhzg::getmaininfo(TMainInfo& info) {
  if (m_feld != nullptr) m_feld->getmaininfo(info);
  const auto quotient = [this](size_t i, double& ziel) {
    const Ergrec& e = *m_ergrecs[i];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  quotient(ErgDeckungWW, info.DeckungWW);
  quotient(ErgDeckungGes, info.DeckungGes);
  quotient(ErgDeckungHzg, info.DeckungHzg);
  quotient(ErgDeckungSB, info.DeckungSB);
  quotient(ErgNutzungsgrad, info.Nutzungsgrad);
  info.ESolarWW = m_ergrecs[ErgSolarWW]->Jahr;
  info.ESolarHzg = m_ergrecs[ErgSolarHzg]->Jahr;
  const TSystemdaten& block = Systemdatenblock();
  TrageEinsparungEin(info, *m_ergrecs[ErgEinsparung], m_brennstoff,
                     info.ESolarWW + info.ESolarHzg + m_ergrecs[ErgSolarSB]->Jahr,
                     Einsparungsheizwert(block, m_brennstoff), block);
  info.CO2Einsparung = m_ergrecs[ErgCO2]->Jahr;
  info.TrennungWW_hzg_nichtmgl = false;
  info.PufferSpohne = false;
  info.Heizungohne = false;
  info.WWSp2ohne = true;
  info.Warmwasservorrang = m_parameter.WWVorrang != 0;
  info.Speicherumschichtung = false;
  info.Nachheizungohne = !mitNachheizung();
  info.mitDeckungSB = mitNachheizung();
  info.WWBereitschaftsspeicherohne = false;
  for (TAbstractKomp* k : {m_verbraucher, m_heizwaerme, m_heizkreis, Wetterkomponente, m_kessel})
    if (k != nullptr) k->getmaininfo(info);
  SpeicherMainInfo(m_speicher, info);
  for (TAbstractKomp* k : {m_puffer, m_pool})
    if (k != nullptr) k->getmaininfo(info);
  TStdSA::getmaininfo(info);
}

// The field's three connections, the boiler and the store's element feed
// store, buffer and pool; out go hot water, circulation, the heating
// circuits' heat, the losses of store and buffer and what the two streams
// brought into the pool.
void TSAsb_typAhzg::bilanzpruefen(void* daten) {
  PruefeAnlagenbilanz(*this, daten, [this](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    satz.Einstrahlung = wert("G Bezug, Versch.");
    satz.Kollektorkreiswaerme = wert("E-KK WW") + wert("E-KK Hzg") + wert("E-KK->SB");
    satz.Kollektornutzungsgrad = wert("Nutz Koll");
    PruefeSpeicherbilanz(satz, wert, m_brennstoff);
    SchliesseHeizspeicherbilanz(satz, wert);
    SchliesseBilanzMitPool(satz, wert);
  });
}

void TSAsb_typAhzg::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung,
                      _("Solaranlage mit bivalenten Warmwasserspeicher zur Trinkwarmwasserbereitung, einem "
                        "Heizungspufferspeicher zur HeizungsunterstuEtzung und einer weiteren Anbindung zur "
                        "SchwimmbaderwaErmung."),
                      bericht);
}

// The load dialog takes the picture of the scheme code.
bool TSAsb_typAhzg::getladeinfoZeile(Ladeinfo& info) {
  // A manufacturer's class around this one has set its own code.
  if (typeid(*this) == typeid(TSAsb_typAhzg) && GleichOhneGross(Kennung.Klassenname.str(), Klassenname)) {
    Kennung.BildnameFest = 0;
    Kennung.Typ = SASBTypAHzgKennung(m_parameter.Lanze != 0, Kennung.Hersteller.str(), Kennung.Typ.str());
  }
  return TStdSA::getladeinfoZeile(info);
}
