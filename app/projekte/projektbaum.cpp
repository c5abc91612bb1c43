#include "app/projekte/projektbaum.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"

namespace fs = std::filesystem;

namespace {

TVerwaltungsrec verwaltungsrec(TAbstractKomp& komponente) {
  TVerwaltungsrec rec{};
  komponente.getVerwaltungsrec(rec);
  return rec;
}

std::string detailbezeichnung(TAbstractKomp& komponente) {
  std::string text;
  komponente.getDetailBezeichnung(text, 255);
  return text;
}

// The sub-components in place order; the walk of the component skips empty
// places after the first one, and an empty first place too.
template <typename TTue>
void fuerJedeUnterkomponente(TAbstractKomp& komponente, TTue tue) {
  TAbstractKomp* kind = nullptr;
  komponente.ersteUnterkomponente(kind);
  if (kind == nullptr) komponente.naechsteUnterkomponente(kind);
  while (kind != nullptr) {
    tue(*kind);
    komponente.naechsteUnterkomponente(kind);
  }
}

bool imBaum(TAbstractKomp& wurzel, const TAbstractKomp* gesucht) {
  if (&wurzel == gesucht) return true;
  for (const TKomponentenPlatz& platz : wurzel.getUnterkomponenten())
    if (platz && imBaum(*platz, gesucht)) return true;
  return false;
}

}  // namespace

std::vector<TVarianteneintrag> VerbindeVarianteneintraege(std::vector<TVarianteneintrag> dateien,
                                                          const std::vector<TVarianteneintrag>& fenster) {
  std::vector<TVarianteneintrag> ohneDatei;
  for (const TVarianteneintrag& f : fenster) {
    const auto datei = std::find_if(dateien.begin(), dateien.end(), [&](const TVarianteneintrag& d) {
      return d.Anlage == nullptr && !f.Pfad.empty() && d.Pfad == f.Pfad;
    });
    if (datei != dateien.end())
      datei->Anlage = f.Anlage;
    else
      ohneDatei.insert(ohneDatei.begin(), f);
  }
  ohneDatei.insert(ohneDatei.end(), std::make_move_iterator(dateien.begin()), std::make_move_iterator(dateien.end()));
  return ohneDatei;
}

std::vector<std::string> Variantendateien(const std::string& ordner) {
  std::vector<std::string> namen;
  std::error_code fehler;
  for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    const std::string name = it->path().filename().string();
    std::error_code art;
    if (name.size() > 4 && GleichOhneGross(name.substr(name.size() - 4), ".var") && it->is_regular_file(art))
      namen.push_back(name);
  }
  std::sort(namen.begin(), namen.end());
  for (std::string& name : namen) name = FileHelper::CombinePath(ordner, name);
  return namen;
}

void FuegeKomponentenbaumHinzu(TProjektbaumKnoten& eltern, TAbstractKomp& komponente) {
  const TVerwaltungsrec rec = verwaltungsrec(komponente);
  TProjektbaumKnoten* ziel = &eltern;
  if (rec.Flag[0] != 0 && rec.MitBezeichnung != 0) {
    TProjektbaumKnoten knoten;
    knoten.Text = detailbezeichnung(komponente);
    knoten.Komponente = &komponente;
    eltern.Kinder.push_back(std::move(knoten));
    ziel = &eltern.Kinder.back();
  }
  fuerJedeUnterkomponente(komponente, [&](TAbstractKomp& kind) { FuegeKomponentenbaumHinzu(*ziel, kind); });
}

std::string LiesVariantenname(const std::string& pfad, TKomponentenpuffer& puffer) {
  puffer.Leere();
  TKomponentenPlatz komponente;
  try {
    LiesKomponentendatei(pfad, puffer);
    ShortString<255> gruppe, klasse;
    puffer.Lese(gruppe);
    puffer.Lese(klasse);
    puffer.ZurueckAuf(0);
    const TKomponentenFabrik fabrik = KomponentenFabrik();
    komponente.reset(fabrik ? fabrik(gruppe.str(), klasse.str()) : nullptr);
    if (!komponente) return {};
    komponente->laden(true, nullptr, puffer, nullptr);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
  return komponente ? detailbezeichnung(*komponente) : std::string();
}

std::optional<TProjektbaumKnoten> ErstelleProjektbaum(const Projekt* projekt,
                                                      const std::vector<TVarianteneintrag>& fenster) {
  if (projekt == nullptr) return std::nullopt;
  TProjektbaumKnoten wurzel;
  wurzel.Text = projekt->Name;
  std::vector<TVarianteneintrag> dateien;
  for (std::string& pfad : Variantendateien(projekt->Ordner)) dateien.push_back({nullptr, std::move(pfad)});
  TKomponentenpuffer puffer;
  for (TVarianteneintrag& eintrag : VerbindeVarianteneintraege(std::move(dateien), fenster)) {
    if (eintrag.Anlage != nullptr) {
      FuegeKomponentenbaumHinzu(wurzel, *eintrag.Anlage);
      continue;
    }
    TProjektbaumKnoten knoten;
    knoten.Text = LiesVariantenname(eintrag.Pfad, puffer);
    knoten.Pfad = std::move(eintrag.Pfad);
    wurzel.Kinder.push_back(std::move(knoten));
  }
  return wurzel;
}

bool KomponenteVorhanden(const std::vector<TAbstractKomp*>& anlagen, const TAbstractKomp* komponente) {
  if (komponente == nullptr) return false;
  return std::any_of(anlagen.begin(), anlagen.end(),
                     [&](TAbstractKomp* anlage) { return anlage != nullptr && imBaum(*anlage, komponente); });
}

TAnlagenpopupZustand Anlagenpopupzustand(bool komponentenknoten, bool schreibbar, bool einfuegbar, bool fensterFrei) {
  TAnlagenpopupZustand z;
  z.Oeffnen = !komponentenknoten && schreibbar && fensterFrei;
  z.Schliessen = z.Loeschen = z.Eigenschaften = z.Kopieren = komponentenknoten && schreibbar;
  z.Einfuegen = komponentenknoten && einfuegbar && schreibbar;
  z.FensterZeigen = komponentenknoten;
  return z;
}

TBaumKomponentenpopupZustand BaumKomponentenpopupzustand(TAbstractKomp& komponente, bool schreibbar, bool einfuegbar) {
  TBaumKomponentenpopupZustand z;
  const TKomponentenKennung& k = *komponente.getKennungPtr();
  if (k.Markierung != 0 && k.Markierung != 8 && k.Klassengruppe.str().find("Kombispeicher") != std::string::npos)
    return z;
  const TVerwaltungsrec rec = verwaltungsrec(komponente);
  z.Eigenschaften = schreibbar;
  z.Kopieren = true;
  z.Einfuegen = einfuegbar && schreibbar;
  z.Auswaehlen = (k.Auswaehlbar & 0xFF) != 0 && (rec.Flag[2] != 0 || rec.Flag[3] != 0);
  z.AuswaehlenAktiv = schreibbar;
  return z;
}
