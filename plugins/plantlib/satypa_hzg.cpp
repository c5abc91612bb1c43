// The type-A system with space heating as a component: creation of its eight
// places, binding, defaults and the exchange ids.
#include "plugins/plantlib/satypa_hzg.h"

#include <cstring>
#include <typeinfo>

#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/wwspeicherdaten.h"

namespace {

constexpr int32_t Klassenindex = 2;  // row of plantlib's class table
constexpr const char* Merkmale = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0";
// The heating buffer's detail key: its results carry it as their suffix.
constexpr const char* PufferDetail = "P";

constexpr uint8_t DatenIdRaumtemperatur = 26;

}  // namespace

TAbstractKomp* TSAtypA_Hzg::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

void TSAtypA_Hzg::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                       int32_t x, int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  // The places are gone (a load fills them anew); so are the bindings.
  Wetterkomponente = m_verbraucher = m_heizwaerme = m_kollektorfeld = m_speicher = m_kessel = m_heizkreis =
      m_puffer = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  const auto ergebnis = [this](int32_t art, const char* langname, const char* kurzname) {
    fuegeErgebnisHinzu(m_ergrecs, art, ErgrecImmerAusgeben, _(langname), kurzname, 0);
  };
  ergebnis(6, "Einsparung HeizoEl", "Einsp. HeizoEl");
  ergebnis(10, "Vermiedene CO2-Emissionen", "Verm. CO2-Emissionen");
  ergebnis(5, "Deckungsanteil Warmwasser", "Deckung WW");
  ergebnis(5, "Deckungsanteil Heizung", "Deckung Hzg");
  ergebnis(5, "Deckung Gesamt", "Deckung Ges.");
  ergebnis(5, "Systemnutzungsgrad", "Nutzungsgrad");
  ergebnis(1, "Energie Solarsystem an Warmwasser", "E Solar WW");
  ergebnis(1, "Energie Solarsystem an Heizung", "E Solar Hzg");
  ergebnis(1, "Energie Kessel an Warmwasser", "E-Kess WW");
  ergebnis(1, "Energie Kessel an Heizung", "E-Kess Hzg");
  ergebnis(1, "Energie Zusatzheizung", "E-ZusatzHzg");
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
  // The buffer's results carry its detail key; it shows the firm's tanks.
  if (m_puffer != nullptr) {
    TWWSpeicherVorgabe vorgabe{};
    vorgabe.Name = PufferDetail;
    m_puffer->setparams(&vorgabe);
    std::string filter;
    getFirmenkennungFilter(filter);
    m_puffer->setAnzeigename(filter);
  }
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
  const auto quotient = [this](TErgebnis i, double& ziel) {
    const Ergrec& e = *m_ergrecs[i];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  quotient(ErgDeckungWW, info.DeckungWW);
  quotient(ErgDeckungGesamt, info.DeckungGes);
  quotient(ErgDeckungHzg, info.DeckungHzg);
  quotient(ErgNutzungsgrad, info.Nutzungsgrad);
  info.ESolarWW = m_ergrecs[ErgSolarWW]->Jahr;
  info.ESolarHzg = m_ergrecs[ErgSolarHzg]->Jahr;
  // Result 0 carries the chosen fuel's name from initrechne on.
  info.BrennstoffEinsparung = m_ergrecs[ErgEinsparung]->Jahr;
  info.CO2Einsparung = m_ergrecs[ErgCO2]->Jahr;

  info.TrennungWW_hzg_nichtmgl = false;
  info.PufferSpohne = false;
  info.Heizungohne = false;
  info.WWSp2ohne = true;
  info.Warmwasservorrang = m_parameter.WWVorrang != 0;
  info.Speicherumschichtung = false;
  info.SBTyp = 0;
  info.Nachheizungohne = false;
  info.WWBereitschaftsspeicherohne = false;

  for (TAbstractKomp* k :
       {m_kollektorfeld, m_verbraucher, m_heizwaerme, m_heizkreis, Wetterkomponente, m_kessel, m_speicher, m_puffer})
    if (k != nullptr) k->getmaininfo(info);
  if (info.EHeizstab != -1.0) info.WWSpHeizstab = true;
  if (m_speicher != nullptr && m_puffer != nullptr) {
    const TErgrecListe& speicher = m_speicher->getErgrecListe();
    const TErgrecListe& puffer = m_puffer->getErgrecListe();
    if (!speicher.empty() && !puffer.empty()) info.ESpeicherverluste = speicher.front()->Jahr + puffer.front()->Jahr;
  }
  TStdSA::getmaininfo(info);
}

void TSAtypA_Hzg::vorausrechne(void* daten, bool& bereit, void*) {
  if (!MeldeLeerenPlatz(*this) ||
      !BereiteWetterVor(*Wetterkomponente, daten, &Systemdatenblock().Datenimport, m_wetter)) {
    bereit = false;
    return;
  }
  m_heizwaerme->setparams(&m_wetter);
  m_heizwaerme->vorausrechne(daten, bereit, nullptr);
  if (!bereit) return;
  m_verbraucher->vorausrechne(daten, bereit, &Systemdatenblock().Datenimport);
  if (!bereit) return;
  // Both heat exchangers of an old file are removed; none is ever made.
  m_feldkonfig = TKollektorfeld2WTKonfig{};
  m_feldkonfig.Wetter = &m_wetter;
  m_feldkonfig.WTOptionWW = WTOptionOhne;
  m_feldkonfig.WTOptionHzg = WTOptionOhne;
  m_kollektorfeld->setparams(&m_feldkonfig);
  m_kollektorfeld->vorausrechne(daten, bereit, nullptr);
}
