// The hot-water and pool system as a component: its places and their
// binding, its scheme code, defaults, the preparation and set-up of a run,
// the annual summary, the balance check and the report.
#include "plugins/poollib/sasb_typa.h"

#include <cstring>
#include <typeinfo>

#include "foundation/anlagen/assistentdaten.h"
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
#include "plugins/plantlib/satypa.h"
#include "plugins/poollib/poolanlage.h"
#include "plugins/poollib/schwimmbad.h"

namespace {

constexpr int32_t Klassenindex = 4;  // row of poollib's class table
constexpr const char* Klassenname = "TSASB_typA";
constexpr const char* Merkmale = "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=1;Puffer=0";

constexpr THerstellercode Codes[] = {
    {"Dressel & CO", TCodeRegel::Fest, "DRE B1"},  {"Marbeck International KG", TCodeRegel::Fest, "Marbeck B1"},
    {"Bramwick", TCodeRegel::Fest, "BRA B1"},      {"Solvinor", TCodeRegel::Fest, "SVN B1"},
    {"Lucchena", TCodeRegel::Fest, "LCA B1"},      {"Quentra", TCodeRegel::Fest, "QTR B1"},
    {"Dovrane", TCodeRegel::Fest, "DOV B1"},       {"Gavor BT", TCodeRegel::Fest, "GAV B1"},
};

}  // namespace

std::string SASBTypAKennung(bool lanze, const std::string& hersteller, const std::string& bisher) {
  return PoolanlagenKennung("B1", "B1.1", Codes, lanze, hersteller, bisher);
}

void TSASB_typA::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                      int32_t x, int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  Wetterkomponente = m_verbraucher = m_feld = m_speicher = m_kessel = m_pool = m_wt = nullptr;
  bindeParameter();
  const auto ergebnis = [this](int32_t art, const std::string& lang, const char* kurz) {
    fuegeErgebnisHinzu(m_ergrecs, art, ErgrecImmerAusgeben, lang, kurz, 0);
  };
  ergebnis(6, _("Einsparung HeizoEl"), N_("Einsp. HeizoEl"));
  ergebnis(10, _("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"));
  ergebnis(5, _("Deckungsanteil Warmwasser"), N_("Deckung WW"));
  ergebnis(5, _("Systemnutzungsgrad"), N_("Nutzungsgrad"));
  ergebnis(1, _("Energie Solarsystem an Warmwasser"), N_("E Solar WW"));
  ergebnis(1, _("Energie Solarsystem an Schwimmbad"), N_("E-SB Solar"));
  ergebnis(5, _("Deckungsanteil Schwimmbad"), N_("Deckung-SB"));
  ergebnis(5, _("Deckung Gesamt"), N_("Deckung Ges."));
  ergebnis(1, _("Energie Zusatzheizung"), N_("E-ZusatzHzg"));
  ergebnis(1, _("Nachheizung an Schwimmbad"), N_("Nachheizung an Schwimmbad"));
  ergebnis(1, _("Nachheizung an Warmwasser"), N_("Nachheizung an Warmwasser"));
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  // Classes built on this one make their own places.
  if (!voll || typeid(*this) != typeid(TSASB_typA)) return;

  erzeugePlaetze(name, Klassenname, Klassenindex, Merkmale);
}

std::span<const TPlatzregel> TSASB_typA::Platzregeln() const { return SASBTypAPlaetze; }

void TSASB_typA::setzekomponenten() {
  Wetterkomponente = platz(SBAPlatzWetter);
  m_verbraucher = platz(SBAPlatzVerbraucher);
  m_feld = platz(SBAPlatzKollektorfeld);
  m_speicher = platz(SBAPlatzSpeicher);
  m_kessel = platz(SBAPlatzKessel);
  m_pool = platz(SBAPlatzSchwimmbad);
  m_wt = platz(SBAPlatzWaermetauscher);
  uebernimmNachheizung();

  BindeWarmwasserteil(*this, m_verbraucher, m_verbraucherEinstellung, m_speicher);
  // The store first, directly; the pool through the field's own exchanger.
  BindeFeldMitPool(m_feld, {"WW-Speicher"}, m_anbindungen, m_feldkonfig);
  BindePoolwaermetauscher(m_wt, m_wtParameter);
}

bool TSASB_typA::vollstaendig() const {
  return Wetterkomponente != nullptr && m_verbraucher != nullptr && m_feld != nullptr && m_speicher != nullptr &&
         m_kessel != nullptr && m_pool != nullptr && m_wt != nullptr;
}

// A place left empty stops the run here with the missing class named.
void TSASB_typA::vorausrechne(void* daten, bool& bereit, void*) {
  BereiteWarmwasseranlageVor(*this, Wetterkomponente, m_verbraucher, daten, bereit, m_wetter);
  if (!bereit) return;
  m_feldkonfig = TKollektorfeldSBKonfig{};
  m_feldkonfig.Wetter = &m_wetter;
  m_feld->setparams(&m_feldkonfig);
  m_feld->vorausrechne(daten, bereit, nullptr);
  if (bereit) m_pool->vorausrechne(&m_wetter, bereit, nullptr);
}

