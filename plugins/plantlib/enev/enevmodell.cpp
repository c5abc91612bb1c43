#include "plugins/plantlib/enev/enevmodell.h"

#include <utility>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// The block's heating; a system with heating whose block holds no heat in
// any month (its module was made before the heating component had computed
// its demand) gets the demand of the system's heating component.
void LadeHeizwaerme(const EnEVParameterblock& block, const EnEVSolaranlage& anlage, EnEVEnergien& energien) {
  bool ohneHeizwaerme = true;
  for (int32_t monat = 0; monat < 12; ++monat) ohneHeizwaerme = ohneHeizwaerme && block.Heizwaerme_Erzeuger[monat] == 0.0;
  const bool vonAnlage = ohneHeizwaerme && anlage.getAnlagenart() == 2;
  for (int32_t monat = 0; monat < 12; ++monat) {
    energien.Heizwaerme_Nutzenergie.setWert(monat, block.Heizwaerme_Nutzenergie[monat]);
    energien.Heizwaerme_Erzeuger.setWert(
        monat, vonAnlage ? anlage.Heizwaermebedarf(monat) : block.Heizwaerme_Erzeuger[monat]);
  }
}

// A text with the translated unit of area in place of its "%s".
std::string MitFlaecheneinheit(const char* text) { return Format(_(text), {_("mQUU")}); }

}  // namespace

EnEVModell::EnEVModell(EnEVSolaranlage anlage, const EnEVParameterblock& block)
    : m_gebaeude(EnEVGebaeude::CreateAusParameter(block)),
      m_anlage(std::move(anlage)),
      m_standard(m_gebaeude, m_anlage),
      m_planung(m_gebaeude, m_anlage),
      m_simulation(m_anlage, m_gebaeude, m_standard) {
  m_standard.Randbedingungen().setzeModus(EnEVRandbedingungen::Standardwerte);
  m_planung.Randbedingungen().setzeModus(EnEVRandbedingungen::Planungswerte);
  LadeHeizwaerme(block, m_anlage, m_standard.Energien());
  LadeHeizwaerme(block, m_anlage, m_planung.Energien());
}

void EnEVModell::schreibeParameter(EnEVParameterblock& block) const {
  m_gebaeude.schreibeParameter(block);
  const EnEVEnergien& energien = m_standard.Energien();
  for (int32_t monat = 0; monat < 12; ++monat) {
    block.Heizwaerme_Nutzenergie[monat] = energien.Heizwaerme_Nutzenergie.Wert(monat);
    block.Heizwaerme_Erzeuger[monat] = energien.Heizwaerme_Erzeuger.Wert(monat);
  }
}

std::vector<EnEVMeldung> EnEVModell::Meldungen() const {
  std::vector<EnEVMeldung> meldungen;
  const bool warmwassersystem = m_anlage.getAnlagenart() == 1;
  const bool klein = m_gebaeude.istKlein();
  if (warmwassersystem && m_gebaeude.Nettogrundflaeche() > 3000.0)
    meldungen.push_back({MitFlaecheneinheit(N_("Warmwassersysteme mit einer NettogrundflaEche > 3000 %s duErfen "
                                               "nicht mit Standardwerten berechnet werden.")),
                         EnEVMeldung::Warnung});
  if (warmwassersystem && !klein && !m_anlage.hatPufferspeicher())
    meldungen.push_back({MitFlaecheneinheit(N_("GrosZe Warmwassersysteme (NettogrundflaEche > 500 %s) besitzen im "
                                               "Normrechengang einen Pufferspeicher.")),
                         EnEVMeldung::Warnung});
  if (warmwassersystem && klein && m_anlage.hatPufferspeicher())
    meldungen.push_back({MitFlaecheneinheit(N_("Kleine Warmwassersysteme (NettogrundflaEche < 500 %s) besitzen im "
                                               "Normrechengang nur einen WW-Speicher.")),
                         EnEVMeldung::Warnung});
  if (!warmwassersystem && m_standard.istGrosseWWAnlage())
    meldungen.push_back(
        {_("Im Normrechengang mit Standardwerten wird diese Anlage wie eine grosZe WW-Anlage berechnet."),
         EnEVMeldung::Information});
  if (!warmwassersystem && m_planung.istGrosseWWAnlage())
    meldungen.push_back(
        {_("Im Normrechengang mit Planungswerten wird diese Anlage wie eine grosZe WW-Anlage berechnet."),
         EnEVMeldung::Information});
  if (m_gebaeude.Etagenhoehe > 4.0)
    meldungen.push_back({_("Die Normberechnungen sind nur fuEr RaumhoEhen bis 4 m guEltig."), EnEVMeldung::Warnung});
  if (m_gebaeude.BeheizteWohnflaeche == 0.0)
    meldungen.push_back({MitFlaecheneinheit(N_("Die GebaEudeflaEche betraEgt 0 %s.")), EnEVMeldung::Warnung});
  if (m_standard.hatUndefinierteFaktoren() || m_planung.hatUndefinierteFaktoren())
    meldungen.push_back({_("Der Normrechengang ist fuEr diese Eingaben nicht definiert; die betroffenen Faktoren "
                           "sind 1."),
                         EnEVMeldung::Warnung});
  if (meldungen.empty()) meldungen.push_back({_("Keine Meldungen."), EnEVMeldung::Information});
  return meldungen;
}
