// The buffer-store system with fresh-water station and a pool as a
// component: its places and their binding, defaults, the preparation and
// set-up of a run, the energy balance, the annual summary, the balance
// check and the scheme code.
#include "plugins/poollib/sasbkombipufferfwwstation.h"

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/speicherkorrektur.h"
#include "plugins/basis/verwaltungsflags.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/sakombipufferfwwstation.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypaow.h"
#include "plugins/poollib/poolanlage.h"
#include "plugins/poollib/schwimmbad.h"
#include "plugins/poollib/warmwasserpool.h"

namespace {

// Readers look for "SB=1"; the string keeps the buffer systems' "SB=0" too.
constexpr const char* Merkmale = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1;SB=1";
constexpr const char* Firma = "Standard";
constexpr const char* Ventrix = "Ventrix";
constexpr const char* Marbeck = "Marbeck International KG";
constexpr uint8_t DatenIdKreisvorgaben = 2;  // the solar circuit takes its defaults

}  // namespace

static_assert(offsetof(TSASBKombiPufferFWWStationdata, Umgebungstemperatur) == PufferblockRaumtemperatur);

std::string TSASBKombiPufferFWWStation::Kennung18(const std::string& hersteller) {
  return GleichOhneGross(hersteller, Ventrix) ? "VTX B18" : "B18";
}

bool TSASBKombiPufferFWWStation::istVentrix() const { return GleichOhneGross(Kennung.Hersteller.str(), Ventrix); }

void TSASBKombiPufferFWWStation::init(bool voll, const std::string& name, TFensterHandleRef fenster,
                                      TAbstractKomp* owner, int32_t x, int32_t y) {
  beginneInit(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter, &m_schritt, sizeof m_schritt);
  Solarkreis = schwimmbad = SBSKWT = SBKesselWT = nullptr;
  fuegeErgebnisseHinzu();
  if (voll) richteKennungUndPlaetzeEin(name, Klassenname(), Klassenzeile(), Firma, Merkmale);
}

