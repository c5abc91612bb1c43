// abstraktkomp.h: the component interface.
//
// Every simulated thing (collector, store, boiler, weather, load, a whole
// system) is a component, and every deliverable talks to a component only
// through these virtual operations, declared here once in their fixed order.
// TUrKomp (urkomp.h) implements all of them; component classes derive from it.
//
// Ownership: a component owns the components in its places. Whoever ends a
// component's life calls done() and then deletes it (TKomponentenFreigabe).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/ergrec.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/komponenten/komponentenfenster.h"
#include "foundation/komponenten/satz.h"
#include "foundation/komponenten/zeichnen.h"

// Only the names are needed here, since the operations below take these types by pointer or
// reference. A source file that creates one of them or reads its members has to include the
// defining header itself.
class TAbstractKomp;
class TKomponentenpuffer;
struct Ladeinfo;
struct MainInfoMap;
class TConfigurationReader;
class TAbstractDatabaseDialogConfig;
struct TSimulationsLauf;
struct TKennzahlen;
namespace pugi {
// Also only named: nodes are passed by reference, so this header does not itself include the
// pugixml header.
class xml_node;
}

// Ends a component's life: done(), then delete.
struct TKomponentenFreigabe {
  // The unique_ptr of a place calls this when it is reset or destroyed, but not when it is empty.
  // A direct caller may pass nullptr too, which does nothing.
  void operator()(TAbstractKomp* komponente) const;
};
// A place of a component: owned, or empty (nullptr).
using TKomponentenPlatz = std::unique_ptr<TAbstractKomp, TKomponentenFreigabe>;
using TKomponentenListe = std::vector<TKomponentenPlatz>;
using TFehlerliste = std::vector<TErrorRec>;

// Creates a component by class group and class name, constructed but not yet
// initialised; nullptr when no plug-in offers the class.
using TKomponentenFabrik = TAbstractKomp* (*)(const std::string& klassengruppe, const std::string& klassenname);

// Apart from the destructor and getPlatzklasse the operations are pure, so a class can be
// instantiated only once it or its bases implement them. The numbers follow the declaration order.
// Common ABIs lay out the table of virtual functions in that order, so moving or inserting an
// operation means rebuilding everything that calls through this interface, plug-ins included;
// otherwise a call lands in the wrong function.
class TAbstractKomp {
public:
  // Virtual because TKomponentenFreigabe deletes through this base type. The destructor cannot
  // stand in for done(): by the time it runs, the derived parts are already gone and their
  // overrides are no longer reached.
  virtual ~TAbstractKomp() = default;

