#include "tools/bestest/gruppenjahr.h"

#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/raumverbund.h"
#include "tools/bestest/minutenjahr.h"

void RechneGruppenjahr(TRaumverbund& gruppe, TEinstrahlungsListe& ausrichtungen, TProfiles& profile,
                       const TWetterDaten& wetter, TRaumverbundSchritt& schritt, int32_t vorlauftage,
                       const std::function<void(const TSimZeit&)>& vorSchritt,
                       const std::function<void(const TSimZeit&)>& nachSchritt,
                       const std::function<void(const TSimZeit&)>& rechne) {
  const auto minute = [&](const TSimZeit& zeit, double tAussen) {
    ausrichtungen.Advance(zeit.MinuteDesJahres);
    profile.Advance(zeit);
    schritt.TAussen = tAussen;
    if (vorSchritt) vorSchritt(zeit);
    if (rechne) rechne(zeit);
    else gruppe.rechne(zeit, &schritt);
  };
  RechneMinutenjahr(wetter, vorlauftage, minute, nachSchritt);
}
