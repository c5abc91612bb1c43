#include "foundation/einstellungen/projekt.h"

#include <algorithm>
#include <cstdint>

namespace {

bool kontaktLeer(const Kontaktdetails& k) {
  constexpr TKontaktFeld gezaehlt[] = {kfName1, kfName2,  kfAnrede,  kfAnsprechpartner,
                                      kfStrasse, kfOrt, kfTelefon, kfEmail};
  return std::all_of(std::begin(gezaehlt), std::end(gezaehlt), [&](TKontaktFeld f) { return k.Texte[f].empty(); });
}

}  // namespace

void KopiereKontaktdetails(const Kontaktdetails& quelle, Kontaktdetails& ziel) { ziel.Texte = quelle.Texte; }

void TSimulationsdata::SetzeVorlaufMinuten() {
  int64_t minutenJeEinheit = 1440;
  switch (RunBeforeComboBox) {
    case 1: minutenJeEinheit = 10080; break;
    case 2: minutenJeEinheit = 43200; break;
    case 3: minutenJeEinheit = 525600; break;
    default: break;
  }
  // A count read from a damaged file must not overflow the minutes.
  VorlaufMinuten = static_cast<int32_t>(std::clamp<int64_t>(RunBefore * minutenJeEinheit, INT32_MIN, INT32_MAX));
}

void Projekt::KopiereNach(Projekt* ziel) const {
  if (ziel == nullptr) return;
  ziel->Name = Name;
  ziel->Ordner = Ordner;
  KopiereKontaktdetails(Planer, ziel->Planer);
  KopiereKontaktdetails(Bauvorhaben, ziel->Bauvorhaben);
  ziel->Kommentar = Kommentar;
  ziel->DefaultKlima = DefaultKlima;
  Simulation.KopiereNach(ziel->Simulation);
  ziel->Grafikauswahl = Grafikauswahl;
  ziel->VorgabenInVarianten = VorgabenInVarianten;
}

bool KommentarLeer(const Projekt& projekt) { return projekt.Kommentar.empty(); }

bool PlanerLeer(const Projekt& projekt) { return kontaktLeer(projekt.Planer); }

bool BauvorhabenLeer(const Projekt& projekt) { return kontaktLeer(projekt.Bauvorhaben); }