  virtual TBild* getBild() = 0;                                                          // 1
  // The unique_ptr by value makes the caller give the picture up: it must be moved in, and the
  // caller's own pointer is null afterwards. getBild hands out a bare pointer, which transfers
  // nothing.
  virtual void setBild(std::unique_ptr<TBild> bild) = 0;                                 // 2
  virtual TFensterHandleRef getFensterHandleRef() = 0;                                   // 3
  virtual void getPosition(int32_t& x, int32_t& y) = 0;                                  // 4
  virtual void setPosition(int32_t x, int32_t y) = 0;                                    // 5
  virtual TKomponentenKennung* getKennungPtr() = 0;                                      // 6
  virtual void setFensterHandleRef(TFensterHandleRef fenster) = 0;                       // 7
  // daten has no type here or in seturkompdata, so the compiler accepts a pointer to any object.
  // Caller and implementing class must agree on what each id expects; a mismatch shows up only at
  // run time, as misread or overwritten memory.
  virtual void geturkompdata(uint8_t id, void* daten) = 0;                               // 8
  virtual void seturkompdata(uint8_t id, void* daten) = 0;                               // 9
  virtual TAbstractKomp* getSelbst() = 0;                                                // 10
  // The result refers to a list of owning places, and it is not const. Erasing or resetting an
  // element through it ends that component's life, done() included. The list cannot be copied
  // because its places are unique_ptrs, so hold it by reference while walking it.
  virtual TKomponentenListe& getUnterkomponenten() = 0;                                  // 11
  virtual TErgrecListe& getErgrecListe() = 0;                                            // 12
  virtual void setErgrecListe(TErgrecListe liste) = 0;                                   // 13
  // The link upwards does not own. Components are owned downwards, through places, so the result
  // must be neither deleted nor put into a TKomponentenPlatz; that would end the owner's life a
  // second time.
  virtual TAbstractKomp* getmyowner() = 0;                                               // 14
  virtual void setmyowner(TAbstractKomp* owner) = 0;                                     // 15
  virtual void getSpeedButtonName(std::string& name) = 0;                                // 16
  virtual void setKennung(const TKomponentenKennung& kennung) = 0;                       // 17
  virtual void getKennung(TKomponentenKennung& kennung) = 0;                             // 18
  // Takes the list by value, and since its places cannot be copied, the caller has to std::move it
  // in. The components' ownership goes along with it.
  virtual void setUnterkomponenten(TKomponentenListe liste) = 0;                         // 19
  virtual void getFirmenkennungFilter(std::string& filter) = 0;                          // 20
  virtual void exportierePalettenbild(int32_t nummer, std::string& datei, bool& gefunden,
                                      std::string& beschriftung) = 0;                    // 21
  virtual void getKlassengruppe(std::string& gruppe) = 0;                                // 22
  virtual void getKlassenname(std::string& name) = 0;                                    // 23
  // The second half of creation: a TKomponentenFabrik returns the component constructed but not
  // yet initialised, and name, window, owner and position reach it only here.
  virtual void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                    int32_t x, int32_t y) = 0;                                           // 24
  virtual void setzedefaultwerte(int32_t modus, void* daten) = 0;                        // 25
  virtual void setparams(TSatz daten) = 0;                                               // 26
  // TSatz goes in by value although nothing is returned, so whatever is filled in can reach the
  // caller only through memory that the TSatz refers to. That memory must live until the call
  // ends.
  virtual void getparams(TSatz daten) = 0;                                               // 27
  virtual void getmaininfo(TMainInfo& info) = 0;                                         // 28
  // Belongs right before delete. TKomponentenFreigabe calls it for each component in a place, so
  // code must not call it by hand on a component that a place still owns: it would run a second
  // time when the place is emptied.
  virtual void done() = 0;                                                               // 29
  virtual bool getladeinfoKopf(TKomponentenpuffer& puffer) = 0;                          // 30
  virtual bool getladeinfoZeile(Ladeinfo& info) = 0;                                     // 31
  virtual void getBildgroesse(int32_t& breite, int32_t& hoehe) = 0;                      // 32
  virtual void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) = 0;           // 33
  virtual void setRechteck(const TRechteck& rechteck) = 0;                               // 34
  virtual void resize(TPunkt ursprung, double zoom) = 0;                                 // 35
  virtual void paint(TZeichenflaeche* flaeche) = 0;                                      // 36
  virtual void zeichne(TZeichenflaeche* flaeche, TPunkt punkt, bool mitLogo, TPunkt ursprung,
                       double zoom) = 0;                                                 // 37
  virtual void paintsimul(TZeichenflaeche* flaeche) = 0;                                // 38
  virtual void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                     TFensterHandleRef fenster) = 0;                                     // 39
  virtual void speichern(TKomponentenpuffer& puffer) = 0;                                // 40
  virtual void SammleErgebnisse(const TSimZeit& zeit, std::string& zeile, int32_t schritt,
                                int32_t ausgabe) = 0;                                    // 41
  virtual void kopiereErgebnisse(TKomponentenpuffer& puffer, int32_t& anzahl) = 0;       // 42
  virtual void sammleErgrecs(TErgrecVerweise* liste) = 0;                                // 43
  // The name is a view, neither copied nor necessarily ended by a zero byte. The caller's text has
  // to live through the call, and an implementation must not pass name.data() on as a C string.
  // One record comes back by pointer; sammleErgrecsLang takes a list for several.
  virtual Ergrec* findeErgrecLang(std::string_view name) = 0;                            // 44
  virtual Ergrec* findeErgrecKurz(std::string_view name) = 0;                            // 45
  virtual bool sammleErgrecsLang(std::string_view name, TErgrecVerweise* liste) = 0;     // 46
  virtual bool sammleErgrecsKurz(std::string_view name, TErgrecVerweise* liste) = 0;     // 47
  virtual bool zeigeEnEV(void* daten) = 0;                                               // 48
  virtual bool getWetterort(void* daten) = 0;                                            // 49
  // daten and lage are both void*, so exchanging them at a call compiles without a warning. The
  // method returns nothing; an answer can come back through bereit, which therefore has to be a
  // variable of the caller.
  virtual void vorausrechne(void* daten, bool& bereit, void* lage) = 0;                  // 50
  virtual void initrechne(bool voll, void* daten) = 0;                                   // 51
  virtual void nachrechne(int32_t wert) = 0;                                             // 52
  // schritt here and kurzbilanz in kurzrechne are both untyped, and the two signatures are
  // otherwise alike. Handing the record of one to the other compiles and is then read as the wrong
  // type.
  virtual void rechne(const TSimZeit& zeit, void* schritt) = 0;                          // 53
  virtual void kurzrechne(const TSimZeit& zeit, void* kurzbilanz) = 0;                   // 54
  virtual void setzeMittelwertarten() = 0;                                               // 55
  // In the three header-line operations bisher is only read and text is written. Do not pass the
  // same string for both: writing text would then change bisher in the middle of the call.
  virtual void getKopfzeileLangnamen(const std::string& bisher, std::string& text) = 0;  // 56
  virtual void getKopfzeileKurznamen(const std::string& bisher, std::string& text) = 0;  // 57
  virtual void getKopfzeileEinheiten(const std::string& bisher, std::string& text) = 0;  // 58
  virtual void getStrukturBlock(std::string& text) = 0;                                  // 59
  virtual void getStrukturZeilen(const std::string& bisher, const std::string& einzug,
                                 std::string& text) = 0;                                 // 60
  virtual void aktionAnPunkt(TPunkt punkt) = 0;                                          // 61
  // Besides the bool, the hit can come back through gefunden, a reference to the caller's pointer.
  // It is a bare pointer and carries no ownership, so the component stays with its place.
  virtual bool isSelected(TPunkt punkt, TAbstractKomp*& gefunden) = 0;                   // 62
  virtual void showdialog(int32_t& code, void* daten) = 0;                               // 63
  virtual void zeigeKontextmenue() = 0;                                                  // 64
  virtual void getDetailBezeichnung(std::string& text, int32_t maxLaenge) = 0;           // 65
  // Works on the caller's own pointer variable, as naechsteUnterkomponente does, so a call can
  // overwrite it. Keep a copy if the component it named before is still needed.
  virtual void ersteUnterkomponente(TAbstractKomp*& komponente) = 0;                     // 66
  virtual void naechsteUnterkomponente(TAbstractKomp*& komponente) = 0;                  // 67
  virtual void SchreibeBericht(pugi::xml_node& bericht) = 0;                             // 68
  // info is const here, so it has to be filled beforehand; getmaininfo takes the same type by
  // non-const reference and can do that.
  virtual void FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) = 0;     // 69
  virtual void meldeRechenfehler(int32_t art, const TSimZeit& zeit) = 0;                 // 70
  virtual void setzekomponenten() = 0;                                                   // 71
  virtual void setAnzeigename(const std::string& name) = 0;                              // 72
  virtual void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) = 0;     // 73
  // The reference to a pointer lets the call exchange the component in the caller's variable. It
  // binds only to a real pointer variable, so the get() of a TKomponentenPlatz does not compile as
  // an argument. Other copies of the old pointer are not updated and must not be used afterwards.
  virtual void ersetzeAusDatei(TAbstractKomp*& unterkomponente, const std::string& datei,
                               bool uebernehmen) = 0;                                    // 74
  virtual void ersetzeAusDateiMitMeldung(TAbstractKomp*& unterkomponente, const std::string& datei,
                                         bool uebernehmen) = 0;                          // 75
  // As with GibKomponenteFrei, only the variable passed in can be changed by the call. Copies of
  // the pointer held elsewhere keep the old address.
  virtual void entferneUnterkomponente(TAbstractKomp*& unterkomponente) = 0;             // 76
  virtual void pruefeFeinschritt(const TSimZeit& zeit) = 0;                              // 77
  virtual void fordereFeinschritt() = 0;                                                 // 78
  virtual void sperreFeinschritt(bool sperren) = 0;                                      // 79
  virtual void TSSchnellauslegung(int32_t modus, void* daten) = 0;                       // 80
  virtual void benachrichtige(int32_t art) = 0;                                          // 81
  virtual void getTextNachName(const std::string& typ, std::string& text) = 0;           // 82
  virtual void wendeAnNachName(const std::string& klassengruppe, const std::string& firmenkennung) = 0;  // 83
  // Searches by class group alone. Where several components of one group must be told apart,
  // findeKomponenteNachKennung takes the class name, detail index and detail key as well. The
  // result stays owned by its place and is not to be deleted.
  virtual TAbstractKomp* findeKomponente(const std::string& klassengruppe) = 0;          // 84
  virtual void getVerwaltungsrec(TVerwaltungsrec& rec) = 0;                              // 85
  virtual void setVerwaltungsrec(const TVerwaltungsrec& rec) = 0;                        // 86
  virtual void ladeKomponententabelle(const std::string& datei) = 0;                     // 87
  virtual void schreibeKomponententabelle(const std::string& ordnerDatei, const std::string& tabellenDatei) = 0;  // 88
  virtual void ohneFunktion() = 0;                                                       // 89
  virtual void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) = 0;  // 90
  virtual void bilanzpruefen(void* daten) = 0;                                           // 91
  virtual void kopiereEinstellungen(const std::string& datei, bool schreiben, bool weiterleiten) = 0;  // 92
  virtual void gibErgrecsFrei() = 0;                                                     // 93
  virtual void setzeMarkierung(uint8_t markierung) = 0;                                  // 94
  virtual void schreibeUebersetzung(pugi::xml_node& dokument) = 0;                       // 95
  virtual void simuliere(TSimulationsLauf& lauf) = 0;                                    // 96
  // Neither pointer has a type, so the compiler notices neither a wrong record nor swapped
  // arguments; only the bool result is checked.
  virtual bool simuliereVonAussen(void* a, void* b) = 0;                                 // 97
  virtual void getKennzahlen(TKennzahlen& kennzahlen) = 0;                               // 98
  virtual void fuelleParameterliste(bool namen) = 0;                                     // 99
  virtual void getDetailschluessel(std::string& schluessel) = 0;                         // 100
  virtual void setDetailschluessel(const std::string& schluessel) = 0;                   // 101
  virtual int32_t getDetailindex() = 0;                                                  // 102
  virtual void setDetailindex(int32_t index) = 0;                                        // 103
  virtual bool istDatenbankKomponente() = 0;                                             // 104
  virtual TAbstractKomp* waehleAusDatenbank(TAbstractKomp* wurzel, int32_t modus) = 0;   // 105
  // The class name comes before the class group here, while a TKomponentenFabrik takes the group
  // first. Both are strings, so passing them on in the same order compiles but asks the factory
  // for the wrong class. The factory answers nullptr when no plug-in offers the class. As it is a
  // plain function pointer, a lambda with captures cannot be used for it.
  virtual TAbstractKomp* createComponent(TAbstractKomp* owner, TKomponentenFabrik fabrik,
                                         const std::string& klassenname,
                                         const std::string& klassengruppe) = 0;          // 106
  // Here the class group comes first, the reverse of createComponent and erzeugeUnterkomponente.
  // Check the order when moving arguments from one call to another.
  virtual TAbstractKomp* findeKomponenteNachKennung(const std::string& klassengruppe, const std::string& klassenname,
                                                    int32_t detailindex, const std::string& detailschluessel) = 0;  // 107
  // neu goes in by value, so the caller's variable keeps its address, while unterkomponente can
  // change. Both may then name the same component; ending it through both would run done() and
  // delete twice.
  virtual void ersetzeKomponente(TAbstractKomp*& unterkomponente, TAbstractKomp* neu) = 0;  // 108
  virtual void ersetzeKomponenteNachKlasse(TAbstractKomp*& unterkomponente, const std::string& klassenname) = 0;  // 109
  virtual void getDatenbankName(std::string& name) = 0;                                  // 110
  virtual bool hatProduktsuche() = 0;                                                    // 111
  virtual int32_t ladeAusDatenbank(const std::string& produkt, const std::string& firma) = 0;  // 112
  virtual void wendeKonfigurationAn(TConfigurationReader* leser) = 0;                    // 113
  virtual void uebernimmDaten(TConfigurationReader* leser) = 0;                          // 114
  virtual void getTypwort(std::string& typwort) = 0;                                     // 115
  // The three outputs have the types of the last three arguments of findeKomponenteNachKennung.
  // The class group that search also needs is not among them and has to be asked for separately,
  // with getKlassengruppe.
  virtual bool getKennungVon(TAbstractKomp* komponente, std::string& klassenname, int32_t& detailindex,
                             std::string& detailschluessel) = 0;                         // 116
  virtual bool schreibeMainInfo(MainInfoMap* map) = 0;                                   // 117
  virtual bool pruefeDaten(int32_t wert) = 0;                                            // 118
  virtual void pruefeNachSimulation() = 0;                                               // 119
  virtual TFehlerliste& getFehlerliste() = 0;                                            // 120
  // If the pointer leads into the list from getFehlerliste, it becomes invalid as soon as that
  // vector grows and moves its elements. Read or copy the error before anything adds another.
  virtual const TErrorRec* getErsterFehler() = 0;                                        // 121
  virtual void sammleFehler(TFehlerliste* liste) = 0;                                    // 122
  virtual TAbstractKomp* getSystem() = 0;                                                // 123
  virtual void getSystemFirmenkennung(std::string& kennung) = 0;                         // 124
  virtual void getDrainback(bool& drainback) = 0;                                        // 125
  virtual void setDatabaseFilterForCollectors(TAbstractDatabaseDialogConfig& konfiguration) = 0;        // 126
  virtual void setDatabaseFilterForBoilers(TAbstractDatabaseDialogConfig& konfiguration) = 0;           // 127
  virtual void setDatabaseFilterWeitere(TAbstractDatabaseDialogConfig& konfiguration) = 0;              // 128
  virtual void setDatabaseFilterForSolarAirCollectors(TAbstractDatabaseDialogConfig& konfiguration) = 0;  // 129
  virtual void sammleFirmenkennungen(std::string& kennungen, int32_t wert) = 0;          // 130
  virtual void zeigeAuslegungshilfe() = 0;                                               // 131
  // Class name before class group again, as in createComponent and unlike the factory type.
  virtual TAbstractKomp* erzeugeUnterkomponente(bool mitUnterkomponenten, TKomponentenpuffer& puffer,
                                                const std::string& klassenname,
                                                const std::string& klassengruppe) = 0;   // 132
  virtual void ladeErgrecs(TKomponentenpuffer& puffer) = 0;                              // 133
  virtual void ladeUnterkomponenten(bool mitUnterkomponenten, TKomponentenpuffer& puffer) = 0;  // 134
  virtual bool setAnzeigeflag(bool flag) = 0;                                            // 135
  // The class group and class name a place of an owner judges the component
  // by: its own, and for a component wrapping another (getSelbst) the
  // wrapped one's, so a wrapper stands wherever its standard class may.
  virtual void getPlatzklasse(std::string& gruppe, std::string& name) {
    // The default suits a component that stands for itself. Nothing here asks getSelbst, so a
    // wrapping class must override this method and pass the question on; otherwise an owner would
    // judge the wrapper's own class and might refuse it the place.
    getKlassengruppe(gruppe);
    getKlassenname(name);
  }
};

// Ends the component's life if there is one and empties the pointer.
void GibKomponenteFrei(TAbstractKomp*& komponente);
