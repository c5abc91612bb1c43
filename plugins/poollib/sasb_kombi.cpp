// The combination-store system with a pool as a component: its places and
// their binding, the preparation and set-up of a run with the pool's loop,
// the annual summary, the balance check, the scheme code and the report.
#include "plugins/poollib/sasb_kombi.h"

#include <typeinfo>

#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/anlageschreiben.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/herstellercode.h"
#include "plugins/basis/merkmale.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/verwaltungsflags.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/poollib/poolanlage.h"
#include "plugins/poollib/warmwasserpool.h"

namespace {

constexpr int32_t Klassenindex = 5;  // row of poollib's class table
constexpr const char* Klassenname = "TSASB_Kombi";
constexpr int32_t DialogDatenimport = -299;

// The scheme codes by manufacturer: of every form, then of the forms with
// a tank-in-tank store, with and without heating circuit.
constexpr THerstellercode Grundcodes[] = {
    {"Marbeck International KG", TCodeRegel::Fest, "Marbeck B5"},
    {"Ventrix", TCodeRegel::Fest, "VTX B5.2"},
    {"Gavor BT", TCodeRegel::Fest, "GAV B5"},
};
constexpr THerstellercode TankMitHeizung[] = {
    {"Dressel & CO", TCodeRegel::Fest, "DRE B5.2"}, {"Marbeck International KG", TCodeRegel::Fest, "Marbeck B5.2"},
    {"Lucchena", TCodeRegel::Fest, "LCA B5.2"},     {"Quentra", TCodeRegel::Fest, "QTR B5.2"},
    {"Dovrane", TCodeRegel::Fest, "DOV B5.2"},      {"Gavor BT", TCodeRegel::Fest, "GAV B5"},
    {"Ventrix", TCodeRegel::Fest, "VTX B5.2"},
};
constexpr THerstellercode TankOhneHeizung[] = {{"Dressel & CO", TCodeRegel::Fest, "DRE B5.3"}};

// The combination-store system's results at their places in this list.
constexpr TSASB_kombi::TPoolergebnis Kombiplatz[TSAKombi::ErgAnzahl] = {
    TSASB_kombi::SBKEinsparung,     TSASB_kombi::SBKCO2,           TSASB_kombi::SBKDeckungGes,
    TSASB_kombi::SBKDeckungWW,      TSASB_kombi::SBKDeckungHzg,    TSASB_kombi::SBKNutzungsgrad,
    TSASB_kombi::SBKSolarWW,        TSASB_kombi::SBKSolarHzg,      TSASB_kombi::SBKKesselWW,
    TSASB_kombi::SBKKesselHzg,      TSASB_kombi::SBKZusatz,        TSASB_kombi::SBKSolarKombi,
    TSASB_kombi::SBKKesselSpeicher, TSASB_kombi::SBKKesselHeizung,
};

}  // namespace

std::string SASBKombiKennung(bool tank, bool heizkreis, const std::string& hersteller, const std::string& bisher) {
  std::string typ = "B5";
  WendeHerstellercodeAn(Grundcodes, hersteller, bisher, typ);
  if (!tank && !heizkreis) {
    typ = "B5.1";
  } else if (tank && heizkreis) {
    typ = "B5.2";
    WendeHerstellercodeAn(TankMitHeizung, hersteller, bisher, typ);
  } else if (tank) {
    typ = "B5.3";
    WendeHerstellercodeAn(TankOhneHeizung, hersteller, bisher, typ);
  }
  WendeHerstellercodeAn(BisherigeHerstellercodes, hersteller, bisher, typ);
  return typ;
}

