// The energy balance of the solar store system with heat-transfer stations:
// the 69-value record, the arrows of its energy-flow schema, the balance
// check and the scheme picture.
#include <algorithm>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/komponenten/komponentenbild.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/satypa_spanisch.h"
#include "plugins/plantlib/satypaow.h"

namespace {

// Indices of the energy balance this system fills besides the collector side.
constexpr size_t IndexSpeicherverluste = 7;
constexpr size_t IndexPrimaerenergieStationen = 33;
constexpr size_t IndexNutzenergie = 52;
constexpr size_t IndexZusatzwaerme = 54;
constexpr size_t IndexAnStationen = 58;

// The smallest scheme [px]; it grows to hold a circuit of many loops.
constexpr int32_t SchemaBreite = 540;
constexpr int32_t SchemaHoehe = 285;
constexpr int32_t KreisAbstand = 25;                 // the circuit below the origin [px]
// The monovalent store's upper collector connection lies 64 pixels below
// the top of its picture; it meets the circuit's flow pipe [px].
constexpr int32_t SpeicherKollektoranschluss = 64;
constexpr TPunkt SpeicherVersatz{10, SolarkreisVorlaufY - SolarkreisBildhoehe - SpeicherKollektoranschluss};
constexpr int32_t StationenUeberSpeicherende = 111;  // the stations' origin above the store's bottom [px]

// The collector yield of all loops as one: each loop's "Nutz Koll" holds the
// heat it took from its collectors (series 1) and their irradiation (series
// 2), so the circuit's yield is the summed heat over the summed irradiation.
// `namen` are the loops' records with their detail; 0 without irradiation.
double KreisnutzungsgradImPuffer(TKomponentenpuffer& puffer, int32_t anzahl, const std::vector<std::string>& namen) {
  double waerme = 0.0;
  double einstrahlung = 0.0;
  puffer.ZurueckAuf(0);
  for (int32_t i = 0; i < anzahl; ++i) {
    Ergrec e;
    puffer.Lese(e);
    const std::string kurzname = e.Kurzname.str();
    if (std::find(namen.begin(), namen.end(), kurzname) == namen.end()) continue;
    waerme += e.Jahr;
    einstrahlung += e.Jahr2;
  }
  return einstrahlung != 0.0 ? waerme / einstrahlung : 0.0;
}

}  // namespace

void TSAtypA_Spanisch::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten != nullptr) fuelleEnergiebilanz(static_cast<double*>(daten));
}

// Every value is read before the caller's record is written: a record that
// is missing leaves it as it was.
void TSAtypA_Spanisch::fuelleEnergiebilanz(double* ziel) {
  TEnergiebilanz w{};
  FuelleKreisbilanz(m_solarkreis, w, [](TAbstractKomp* k, const std::string& kurzname) {
    return JahreswertVon(k, SATypASpanischPlaetze[SpPlatzSolarkreis].Klassengruppe, kurzname);
  });
  w[IndexSpeicherverluste] = JahreswertVon(m_speicher, SATypASpanischPlaetze[SpPlatzSpeicher].Klassengruppe, "WV-SP");
  w[IndexZusatzwaerme] = m_ergrecs[ErgZusatz]->Jahr;
  const char* stationen = SATypASpanischPlaetze[SpPlatzStationen].Klassengruppe;
  w[IndexPrimaerenergieStationen] = JahreswertVon(m_stationen, stationen, "PE-WaErmeerzeuger");
  w[IndexNutzenergie] = JahreswertVon(m_stationen, stationen, "Nutzenergie");
  w[IndexAnStationen] = JahreswertVon(m_stationen, stationen, "UEbertragene Energie an Station");
  std::memcpy(ziel, w.data(), sizeof w);
}

void TSAtypA_Spanisch::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  // No circulation: its arrow never shows. The stations' useful heat (arrow
  // 53) is the hot water and stands centred in the template, with no branch
  // beside it.
  FuelleEnergieSchema(schema, werte, [](pugi::xml_node pfeil, int id, const TEnergiebilanz&) {
    if (id == 9) pfeil.attribute("visible").set_value("0");
  });
}

