#include "app/fenster/variantenfenster/schemaansicht.h"

#include <algorithm>
#include <cmath>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"

namespace {

constexpr std::string_view Vorgabeklassen[] = {"TWetter",     "TWarmwasserverbraucher", "THeizwaerme",
                                               "TProzesswaerme", "Tschwimmbad",          "TBuilding"};
constexpr std::string_view VersteckteKlassen[] = {"TVerschattung", "TLastgang", "TRaumverbund", "EnEVModul"};
constexpr std::string_view LogoFirmenRechts[] = {"Ventrix", "Corvell", "Corvell GmbH", "Bramwick",  "Solvinor",
                                                "Quentra", "Dovrane", "Lucchena",     "Dressel",   "Gavor BT",
                                                "Brisset Loval"};

template <size_t N>
bool inListe(const std::string_view (&liste)[N], std::string_view name) {
  return std::any_of(std::begin(liste), std::end(liste), [&](std::string_view e) { return GleichOhneGross(e, name); });
}

uint8_t flag(TAbstractKomp& komponente, size_t nummer) {
  TVerwaltungsrec rec{};
  komponente.getVerwaltungsrec(rec);
  return rec.Flag[nummer];
}

// One component and its sub-components, depth first; `position` is the
// component's place and afterwards that of the last component visited.
void erfasse(TAbstractKomp& komponente, int32_t& position, TKomponentenmenue& menue) {
  if (position >= KomponentenindexGroesse) return;
  if (flag(komponente, 2) != 0) {
    menue.Index[static_cast<size_t>(position)] = &komponente;
    if (position >= KomponentenindexGroesse - 1) return;
    const std::string klasse = komponente.getKennungPtr()->Klassenname.str();
    TKomponenteneintrag eintrag;
    eintrag.Position = position;
    komponente.getDetailBezeichnung(eintrag.Bezeichnung, 255);
    eintrag.Vorgabe = IstVorgabeklasse(klasse);
    eintrag.Versteckt = IstVersteckteKlasse(klasse);
    menue.Eintraege.push_back(std::move(eintrag));
  }
  TAbstractKomp* kind = nullptr;
  komponente.ersteUnterkomponente(kind);
  if (kind == nullptr) komponente.naechsteUnterkomponente(kind);
  while (kind != nullptr) {
    ++position;
    erfasse(*kind, position, menue);
    komponente.naechsteUnterkomponente(kind);
  }
}

}  // namespace

TSchemaLayout BerechneSchemaLayout(int32_t clientBreite, int32_t clientHoehe, int32_t bildBreite,
                                   int32_t bildHoehe, int32_t ohneBildBreite, int32_t ohneBildHoehe) {
  TSchemaLayout l;
  if (bildBreite > 0 && bildHoehe > 0) {
    // Whole tenths, truncated as the scale steps of the window.
    const int32_t nachHoehe = (clientHoehe - 120) * 10 / bildHoehe;
    const int32_t nachBreite = (clientBreite - 40) * 10 / bildBreite;
    l.Zoom = std::max(1, std::min(nachHoehe, nachBreite)) / 10.0;
    l.Breite = static_cast<int32_t>(std::nearbyint(bildBreite * l.Zoom)) + 10;
    l.Hoehe = static_cast<int32_t>(std::nearbyint(bildHoehe * l.Zoom));
  } else {
    l.Breite = ohneBildBreite + 10;
    l.Hoehe = ohneBildHoehe;
  }
  // A window narrower than the scheme scrolls it from its left edge.
  l.Links = std::max(0, (clientBreite - l.Breite) / 2);
  return l;
}

bool IstVorgabeklasse(std::string_view klassenname) { return inListe(Vorgabeklassen, klassenname); }
bool IstVersteckteKlasse(std::string_view klassenname) { return inListe(VersteckteKlassen, klassenname); }

TKomponentenmenue ErstelleKomponentenmenue(TAbstractKomp* anlage) {
  TKomponentenmenue menue;
  int32_t position = 0;
  if (anlage != nullptr) erfasse(*anlage, position, menue);
  return menue;
}

int32_t PositionImIndex(const TKomponentenindex& index, const TAbstractKomp* komponente) {
  if (komponente == nullptr) return -1;
  const auto it = std::find(index.begin(), index.end(), komponente);
  return it == index.end() ? -1 : static_cast<int32_t>(it - index.begin());
}

int32_t NachbarImIndex(const TKomponentenindex& index, int32_t s, bool vorwaerts) {
  const int32_t n = KomponentenindexGroesse;
  int32_t p = s;
  for (int32_t schritt = 1; schritt < n; ++schritt) {
    p = ((vorwaerts ? s + schritt : s - schritt) % n + n) % n;
    TAbstractKomp* k = index[static_cast<size_t>(p)];
    if (k != nullptr && flag(*k, 3) != 0) break;
  }
  return p;
}

bool LogoObenRechts(std::string_view firmentext, std::string_view logodatei) {
  if (logodatei.find("Dressel") != std::string_view::npos) return true;
  if (firmentext.empty()) return false;
  const std::string firma = Grossbuchstaben(firmentext);
  return std::any_of(std::begin(LogoFirmenRechts), std::end(LogoFirmenRechts),
                     [&](std::string_view name) { return Grossbuchstaben(name).find(firma) != std::string::npos; });
}

bool LogoImBericht(std::string_view firmentext) {
  return !firmentext.empty() && std::string_view("Corvell").find(firmentext) != std::string_view::npos;
}

const std::array<TVisualisierungsintervall, 5>& Visualisierungsintervalle() {
  // The last position repaints every six hours, as its label says.
  static const std::array<TVisualisierungsintervall, 5> intervalle{
      {{N_("1-6 Min"), 3}, {N_("30 Min"), 30}, {N_("60 Min"), 60}, {N_("2 h"), 120}, {N_("6 h"), 360}}};
  return intervalle;
}

bool VisualisierungFaellig(int32_t position, int32_t minuteDesTages) {
  if (position < 1 || position > 5) return false;
  return minuteDesTages % Visualisierungsintervalle()[static_cast<size_t>(position - 1)].Teiler == 0;
}

std::array<std::string, 5> TemperaturSkalentexte() {
  std::array<std::string, 5> texte;
  for (int32_t i = 0; i < 5; ++i) texte[static_cast<size_t>(i)] = WertMitEinheit("T", 0, 20.0 * i);
  return texte;
}

TKomponentenpopupZustand Komponentenpopupzustand(TAbstractKomp* komponente, bool laeuft, bool einfuegenMoeglich) {
  if (komponente == nullptr || laeuft) return {};
  const TKomponentenKennung& k = *komponente->getKennungPtr();
  if (k.Markierung != 0 && k.Markierung != 8 && k.Klassengruppe.str().find("Kombispeicher") != std::string::npos)
    return {};
  return {true, einfuegenMoeglich, true, (k.Auswaehlbar & 0xFF) != 0};
}
