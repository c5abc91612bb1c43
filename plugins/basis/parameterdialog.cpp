/*
 * Remembers a component's identity and data blocks as they were at construction, so that a dialog
 * can tell later changes and undo them. Taking, comparing and restoring the blocks go through the
 * same two helpers, which fetch the component's current bytes at each call. The other functions
 * keep no state: they code the dialog's outcome, convert field values and build texts.
 */
#include "plugins/basis/parameterdialog.h"

#include <algorithm>
#include <cstring>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"

namespace {

std::vector<uint8_t> kopie(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

// The lengths are compared as well as the contents, so a block that has grown or shrunk counts as
// changed and is not read past its end.
bool anders(std::span<const uint8_t> jetzt, const std::vector<uint8_t>& vorher) {
  return !std::equal(jetzt.begin(), jetzt.end(), vorher.begin(), vorher.end());
}

void zurueck(std::span<uint8_t> ziel, const std::vector<uint8_t>& vorher) {
  // A block whose size no longer matches its copy is left alone, because copying would overrun it
  // or fill it only in part.
  if (ziel.size() == vorher.size()) std::copy(vorher.begin(), vorher.end(), ziel.begin());
}

std::span<uint8_t> parameter(TAbstractKomp& k) {
  auto* ur = SelbstAls<TUrKomp>(&k);
  return ur != nullptr ? ur->Parameterbytes() : std::span<uint8_t>();
}

std::span<uint8_t> systemblock(TAbstractKomp& k) {
  auto* ur = SelbstAls<TUrKomp>(&k);
  return ur != nullptr ? ur->Systemblockbytes() : std::span<uint8_t>();
}

}  // namespace

int32_t Dialogergebnis(int32_t knopf, bool kennungGeaendert, bool parameterGeaendert) {
  if (parameterGeaendert) return knopf + DialogParameterGeaendert;
  if (kennungGeaendert) return knopf + DialogKennungGeaendert;
  return knopf;
}

// The component is held by reference and must outlive this object. Its identity pointer is
// dereferenced here, so it must not be null.
TKomponentenkopie::TKomponentenkopie(TAbstractKomp& komponente)
    : m_komponente(komponente),
      m_kennung(*komponente.getKennungPtr()),
      m_parameter(kopie(parameter(komponente))),
      m_systemblock(kopie(systemblock(komponente))) {}

bool TKomponentenkopie::KennungGeaendert() const {
  return std::memcmp(m_komponente.getKennungPtr(), &m_kennung, sizeof m_kennung) != 0;
}

bool TKomponentenkopie::ParameterGeaendert() const {
  return anders(parameter(m_komponente), m_parameter) || anders(systemblock(m_komponente), m_systemblock);
}

void TKomponentenkopie::StelleWiederHer() const {
  m_komponente.setKennung(m_kennung);
  zurueck(parameter(m_komponente), m_parameter);
  zurueck(systemblock(m_komponente), m_systemblock);
}

double NeditAnzeigewert(double wert, double f, double plin, double plout) { return (wert + plin) * f + plout; }

// With f = 2, plin = 1 and plout = 3 a stored 20 is shown as 45, and 45 comes back as (45 - 3) / 2
// - 1 = 20.
double NeditSpeicherwert(double angezeigt, double f, double plin, double plout) {
  return (angezeigt - plout) / (f == 0.0 ? 1.0 : f) - plin;
}

std::string Bibliotheksdateiname(const TKomponentenKennung& kennung, const std::string& ordner) {
  const std::string name = GueltigerDateiname(kennung.Hersteller.str() + kennung.Typ.str());
  return FreierName(name, ".kom", ordner, false);
}

int32_t VariationsTag(int32_t tag) { return 200 + tag % 100; }

// Only the hundreds digit counts, so 1234 passes too: 1234 / 100 = 12 and 12 % 10 = 2.
bool FuerVariationFreigegeben(int32_t tag) { return tag / 100 % 10 == 2; }

std::string Parameterlistenzeile(const TParameterlistenfeld& f) {
  const auto teil = [](const std::string& text) { return text.empty() ? std::string(" ") : text; };
  return "DLG=" + teil(f.Dialog) + "|KOMP=" + teil(f.Komponente) + "|LABEL=" + teil(f.Seite) +
         "|TITEL=" + teil(f.Titel) + "|NAME=" + teil(f.Name) + "|MIN=" + teil(f.Minimum) + "|MAX=" + teil(f.Maximum) +
         "|TAG=" + std::to_string(f.Tag) +
         "|Rel_D_P=" + (f.Position != 0 ? std::to_string(f.Position) : std::string("relDP: Noch nicht Implementiert"));
}
