// Takes arbitrary bytes as an air collector of the product database: every
// property the air collector reads, each a truth value, a whole number, a
// number (NaN, infinite and huge ones too) or a text, as a row of the
// database or of an import may carry it. The product's grid cells are shown
// as the selection dialog shows them, and the product becomes a collector:
// the count per row stays within 1 to 25.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/produkte/produkt.h"
#include "fuzz/fuzzhilfen.h"
#include "plugins/airlib/luftkollektor.h"
#include "plugins/airlib/luftkollektordbkonfig.h"
#include "plugins/airlib/luftkollektorzuordnung.h"

namespace {

constexpr const char* Eigenschaften[] = {
    "Luftkollektorart", "Verlustkoeff", "QuadVerlustkoeff",
    "Eta",              "KorrekturfaktorFuerEta", "MaxVolumenstrom",
    "MinVolumenstrom",  "IngrierterVentilatorVolumenstrom", "Laenge",
    "Breite",           "Hoehe",            "Gewicht",
    "Module",           "Bezugsflaeche",    "Bruttoflaeche",
    "SpezWaermekapazitaet", "Leckage",      "IamDiffus",
    "Iam50Grad",        "PictureFilename",  "Certificates",
    "TestReport",       "SolarKeymark"};

double zahl(FuzzedDataProvider& eingabe) {
  switch (eingabe.ConsumeIntegralInRange(0, 3)) {
    case 0: return std::numeric_limits<double>::quiet_NaN();
    case 1: return eingabe.ConsumeBool() ? HUGE_VAL : -HUGE_VAL;
    default: return eingabe.ConsumeFloatingPoint<double>();
  }
}

TEigenschaftswert wert(FuzzedDataProvider& eingabe) {
  switch (eingabe.ConsumeIntegralInRange(0, 3)) {
    case 0: return eingabe.ConsumeBool();
    case 1: return eingabe.ConsumeIntegral<int64_t>();
    case 2: return zahl(eingabe);
    default: return eingabe.ConsumeRandomLengthString(64);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  FuzzedDataProvider eingabe(daten, groesse);
  TProdukt produkt;
  produkt.ID = eingabe.ConsumeRandomLengthString(40);
  produkt.Name = eingabe.ConsumeRandomLengthString(300);
  produkt.ProductType = eingabe.ConsumeRandomLengthString(50);
  produkt.Company = std::make_shared<TFirma>();
  produkt.Company->Name = eingabe.ConsumeRandomLengthString(300);
  for (const char* name : Eigenschaften)
    if (eingabe.ConsumeBool()) produkt.SetPropertyValue(name, wert(eingabe));

  const QuelarAirCollectorDBDialogConfig konfiguration;
  TGridColumns spalten;
  konfiguration.AddGridColumns(spalten);
  for (const TGridColumnConfig& spalte : spalten) {
    try {
      (void)konfiguration.GetDisplayValue(spalte.Feldname, produkt.GetPropertyValueAsString(spalte.Feldname));
    } catch (const std::runtime_error&) {
      // a product type the dialog does not know, which it reports
    }
    TZertifikate zertifikate;
    konfiguration.GetCertificateFlags(spalte.Feldname, produkt, zertifikate);
  }

  QuelarAirCollector kollektor;
  kollektor.init(true, "Solarer Luftkollektor", nullptr, nullptr, 0, 0);
  QuelarAirCollectorMapping::MapToComponent(produkt, kollektor);
  const TLuftkollektorParameter& p = kollektor.Parameter();
  if (p.Kollektoranzahl < 1 || p.Kollektoranzahl > MaxLuftkollektoren || p.PVVentilator > 1) std::abort();
  return 0;
}
