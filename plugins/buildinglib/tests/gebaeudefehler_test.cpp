#include "plugins/buildinglib/gebaeudefehler.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Which of the three a throw lands in when each is caught by its own type
// first, as the building components catch them, and the program's exception
// last.
enum class Gefangen { Initialisierung, Berechnung, Raummodell, Allgemein };

Gefangen fange(const std::function<void()>& wirf, int32_t& nummer, std::string& text) {
  try {
    wirf();
  } catch (const EInitialization& e) {
    nummer = e.Nummer(), text = e.what();
    return Gefangen::Initialisierung;
  } catch (const ECalculation& e) {
    nummer = e.Nummer(), text = e.what();
    return Gefangen::Berechnung;
  } catch (const ERoommodell& e) {
    nummer = e.Nummer(), text = e.what();
    return Gefangen::Raummodell;
  } catch (const QuelException& e) {
    nummer = e.Nummer(), text = e.what();
    return Gefangen::Allgemein;
  }
  ADD_FAILURE() << "nothing thrown";
  return Gefangen::Allgemein;
}

}  // namespace

TEST(Gebaeudefehler, EachIsCaughtByItsOwnTypeWithItsNumberAndText) {
  struct Fall {
    const char* name;
    std::function<void()> wirf;
    Gefangen erwartet;
    int32_t nummer;
    const char* text;
  };
  const Fall faelle[] = {
      {"initialisation", [] { throw EInitialization("TCalcParams.Initialisieren"); }, Gefangen::Initialisierung,
       FehlerGebaeudeInitialisierung, "TCalcParams.Initialisieren"},
      {"calculation, formatted", [] { throw ECalculation("Knoten %s ohne KapazitaEt", {"R0L1"}); },
       Gefangen::Berechnung, FehlerGebaeudeBerechnung, "Knoten R0L1 ohne KapazitaEt"},
      {"room model", [] { throw ERoommodell("TXMLToNodeModel To much Layers!"); }, Gefangen::Raummodell,
       FehlerRaummodell, "TXMLToNodeModel To much Layers!"},
      {"foundation's own error is none of them", [] { throw QuelException(FehlerRechenfehler, "x"); },
       Gefangen::Allgemein, FehlerRechenfehler, "x"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    int32_t nummer = 0;
    std::string text;
    EXPECT_EQ(fange(f.wirf, nummer, text), f.erwartet);
    EXPECT_EQ(nummer, f.nummer);
    EXPECT_EQ(text, f.text);
  }
}