void TSASBKombiPufferFWWStation::fuegeErgebnisseHinzu() {
  m_poolergebnisse = TPoolergebnisplaetze{};
  const auto ergebnis = Ergebnisregistrierung(m_ergrecs);
  ergebnis(1, ErgrecImmerAusgeben, N_("E-Solar an SB"), N_("E-Solar an Schwimmbad"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("E-Solar an Speicher"), N_("E-Solar an Speicher"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("E-SK an Speicher"), N_("E-Solarkreis an Speicher"), 0);
  ergebnis(5, ErgrecImmerAusgeben, N_("Deckungsanteil Schwimmbad"), N_("Deckung-SB"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Energie Kessel an Schwimmbad"), N_("E-Kess SB"), 0);
  // The store's collector connection starts its corrected outlet from the
  // smoothed return it is handed, and the circuit takes that return.
  m_ergKorrektur = RegistriereKorrekturinhalt(m_ergrecs);
  m_ergRuecklaufinhalt = RegistriereRuecklaufinhalt(m_ergrecs);
}

std::span<const TPlatzregel> TSASBKombiPufferFWWStation::Platzregeln() const {
  return SASBKombiPufferFWWStationPlaetze;
}

bool TSASBKombiPufferFWWStation::vollstaendig() const {
  return AllePlaetzeBesetzt(kinder()) && schwimmbad != nullptr && SBSKWT != nullptr && SBKesselWT != nullptr;
}

void TSASBKombiPufferFWWStation::setzekomponenten() {
  bindePufferplaetze();
  Solarkreis = platz(FWSBPlatzSolarkreis);
  schwimmbad = platz(FWSBPlatzSchwimmbad);
  SBSKWT = platz(FWSBPlatzSolarWT);
  SBKesselWT = platz(FWSBPlatzKesselWT);
  // The pool's auxiliary heating as the pool sets it, until a run's set-up
  // reads it from the pool's answer.
  if (const auto* pool = dynamic_cast<const TSchwimmbad*>(schwimmbad))
    m_nachheizung = pool->Parameter.mitNachheizung != 0;

  if (Solarkreis != nullptr) {
    Solarkreis->seturkompdata(DatenIdMitAnschlussrohr, nullptr);
    Solarkreis->seturkompdata(DatenIdHerstellerregelung, nullptr);
  }
  if (pufferspeicher != nullptr) richteSpeicherEin(*pufferspeicher);
  if (GleichOhneGross(Kennung.Hersteller.str(), Marbeck)) setSystemFirmenkennung(Marbeck);
  if (pufferspeicher != nullptr) setzeSpeicherfilter(*pufferspeicher);
  // The scheme shows the pictures whose connections its pipes meet.
  WaehlePufferbilder(kinder());
  BindeSolarpoolwaermetauscher(SBSKWT, m_solarWTParameter);
  BindePoolwaermetauscher(SBKesselWT, m_kesselWTParameter);
  // The circuit writes the loops' results only.
  if (Solarkreis != nullptr) {
    uint8_t aus = 0;
    Solarkreis->seturkompdata(DatenIdKreisErgebnisse, &aus);
  }
}

// The connections of the buffer systems with the heating's middle inlet.
void TSASBKombiPufferFWWStation::richteSpeicherEin(TAbstractKomp& speicher) {
  m_speicherKonfiguration = Pufferspeicheranschluesse();
  m_speicherKonfiguration.mitMitteneintritt = 1;
  RichteHeizpufferEin(speicher, m_speicherKonfiguration);
}

void TSASBKombiPufferFWWStation::setzeSpeicherfilter(TAbstractKomp& speicher) {
  std::string filter;
  getFirmenkennungFilter(filter);
  speicher.setAnzeigename(filter + Speicheroptionen);
}

void TSASBKombiPufferFWWStation::kollektorkreishinzufuegen() {
  TSolarkreisanlage::kollektorkreishinzufuegen();
  if (Solarkreis != nullptr && istVentrix()) Solarkreis->seturkompdata(DatenIdHerstellerregelung, nullptr);
}

void TSASBKombiPufferFWWStation::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus == 0) SetzeSolarpoolVorgaben(m_parameter);
  if (Solarkreis != nullptr) Solarkreis->seturkompdata(DatenIdKreisvorgaben, nullptr);
}

void TSASBKombiPufferFWWStation::showdialog(int32_t& code, void* daten) {
  oeffneSystemdialog(code, daten, DialogFWStationPool);
}

void TSASBKombiPufferFWWStation::sucheSpeicher(const Vorgabesatz& vorgabe, TKlassenSatz& klassen,
                                               TAbstractKomp*& speicher) {
  suchePufferspeicher(vorgabe, klassen, speicher, Speicheroptionen);
}

// A place left empty stops the run here with the missing class named.
void TSASBKombiPufferFWWStation::vorausrechne(void* daten, bool& bereit, void*) {
  bereit = BereitePufferanlageVor(*this, kinder(), daten, m_wetter, m_kreiskonfig);
  if (bereit) schwimmbad->vorausrechne(&m_wetter, bereit, nullptr);
}

void TSASBKombiPufferFWWStation::initrechne(bool voll, void* daten) {
  if (!PlaetzeFuerEinrichtung(vollstaendig(), Klassenname())) return;
  m_raum = m_parameter.Umgebungstemperatur;
  richteWetterEin(voll);
  RichteHeizungEin(*heizwaerme, m_heizdaten, *heizkreis, m_heizkreisAuslegung, voll);
  const double heizlast = m_heizdaten.Normwaermestrombedarf;
  setzekomponenten();
  uebernimmHeizung(m_parameter, heizlast > 0.0, m_heizkreisAuslegung);

  // The pool's charging loop heats the water from its start to its set
  // temperature in 12 hours; the solar exchanger is sized alike.
  const TPoolkreisAuslegung poolkreis =
      RichtePoolkreisEin(*schwimmbad, *SBKesselWT, m_start, m_kesselWTStart, voll, Poolspreizung());
  m_nachheizung = m_start.nachheizungAktiv != 0;
  m_poolStrom = poolkreis.Massenstrom;
  SetzeMenueflags(*SBKesselWT, m_nachheizung ? 1 : 0);

  m_kollektorflaeche = 0.0;
  Solarkreis->initrechne(voll, &m_kollektorflaeche);
  RichtePoolwaermetauscherEin(*SBSKWT, m_solarWTStart, poolkreis.Leistung, voll);

  m_stationAuslegung = TWWStationAuslegung{};
  m_stationAuslegung.Umgebungstemperatur = m_raum;
  FWstation->initrechne(voll, &m_stationAuslegung);
  const double stationslast = m_stationAuslegung.Auslegungsleistung;

  m_speicherKopplung = TSpeicher03Kopplung{};
  m_speicherKopplung.Kollektorflaeche = m_kollektorflaeche;
  m_speicherKopplung.Anlagenwert8 = stationslast;
  m_speicherKopplung.MitHeizung = heizlast > 0.0 ? 1 : 0;
  pufferspeicher->initrechne(voll, &m_speicherKopplung);

  // The store's charging loop carries the station's load over 10 K, at
  // least the store turned over in 10 hours; the boiler's loop besides it
  // the heating's and the pool's.
  m_ladestrom = TSAKombiPufferFWWstation::berechneLademassenstrom(m_speicherKopplung.Gesamtvolumen, 0.0, stationslast);
  m_kesselAuslegung = TKesselAuslegung{};
  m_kesselAuslegung.Leistung2 = stationslast;
  m_kesselAuslegung.Leistung3 = heizlast;
  m_kesselAuslegung.Vorrang = m_parameter.WWVorrang;
  m_kesselAuslegung.Volumenstromregelung = 0;
  m_kesselAuslegung.Volumenstrom = Spreizungsstrom(heizlast) + m_ladestrom + m_poolStrom;
  kessel->initrechne(voll, &m_kesselAuslegung);
  m_brennstoff = WaehlePufferbrennstoff(*this, m_kesselAuslegung.Brennstoff);

  Systemdatenblock().DienstSB = 1;
  schliesseEinrichtungAb(voll, daten, m_parameter);
  // Every run starts from rest, the full set-up's or not.
  if (!voll) setzeSchrittsaetzeZurueck();
}

// From rest: the store at 20 °C and not reheating, the boiler off at 50 °C,
// the circuit's return and both heating returns at 20 °C, the solar
// exchanger's outlet at 10 °C, the pool at its start temperature, the
// routing in store mode with its sums cleared.
void TSASBKombiPufferFWWStation::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchritt{};
  TPufferschrittsaetze& p = m_schritt.Puffer;
  StartePufferschritt(p.Speicher, p.Kessel, m_parameter.Umgebungstemperatur);
  p.Solarkreis.TRuecklauf = 20.0;
  p.Heizkreis.RuecklaufHT = p.Heizkreis.RuecklaufNT = 20.0;
  m_schritt.SolarWT.TPrimAus = 10.0;
  StartePoolsatz(m_schritt.Pool, m_start);
  StarteSolarziel(m_schritt.Ziel);
}

// Elements 1 to 6 and 69 from the circuit's loops, the store's collector
// heat as element 7 (it holds nothing of the pool's, element 39, which the
// circuit's whole heat in element 4 holds beside it), the consumers and the
// boiler as in the buffer systems, the boiler's heat to the pool taken off
// its heat to the store, and the pool's arrows.
void TSASBKombiPufferFWWStation::fuelleEnergiebilanz(TEnergiebilanz& w) {
  if (!vollstaendig())
    throw QuelException(FehlerDatenBeschaedigt, Kennung.Name.str() + ": ein Platz der Anlage ist leer");
  FuelleKreisbilanz(Solarkreis, w, [](TAbstractKomp* k, const std::string& kurzname) {
    return JahreswertVon(k, "Solarkreis", kurzname);
  });
  FuellePufferverbraucherbilanz(Kennung.Name.str(), kinder(), w);
  const auto element = [&w](int nummer) -> double& { return w[static_cast<size_t>(nummer - 1)]; };
  element(39) = m_ergrecs[m_poolergebnisse.SolarSB]->Jahr;
  element(40) = JahreswertVon(schwimmbad, "Schwimmbad", "WV-SB");
  element(41) = JahreswertVon(schwimmbad, "Schwimmbad", "E-SB Strahlung");
  element(42) =
      JahreswertVon(SBKesselWT, "Schwimmbadladekreis WaErmetauscher", KomponentenBezeichnung("E-WT", "NH-SB", 0));
  element(7) = JahreswertVon(pufferspeicher, "Pufferspeicher", NameMitDetail(*pufferspeicher, "E-Koll"));
  element(4) = element(39) + element(7) + element(6) + element(5);
  element(11) -= element(42);
}

void TSASBKombiPufferFWWStation::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  TPufferschemaregel regel = StandardPufferschemaregel();
  regel.Zusatz = PfeilregelPool;
  PfeilregelPufferanlage(schema, werte, AnlagentypNummer(Kennung.Typ.str()), regel);
}

