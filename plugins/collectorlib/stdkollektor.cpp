/*
 * Gives every collector class its shared identity set-up and its way to the product database. The
 * constructor-like set-up binds the parameter record and the step state. A product reaches a
 * collector in two ways: the selection dialog yields a new component of the product's class, while
 * a lookup by product and company name refills the present one. Both use one table from product
 * type to collector class and let TCollectorMapping copy the values. The rest answers questions
 * about areas, the largest flow, the folder and the display name.
 */
#include "plugins/collectorlib/stdkollektor.h"

#include <algorithm>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/produktdialog.h"
#include "foundation/produkte/produktdatenbank.h"
#include "plugins/collectorlib/kollektordbkonfig.h"
#include "plugins/collectorlib/kollektorklassen.h"
#include "plugins/collectorlib/kollektorzuordnung.h"

// The record and the step state are bound in both forms. Only the full form writes the identity,
// so a short call keeps the name, manufacturer and class already in Kennung.
void TStdKollektor::RichteKollektorEin(bool voll, void* parameter, size_t groesse, const TKlassenzeile& zeile,
                                       const char* name, const char* typ) {
  m_verwaltung.Flag[1] = 0;
  m_verwaltung.Flag[3] = 0;
  Parameterblock = parameter;
  Kennung.Parametergroesse = static_cast<int32_t>(groesse);
  RegistriereSchrittzustand(&m_zustand, sizeof m_zustand);
  if (!voll) return;
  Kennung.Name = name;
  Kennung.Hersteller = "Standard";
  Kennung.Typ = typ;
  Kennung.Klassengruppe = zeile.Klassengruppe;
  Kennung.Klassenname = zeile.Klassenname;
  Kennung.Klassenindex = zeile.Zeile;
  Kennung.AnzahlUnterkomponenten = 0;
  Kennung.Auswaehlbar = 1;
  Kennung.Bibliotheksstatus = 1;
}

void TStdKollektor::setparams(TSatz) {}

void TStdKollektor::getparams(TSatz daten) {
  auto* satz = empfangeSatz<TKollektorabmessungen>(daten);
  if (satz == nullptr) return;
  TKollektorabmessungen& a = *satz;
  a.Bruttoflaeche = Kopf().Bruttoflaeche;
  a.Bezugsflaeche = Kopf().Bezugsflaeche;
}

bool TStdKollektor::isSelected(TPunkt, TAbstractKomp*&) { return false; }

// The flag is set after the base call, so whatever the base put there does not count.
void TStdKollektor::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  flag = true;
}

void TStdKollektor::getVerwaltungsrec(TVerwaltungsrec& rec) {
  TStdKomp::getVerwaltungsrec(rec);
  rec.Ordner = Pfade().Komponentenpfad + UnterOrdner().KollektorOrdner;
}

bool TStdKollektor::istDatenbankKomponente() { return true; }
bool TStdKollektor::hatProduktsuche() { return true; }
void TStdKollektor::getDatenbankName(std::string& name) { name = "CollectorRepository"; }

namespace {

// The collector class of each product type, with its parameter-set name.
struct TProduktklasse {
  const char* Typ;
  // A reference, so the row is read when it is used and not copied while this table is set up.
  const TKlassenzeile& Zeile;
  const char* Satzname;
};
const TProduktklasse Produktklassen[] = {
    {"Absorbermatte", ZeileAbsorberMatte, "Absorbermatte"},
    {"Flachkollektor", ZeileFlachKollektor, "Flachkollektor"},
    {"Roehrenkollektor", ZeileRoehrenKollektor, "RoEhrenkollektor"},
};

// The comparison is exact, including case: "flachkollektor" finds nothing and gives nullptr. The
// result points into the static table and must not be freed.
const TProduktklasse* produktklasse(const std::string& typ) {
  for (const TProduktklasse& k : Produktklassen)
    if (typ == k.Typ) return &k;
  return nullptr;
}

}  // namespace

