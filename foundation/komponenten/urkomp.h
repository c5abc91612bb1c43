// urkomp.h: the base of every component.
//
// TUrKomp is a node of the component tree (owner, ordered places that may be
// empty) carrying the component's identity record, parameter block, optional
// system block, result records and error list. It gives every operation of
// the component interface its base behaviour: real work, forwarding to the
// filled places in order, a fixed answer, or nothing. Component classes
// derive from it and override what they need; their init calls the base init
// first and then sets the parameter block (and a system's block), and in the
// full form their identity, result records and sub-components.
#pragma once

#include <array>
#include <string_view>
#include <span>
#include <string>
#include <vector>

#include "foundation/anlagen/systemblock.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/ergebnisliste.h"
#include "foundation/komponenten/platzregel.h"
#include "foundation/komponenten/schrittzustand.h"

class TUrKomp : public TAbstractKomp {
public:
  // Levels a loaded tree may have, its root counted; a deeper tree is
  // refused as damaged. Real systems have four or five.
  static constexpr int32_t MaxBaumtiefe = 32;

  TUrKomp() = default;
  TUrKomp(const TUrKomp&) = delete;
  TUrKomp& operator=(const TUrKomp&) = delete;
  ~TUrKomp() override = default;

  TBild* getBild() override;
  void setBild(std::unique_ptr<TBild> bild) override;
  TFensterHandleRef getFensterHandleRef() override;
  void getPosition(int32_t& x, int32_t& y) override;
  void setPosition(int32_t x, int32_t y) override;
  TKomponentenKennung* getKennungPtr() override;
  void setFensterHandleRef(TFensterHandleRef fenster) override;
  void geturkompdata(uint8_t id, void* daten) override;
  void seturkompdata(uint8_t id, void* daten) override;
  TAbstractKomp* getSelbst() override;
  TKomponentenListe& getUnterkomponenten() override;
  TErgrecListe& getErgrecListe() override;
  void setErgrecListe(TErgrecListe liste) override;
  TAbstractKomp* getmyowner() override;
  void setmyowner(TAbstractKomp* owner) override;
  void getSpeedButtonName(std::string& name) override;
  void setKennung(const TKomponentenKennung& kennung) override;
  void getKennung(TKomponentenKennung& kennung) override;
  void setUnterkomponenten(TKomponentenListe liste) override;
  void getFirmenkennungFilter(std::string& filter) override;
  void exportierePalettenbild(int32_t nummer, std::string& datei, bool& gefunden, std::string& beschriftung) override;
  void getKlassengruppe(std::string& gruppe) override;
  void getKlassenname(std::string& name) override;
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // daten: a TAlternativesBild; a record of another size is not read.
  void setparams(TSatz daten) override;
  void getparams(TSatz daten) override;
  void getmaininfo(TMainInfo& info) override;
  void done() override;
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  void getBildgroesse(int32_t& breite, int32_t& hoehe) override;
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  void setRechteck(const TRechteck& rechteck) override;
  void resize(TPunkt ursprung, double zoom) override;
  void paint(TZeichenflaeche* flaeche) override;
  void zeichne(TZeichenflaeche* flaeche, TPunkt punkt, bool mitLogo, TPunkt ursprung, double zoom) override;
  void paintsimul(TZeichenflaeche* flaeche) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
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
  bool isSelected(TPunkt punkt, TAbstractKomp*& gefunden) override;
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
  void ersetzeAusDatei(TAbstractKomp*& unterkomponente, const std::string& datei, bool uebernehmen) override;
  void ersetzeAusDateiMitMeldung(TAbstractKomp*& unterkomponente, const std::string& datei, bool uebernehmen) override;
  void entferneUnterkomponente(TAbstractKomp*& unterkomponente) override;
  void pruefeFeinschritt(const TSimZeit& zeit) override;
  void fordereFeinschritt() override;
  void sperreFeinschritt(bool sperren) override;
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  void benachrichtige(int32_t art) override;
  void getTextNachName(const std::string& typ, std::string& text) override;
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
  void simuliere(TSimulationsLauf& lauf) override;
  bool simuliereVonAussen(void* a, void* b) override;
  void getKennzahlen(TKennzahlen& kennzahlen) override;
  void fuelleParameterliste(bool namen) override;
  void getDetailschluessel(std::string& schluessel) override;
  void setDetailschluessel(const std::string& schluessel) override;
  int32_t getDetailindex() override;
  void setDetailindex(int32_t index) override;
  bool istDatenbankKomponente() override;
  TAbstractKomp* waehleAusDatenbank(TAbstractKomp* wurzel, int32_t modus) override;
  TAbstractKomp* createComponent(TAbstractKomp* owner, TKomponentenFabrik fabrik, const std::string& klassenname,
                                 const std::string& klassengruppe) override;
  TAbstractKomp* findeKomponenteNachKennung(const std::string& klassengruppe, const std::string& klassenname,
                                            int32_t detailindex, const std::string& detailschluessel) override;
  void ersetzeKomponente(TAbstractKomp*& unterkomponente, TAbstractKomp* neu) override;
  void ersetzeKomponenteNachKlasse(TAbstractKomp*& unterkomponente, const std::string& klassenname) override;
  void getDatenbankName(std::string& name) override;
  bool hatProduktsuche() override;
  int32_t ladeAusDatenbank(const std::string& produkt, const std::string& firma) override;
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
  TAbstractKomp* getSystem() override;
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

