#include "plugins/buildinglib/eingabexml.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "foundation/tests/testordner.h"
#include "plugins/buildinglib/gebaeudefehler.h"

namespace {

class EingabeXML : public TestMitOrdner {
protected:
  std::string lies(const std::string& datei) const {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  }
  // The saved text of the document the element belongs to.
  std::string gespeichert(const TXMLElement& element) const {
    element.SpeichereDokument(pfad("aus.xml"));
    return lies(pfad("aus.xml"));
  }
};

template <typename F> std::string fehlertext(F&& tue) {
  try {
    tue();
  } catch (const EInitialization& e) {
    return e.what();
  }
  ADD_FAILURE() << "no EInitialization";
  return {};
}

TEST_F(EingabeXML, AnyRootBindsAndADocumentWithoutElementGetsUnknown) {
  TXMLProjekt projekt = LeseProjekt("<Irgendwas><MeteoDatei>wetter.wbv</MeteoDatei></Irgendwas>", "t");
  EXPECT_EQ(projekt.MeteoDatei(), "wetter.wbv");
  EXPECT_EQ(projekt.Tag(), "Irgendwas");
  const TXMLProjekt leer = LeseProjekt("<?xml version=\"1.0\"?>", "t");
  EXPECT_EQ(leer.Tag(), "Unknown");
  leer.SetMeteoDatei("a");
  EXPECT_EQ(gespeichert(leer), "<?xml version=\"1.0\"?><Unknown><MeteoDatei>a</MeteoDatei></Unknown>");
}

TEST_F(EingabeXML, AMissingNumberRaisesWithItsPathAndLeavesAnEmptyElementAsAMissingTextDoes) {
  const TXMLProjekt projekt = LeseProjekt(
      "<P><Referenzsystem><Raumparameter><Raumverbund/><Raumverbund><Raeume><GUID>r</GUID></Raeume>"
      "</Raumverbund></Raumparameter></Referenzsystem></P>", "t");
  const TXMLRaeume raum = projekt.Referenzsystem().Raumparameter().Item(1).Raeume().Item(0);
  EXPECT_EQ(fehlertext([&] { raum.Laenge(); }),
            "P/Referenzsystem/Raumparameter/Raumverbund[1]/Raeume/Laenge: \"\" ist kein Wert der Art Zahl.");
  EXPECT_EQ(raum.Bezeichner(), "");
  EXPECT_FALSE(raum.HatWert("Laenge"));
  EXPECT_EQ(gespeichert(raum), "<P><Referenzsystem><Raumparameter><Raumverbund/><Raumverbund><Raeume><GUID>r</GUID>"
                               "<Laenge/><Bezeichner/></Raeume></Raumverbund></Raumparameter></Referenzsystem></P>");
}

TEST_F(EingabeXML, ValueTextsReadInTheirKindOrRaise) {
  struct Fall {
    const char* text;
    bool istBool;
    bool wahr;
    bool istGanz;
    int32_t ganz;
    bool istReal;
    double real;
  };
  const Fall faelle[] = {
      {"true", true, true, false, 0, false, 0},       {"TRUE", true, true, false, 0, false, 0},
      {"True", true, true, false, 0, false, 0},       {"false", true, false, false, 0, false, 0},
      {"1", true, true, true, 1, true, 1},            {"0", true, false, true, 0, true, 0},
      {"-3", true, true, true, -3, true, -3},         {"+7", true, true, true, 7, true, 7},
      {"22.5", true, true, false, 0, true, 22.5},     {"22,5", true, true, false, 0, true, 22.5},
      {"0.1", true, true, false, 0, true, 0.1f},      {"1e39", true, true, false, 0, false, 0},
      {"2147483648", true, true, false, 0, true, 2147483648.0},
      {"ja", false, false, false, 0, false, 0},       {" 1", false, false, false, 0, false, 0},
      {"", false, false, false, 0, false, 0},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.text);
    const TXMLProjekt projekt = LeseProjekt("<P/>", "t");
    const TXMLHeizung heizung = projekt.Referenzsystem().Energietechnik().Heizung();
    heizung.Schreibe<std::string>("HatNachtabsenkung", fall.text);
    heizung.Heizperiode().Schreibe<std::string>("Von", fall.text);
    heizung.Schreibe<std::string>("Solltemperatur", fall.text);
    if (fall.istBool)
      EXPECT_EQ(heizung.HatNachtabsenkung(), fall.wahr);
    else
      EXPECT_THROW(heizung.HatNachtabsenkung(), EInitialization);
    if (fall.istGanz)
      EXPECT_EQ(heizung.Heizperiode().Von(), fall.ganz);
    else
      EXPECT_THROW(heizung.Heizperiode().Von(), EInitialization);
    if (fall.istReal)
      EXPECT_EQ(heizung.Solltemperatur(), fall.real);
    else
      EXPECT_THROW(heizung.Solltemperatur(), EInitialization);
  }
}