void TSASB_typA::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSASB_typA: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  m_schritt.LetzteMinute = -100;
  TWWSpeicherEckwerte speicherwerte;
  RichteWetterUndVerbraucherEin(*this, *Wetterkomponente, m_wetter, *m_verbraucher, m_verbraucherAuslegung,
                                *m_speicher, speicherwerte, m_parameter.TUmgebung, voll);
  m_zirkulation = m_verbraucherAuslegung.Zirkulation;
  m_kollektorflaeche = 0.0;
  m_feld->initrechne(voll, &m_kollektorflaeche);

  const TPoolkreisAuslegung poolkreis = RichtePoolkreisEin(*m_pool, *m_wt, m_start, m_wtStart, voll);
  m_parameter.Nachheizung = m_start.nachheizungAktiv;
  const double poolleistung = poolkreis.Leistung;
  m_poolStrom = poolkreis.Massenstrom;

  const TZusatzkreisAuslegung speicherkreis = AuslegeZusatzkreis(
      m_verbraucherAuslegung.MaxTagesvolumen, m_verbraucherAuslegung.Solltemperatur, speicherwerte.Volumen);
  m_speicherStrom = speicherkreis.Massenstrom;
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung1 = mitNachheizung() ? poolleistung : 0.0;
  m_kesselAuslegung.Leistung2 = speicherkreis.Leistung;
  m_kesselAuslegung.Volumenstrom = m_speicherStrom + m_poolStrom;
  m_kessel->initrechne(voll, &m_kesselAuslegung);

  TSystemdaten& block = Systemdatenblock();
  m_brennstoff = block.Referenzflag != 0 ? block.Referenzbrennstoff : m_kesselAuslegung.Brennstoff;
  BenenneEinsparung(*m_ergrecs[ErgEinsparung], m_brennstoff);
  m_parameter.Lanze = RichteSpeicherEin(*m_speicher, m_speicherAuslegung, m_zirkulation, m_verbraucherAuslegung,
                                        m_kollektorflaeche, voll);
  block.DienstWW = 1;
  block.DienstSB = 1;
  SetzeMenueflags(*m_wt, m_parameter.Nachheizung);
  TStdSA::initrechne(voll, daten);
  if (voll) starteSchrittsaetze();
}

// From rest: nothing released, the boiler cold, off and asked for nothing,
// the pool at its start temperature.
void TSASB_typA::starteSchrittsaetze() {
  m_schritt.Feld = TKollektorfeldSBDaten{};
  TWWSpeicherRechendaten& s = m_schritt.Speicher;
  s = TWWSpeicherRechendaten{};
  s.SolarRuecklaufKorrigiert = 20.0;
  s.NHRuecklauf = 20.0;
  s.WWAustritt = 20.0;
  s.NHAnforderung = -100.0;
  s.Kollektorbezugstemperatur = 100.0;
  m_schritt.Kessel = TKesselSchritt{};
  m_schritt.Kessel.Solltemperatur = 20.0;
  m_schritt.Kessel.TVorlauf = 20.0;
  m_schritt.WT = TexternerWTSchritt{};
  StartePoolsatz(m_schritt.Pool, m_start);
}

void TSASB_typA::getmaininfo(TMainInfo& info) {
  const auto quotient = [](const Ergrec& e, double& ziel) {
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  quotient(*m_ergrecs[ErgDeckungWW], info.DeckungWW);
  quotient(*m_ergrecs[ErgNutzungsgrad], info.Nutzungsgrad);
  const TSystemdaten& block = Systemdatenblock();
  TrageEinsparungEin(info, *m_ergrecs[ErgEinsparung], m_brennstoff,
                     m_ergrecs[ErgSolarWW]->Jahr + m_ergrecs[ErgSolarSB]->Jahr,
                     Einsparungsheizwert(block, m_brennstoff), block);
  info.CO2Einsparung = m_ergrecs[ErgCO2]->Jahr;
  if (mitNachheizung()) {
    quotient(*m_ergrecs[ErgDeckungSB], info.DeckungSB);
    quotient(*m_ergrecs[ErgDeckungGes], info.DeckungGes);
  }
  SetzeTypAMerkmale(info);
  info.Nachheizungohne = !mitNachheizung();
  info.mitDeckungSB = mitNachheizung();
  for (TAbstractKomp* k : {m_pool, m_feld, m_verbraucher, Wetterkomponente, m_kessel})
    if (k != nullptr) k->getmaininfo(info);
  SpeicherMainInfo(m_speicher, info);
  TStdSA::getmaininfo(info);
}

// The field's two connections, the boiler and the store's element feed the
// store and the pool; the store gives hot water, circulation and its
// losses, the pool keeps what the two streams brought it.
void TSASB_typA::bilanzpruefen(void* daten) {
  PruefeAnlagenbilanz(*this, daten, [this](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    satz.Einstrahlung = wert("G Bezug, Versch.");
    satz.Kollektorkreiswaerme = wert("E-KK->SP") + wert("E-KK->SB");
    satz.Kollektornutzungsgrad = wert("Nutz Koll");
    PruefeSpeicherbilanz(satz, wert, m_brennstoff);
    SchliesseBilanzMitPool(satz, wert);
    satz.Deckungsanteil = wert("Deckung Ges.");
  });
}

void TSASB_typA::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung,
                      _("Solaranlage mit bivalenten Warmwasserspeicher zur Trinkwarmwasserbereitung und einer "
                        "zusaEtzlichen Kollektorkreisanbindung zur SchwimmbaderwaErmung."),
                      bericht);
}

// The load dialog takes the picture of the scheme code.
void TSASB_typA::setzeTypkennung() {
  Kennung.BildnameFest = 0;
  Kennung.Typ = SASBTypAKennung(m_parameter.Lanze != 0, Kennung.Hersteller.str(), Kennung.Typ.str());
}

bool TSASB_typA::getladeinfoZeile(Ladeinfo& info) {
  // A manufacturer's class around this one has set its own code.
  if (typeid(*this) == typeid(TSASB_typA) && GleichOhneGross(Kennung.Klassenname.str(), Klassenname))
    setzeTypkennung();
  return TStdSA::getladeinfoZeile(info);
}
