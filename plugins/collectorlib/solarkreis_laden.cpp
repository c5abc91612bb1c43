// Loading the solar circuit, its older stored forms included: circuits of
// format 1011 and older (whose data are skipped), 1012 (no exchanger place
// yet), before 1014 (secondary flow per m² stored as a total), and a stored
// single collector field, which becomes a circuit with one loop.
#include <cstddef>
#include <cstring>

#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/kennunglesen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/collectorlib/kollektorfelder1.h"
#include "plugins/collectorlib/solarkreis.h"

namespace {

constexpr int32_t VersionOhneDaten = 1011;   // and older: the circuit's data are skipped
constexpr int32_t VersionOhneWTPlatz = 1012;  // had no place for the exchanger
constexpr int32_t VersionSekGesamt = 1014;    // before it the per-m² secondary flow was a total
// Stored sub-components of a circuit of format 1011 and older.
constexpr int32_t AlteUnterkomponenten = 5;

// Where a stored collector field's parameters go in the loop's block.
struct TFeldUebertrag {
  size_t Feld, Kreis, Groesse;
};
constexpr TFeldUebertrag Feldzuordnung[] = {
    {0, 0, 8},   {8, 8, 1},   {16, 16, 8}, {24, 24, 8},  {32, 32, 1},   {48, 40, 8},   {72, 48, 8},
    {80, 56, 8}, {92, 64, 4}, {88, 68, 1},
    // The field keeps one target temperature, relative or absolute by its
    // flag; the loop has a field for each.
    {offsetof(TKollektorfeldParameter, TZiel), 72, 8}, {offsetof(TKollektorfeldParameter, TZiel), 80, 8},
    {64, 88, 1}, {176, 89, 1}, {129, 90, 1}, {136, 96, 8}, {192, 152, 1},
};

}  // namespace

void TSolarkreis::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                        TFensterHandleRef fenster) {
  const size_t anfang = puffer.Position();
  TKomponentenKennung gespeichert;
  LeseKennung(puffer, gespeichert);
  if (gespeichert.Version <= VersionOhneDaten) {
    init(true, "--", fenster, owner, gespeichert.ZeichenX, gespeichert.ZeichenY);
    setzedefaultwerte(0, nullptr);
    UeberspringeKomponentendaten(puffer, gespeichert);
    for (int32_t i = 0; i < AlteUnterkomponenten; ++i) {
      TKomponentenKennung unter;
      LeseKennung(puffer, unter);
      UeberspringeKomponentendaten(puffer, unter);
    }
    return;
  }
  puffer.ZurueckAuf(anfang);
  if (GleichOhneGross(gespeichert.Klassenname.str(), ZeileKollektorfelder1.Klassenname)) {
    ladeKollektorfeld(mitUnterkomponenten, owner, puffer, fenster, gespeichert);
    return;
  }
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (gespeichert.Version == VersionOhneWTPlatz && m_unterkomponenten.size() == PlatzWT)
    fuegeUnterkomponenteHinzu(nullptr);
  if (!mitUnterkomponenten) return;
  setzekomponenten();
  if (gespeichert.Version < VersionSekGesamt && m_parameter.SekVolumenstromSpezifisch) {
    // A circuit without collector area keeps its flow.
    const double flaeche = Bezugsflaeche();
    if (flaeche > 0.0) m_parameter.SekVolumenstrom /= flaeche;
  }
}

// The field is loaded as what it is; its parameters go to the first loop by
// the table above, its collector loop (with collector and shading) and its
// exchanger move into the circuit.
void TSolarkreis::ladeKollektorfeld(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                                    TFensterHandleRef fenster, const TKomponentenKennung& gespeichert) {
  init(true, "--", fenster, owner, gespeichert.ZeichenX, gespeichert.ZeichenY);
  setzedefaultwerte(0, nullptr);
  for (int32_t index = 1; index < static_cast<int32_t>(MaxKreise); ++index) KollektorkreisEntfernen(index);
  TKomponentenPlatz feld{ErzeugeKomponente(ZeileKollektorfelder1.Klassengruppe, ZeileKollektorfelder1.Klassenname)};
  auto* kf = dynamic_cast<TKollektorfelder1*>(feld.get());
  if (kf == nullptr)
    throw QuelException::Fmt(FehlerUnterkomponenteNichtLadbar,
                             "Die Komponente mit Klassengruppe \"%s\" und Klassenname \"%s\" konnte nicht erstellt "
                             "und geladen werden!",
                             {ZeileKollektorfelder1.Klassengruppe, ZeileKollektorfelder1.Klassenname});
  kf->laden(mitUnterkomponenten, nullptr, puffer, fenster);
  TKollektorkreis06* kreis = m_kreise[0];
  if (kreis == nullptr) return;
  const auto* von = reinterpret_cast<const uint8_t*>(&kf->Parameter());
  auto* nach = reinterpret_cast<uint8_t*>(&kreis->Parameter());
  for (const TFeldUebertrag& u : Feldzuordnung) std::memcpy(nach + u.Kreis, von + u.Feld, u.Groesse);

  TKomponentenListe& plaetze = kf->getUnterkomponenten();
  const auto nimm = [&plaetze](size_t platz) {
    return TKomponentenPlatz{plaetze.size() > platz ? plaetze[platz].release() : nullptr};
  };
  TKomponentenPlatz kollektorkreis = nimm(0);
  TKomponentenPlatz wt = nimm(1);
  kf->setzekomponenten();
  if (TAbstractKomp* alt = kreis->Kollektorkreis(); alt != nullptr && kollektorkreis) {
    kreis->ersetzeKomponente(alt, kollektorkreis.get());
    kollektorkreis.release();  // the loop holds it now
  }
  if (wt) {
    besetzePlatz(PlatzWT, wt.release());
    setzekomponenten();
  }
}