TEST_F(EingabeXML, WritesRealsShortestWithTheUsersSeparatorAndReadsThemUnderEither) {
  const TXMLProjekt projekt = LeseProjekt("<P/>", "t");
  const TXMLHeizung heizung = projekt.Referenzsystem().Energietechnik().Heizung();
  SetzeZahlenformat(TZahlenformat::Deutsch());
  heizung.SetSolltemperatur(22.5);
  heizung.SetHatNachtabsenkung(true);
  heizung.Heizperiode().SetVon(-12);
  EXPECT_EQ(heizung.Lies<std::string>("Solltemperatur"), "22,5");
  EXPECT_EQ(heizung.Lies<std::string>("HatNachtabsenkung"), "true");
  EXPECT_EQ(heizung.Heizperiode().Lies<std::string>("Von"), "-12");
  EXPECT_EQ(heizung.Solltemperatur(), 22.5);
  SetzeZahlenformat(TZahlenformat::Englisch());
  EXPECT_EQ(heizung.Solltemperatur(), 22.5);
  // Single precision, the shortest text that gives the same float back.
  const double werte[] = {0.1, 1.0 / 3.0, 123456789.0, 2400.0, -0.0035, 1e-7};
  const char* texte[] = {"0.1", "0.33333334", "1.2345679E8", "2400", "-0.0035", "1E-7"};
  for (size_t i = 0; i < std::size(werte); ++i) {
    heizung.SetSolltemperatur(werte[i]);
    EXPECT_EQ(heizung.Lies<std::string>("Solltemperatur"), texte[i]);
    EXPECT_EQ(heizung.Solltemperatur(), static_cast<float>(werte[i]));
  }
}

TEST_F(EingabeXML, ListsAddAfterTheLastChildInsertBeforeAnItemAndRefuseIndicesOutside) {
  const TXMLProjekt projekt = LeseProjekt(
      "<P><Raumverbund><Raeume><GUID>a</GUID></Raeume><Haeufigkeit>1</Haeufigkeit><GUID>g</GUID></Raumverbund></P>",
      "t");
  const TXMLRaumverbund verbund(projekt.Kind("Raumverbund"));
  verbund.Raeume().Add().SetGUID("c");
  verbund.Raeume().Insert(0).SetGUID("b0");
  ASSERT_EQ(verbund.Raeume().Count(), 3);
  EXPECT_EQ(verbund.Raeume().Item(0).GUID(), "b0");
  EXPECT_EQ(verbund.Raeume().Item(1).GUID(), "a");
  EXPECT_EQ(verbund.Raeume().Item(2).GUID(), "c");
  EXPECT_EQ(verbund.GUID(), "g");
  for (int32_t index : {-1, 3})
    EXPECT_EQ(fehlertext([&] { verbund.Raeume().Item(index); }),
              "P/Raumverbund/Raeume: Index " + std::to_string(index) + " liegt außerhalb der Liste von 3 Einträgen.");
  EXPECT_THROW(verbund.Raeume().Insert(3), EInitialization);

  const TXMLProfile profil = projekt.Datensaetze().Profile().Add();
  profil.Tageswerte().Add("2");
  profil.Tageswerte().Insert(0, "1");
  EXPECT_EQ(profil.Tageswerte().Count(), 2);
  EXPECT_EQ(profil.Tageswerte().Item(0) + profil.Tageswerte().Item(1), "12");
  EXPECT_THROW(profil.Tageswerte().Item(2), EInitialization);
}

TEST_F(EingabeXML, AProfilesIdentifierIsItsIdNotAnID) {
  const TXMLProjekt projekt =
      LeseProjekt("<P><Datensaetze><Profile><ID>falsch</ID><Id>richtig</Id></Profile></Datensaetze></P>", "t");
  EXPECT_EQ(projekt.Datensaetze().Profile().Item(0).Id(), "richtig");
}

TEST_F(EingabeXML, AMissingOrMalformedFileRaisesNamingTheFileAndTheReason) {
  EXPECT_EQ(fehlertext([&] { LadeProjekt(pfad("fehlt.xml")); }),
            "Die Datei " + pfad("fehlt.xml") + " kann nicht geöffnet werden.");
  const std::string kaputt = schreibe("kaputt.xml", "<P><Laenge>1</P>");
  const std::string text = fehlertext([&] { LadeProjekt(kaputt); });
  EXPECT_NE(text.find(kaputt + ": kein gültiges XML ("), std::string::npos) << text;
  EXPECT_NE(text.find("Start-end tags mismatch"), std::string::npos) << text;
}

}  // namespace