  // The places this class owns, in place order; the base owns none. Loading
  // refuses a stored tree with more places, or with a component a place's
  // row does not accept, before that component is created; every way a
  // component gets into a place (creation, replacement, loading) is checked
  // against the same rows, so the class binds its places by index.
  virtual std::span<const TPlatzregel> Platzregeln() const;
  // A place after those of Platzregeln() that the class may hold besides
  // them, filled or empty, checked as they are (a system's energy-saving
  // regulation module, added when the check is first asked for); nullptr:
  // none, the base's answer.
  virtual const TPlatzregel* Zusatzplatz() const;
  // The rows of Platzregeln() and the extra place.
  size_t Platzanzahl() const { return Platzregeln().size() + (Zusatzplatz() != nullptr ? 1 : 0); }

  // The bytes of the parameter block and of a system's data block (empty
  // when the class has none), for those who keep a copy of a component's
  // state and put it back (the parameter dialogs).
  std::span<uint8_t> Parameterbytes();
  std::span<uint8_t> Systemblockbytes();

  bool getSichtbar() const { return m_sichtbar; }
  void setSichtbar(bool sichtbar) { m_sichtbar = sichtbar; }
  void setSystemFirmenkennung(const std::string& kennung) { m_firmenkennung = kennung; }
  // The memory of the tree that a simulation step changes (see
  // RegistriereSchrittzustand), appended depth first.
  void SammleSchrittzustand(std::vector<TSchrittzustandsbereich>& bereiche);
  // The output minutes of the run, which a flat result list counts in place
  // of SammleErgebnisse.
  TAusgabeminuten& Ausgabeminuten() { return m_ausgabeminuten; }
  // Whether this component and its sub-components take part in the run's
  // results; cleared for a component its owner leaves out of a run, which
  // then has no line, column or value in the result file.
  bool ErgebnisseImLauf() const { return m_ergebnisseImLauf; }
  void SetzeErgebnisseImLauf(bool imLauf) { m_ergebnisseImLauf = imLauf; }

  // What a component that wraps this one reads and sets of it: the palette
  // picture's number and caption, and the picture name (without folder and
  // extension) of the scheme and of the load dialog.
  int32_t Palettenbildnummer() const { return m_palettenbildNummer; }
  const std::string& Palettenbeschriftung() const { return m_palettenbeschriftung; }
  const std::string& Bilddatei() const { return m_bilddatei; }
  void setBilddatei(const std::string& name) { m_bilddatei = name; }
  // createComponent of every component: the class through the factory,
  // initialised in full under its display name below `owner`; nullptr (and
  // nothing left) for a class without one.
  static TAbstractKomp* ErzeugeMitAnzeigename(TAbstractKomp* owner, TKomponentenFabrik fabrik,
                                              const std::string& klassenname, const std::string& klassengruppe);

