// The operations a wrapper passes on to its delegate unchanged, in the
// order of the component interface.
#include <utility>

#include "plugins/hersteller/basis/delegationsobj.h"

TBild* TDelegationsObj::getBild() { return m_delegat->getBild(); }
void TDelegationsObj::setBild(std::unique_ptr<TBild> bild) { m_delegat->setBild(std::move(bild)); }
TFensterHandleRef TDelegationsObj::getFensterHandleRef() { return m_delegat->getFensterHandleRef(); }
void TDelegationsObj::getPosition(int32_t& x, int32_t& y) { m_delegat->getPosition(x, y); }
void TDelegationsObj::setPosition(int32_t x, int32_t y) { m_delegat->setPosition(x, y); }
TKomponentenKennung* TDelegationsObj::getKennungPtr() { return m_delegat->getKennungPtr(); }
void TDelegationsObj::setFensterHandleRef(TFensterHandleRef fenster) { m_delegat->setFensterHandleRef(fenster); }
void TDelegationsObj::geturkompdata(uint8_t id, void* daten) { m_delegat->geturkompdata(id, daten); }
void TDelegationsObj::seturkompdata(uint8_t id, void* daten) { m_delegat->seturkompdata(id, daten); }
TKomponentenListe& TDelegationsObj::getUnterkomponenten() { return m_delegat->getUnterkomponenten(); }
TErgrecListe& TDelegationsObj::getErgrecListe() { return m_delegat->getErgrecListe(); }
void TDelegationsObj::setErgrecListe(TErgrecListe liste) { m_delegat->setErgrecListe(std::move(liste)); }
void TDelegationsObj::setmyowner(TAbstractKomp* owner) { m_delegat->setmyowner(owner); }
void TDelegationsObj::setKennung(const TKomponentenKennung& kennung) { m_delegat->setKennung(kennung); }
void TDelegationsObj::getKennung(TKomponentenKennung& kennung) { m_delegat->getKennung(kennung); }
void TDelegationsObj::setUnterkomponenten(TKomponentenListe liste) { m_delegat->setUnterkomponenten(std::move(liste)); }
void TDelegationsObj::getFirmenkennungFilter(std::string& filter) { m_delegat->getFirmenkennungFilter(filter); }
void TDelegationsObj::getKlassengruppe(std::string& gruppe) { m_delegat->getKlassengruppe(gruppe); }
void TDelegationsObj::getKlassenname(std::string& name) { m_delegat->getKlassenname(name); }
void TDelegationsObj::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                           int32_t x, int32_t y) {
  m_delegat->init(voll, name, fenster, owner, x, y);
}
void TDelegationsObj::setzedefaultwerte(int32_t modus, void* daten) { m_delegat->setzedefaultwerte(modus, daten); }
void TDelegationsObj::setparams(TSatz daten) { m_delegat->setparams(daten); }
void TDelegationsObj::getparams(TSatz daten) { m_delegat->getparams(daten); }
void TDelegationsObj::getmaininfo(TMainInfo& info) { m_delegat->getmaininfo(info); }
bool TDelegationsObj::getladeinfoKopf(TKomponentenpuffer& puffer) { return m_delegat->getladeinfoKopf(puffer); }
void TDelegationsObj::getBildgroesse(int32_t& breite, int32_t& hoehe) { m_delegat->getBildgroesse(breite, hoehe); }
void TDelegationsObj::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  m_delegat->initpaint(ursprung, untenRechts, flag);
}
void TDelegationsObj::setRechteck(const TRechteck& rechteck) { m_delegat->setRechteck(rechteck); }
void TDelegationsObj::resize(TPunkt ursprung, double zoom) { m_delegat->resize(ursprung, zoom); }
void TDelegationsObj::paint(TZeichenflaeche* flaeche) { m_delegat->paint(flaeche); }
void TDelegationsObj::zeichne(TZeichenflaeche* flaeche, TPunkt punkt, bool mitLogo, TPunkt ursprung, double zoom) {
  m_delegat->zeichne(flaeche, punkt, mitLogo, ursprung, zoom);
}
void TDelegationsObj::paintsimul(TZeichenflaeche* flaeche) { m_delegat->paintsimul(flaeche); }
void TDelegationsObj::speichern(TKomponentenpuffer& puffer) { m_delegat->speichern(puffer); }
void TDelegationsObj::SammleErgebnisse(const TSimZeit& zeit, std::string& zeile, int32_t schritt, int32_t ausgabe) {
  m_delegat->SammleErgebnisse(zeit, zeile, schritt, ausgabe);
}
void TDelegationsObj::kopiereErgebnisse(TKomponentenpuffer& puffer, int32_t& anzahl) {
  m_delegat->kopiereErgebnisse(puffer, anzahl);
}
void TDelegationsObj::sammleErgrecs(TErgrecVerweise* liste) { m_delegat->sammleErgrecs(liste); }
Ergrec* TDelegationsObj::findeErgrecLang(std::string_view name) { return m_delegat->findeErgrecLang(name); }
Ergrec* TDelegationsObj::findeErgrecKurz(std::string_view name) { return m_delegat->findeErgrecKurz(name); }
bool TDelegationsObj::sammleErgrecsLang(std::string_view name, TErgrecVerweise* liste) {
  return m_delegat->sammleErgrecsLang(name, liste);
}
bool TDelegationsObj::sammleErgrecsKurz(std::string_view name, TErgrecVerweise* liste) {
  return m_delegat->sammleErgrecsKurz(name, liste);
}
bool TDelegationsObj::zeigeEnEV(void* daten) { return m_delegat->zeigeEnEV(daten); }
bool TDelegationsObj::getWetterort(void* daten) { return m_delegat->getWetterort(daten); }
void TDelegationsObj::vorausrechne(void* daten, bool& bereit, void* lage) {
  m_delegat->vorausrechne(daten, bereit, lage);
}
void TDelegationsObj::initrechne(bool voll, void* daten) { m_delegat->initrechne(voll, daten); }
void TDelegationsObj::nachrechne(int32_t wert) { m_delegat->nachrechne(wert); }
void TDelegationsObj::rechne(const TSimZeit& zeit, void* schritt) { m_delegat->rechne(zeit, schritt); }
void TDelegationsObj::kurzrechne(const TSimZeit& zeit, void* kurzbilanz) { m_delegat->kurzrechne(zeit, kurzbilanz); }
void TDelegationsObj::setzeMittelwertarten() { m_delegat->setzeMittelwertarten(); }
void TDelegationsObj::getKopfzeileLangnamen(const std::string& bisher, std::string& text) {
  m_delegat->getKopfzeileLangnamen(bisher, text);
}
void TDelegationsObj::getKopfzeileKurznamen(const std::string& bisher, std::string& text) {
  m_delegat->getKopfzeileKurznamen(bisher, text);
}
void TDelegationsObj::getKopfzeileEinheiten(const std::string& bisher, std::string& text) {
  m_delegat->getKopfzeileEinheiten(bisher, text);
}
void TDelegationsObj::getStrukturBlock(std::string& text) { m_delegat->getStrukturBlock(text); }
void TDelegationsObj::getStrukturZeilen(const std::string& bisher, const std::string& einzug, std::string& text) {
  m_delegat->getStrukturZeilen(bisher, einzug, text);
}
void TDelegationsObj::aktionAnPunkt(TPunkt punkt) { m_delegat->aktionAnPunkt(punkt); }
void TDelegationsObj::showdialog(int32_t& code, void* daten) { m_delegat->showdialog(code, daten); }
void TDelegationsObj::zeigeKontextmenue() { m_delegat->zeigeKontextmenue(); }
void TDelegationsObj::getDetailBezeichnung(std::string& text, int32_t maxLaenge) {
  m_delegat->getDetailBezeichnung(text, maxLaenge);
}
void TDelegationsObj::ersteUnterkomponente(TAbstractKomp*& komponente) { m_delegat->ersteUnterkomponente(komponente); }
void TDelegationsObj::naechsteUnterkomponente(TAbstractKomp*& komponente) {
  m_delegat->naechsteUnterkomponente(komponente);
}
void TDelegationsObj::SchreibeBericht(pugi::xml_node& bericht) { m_delegat->SchreibeBericht(bericht); }
void TDelegationsObj::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  m_delegat->FillEnergieSchema(schema, info);
}
void TDelegationsObj::meldeRechenfehler(int32_t art, const TSimZeit& zeit) { m_delegat->meldeRechenfehler(art, zeit); }
void TDelegationsObj::setzekomponenten() { m_delegat->setzekomponenten(); }
void TDelegationsObj::setAnzeigename(const std::string& name) { m_delegat->setAnzeigename(name); }
void TDelegationsObj::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  m_delegat->getAnzeigename(flag, text, maxLaenge);
}
void TDelegationsObj::ersetzeAusDateiMitMeldung(TAbstractKomp*& unterkomponente, const std::string& datei,
                                                bool uebernehmen) {
  m_delegat->ersetzeAusDateiMitMeldung(unterkomponente, datei, uebernehmen);
}
void TDelegationsObj::entferneUnterkomponente(TAbstractKomp*& unterkomponente) {
  m_delegat->entferneUnterkomponente(unterkomponente);
}
void TDelegationsObj::pruefeFeinschritt(const TSimZeit& zeit) { m_delegat->pruefeFeinschritt(zeit); }
void TDelegationsObj::fordereFeinschritt() { m_delegat->fordereFeinschritt(); }
void TDelegationsObj::sperreFeinschritt(bool sperren) { m_delegat->sperreFeinschritt(sperren); }
void TDelegationsObj::TSSchnellauslegung(int32_t modus, void* daten) { m_delegat->TSSchnellauslegung(modus, daten); }
void TDelegationsObj::benachrichtige(int32_t art) { m_delegat->benachrichtige(art); }
void TDelegationsObj::wendeAnNachName(const std::string& klassengruppe, const std::string& firmenkennung) {
  m_delegat->wendeAnNachName(klassengruppe, firmenkennung);
}
TAbstractKomp* TDelegationsObj::findeKomponente(const std::string& klassengruppe) {
  return m_delegat->findeKomponente(klassengruppe);
}
void TDelegationsObj::getVerwaltungsrec(TVerwaltungsrec& rec) { m_delegat->getVerwaltungsrec(rec); }
void TDelegationsObj::setVerwaltungsrec(const TVerwaltungsrec& rec) { m_delegat->setVerwaltungsrec(rec); }
void TDelegationsObj::ladeKomponententabelle(const std::string& datei) { m_delegat->ladeKomponententabelle(datei); }
void TDelegationsObj::schreibeKomponententabelle(const std::string& ordnerDatei, const std::string& tabellenDatei) {
  m_delegat->schreibeKomponententabelle(ordnerDatei, tabellenDatei);
}
void TDelegationsObj::ohneFunktion() { m_delegat->ohneFunktion(); }
void TDelegationsObj::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  m_delegat->konvertieren(wert, gespeicherteGroesse, puffer);
}
void TDelegationsObj::bilanzpruefen(void* daten) { m_delegat->bilanzpruefen(daten); }
void TDelegationsObj::kopiereEinstellungen(const std::string& datei, bool schreiben, bool weiterleiten) {
  m_delegat->kopiereEinstellungen(datei, schreiben, weiterleiten);
}
void TDelegationsObj::gibErgrecsFrei() { m_delegat->gibErgrecsFrei(); }
void TDelegationsObj::setzeMarkierung(uint8_t markierung) { m_delegat->setzeMarkierung(markierung); }
void TDelegationsObj::schreibeUebersetzung(pugi::xml_node& dokument) { m_delegat->schreibeUebersetzung(dokument); }
bool TDelegationsObj::simuliereVonAussen(void* a, void* b) { return m_delegat->simuliereVonAussen(a, b); }
void TDelegationsObj::getKennzahlen(TKennzahlen& kennzahlen) { m_delegat->getKennzahlen(kennzahlen); }
void TDelegationsObj::fuelleParameterliste(bool namen) { m_delegat->fuelleParameterliste(namen); }
void TDelegationsObj::getDetailschluessel(std::string& schluessel) { m_delegat->getDetailschluessel(schluessel); }
void TDelegationsObj::setDetailschluessel(const std::string& schluessel) { m_delegat->setDetailschluessel(schluessel); }
int32_t TDelegationsObj::getDetailindex() { return m_delegat->getDetailindex(); }
void TDelegationsObj::setDetailindex(int32_t index) { m_delegat->setDetailindex(index); }
TAbstractKomp* TDelegationsObj::findeKomponenteNachKennung(const std::string& klassengruppe,
                                                           const std::string& klassenname, int32_t detailindex,
                                                           const std::string& detailschluessel) {
  return m_delegat->findeKomponenteNachKennung(klassengruppe, klassenname, detailindex, detailschluessel);
}
void TDelegationsObj::ersetzeKomponente(TAbstractKomp*& unterkomponente, TAbstractKomp* neu) {
  m_delegat->ersetzeKomponente(unterkomponente, neu);
}
void TDelegationsObj::ersetzeKomponenteNachKlasse(TAbstractKomp*& unterkomponente, const std::string& klassenname) {
  m_delegat->ersetzeKomponenteNachKlasse(unterkomponente, klassenname);
}
void TDelegationsObj::wendeKonfigurationAn(TConfigurationReader* leser) { m_delegat->wendeKonfigurationAn(leser); }
void TDelegationsObj::uebernimmDaten(TConfigurationReader* leser) { m_delegat->uebernimmDaten(leser); }
void TDelegationsObj::getTypwort(std::string& typwort) { m_delegat->getTypwort(typwort); }
bool TDelegationsObj::getKennungVon(TAbstractKomp* komponente, std::string& klassenname, int32_t& detailindex,
                                    std::string& detailschluessel) {
  return m_delegat->getKennungVon(komponente, klassenname, detailindex, detailschluessel);
}
bool TDelegationsObj::schreibeMainInfo(MainInfoMap* map) { return m_delegat->schreibeMainInfo(map); }
bool TDelegationsObj::pruefeDaten(int32_t wert) { return m_delegat->pruefeDaten(wert); }
void TDelegationsObj::pruefeNachSimulation() { m_delegat->pruefeNachSimulation(); }
TFehlerliste& TDelegationsObj::getFehlerliste() { return m_delegat->getFehlerliste(); }
const TErrorRec* TDelegationsObj::getErsterFehler() { return m_delegat->getErsterFehler(); }
void TDelegationsObj::sammleFehler(TFehlerliste* liste) { m_delegat->sammleFehler(liste); }
void TDelegationsObj::getSystemFirmenkennung(std::string& kennung) { m_delegat->getSystemFirmenkennung(kennung); }
void TDelegationsObj::getDrainback(bool& drainback) { m_delegat->getDrainback(drainback); }
void TDelegationsObj::setDatabaseFilterForCollectors(TAbstractDatabaseDialogConfig& konfiguration) {
  m_delegat->setDatabaseFilterForCollectors(konfiguration);
}
void TDelegationsObj::setDatabaseFilterForBoilers(TAbstractDatabaseDialogConfig& konfiguration) {
  m_delegat->setDatabaseFilterForBoilers(konfiguration);
}
void TDelegationsObj::setDatabaseFilterWeitere(TAbstractDatabaseDialogConfig& konfiguration) {
  m_delegat->setDatabaseFilterWeitere(konfiguration);
}
void TDelegationsObj::setDatabaseFilterForSolarAirCollectors(TAbstractDatabaseDialogConfig& konfiguration) {
  m_delegat->setDatabaseFilterForSolarAirCollectors(konfiguration);
}
void TDelegationsObj::sammleFirmenkennungen(std::string& kennungen, int32_t wert) {
  m_delegat->sammleFirmenkennungen(kennungen, wert);
}
void TDelegationsObj::zeigeAuslegungshilfe() { m_delegat->zeigeAuslegungshilfe(); }
TAbstractKomp* TDelegationsObj::erzeugeUnterkomponente(bool mitUnterkomponenten, TKomponentenpuffer& puffer,
                                                       const std::string& klassenname,
                                                       const std::string& klassengruppe) {
  return m_delegat->erzeugeUnterkomponente(mitUnterkomponenten, puffer, klassenname, klassengruppe);
}
void TDelegationsObj::ladeErgrecs(TKomponentenpuffer& puffer) { m_delegat->ladeErgrecs(puffer); }
void TDelegationsObj::ladeUnterkomponenten(bool mitUnterkomponenten, TKomponentenpuffer& puffer) {
  m_delegat->ladeUnterkomponenten(mitUnterkomponenten, puffer);
}
bool TDelegationsObj::setAnzeigeflag(bool flag) { return m_delegat->setAnzeigeflag(flag); }
