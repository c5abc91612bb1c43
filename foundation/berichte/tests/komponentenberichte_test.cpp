// The report sections of a system tree: which components write, in which order.
#include "foundation/berichte/komponentenberichte.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/berichte/berichtxml.h"
#include "foundation/tests/testkomponenten.h"

namespace {

// Writes a section titled with its name.
class TBerichtKomp : public TTestKomp {
 public:
  void SchreibeBericht(pugi::xml_node& bericht) override {
    TBerichtSchreiber schreiber;
    schreiber.XMLZeile(XMLGruppe(bericht), "Titel", Kennung.Name.str(), "LL_TEXT");
  }
};

TBerichtKomp* neu(const std::string& name, bool mitBericht = true) {
  auto* k = new TBerichtKomp;
  ++Pfade().Urkompindex;
  k->init(true, name, nullptr, nullptr, 0, 0);
  TVerwaltungsrec rec{};
  k->getVerwaltungsrec(rec);
  rec.Flag[0] = mitBericht ? 1 : 0;
  k->setVerwaltungsrec(rec);
  return k;
}

std::vector<std::string> titel(pugi::xml_node wurzel) {
  std::vector<std::string> liste;
  for (pugi::xml_node g : wurzel.children("Gruppe"))
    liste.push_back(g.child("Felder").child("Zeilen").attribute("Wert").value());
  return liste;
}

TEST(Komponentenberichte, DepthFirstEachComponentWhoseFirstFlagIsSet) {
  // System: [empty place, Kreis (no section): [Pumpe, Regler], Speicher (no section)]
  TBerichtKomp* system = neu("System", false);
  TBerichtKomp* kreis = neu("Kreis", false);
  kreis->Haenge(neu("Pumpe"));
  kreis->Haenge(neu("Regler"));
  system->Haenge(nullptr);
  system->Haenge(kreis);
  system->Haenge(neu("Speicher"));
  system->Haenge(neu("Verschattung", false));

  pugi::xml_document dokument;
  const pugi::xml_node wurzel = dokument.append_child("Projektbericht");
  SchreibeKomponentenberichte(*system, wurzel);
  // The system's own section comes first whatever its flag.
  EXPECT_EQ(titel(wurzel), (std::vector<std::string>{"System", "Pumpe", "Regler", "Speicher"}));
  TAbstractKomp* baum = system;
  GibKomponenteFrei(baum);
}

}  // namespace
