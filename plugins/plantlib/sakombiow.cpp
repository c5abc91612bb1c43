// The combination-store system on a solar circuit as a component: its
// short block and places, its binding without a heating circuit, and its
// type ids.
#include "plugins/plantlib/sakombiow.h"

#include <span>
#include <typeinfo>

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/verwaltungsflags.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr int32_t Klassenindex = 29;  // row of plantlib's class table
constexpr const char* Klassenname = "TSAkombi_OW";
constexpr const char* AlterTyp = "A5-OW";  // the type id older files stored

// Type ids by manufacturer, the later tables overriding the earlier ones.
constexpr THerstellercode Ventrix[] = {{"Ventrix", TCodeRegel::Fest, "VTX A5.2"}};
constexpr THerstellercode TankMitHeizung[] = {{"Dressel & CO", TCodeRegel::Fest, "DRE A5.2"}};
constexpr THerstellercode TankOhneHeizung[] = {{"Dressel & CO", TCodeRegel::Fest, "DRE A5.3"}};
constexpr THerstellercode TankGavor[] = {{"Gavor BT", TCodeRegel::Fest, "GAV A5_2"}};
constexpr THerstellercode WTGavor[] = {{"Gavor BT", TCodeRegel::Fest, "GAV A5"}};

// Takes a component out of the menus, the dialogs' steps, the lists and
// the result file's names.
void BlendeKomponenteAus(TAbstractKomp* komponente) {
  if (komponente != nullptr) SetzeAnzeigeflags(*komponente, 0);
}

}  // namespace

std::string KombiOWTypkennung(bool tank, bool heizkreis, const std::string& hersteller, const std::string& bisher) {
  std::string typ = "A5";
  const auto wende = [&](std::span<const THerstellercode> tabelle) {
    WendeHerstellercodeAn(tabelle, hersteller, bisher, typ);
  };
  if (tank) {
    typ = heizkreis ? "A5.2" : "A5.3";
    wende(heizkreis ? std::span<const THerstellercode>(TankMitHeizung)
                    : std::span<const THerstellercode>(TankOhneHeizung));
    wende(TankGavor);
  } else {
    if (heizkreis)
      wende(Ventrix);
    else
      typ = "A5.1";
    wende(WTGavor);
  }
  wende(BisherigeHerstellercodes);
  return typ;
}

void TSAKombi_OW::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                       int32_t y) {
  TKombiKreisanlage::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_block;
  Kennung.Parametergroesse = sizeof m_block;
  // Classes built on this one make their own identity and places.
  if (!voll || typeid(*this) != typeid(TSAKombi_OW)) return;

  SetzeSystemkennung(Kennung, name, Klassenname, Klassenindex, KombiMerkmaleNeu);
  // Both branches until the first set-up finds out, so that binding a new
  // system does not take its heating out of the lists.
  m_block.HTKreis = m_block.NTKreis = 1;
  for (const TPlatzregel& p : SAKombiOWPlaetze) erzeugeNaechstenPlatz(Uebersetze(p.Name));
  if (TAbstractKomp* wetter = platz(KombiPlatzWetter)) wetter->getparams(&m_wetter);
  setzekomponenten();
}

std::span<const TPlatzregel> TSAKombi_OW::Platzregeln() const { return SAKombiOWPlaetze; }

void TSAKombi_OW::setzekomponenten() {
  TSAKombi::setzekomponenten();
  setzeSolarkreisOption();
  if (m_block.HTKreis == 0 && m_block.NTKreis == 0) {
    BlendeKomponenteAus(m_heizkreis);
    BlendeKomponenteAus(m_heizwaerme);
  }
}

void TSAKombi_OW::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                        TFensterHandleRef fenster) {
  TSAKombi::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (Kennung.Typ.str() == AlterTyp) Kennung.Typ = "A5";
}

bool TSAKombi_OW::getladeinfoZeile(Ladeinfo& info) {
  if (Kennung.Klassenname.bytes() == Klassenname) {
    Kennung.BildnameFest = 0;
    Kennung.Typ = KombiOWTypkennung(m_block.Tank != 0, m_block.HTKreis != 0 || m_block.NTKreis != 0,
                                    Kennung.Hersteller.str(), Kennung.Typ.str());
  }
  return TStdSA::getladeinfoZeile(info);
}

bool TSAKombi_OW::zeichnetPlaetze() const { return typeid(*this) == typeid(TSAKombi_OW); }
