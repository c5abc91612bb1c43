// The energy-saving regulation module: its identity, defaults and block.
#include "plugins/plantlib/enev/enevmodul.h"

#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/kennunglesen.h"
#include "plugins/basis/heizwaermebedarfsberechnung.h"

namespace {

constexpr int32_t Klassenindex = 12;  // row of plantlib's class table
constexpr double JouleProKWh = 3600000.0;

}  // namespace

void EnEVModul::geturkompdata(uint8_t id, void* daten) {
  TUrKomp::geturkompdata(id, daten);
  if (id != DatenIdEnEVModul || daten == nullptr) return;
  auto& modul = *static_cast<TAbstractKomp**>(daten);
  if (modul == nullptr) modul = this;
}

void EnEVModul::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                     int32_t y) {
  TUrKomp::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  if (!voll) return;
  Kennung.Klassenindex = Klassenindex;
  Kennung.Klassengruppe = "EnEV";
  Kennung.Klassenname = "EnEVModul";
  Kennung.Name = "EnEVModul";
  Kennung.Optionen = "";
  Kennung.Typ = "";
  Kennung.AnzahlUnterkomponenten = 0;
}

void EnEVModul::setzedefaultwerte(int32_t modus, void* daten) {
  TUrKomp::setzedefaultwerte(modus, daten);
  if (modus != 0 && modus != 2) return;
  m_parameter = EnEVStandardparameter();
  if (m_owner == nullptr) return;
  THeizwaermeBedarfsBerechnung anfrage;
  anfrage.Vorgabetyp = 0;
  anfrage.Flaeche = m_parameter.BeheizteWohnflaeche;
  m_owner->geturkompdata(DatenIdHeizbedarfAbfragen, &anfrage);
  m_parameter.BeheizteWohnflaeche = anfrage.Flaeche;
  for (int32_t m = 0; m < 12; ++m) m_parameter.Heizwaerme_Erzeuger[m] = Monatsbedarf(anfrage).Wert(m) / JouleProKWh;
}

void EnEVModul::setparams(TSatz daten) {
  if (const TEnEVAnlage* satz = empfangeSatz<TEnEVAnlage>(daten)) m_anlage = satz->Anlage;
}

void EnEVModul::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                      TFensterHandleRef fenster) {
  TUrKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (!EnEVParameterGueltig(m_parameter))
    KomponentendatenBeschaedigt("\"" + Kennung.Name.str() + "\": der Parameterblock der EnEV-Daten ist ungueltig");
}

bool EnEVModul::zeigeEnEV(void* daten) {
  int32_t code = -10;
  OeffneKomponentendialog(EnEVDialogklasse, *this, code, daten);
  return true;
}
