// The type-B system with a solar circuit: its places, firm tag and store
// filter, the circuit's part of a run, the balance over the circuit's
// loops, the scheme, the scheme code and the collector-circuit operations
// of the variant window.
#include "plugins/plantlib/satypbow.h"

#include <algorithm>
#include <typeinfo>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/satypaow.h"

namespace {

constexpr int32_t Klassenindex = 30;  // row of plantlib's class table
constexpr const char* AlterTyp = "A2-OW";  // the scheme code older files stored
constexpr const char* Firma = "Corvell GmbH";

constexpr uint8_t DatenIdKreisvorgaben = 2;  // the circuit takes its defaults
constexpr double cpWasser = 4180.0;          // [J/(kg K)]

constexpr int32_t SchemaBreite = 460;  // [px]
constexpr int32_t SchemaHoehe = 320;   // [px]

constexpr std::array<THerstellercode, 5> Herstellercodes = {{
    {"Dressel & CO", TCodeRegel::Fest, "DRE A2"},
    {"Gavor BT", TCodeRegel::Fest, "GAV A2"},
    {"Corvell GmbH", TCodeRegel::Bisher, ""},
    {"Corvell Italy", TCodeRegel::Bisher, ""},
    {"Brisset Loval", TCodeRegel::BisherWennGesetzt, ""},
}};

}  // namespace

// Both variants ask for the same store, the North American one adds only "NA=1"; setzekomponenten
// picks by localisation and hands the string to bindePlaetze.
std::string TypBOWSpeicherfilter(bool nordamerika) {
  return nordamerika ? "WTU=1;WTO=0;Brenner=0; NA=1" : "WTU=1;WTO=0;Brenner=0;";
}

// Without `voll` the basis is set up and the step state registered, but no places are made and no
// components bound.
void TSAtypB_OW::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                      int32_t y) {
  // PruefeSolarkreisbilanz asks for the circuit's heat under the short name "SK an Speicher", so
  // the two strings have to change together.
  static constexpr TWeiteresErgebnis Weitere[] = {{"SK an Speicher", "SK an Speicher"},
                                                  {"E-ZusatzHzg", "Energie Zusatzheizung"}};
  initBasis(voll, name, fenster, owner, x, y, Weitere);
  RegistriereSchrittzustand(&m_kreis, sizeof m_kreis);
  RegistriereSchrittzustand(&m_kreisRuecklauf, sizeof m_kreisRuecklauf);
  if (!voll) return;
  erzeugePlaetze(name, "Tsatypb_OW", Klassenindex);
  setzekomponenten();
}

std::span<const TPlatzregel> TSAtypB_OW::Platzregeln() const { return SATypBOWPlaetze; }

// Only mode 0 replaces the system's own parameters; a bound circuit is told to take its defaults
// in any mode.
void TSAtypB_OW::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus == 0) m_parameter = StandardTypBdata();
  if (m_kollektor != nullptr) m_kollektor->seturkompdata(DatenIdKreisvorgaben, nullptr);
}

void TSAtypB_OW::setzekomponenten() {
  // Compared in capitals, so that a manufacturer stored in another spelling of upper and lower
  // case still gets the tag exactly as `Firma` writes it.
  if (Grossbuchstaben(Kennung.Hersteller.str()) == Grossbuchstaben(Firma)) setSystemFirmenkennung(Firma);
  bindePlaetze(TypBOWSpeicherfilter(Pfade().Lokalisierung == lokNordamerika));
  // Tested only after bindePlaetze, which binds the members to the places; an empty collector
  // place ends the set-up here.
  if (m_kollektor == nullptr) return;
  // The network's results belong to systems with a network.
  uint8_t netzergebnisse = 0;
  m_kollektor->seturkompdata(DatenIdKreisErgebnisse, &netzergebnisse);
}

void TSAtypB_OW::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                       TFensterHandleRef fenster) {
  TSAtypBBasis::laden(mitUnterkomponenten, owner, puffer, fenster);
  // Replaced right after loading, because getladeinfoZeile hands the stored code to the
  // manufacturer rules as the previous one.
  if (Kennung.Typ.str() == AlterTyp) Kennung.Typ = "A2";
}

void TSAtypB_OW::getmaininfo(TMainInfo& info) {
  TSAtypBBasis::getmaininfo(info);
  geturkompdata(DatenIdEnergiebilanz, info.Energiebilanz);
  info.hatZwei_Kolls_OW = zweiKollektorkreisevorhanden();
}

