// The year of each Halvorn system on the bundled weather equals that of the
// standard system it wraps, made with the same defaults: every result
// record of the tree with its annual value and balance kind, none added or
// lost by a wrapper; its energy flows fill the template of its code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/berichte/energiebilanzschema.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/plantlib/tests/anlagenjahr.h"
#include "tools/werkzeug/beispielanlagen.h"

namespace {

struct THVJahr {
  const char* Halvorn;
  const char* Standard;
  // The standard system's hot-water preparer of the class Halvorn's heater
  // wraps; nullptr: as made.
  const char* Bereiter = nullptr;
};
const THVJahr Jahre[] = {
    {"THVSATYPA", "Tsatypa"},           {"THVSATYPA_HZG", "Tsatypa_hzg"},     {"THVSATYPB", "Tsatypb"},
    {"THVSATYPB_HZG", "Tsatypb_hzg"},   {"THVSAKOMBI", "Tsakombi"},           {"THVSATYPA_WTHZG", "Tsatypa_WThzg"},
    {"THVSASBKOMBI", "TSASB_Kombi"},    {"THVSASBTYPA", "TSASB_typA"},        {"THVSASBTYPA_HZG", "TSASB_typAhzg"},
    {"THVSAORVATB", "TSAOrvatB", "TWWbereiterBiv3"},
};

struct TJahreswert {
  std::string Name;
  double Jahr;
  uint8_t Bilanzkategorie;
};

class HalvornJahr : public AnlagenJahr, public ::testing::WithParamInterface<THVJahr> {
protected:
  static void sammle(TAbstractKomp& k, std::vector<TJahreswert>& werte) {
    for (const auto& e : k.getErgrecListe()) werte.push_back({e->Kurzname.str(), e->Jahr, e->Bilanzkategorie});
    for (TKomponentenPlatz& platz : k.getUnterkomponenten())
      if (platz) sammle(*platz, werte);
  }
  std::vector<TJahreswert> jahreswerte(const char* klasse, const char* bereiter = nullptr) {
    TAbstractKomp& a = neueAnlage(klasse);
    if (bereiter != nullptr) SetzeBereiterEin(a, bereiter);
    minutenjahr();
    keineMeldungen();
    std::vector<TJahreswert> werte;
    sammle(a, werte);
    return werte;
  }
};

TEST_P(HalvornJahr, EqualsTheStandardSystemsYear) {
  const std::vector<TJahreswert> standard = jahreswerte(GetParam().Standard, GetParam().Bereiter);
  const std::vector<TJahreswert> halvorn = jahreswerte(GetParam().Halvorn);
  ASSERT_EQ(halvorn.size(), standard.size());
  int bilanziert = 0;
  for (size_t i = 0; i < standard.size(); ++i) {
    SCOPED_TRACE(standard[i].Name);
    EXPECT_EQ(halvorn[i].Name, standard[i].Name);
    EXPECT_EQ(halvorn[i].Bilanzkategorie, standard[i].Bilanzkategorie);
    EXPECT_DOUBLE_EQ(halvorn[i].Jahr, standard[i].Jahr);
    bilanziert += standard[i].Bilanzkategorie >= 199 && standard[i].Bilanzkategorie <= 203;
  }
  EXPECT_GT(bilanziert, 0);

  Ladeinfo zeile;
  m_anlage->getladeinfoZeile(zeile);
  const std::string schablone = EBSSchablonendatei(AnlagentypNummer(m_anlage->getKennungPtr()->Typ.str()));
  ASSERT_FALSE(schablone.empty()) << m_anlage->getKennungPtr()->Typ.str();
  pugi::xml_document d;
  ASSERT_TRUE(d.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/" + schablone).c_str())) << schablone;
  pugi::xml_node wurzel = d.document_element();
  m_anlage->FillEnergieSchema(wurzel, TMainInfo{});
  erwarteVollenPfeil(wurzel);
}

INSTANTIATE_TEST_SUITE_P(Systeme, HalvornJahr, ::testing::ValuesIn(Jahre),
                         [](const auto& info) { return std::string(info.param.Halvorn); });

}  // namespace
