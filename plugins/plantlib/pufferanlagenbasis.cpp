// The base of the storage-centred systems: their places, the common part of
// a component's set-up and loading, and the room temperature.
#include "plugins/plantlib/pufferanlagenbasis.h"

#include <cstring>

#include "foundation/kern/uebersetzung.h"

namespace {

constexpr const char* Merkmale = "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1";
constexpr uint8_t DatenIdRaumtemperatur = 26;

}  // namespace

TAbstractKomp* TPufferanlage::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

void TPufferanlage::bindePufferplaetze() {
  Wetterkomponente = platz(PlatzWetter);
  heizwaerme = platz(PlatzHeizwaerme);
  heizkreis = platz(PlatzHeizkreis);
  pufferspeicher = platz(PlatzSpeicher);
  kessel = platz(PlatzKessel);
  FWstation = platz(PlatzStation);
}

void TPufferanlage::beginneInit(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                                int32_t x, int32_t y, void* block, size_t blockgroesse, void* schritt,
                                size_t schrittgroesse) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  Wetterkomponente = heizwaerme = heizkreis = pufferspeicher = kessel = FWstation = nullptr;
  Parameterblock = block;
  Kennung.Parametergroesse = static_cast<int32_t>(blockgroesse);
  FuegePufferergebnisseHinzu(m_ergrecs);
  RegistriereSchrittzustand(schritt, schrittgroesse);
}

void TPufferanlage::richteKennungUndPlaetzeEin(const std::string& name, const char* klassenname,
                                               int32_t klassenzeile, const char* hersteller) {
  Kennung.Klassengruppe = "Solaranlagen";
  Kennung.Klassenname = klassenname;
  Kennung.Klassenindex = klassenzeile;
  Kennung.Hersteller = hersteller;
  Kennung.Name = name;
  Kennung.Optionen = Merkmale;
  for (const TPlatzregel& p : Platzregeln()) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  setzekomponenten();
}

void TPufferanlage::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                          TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TPufferanlage::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  if (id == DatenIdRaumtemperatur && daten != nullptr && Parameterblock != nullptr)
    std::memcpy(static_cast<uint8_t*>(Parameterblock) + PufferblockRaumtemperatur, daten, sizeof(double));
}
