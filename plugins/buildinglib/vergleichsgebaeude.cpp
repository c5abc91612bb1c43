// The building of the comparison system in the component model.
#include "plugins/buildinglib/vergleichsgebaeude.h"

#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/pcmkurve.h"

TGebaeude::TGebaeude()
    : m_einstrahlung(std::make_unique<TEinstrahlungsListe>()),
      m_pcm(std::make_unique<TPCMList>()),
      m_profile(std::make_unique<TProfiles>()),
      m_rlt(std::make_unique<TRLT>()),
      m_km(std::make_unique<TKM>()),
      m_parameter(std::make_unique<TCalcParams>()) {}

TGebaeude::~TGebaeude() = default;

void TGebaeude::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                     int32_t y) {
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_daten;
  Kennung.Parametergroesse = sizeof m_daten;
}
void TGebaeude::setparams(TSatz daten) { m_puffer = daten.Als<TStundenpuffer>("TGebaeude"); }
void TGebaeude::getparams(TSatz) {}
void TGebaeude::done() { TStdKomp::done(); }
void TGebaeude::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  TStdKomp::initpaint(ursprung, untenRechts, flag);
}
void TGebaeude::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                      TFensterHandleRef fenster) {
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
}
void TGebaeude::vorausrechne(void* daten, bool& bereit, void* lage) { TStdKomp::vorausrechne(daten, bereit, lage); }
void TGebaeude::initrechne(bool voll, void* daten) { TStdKomp::initrechne(voll, daten); }
void TGebaeude::rechne(const TSimZeit&, void*) {}
void TGebaeude::showdialog(int32_t& code, void*) { code = 2; }
void TGebaeude::setzekomponenten() {}
std::span<const TPlatzregel> TGebaeude::Platzregeln() const { return {}; }
double TGebaeude::niedrigsteRaumtemperatur() const { return KeineRaumtemperatur; }
double TGebaeude::Messwert(const TSimZeit&, int) const { return 0.0; }
bool TGebaeude::istHeizperiode(int32_t von, int32_t bis, int32_t tag) {
  return von <= bis ? von <= tag && tag <= bis : tag <= bis || tag >= von;
}
int32_t TGebaeude::Jahrestag(int32_t tag) { return (tag + 364) % 365 + 1; }
int32_t TGebaeude::Gruppenanzahl(double) { return 1; }
std::optional<TKMParameters> TGebaeude::Kaeltequelle(const TXMLKaeltequelle&, const TCalcParams&) { return {}; }
void TGebaeude::erzeugeErgebnisse() {}
void TGebaeude::stelleModulEin() const {}
void TGebaeude::leseHeizung(const TXMLHeizung&) {}
void TGebaeude::leseKuehlung(const TXMLKaelte&) {}
void TGebaeude::leseRLT(const TXMLEnergietechnik&) {}
void TGebaeude::starteGruppen() {}
void TGebaeude::schritt(const TSimZeit&, Vergleichsgebaeudeschritt&) {}
