// The scheme picture of the combination-store system on a solar circuit:
// the circuit on the left, the store right of where its pipes end with the
// coil's upper connection on the circuit's flow and its return turned down
// to the coil's lower one; boiler, consumer and heating circuit around the
// store as the system with collector field draws them.
#include <algorithm>
#include <typeinfo>

#include "foundation/komponenten/komponentenbild.h"

#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sakombiow.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

namespace {

constexpr int32_t SchemaBreite = 480, SchemaHoehe = 320;  // [px]
constexpr int32_t KreisY = 40;          // the circuit below the origin [px]
constexpr int32_t SpeicherAbstand = 30;  // the store right of the circuit's pipe ends [px]
constexpr int32_t Rohrmitte = 2;         // a pipe lies this far on either side of its course

}  // namespace

void TSAKombi_OW::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  const TPunkt groesse{SchemaBreite, SchemaHoehe};
  zeichneSchema(ursprung, untenRechts, groesse);
  // Classes built on this one draw their own schemes.
  if (typeid(*this) != typeid(TSAKombi_OW)) return;
  // A circuit of more loops widens the scheme: it is drawn again at the
  // size that holds every picture.
  int32_t eigeneBreite = 0, breite = 0, hoehe = 0;
  const TRechteck rahmen = BerechneSchemaRahmen(*this, eigeneBreite);
  getBildgroesse(breite, hoehe);
  const int32_t mehrX = rahmen.Right - (Kennung.ZeichenX + breite), mehrY = rahmen.Bottom - (Kennung.ZeichenY + hoehe);
  if (mehrX > 0 || mehrY > 0)
    zeichneSchema(ursprung, untenRechts, {groesse.X + std::max(mehrX, 0), groesse.Y + std::max(mehrY, 0)});
}

void TSAKombi_OW::zeichneSchema(TPunkt ursprung, TPunkt& untenRechts, TPunkt groesse) {
  setBild(nullptr);
  setPosition(groesse.X, groesse.Y);
  TStdSA::initpaint(ursprung, untenRechts, true);
  untenRechts = {ursprung.X + groesse.X, ursprung.Y + groesse.Y};
  if (typeid(*this) != typeid(TSAKombi_OW)) return;
  setzekomponenten();

  const TKollektoranschluss kreis = ZeichneSolarkreisAn(m_kollektorfeld, {ursprung.X, ursprung.Y + KreisY});
  // The store drawn once to learn where its coil's pipes leave, then with
  // the upper one on the circuit's flow.
  TPunkt sp{kreis.Oben.X + SpeicherAbstand, ursprung.Y};
  TPunkt e;
  ZeichneKomponenteAn(m_speicher, sp, e);
  OrvatAnschlussorte orte{};
  if (m_speicher != nullptr) m_speicher->geturkompdata(DatenIdAnschlussorte, &orte);
  const Speicheranschlusspaar& spule = orte.Kollektor;
  sp.Y = spule.Vorhanden ? kreis.Oben.Y - Rohrmitte - spule.Oben.Y : kreis.Oben.Y - (e.Y - sp.Y) / 2;
  zeichneUmSpeicher(ursprung, sp);

  TBild* bild = getBild();
  if (bild == nullptr || !kreis.Vorhanden || !spule.Vorhanden) return;
  TZeichenflaeche& f = bild->Zeichenflaeche();
  // Courses along the pipes' centre lines; the drawing takes a pipe's top
  // left.
  const auto rohr = [&](TPunkt a, TPunkt b, int32_t bein) {
    zeichneRohrUmweg(f, a.X - ursprung.X, a.Y - Rohrmitte - ursprung.Y, b.X - ursprung.X, b.Y - Rohrmitte - ursprung.Y,
                     rohrVoll, 0, bein > 0 ? bein - ursprung.X : 0);
  };
  const TPunkt oben{sp.X + spule.Oben.X, sp.Y + spule.Oben.Y + Rohrmitte};
  const TPunkt unten{sp.X + spule.Unten.X, sp.Y + spule.Unten.Y + Rohrmitte};
  rohr(kreis.Oben, oben, 0);
  rohr(kreis.Unten, unten, kreis.Unten.X + SpeicherAbstand / 2);
}
