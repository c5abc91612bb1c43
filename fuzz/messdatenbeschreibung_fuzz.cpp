// Reads arbitrary bytes as a measured-data description (".md", the record's
// size) followed by the measured file it describes. A description that reads
// must save and read back to the same record, and place its datasets from
// the file and turn them into hours as the wizard does.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/kern/fehler.h"
#include "fuzz/fuzzhilfen.h"
#include "fuzz/messdatenlesen.h"

constexpr size_t Satzgroesse = sizeof(TMessdatenbeschreibung);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  const std::string md = SchreibeFuzzDatei("messung.md", daten, std::min(groesse, Satzgroesse));
  TMessdatenbeschreibung b;
  try {
    b = LiesMessdatenbeschreibung(md);
  } catch (const QuelException&) {
    return 0;
  }
  if (groesse < Satzgroesse) std::abort();

  const std::string zweite = (FuzzOrdner() / "zweite.md").string();
  try {
    SchreibeMessdatenbeschreibung(zweite, b, b.Messdatei.str());
    if (!GleicheBeschreibung(LiesMessdatenbeschreibung(zweite), b)) std::abort();
  } catch (const QuelException&) {
    // a path the record cannot hold again is not saved: fine
  }

  const std::string messung = SchreibeFuzzDatei("messung.txt", daten + Satzgroesse, groesse - Satzgroesse);
  try {
    PlatziereUndRechne(TMessdatei(messung), b);
  } catch (const QuelException&) {
    // series of another number than the datasets: refused
  }
  return 0;
}
