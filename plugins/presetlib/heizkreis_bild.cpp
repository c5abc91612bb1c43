// The heating circuits in the scheme: the picture of the circuits in use and,
// in quality mode, their temperatures while a variant runs.
#include <exception>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/presetlib/heizkreis.h"

namespace {

constexpr TFarbe Weiss = RGBFarbe(255, 255, 255);

}  // namespace

void THeizkreis::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  m_arbeitsbild.reset();
  setzeAnteile();  // the parameters may have changed since
  TStandardHeizkreis::initpaint(ursprung, untenRechts, flag);
  if (!GleichOhneGross(Kennung.Klassenname.str(), "THEIZKREIS") || Kennung.AlternativesBild != 0) return;
  std::unique_ptr<TBild> bild = NeuesBild(Bildbreite, Bildhoehe);
  if (!bild) return;
  bild->Zeichenflaeche().FuelleRechteck({0, 0, Bildbreite - 1, Bildhoehe - 1}, Weiss);
  if (m_aktivHT) kopiereStandardbild(*bild, m_rechts ? "heizkreisht_r.bmp" : "heizkreisht.bmp", 0, 0);
  if (m_aktivNT) kopiereStandardbild(*bild, m_rechts ? "heizkreisnt_r.bmp" : "heizkreisnt.bmp", 0, 0);
  setBild(std::move(bild));
  untenRechts = {ursprung.X + Bildbreite, ursprung.Y + Bildhoehe};
}

void THeizkreis::paintsimul(TZeichenflaeche* flaeche) {
  if (!Pfade().Qualitaetsmodus || flaeche == nullptr || m_schritt == nullptr) return;
  TBild* bild = getBild();
  if (bild == nullptr) return;
  try {
    TZeichenflaeche* kopie = Arbeitskopie(m_arbeitsbild, *bild);
    if (kopie == nullptr) return;
    TZeichenflaeche& arbeit = *kopie;
    const Heizkreisschnittstelle& r = *m_schritt;
    const auto felder = [&](size_t erstes, double quelle, double vorlauf, double ruecklauf) {
      arbeit.FuelleRechteck(Temperaturfelder[erstes], Temperaturfarbe(quelle));
      arbeit.FuelleRechteck(Temperaturfelder[erstes + 1], Temperaturfarbe(vorlauf));
      arbeit.FuelleRechteck(Temperaturfelder[erstes + 2], Temperaturfarbe(ruecklauf));
    };
    if (m_aktivHT && r.MassenstromHT > 0) felder(0, r.QuelleHT, m_lieferungHT.Vorlauf, r.RuecklaufHT);
    if (m_aktivNT && r.MassenstromNT > 0) felder(3, r.QuelleNT, m_lieferungNT.Vorlauf, r.RuecklaufNT);
    flaeche->KopiereBild(m_bereich, *m_arbeitsbild);
  } catch (const std::exception& fehler) {
    // Drawing never ends the run, and the picture stays as it was; one note
    // per run is enough.
    if (m_zeichenfehlerGemeldet) return;
    m_zeichenfehlerGemeldet = true;
    DebugMeldung("Error Visualisierung: " + Kennung.Name.str() + ": " + fehler.what());
  }
}
