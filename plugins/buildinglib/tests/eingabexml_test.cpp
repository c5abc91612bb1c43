#include "plugins/buildinglib/eingabexml.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "foundation/tests/testordner.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/tests/fehlertext.h"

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

// Every element type with every child, indented, in Latin-1 ("\xE4" in
// the room's name).
const char* const vollesDokument =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
    "<Projekt>\n"
    "  <MeteoDatei>Ort.wbv</MeteoDatei>\n"
    "  <Referenzsystem>\n"
    "    <Raumparameter><Raumverbund><Haeufigkeit>2</Haeufigkeit><GUID>{V}</GUID>\n"
    "      <Raeume><GUID>{R}</GUID><Laenge>5</Laenge><Breite>4</Breite><LichteHoehe>2.5</LichteHoehe>"
    "<Zusatzkapazitaet>10</Zusatzkapazitaet><AusrichtungWand1>90</AusrichtungWand1>\n"
    "        <Begrenzungsflaechen><ID>1</ID><GUID>{B}</GUID><KonstruktionsID>{K}</KonstruktionsID>"
    "<KuehlenHeizen>20</KuehlenHeizen><Einbausituation>3</Einbausituation>"
    "<Dach><Dachhoehe>1.5</Dachhoehe><BezugsWand>2</BezugsWand></Dach>"
    "<Verbindungswand><MitGUID>{C}</MitGUID><HatLuftaustausch>True</HatLuftaustausch></Verbindungswand>"
    "<Fenster><ID>{F}</ID><Verschattungsfaktor>0.3</Verschattungsfaktor><Flaeche>25</Flaeche>"
    "<FlaecheInProz>1</FlaecheInProz></Fenster><Konstruktionsrichtung>0</Konstruktionsrichtung>"
    "<Flaeche>12.5</Flaeche></Begrenzungsflaechen>\n"
    "        <FreierLuftwechsel><Wert>0.5</Wert><ProfilID>999999</ProfilID></FreierLuftwechsel>"
    "<InnereLast><Wert>1000</Wert><ProfilID>{P}</ProfilID></InnereLast><Bezeichner>K\xE4" "che</Bezeichner>"
    "<MechanischerLuftwechsel><Wert>0</Wert><ProfilID>999999</ProfilID></MechanischerLuftwechsel></Raeume>\n"
    "    </Raumverbund></Raumparameter>\n"
    "    <Energietechnik><Lueftung><BeiUeberhitzung>false</BeiUeberhitzung><RLT-Anlage>"
    "<Erdwaermetauscher><MittlereTemp>10</MittlereTemp><Abweichung>3</Abweichung></Erdwaermetauscher>"
    "<Waermerueckgewinnung><Waermebereitstellungsgrad>0.8</Waermebereitstellungsgrad></Waermerueckgewinnung>"
    "<Sommernachtlueftung>true</Sommernachtlueftung></RLT-Anlage></Lueftung>\n"
    "      <Heizung><Solltemperatur>20</Solltemperatur><Heizperiode><Von>274</Von><Bis>120</Bis></Heizperiode>"
    "<HatNachtabsenkung>TRUE</HatNachtabsenkung><Waermeverteilung><Radiatoren><SpezLeistung>50</SpezLeistung>"
    "<Auslegungsvorlauftemperatur>70</Auslegungsvorlauftemperatur>"
    "<Auslegungsruecklauftemperatur>50</Auslegungsruecklauftemperatur></Radiatoren>"
    "<WAktiveFlaechen><Versorgungstemperatur>35</Versorgungstemperatur></WAktiveFlaechen><RLT>0</RLT>"
    "</Waermeverteilung></Heizung>\n"
    "      <Kaelte><Solltemperatur><Wert>26</Wert><IsKonstant>false</IsKonstant></Solltemperatur>"
    "<Kaelteverteilung><KAktiveFlaechen><Versorgungstemperatur>16</Versorgungstemperatur></KAktiveFlaechen>"
    "<RLT>false</RLT><Klimatruhe><Auslegungsvorlauftemperatur>6</Auslegungsvorlauftemperatur>"
    "<Auslegungsruecklauftemperatur>12</Auslegungsruecklauftemperatur></Klimatruhe></Kaelteverteilung>"
    "<Kaeltequelle><Erdkollektoren><MittlereTemp>9</MittlereTemp><Abweichung>2</Abweichung>"
    "<MaxLeistung>3000</MaxLeistung></Erdkollektoren><Erdsonde><MittlereTemp>11</MittlereTemp>"
    "<Abweichung>1</Abweichung><MaxLeistung>4000</MaxLeistung></Erdsonde><KKM><MaxLeistung>5000</MaxLeistung>"
    "</KKM><TrKuehlwerk><MaxLeistung>6000</MaxLeistung><Ausnutzungsgrad>0.5</Ausnutzungsgrad></TrKuehlwerk>"
    "<NaKuehlwerk><MaxLeistung>7000</MaxLeistung><Ausnutzungsgrad>0.6</Ausnutzungsgrad></NaKuehlwerk>"
    "<Split-Geraet><MaxSpezLeistung>80</MaxSpezLeistung></Split-Geraet></Kaeltequelle></Kaelte>"
    "</Energietechnik>\n"
    "    <GebaeudeKonst><GKRaum><Lichtehoehe>2.6</Lichtehoehe><Zusatzkapazitaet>12</Zusatzkapazitaet>"
    "<Verschattungsfaktor>0.7</Verschattungsfaktor></GKRaum><GKLueftung>Fenster</GKLueftung><GKHeizung>"
    "<Auslegungsvorlauftemperatur_Radiatoren>55</Auslegungsvorlauftemperatur_Radiatoren>"
    "<Auslegungsruecklauftemperatur_Radiatoren>45</Auslegungsruecklauftemperatur_Radiatoren>"
    "<Versorgungstemperatur_Fussbodenheizung>30</Versorgungstemperatur_Fussbodenheizung></GKHeizung><GKKaelte>"
    "<Auslegungsvorlauftemperatur_Konvektoren>8</Auslegungsvorlauftemperatur_Konvektoren>"
    "<Auslegungsruecklauftemperatur_Konvektoren>14</Auslegungsruecklauftemperatur_Konvektoren>"
    "<Versorgungstemperatur_Kuehldecken>17</Versorgungstemperatur_Kuehldecken></GKKaelte></GebaeudeKonst>\n"
    "  </Referenzsystem>\n"
    "  <PCMSystem/>\n"
    "  <Datensaetze>\n"
    "    <FensterDaten><ID>{F}</ID><UWert>1.3</UWert><GWert>60</GWert><MinderungRahmen>30</MinderungRahmen>"
    "</FensterDaten>\n"
    "    <Baustoffe><ID>{M}</ID><Dichte>800</Dichte><Cp>2000</Cp><Lambda>0,2</Lambda><PCMStelle>"
    "<Temperatur>20</Temperatur><Schmelzenthalpie>1000</Schmelzenthalpie><Erstarrenthalpie>900</Erstarrenthalpie>"
    "</PCMStelle></Baustoffe>\n"
    "    <Konstruktionen><ID>{K}</ID><Schichten><BaustoffFlaechenID>{M}</BaustoffFlaechenID><Dicke>0.2</Dicke>"
    "</Schichten></Konstruktionen>\n"
    "    <Flaechenaktivierungen><ID>{A}</ID><SpezFassungsvermoegen>1</SpezFassungsvermoegen>"
    "<SpezGesamtvolumen>2</SpezGesamtvolumen><DichteDesRohrs>3</DichteDesRohrs><CpDesRohrs>4</CpDesRohrs>"
    "<SpezWaermeabgabe>5</SpezWaermeabgabe><SpezVolumenstrom>6</SpezVolumenstrom></Flaechenaktivierungen>\n"
    "    <Profile><Jahreswerte>1,2</Jahreswerte><Wochenwerte>3</Wochenwerte><Tageswerte>4</Tageswerte>"
    "<Id>{P}</Id></Profile>\n"
    "  </Datensaetze>\n"
    "</Projekt>\n";

