// The bundled example of each manufacturer's combi-store system through a
// whole year on the shipped weather, beside the standard system it wraps
// run alone with the same parameters: the wrapper changes no result, its
// balance closes as the program's balance check sees it, and its
// energy-flow picture is filled from the combi systems' template.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/berichte/energiebilanzschema.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/hersteller/basis/herstellerkombianlage.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

struct TBeispiel {
  const char* Variante;  // the example's file in "Beispiel Anlagentypen"
  const char* Standard;  // the class wrapped
};
const TBeispiel Beispiele[] = {
    {"Kombispeicheranlage Tavrin", "Tsakombipuffer"},    {"Kombispeicheranlage Dressel", "Tsakombi"},
    {"Kombispeicheranlage Kemmer", "Tsakombi"},          {"Kombispeicheranlage Ostrander", "Tsakombipuffer"},
    {"Kombispeicheranlage Lindqvist", "Tsakombipuffer"}, {"Kombispeicheranlage Farnhold", "Tsakombi"},
};

class Herstellerjahr : public AnlagenJahr {
protected:
  // The records of the tree in tree order.
  static void sammle(TAbstractKomp& k, std::vector<const Ergrec*>& records) {
    for (const auto& e : k.getErgrecListe()) records.push_back(e.get());
    for (const TKomponentenPlatz& platz : k.getUnterkomponenten())
      if (platz) sammle(*platz, records);
  }
  static TBilanzpruefung bilanz(TAbstractKomp& a) {
    TBilanzTabelle tabelle;
    tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
    return PruefeEnergiebilanz(a, tabelle);
  }
};

TEST_F(Herstellerjahr, RunsTheYearOfTheWrappedStandardSystem) {
  for (const TBeispiel& b : Beispiele) {
    SCOPED_TRACE(b.Variante);
    const std::string datei =
        std::string(QUEL_PROGRAMM_DIR) + "/Examples/Beispiel Anlagentypen/" + b.Variante + ".var";
    GibKomponenteFrei(m_anlage);
    m_anlage = LadeAnlage(KomponentenFabrik(), nullptr, datei).release();
    ASSERT_NE(dynamic_cast<THerstellerKombianlage*>(m_anlage), nullptr);
    // The standard system with the same parameters: the wrapper's tree,
    // prepared so that its places carry the manufacturer's marker, loaded
    // into it.
    bool bereit = true;
    m_anlage->vorausrechne(nullptr, bereit, nullptr);
    TKomponentenpuffer puffer;
    m_anlage->speichern(puffer);
    puffer.ZurueckAuf(0);
    TAbstractKomp* standard = nullptr;
    m_bindung.getobj("Solaranlagen", b.Standard, &standard);
    ASSERT_NE(standard, nullptr);
    standard->laden(true, nullptr, puffer, nullptr);

    const std::string datei1 = minutenjahr();
    keineMeldungen();
    EXPECT_EQ(zeilen(datei1), 8760u);
    std::swap(m_anlage, standard);
    minutenjahr();
    keineMeldungen();
    std::swap(m_anlage, standard);

    std::vector<const Ergrec*> eigen, allein;
    sammle(*m_anlage, eigen);
    sammle(*standard, allein);
    ASSERT_EQ(eigen.size(), allein.size());
    for (size_t i = 0; i < eigen.size(); ++i) {
      SCOPED_TRACE(eigen[i]->Kurzname.str());
      EXPECT_DOUBLE_EQ(eigen[i]->Jahr, allein[i]->Jahr);
      EXPECT_DOUBLE_EQ(eigen[i]->Jahr2, allein[i]->Jahr2);
      EXPECT_EQ(eigen[i]->Bilanzkategorie, allein[i]->Bilanzkategorie);
    }
    EXPECT_GT(jahr(*m_anlage, "E-Solar"), 1e6);

    // The balance check sees every record once, as for the standard system.
    const TBilanzpruefung p = bilanz(*m_anlage), q = bilanz(*standard);
    EXPECT_EQ(p.Meldung, "");
    EXPECT_LT(std::fabs(p.RelativerFehler), 1.0);
    EXPECT_GT(p.Zugefuehrt, 0.0);
    EXPECT_DOUBLE_EQ(p.Zugefuehrt, q.Zugefuehrt);
    EXPECT_DOUBLE_EQ(p.Abgefuehrt, q.Abgefuehrt);
    EXPECT_DOUBLE_EQ(p.Gespeichert, q.Gespeichert);
    GibKomponenteFrei(standard);

    TEnergyBalanceSchema schema("");
    schema.Schablonenordner = std::string(QUEL_PROGRAMM_DIR) + "/Reports/";
    TMainInfo info{};
    m_anlage->getmaininfo(info);
    schema.LadeAnlagenschablone(*m_anlage, info);
    ASSERT_TRUE(schema.HatDokument());
    erwarteVollenPfeil(schema.Dokument().document_element());
  }
}

}  // namespace