void TSASB_kombi::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                       int32_t y) {
  initKombi(voll, name, fenster, owner, x, y);
  m_poolplatz = m_wt = nullptr;
  Parameterblock = &m_block;
  Kennung.Parametergroesse = sizeof m_block;
  const auto ergebnis = [this](int32_t art, const char* lang, const char* kurz) {
    fuegeErgebnisHinzu(m_ergrecs, art, ErgrecImmerAusgeben, _(lang), kurz, 0);
  };
  ergebnis(6, N_("Einsparung HeizoEl"), N_("Einsp. HeizoEl"));
  ergebnis(10, N_("Vermiedene CO2-Emissionen"), N_("Verm. CO2-Emissionen"));
  ergebnis(5, N_("Deckung Gesamt"), N_("Deckung Ges."));
  ergebnis(5, N_("Deckungsanteil Warmwasser"), N_("Deckung WW"));
  ergebnis(5, N_("Deckungsanteil Heizung"), N_("Deckung Hzg"));
  ergebnis(5, N_("Systemnutzungsgrad"), N_("Nutzungsgrad"));
  ergebnis(1, N_("Energie Solarsystem an Warmwasser"), N_("E Solar WW"));
  ergebnis(1, N_("Energie Solarsystem an Heizung"), N_("E Solar Hzg"));
  ergebnis(1, N_("Energie Solarsystem an Schwimmbad"), N_("E-SB Solar"));
  ergebnis(1, N_("Energie Kessel an Warmwasser"), N_("E-Kess WW"));
  ergebnis(1, N_("Energie Kessel an Heizung"), N_("E-Kess Hzg"));
  ergebnis(5, N_("Deckungsanteil Schwimmbad"), N_("Deckung-SB"));
  ergebnis(1, N_("Energie Zusatzheizung"), N_("E-ZusatzHzg"));
  ergebnis(1, N_("Energie Solarsystem an Kombispeicher"), N_("E Solar Kombi"));
  ergebnis(1, N_("Energie Kessel an Speicher"), N_("E-Kessel-Speicher"));
  ergebnis(1, N_("Energie Kessel an Heizung"), N_("E-Kessel-Hzg"));
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  RegistriereSchrittzustand(&m_pool, sizeof m_pool);
  // Classes built on this one make their own identity and places.
  if (!voll || typeid(*this) != typeid(TSASB_kombi)) return;
  erzeugeKombiplaetze(name, Klassenname, Klassenindex, MerkmaleSchwimmbadKombi.data());
}

std::span<const TPlatzregel> TSASB_kombi::Platzregeln() const { return SASBKombiPlaetze; }

size_t TSASB_kombi::ergebnisplatz(TErgebnis e) const { return Kombiplatz[e]; }

TSAKombi::TKomponentenbindung TSASB_kombi::komponentenbindung() const {
  static constexpr const char* Firmen[] = {"Marbeck International KG"};
  return {Firmen, 1, "Puff=0"};
}

void TSASB_kombi::setzekomponenten() {
  TSAKombi::setzekomponenten();
  m_poolplatz = platz(SBKPlatzSchwimmbad);
  m_wt = platz(SBKPlatzWaermetauscher);
  BindeFeldMitPool(m_kollektorfeld, {"Kombispeicher"}, m_anbindungen, m_feldSBKonfig);
  BindePoolwaermetauscher(m_wt, m_wtParameter);
}

void TSASB_kombi::getparams(TSatz daten) {
  TSAKombi::getparams(daten);
  if (auto* lauf = empfangeSatz<TLaufsatz>(daten)) lauf->Weitere[1] = m_block.Nachheizung;
}

void TSASB_kombi::showdialog(int32_t& code, void* daten) {
  if (code == DialogDatenimport) {
    code = zeigeDatenimportDialog();
    return;
  }
  OeffneKomponentendialog(DialogSASBKombi, *this, code, daten);
}

void TSASB_kombi::bereiteKollektorseiteVor(void* daten, bool& bereit) {
  m_feldSBKonfig = TKollektorfeldSBKonfig{};
  m_feldSBKonfig.Wetter = &m_wetter;
  m_kollektorfeld->setparams(&m_feldSBKonfig);
  m_kollektorfeld->vorausrechne(daten, bereit, nullptr);
  if (bereit) m_poolplatz->vorausrechne(&m_wetter, bereit, nullptr);
}

