// The exchanger combination tank: identity, defaults, sizing, the set-up of
// the hot-water exchanger and of the hourly model, the annual summary, the
// quick sizing and older blocks.
#include "plugins/storagelib/kombispwt.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "foundation/anlagen/maininfo.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/storagelib/speicherhilfen.h"

namespace {

// Row of the exchanger combination tank in the plug-in's class table.
constexpr int32_t ZeileKombiSpWT = 5;
// Stored size of the earlier block.
constexpr int32_t GroesseFrueher = 1744;

// Where the parts of the earlier block lie in this one.
struct TUmzug {
  size_t alt, neu, laenge;
};
constexpr TUmzug FruehereLage[] = {
    {0, 0, 412},                                          // the common fields up to Modell_4_2 and MitLanze
    {520, offsetof(TKombiParameter, KokAspezifisch), 1},  // the hot-water exchanger's kA
    {528, offsetof(TKombiParameter, Kokaspez), 16},       // Kokaspez and KoKAfest
    {544, 512, 600},                                      // reserved area 1
    {1144, 1152, 600},                                    // reserved area 2
};

// The sensor bounds of the hourly model lie a hair below the parts' edges.
constexpr double Grenzfaktor = 0.99999;

}  // namespace

void TKombiSpWT::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                      int32_t y) {
  m_kombi = &m_parameter.Kombi;
  TStdKombiSpeicher::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  mitWT2 = 1;
  if (Kennung.Markierung == 2 || Kennung.Hersteller.str() == "Velmora Gmbh & Co KG")
    Kennung.Name = "Schichtspeicher -externe WaErmeuEbertragung-";
  if (!voll) return;
  Kennung.Name = "Kombispeicher -interner WT-";
  Kennung.Optionen = "WT;FA=";
  Kennung.Klassenindex = ZeileKombiSpWT;
  Kennung.Klassengruppe = "Kombispeicher";
  Kennung.Klassenname = "TKombiSpWT";
  Kennung.Auswaehlbar = 1;
}

void TKombiSpWT::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKombiSpeicher::setzedefaultwerte(modus, daten);
  if (modus == 0) SetzeKombiWTStandardwerte(m_parameter);
}

void TKombiSpWT::geturkompdata(uint8_t id, void* daten) {
  TStdKombiSpeicher::geturkompdata(id, daten);
  gibHydraulikdaten(id, daten);
}

void TKombiSpWT::getmaininfo(TMainInfo& info) {
  fuelleWWSpeicherInfo(info);
  m_texte = Speicherbeschriftung(_(Kennung.Typ.str()), AnzahlSpeicher, Einrichtungsvolumen());
  // A volume the system sizes is not known before the system's set-up.
  if (Parameter().VolumenSpezifisch != 0 && Auslegung() == nullptr) m_texte[1].clear();
}

void TKombiSpWT::showdialog(int32_t& code, void* daten) {
  // Quality mode may change a measured tank.
  if (!Pfade().Qualitaetsmodus && zeigeMessmeldung(code)) return;
  ZeigeSpeicherdialog(*this, "TKombiSpeicherWTDlg", code, daten, PruefModus);
}

void TKombiSpWT::TSSchnellauslegung(int32_t modus, void* daten) {
  if (modus != 2 || daten == nullptr) return;
  m_parameter.Kombi.Volumenfest = *static_cast<const double*>(daten);
  Kennung.Typ = "       ";
}

void TKombiSpWT::verweigere(const char* text) const {
  throw QuelException(FehlerRechenfehler, Kennung.Name.str() + " : " + _(text));
}

void TKombiSpWT::initrechne(bool voll, void* daten) {
  TKombiWTParameter& w = m_parameter;
  const TKombiParameter& p = w.Kombi;
  auto* auslegung = static_cast<TKombiAuslegung*>(daten);
  Modell_4_2 = p.Modell_4_2;
  // Checked before anything changes, so that a refused run leaves the block
  // as the user left it.
  if (!(p.HKW < w.HKoZ12 && w.HKoZ12 < w.HKoZ23 && w.HKoZ23 < p.HWW))
    verweigere("Die Zonengrenzen des WarmwasserwaErmetauschers muEssen in der Reihenfolge Kaltwasser < "
               "UEbergang Zone 1 - Zone 2 < UEbergang Zone 2 - Zone 3 < Warmwasser liegen!");
  if (w.ProzKokAZ1 + w.ProzKokAZ3 > 1)
    verweigere("Die kA-Anteile der Zonen 1 und 3 des WarmwasserwaErmetauschers ergeben zusammen mehr als 100 %!");

  double v = p.Volumenfest;
  if (p.VolumenSpezifisch) {
    const double kollektorflaeche = auslegung != nullptr ? auslegung->Kollektorflaeche : 0.0;
    const double tagesverbrauch = auslegung != nullptr ? auslegung->Tagesverbrauch : 0.0;
    v = SpezifischesKombivolumen(p, kollektorflaeche, tagesverbrauch);
  }
  Volumen = v;
  if (auslegung != nullptr) auslegung->VolumenBerechnet = v;
  setzeZylinder(p.HdurchD, p.Dicke, p.lambda);
  // The run's insulation of lid and bottom; the block keeps its own.
  m_dickeOben = Modell_4_2 ? double{p.DickeOben} : double{p.Dicke};
  UADeckel = m_dickeOben > 0 ? p.lambda * Querschnittsflaeche / m_dickeOben : 0.0;
  UADeckelRel = v > 0 ? UADeckel / (v * 1000) / 4180 * 60 : 0.0;

  TStdKombiSpeicher::initrechne(voll, daten);
  mitWT1 = 1;
  w.ProzKokAZ2 = 1 - w.ProzKokAZ1 - w.ProzKokAZ3;
  if (!voll) return;
  richteWarmwasserWTEin();
  richteZonenmodellEin();
}

