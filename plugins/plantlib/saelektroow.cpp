// The heating-rod system with a solar circuit: its places, the firm tags of
// the catalogue, the circuit's defaults and results, the annual summary,
// its scheme code and the quick design.
#include "plugins/plantlib/saelektro.h"

namespace {

constexpr int32_t Klassenindex = 33;  // row of plantlib's class table
constexpr const char* Klassenname = "TsaelektroOW";

constexpr uint8_t DatenIdKreisvorgaben = 2;  // the circuit takes its defaults

// Firms whose systems get their firm tag.
constexpr const char* Firmen[] = {"Dressel & CO", "Corvell GmbH", "Brisset Loval"};

}  // namespace

TSAElektroOW::TSAElektroOW()
    : TSolarkreisanlage<TSAElektroBasis>(m_kreis, {&m_parameter, sizeof m_parameter, &m_parameter.TUmgebung,
                                                   &m_parameter.WWVorrang, &m_parameter.Lanze}) {}

void TSAElektroOW::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                        int32_t y) {
  initElektro(voll, name, fenster, owner, x, y, {Klassenname, Klassenindex, ""});
}

std::span<const TPlatzregel> TSAElektroOW::Platzregeln() const { return SAElektroOWPlaetze; }

void TSAElektroOW::setzedefaultwerte(int32_t modus, void* daten) {
  TSAElektroBasis::setzedefaultwerte(modus, daten);
  if (m_kollektor != nullptr) m_kollektor->seturkompdata(DatenIdKreisvorgaben, nullptr);
}

void TSAElektroOW::setzekomponenten() {
  TSAElektroBasis::setzekomponenten();
  if (m_kollektor != nullptr) {
    // The network's results belong to systems with a network.
    uint8_t netzergebnisse = 0;
    m_kollektor->seturkompdata(DatenIdKreisErgebnisse, &netzergebnisse);
  }
}

// The firm tag only; the store's library is not filtered.
void TSAElektroOW::setzeFirmenkennungen() { SetzeFirmenkennung(*this, Firmen); }

void TSAElektroOW::getmaininfo(TMainInfo& info) {
  TSAElektroBasis::getmaininfo(info);
  info.ESolarWW = m_ergrecs[ErgSolar]->Jahr;
  info.hatZwei_Kolls_OW = zweiKollektorkreisevorhanden();
}

// Modes 2 and 3 as the type-A system: a store from the library replaces
// the old one without its settings, and the circuit sizes the store.
void TSAElektroOW::TSSchnellauslegung(int32_t modus, void* daten) {
  if (modus == 1) {
    TSAElektroBasis::TSSchnellauslegung(modus, daten);
    return;
  }
  SchnellauslegungTypA(*this, Wetterkomponente, m_verbraucher, m_kollektor, m_speicher, m_kessel, modus, daten);
}