// The pool's fraction only with its auxiliary heating; the solar heat to
// the store counts as hot water, that to the pool as the pool's.
void TSASBKombiPufferFWWStation::getmaininfo(TMainInfo& info) {
  info.ESolarWW = info.ESolarHzg = info.ESolarSB = 0.0;
  if (Solarkreis != nullptr) Solarkreis->getmaininfo(info);
  const TPoolergebnisplaetze& p = m_poolergebnisse;
  TrageSolarpoolergebnisseEin(info, m_ergrecs,
                              {PufferErgEinsparung, PufferErgCO2, PufferErgNutzungsgrad, PufferErgDeckung,
                               p.SolarSpeicher, p.SolarSB, p.DeckungSB},
                              m_nachheizung, m_brennstoff, Systemdatenblock());
  info.TrennungWW_hzg_nichtmgl = true;
  info.WWBereitschaftsspeicherohne = true;
  info.PufferSpohne = false;
  info.Heizungohne = false;
  info.WWSp2ohne = true;
  info.Warmwasservorrang = m_parameter.WWVorrang != 0;
  info.Speicherumschichtung = false;
  info.Nachheizungohne = !m_nachheizung;
  info.mitDeckungSB = m_nachheizung;
  for (TAbstractKomp* k : {FWstation, heizkreis, Wetterkomponente, heizwaerme, kessel, pufferspeicher, schwimmbad})
    if (k != nullptr) k->getmaininfo(info);
  TStdSA::getmaininfo(info);
  info.hatZwei_Kolls_OW = zweiKollektorkreisevorhanden();
}

// In came the circuit's solar heat (the system's "E-Solar"), the boiler's
// and any electric heat, less what the store kept; out went hot water,
// circulation, the heating circuits' heat, the store's losses and what the
// two streams brought into the pool.
void TSASBKombiPufferFWWStation::bilanzpruefen(void* daten) {
  PruefePufferbilanz(*this, Solarkreis, m_brennstoff, daten, "E-Solar", SchliesseBilanzMitPool);
}

// The load dialog takes the picture of the scheme code.
bool TSASBKombiPufferFWWStation::getladeinfoZeile(Ladeinfo& info) {
  Kennung.BildnameFest = 0;
  Kennung.Typ = Kennung18(Kennung.Hersteller.str());
  TStdSA::getladeinfoZeile(info);
  return true;
}
