#include "tools/bestest/gruppenjahr.h"

#include "plugins/basis/wetterdaten.h"
#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/raumverbund.h"

void RechneGruppenjahr(TRaumverbund& gruppe, TEinstrahlungsListe& ausrichtungen, TProfiles& profile,
                       const TWetterDaten& wetter, TRaumverbundSchritt& schritt, int32_t vorlauftage,
                       const std::function<void(const TSimZeit&)>& vorSchritt,
                       const std::function<void(const TSimZeit&)>& nachSchritt) {
  const TStundenwerte& stunden = **wetter.Stundenwerte;
  TSimZeit zeit;
  for (int32_t zaehler = -vorlauftage * MinutenProTag; zaehler < MinutenProJahr; ++zaehler) {
    SetzeMinute(zaehler, zeit);
    zeit.Schritt = 1;
    zeit.Vorlauf = zaehler < 0 ? 1 : 0;
    ausrichtungen.Advance(zeit.MinuteDesJahres);
    profile.Advance(zeit);
    schritt.TAussen = stunden[static_cast<size_t>(ReiheTemperatur * StundenImJahr + zeit.MinuteDesJahres / 60)];
    if (vorSchritt) vorSchritt(zeit);
    gruppe.rechne(zeit, &schritt);
    if (zaehler >= 0 && nachSchritt) nachSchritt(zeit);
  }
}
