// What the pool systems heated by their collector field alone answer alike.
#include "plugins/poollib/feldpoolanlage.h"

#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/poollib/poolanlage.h"

void TFeldpoolanlage::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                            TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (mitUnterkomponenten) setzekomponenten();
}

void TFeldpoolanlage::showdialog(int32_t& code, void* daten) { ZeigePoolanlagendialog(*this, m_dialog, code, daten); }

void TFeldpoolanlage::rechne(const TSimZeit& zeit, void*) {
  if (vollstaendig()) RechnePoolschritt(*this, zeit, [&] { minutenschritt(zeit); });
}

void TFeldpoolanlage::TSSchnellauslegung(int32_t modus, void* daten) {
  SchnellauslegungPoolanlage(*this, Wetterkomponente, m_feld, modus, daten);
}

void TFeldpoolanlage::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  KonvertiereTypA(*this, wert, gespeicherteGroesse, puffer);
}

void TFeldpoolanlage::seturkompdata(uint8_t id, void* daten) {
  TStdSA::seturkompdata(id, daten);
  UebernehmeRaumtemperatur(id, daten, *m_tUmgebung);
}

void TFeldpoolanlage::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung, _(m_beschreibung), bericht);
}