// In: the heat the stations took from the store and their heaters' heat;
// out: the stations' useful heat; the store closes the circuit's heat
// against what it gave, lost and kept.
void TSAtypA_Spanisch::bilanzpruefen(void* daten) {
  if (daten == nullptr) return;
  Bilanzpruefsatz& satz = *static_cast<Bilanzpruefsatz*>(daten);
  satz = Bilanzpruefsatz{};
  TKomponentenpuffer puffer;
  int32_t anzahl = 0;
  kopiereErgebnisse(puffer, anzahl);
  SchreibeBilanzpruefnamen(*this, satz);
  const auto wert = [&](const std::string& kurzname) { return JahreswertImPuffer(puffer, anzahl, kurzname); };

  std::vector<std::string> nutzungsgrade;
  for (size_t p = TSolarkreis::ErsterKreis; p < TSolarkreis::ErsterKreis + TSolarkreis::MaxKreise; ++p) {
    TAbstractKomp* k = Kollektorkreis(m_solarkreis, p);
    if (k == nullptr) continue;
    satz.Einstrahlung += wert(NameMitDetail(*k, "G Bezug, Versch."));
    nutzungsgrade.push_back(NameMitDetail(*k, "Nutz Koll"));
  }
  satz.Kollektorkreiswaerme = wert("E-SK");
  satz.Solarwaerme = wert("E Solar WW");
  satz.Kesselwaerme = wert("E-ZusatzHzg");
  satz.Heizstabenergie = wert("E-el HS");
  satz.PrimaerenergieErzeuger = wert("PE-WaErmeerzeuger");
  satz.WWVorwaermung = wert("Nutzenergie");
  satz.WWEnergie = satz.WWVorwaermung;
  satz.Speicherverluste[0] = wert("WV-SP");
  satz.Inhaltsaenderung[0] = wert("E-SP Inhalt");
  satz.Gesamtverluste = satz.Speicherverluste[0];
  satz.EnergieEin = satz.Solarwaerme + satz.Kesselwaerme;
  satz.EnergieAus = satz.WWEnergie;
  satz.Differenz = satz.EnergieEin - satz.EnergieAus + satz.Kollektorkreiswaerme - satz.Solarwaerme -
                   satz.Gesamtverluste - satz.Inhaltsaenderung[0];
  satz.RelativeDifferenz = satz.EnergieEin != 0.0 ? satz.Differenz / satz.EnergieEin : 0.0;
  satz.Kollektornutzungsgrad = KreisnutzungsgradImPuffer(puffer, anzahl, nutzungsgrade);
  satz.Systemnutzungsgrad = wert("Nutzungsgrad");
  satz.Deckungsanteil = wert("Deckung WW");
}

void TSAtypA_Spanisch::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  if (typeid(*this) != typeid(TSAtypA_Spanisch)) {
    TStdSA::initpaint(ursprung, untenRechts, true);
    return;
  }
  TPunkt ausdehnung;
  ZeichneKomponenteAn(m_solarkreis, {ursprung.X, ursprung.Y + KreisAbstand}, ausdehnung);
  ZeichneKomponenteAn(m_speicher, {ausdehnung.X + SpeicherVersatz.X, ausdehnung.Y + SpeicherVersatz.Y}, ausdehnung);
  TPunkt ende;
  ZeichneKomponenteAn(m_stationen, {ausdehnung.X, ausdehnung.Y - StationenUeberSpeicherende}, ende);
  // The system's picture holds all of its components' pictures.
  int32_t eigeneBreite = 0;
  const TRechteck rahmen = BerechneSchemaRahmen(*this, eigeneBreite);
  setPosition(std::max(SchemaBreite, rahmen.Right - ursprung.X), std::max(SchemaHoehe, rahmen.Bottom - ursprung.Y));
  TStdSA::initpaint(ursprung, untenRechts, true);
}