// Reads every child of every element of the document through its typed
// operation.
void liesAlles(const TXMLProjekt& p) {
  auto zaehle = [](double) {};
  auto text = [](const std::string&) {};
  text(p.MeteoDatei());
  const TXMLSystemType s = p.Referenzsystem();
  const TXMLRaumverbund v = s.Raumparameter().Item(0);
  zaehle(v.Haeufigkeit()), text(v.GUID());
  const TXMLRaeume r = v.Raeume().Item(0);
  text(r.GUID()), zaehle(r.Laenge()), zaehle(r.Breite()), zaehle(r.LichteHoehe()), zaehle(r.Zusatzkapazitaet());
  zaehle(r.AusrichtungWand1()), text(r.Bezeichner());
  for (const TXMLFreierLuftwechsel& l : {r.FreierLuftwechsel(), r.InnereLast(), r.MechanischerLuftwechsel()})
    zaehle(l.Wert()), text(l.ProfilID());
  const TXMLBegrenzungsflaechen b = r.Begrenzungsflaechen().Item(0);
  zaehle(b.ID()), text(b.GUID()), text(b.KonstruktionsID()), text(b.KuehlenHeizen()), zaehle(b.Einbausituation());
  zaehle(b.Konstruktionsrichtung()), zaehle(b.Flaeche());
  zaehle(b.Dach().Dachhoehe()), zaehle(b.Dach().BezugsWand());
  text(b.Verbindungswand().MitGUID()), zaehle(b.Verbindungswand().HatLuftaustausch());
  const TXMLFenster f = b.Fenster();
  text(f.ID()), zaehle(f.Verschattungsfaktor()), zaehle(f.Flaeche()), zaehle(f.FlaecheInProz());
  const TXMLEnergietechnik e = s.Energietechnik();
  const TXMLLueftung lu = e.Lueftung();
  zaehle(lu.BeiUeberhitzung()), zaehle(lu.RLTAnlage().Sommernachtlueftung());
  zaehle(lu.RLTAnlage().Erdwaermetauscher().MittlereTemp()), zaehle(lu.RLTAnlage().Erdwaermetauscher().Abweichung());
  zaehle(lu.RLTAnlage().Waermerueckgewinnung().Waermebereitstellungsgrad());
  const TXMLHeizung h = e.Heizung();
  zaehle(h.Solltemperatur()), zaehle(h.HatNachtabsenkung()), zaehle(h.Heizperiode().Von()), zaehle(h.Heizperiode().Bis());
  const TXMLWaermeverteilung w = h.Waermeverteilung();
  zaehle(w.RLT()), zaehle(w.WAktiveFlaechen().Versorgungstemperatur()), zaehle(w.Radiatoren().SpezLeistung());
  zaehle(w.Radiatoren().Auslegungsvorlauftemperatur()), zaehle(w.Radiatoren().Auslegungsruecklauftemperatur());
  const TXMLKaelte k = e.Kaelte();
  zaehle(k.Solltemperatur().Wert()), zaehle(k.Solltemperatur().IsKonstant());
  const TXMLKaelteverteilung kv = k.Kaelteverteilung();
  zaehle(kv.RLT()), zaehle(kv.KAktiveFlaechen().Versorgungstemperatur());
  zaehle(kv.Klimatruhe().Auslegungsvorlauftemperatur()), zaehle(kv.Klimatruhe().Auslegungsruecklauftemperatur());
  const TXMLKaeltequelle q = k.Kaeltequelle();
  for (const TXMLErdkollektoren& erde : {q.Erdkollektoren(), q.Erdsonde()})
    zaehle(erde.MittlereTemp()), zaehle(erde.Abweichung()), zaehle(erde.MaxLeistung());
  for (const TXMLTrKuehlwerk& werk : {q.TrKuehlwerk(), q.NaKuehlwerk()})
    zaehle(werk.MaxLeistung()), zaehle(werk.Ausnutzungsgrad());
  zaehle(q.KKM().MaxLeistung()), zaehle(q.SplitGeraet().MaxSpezLeistung());
  const TXMLGebaeudeKonst g = s.GebaeudeKonst();
  zaehle(g.GKRaum().Lichtehoehe()), zaehle(g.GKRaum().Zusatzkapazitaet()), zaehle(g.GKRaum().Verschattungsfaktor());
  text(g.GKLueftung());
  zaehle(g.GKHeizung().Auslegungsvorlauftemperatur_Radiatoren());
  zaehle(g.GKHeizung().Auslegungsruecklauftemperatur_Radiatoren());
  zaehle(g.GKHeizung().Versorgungstemperatur_Fussbodenheizung());
  zaehle(g.GKKaelte().Auslegungsvorlauftemperatur_Konvektoren());
  zaehle(g.GKKaelte().Auslegungsruecklauftemperatur_Konvektoren());
  zaehle(g.GKKaelte().Versorgungstemperatur_Kuehldecken());
  const TXMLDatensaetze d = p.Datensaetze();
  const TXMLFensterDaten fd = d.FensterDaten().Item(0);
  text(fd.ID()), zaehle(fd.UWert()), zaehle(fd.GWert()), zaehle(fd.MinderungRahmen());
  const TXMLBaustoffe m = d.Baustoffe().Item(0);
  text(m.ID()), zaehle(m.Dichte()), zaehle(m.Cp()), zaehle(m.Lambda());
  const TXMLPCMStelle pcm = m.PCMStelle().Item(0);
  zaehle(pcm.Temperatur()), zaehle(pcm.Schmelzenthalpie()), zaehle(pcm.Erstarrenthalpie());
  const TXMLKonstruktionen kon = d.Konstruktionen().Item(0);
  text(kon.ID()), text(kon.Schichten().Item(0).BaustoffFlaechenID()), zaehle(kon.Schichten().Item(0).Dicke());
  const TXMLFlaechenaktivierungen a = d.Flaechenaktivierungen().Item(0);
  text(a.ID()), zaehle(a.SpezFassungsvermoegen()), zaehle(a.SpezGesamtvolumen()), zaehle(a.DichteDesRohrs());
  zaehle(a.CpDesRohrs()), zaehle(a.SpezWaermeabgabe()), zaehle(a.SpezVolumenstrom());
  const TXMLProfile pr = d.Profile().Item(0);
  text(pr.Jahreswerte()), text(pr.Wochenwerte()), text(pr.Tageswerte().Item(0)), text(pr.Id());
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

TEST_F(EingabeXML, ADocumentReadThroughEveryOperationSavesAsItWasExceptForWhatTheReadsCreated) {
  const std::string datei = schreibe("ein.xml", vollesDokument);
  const TXMLProjekt projekt = LadeProjekt(datei);
  EXPECT_NO_THROW(liesAlles(projekt));
  const TXMLDatensaetze daten = projekt.Datensaetze();
  EXPECT_EQ(daten.Baustoffe().Item(0).Lambda(), 0.2f);
  EXPECT_EQ(daten.Profile().Item(0).Tageswerte().Item(0), "4");
  EXPECT_EQ(projekt.Referenzsystem().Raumparameter().Item(0).Raeume().Item(0).Bezeichner(), "K\u00e4che");
  EXPECT_EQ(gespeichert(projekt), vollesDokument);
  // The variant without children gets what its reads ask for, empty, in the
  // order of the reads.
  EXPECT_EQ(projekt.PCMSystem().GebaeudeKonst().GKLueftung(), "");
  std::string erwartet = vollesDokument;
  erwartet.replace(erwartet.find("<PCMSystem/>"), 12, "<PCMSystem><GebaeudeKonst><GKLueftung/></GebaeudeKonst></PCMSystem>");
  EXPECT_EQ(gespeichert(projekt), erwartet);
}

TEST_F(EingabeXML, AMissingNumberRaisesWithItsPathAndLeavesAnEmptyElementAsAMissingTextDoes) {
  const TXMLProjekt projekt = LeseProjekt(
      "<P><Referenzsystem><Raumparameter><Raumverbund/><Raumverbund><Raeume><GUID>r</GUID></Raeume>"
      "</Raumverbund></Raumparameter></Referenzsystem></P>", "t");
  const TXMLRaeume raum = projekt.Referenzsystem().Raumparameter().Item(1).Raeume().Item(0);
  EXPECT_EQ(Fehlertext<EInitialization>([&] { raum.Laenge(); }),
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
    EXPECT_EQ(Fehlertext<EInitialization>([&] { verbund.Raeume().Item(index); }),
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
  EXPECT_EQ(Fehlertext<EInitialization>([&] { LadeProjekt(pfad("fehlt.xml")); }),
            "Die Datei " + pfad("fehlt.xml") + " kann nicht geöffnet werden.");
  const std::string kaputt = schreibe("kaputt.xml", "<P><Laenge>1</P>");
  const std::string text = Fehlertext<EInitialization>([&] { LadeProjekt(kaputt); });
  EXPECT_NE(text.find(kaputt + ": kein gültiges XML ("), std::string::npos) << text;
  EXPECT_NE(text.find("Start-end tags mismatch"), std::string::npos) << text;
}

}  // namespace
