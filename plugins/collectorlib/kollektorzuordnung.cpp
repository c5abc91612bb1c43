/*
 * Transfers a catalogue product into a component in two stages: MapProduct writes the
 * identification, then a routine chosen by the component's class name fills the parameter record.
 * The routines work on a copy of the current record, so members they do not set, such as Tiefe,
 * keep their old values. They also set the record name, for which they read back the
 * identification written in the first stage.
 */
#include "plugins/collectorlib/kollektorzuordnung.h"

#include <functional>
#include <map>
#include <string>

#include "foundation/kern/shortstring.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/produkte/produkt.h"
#include "plugins/collectorlib/flachkollektor.h"
#include "plugins/collectorlib/kollektorklassen.h"
#include "plugins/collectorlib/roehrenkollektor.h"
#include "plugins/solarbasis/kollektorfunktionen.h"

namespace {

// The head common to every class; `Bezugsflaechenart` holds the database's
// reference-area ID (1 to 4), the record its kind (0 to 3).
void kopf(const TProdukt& p, TKollektorparameter& k, uint8_t& srcc, uint8_t& drainback, double& laenge,
          double& breite) {
  srcc = p.Wahr("SRCC") ? 1 : 0;
  k.Bruttoflaeche = p.Zahl("Bruttoflaeche");
  k.Bezugsflaeche = p.Zahl("Bezugsflaeche");
  // The fraction is cut off before the shift by one: ID 2 is stored as 1, the absorber area.
  k.Bezugsflaechenart = static_cast<uint8_t>(static_cast<int>(p.Zahl("Bezugsflaechenart")) - 1);
  k.SpezWaermekapazitaet = p.Zahl("SpezWaermekapazitaet");
  k.Eta = p.Zahl("Eta");
  k.Verlustkoeff = p.Zahl("Verlustkoeff");
  k.QuadVerlustkoeff = p.Zahl("QuadVerlustkoeff");
  k.IamDiffus = p.Zahl("IamDiffus");
  drainback = p.Wahr("Drainback") ? 1 : 0;
  laenge = p.Zahl("Laenge");
  breite = p.Zahl("Breite");
}

// Reads the identification, changes the name alone and writes it back, so the manufacturer and
// type set before remain.
void setzeSatzname(TAbstractKomp& k, const char* name) {
  TKomponentenKennung kennung;
  k.getKennung(kennung);
  kennung.Name = name;
  k.setKennung(kennung);
}

void flach(const TProdukt& p, TAbstractKomp& k) {
  setzeSatzname(k, "Flachkollektor");
  // The reference cast throws std::bad_cast if the component is of another class, so the table
  // must pair each class name with a fitting routine.
  auto& kollektor = dynamic_cast<TFlachKollektor&>(k);
  TFlachKollektorparameter par = kollektor.Parameter();
  double laenge = 0, breite = 0;
  kopf(p, par.Kopf, par.SRCC, par.Drainback, laenge, breite);
  par.Iam50grad = p.Zahl("Iam50grad");
  par.Laenge = laenge;
  par.Breite = breite;
  // Written back in one go after the last value is read; an exception before this point leaves the
  // old parameters in place.
  kollektor.Parameter() = par;
}

void absorbermatte(const TProdukt& p, TAbstractKomp& k) {
  // Must run first, because it sets the flat-plate name that the next call replaces.
  flach(p, k);
  setzeSatzname(k, "Absorbermatte");
}

void roehre(const TProdukt& p, TAbstractKomp& k) {
  setzeSatzname(k, "RoEhrenkollektor");
  auto& kollektor = dynamic_cast<TRoehrenKollektor&>(k);
  TRoehrenKollektorparameter par = kollektor.Parameter();
  double laenge = 0, breite = 0;
  kopf(p, par.Kopf, par.SRCC, par.Drainback, laenge, breite);
  par.Laenge = laenge;
  par.Breite = breite;
  for (int i = 0; i <= 18; ++i) {
    // Index i stands for an angle of 5° × i, so 10 is 50°. The product's factors are scaled to the
    // record's percent: 0.95 becomes 95.
    par.Iaml[i] = p.Zahl("Iaml" + std::to_string(i)) * 100.0;
    par.Iamq[i] = p.Zahl("Iamq" + std::to_string(i)) * 100.0;
  }
  kollektor.Parameter() = par;
}

// The routine of each collector class, by the name the class reports.
const std::map<std::string, std::function<void(const TProdukt&, TAbstractKomp&)>>& routinen() {
  static const std::map<std::string, std::function<void(const TProdukt&, TAbstractKomp&)>> tabelle{
      {ZeileAbsorberMatte.Klassenname, absorbermatte},
      {ZeileFlachKollektor.Klassenname, flach},
      {ZeileRoehrenKollektor.Klassenname, roehre}};
  return tabelle;
}

}  // namespace

// A user-defined product gets 0 whatever the other flags say, and keymark counts only together
// with a test report: without one the result is 1 even if keymark is set.
int32_t ProduktBibliotheksstatus(bool nutzerdefiniert, bool pruefbericht, bool keymark) {
  if (nutzerdefiniert) return 0;
  if (!pruefbericht) return 1;
  return keymark ? 5 : 4;
}

void TCollectorMapping::MapProduct(const TProdukt& produkt, TAbstractKomp& komponente) {
  TKomponentenKennung kennung;
  komponente.getKennung(kennung);
  kennung.Hersteller = Utf8Anfang(produkt.CompanyName(), 255);
  LoescheOptionstext(kennung);
  SetzeFirmaOption(kennung, kennung.Hersteller.str());
  kennung.Typ = Utf8Anfang(produkt.Name, 255);
  kennung.Bibliotheksstatus =
      ProduktBibliotheksstatus(produkt.Userdefined, produkt.Wahr("TestReport"), produkt.Wahr("SolarKeymark"));
  // Has to precede the routine: written afterwards, this copy would overwrite the record name set
  // there.
  komponente.setKennung(kennung);
  std::string klasse;
  komponente.getKlassenname(klasse);
  const auto routine = routinen().find(klasse);
  // A class missing from the table keeps its parameters and receives just the identification,
  // without an error.
  if (routine != routinen().end()) routine->second(produkt, komponente);
}
