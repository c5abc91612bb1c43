/*
 * Implements the ownership, saving and loading of the object tree. Saving walks the tree depth
 * first, each node writing header, block, children and appendix; loading reads in the same order,
 * so the two must be changed together. Subclasses take part through virtual hooks and by binding
 * their block in InitDaten. LadeAusStrom wraps the recursive LeseKnoten and LadeKinder and turns
 * their QuelException into ok = false.
 */
#include "plugins/collectorlib/dach/urobj.h"

#include <cstring>
#include <utility>

#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/collectorlib/dach/dachklassen.h"

namespace {

// A roof is four levels deep (roof, area, field, module); a deeper nesting
// comes from a damaged stream and would only exhaust the stack.
constexpr int HoechsteTiefe = 32;

[[noreturn]] void beschaedigt(const std::string& grund) {
  throw QuelException(FehlerDatenBeschaedigt, grund);
}

void gibFrei(std::vector<TDachKind>& kinder) {
  while (!kinder.empty()) {
    // Leeren runs while the child is still complete, so its override is reached and its own
    // children go before it does.
    kinder.back().Objekt->Leeren();
    kinder.pop_back();
  }
}

}  // namespace

TUrObj::TUrObj(TUrObj* owner) : m_owner(owner) {}

TUrObj::~TUrObj() = default;

void TUrObj::InitDaten() {
  m_kopf.Klassenname = Klassenname();
  m_initialisiert = true;
}

void TUrObj::SetzeVorgaben() {}

void TUrObj::Leeren() { gibFrei(m_kinder); }

void TUrObj::BindeDaten(void* daten, size_t groesse) {
  m_daten = daten;
  m_datengroesse = groesse;
}

TUrObj* TUrObj::FuegeKindHinzu(std::unique_ptr<TUrObj> kind) {
  // The child must not be null. Its owner stays the one given to its constructor, so it has to be
  // created with this node as owner.
  TUrObj* objekt = kind.get();
  m_kinder.push_back({objekt->Klassenname(), std::move(kind)});
  return objekt;
}

void TUrObj::EntferneKind(size_t index) {
  // The index must be below the number of children.
  m_kinder[index].Objekt->Leeren();
  m_kinder.erase(m_kinder.begin() + static_cast<std::ptrdiff_t>(index));
}

void TUrObj::ErsetzeKind(size_t index, std::unique_ptr<TUrObj> kind) {
  m_kinder[index].Objekt->Leeren();
  m_kinder[index] = {kind->Klassenname(), std::move(kind)};
}

void TUrObj::SchreibeInStrom(TByteSchreiber& strom) {
  // Must come before the block is written, or the stream would hold outdated positions.
  VorDemSchreiben();
  m_kopf.Klassenname = Klassenname();
  m_kopf.Datenadresse = 0;
  m_kopf.Datengroesse = static_cast<int32_t>(m_datengroesse);
  m_kopf.Kinderzahl = static_cast<int32_t>(m_kinder.size());
  strom.Schreibe(m_kopf);
  if (m_datengroesse) strom.SchreibeBytes(m_daten, m_datengroesse);
  for (auto& kind : m_kinder) kind.Objekt->SchreibeInStrom(strom);
  SchreibeAnhang(strom);
}

// The node is read into its own block and a new child list; only when all of
// it was read do the old children go. A failure puts the block, the header
// and the children from before back.
void TUrObj::LadeAusStrom(TByteLeser& strom, bool& ok) {
  if (!ok) return;
  std::vector<TDachKind> alteKinder = std::move(m_kinder);
  m_kinder.clear();
  const TUrKopf alterKopf = m_kopf;
  std::vector<uint8_t> alterBlock(m_datengroesse);
  if (m_datengroesse) std::memcpy(alterBlock.data(), m_daten, m_datengroesse);
  try {
    LeseKnoten(strom, 0);
  } catch (const QuelException& e) {
    ok = false;
    DebugMeldung(std::string(Klassenname()) + ": " + e.what());
    // The children read so far are released before the old ones return to the list.
    gibFrei(m_kinder);
    m_kinder = std::move(alteKinder);
    m_kopf = alterKopf;
    // A node first initialised during this load had no block when the copy was made; the sizes
    // then differ and nothing is copied from the empty buffer.
    if (m_datengroesse == alterBlock.size() && m_datengroesse) std::memcpy(m_daten, alterBlock.data(), m_datengroesse);
    return;
  }
  gibFrei(alteKinder);
}

void TUrObj::LeseKnoten(TByteLeser& strom, int tiefe) {
  // The root has depth 0, so depth 32 is still read and 33 is refused.
  if (tiefe > HoechsteTiefe) beschaedigt("Dach: zu tief geschachtelt");
  const TUrKopf kopf = strom.Lese<TUrKopf>();
  // Has to precede the size check, since InitDaten binds the block and thereby sets
  // m_datengroesse.
  if (!m_initialisiert) InitDaten();
  if (kopf.Datengroesse < 0 || static_cast<size_t>(kopf.Datengroesse) != m_datengroesse)
    beschaedigt(std::string(Klassenname()) + ": falsche Datengroesse");
  if (kopf.Kinderzahl < 0) beschaedigt(std::string(Klassenname()) + ": falsche Kinderzahl");
  if (m_datengroesse) strom.LeseBytes(m_daten, m_datengroesse);
  PruefeDaten();
  m_kopf.Datengroesse = kopf.Datengroesse;
  m_kopf.Kinderzahl = kopf.Kinderzahl;
  LadeKinder(strom, kopf.Kinderzahl, tiefe);
  // LadeAusStrom does not restore what an appendix changes, so LeseAnhang may change the object
  // only after reading everything.
  LeseAnhang(strom);
  // Runs after the children's own NachDemLaden, so a parent can pass its position on to finished
  // children.
  NachDemLaden();
}

void TUrObj::LadeKinder(TByteLeser& strom, int32_t anzahl, int tiefe) {
  for (int32_t i = 0; i < anzahl; ++i) {
    const size_t anfang = strom.Position();
    const std::string name = strom.LeseShortString<255>().str();
    // The name is only peeked at to choose the class; the stream goes back because LeseKnoten
    // reads the whole header, name included.
    strom.Gehe(anfang);
    std::unique_ptr<TUrObj> kind = ErzeugeDachObjekt(name, this);
    if (!kind) beschaedigt("Dach: unbekannte Klasse " + name);
    kind->InitDaten();
    kind->LeseKnoten(strom, tiefe + 1);
    // The child joins the list once it is fully read; after an exception the unique_ptr frees it
    // instead.
    m_kinder.push_back({name, std::move(kind)});
  }
}
