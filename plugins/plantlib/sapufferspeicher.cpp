// The buffer-store system with system controller as a component.
#include "plugins/plantlib/sapufferspeicher.h"

TAbstractKomp* TSAPufferspeicher::platz(size_t index) const {
  return index < m_unterkomponenten.size() ? m_unterkomponenten[index].get() : nullptr;
}

bool TSAPufferspeicher::vollstaendig() const {
  for (const TAbstractKomp* k : {Wetterkomponente, heizwaerme, heizkreis, Solarkreis, pufferspeicher, kessel, FWstation})
    if (k == nullptr) return false;
  return true;
}

void TSAPufferspeicher::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                             int32_t x, int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
}

std::span<const TPlatzregel> TSAPufferspeicher::Platzregeln() const { return SAPufferspeicherPlaetze; }
void TSAPufferspeicher::geturkompdata(uint8_t id, void* daten) { TStdSA::geturkompdata(id, daten); }
void TSAPufferspeicher::seturkompdata(uint8_t id, void* daten) { TStdSA::seturkompdata(id, daten); }
void TSAPufferspeicher::setzedefaultwerte(int32_t modus, void* daten) { TStdSA::setzedefaultwerte(modus, daten); }
void TSAPufferspeicher::getmaininfo(TMainInfo& info) { TStdSA::getmaininfo(info); }
void TSAPufferspeicher::done() { TStdSA::done(); }
bool TSAPufferspeicher::getladeinfoZeile(Ladeinfo& info) { return TStdSA::getladeinfoZeile(info); }
void TSAPufferspeicher::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  TStdSA::initpaint(ursprung, untenRechts, flag);
}
void TSAPufferspeicher::resize(TPunkt ursprung, double zoom) { TStdSA::resize(ursprung, zoom); }
void TSAPufferspeicher::paint(TZeichenflaeche* flaeche) { TStdSA::paint(flaeche); }
void TSAPufferspeicher::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                              TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
}
void TSAPufferspeicher::vorausrechne(void*, bool& bereit, void*) { bereit = false; }
void TSAPufferspeicher::initrechne(bool voll, void* daten) { TStdSA::initrechne(voll, daten); }
void TSAPufferspeicher::rechne(const TSimZeit& zeit, void* schritt) { TStdSA::rechne(zeit, schritt); }
bool TSAPufferspeicher::isSelected(TPunkt punkt, TAbstractKomp*& gefunden) {
  return TStdSA::isSelected(punkt, gefunden);
}
void TSAPufferspeicher::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog(DialogSAPufferspeicher, *this, code, daten);
}
void TSAPufferspeicher::SchreibeBericht(pugi::xml_node&) {}
void TSAPufferspeicher::FillEnergieSchema(pugi::xml_node&, const TMainInfo&) {}
void TSAPufferspeicher::setzekomponenten() {}
void TSAPufferspeicher::bilanzpruefen(void*) {}
void TSAPufferspeicher::setDatabaseFilterForBoilers(TAbstractDatabaseDialogConfig& konfiguration) {
  TStdSA::setDatabaseFilterForBoilers(konfiguration);
}
