// The report data over crafted summaries, and the status lines of a
// district-heating system.
#include "foundation/berichte/berichtdaten.h"

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "foundation/berichte/anlagenstatuszeilen.h"
#include "foundation/brennstoffe/brennstoffdatenbank.h"
#include "foundation/brennstoffe/brennstoffe.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/einstellungen.h"
#include "foundation/kern/datumsformat.h"
#include "foundation/tests/brennstoffumgebung.h"

namespace {

class BerichtdatenTest : public BrennstoffUmgebung {
 protected:
  // A zeroed summary: the test sets what it looks at.
  TMainInfo& info() { return *m_info; }
  TBerichtDaten daten() const { return TBerichtDaten(*m_info); }

  // The user's units become the American table.
  void amerikanischeEinheiten() {
    std::filesystem::copy_file(std::filesystem::path(QUEL_BRENNSTOFFDATENBANK).parent_path() / "units" /
                                   "einheitenUS.txt",
                               pfad("programm/bin/units/einheiten.txt"),
                               std::filesystem::copy_options::overwrite_existing);
  }

 private:
  std::unique_ptr<TMainInfo> m_info = std::make_unique<TMainInfo>();
};

TEST_F(BerichtdatenTest, DemandRowsOnlyWhenTheDeliveryFallsShortByMoreThanFivePerCent) {
  const struct {
    double lieferung, bedarf;
    bool zeigen;
  } faelle[] = {{96, 100, false}, {95, 100, true}, {100, 100, false}, {0, 0, false}};
  for (const auto& f : faelle) {
    info().ELieferWW = info().ELieferHzg = info().ELieferPW = f.lieferung;
    info().EBedarfWW = info().EBedarfHzg = info().EBedarfPW = f.bedarf;
    const TBerichtDaten d = daten();
    EXPECT_EQ(d.ZeigeBedarfWW(), f.zeigen) << f.lieferung;
    EXPECT_EQ(d.ZeigeBedarfHzg(), f.zeigen) << f.lieferung;
    EXPECT_EQ(d.ZeigeBedarfPW(), f.zeigen) << f.lieferung;
  }
}

TEST_F(BerichtdatenTest, DesignTemperaturesOfOneOrTwoHeatingCircuits) {
  info().HzgVLHT = 70;
  info().HzgRLHT = 50;
  info().HzgVLNT = 35;
  info().HzgRLNT = 28;
  const std::string ht = WertMitEinheit("T", -1, 70) + "/" + WertMitEinheit("T", -1, 50);
  const std::string nt = WertMitEinheit("T", -1, 35) + "/" + WertMitEinheit("T", -1, 28);

  info().HzgBedarfHT = -1;
  info().HzgBedarfNT = 8000;
  TBerichtDaten nurNT = daten();
  EXPECT_EQ(nurNT.AuslegungHTTitel(), "Auslegungstemperaturen :");
  EXPECT_EQ(nurNT.AuslegungHTText(), nt);
  EXPECT_EQ(nurNT.AuslegungNTTitel(), "");
  EXPECT_EQ(nurNT.AuslegungNTText(), "");

  info().HzgBedarfHT = 12000;
  TBerichtDaten beide = daten();
  EXPECT_EQ(beide.AuslegungHTTitel(), "Auslegungstemperaturen HT:");
  EXPECT_EQ(beide.AuslegungHTText(), ht);
  EXPECT_EQ(beide.AuslegungNTTitel(), "Auslegungstemperaturen NT:");
  EXPECT_EQ(beide.AuslegungNTText(), nt);
  EXPECT_NE(nt.find("35"), std::string::npos);
}

TEST_F(BerichtdatenTest, PoolKindAndCover) {
  info().SBTyp = 1;
  info().SchwimmbadMitAbdeckung = true;
  EXPECT_EQ(daten().BadartText(), "Freibad");
  EXPECT_EQ(daten().AbdeckungText(), "ja");
  info().SchwimmbadMitAbdeckung = false;
  EXPECT_EQ(daten().AbdeckungText(), "nein");
  info().SBTyp = 2;
  info().SchwimmbadMitAbdeckung = true;
  EXPECT_EQ(daten().BadartText(), "Hallenbad");
  EXPECT_EQ(daten().AbdeckungText(), "");
  EXPECT_TRUE(daten().HatSchwimmbad());
}

TEST_F(BerichtdatenTest, TankTypesAndVolumesWithTheirCount) {
  const std::pair<const char*, const char*> typen[] = {{"2 x Speicher", "2 x Speicher"},
                                                       {"2x Speicher x 2", "2 x Speicher"},
                                                       {"Maxi 300", "Maxi 300"},
                                                       {"0 x Speicher", "0 x Speicher"},
                                                       {"Speicher", "Speicher"}};
  for (const auto& [typ, text] : typen) EXPECT_EQ(TBerichtDaten::TypMitAnzahl(typ), text) << typ;

  info().WWSpTyp = "2 x Speicher";
  info().WWSpVolumen = 300;
  info().PufferSpTyp = "Maxi 300";
  info().PufferSpVolumen = 300;
  const std::string v = WertMitEinheit("Liter", -1, 300);
  EXPECT_EQ(daten().WWSpVolumenText(), "2 x " + v);
  EXPECT_EQ(daten().PufferSpVolumenText(), v);
  EXPECT_EQ(daten().WWSpTypText(), "2 x Speicher");
}

TEST_F(BerichtdatenTest, NumbersWithTheirOwnRounding) {
  info().WWVerbraucher[1].Tagesvolumen = 0.2;
  EXPECT_EQ(daten().TagesverbrauchText(4), "--");
  EXPECT_EQ(daten().SolltemperaturText(4), "--");
  EXPECT_EQ(daten().LastprofilText(4), "--");
  EXPECT_EQ(daten().TagesverbrauchText(1), WertMitEinheit("Liter", -1, 0.2));

  info().TotalAirExchangeFromAirCollectors = 1.239;
  EXPECT_EQ(daten().LuftwechselLuftkollektorenText(), "1.23") << "cut, not rounded";
  const std::pair<double, const char*> jaz[] = {{3.45, "3.4"}, {3.55, "3.6"}, {3.46, "3.5"}};
  for (const auto& [wert, text] : jaz) {
    info().JazVdi4650 = wert;
    EXPECT_EQ(daten().JazText(), text) << wert;
  }
  EXPECT_EQ(TBerichtDaten::ProzentText(0.4567), "45.7 %");
  info().SpeicherVolZuKollflaeche = 62.5;
  EXPECT_EQ(daten().SpeicherProFlaecheText(), "62 [Liter/mQUU]");
  info().WWVerbraucher[0].Betriebstage = 300;
  EXPECT_EQ(daten().TageOhneVerbrauchText(), "65");
  EXPECT_TRUE(daten().ZeigeTageOhneVerbrauch());
}

// The report names the efficiency of the saving, whose it is and, for a
// fuel with two heating values, which one it divided by.
TEST_F(BerichtdatenTest, TheSavingsEfficiencySaysWhoseItIsAndItsHeatingValue) {
  struct Fall {
    const char* name;
    double eta, heizwert, brennwert, bezug;
    bool referenz;
    const char* text;
  };
  const Fall faelle[] = {
      {"a reference", 0.78, 36e6, 40e6, 36e6, true, "78.0 % (Referenzanlage, bezogen auf Heizwert)"},
      {"the heater", 0.6363, 36e6, 40e6, 40e6, false, "63.6 % (Nachheizung im Jahresmittel, bezogen auf Brennwert)"},
      {"one heating value", 1.0, 1.0, 1.0, 1.0, false, "100.0 % (Nachheizung im Jahresmittel)"},
  };
  EXPECT_FALSE(daten().ZeigeEinsparungNutzungsgrad()) << "a system that does not say";
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    info().EinsparungNutzungsgrad = f.eta;
    info().EinsparungHeizwert = f.bezug;
    info().EinsparungReferenzanlage = f.referenz;
    info().Brennstoff.Heizwert = f.heizwert;
    info().Brennstoff.Brennwert = f.brennwert;
    EXPECT_TRUE(daten().ZeigeEinsparungNutzungsgrad());
    EXPECT_EQ(daten().EinsparungNutzungsgradText(), f.text);
  }
  EXPECT_EQ(daten().EinsparungNutzungsgradTitel(), "Nutzungsgrad fuEr die Einsparung:");
}