// Needs a bound circuit. The record is built afresh and given the weather before both calls, since
// each receives its address; `bereit` is passed through and not set here.
void TSAtypB_OW::bereiteKollektorseiteVor(void*, bool& bereit) {
  m_kreiskonfig = TKollektorkreis06Konfig{};
  m_kreiskonfig.Wetter = &m_wetter;
  m_kollektor->setparams(&m_kreiskonfig);
  m_kollektor->vorausrechne(&m_kreiskonfig, bereit, nullptr);
}

void TSAtypB_OW::richteKollektorseiteEin(bool voll) {
  // The area goes to the circuit by address; 1.0 is what remains if the circuit writes no value of
  // its own.
  m_kollektorflaeche = 1.0;
  m_kollektor->initrechne(voll, &m_kollektorflaeche);
}

// The circuit starts with the store at its maximum, so that the loops do
// not run before the store has reported.
void TSAtypB_OW::setzeKollektorseiteZurueck() {
  m_kreis = TSolarkreisDaten{};
  m_kreis.Gesperrt = 1;
  m_kreis.PumpeEin = 1;
  m_kreisRuecklauf = 0.0;
  // Also clears the hour's energy, from which kollektorStundeGenommen subtracts.
  m_stunde = TKollektorkreis06Stunde{};
}

TKollektorseite TSAtypB_OW::kollektorMinutenschritt(const TSimZeit& zeit, const TWWSpeicherRechendaten& solar,
                                                    double raum, double, double& vorlauf, double& massenstrom) {
  TSolarkreisDaten& kreis = m_kreis;
  SetzeKreiseingaben(kreis, solar, raum);
  // Kept before the circuit computes, because `rechne` gets the whole record by address and may
  // change the return in it; nachMinutenschritt needs the temperature that was handed over.
  m_kreisRuecklauf = kreis.TRuecklauf;
  m_kollektor->rechne(zeit, &kreis);
  vorlauf = kreis.TVorlauf;
  massenstrom = kreis.Massenstrom;
  // Any flow above zero counts as running for the whole step: the share returned is 1.0 or 0.0,
  // with nothing in between.
  const bool laeuft = kreis.Massenstrom > 0.0;
  return {kreis.Einstrahlung, laeuft, laeuft ? 1.0 : 0.0};
}

// The circuit's heat counts against the return it was handed.
void TSAtypB_OW::nachMinutenschritt(const TWWSpeicherRechendaten&) {
  // Example: 60 °C flow, 40 °C handed return and 0.1 kg/s give 20 * 0.1 * 4180 = 8360 W. Without
  // flow the result is 0; a flow colder than the return makes it negative.
  m_ergrecs[ErgAnSpeicher]->Wert = (m_kreis.TVorlauf - m_kreisRuecklauf) * m_kreis.Massenstrom * cpWasser;
}

// The hourly counterpart of the minute step: the store's temperatures and its charging permission
// go in, and the values returned are read from the same record after `kurzrechne`. The record
// stays in m_stunde for kollektorStundeGenommen.
TSolarStunde TSAtypB_OW::kollektorStunde(const TSimZeit& zeit, const TWWSpeicherRechendaten& solar, double raum,
                                         double solltemperatur, double& einstrahlung) {
  TKollektorkreis06Stunde& h = m_stunde;
  h.Reserve1 = raum;
  h.TReferenz = solar.Kollektorbezugstemperatur;
  h.Reserve2 = solltemperatur;
  h.TRuecklauf = solar.SolarRuecklaufKorrigiert;
  h.TVorlauf = solar.SolarVorlauf;
  h.PumpeEin = solar.KollektorladungErlaubt;
  m_kollektor->kurzrechne(zeit, &h);
  einstrahlung = h.Einstrahlung;
  return {h.Energie, h.TVorlauf, h.TRuecklauf, h.Massenstrom};
}

void TSAtypB_OW::kollektorStundeGenommen(double genommen) {
  // Follows kollektorStunde of the same hour: of 900 offered and 600 taken, 300 stay in the record
  // and 600 are booked as heat to the store.
  m_stunde.Energie -= genommen;
  m_ergrecs[ErgAnSpeicher]->Wert = genommen;
}

void TSAtypB_OW::fuelleKollektorbilanz(TEnergiebilanz& w) { FuelleSolarkreisbilanz(m_kollektor, w); }

void TSAtypB_OW::pruefeKollektorbilanz(Bilanzpruefsatz& satz,
                                       const std::function<double(const std::string&)>& wert) {
  PruefeSolarkreisbilanz(m_kollektor, satz, wert);
}

