// One apartment's transfer station: its places, the exchange with its group,
// the sizing of its heater and the time step.
#include "plugins/presetlib/wwetage.h"

#include <cstring>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/presetlib/wwrechnung.h"
#include "plugins/solarbasis/kollektorfunktionen.h"

namespace {

constexpr int32_t Klassenindex = 13;  // row of presetlib's class table
constexpr uint8_t DatenIdKessel = 4;
constexpr uint8_t DatenIdTagesvolumen = 12;
constexpr const char* Detailschluessel = "TWW";

constexpr double Zapfsekunden = 7200.0;          // a day's volume drawn as if in two hours [s]
constexpr double Auslegungskaltwasser = 10.0;    // cold water of the heater's design [°C]
constexpr double Kesselspreizung = 10.0;         // spread of the heater's design flow [K]

enum : size_t { ErgLieferung };

}  // namespace

TAbstractKomp* TWW_Etage::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

std::span<const TPlatzregel> TWW_Etage::Platzregeln() const { return WWEtagePlaetze; }

void TWW_Etage::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                     int32_t y) {
  TStdKomp::init(voll, name, fenster, owner, x, y);
  m_verbraucher = m_kessel = nullptr;
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  Ergebnisregistrierung(m_ergrecs)(1, ErgrecImmerAusgeben, N_("E-Wohnung-Solar-Geliefert"), "E-solar-geliefert", 0);
  RegistriereSchrittzustand(&m_schnittstelle, sizeof m_schnittstelle);
  RegistriereSchrittzustand(&m_kesselSchritt, sizeof m_kesselSchritt);
  if (!voll) return;

  Kennung.Name = name;
  Kennung.Klassengruppe = "trinkwasseretage";
  Kennung.Klassenname = "TWW_etage";
  Kennung.Klassenindex = Klassenindex;
  for (const TPlatzregel& p : WWEtagePlaetze) erzeugeNaechstenPlatz(p.Name);
  setzekomponenten();
  if (m_kessel == nullptr) return;
  TAbstractKomp* kessel = m_kessel;
  ersetzeAusDateiMitMeldung(kessel, Pfade().Komponentenpfad + UnterOrdner().KesselOrdner + EtagenkesselDatei, false);
  setzekomponenten();
}

void TWW_Etage::setzekomponenten() {
  m_verbraucher = platz(EtagePlatzVerbraucher);
  m_kessel = platz(EtagePlatzKessel);
  if (m_verbraucher != nullptr) {
    // The apartment has no circulation; its consumer models the cold water.
    m_einstellung = TWWVerbraucherEinstellung{};
    m_einstellung.KeineZirkulation = 1;
    m_einstellung.mitKW = 1;
    m_verbraucher->setparams(&m_einstellung);
    m_verbraucher->setDetailschluessel(Detailschluessel);
    ErgrecNamenMitDetail(*m_verbraucher);
  }
  if (m_kessel != nullptr) {
    m_kessel->setAnzeigename("DL=1");
    m_kessel->setDetailschluessel(Detailschluessel);
    ErgrecNamenMitDetail(*m_kessel);
  }
}

void TWW_Etage::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                      TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  setzekomponenten();
}

void TWW_Etage::geturkompdata(uint8_t id, void* daten) {
  if (id == DatenIdKessel) {
    if (m_kessel != nullptr) m_kessel->geturkompdata(id, daten);
  } else if (id == DatenIdTagesvolumen && daten != nullptr) {
    std::memcpy(daten, &m_tagesvolumen, sizeof m_tagesvolumen);
  }
}

void TWW_Etage::setparams(TSatz daten) { empfangeSatz<int32_t>(daten); }

void TWW_Etage::getmaininfo(TMainInfo& info) {
  if (m_verbraucher != nullptr) m_verbraucher->getmaininfo(info);
  if (m_kessel != nullptr) m_kessel->getmaininfo(info);
}

void TWW_Etage::vorausrechne(void* daten, bool& bereit, void*) {
  if (m_verbraucher != nullptr) m_verbraucher->vorausrechne(daten, bereit, nullptr);
}

