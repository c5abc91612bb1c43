#include "plugins/buildinglib/dlg/nutzungswechsel.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/buildinglib/gebaeudenamen.h"
#include "plugins/buildinglib/gebaeudeparameter.h"
#include "plugins/buildinglib/profilauswertung.h"

namespace {

// What `lesen` reads. Nothing read is said in an error box: a missing or
// empty file as nothing found for `was`, an unreadable one by its error.
template <class Lesen>
auto liesOderMelde(Lesen lesen, const std::string& was) -> decltype(lesen()) {
  try {
    auto gelesen = lesen();
    if (!gelesen)
      MeldungsDialog(was + _(": Kein Profil gefunden! Das vorhandene Profil wird nicht ersetzt."), mtError, mbOKOnly, 0,
                     mbOK);
    return gelesen;
  } catch (const QuelException& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return std::nullopt;
  }
}

}  // namespace

bool UebernimmGebaeudenutzung(Gebaeudeparameter& p, int nutzung) {
  const auto index = static_cast<size_t>(nutzung);
  if (nutzung < 0 || index >= Jahresnutzungsnamen.size()) return false;
  const std::string profilname(StandardProfilnamen[index + 1]);
  bool vollstaendig = true;
  for (size_t platz = 0; platz < std::size(p.Profile); ++platz) {
    const auto art = static_cast<TProfilart>(platz);
    const std::optional<TNutzungsprofil> profil =
        liesOderMelde([&] { return LeseProfildateiDerArt(Profildatei(profilname, art), art); },
                      profilname + ", " + Uebersetze(Profilarten[platz].Name));
    if (profil)
      p.Profile[platz] = *profil;
    else
      vollstaendig = false;
  }
  const std::optional<TJahreskalender> kalender =
      liesOderMelde([&] { return LeseJahresnutzung(Jahresnutzungsdatei(Jahresnutzungsnamen[index])); },
                    Uebersetze(Jahresnutzungsnamen[index]));
  if (kalender)
    std::copy(kalender->begin(), kalender->end(), std::begin(p.Jahreskalender));
  else
    vollstaendig = false;
  for (TNutzungsprofil& profil : p.Profile)
    std::copy(std::begin(p.Jahreskalender), std::end(p.Jahreskalender), std::begin(profil.Kalender));
  p.Nutzung = vollstaendig ? static_cast<uint8_t>(nutzung) : BenutzerdefinierteNutzung;
  return vollstaendig;
}
