#include "plugins/plantlib/enev/randbedingungliste.h"

#include "foundation/kern/uebersetzung.h"
#include "plugins/plantlib/enev/enevgebaeude.h"
#include "plugins/plantlib/enev/enevsolaranlage.h"

namespace {

// Volumes are kept in litres and shown by the quantity in m³; daily losses
// in kWh/d shown by the heat quantity in J; the collector's heat capacity in
// kJ/(m² K) by the quantity per area in J/(m² K).
constexpr double LiterInKubikmeter = 1.0 / 1000.0;
constexpr double KWhInJoule = 3600.0 * 1000.0;

}  // namespace

RandbedingungListe::RandbedingungListe(const EnEVSolaranlage& anlage, const EnEVGebaeude& gebaeude)
    : m_standard(anlage, gebaeude), m_planung(anlage, gebaeude) {
  m_standard.setzeModus(EnEVRandbedingungen::Standardwerte);
  m_planung.setzeModus(EnEVRandbedingungen::Planungswerte);
  using R = EnEVRandbedingungen;
  zeile(N_("KollektorflaEche"), &R::Kollektorflaeche, "F");
  zeile(N_("Neigung"), &R::Neigung, "Gr");
  zeile(N_("Ausrichtung"), &R::Azimut, "Gr");
  zeile(N_("Konversionsfaktor"), &R::Konversionsfaktor, "PP");
  zeile(N_("WaErmeverlustkoeffizient k1"), &R::k1, "WKoeffl");
  zeile(N_("WaErmeverlustkoeffizient k2"), &R::k2, "WKoeffq");
  std::string winkelkorrektur = N_("Winkelkorrektur IAM(50%s)");
  winkelkorrektur.replace(winkelkorrektur.find("%s"), 2, _("GGG"));
  zeile(std::move(winkelkorrektur), &R::IAM50, "PP");
  zeile(N_("Spez. WaErmekapazitaEt"), &R::Waermekapazitaet, "spWKap", 1000.0);
  if (anlage.getAnlagenart() == 2 && anlage.istKombispeicher()) {
    zeile(N_("Kombispeicher, Volumen"), &R::Kombispeichervolumen, "Liter", LiterInKubikmeter);
    zeile(N_("Kombispeicher, taEglicher Energieverlust"), &R::KombispeicherVerlust, "Eth", KWhInJoule);
    return;
  }
  zeile(N_("WW-Speicher, Bereitschaftsvolumen"), &R::Bereitschaftsvolumen, "Liter", LiterInKubikmeter);
  zeile(N_("WW-Speicher, Solarvolumen"), &R::Solarvolumen, "Liter", LiterInKubikmeter);
  zeile(N_("WW-Speicher, TaEglicher Energieverlust"), &R::WWSpeicherVerlust, "Eth", KWhInJoule);
  if (anlage.getAnlagenart() == 2 || !gebaeude.istKlein() || anlage.hatPufferspeicher()) {
    zeile(N_("Pufferspeicher, Volumen"), &R::Puffervolumen, "Liter", LiterInKubikmeter);
    zeile(N_("Pufferspeicher, taEglicher Energieverlust"), &R::PufferVerlust, "Eth", KWhInJoule);
  }
}

void RandbedingungListe::zeile(std::string bezeichnung, double EnEVRandbedingungen::* wert, const char* einheit,
                               double faktor) {
  m_zeilen.push_back({std::move(bezeichnung), m_standard.*wert * faktor, m_planung.*wert * faktor, einheit});
}