// Adds onto `w`, so the caller has to pass a zeroed balance. Empty loop places are skipped; two
// loops with 1200 and 800 give 2000 at 6, which is then copied to 13.
void FuelleSolarkreisbilanz(TAbstractKomp* kreis, TEnergiebilanz& w) {
  const char* rolle = SATypBOWPlaetze[BPlatzKollektorfeld].Klassengruppe;
  for (size_t p = TSolarkreis::ErsterKreis; p < TSolarkreis::ErsterKreis + TSolarkreis::MaxKreise; ++p) {
    TAbstractKomp* k = Kollektorkreis(kreis, p);
    if (k == nullptr) continue;
    w[6] += JahreswertVon(k, rolle, NameMitDetail(*k, "E-KK"));
    // The collector is the loop's first subcomponent. Its values are looked up under names
    // carrying the loop's detail, not its own.
    TAbstractKomp* kollektor = k->getUnterkomponenten().empty() ? nullptr : k->getUnterkomponenten().front().get();
    const auto kollektorwert = [&](size_t i, const char* kurzname) {
      w[i] += JahreswertVon(kollektor, "kollektorkreise", NameMitDetail(*k, kurzname));
    };
    // Entry 3 is left out here; TSAtypB_DFTBasis forms it afterwards as the sum of 4, 5 and 6.
    kollektorwert(68, "G Brutto, Versch.");
    kollektorwert(0, "G Bezug, Versch.");
    kollektorwert(1, "WV-Koll opt");
    kollektorwert(2, "WV-Koll therm");
    kollektorwert(4, "WV-Koll Rohrinnen");
    kollektorwert(5, "WV-Koll RohrauSZen");
  }
  w[13] = w[6];
}

void PruefeSolarkreisbilanz(TAbstractKomp* kreis, Bilanzpruefsatz& satz,
                            const std::function<double(const std::string&)>& wert) {
  for (size_t p = TSolarkreis::ErsterKreis; p < TSolarkreis::ErsterKreis + TSolarkreis::MaxKreise; ++p)
    if (TAbstractKomp* k = Kollektorkreis(kreis, p)) satz.Einstrahlung += wert(NameMitDetail(*k, "G Bezug, Versch."));
  // Assigned, whereas the radiation is summed over the loops: this one result already covers the
  // whole circuit.
  satz.Kollektorkreiswaerme = wert("SK an Speicher");
}

void TSAtypB_OW::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  TStdSA::initpaint(ursprung, untenRechts, true);
  // Compares the exact type, so a derived system gets the empty scheme from here and no components
  // drawn in it.
  if (typeid(*this) != typeid(TSAtypB_OW)) return;
  ZeichneSolarkreisTypB(getBild(), m_kollektor, m_solarspeicher, m_bereitschaftsspeicher, m_kessel, m_verbraucher, ursprung);
}

void ZeichneSolarkreisTypB(TBild* bild, TAbstractKomp* kreis, TAbstractKomp* solarspeicher, TAbstractKomp* bereitschaftsspeicher,
                           TAbstractKomp* kessel, TAbstractKomp* verbraucher, TPunkt ursprung) {
  TPunkt punkt;
  // The circuit comes first, because the point it yields fixes where the solar store stands.
  ZeichneKomponenteAn(kreis, ursprung, punkt);
  // The solar store's collector connections meet the circuit's pipes.
  ZeichneTypBSpeicher(bild, ursprung, solarspeicher, bereitschaftsspeicher, kessel, verbraucher,
                      {punkt.X + SpeicherAmSolarkreis.X, punkt.Y + SpeicherAmSolarkreis.Y});
}

bool TSAtypB_OW::getladeinfoZeile(Ladeinfo& info) {
  // A derived class keeps the code it has set itself.
  if (Kennung.Klassenname.bytes() == "Tsatypb_OW") {
    Kennung.BildnameFest = 0;
    const std::string bisher = Kennung.Typ.str();
    std::string typ = "A2";
    WendeHerstellercodeAn(Herstellercodes, Kennung.Hersteller.str(), bisher, typ);
    // Applied after the manufacturer rules, so a solar store with a lance gets "A2.1" whatever
    // code they chose.
    if (m_parameter.SolarspLanze != 0) typ = "A2.1";
    Kennung.Typ = typ;
  }
  return TStdSA::getladeinfoZeile(info);
}

void TSAtypB_OW::TSSchnellauslegung(int32_t modus, void* daten) {
  SchnellauslegungTypB(*this, Wetterkomponente, m_verbraucher, m_kollektor, m_solarspeicher,
                       m_bereitschaftsspeicher, m_kessel, modus, daten);
}
