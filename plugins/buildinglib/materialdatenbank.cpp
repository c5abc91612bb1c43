#include "plugins/buildinglib/materialdatenbank.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/kern/guid.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/pcmkurve.h"

namespace {

// A layer is stable for an explicit step when its Fourier number
// λ Δt / (ρ c d²) stays below this bound (1 and a margin for the
// document's single-precision values).
constexpr double Stabilitaetsgrenze = 1.001;
constexpr double Feinschritt = 60.0;   // the network's explicit step [s]
constexpr double Grobschritt = 360.0;  // the step every layer should bear after the merge [s]

// The curve's fixed ends, between which the points of a material must lie.
constexpr double KurveAnfang = -50.0;  // [°C]
constexpr double KurveEnde = 100.0;    // [°C]

// Position of the item with that "ID" in the list, or -1.
template <typename Liste> int32_t findeID(const Liste& liste, const std::string& id) {
  const int32_t anzahl = liste.Count();
  for (int32_t i = 0; i < anzahl; ++i)
    if (liste.Item(i).ID() == id) return i;
  return -1;
}

bool istPCM(const TXMLBaustoffe& baustoff) { return baustoff.PCMStelle().Count() > 0; }

constexpr const char* PCMFehler = "TXMLDatabase Test PCM failed";

// Swaps one value of two points; when only one has it, it moves.
void tauscheWert(const TXMLElement& a, const TXMLElement& b, const char* tag) {
  pugi::xml_node ka = a.Knoten().child(tag);
  pugi::xml_node kb = b.Knoten().child(tag);
  if (ka && kb) {
    const std::string text = a.Lies<std::string>(tag);
    a.Schreibe<std::string>(tag, b.Lies<std::string>(tag));
    b.Schreibe<std::string>(tag, text);
  } else if (ka) {
    b.Knoten().append_move(ka);
  } else if (kb) {
    a.Knoten().append_move(kb);
  }
}

}  // namespace

void TXMLDatabase::SetDataSets(const TXMLDatensaetze& datensaetze) { m_datensaetze = datensaetze; }
void TXMLDatabase::SetPCMList(TPCMList& liste) { m_pcmListe = &liste; }

const TXMLDatensaetze& TXMLDatabase::datensaetze() const {
  if (!m_datensaetze) throw std::logic_error("TXMLDatabase: no data sets set");
  return *m_datensaetze;
}

bool TXMLDatabase::HasValue(const TXMLElement& knoten, std::string_view name) { return knoten.HatWert(name); }

int32_t TXMLDatabase::findeBaustoff(const std::string& id) const { return findeID(datensaetze().Baustoffe(), id); }

int32_t TXMLDatabase::MaterialIndex(const std::string& id) const {
  const int32_t index = findeBaustoff(id);
  if (index < 0) throw EInitialization("TXMLDatabase.isLayerOK: material not found!");
  return index;
}

TXMLSchichtenList TXMLDatabase::FindLayers(const std::string& konstruktion, int32_t raum, int32_t flaeche) const {
  const TXMLKonstruktionenList konstruktionen = datensaetze().Konstruktionen();
  const int32_t index = findeID(konstruktionen, konstruktion);
  if (index < 0) throw EInitialization("Data error: construction not found: R=%d C=%d", {raum, flaeche});
  return konstruktionen.Item(index).Schichten();
}

// A phase-change material's capacity is taken from its first segment, the
// points sorted as the curve uses them; a single point makes no segment.
double TXMLDatabase::spezifischeWaerme(const TXMLBaustoffe& baustoff) const {
  const TXMLPCMStelleList punkte = baustoff.PCMStelle();
  if (punkte.Count() == 0) return baustoff.Cp();
  if (punkte.Count() < 2) throw ECalculation(PCMFehler);
  SortPCMPoints(punkte);
  const TXMLPCMStelle erster = punkte.Item(0);
  return erster.Schmelzenthalpie() / (punkte.Item(1).Temperatur() - erster.Temperatur());
}

