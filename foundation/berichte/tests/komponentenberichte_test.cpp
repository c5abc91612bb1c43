// The report sections of a system tree: which components write, in which order.
#include "foundation/berichte/komponentenberichte.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/berichte/tests/berichtkomponenten.h"

namespace {

std::vector<std::string> titel(pugi::xml_node wurzel) {
  std::vector<std::string> liste;
  for (pugi::xml_node g : wurzel.children("Gruppe"))
    liste.push_back(g.child("Felder").child("Zeilen").attribute("Wert").value());
  return liste;
}

TEST(Komponentenberichte, DepthFirstEachComponentWhoseFirstFlagIsSet) {
  // System: [empty place, Kreis (no section): [Pumpe, Regler], Speicher (no section)]
  TBerichtKomp* system = TBerichtKomp::Neu("System", false);
  TBerichtKomp* kreis = TBerichtKomp::Neu("Kreis", false);
  kreis->Haenge(TBerichtKomp::Neu("Pumpe"));
  kreis->Haenge(TBerichtKomp::Neu("Regler"));
  system->Haenge(nullptr);
  system->Haenge(kreis);
  system->Haenge(TBerichtKomp::Neu("Speicher"));
  system->Haenge(TBerichtKomp::Neu("Verschattung", false));

  pugi::xml_document dokument;
  const pugi::xml_node wurzel = dokument.append_child("Projektbericht");
  SchreibeKomponentenberichte(*system, wurzel);
  // The system's own section comes first whatever its flag.
  EXPECT_EQ(titel(wurzel), (std::vector<std::string>{"System", "Pumpe", "Regler", "Speicher"}));
  TAbstractKomp* baum = system;
  GibKomponenteFrei(baum);
}

}  // namespace
