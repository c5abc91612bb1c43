// The scheme of the process-heat systems with a catalogue buffer store: the
// collector field at the bottom left with its loop's pipes to the store's
// collector connections, the boiler and the process load right of the
// store.
#include "plugins/plantlib/kollektorfeldschema.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapw_1.h"

namespace {

// [px]: room below the store for its name, which the variant window writes
// under its picture above the type's line.
constexpr int32_t SchemaHoehe = 300;
constexpr int32_t FeldY = 190;              // the field below the origin [px]
constexpr int32_t SpeicherUeberFeld = 170;  // the store's top above the field's bottom [px]
constexpr int32_t SpeicherAbstand = 20;     // the store right of the collector side's pipes [px]
// The load's supply and return at its bottom edge [px from its top left],
// as the picture tool draws it.
constexpr int32_t LastVorlauf = 6, LastRuecklauf = 16, LastHoehe = 70;
constexpr int32_t KesselAbstand = 20;     // the boiler right of the store [px]
constexpr int32_t LastUeberLeitung = 10;  // the load's bottom above its supply line [px]

}  // namespace

void TSAPW_1::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  const TSchemarohre rohr = BeginneSchema(*this, ursprung, untenRechts, flag, Schemabreite(), SchemaHoehe);
  TPunkt feldende{ursprung.X, ursprung.Y + FeldY};
  const TKollektoranschluss kollektor =
      ZeichneKollektorfeldAn(kollektorfeld, {ursprung.X, ursprung.Y + FeldY}, &feldende);

  TPunkt ende;
  const int32_t x = kollektor.Vorhanden ? kollektor.Oben.X + SpeicherAbstand : feldende.X + SpeicherAbstand;
  const TKatalogAnschluesse s = ZeichneKatalogspeicher(pufferspeicher, {x, feldende.Y - SpeicherUeberFeld}, ende);
  if (kollektor.Vorhanden && s.Orte.Kollektor.Vorhanden) {
    const auto [oben, unten] = s.mitten(s.Orte.Kollektor);
    const int32_t bein = kollektor.Oben.X + SpeicherAbstand / 2;
    rohr.ueber(kollektor.Oben, oben, bein);
    rohr.ueber(kollektor.Unten, unten, bein);
  }
  zeichneKesselUndLast(rohr, s, pufferspeicher != nullptr ? ende.X : x);
}

// The boiler on the store's auxiliary heating connections; the load above
// the supply line from the store's top outlet, its return to the bottom
// outlet.
void TSAPW_1::zeichneKesselUndLast(const TSchemarohre& rohr, const TKatalogAnschluesse& s, int32_t rechts) {
  TPunkt a;
  const Speicheranschlusspaar& nh = s.Orte.Nachheizung;
  const TPunkt k{rechts + KesselAbstand, nh.Vorhanden ? s.mitte(nh.Oben).Y - KesselVorlauf : s.Speicher.Y};
  ZeichneKomponenteAn(kessel, k, a);
  if (kessel != nullptr && nh.Vorhanden) {
    const auto [vorlauf, ruecklauf] = s.mitten(nh);
    rohr(vorlauf, {k.X, vorlauf.Y});
    rohr.ueber({k.X, k.Y + KesselRuecklauf}, ruecklauf, rechts + KesselAbstand / 2);
  }
  const int32_t lastX = k.X + KesselBreite + LastAbstand;
  zeichneLast(rohr, s, {lastX, s.mitten(s.Orte.Entladung).first.Y}, s.mitten(s.Orte.Entladung).first);
}

// The load with its bottom just above `leitung`, the supply line that
// starts at `von` and runs right; its return down to the store's bottom
// outlet.
void TSAPW_1::zeichneLast(const TSchemarohre& rohr, const TKatalogAnschluesse& s, TPunkt leitung, TPunkt von) {
  TPunkt a;
  const TPunkt p{leitung.X, leitung.Y - LastUeberLeitung - LastHoehe};
  ZeichneKomponenteAn(pwaerme, p, a);
  const Speicheranschlusspaar& ent = s.Orte.Entladung;
  if (pwaerme == nullptr || !ent.Vorhanden) return;
  const int32_t unten = p.Y + LastHoehe;
  rohr(von, {p.X + LastVorlauf, von.Y});
  rohr({p.X + LastVorlauf, von.Y}, {p.X + LastVorlauf, unten});
  const TPunkt ruecklauf = s.mitte(ent.Unten);
  rohr(ruecklauf, {p.X + LastRuecklauf, ruecklauf.Y});
  rohr({p.X + LastRuecklauf, ruecklauf.Y}, {p.X + LastRuecklauf, unten});
}