  // The column names and product rows of a component table.
  const std::vector<std::string>& Parameternamen() const { return m_parameternamen; }
  const std::vector<std::string>& Tabellenzeilen() const { return m_tabellenzeilen; }

protected:
  // Calls f for every filled place, in place order.
  template <typename F>
  void fuerAlleUnterkomponenten(F&& f) {
    for (TKomponentenPlatz& platz : m_unterkomponenten)
      if (platz) f(*platz);
  }
  // Raises QuelException (FehlerUnterkomponenteNichtLadbar) naming the place
  // when a component of this class group and class name may not stand in
  // place `index` (from 0), or there is no such place.
  void pruefePlatz(size_t index, const std::string& klassengruppe, const std::string& klassenname) const;
  // The same for a component by its getPlatzklasse.
  void pruefePlatzFuer(size_t index, TAbstractKomp& komponente) const;
  // A new component of the class for place `index` through the factory,
  // refused (raising as pruefePlatz, nothing kept) when the place takes
  // neither the class nor, for a wrapper, the class it wraps; a class the
  // factory does not know raises FehlerUnterkomponenteNichtLadbar.
  TAbstractKomp* erzeugeFuerPlatz(size_t index, const std::string& klassengruppe,
                                  const std::string& klassenname) const;
  // Appends a new place holding the component (or an empty one) and makes
  // this component its owner; the place's row must accept the component's
  // class group and class name (as pruefePlatz). The identity's place count
  // follows the list.
  void fuegeUnterkomponenteHinzu(TAbstractKomp* komponente);
  // Creates the component of the next place's row through the factory,
  // initialises it in full with the given parameter-set name and this
  // component as owner, and appends it; without a class behind the row the
  // place stays empty. Returns the new component or nullptr.
  TAbstractKomp* erzeugeNaechstenPlatz(const std::string& name, int32_t x = 0, int32_t y = 0);
  // Puts the component into place `index` as its owner; the place's old
  // component is finished and freed. The list grows by empty places up to
  // the index. A component the place does not accept raises as pruefePlatz
  // and stays the caller's; nothing is changed then.
  void besetzePlatz(size_t index, TAbstractKomp* neu);
  // The record a receiver takes from setparams or getparams as T: nullptr
  // when none was handed; one of another size raises QuelException
  // (FehlerFalscherSatz) naming this component.
  template <typename T>
  T* empfangeSatz(TSatz satz) const {
    // The name is made only for the refusal: steps take their records here.
    if (satz.Leer() || satz.Ist<T>()) return satz.Als<T>(std::string());
    return satz.Als<T>(Kennung.Klassenname.str());
  }
  // Registers run state that a step changes (temperatures, latches, sums,
  // corrected outlets): when the year loop discards a pass to compute the
  // same minute again in finer steps, it puts these bytes back first, so the
  // repeated minute starts from the same state. Called by a class's init;
  // the memory must live as long as the component.
  void RegistriereSchrittzustand(void* daten, size_t groesse);
  // The same for a list with a fixed room: `belegt` tells from the memory
  // how many of its first bytes are in use, and only they are kept.
  void RegistriereSchrittzustand(void* daten, size_t groesse, size_t (*belegt)(const void* daten));
  // Step state that only the run's set-up tells a step changes (a part the
  // component's configuration switches on): appended to `bereiche` when the
  // year loop collects the tree's step state, once per run after
  // initrechne, so it must not change during the run. The base has none.
  virtual void SammleLaufzustand(std::vector<TSchrittzustandsbereich>& bereiche);
  // A fault raised inside a step as the run's calculation error: the first
  // of a run (`gemeldet` still false, then set) goes into the error list
  // and is reported with the step's time (meldeRechenfehler); later ones
  // would only repeat it step by step and are dropped.
  void meldeErstenRechenfehler(bool& gemeldet, std::string_view text, const TSimZeit& zeit);
  // Index of the place holding the component; nullptr finds the first empty
  // place. -1 when there is none.
  int32_t platzVon(const TAbstractKomp* komponente) const;

private:
  // Appends the place without a check (the caller checked it).
  void haengeAn(TAbstractKomp* komponente);
  // Levels from the root of the tree to this component, the root counted.
  int32_t baumtiefe() const;

  // One header line of the result file: `teil` is the same operation on the
  // places, `feld` the text of one active record.
  using TKopfzeile = void (TAbstractKomp::*)(const std::string&, std::string&);
  void kopfzeile(TKopfzeile teil, const std::string& bisher, std::string& text, std::string (*feld)(const Ergrec&));

protected:

  TKomponentenKennung Kennung{};
  // The class's parameter block and, for a system, its data block; set by
  // the class's init, sizes in Kennung.
  void* Parameterblock = nullptr;
  TSystemdaten* Systemblock = nullptr;

  TRechteck m_bereich;                        // where the component lies in its owner's scheme
  TRechteck m_rechteck2;                      // set by setRechteck, for the drawing bases
  std::string m_beschriftung;                 // label text of the drawing bases
  std::array<int32_t, 3> m_beschriftungswerte{0, 0, 12};
  std::string m_text2;
  std::string m_bilddatei;                    // picture name without folder and extension
  std::unique_ptr<TBild> m_bild;
  TErgrecListe m_ergrecs;
  TKomponentenListe m_unterkomponenten;
  std::vector<std::string> m_parameternamen;  // column names of a component table
  std::vector<std::string> m_tabellenzeilen;  // product rows of a component table
  size_t m_laufzeiger = 0;                    // cursor of ersteUnterkomponente/naechsteUnterkomponente
  TFensterHandleRef m_fenster = nullptr;
  TAbstractKomp* m_owner = nullptr;           // not owned; nullptr for a root
  int32_t m_palettenbildNummer = 0;
  std::string m_palettenbeschriftung;
  bool m_ausgewaehlt = false;
  bool m_reserveflag = false;
  std::string m_firmenkennung;                // the system's manufacturer text
  TAusgabeminuten m_ausgabeminuten;           // output minutes counted in the run
  bool m_ergebnisseImLauf = true;
  std::array<std::string, 2> m_texte;
  bool m_anzeigeflag = false;
  std::array<int32_t, 2> m_beschriftungsversatz{};
  TVerwaltungsrec m_verwaltung{};
  TPunkt m_position;
  bool m_sichtbar = true;
  std::string m_anzeigename;
  std::string m_detailschluessel;
  int32_t m_detailindex = 0;
  TFehlerliste m_fehler;
  bool m_beendet = false;  // done has run; the live count fell once
  std::vector<TSchrittzustandsbereich> m_schrittzustand;
};
