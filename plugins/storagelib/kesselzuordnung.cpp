/*
 * Copies a boiler product into a boiler component in two steps. The identity record is fetched,
 * rewritten and set back as a whole, while the technical values go straight into the component's
 * parameter block. The repository turns the product's type IDs into the backup-heater type and the
 * burner kind, and the backup-heater type ends up both in the option text and in the parameters.
 */
#include "plugins/storagelib/kesselzuordnung.h"

#include <cstdint>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/produkte/produkt.h"
#include "foundation/produkte/produktdatenbank.h"
#include "plugins/basis/brennstoffabruf.h"
#include "plugins/solarbasis/kollektorfunktionen.h"
#include "plugins/storagelib/brenner_mod.h"

namespace {

// The flow heaters, which the systems that need one ask for with "DL=1".
bool istDurchlauferhitzer(int32_t typ) { return typ == 2 || typ == 5 || typ == 8; }

}  // namespace

// "bilder/kessel.png" gives "kessel.png"; a name that ends in a separator gives an empty string.
std::string Bilddateiname(const std::string& name) {
  const size_t trenner = name.find_last_of("/\\:");
  return trenner == std::string::npos ? name : name.substr(trenner + 1);
}

void TBoilerMapping::MapProduct(const TProdukt& p, TRepository& repository, TAbstractKomp& komponente) {
  auto* kessel = dynamic_cast<Tbrenner_mod*>(&komponente);
  if (kessel == nullptr) return;

  const auto nachheizung = repository.GetBackupHeat(static_cast<int32_t>(p.Zahl("Nachheizungstyp")));
  // Only 0 to 13 are valid types; a missing entry or a number outside that range becomes 0.
  const int32_t typ = nachheizung && nachheizung->Kennung >= 0 && nachheizung->Kennung <= 13 ? nachheizung->Kennung : 0;

  TKomponentenKennung kennung;
  kessel->getKennung(kennung);
  kennung.Name = Utf8Anfang(nachheizung ? nachheizung->Name : Nachheizungsname(0), 255);
  kennung.Hersteller = Utf8Anfang(p.CompanyName(), 255);
  LoescheOptionstext(kennung);
  // Reads the manufacturer from the record, so that field must be filled before this call.
  SetzeFirmaOption(kennung, kennung.Hersteller.str());
  // Appended to the text the two calls above leave behind. Type 5 adds ";NA=5;DL=1;", type 3 adds
  // ";NA=3;DL=0;".
  kennung.Optionen = Utf8Anfang(kennung.Optionen.str() + ";NA=" + std::to_string(typ) + ";" +
                                    (istDurchlauferhitzer(typ) ? "DL=1;" : "DL=0;"),
                                255);
  kennung.Typ = Utf8Anfang(p.Name, 255);
  const std::string bild = Bilddateiname(p.GetPropertyValueAsString("PictureFilename"));
  kennung.AlternativesBild = bild.empty() ? 0 : 1;
  kennung.AlternativerBildname = Utf8Anfang(bild, 255);
  // `kennung` is a local record, so the changes reach the component only through this call.
  kessel->setKennung(kennung);

  TBrennerParameter& par = kessel->Parameter;
  par.Nachheizungstyp = static_cast<uint8_t>(typ);
  HoleBrennstoffNachIndex(static_cast<int32_t>(p.Zahl("BrennstoffNr")), par.Brennstoff);

  par.Nennleistung = p.Zahl("Nennleistung");
  // The product brings its own power, so the power no longer follows the demand.
  par.LeistungSpezifisch = 0;
  const auto brenner = repository.GetBurnerModulation(static_cast<int32_t>(p.Zahl("Modulierungsart")));
  // -1 matches none of the three comparisons below, which leaves an unknown burner kind without a
  // flag.
  const int32_t art = brenner ? brenner->Kennung : -1;
  par.Modulierend = art == 0 ? 1 : 0;
  par.Einstufig = art == 1 ? 1 : 0;
  par.Zweistufig = art == 2 ? 1 : 0;
  par.NennSpreizung = p.Zahl("NennSpreizung");
  par.MaxSpreizung = p.Zahl("MaxSpreizung");
  par.MinSpreizung = p.Zahl("MinSpreizung");
  par.LeistungErsteStufe = p.Zahl("LeistungErsteStufe");
  par.SpreizungErsteStufe = p.Zahl("SpreizungErsteStufe");
  par.NutzungsgradSommer = p.Zahl("NutzungsgradSommer");
  par.NutzungsgradSommer_HO = p.Zahl("NutzungsgradSommer_HO");
  par.TLowRuecklauf = p.Zahl("TLowRuecklauf");
  par.EtaRuecklaufTLow = p.Zahl("EtaRuecklaufTLow");
  par.EtaRuecklaufTLow_HO = p.Zahl("EtaRuecklaufTLow_HO");
  par.THighRuecklauf = p.Zahl("THighRuecklauf");
  par.EtaRuecklaufTHigh = p.Zahl("EtaRuecklaufTHigh");
  par.EtaRuecklaufTHigh_HO = p.Zahl("EtaRuecklaufTHigh_HO");
  par.Ruecklaufbeimischung = p.Wahr("Ruecklaufbeimischung") ? 1 : 0;
  par.TMinRuecklauf = p.Zahl("TMinRuecklauf");
}
