// delegationsobj.h: the component through which a manufacturer's library
// offers a standard component under the manufacturer's identity.
//
// TDelegationsObj implements the component interface itself and owns one
// standard component of another plug-in, created through the module
// manager's factory by class group and class name. Loading, saving,
// dialogs, simulation, results and reports are that component's: nearly
// every operation is passed on to it with its arguments. The wrapper
// changes identity, pictures and a few answers; its subclasses (one per
// manufacturer class) set the identity in init and draw their own scheme.
//
// A wrapper is handed out only with its delegate (ErzeugeHerstellerklasse),
// so every operation passed on may rely on one; the few that the owner may
// reach on a wrapper that lost it (getmyowner, getSystem, simuliere,
// getTextNachName, done) check.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/komponenten/abstraktkomp.h"

// What a subclass wraps and how it is known: the delegate's class group and
// class, the wrapper's own name (palette button and palette picture) and
// the library whose pictures it carries ("kompTavrin").
struct TDelegat {
  const char* Klassengruppe;
  const char* Klassenname;
  const char* Eigenname;
  const char* Bibliothek;
};

class TDelegationsObj : public TAbstractKomp {
 public:
  explicit TDelegationsObj(const TDelegat& delegat);
  TDelegationsObj(const TDelegationsObj&) = delete;
  TDelegationsObj& operator=(const TDelegationsObj&) = delete;
  ~TDelegationsObj() override;

