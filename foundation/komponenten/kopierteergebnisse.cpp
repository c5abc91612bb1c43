#include "foundation/komponenten/kopierteergebnisse.h"

#include "foundation/komponenten/komponentenpuffer.h"

std::vector<Ergrec> KopierteErgebnisse(TAbstractKomp& anlage) {
  TKomponentenpuffer puffer;
  int32_t anzahl = 0;
  anlage.kopiereErgebnisse(puffer, anzahl);
  puffer.ZurueckAuf(0);
  std::vector<Ergrec> ergebnisse(static_cast<size_t>(anzahl));
  for (Ergrec& e : ergebnisse) puffer.Lese(e);
  return ergebnisse;
}