void TSASB_kombi::initrechne(bool voll, void* daten) {
  if (!poolVollstaendig()) {
    DebugMeldung("TSASB_kombi: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  TSAKombi::initrechne(voll, daten);
}

void TSASB_kombi::richteKollektorseiteEin(bool voll) {
  TSAKombi::richteKollektorseiteEin(voll);
  m_poolStrom = RichtePoolkreisEin(*m_poolplatz, *m_wt, m_start, m_wtStart, voll).Massenstrom;
  m_block.Nachheizung = m_start.nachheizungAktiv;
  SetzeMenueflags(*m_wt, m_block.Nachheizung);
  Systemdatenblock().DienstSB = 1;
}

std::string TSASB_kombi::merkmaleNachEinrichtung(bool tank) const {
  std::string merkmale = Kennung.Optionen.str();
  SetzeTankmerkmal(merkmale, tank);
  return merkmale;
}

// The split follows the store, the circulation and the circuits of this
// run, so that a store changed since the last run switches the split
// records already in this one.
void TSASB_kombi::richteTrennungEin(bool tank, bool heizkreis) {
  m_trennung = KombiTrennungMoeglich(m_zirkulation != 0, tank, heizkreis, 0);
  setzeTrennungsergebnisse();
}

void TSASB_kombi::setzeSchrittsaetzeZurueck() {
  TSAKombi::setzeSchrittsaetzeZurueck();
  m_schritt.Kessel.TVorlauf = 40.0;
  m_pool.Feld = TKollektorfeldSBDaten{};
  m_pool.WT = TexternerWTSchritt{};
  StartePoolsatz(m_pool.Pool, m_start);
}

void TSASB_kombi::kurzrechne(const TSimZeit& zeit, void*) {
  if (Wetterkomponente != nullptr) Wetterkomponente->kurzrechne(zeit, m_schritt.Wetter.data());
}

// The children's parts come first (the field's with its connections'
// heats), then the split's solar heats; the pool's solar heat is the one
// the pool counted, over which the savings go.
void TSASB_kombi::getmaininfo(TMainInfo& info) {
  info.ESolarWW = info.ESolarHzg = info.ESolarSB = 0.0;
  trageQuotientEin(SBKDeckungWW, info.DeckungWW);
  trageQuotientEin(SBKDeckungGes, info.DeckungGes);
  trageQuotientEin(SBKDeckungHzg, info.DeckungHzg);
  if (mitNachheizung()) trageQuotientEin(SBKDeckungSB, info.DeckungSB);
  trageQuotientEin(SBKNutzungsgrad, info.Nutzungsgrad);
  trageKombiinfoEin(info, SBKEinsparung, SBKCO2, m_ergrecs[SBKSolarKombi]->Jahr + m_ergrecs[SBKSolarSB]->Jahr);
  info.ESolarWW = m_ergrecs[m_trennung ? SBKSolarWW : SBKSolarKombi]->Jahr;
  info.ESolarHzg = m_trennung ? m_ergrecs[SBKSolarHzg]->Jahr : 0.0;
  info.ESolarSB = m_ergrecs[SBKSolarSB]->Jahr;
  info.TrennungWW_hzg_nichtmgl = !m_trennung;
  info.Nachheizungohne = !mitNachheizung();
  info.mitDeckungSB = mitNachheizung();
  if (m_speicher != nullptr && !m_speicher->getErgrecListe().empty())
    info.ESpeicherverluste = m_speicher->getErgrecListe().front()->Jahr;
  if (m_poolplatz != nullptr) m_poolplatz->getmaininfo(info);
  TStdSA::getmaininfo(info);
}

// In: the field's two connections, the boiler and the store's element;
// out: hot water, circulation, the heating circuits, the store's losses
// and what the two streams brought into the pool.
void TSASB_kombi::bilanzpruefen(void* daten) {
  PruefeAnlagenbilanz(*this, daten, [this](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    satz.Einstrahlung = wert("G Bezug, Versch.");
    satz.Kollektorkreiswaerme = wert("E-KK->SP") + wert("E-KK->SB");
    satz.Kollektornutzungsgrad = wert("Nutz Koll");
    PruefeSpeicherbilanz(satz, wert, m_brennstoff);
    SchliesseHeizspeicherbilanz(satz, wert);
    SchliesseBilanzMitPool(satz, wert);
  });
}

void TSASB_kombi::TSSchnellauslegung(int32_t modus, void* daten) {
  if (modus == 1 || modus == 2) TSAKombi::TSSchnellauslegung(modus, daten);
}

// The load dialog takes the picture of the scheme code.
bool TSASB_kombi::getladeinfoZeile(Ladeinfo& info) {
  if (Kennung.Klassenname.bytes() == Klassenname) {
    Kennung.BildnameFest = 0;
    Kennung.Typ = SASBKombiKennung(m_block.Tank != 0, m_block.HTKreis != 0 || m_block.NTKreis != 0,
                                   Kennung.Hersteller.str(), Kennung.Typ.str());
  }
  return TStdSA::getladeinfoZeile(info);
}

void TSASB_kombi::SchreibeBericht(pugi::xml_node& bericht) {
  TAnlageSchreiben schreiber;
  schreiber.SetKnoten(bericht);
  schreiber.SetTitel(_(Kennung.Name.str().c_str()));
  schreiber.SetName(_(Kennung.Typ.str().c_str()));
  schreiber.SetHersteller(Kennung.Hersteller.str());
  schreiber.SetEinzeiler(_("Solaranlage mit Kombispeicher und einer weiteren Anbindung zur SchwimmbaderwaErmung."));
  schreiber.schreibeBildUndTitel();
}