TMaterialData TXMLDatabase::GetMaterialData(const TXMLSchichten& schicht) {
  TMaterialData daten;
  daten.thickness = schicht.Dicke();
  const int32_t index = findeBaustoff(schicht.BaustoffFlaechenID());
  if (index < 0) throw EInitialization("TXMLDatabase.GetMaterialdata: material not found!");
  const TXMLBaustoffe baustoff = datensaetze().Baustoffe().Item(index);
  if (istPCM(baustoff)) daten.pcm = &GetPCM(index);
  daten.mass = daten.thickness * baustoff.Dichte();
  daten.capacity = spezifischeWaerme(baustoff) * daten.mass;
  daten.lambda = baustoff.Lambda();
  return daten;
}

// All points are checked before the first is added, so a failed material
// leaves its curve empty rather than half filled. Each segment must have a
// width (a point at the previous one's temperature would divide by zero),
// and every point but the last must lie below 100 °C, where Close moves the
// last one.
TPCM& TXMLDatabase::GetPCM(int32_t materialIndex) {
  if (!m_pcmListe) throw std::logic_error("TXMLDatabase: no curve list set");
  const TXMLBaustoffe baustoff = datensaetze().Baustoffe().Item(materialIndex);
  TPCM& kurve = m_pcmListe->GetOrCreate(baustoff.ID());
  if (kurve.Count() > 0) return kurve;

  const TXMLPCMStelleList punkte = baustoff.PCMStelle();
  SortPCMPoints(punkte);
  const int32_t anzahl = punkte.Count();
  std::vector<std::pair<double, double>> werte;  // (c [J/(kg K)], T [°C])
  double vorher = KurveAnfang;
  for (int32_t i = 0; i < anzahl; ++i) {
    const TXMLPCMStelle punkt = punkte.Item(i);
    const double T = punkt.Temperatur();
    const double c = punkt.Schmelzenthalpie();
    const bool letzter = i == anzahl - 1;
    if (anzahl < 2 || !(T > vorher) || (!letzter && !(T < KurveEnde)) || !(c > 0.0))
      throw ECalculation(PCMFehler);
    werte.emplace_back(c, T);
    vorher = T;
  }
  for (const auto& [c, T] : werte) kurve.AddPoint(c, T);
  kurve.Close();
  return kurve;
}

// Bubble sort on the document: neighbours out of order swap their three
// values; a value only one of them has moves to the other, so that sorting
// adds no empty elements.
void TXMLDatabase::SortPCMPoints(const TXMLPCMStelleList& punkte) {
  constexpr int MaxDurchlaeufe = 10000;
  constexpr const char* Werte[] = {"Temperatur", "Schmelzenthalpie", "Erstarrenthalpie"};
  std::vector<TXMLPCMStelle> stellen;
  std::vector<double> temperaturen;
  for (int32_t i = 0; i < punkte.Count(); ++i) {
    stellen.push_back(punkte.Item(i));
    temperaturen.push_back(stellen.back().Temperatur());
  }
  for (int durchlauf = 0; durchlauf < MaxDurchlaeufe; ++durchlauf) {
    bool getauscht = false;
    for (size_t i = 1; i < stellen.size(); ++i) {
      if (!(temperaturen[i - 1] > temperaturen[i])) continue;
      for (const char* tag : Werte) tauscheWert(stellen[i - 1], stellen[i], tag);
      std::swap(temperaturen[i - 1], temperaturen[i]);
      getauscht = true;
    }
    if (!getauscht) break;
  }
}

TWindowData TXMLDatabase::GetWindowData(const std::string& id) const {
  const TXMLFensterDatenList fenster = datensaetze().FensterDaten();
  const int32_t index = findeID(fenster, id);
  if (index < 0) throw EInitialization("TXMLDatabase Window-Dataset not found!!");
  const TXMLFensterDaten daten = fenster.Item(index);
  return {daten.UWert(), daten.GWert() / 100.0, daten.MinderungRahmen() / 100.0};
}

