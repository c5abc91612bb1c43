// The external heat exchanger's product import: a table of plate exchangers
// (or of fresh-water stations) becomes one component file per product.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <span>

#include "foundation/einstellungen/pfade.h"
#include "plugins/storagelib/externerwt.h"
#include "plugins/storagelib/produkttabelle.h"

namespace {

class TWaermetauscherImport : public TProduktimport {
 public:
  TWaermetauscherImport(TexternerWT& wt, bool frischwasser) : m_wt(wt), m_frischwasser(frischwasser) {}

  std::span<uint8_t> parameterbytes() override {
    return {reinterpret_cast<uint8_t*>(&m_wt.Parameter), sizeof m_wt.Parameter};
  }

  void liesZeile(TSuchEintragData& zeile) override {
    TKomponentenKennung& kennung = *m_wt.getKennungPtr();
    kennung.Optionen = "";
    LiesProduktkennung(zeile, kennung);
    // A product has a fixed kA value.
    TexternerWTdata& p = m_wt.Parameter;
    p.Spezifisch = 0;
    p.PumpeRechts = 1;
    p.kAWert = zeile.GetAsFloat("kA");
    // A temperature difference [K], taken as the table gives it.
    p.dTlog = zeile.GetAsFloat("DTLog");
    p.Nennleistung = zeile.GetAsFloat("Nennleistung") * 1000.0;  // the table gives kW
    p.NennTPrimVL = zeile.GetAsFloat("NennTPrimVL");
    p.NennTPrimRL = zeile.GetAsFloat("NennTPrimRL");
    p.NennTSekVL = zeile.GetAsFloat("NennTSekVL");
    p.NennTSekRL = zeile.GetAsFloat("NennTSekRL");
    p.Nennvolumenstrom = p.Nennvolumenstrom2 = zeile.GetAsFloat("Nennvolumenstrom");
    kennung.Bibliotheksstatus = kennung.Hersteller.str() == "Standard" ? 3 : 1;
  }

  std::string zielordner() override {
    return Pfade().Komponentenpfad +
           (m_frischwasser ? UnterOrdner().FrischwasserOrdner : UnterOrdner().WaermetauscherOrdner);
  }

 private:
  TexternerWT& m_wt;
  bool m_frischwasser;
};

}  // namespace

void TexternerWT::ladeKomponententabelle(const std::string& datei) {
  std::string name = std::filesystem::path(datei).filename().string();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  TWaermetauscherImport import(*this, name.find("FRISCHWASSERST") != std::string::npos);
  LadeProdukttabelle(*this, Kennung, datei, import);
}