TEST_F(BerichtdatenTest, FuelSavingAsAmountOrAsEnergyOfGasInAmericanUnits) {
  info().BrennstoffEinsparung = 250;
  info().Brennstoff.Brennstofftyp = 1;
  info().Brennstoff.Name = "Erdgas";
  info().Brennstoff.Mengeneinheit = "m³";
  info().Brennstoff.Heizwert = 36e6;  // [J/m³]
  EXPECT_FALSE(daten().EinsparungAlsEnergie()) << "kWh";
  EXPECT_EQ(daten().EinsparungBrennstoffTitel(), "Einsparung Erdgas:");
  EXPECT_EQ(daten().EinsparungBrennstoffText(), "250.0 m³");

  amerikanischeEinheiten();
  ASSERT_TRUE(daten().EinsparungAlsEnergie());
  const std::string energie = daten().EinsparungBrennstoffEnergieText();
  EXPECT_EQ(energie, WertMitEinheit("EbrenGas", 1, 2500));
  EXPECT_TRUE(energie.find("therm") != std::string::npos || energie.find("Btu") != std::string::npos) << energie;

  info().Brennstoff.Brennstofftyp = 2;  // oil stays an amount
  EXPECT_FALSE(daten().EinsparungAlsEnergie());
  info().Brennstoff.Mengeneinheit = "Fass";  // a unit the fuels do not know
  EXPECT_EQ(daten().EinsparungBrennstoffText(), "250.0 Fass");
}

