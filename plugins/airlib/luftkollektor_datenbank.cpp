// The air collector and the product database: choosing, loading and making
// collectors from products.
#include <cmath>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/produktdialog.h"
#include "foundation/produkte/produktdatenbank.h"
#include "plugins/airlib/luftkollektor.h"
#include "plugins/airlib/luftkollektordbkonfig.h"
#include "plugins/airlib/luftkollektorzuordnung.h"

namespace {

constexpr const char* Repositoryname = "AirCollectorRepository";

}  // namespace

double QuelarAirCollector::uebernimmProdukt(const TProdukt& produkt) {
  QuelarAirCollectorMapping::MapToComponent(produkt, *this);
  const bool standard = Kennung.Optionen.str().find("Standard") != std::string::npos;
  m_parameter.FesteAnzahl = m_parameter.Kollektoranzahl != 1 && !standard ? 1 : 0;
  return std::round(produkt.Zahl("Module"));
}

TAbstractKomp* QuelarAirCollector::waehleAusDatenbank(TAbstractKomp* wurzel, int32_t modus) {
  if (!ProduktdatenbankBereit()) return nullptr;
  try {
    std::unique_ptr<TRepository> repository = HoleRepository(Pfade().Datenbank, Repositoryname);
    QuelarAirCollectorDBDialogConfig konfiguration;
    if (wurzel != nullptr) wurzel->setDatabaseFilterForSolarAirCollectors(konfiguration);
    const std::shared_ptr<TProdukt> produkt =
        WaehleProdukt(*this, *repository, konfiguration, modus, "QuelarAirCollectorDialogBuilder");
    return erzeugeAusDatensatz(produkt.get(), getmyowner());
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return nullptr;
  }
}

int32_t QuelarAirCollector::ladeAusDatenbank(const std::string& produkt, const std::string& firma) {
  if (!hatProduktsuche() || produkt.empty() || firma.empty()) return 0;
  std::shared_ptr<TProdukt> gefunden;
  try {
    gefunden = HoleRepository(Pfade().Datenbank, Repositoryname)->GetProductByNameAndCompanyName(produkt, firma);
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("Luftkollektor: ") + fehler.what());
    return 0;
  }
  if (!gefunden) return 0;
  const double module = uebernimmProdukt(*gefunden);
  if (module != m_parameter.Kollektoranzahl)
    DebugMeldung("Luftkollektor \"" + produkt + "\": " + ZahlText(module) + " Module, uebernommen " +
                 std::to_string(m_parameter.Kollektoranzahl));
  return 1;
}

QuelarAirCollector* QuelarAirCollector::erzeugeAusDatensatz(const TProdukt* produkt, TAbstractKomp* owner) {
  if (produkt == nullptr) return nullptr;
  TAbstractKomp* erzeugt = ErzeugeKomponente("solarair", "QuelarAirCollector");
  auto* neu = dynamic_cast<QuelarAirCollector*>(erzeugt);
  if (neu == nullptr) {
    if (erzeugt != nullptr) GibKomponenteFrei(erzeugt);
    return nullptr;
  }
  neu->init(true, "Solarer Luftkollektor", nullptr, owner, 0, 0);
  const double module = neu->uebernimmProdukt(*produkt);
  if (module != neu->m_parameter.Kollektoranzahl)
    MeldungsDialog(Format(_("Das Produkt \"%s\" hat %s Module; eine Reihe fasst 1 bis %s Luftkollektoren. "
                            "UEbernommen werden %s Kollektoren pro Reihe."),
                          {produkt->Name, ZahlText(module), std::to_string(maxKollektoren()),
                           std::to_string(neu->m_parameter.Kollektoranzahl)}),
                   mtWarning, mbOKOnly, 0, mbOK);
  return neu;
}
