// The energy balance of the type-A system with a solar circuit: the
// 69-value record summed over the circuit's loops, the arrows of its
// energy-flow schema, the balance check at the system's border, and the
// scheme picture.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenbild.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/satypaow.h"

namespace {

// Annual values read for the balance; a record that is not there counts 0
// and is named in one warning after the lookups, so that one missing result
// does not hide the others.
class TBilanzleser {
 public:
  double Wert(TAbstractKomp* komponente, const std::string& kurzname) {
    if (komponente != nullptr) {
      const TErgrecListe& liste = komponente->getErgrecListe();
      const int32_t i = FindeErgrec(liste, kurzname, false);
      if (i >= 0) return liste[static_cast<size_t>(i)]->Jahr;
    }
    m_fehlend += "\n" + kurzname;
    return 0.0;
  }
  ~TBilanzleser() {
    if (!m_fehlend.empty()) MeldungsDialog(_("Ergrec nicht gefunden:") + m_fehlend, mtWarning, mbOKOnly, 0, mbOK);
  }

 private:
  std::string m_fehlend;
};

// The smallest scheme; it grows to hold a circuit of many loops or with an
// exchanger [px].
constexpr int32_t SchemaBreite = 380;
constexpr int32_t SchemaHoehe = 280;

}  // namespace

void TSAtypAOW::geturkompdata(uint8_t id, void* daten) {
  if (id != DatenIdEnergiebilanz) {
    TStdSA::geturkompdata(id, daten);
    return;
  }
  if (daten != nullptr) fuelleEnergiebilanz(static_cast<double*>(daten));
}

void TSAtypAOW::fuelleEnergiebilanz(double* ziel) {
  TEnergiebilanz w{};
  {
    TBilanzleser leser;
    FuelleKreisbilanz(m_solarkreis, w, [&](TAbstractKomp* k, const std::string& n) { return leser.Wert(k, n); });
    w[7] = leser.Wert(m_speicher, "WV-SP");
    w[12] = leser.Wert(m_speicher, "E-el HS");
    w[9] = leser.Wert(m_kessel, "PE-WaErmeerzeuger");
    w[10] = leser.Wert(m_kessel, "E-Kess");
    w[8] = leser.Wert(m_verbraucher, "E-Zirk");
    w[11] = leser.Wert(m_verbraucher, "E-TWW");
  }
  std::memcpy(ziel, w.data(), sizeof w);
}

void FuelleKreisbilanz(TAbstractKomp* solarkreis, TEnergiebilanz& w,
                       const std::function<double(TAbstractKomp*, const std::string&)>& wert) {
  for (size_t p = TSolarkreis::ErsterKreis; p < TSolarkreis::ErsterKreis + TSolarkreis::MaxKreise; ++p) {
    TAbstractKomp* k = Kollektorkreis(solarkreis, p);
    if (k == nullptr) continue;
    w[6] += wert(k, NameMitDetail(*k, "E-KK"));
    TAbstractKomp* kollektor = k->getUnterkomponenten().empty() ? nullptr : k->getUnterkomponenten().front().get();
    const auto kollektorwert = [&](size_t i, const char* kurzname) {
      w[i] += wert(kollektor, NameMitDetail(*k, kurzname));
    };
    kollektorwert(68, "G Brutto, Versch.");
    kollektorwert(0, "G Bezug, Versch.");
    kollektorwert(1, "WV-Koll opt");
    kollektorwert(2, "WV-Koll therm");
    kollektorwert(4, "WV-Koll Rohrinnen");
    kollektorwert(5, "WV-Koll RohrauSZen");
  }
  w[3] = w[6] + w[5] + w[4];
}

void TSAtypAOW::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  FuelleWarmwasserSchema(*this, schema, info);
}

// In: the loops' heat, the boiler's and the electric element's, less what
// the store kept; out: hot water, circulation and the store's losses.
void TSAtypAOW::bilanzpruefen(void* daten) {
  if (daten == nullptr) return;
  Bilanzpruefsatz& satz = *static_cast<Bilanzpruefsatz*>(daten);
  satz = Bilanzpruefsatz{};
  TKomponentenpuffer puffer;
  int32_t anzahl = 0;
  kopiereErgebnisse(puffer, anzahl);
  SchreibeBilanzpruefnamen(*this, satz);
  const auto wert = [&](const std::string& kurzname) { return JahreswertImPuffer(puffer, anzahl, kurzname); };

  for (size_t p = TSolarkreis::ErsterKreis; p < TSolarkreis::ErsterKreis + TSolarkreis::MaxKreise; ++p) {
    TAbstractKomp* k = kreis(p);
    if (k == nullptr) continue;
    satz.Einstrahlung += wert(NameMitDetail(*k, "G Bezug, Versch."));
    satz.Kollektorkreiswaerme += wert(NameMitDetail(*k, "E-KK"));
  }
  PruefeSpeicherbilanz(satz, wert, m_brennstoff);
}

void TSAtypAOW::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  if (typeid(*this) != typeid(TSAtypAOW)) {
    TStdSA::initpaint(ursprung, untenRechts, true);
    return;
  }
  ZeichneKreisanlage(*this, m_solarkreis, m_speicher, m_kessel, m_verbraucher, ursprung, untenRechts,
                     {SchemaBreite, SchemaHoehe});
}
