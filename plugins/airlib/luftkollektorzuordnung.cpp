#include "plugins/airlib/luftkollektorzuordnung.h"

#include <algorithm>
#include <cmath>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/produkte/produkt.h"
#include "plugins/airlib/luftkollektor.h"
#include "plugins/solarbasis/kollektorfunktionen.h"

namespace {

constexpr double SekundenProStunde = 3600.0;

}  // namespace

void QuelarAirCollectorMapping::MapToComponent(const TProdukt& produkt, QuelarAirCollector& kollektor) {
  TKomponentenKennung kennung;
  kollektor.getKennung(kennung);
  kennung.Name = "Solarer Luftkollektor";
  kennung.Hersteller = Utf8Anfang(produkt.CompanyName(), 255);
  LoescheOptionstext(kennung);
  SetzeFirmaOption(kennung, kennung.Hersteller.str());
  kennung.Typ = Utf8Anfang(produkt.Name, 255);
  const std::string bild = Utf8Anfang(produkt.GetPropertyValueAsString("PictureFilename"), 255);
  kennung.AlternativerBildname = bild;
  kennung.AlternativesBild = bild.empty() ? 0 : 1;
  kollektor.setKennung(kennung);

  TLuftkollektorParameter p = kollektor.Parameter();
  // The kind is an ID; whatever a row holds there (a huge number, NaN) only
  // compares, never converts.
  const double art = std::trunc(produkt.Zahl("Luftkollektorart"));
  p.k1 = produkt.Zahl("Verlustkoeff");
  p.k2 = produkt.Zahl("QuadVerlustkoeff");
  p.eta0 = produkt.Zahl("Eta");
  p.KEta = produkt.Zahl("KorrekturfaktorFuerEta");
  p.VMax = produkt.Zahl("MaxVolumenstrom") * SekundenProStunde;
  p.VMin = produkt.Zahl("MinVolumenstrom") * SekundenProStunde;
  p.PVVentilator = art == 2 || art == 3 ? 1 : 0;
  p.VProdukt = art == 3 || art == 4 ? produkt.Zahl("IngrierterVentilatorVolumenstrom") : 0.0;
  p.BruttoLaenge = produkt.Zahl("Laenge");
  p.BruttoBreite = produkt.Zahl("Breite");
  p.Hoehe = produkt.Zahl("Hoehe");
  p.Masse = produkt.Zahl("Gewicht");
  // The row's state holds 25 collectors; a product of more (or none) is
  // taken with the nearest bound, one without a number as one collector.
  const double module = std::round(produkt.Zahl("Module"));
  p.Kollektoranzahl = std::isnan(module) ? 1 : static_cast<int32_t>(std::clamp(module, 1.0, double{MaxLuftkollektoren}));
  p.BezugsflaecheKollektor = produkt.Zahl("Bezugsflaeche");
  p.BruttoflaecheKollektor = produkt.Zahl("Bruttoflaeche");
  p.SpezWaermekapazitaet = produkt.Zahl("SpezWaermekapazitaet");
  p.LeckageKollektor = produkt.Zahl("Leckage");
  p.IAMDiffus = produkt.Zahl("IamDiffus");
  p.IAM50 = produkt.Zahl("Iam50Grad");
  kollektor.Parameter() = p;
}
