// The collectors and the product database: the dialog configuration, the
// mapping of products onto collectors and the database operations of the
// collector on the shipped database.
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/tests/produktumgebung.h"
#include "plugins/collectorlib/kollektordbkonfig.h"
#include "plugins/collectorlib/kollektorzuordnung.h"
#include "plugins/collectorlib/tests/kollektorumgebung.h"

namespace {

// Owns a component for one test and releases it at scope end, even when a fatal assertion leaves
// the test early. It either creates the component by class name or takes over a pointer handed to
// it. k is null when that pointer is null or not a T, so a test taking over a result checks k
// before using it.
template <typename T>
struct Komponente {
  explicit Komponente(const std::string& klasse) : k(NeueKomponente<T>(klasse, "")) {}
  explicit Komponente(TAbstractKomp* komponente) : k(dynamic_cast<T*>(komponente)) {}
  ~Komponente() {
    TAbstractKomp* a = k;
    if (a) GibKomponenteFrei(a);
  }
  T* operator->() const { return k; }
  T* k;
};

// One configuration object runs through the whole test, so its state builds up: the company list
// stays set, and the restriction of product types comes after the checks that need Flachkollektor.
TEST(KollektorDialogkonfiguration, AnswersAsTheDialogsExpect) {
  TCollectorDBDialogConfig k;
  // Without a company list an arbitrary name is accepted; once names are set, only a listed one
  // passes, compared without regard to case.
  EXPECT_TRUE(k.IsCompanyAllowed("Irgendwer"));
  k.SetCompanyNames({"Helioform GmbH"});
  EXPECT_TRUE(k.IsCompanyAllowed("HELIOFORM gmbh"));
  EXPECT_FALSE(k.IsCompanyAllowed("Sonnbrueck Solartechnik"));

  // SRCC is trimmed and read without regard to case, so " TRUE " shows "Ja", while "yes" is
  // neither true nor false and shows nothing. Laenge and Name pass through unchanged; ProductType
  // turns the key into its display text.
  const struct {
    const char* feld;
    const char* wert;
    const char* anzeige;
  } faelle[] = {
      {"SRCC", " TRUE ", "Ja"},     {"SRCC", "false", "Nein"}, {"SRCC", "yes", ""},
      {"Laenge", "2.1", "2.1"},     {"ProductType", "Roehrenkollektor", "RoEhrenkollektor"},
      {"Name", "HF 2.3", "HF 2.3"},
  };
  for (const auto& f : faelle) EXPECT_EQ(k.GetDisplayValue(f.feld, f.wert), f.anzeige) << f.feld << f.wert;
  // EXPECT_THROW checks only the type of an exception, so the text is checked by catching it here;
  // ADD_FAILURE reports a call that returns normally.
  try {
    k.GetDisplayValue("ProductType", "Kessel");
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Produktklasse Kessel ist unbekannt!");
  }
  EXPECT_THROW(k.CheckProductType("Kessel"), std::runtime_error);
  EXPECT_TRUE(k.CheckProductType("Flachkollektor"));
  EXPECT_EQ(k.GetProductTypeKey("RoEhrenkollektor"), "Roehrenkollektor");

  // The unknown "Kessel" is dropped silently here, whereas CheckProductType throws for it. The
  // remaining entries are pairs of key and display text.
  k.RestrictProductTypes({"Roehrenkollektor", "Kessel", "Absorbermatte"});
  EXPECT_EQ(k.GetProductTypes(),
            (TSchluesselListe{"Roehrenkollektor=RoEhrenkollektor", "Absorbermatte=Absorbermatte"}));
  EXPECT_FALSE(k.HasProductType("Flachkollektor"));

  TProdukt beides, keins;
  beides.SetPropertyValue("TestReport", true);
  beides.SetPropertyValue("SolarKeymark", true);
  // The set starts with a foreign value, 7, to show that the call replaces its content instead of
  // adding to it. The field SRCC later empties it even for a product holding both certificates.
  TZertifikate flags{7};
  k.GetCertificateFlags("Certificates", beides, flags);
  EXPECT_EQ(flags, (TZertifikate{1, 2}));
  k.GetCertificateFlags("Certificates", keins, flags);
  EXPECT_TRUE(flags.empty());
  k.GetCertificateFlags("SRCC", beides, flags);
  EXPECT_TRUE(flags.empty());

  TGridColumns spalten;
  k.AddGridColumns(spalten);
  ASSERT_EQ(spalten.size(), 13u);
  EXPECT_EQ(spalten[4].Feldname, "Bruttoflaeche");
  EXPECT_TRUE(spalten[4].HasUnit());
  EXPECT_FALSE(spalten[4].UsesAutomaticUnit());
  EXPECT_TRUE(spalten[3].Iconspalte);
}

// Builds one product with values for several collector classes, so the same data can be mapped
// onto each; tube values are added by the test that needs them.
TProdukt produkt(const std::string& typ, bool eigen, bool bericht, bool keymark) {
  TProdukt p;
  p.Name = "Muster 1";
  p.ProductType = typ;
  p.Userdefined = eigen;
  p.Company = std::make_shared<TFirma>(TFirma{"", "Muster & Co", "", "", false});
  p.SetPropertyValue("TestReport", bericht);
  p.SetPropertyValue("SolarKeymark", keymark);
  p.SetPropertyValue("Bezugsflaechenart", int64_t{3});
  p.SetPropertyValue("Eta", 0.8);
  p.SetPropertyValue("Iam50grad", 0.93);
  p.SetPropertyValue("Laenge", 2.0);
  p.SetPropertyValue("Drainback", true);
  return p;
}

// A user's own product gets status 0 even with both certificates set. For others the test report
// alone gives 4, both give 5, and the keymark without a report gives 1.
TEST(KollektorZuordnung, GivesTheLibraryStatusOfTheCertificates) {
  const struct {
    const char* name;
    bool eigen, bericht, keymark;
    int32_t status;
  } faelle[] = {
      {"user's own with both", true, true, true, 0},
      {"test report alone", false, true, false, 4},
      {"both", false, true, true, 5},
      {"no test report", false, false, true, 1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Komponente<TFlachKollektor> k("TFlachKollektor");
    TCollectorMapping::MapProduct(produkt("Flachkollektor", f.eigen, f.bericht, f.keymark), *k.k);
    // EXPECT_EQ takes its arguments by reference; the braces give it a plain copy of the record's
    // field.
    EXPECT_EQ(int32_t{k->getKennungPtr()->Bibliotheksstatus}, f.status);
  }
}

TEST(KollektorZuordnung, FillsTheRecordsOfEachClass) {
  Komponente<TFlachKollektor> flach("TFlachKollektor");
  TKomponentenKennung alt;
  flach->getKennung(alt);
  // Old options are written first to show that mapping replaces the whole string: both FA=Alt and
  // XY=1 are gone afterwards, leaving only the new company.
  alt.Optionen = "FA=Alt;XY=1;";
  flach->setKennung(alt);
  TCollectorMapping::MapProduct(produkt("Flachkollektor", false, false, false), *flach.k);
  const TKomponentenKennung& kennung = *flach->getKennungPtr();
  EXPECT_EQ(kennung.Hersteller.str(), "Muster & Co");
  EXPECT_EQ(kennung.Typ.str(), "Muster 1");
  EXPECT_EQ(kennung.Optionen.str(), "FA=Muster & Co");
  // Name receives the display text of the product class; the product's own name goes to Typ.
  EXPECT_EQ(kennung.Name.str(), "Flachkollektor");
  // The product's value 3 arrives in the record as 2, so the two numberings differ by one here.
  EXPECT_EQ(int{flach->Parameter().Kopf.Bezugsflaechenart}, 2);
  EXPECT_EQ(double{flach->Parameter().Kopf.Eta}, 0.8);
  EXPECT_EQ(int{flach->Parameter().Drainback}, 1);

  Komponente<TAbsorberMatte> matte("TAbsorberMatte");
  TCollectorMapping::MapProduct(produkt("Absorbermatte", false, false, false), *matte.k);
  EXPECT_EQ(matte->getKennungPtr()->Name.str(), "Absorbermatte");
  EXPECT_EQ(double{matte->Parameter().Iam50grad}, 0.93);
  EXPECT_EQ(double{matte->Parameter().Laenge}, 2.0);

  Komponente<TRoehrenKollektor> roehre("Troehrenkollektor");
  TProdukt p = produkt("Roehrenkollektor", false, false, false);
  // Tube factors are scaled by 100 on the way into the record, 0.925 becoming 92.5, whereas
  // Iam50grad of the absorber mat above stays 0.93.
  p.SetPropertyValue("Iaml9", 0.925);
  p.SetPropertyValue("Iamq0", 1.0);
  TCollectorMapping::MapProduct(p, *roehre.k);
  EXPECT_EQ(roehre->getKennungPtr()->Name.str(), "RoEhrenkollektor");
  EXPECT_DOUBLE_EQ(double{roehre->Parameter().Iaml[9]}, 92.5);
  EXPECT_DOUBLE_EQ(double{roehre->Parameter().Iamq[0]}, 100.0);
  EXPECT_DOUBLE_EQ(double{roehre->Parameter().Iaml[10]}, 0.0);  // missing: 0
}

// Installs the collector factory on top of the product environment and undoes it in reverse order,
// so later tests find the earlier factory again.
class KollektorDatenbank : public ProduktUmgebung {
 protected:
  void SetUp() override {
    ProduktUmgebung::SetUp();
    m_fabrik = SetzeKomponentenFabrik(&KollektorFabrik);
  }
  void TearDown() override {
    // Removes the dialog handler a test may have registered; TearDown also runs after a fatal
    // assertion, so the handler does not outlast its test.
    RegistriereKomponentendialog("TDlgComponentSelection", nullptr);
    SetzeKomponentenFabrik(m_fabrik);
    ProduktUmgebung::TearDown();
  }
  TKomponentenFabrik m_fabrik = nullptr;
};

// A nonzero result means loaded. An unknown name and a product of another class both return 0 and
// leave the collector as the first load filled it, which the last line confirms through Typ.
TEST_F(KollektorDatenbank, LoadsASeedProductByNameOntoACollectorOfItsClass) {
  Komponente<TFlachKollektor> k("TFlachKollektor");
  EXPECT_NE(k->ladeAusDatenbank("HF 2.3 Classic", "Helioform GmbH"), 0);
  EXPECT_EQ(k->getKennungPtr()->Typ.str(), "HF 2.3 Classic");
  EXPECT_EQ(int32_t{k->getKennungPtr()->Bibliotheksstatus}, 5);
  EXPECT_DOUBLE_EQ(double{k->Parameter().Kopf.Eta}, 0.792);
  EXPECT_EQ(k->ladeAusDatenbank("HF 9.9", "Helioform GmbH"), 0);
  EXPECT_EQ(k->ladeAusDatenbank("SB Vakuum 18", "Sonnbrueck Solartechnik"), 0);  // a tube collector
  EXPECT_EQ(k->getKennungPtr()->Typ.str(), "HF 2.3 Classic");
}

TEST_F(KollektorDatenbank, ChoosingGivesANewCollectorOfTheChosenProductOrNone) {
  // Static, so that the handler below can read it without a capture.
  static std::string gewaehlt;
  RegistriereKomponentendialog("TDlgComponentSelection", [](TAbstractKomp&, int32_t& code, void* daten) {
    auto& auswahl = *static_cast<TProduktauswahl*>(daten);
    // Cancel is set first, so returning early with no chosen product counts as a cancelled dialog.
    // Otherwise the product goes back through the selection record and the code becomes mrOk.
    code = mrCancel;
    if (gewaehlt.empty()) return;
    auswahl.Produkt = auswahl.Repository->GetProductByID(gewaehlt);
    code = mrOk;
  });
  Komponente<TFlachKollektor> k("TFlachKollektor");
  gewaehlt = SBVakuum18;
  // The choice is made from a flat collector, but the result follows the product's class: a new
  // tube collector, which the holder takes over and releases.
  Komponente<TRoehrenKollektor> neu(k->waehleAusDatenbank(nullptr, 1));
  ASSERT_NE(neu.k, nullptr);
  EXPECT_EQ(neu->getKennungPtr()->Typ.str(), "SB Vakuum 18");
  EXPECT_DOUBLE_EQ(double{neu->Parameter().Iaml[9]}, 92.5);
  gewaehlt.clear();
  EXPECT_EQ(k->waehleAusDatenbank(nullptr, 1), nullptr);

  // The result is null as after a cancel, so the message tells the two apart. Exactly one is
  // expected for the whole test, which also shows that cancelling reported nothing.
  Pfade().ProduktdatenbankOk = false;
  EXPECT_EQ(k->waehleAusDatenbank(nullptr, 1), nullptr);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Keine Komponentenauswahl moEglich!"), std::string::npos);
}

}  // namespace