// The immersed hot-water exchanger between the cold and the hot end; its kA
// is held per unit of relative height, as the layered tank counts it.
void TKombiSpWT::richteWarmwasserWTEin() {
  const TKombiWTParameter& w = m_parameter;
  const TKombiParameter& p = w.Kombi;
  WT1.UntereHoehe = p.HKW;
  WT1.ObereHoehe = p.HWW;
  WT1.Zonengrenze1 = w.HKoZ12;
  WT1.Zonengrenze2 = w.HKoZ23;
  if (p.KokAspezifisch) {
    m_kAWWgesamt = Volumen * p.Kokaspez * 1000;
    WT1.Durchflussexponent = WT1.Temperaturexponent = 0;
  } else {
    m_kAWWgesamt = p.KoKAfest;
    WT1.Durchflussexponent = p.WTWWkaKoeffMP;
    WT1.Temperaturexponent = p.WTWWkaKoeffT;
  }
  WT1.kA = m_kAWWgesamt / (p.HWW - p.HKW);
  WT1.Zonenfaktor1 = w.ProzKokAZ1;
  WT1.Zonenfaktor2 = w.ProzKokAZ2;
  WT1.Zonenfaktor3 = w.ProzKokAZ3;
  WT1.VerlustUnten = p.VKW;
  WT1.VerlustOben = p.VWW;
}

// Four parts from the top: above the boiler return, down to the collector
// exchanger's top, and the two halves below it. Lid and bottom lose through
// the top and the bottom part; each part holds the share of the hot-water
// exchanger's kA of its water.
void TKombiSpWT::richteZonenmodellEin() {
  const TKombiParameter& p = m_parameter.Kombi;
  const double liter = Volumen * 1000;
  const double r = p.HBRL, u = p.HWTuVL;
  const double wand = UAWand;  // with the connections' losses
  double oben = UADeckel + wand * (1 - r) + p.VBRL + p.VBVL;
  if (m_zirkulation) oben += p.VZRL;
  m_teile = {TTeil{liter * (1 - r), 50.0, oben}, TTeil{liter * (r - u), 20.0, wand * (r - u)},
             TTeil{liter * (u - u / 2), 20.0, wand * (u - u / 2) + p.VWTuVL},
             TTeil{liter * u / 2, 20.0, UADeckel + wand * u / 2 + p.VWTuRL}};
  // A part without water (a tank of no volume, or a connection at the top
  // or the bottom) takes no heat and shares none.
  for (TTeil& t : m_teile) t.kA = liter > 0 ? t.Inhalt / liter * m_kAWWgesamt : 0.0;
  leiteStundenmodellAb();

  const double jeLiter = liter > 0 ? 1 / liter : 0.0;
  const double b1 = Grenzfaktor * (1 - m_teile[0].Inhalt * jeLiter);
  const double b2 = Grenzfaktor * (1 - (m_teile[0].Inhalt + m_teile[1].Inhalt) * jeLiter);
  const double b3 = Grenzfaktor * (1 - (m_teile[0].Inhalt + m_teile[1].Inhalt + m_teile[2].Inhalt) * jeLiter);
  const double ein = p.HFKeinaus, ab = p.HFKab;
  m_teilKollEinAus = ein > b1 ? 0 : (ein > b2 ? 1 : (ein >= b3 ? 2 : 3));
  m_teilKollAb = ab > b1 ? 0 : (ab >= b2 ? 1 : (ab >= b3 ? 2 : 3));
}

void TKombiSpWT::konvertieren(int32_t, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  setzedefaultwerte(0, nullptr);
  if (gespeicherteGroesse != GroesseFrueher) {
    puffer.Ueberspringe(static_cast<size_t>(std::max(gespeicherteGroesse, 0)));
    return;
  }
  std::array<uint8_t, GroesseFrueher> alt{};
  bytescopyLesen(puffer, alt.data(), alt.size());
  auto* block = reinterpret_cast<uint8_t*>(&m_parameter);
  for (const TUmzug& u : FruehereLage) std::memcpy(block + u.neu, alt.data() + u.alt, u.laenge);
}
