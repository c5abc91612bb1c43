// The buffer-store system with fresh-water station on a solar circuit: its
// places, the circuit's binding, preparation and step, its part of the
// energy balance, its type ids and its scheme.
#include "plugins/plantlib/sapufferfwwstationow.h"

#include "foundation/kern/stringfunktionen.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/satypaow.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]
constexpr uint8_t DatenIdKreisvorgaben = 2;  // the solar circuit takes its defaults
constexpr int32_t KreisY = 60;  // the circuit below the origin [px]

bool gleich(const std::string& a, const char* b) { return Grossbuchstaben(a) == Grossbuchstaben(b); }

}  // namespace

void TSAPufferFWWStationOW::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                                 int32_t x, int32_t y) {
  TSAPufferFWWStation::init(voll, name, fenster, owner, x, y);
  // The record is handed over by address and size, so m_kreis has to stay a flat member that is
  // refilled in place and never moved.
  RegistriereSchrittzustand(&m_kreis, sizeof m_kreis);
}

std::span<const TPlatzregel> TSAPufferFWWStationOW::Platzregeln() const { return SAPufferFWWStationOWPlaetze; }

void TSAPufferFWWStationOW::setzedefaultwerte(int32_t modus, void* daten) {
  TSAPufferFWWStation::setzedefaultwerte(modus, daten);
  if (kollfeld != nullptr) kollfeld->seturkompdata(DatenIdKreisvorgaben, nullptr);
}

void TSAPufferFWWStationOW::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                                  TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TSAPufferFWWStationOW::bindeKollektorseite() {
  if (kollfeld != nullptr) kollfeld->seturkompdata(DatenIdSolarkreisWT, nullptr);
}

// Decides the type id in three stages, comparing manufacturers without regard to case. The first
// pair gets the previous id back even when it is empty. The second pair keeps it only when there
// is one. The rest goes to the base's rule, which sees an empty manufacturer unless it is the one
// name let through. So a second-pair system with an empty id is treated there like an unknown
// manufacturer.
std::string TSAPufferFWWStationOW::Typkennung(const std::string& hersteller, const std::string& name,
                                              const std::string& bisher) {
  if (gleich(hersteller, "Corvell GmbH") || gleich(hersteller, "Corvell Italy")) return bisher;
  if ((gleich(hersteller, "Brisset Loval") || gleich(hersteller, "Ventrix")) && !bisher.empty()) return bisher;
  return TSAPufferFWWStation::Typkennung(gleich(hersteller, "Marbeck International KG") ? hersteller : "", name);
}

bool TSAPufferFWWStationOW::getladeinfoZeile(Ladeinfo& info) {
  // The id is settled before the base runs, so that the base already finds the final one in
  // Kennung.
  Kennung.Typ = Typkennung(Kennung.Hersteller.str(), Kennung.Name.str(), Kennung.Typ.str());
  return TStdSA::getladeinfoZeile(info);
}

void TSAPufferFWWStationOW::bereiteKollektorseiteVor(void*, bool& bereit) {
  // The record is cleared first, so nothing of an earlier run remains, and the weather is entered
  // before the circuit receives the pointer.
  m_kreiskonfig = TKollektorkreis06Konfig{};
  m_kreiskonfig.Wetter = &Wetterdaten();
  kollfeld->setparams(&m_kreiskonfig);
  kollfeld->vorausrechne(&m_kreiskonfig, bereit, nullptr);
}

// Assigning a fresh value keeps the address that init registered.
void TSAPufferFWWStationOW::starteKollektorseite() { m_kreis = TKreisschritt{}; }

// The circuit stops while the store's collector connection is too hot; the
// solar heat counts against the return it was handed.
bool TSAPufferFWWStationOW::kollektorschritt(const TSimZeit& zeit, const OrvatSpeicherdaten& s, double raum,
                                             TKollektorschritt& k) {
  TSolarkreisDaten& kreis = m_kreis.Kreis;
  kreis.TRaum = raum;
  kreis.TReferenz = s.TKollEinAus;
  kreis.TRuecklauf = s.TKollRuecklauf;
  // The sense is opposite to the collector field's Freigabe: a nonzero value stops the circuit
  // here.
  kreis.Gesperrt = s.KollUebertemperatur;
  kreis.TOben = s.TEntAustritt;
  // The circuit gets the record writable, so the return is saved before the call and the heat
  // below does not depend on what it leaves in TRuecklauf.
  m_kreis.Ruecklauf = kreis.TRuecklauf;
  kollfeld->rechne(zeit, &kreis);
  // On false the minute step ends before store, boiler and results are touched.
  if (FeinschrittAngefordert()) return false;
  // With 0.05 kg/s, 60 °C flow and 40 °C return this gives 0.05 * 4180 * 20 = 4180 W.
  const double waerme = kreis.Massenstrom * cpWasser * (kreis.TVorlauf - m_kreis.Ruecklauf);
  // The store is charged with the corrected flow temperature, while the heat above uses the
  // uncorrected one. The running time is the whole step as soon as there is flow, not a share of
  // it as with the collector field.
  k = {kreis.TVorlaufKorrigiert, kreis.Massenstrom, waerme, kreis.Einstrahlung,
       kreis.Massenstrom > 0.0 ? static_cast<double>(zeit.Schritt) : 0.0};
  return true;
}

void TSAPufferFWWStationOW::fuelleKollektorbilanz(TEnergiebilanz& w) {
  // A missing component counts as 0 in the balance.
  FuelleKreisbilanz(kollfeld, w, [](TAbstractKomp* k, const std::string& kurzname) {
    return k != nullptr ? Jahreswert(*k, kurzname) : 0.0;
  });
}

double TSAPufferFWWStationOW::Bilanzeinstrahlung(const TBilanzwert& wert) { return Kreiseinstrahlung(kollfeld, wert); }

// The circuit on the left.
TKollektoranschluss TSAPufferFWWStationOW::zeichneKollektorseite(TPunkt ursprung) {
  return ZeichneSolarkreisAn(kollfeld, {ursprung.X, ursprung.Y + KreisY});
}

void TSAPufferFWWStationOW::ergaenzeSpeicherauslegung(OrvatAuslegung& a, const TWWStationAuslegung& station) const {
  a.Reserve16 = station.Reserve;
}