TAbstractKomp* TStdKollektor::waehleAusDatenbank(TAbstractKomp* wurzel, int32_t modus) {
  if (!ProduktdatenbankBereit()) return nullptr;
  try {
    std::unique_ptr<TRepository> repository = HoleRepository(Pfade().Datenbank, "CollectorRepository");
    TCollectorDBDialogConfig konfiguration;
    // Without a root component the dialog runs on the default filter, and the repository's
    // Drainback stays as it was created.
    if (wurzel != nullptr) {
      wurzel->setDatabaseFilterForCollectors(konfiguration);
      bool drainback = false;
      wurzel->getDrainback(drainback);
      repository->Drainback = drainback;
    }
    const std::shared_ptr<TProdukt> produkt =
        WaehleProdukt(*this, *repository, konfiguration, modus, "TCollectorDialogBuilder");
    return produkt ? erzeugeKollektorAusProdukt(produkt.get()) : nullptr;
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return nullptr;
  }
}

// Every check comes before MapProduct, so an answer of 0 leaves this collector unchanged.
int32_t TStdKollektor::ladeAusDatenbank(const std::string& produkt, const std::string& firma) {
  if (!hatProduktsuche() || produkt.empty() || firma.empty()) return 0;
  std::shared_ptr<TProdukt> gefunden;
  try {
    gefunden = HoleRepository(Pfade().Datenbank, "CollectorRepository")->GetProductByNameAndCompanyName(produkt, firma);
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("Kollektor: ") + fehler.what());
    return 0;
  }
  if (!gefunden) return 0;
  const TProduktklasse* klasse = produktklasse(gefunden->ProductType);
  // The product must fit the class this object already has, since its record cannot change type: a
  // "Roehrenkollektor" product asked of a flat-plate collector gives 0 and a debug message.
  if (klasse == nullptr || !GleichOhneGross(Kennung.Klassenname.str(), klasse->Zeile.Klassenname)) {
    DebugMeldung("Kollektor: \"" + produkt + "\" ist ein " + gefunden->ProductType + ", kein " +
                 Kennung.Klassenname.str());
    return 0;
  }
  TCollectorMapping::MapProduct(*gefunden, *this);
  return 1;
}

TAbstractKomp* TStdKollektor::erzeugeKollektorAusProdukt(const TProdukt* produkt) {
  if (produkt == nullptr) return nullptr;
  const TProduktklasse* klasse = produktklasse(produkt->ProductType);
  if (klasse == nullptr) {
    DebugMeldung("Kollektor: Produkttyp \"" + produkt->ProductType + "\" ist kein Kollektor");
    return nullptr;
  }
  TAbstractKomp* neu = ErzeugeKomponente(klasse->Zeile.Klassengruppe, klasse->Zeile.Klassenname);
  if (neu == nullptr) return nullptr;
  // Owned by this collector's owner, which puts it in this one's place: the
  // new component outlives the old one.
  neu->init(true, _(klasse->Satzname), nullptr, getmyowner(), 0, 0);
  // Mapping must follow init, whose full set-up writes the standard identity and would overwrite
  // the product's.
  TCollectorMapping::MapProduct(*produkt, *neu);
  return neu;
}

// Flows of 0.05, 0.08 and 0.03 give 0.08. The record belongs to the loop, so it is only read here.
double TStdKollektor::GroessterVolumenstrom() const {
  if (m_rohrdaten == nullptr || m_rohrdaten->Durchfluss == nullptr) return 0.0;
  const TKollkreisDurchfluss& f = *m_rohrdaten->Durchfluss;
  return std::max({f.Volumenstrom1, f.Volumenstrom2, f.Volumenstrom3});
}

// The cast also yields nullptr for a null pointer, so an empty place counts as area 0.
double TStdKollektor::Bruttoflaeche(TAbstractKomp* komponente) {
  const auto* kollektor = dynamic_cast<const TStdKollektor*>(komponente);
  return kollektor ? kollektor->Kopf().Bruttoflaeche : 0.0;
}

double TStdKollektor::Bezugsflaeche(TAbstractKomp* komponente) {
  const auto* kollektor = dynamic_cast<const TStdKollektor*>(komponente);
  return kollektor ? kollektor->Kopf().Bezugsflaeche : 0.0;
}