  // Passed on to the delegate unchanged.
  TBild* getBild() override;
  void setBild(std::unique_ptr<TBild> bild) override;
  TFensterHandleRef getFensterHandleRef() override;
  void getPosition(int32_t& x, int32_t& y) override;
  void setPosition(int32_t x, int32_t y) override;
  TKomponentenKennung* getKennungPtr() override;
  void setFensterHandleRef(TFensterHandleRef fenster) override;
  void geturkompdata(uint8_t id, void* daten) override;
  void seturkompdata(uint8_t id, void* daten) override;
  TKomponentenListe& getUnterkomponenten() override;
  TErgrecListe& getErgrecListe() override;
  void setErgrecListe(TErgrecListe liste) override;
  void setmyowner(TAbstractKomp* owner) override;
  void setKennung(const TKomponentenKennung& kennung) override;
  void getKennung(TKomponentenKennung& kennung) override;
  void setUnterkomponenten(TKomponentenListe liste) override;
  void getFirmenkennungFilter(std::string& filter) override;
  void getKlassengruppe(std::string& gruppe) override;
  void getKlassenname(std::string& name) override;
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  void setzedefaultwerte(int32_t modus, void* daten) override;
  void setparams(TSatz daten) override;
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override;
  void getBildgroesse(int32_t& breite, int32_t& hoehe) override;
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void setRechteck(const TRechteck& rechteck) override;
  void resize(TPunkt ursprung, double zoom) override;
  void paint(TZeichenflaeche* flaeche) override;
  void zeichne(TZeichenflaeche* flaeche, TPunkt punkt, bool mitLogo, TPunkt ursprung, double zoom) override;
  void paintsimul(TZeichenflaeche* flaeche) override;
  void speichern(TKomponentenpuffer& puffer) override;
  void SammleErgebnisse(const TSimZeit& zeit, std::string& zeile, int32_t schritt, int32_t ausgabe) override;
  void kopiereErgebnisse(TKomponentenpuffer& puffer, int32_t& anzahl) override;
  void sammleErgrecs(TErgrecVerweise* liste) override;
  Ergrec* findeErgrecLang(std::string_view name) override;
  Ergrec* findeErgrecKurz(std::string_view name) override;
  bool sammleErgrecsLang(std::string_view name, TErgrecVerweise* liste) override;
  bool sammleErgrecsKurz(std::string_view name, TErgrecVerweise* liste) override;
  bool zeigeEnEV(void* daten) override;
  bool getWetterort(void* daten) override;
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  void initrechne(bool voll, void* daten) override;
  void nachrechne(int32_t wert) override;
  void rechne(const TSimZeit& zeit, void* schritt) override;
  void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) override;
  void setzeMittelwertarten() override;
  void getKopfzeileLangnamen(const std::string& bisher, std::string& text) override;
  void getKopfzeileKurznamen(const std::string& bisher, std::string& text) override;
  void getKopfzeileEinheiten(const std::string& bisher, std::string& text) override;
  void getStrukturBlock(std::string& text) override;
  void getStrukturZeilen(const std::string& bisher, const std::string& einzug, std::string& text) override;
  void aktionAnPunkt(TPunkt punkt) override;
  void showdialog(int32_t& code, void* daten) override;
  void zeigeKontextmenue() override;
  void getDetailBezeichnung(std::string& text, int32_t maxLaenge) override;
  void ersteUnterkomponente(TAbstractKomp*& komponente) override;
  void naechsteUnterkomponente(TAbstractKomp*& komponente) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) override;
  void meldeRechenfehler(int32_t art, const TSimZeit& zeit) override;
  void setzekomponenten() override;
  void setAnzeigename(const std::string& name) override;
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;
  void ersetzeAusDateiMitMeldung(TAbstractKomp*& unterkomponente, const std::string& datei, bool uebernehmen) override;
  void entferneUnterkomponente(TAbstractKomp*& unterkomponente) override;
  void pruefeFeinschritt(const TSimZeit& zeit) override;
  void fordereFeinschritt() override;
  void sperreFeinschritt(bool sperren) override;
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  void benachrichtige(int32_t art) override;
  void wendeAnNachName(const std::string& klassengruppe, const std::string& firmenkennung) override;
  TAbstractKomp* findeKomponente(const std::string& klassengruppe) override;
  void getVerwaltungsrec(TVerwaltungsrec& rec) override;
  void setVerwaltungsrec(const TVerwaltungsrec& rec) override;
  void ladeKomponententabelle(const std::string& datei) override;
  void schreibeKomponententabelle(const std::string& ordnerDatei, const std::string& tabellenDatei) override;
  void ohneFunktion() override;
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;
  void bilanzpruefen(void* daten) override;
  void kopiereEinstellungen(const std::string& datei, bool schreiben, bool weiterleiten) override;
  void gibErgrecsFrei() override;
  void setzeMarkierung(uint8_t markierung) override;
  void schreibeUebersetzung(pugi::xml_node& dokument) override;
  bool simuliereVonAussen(void* a, void* b) override;
  void getKennzahlen(TKennzahlen& kennzahlen) override;
  void fuelleParameterliste(bool namen) override;
  void getDetailschluessel(std::string& schluessel) override;
  void setDetailschluessel(const std::string& schluessel) override;
  int32_t getDetailindex() override;
  void setDetailindex(int32_t index) override;
  TAbstractKomp* findeKomponenteNachKennung(const std::string& klassengruppe, const std::string& klassenname,
                                            int32_t detailindex, const std::string& detailschluessel) override;
  void ersetzeKomponente(TAbstractKomp*& unterkomponente, TAbstractKomp* neu) override;
  void ersetzeKomponenteNachKlasse(TAbstractKomp*& unterkomponente, const std::string& klassenname) override;
  void wendeKonfigurationAn(TConfigurationReader* leser) override;
  void uebernimmDaten(TConfigurationReader* leser) override;
  void getTypwort(std::string& typwort) override;
  bool getKennungVon(TAbstractKomp* komponente, std::string& klassenname, int32_t& detailindex,
                     std::string& detailschluessel) override;
  bool schreibeMainInfo(MainInfoMap* map) override;
  bool pruefeDaten(int32_t wert) override;
  void pruefeNachSimulation() override;
  TFehlerliste& getFehlerliste() override;
  const TErrorRec* getErsterFehler() override;
  void sammleFehler(TFehlerliste* liste) override;
  void getSystemFirmenkennung(std::string& kennung) override;
  void getDrainback(bool& drainback) override;
  void setDatabaseFilterForCollectors(TAbstractDatabaseDialogConfig& konfiguration) override;
  void setDatabaseFilterForBoilers(TAbstractDatabaseDialogConfig& konfiguration) override;
  void setDatabaseFilterWeitere(TAbstractDatabaseDialogConfig& konfiguration) override;
  void setDatabaseFilterForSolarAirCollectors(TAbstractDatabaseDialogConfig& konfiguration) override;
  void sammleFirmenkennungen(std::string& kennungen, int32_t wert) override;
  void zeigeAuslegungshilfe() override;
  TAbstractKomp* erzeugeUnterkomponente(bool mitUnterkomponenten, TKomponentenpuffer& puffer,
                                        const std::string& klassenname, const std::string& klassengruppe) override;
  void ladeErgrecs(TKomponentenpuffer& puffer) override;
  void ladeUnterkomponenten(bool mitUnterkomponenten, TKomponentenpuffer& puffer) override;
  bool setAnzeigeflag(bool flag) override;

  // Answers of the wrapper's own.
  // The delegate: the wrapper is seen as the component it wraps.
  TAbstractKomp* getSelbst() override;
  // The delegate's owner, none when that is the wrapper itself (loaded
  // without owner); without a delegate none (in developer mode after the
  // message "Delegationsfehler!?").
  TAbstractKomp* getmyowner() override;
  // The wrapper's own name with "_spbtn".
  void getSpeedButtonName(std::string& name) override;
  // For the delegate's palette number: its caption, and the library's
  // palette picture (the button name without its first letter) written as a
  // file of its own in the user folder, whose name `datei` receives; any
  // failure leaves `gefunden` false. Another number changes nothing else.
  void exportierePalettenbild(int32_t nummer, std::string& datei, bool& gefunden, std::string& beschriftung) override;
  // Finishes and frees the delegate and counts the wrapper's life as ended;
  // nothing without a delegate (and nothing a second time).
  void done() override;
  // A Halvorn system's class name (exactly as registered) gives the
  // system designation its scheme code; then passed on.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // Passed on; without an owner the wrapper owns the loaded delegate.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Passed on; a hit on the delegate itself reports the wrapper.
  bool isSelected(TPunkt punkt, TAbstractKomp*& gefunden) override;
  // Passed on; the delegate then binds its places anew.
  void ersetzeAusDatei(TAbstractKomp*& unterkomponente, const std::string& datei, bool uebernehmen) override;
  void getTextNachName(const std::string& typ, std::string& text) override;
  // Passed on; then every error the delegate keeps is shown, one by one.
  void simuliere(TSimulationsLauf& lauf) override;
  // The wrapper offers no product of the database itself.
  bool istDatenbankKomponente() override;
  TAbstractKomp* waehleAusDatenbank(TAbstractKomp* wurzel, int32_t modus) override;
  // As every component: the class created through the factory, initialised
  // under its display name.
  TAbstractKomp* createComponent(TAbstractKomp* owner, TKomponentenFabrik fabrik, const std::string& klassenname,
                                 const std::string& klassengruppe) override;
  void getDatenbankName(std::string& name) override;
  bool hatProduktsuche() override;
  int32_t ladeAusDatenbank(const std::string& produkt, const std::string& firma) override;
  TAbstractKomp* getSystem() override;
  // The standard class wrapped: a wrapper stands in every place it may.
  void getPlatzklasse(std::string& gruppe, std::string& name) override;

  TAbstractKomp* Delegat() const { return m_delegat.get(); }
  const std::string& Eigenname() const { return m_eigenname; }

 protected:
  // Searches the tree below `start` depth first for a component whose
  // identity class name equals `klasse`, letter case ignored: a match is
  // not searched further, and every match overwrites `ergebnis` (which is
  // not cleared), so the last one in pre-order stands.
  static void sucheInBaum(TAbstractKomp*& ergebnis, TAbstractKomp* start, std::string_view klasse);
  // The component of that class in the delegate's tree; a combination store
  // "TKombiSpWT" not found is looked for as the tank store "TKombiSpTank".
  TAbstractKomp* sucheKomponente(std::string_view klasse) const;
  // Lines "class TAB picture name": the component of the class (a flat-plate
  // collector also as a tube collector or an absorber mat, a combination
  // store also as a tank store) gets the picture as its alternative
  // picture, which its initpaint loads. A class not found is told and the
  // other lines still apply.
  void setzeExtrabitmaps(std::span<const std::string> zeilen) const;
  // The component's alternative picture, which its initpaint loads.
  static void setzeAlternativesBild(TAbstractKomp& komponente, std::string_view bild);
  // A white scheme picture for the delegate, the extent from getPosition
  // plus 20 pixels each way, unless it has a picture.
  void erzeugeSchemabild();
  // Each direct place of the delegate holding a component of class
  // `alteKlasse` (exact) gets a new component of `neueKlasse`, initialised
  // in full below the delegate; a class the factory does not know leaves
  // the place empty and is told.
  void ersetzeKompAusKompliste(const std::string& alteKlasse, const std::string& klassengruppe,
                               const std::string& neueKlasse, TFensterHandleRef fenster);
  // The place's component released and a new one of `neueKlasse` put in
  // its place the same way; a class the factory does not know leaves the
  // place empty and is told.
  void ersetzePlatz(TKomponentenPlatz& platz, const std::string& klassengruppe, const std::string& neueKlasse,
                    TFensterHandleRef fenster);
  // The delegate's own picture, always loaded anew: its class picture or
  // an alternative picture with ".bmp" from the extra pictures, another
  // alternative from this library, at `ursprung`; `untenRechts` becomes
  // its lower right corner. A picture file missing (logged once) falls back
  // to this library's picture of the class and then to the standard
  // class's picture, so a repaint never fails on it.
  void ladeEigenesBild(TPunkt ursprung, TPunkt& untenRechts);
  // A picture of this library, by name (letter case ignored, as for the
  // pictures compiled into a library); nullptr (logged) when it has none.
  std::unique_ptr<TBild> ladeBibliotheksbild(const std::string& name) const;

  TKomponentenPlatz m_delegat;

 private:
  std::string m_eigenname;
  const char* m_bibliothek;
  const char* m_standardgruppe;
  const char* m_standardklasse;
  bool m_beendet = false;
};
