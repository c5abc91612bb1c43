// The once-through heater system with a solar circuit: its places, the firm
// tags of the catalogue, the circuit's defaults and results, the annual
// summary with the energy balance, its scheme code and its scheme.
#include <algorithm>
#include <typeinfo>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenbild.h"
#include "plugins/plantlib/satypa_durchlauf.h"

namespace {

constexpr int32_t Klassenindex = 28;  // row of plantlib's class table
constexpr const char* Klassenname = "Tsatypa_DurchlaufOW";

constexpr uint8_t DatenIdKreisvorgaben = 2;  // the circuit takes its defaults

// Firms whose systems get their firm tag.
constexpr const char* Firmen[] = {"Corvell GmbH", "Brisset Loval"};
// Firms whose systems keep the scheme code they had.
constexpr const char* FirmenMitCode[] = {"Corvell GmbH", "Corvell Italy"};

constexpr int32_t SchemaBreite = 450;            // [px]
constexpr int32_t SchemaHoehe = 280;             // [px]

}  // namespace

TSAtypA_DurchlaufOW::TSAtypA_DurchlaufOW() : TSolarkreisanlage<TSAtypA_DurchlaufBasis>(m_kreis) {}

void TSAtypA_DurchlaufOW::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                               int32_t x, int32_t y) {
  initBasis(voll, name, fenster, owner, x, y, Klassenname, Klassenindex);
}

std::span<const TPlatzregel> TSAtypA_DurchlaufOW::Platzregeln() const { return SATypADurchlaufOWPlaetze; }

void TSAtypA_DurchlaufOW::setzedefaultwerte(int32_t modus, void* daten) {
  TSAtypA_DurchlaufBasis::setzedefaultwerte(modus, daten);
  if (m_kollektor != nullptr) m_kollektor->seturkompdata(DatenIdKreisvorgaben, nullptr);
}

void TSAtypA_DurchlaufOW::setzekomponenten() {
  bindeDurchlaufplaetze();
  SetzeFirmenkennung(*this, Firmen);
  if (m_kollektor != nullptr) {
    // The network's results belong to systems with a network.
    uint8_t netzergebnisse = 0;
    m_kollektor->seturkompdata(DatenIdKreisErgebnisse, &netzergebnisse);
  }
  bindeKessel();
}

void TSAtypA_DurchlaufOW::getmaininfo(TMainInfo& info) {
  TSAtypA_DurchlaufBasis::getmaininfo(info);
  info.ESolarWW = m_ergrecs[ErgSolar]->Jahr;
  geturkompdata(DatenIdEnergiebilanz, info.Energiebilanz);
  info.hatZwei_Kolls_OW = zweiKollektorkreisevorhanden();
}

bool TSAtypA_DurchlaufOW::getladeinfoZeile(Ladeinfo& info) {
  if (GleichOhneGross(Kennung.Klassenname.str(), Klassenname)) {
    Kennung.BildnameFest = 0;
    const std::string bisher = Kennung.Typ.str();
    const std::string hersteller = Kennung.Hersteller.str();
    bool behalten = !bisher.empty();
    for (const char* firma : FirmenMitCode) behalten = behalten || GleichOhneGross(hersteller, firma);
    Kennung.Typ = behalten ? bisher : std::string("A10");
  }
  return TStdSA::getladeinfoZeile(info);
}

void TSAtypA_DurchlaufOW::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  const auto zeichne = [&](int32_t breite, int32_t hoehe) {
    setBild(nullptr);
    setPosition(breite, hoehe);
    TStdSA::initpaint(ursprung, untenRechts, true);
    if (typeid(*this) != typeid(TSAtypA_DurchlaufOW)) return false;
    TPunkt ende;
    ZeichneKomponenteAn(m_kollektor, ursprung, ende);
    // The store's collector connections meet the circuit's pipes.
    ZeichneDurchlaufteil(*this, m_speicher, m_kessel, m_verbraucher,
                         {ende.X + SpeicherAmSolarkreis.X, ende.Y + SpeicherAmSolarkreis.Y});
    return true;
  };
  if (!zeichne(SchemaBreite, SchemaHoehe)) return;
  // The system's picture holds all of its components' pictures: a circuit
  // of more loops draws it anew, larger.
  int32_t eigeneBreite = 0;
  const TRechteck rahmen = BerechneSchemaRahmen(*this, eigeneBreite);
  const int32_t breite = std::max(SchemaBreite, rahmen.Right - ursprung.X);
  const int32_t hoehe = std::max(SchemaHoehe, rahmen.Bottom - ursprung.Y);
  if (breite > SchemaBreite || hoehe > SchemaHoehe) zeichne(breite, hoehe);
}