TActiveLayerData TXMLDatabase::GetActiveLayerData(const TXMLSchichten& schicht) const {
  const TXMLFlaechenaktivierungenList aktivierungen = datensaetze().Flaechenaktivierungen();
  const int32_t index = findeID(aktivierungen, schicht.BaustoffFlaechenID());
  if (index < 0) throw EInitialization("TXMLDatabase.GetActiveLayerdata: ActiveLayer not found!");
  const TXMLFlaechenaktivierungen daten = aktivierungen.Item(index);
  return {daten.SpezWaermeabgabe() / 10.0, daten.SpezVolumenstrom()};
}

bool TXMLDatabase::IsLayerOK(const TXMLSchichten& schicht) const {
  if (!HasValue(schicht, "Dicke")) return true;
  const double d = schicht.Dicke();
  const TXMLBaustoffe baustoff = datensaetze().Baustoffe().Item(MaterialIndex(schicht.BaustoffFlaechenID()));
  const double c = spezifischeWaerme(baustoff);
  const double fourier = baustoff.Lambda() / d / d / baustoff.Dichte() / c * Feinschritt;
  // Named with the layer's values: a density or heat capacity of 0 makes
  // any layer unstable, not only a thin one.
  if (!(fourier < Stabilitaetsgrenze))
    throw EInitialization(
        "TXMLDatabase.isLayerOK: Schicht aus \"%s\" mit der Dicke %.6g m (Dichte %.6g, "
        "WaErmeleitfaEhigkeit %.6g, WaErmekapazitaEt %.6g) ist fuEr den Zeitschritt nicht stabil "
        "zu rechnen",
        {schicht.BaustoffFlaechenID(), d, baustoff.Dichte(), baustoff.Lambda(), c});
  return fourier * (Grobschritt / Feinschritt) < Stabilitaetsgrenze;
}

// The merged material keeps the two layers' mean density and specific heat
// over their thickness and their series resistance.
void TXMLDatabase::MergeThinLayers() {
  const TXMLBaustoffeList baustoffe = datensaetze().Baustoffe();
  const TXMLKonstruktionenList konstruktionen = datensaetze().Konstruktionen();
  for (int32_t k = 0; k < konstruktionen.Count(); ++k) {
    const TXMLSchichtenList schichten = konstruktionen.Item(k).Schichten();
    for (int32_t i = schichten.Count() - 1; i >= 0; --i) {
      const TXMLSchichten duenn = schichten.Item(i);
      if (IsLayerOK(duenn) || i == schichten.Count() - 1) continue;
      const TXMLSchichten folgend = schichten.Item(i + 1);
      if (!HasValue(folgend, "Dicke")) continue;

      const TXMLBaustoffe b1 = baustoffe.Item(MaterialIndex(duenn.BaustoffFlaechenID()));
      const TXMLBaustoffe b2 = baustoffe.Item(MaterialIndex(folgend.BaustoffFlaechenID()));
      if (istPCM(b1) || istPCM(b2)) {
        schichten.Delete(i);
        continue;
      }
      const double d1 = duenn.Dicke(), d2 = folgend.Dicke(), d = d1 + d2;
      const TXMLBaustoffe neu = baustoffe.Add();
      neu.SetID(NeueGuid());
      neu.SetDichte((b1.Dichte() * d1 + b2.Dichte() * d2) / d);
      neu.SetCp((b1.Cp() * d1 + b2.Cp() * d2) / d);
      neu.SetLambda(d / (d1 / b1.Lambda() + d2 / b2.Lambda()));
      folgend.SetDicke(d);
      schichten.Delete(i);
      folgend.SetBaustoffFlaechenID(neu.ID());
      if (!IsLayerOK(folgend)) schichten.Delete(i);
    }
    if (schichten.Count() == 0) throw EInitialization("Construction with zero layers!");
  }
}