TEST_F(BerichtdatenTest, AvoidedEmissionsAddTheSavedElectricity) {
  info().CO2Einsparung = 120;
  EXPECT_EQ(daten().CO2EinsparungText(), WertMitEinheit("Gew", 2, 120));
  info().EinsparungElektrischeEnergie = 100;
  TBrennstoffRecord strom{};
  HoleStandardbrennstoff(2, strom);
  ASSERT_GT(double{strom.CO2Emission}, 0);
  EXPECT_EQ(daten().CO2EinsparungText(), WertMitEinheit("Gew", 2, 120 + 100 * strom.CO2Emission * 3600));
}

TEST_F(BerichtdatenTest, HeatingPeriodInDaysOfTheYear2000) {
  SetzeKurzeMonatsnamen({"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
  info().Gebaeude.HeizperiodeBeginn = 0;
  info().Gebaeude.HeizperiodeEnde = 364;
  EXPECT_EQ(daten().HeizbetriebText(), "1. Jan - 30. Dec");
  info().Gebaeude.HeizperiodeEnde = 59;
  EXPECT_EQ(daten().HeizbetriebText(), "1. Jan - 29. Feb");
  info().Gebaeude.HeizperiodeEnde = 366;
  EXPECT_THROW(daten().HeizbetriebText(), std::out_of_range);
}

TEST_F(BerichtdatenTest, SystemClassesByTheirTypeIds) {
  const struct {
    const char* typ;
    bool nw, wp, etage, pw, a15, fws;
  } faelle[] = {{"NW 2-1", true, false, false, false, false, false},
                {"wpa03", false, true, false, false, false, false},
                {"A16", false, false, true, false, false, false},
                {"A14.1", false, false, false, true, false, false},
                {"A15", false, false, false, false, true, false},
                {"DRE B17", false, false, false, false, false, true},
                {"A1.1", false, false, false, false, false, false},
                {"", false, false, false, false, false, false}};
  for (const auto& f : faelle) {
    info().Anlagentyp = f.typ;
    const TBerichtDaten d = daten();
    EXPECT_EQ(d.IstNahwaermeanlage(), f.nw) << f.typ;
    EXPECT_EQ(d.IstWaermepumpenanlage(), f.wp) << f.typ;
    EXPECT_EQ(d.IstEtagenanlage(), f.etage) << f.typ;
    EXPECT_EQ(d.IstProzesswaermeanlage(), f.pw) << f.typ;
    EXPECT_EQ(d.IstA15Anlage(), f.a15) << f.typ;
    EXPECT_EQ(d.IstFrischwasserstationsanlage(), f.fws) << f.typ;
  }
}

TEST_F(BerichtdatenTest, LabelsThatDependOnTheServices) {
  EXPECT_EQ(daten().ESolarWWTitel(), "Energie Solarsystem an Warmwasser:");
  info().DeckungBezogenAufWW = true;
  EXPECT_EQ(daten().ESolarWWTitel(), "Energie Solarsystem:");
  EXPECT_EQ(daten().DeckungWWTitel(), "Deckungsanteil Warmwasser+Zirkulation:");
  info().TrennungWW_hzg_nichtmgl = true;
  info().PufferSpohne = info().WWSp2ohne = true;
  EXPECT_EQ(daten().ESolarWWTitel(), "Energie Solarsystem an Kombispeicher:");
  info().Heizungohne = true;
  EXPECT_EQ(daten().ESolarWWTitel(), "Energie Solarsystem:");

  // The overall fraction: two services, or heating alone without air
  // collectors.
  TMainInfo& i = info();
  i = TMainInfo{};
  i.WWohne = true;
  EXPECT_TRUE(daten().ZeigeDeckungGesamt());
  i.mitLuftkollektoren = true;
  EXPECT_FALSE(daten().ZeigeDeckungGesamt());
  i.Heizungohne = true;
  i.WWohne = false;
  EXPECT_FALSE(daten().ZeigeDeckungGesamt());
  i.mitDeckungSB = true;
  EXPECT_TRUE(daten().ZeigeDeckungGesamt());
}

TEST_F(BerichtdatenTest, SourcePicturesBySlotAndLibraryCode) {
  for (int32_t code = 0; code <= 6; ++code) {
    EXPECT_EQ(TBerichtDaten::QuellenIcon(1, code), code == 5 ? QuellenIconDatei(5) : "") << code;
    EXPECT_EQ(TBerichtDaten::QuellenIcon(2, code), code == 4 || code == 5 ? QuellenIconDatei(4) : "") << code;
    EXPECT_EQ(TBerichtDaten::QuellenIcon(3, code), code == 1 || code == 4 || code == 5 ? QuellenIconDatei(1) : "")
        << code;
  }
  EXPECT_NE(QuellenIconDatei(5), QuellenIconDatei(4));
}

TEST_F(BerichtdatenTest, StatusLinesOfAZeroRecordAndTheirUnits) {
  TAnlagenStatusRec status{};
  const TSchreibeAnlagenStatus leer(status);
  EXPECT_EQ(leer.AnzahlKollektorkreise(), "0");
  EXPECT_EQ(leer.AnzahlUebergabestationen(), "0");
  EXPECT_EQ(leer.Kollektorflaeche(), WertMitEinheit("F", 2, 0));

  status.NutzenergiebedarfTWW = 3.6e9;  // [J]
  status.Nutzwaermebedarf = 2.5e6;      // [Wh]
  status.AnzahlKollektorkreise = 3;
  const TSchreibeAnlagenStatus s(status);
  EXPECT_EQ(s.NutzenergiebedarfTWW(), WertMitEinheit("Ebren", 3, 1000));
  EXPECT_EQ(s.Nutzwaermebedarf(), WertMitEinheit("Ebren", 3, 2500));
  EXPECT_EQ(s.AnzahlKollektorkreise(), "3");
  EXPECT_EQ(TSchreibeAnlagenStatus::KollektorflaecheTitel(), "GesamtkollektorflaEche (Bezug)");
  const auto zeilen = s.Zeilen();
  EXPECT_EQ(zeilen[0].Titel, "Anzahl Kollektorkreise");
  EXPECT_EQ(zeilen[0].Wert, "3");
  EXPECT_EQ(zeilen[10].Titel, "Nutzenergiebedarf TWW");
  for (const auto& z : zeilen) EXPECT_NE(z.Titel.back(), ':');
}

}  // namespace
