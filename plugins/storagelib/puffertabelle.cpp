// The buffer tank's product import: every product row of a table becomes a
// buffer-tank file in the library's buffer-tank folder.
#include <cstddef>
#include <cstring>
#include <span>

#include "plugins/storagelib/produkttabelle.h"
#include "plugins/storagelib/pufferspeicher.h"

namespace {

// Keys read as they stand, and keys whose heights the tables give shifted
// against the model's: the connections and sensors sit a hundredth (the
// return diverter's sensor two) off the table's round values.
struct TSchluessel {
  const char* Name;
  size_t Versatz;  // of the double in the block
  double Verschiebung;
};
#define FELD(name) #name, offsetof(TPufferparameter, name)
constexpr TSchluessel schluessel[] = {
    {FELD(Volumenfest), 0},
    {FELD(HdurchD), 0},
    {FELD(daemmlambda), 0},
    {FELD(HKVLoben), 0},
    {FELD(VKVLoben), 0},
    {FELD(HFKab), 0},
    {FELD(TKab), 0},
    {FELD(HKVLunten), -0.01},
    {FELD(HKVLunten2), -0.01},
    {FELD(VKVLunten), 0},
    {FELD(VKRL), 0},
    {FELD(HKRL), 0},
    {FELD(HFKEinAus), 0},
    {FELD(HFKUV), 0},
    {FELD(HFHTEin), 0},
    {FELD(HFHTaus), 0.01},
    {FELD(HFNTAus), 0.01},
    {FELD(HFNTEin), -0.01},
    {FELD(HBHTVL), 0},
    {FELD(VBHTVL), 0},
    {FELD(HBNTVL), 0},
    {FELD(VBNTVL), 0},
    {FELD(HBRL), 0},
    {FELD(HBRL2), 0},
    {FELD(VBRL), 0},
    {FELD(HRL), -0.01},
    {FELD(HRL2), -0.01},
    {FELD(VRL), 0},
    {FELD(HRLunten), 0},
    {FELD(VRLunten), 0},
    {FELD(HFRLUV), -0.02},
};

class TPufferImport : public TProduktimport {
 public:
  TPufferImport(TPufferSpeicher& speicher, std::string ordner) : m_speicher(speicher), m_ordner(std::move(ordner)) {}

  std::span<uint8_t> parameterbytes() override {
    return {reinterpret_cast<uint8_t*>(&m_speicher.Parameter()), sizeof(TPufferparameter)};
  }
  std::string zielordner() override { return m_ordner; }

  void liesZeile(TSuchEintragData& z) override {
    TKomponentenKennung& kennung = *m_speicher.getKennungPtr();
    LiesProduktkennung(z, kennung);
    kennung.Code = "";
    const std::string mindestkennung = z.GetAsString("Mindestkennung");
    if (!mindestkennung.empty()) kennung.Optionen = kennung.Optionen.str() + ";" + mindestkennung;
    kennung.Bibliotheksstatus = 1;

    m_speicher.setzedefaultwerte(0, nullptr);
    TPufferparameter& p = m_speicher.Parameter();
    auto* block = reinterpret_cast<uint8_t*>(&p);
    for (const TSchluessel& s : schluessel) {
      const double wert = z.GetAsFloat(s.Name) + s.Verschiebung;
      std::memcpy(block + s.Versatz, &wert, sizeof wert);  // the block is packed
    }
    p.daemmdicke = z.GetAsFloat("daemmdicke") / 1000.0;  // the tables give mm
    const int32_t status = z.GetAsInteger("StatusRLUV");
    // The return diverter knows the modes 0 to 3.
    if (status < 0 || status > 3) throw EFehlerhafteProduktzeile("StatusRLUV");
    p.StatusRLUV = status;
  }

 private:
  TPufferSpeicher& m_speicher;
  std::string m_ordner;
};

}  // namespace

#undef FELD

void TPufferSpeicher::ladeKomponententabelle(const std::string& datei) {
  TVerwaltungsrec rec{};
  getVerwaltungsrec(rec);
  TPufferImport import(*this, rec.Ordner.str());
  LadeProdukttabelle(*this, Kennung, datei, import);
}