void TWW_Etage::initrechne(bool voll, void* daten) {
  if (daten == nullptr) return;
  auto& a = *static_cast<TWWEtageAuslegung*>(daten);
  TStdKomp::initrechne(voll, daten);
  m_umgebung = a.Umgebungstemperatur;
  m_auslegung = TWWAuslegung{};
  m_auslegung.Umgebungstemperatur = m_umgebung;
  if (m_verbraucher != nullptr) m_verbraucher->initrechne(voll, &m_auslegung);
  m_tagesvolumen = m_auslegung.Tagesvolumen;

  // The consumer reports its volumes in m³; the design counts litres (kg).
  const double mittlererZapfstrom = m_tagesvolumen * 1000.0 / Zapfsekunden;  // [kg/s]
  const double auslegungsleistung = WWAuslegungsleistung(m_tagesvolumen * 1000.0);  // [W]

  // The heater lifts the largest day's draw from cold water to the set
  // temperature within the design time.
  const double leistung = m_auslegung.MaxTagesvolumen * 1000.0 / Zapfsekunden * WasserWaermekapazitaet *
                          (m_auslegung.Solltemperatur - Auslegungskaltwasser);  // [W]
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung2 = leistung;
  m_kesselAuslegung.Volumenstrom = leistung / WasserWaermekapazitaet / Kesselspreizung;
  if (m_kessel != nullptr) m_kessel->initrechne(voll, &m_kesselAuslegung);

  a.MittlererZapfstrom = mittlererZapfstrom;
  a.Auslegungsleistung = auslegungsleistung;
  if (voll) {
    m_schnittstelle = TWWSchnittstelle{};
    // The heater starts cold at the room's 20 °C, not at 0 °C: the year's
    // first draw would otherwise see ice-cold water and count negative heat.
    m_kesselSchritt = TKesselSchritt{};
    m_kesselSchritt.TVorlauf = 20.0;
    m_kesselSchritt.Solltemperatur = 20.0;
  }
}

void TWW_Etage::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr || m_verbraucher == nullptr || m_kessel == nullptr) return;
  auto& r = *static_cast<TWWEtageSchritt*>(schritt);
  TWWSchnittstelle& s = m_schnittstelle;
  TKesselSchritt& k = m_kesselSchritt;

  // The consumer draws at the heater's outlet of the last step, mixing
  // within limit A while the heater's time program lets it run.
  s.Umgebungstemperatur = m_umgebung;
  s.Vorlauftemperatur = k.TVorlauf;
  s.MischgrenzeA = k.Betriebstag;
  m_verbraucher->rechne(zeit, &s);
  r.Kaltwassertemperatur = s.Kaltwassertemperatur;

  // The heater fires only when the supply line is colder than the set
  // temperature, at its fixed efficiency.
  k.Heiztag = 0;
  k.TRuecklauf = r.Vorlauftemperatur;
  k.Anforderung = r.Vorlauftemperatur < s.Solltemperatur ? 1 : 0;
  k.Solltemperatur = s.Solltemperatur;
  k.Volumenstrom = s.Zapfstrom;
  m_kessel->rechne(zeit, &k);

  r.Zapfstrom = s.Zapfstrom;
  r.Lieferleistung = s.Zapfstrom * WasserWaermekapazitaet * (r.Vorlauftemperatur - r.Kaltwassertemperatur);
  r.Heizwaerme = k.Brennerwaerme;
  // A heater without efficiency burns nothing that could be counted.
  r.Brennstoffleistung = k.Nutzungsgrad != 0.0 ? k.Brennerwaerme / k.Nutzungsgrad : 0.0;
  r.Nutzleistung = s.Lieferleistung;
  r.Bedarfsleistung = s.Bedarfsleistung;
  if (!m_ergrecs.empty()) m_ergrecs[ErgLieferung]->Wert = r.Lieferleistung;
}

void TWW_Etage::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("TTrinkWWEtagedlg", *this, code, daten);
  if (code % DialogParameterGeaendert != DialogOK) return;
  TPunkt ende;
  initpaint({Kennung.ZeichenX, Kennung.ZeichenY}, ende, true);
}
