// The tank-in-tank combination tank: identity, defaults, sizing and the
// set-up of the inner tank, the annual summary and older blocks.
#include "plugins/storagelib/kombisptank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/storagelib/speicherhilfen.h"

namespace {

constexpr double dichteWasser = 1000.0;  // [kg/m3]
// Row of the tank-in-tank store in the plug-in's class table.
constexpr int32_t ZeileKombiSpTank = 7;
// Stored sizes of earlier blocks.
constexpr int32_t Groesse402 = 368;
// Must equal the end of the last stretch in FruehereLage, 1184 + 560, because the old block is
// read into a buffer of this size.
constexpr int32_t GroesseFrueher = 1744;

// Where the parts of the earlier block lie in this one.
struct TUmzug {
  // All three are byte counts: the offset in the old block, the offset in the current one, and the
  // length copied.
  size_t alt, neu, laenge;
};
// Old bytes 412 to 479 are not taken over. Current fields outside the four target stretches keep
// their defaults. The offsets are tied to the layout of the parameter structure, so moving a field
// there means adjusting this table.
constexpr TUmzug FruehereLage[] = {
    {0, 0, 412},        // the common fields up to Modell_4_2 and MitLanze
    {480, 2840, 64},    // the inner tank
    {544, 512, 640},    // reserved area 1
    {1184, 1152, 560},  // reserved area 2
};

}  // namespace

void TKombiSpTank::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                        int32_t x, int32_t y) {
  // Set before the base's init, so that the base can already reach the common part through it.
  m_kombi = &m_parameter.Kombi;
  TStdKombiSpeicher::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  mitWT2 = 1;
  // Without voll only the pointers, the block size and the exchanger flag are set; the identity
  // stays as it was.
  if (!voll) return;
  Kennung.Name = "Kombispeicher -Tank in Tank-";
  Kennung.Optionen = "Tank;FA=";
  Kennung.Klassenindex = ZeileKombiSpTank;
  Kennung.Klassengruppe = "Kombispeicher";
  Kennung.Klassenname = "TKombiSpTank";
}

void TKombiSpTank::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKombiSpeicher::setzedefaultwerte(modus, daten);
  if (modus == 0) SetzeKombiTankStandardwerte(m_parameter);
}

void TKombiSpTank::geturkompdata(uint8_t id, void* daten) {
  TStdKombiSpeicher::geturkompdata(id, daten);
  gibHydraulikdaten(id, daten);
}

void TKombiSpTank::showdialog(int32_t& code, void* daten) {
  if (zeigeMessmeldung(code)) return;
  ZeigeSpeicherdialog(*this, "TKombiSpeicherTankDlg", code, daten, PruefModus);
}

void TKombiSpTank::getmaininfo(TMainInfo& info) {
  fuelleWWSpeicherInfo(info);
  const std::string typ = Kennung.Typ.str();
  m_texte[0] = AnzahlSpeicher != 1 ? std::to_string(AnzahlSpeicher) + " x " + typ : typ;
  m_texte[1] = WertMitEinheit("Liter", -1, Volumen) + "/" + WertMitEinheit("Liter", -1, m_innenvolumen);
}

// Never returns, so the code after each check may rely on the condition it tested.
void TKombiSpTank::verweigere(const char* text) const {
  throw QuelException(FehlerRechenfehler, Kennung.Name.str() + " : " + _(text));
}

// Works first with the whole tank, then lets the base set up the common part, and finally converts
// volume and heights to the outer water. Without daten, area and consumption count as 0 and the
// circulation check is skipped.
void TKombiSpTank::initrechne(bool voll, void* daten) {
  const TKombiParameter& p = m_parameter.Kombi;
  const TKombiTankParameter& t = m_parameter;
  auto* auslegung = static_cast<TKombiAuslegung*>(daten);
  Modell_4_2 = p.Modell_4_2;
  const double kollektorflaeche = auslegung != nullptr ? auslegung->Kollektorflaeche : 0.0;
  const double tagesverbrauch = auslegung != nullptr ? auslegung->Tagesverbrauch : 0.0;

  double v = p.Volumenfest;
  double vt = t.Voltankfest;
  if (p.VolumenSpezifisch) {
    v = SpezifischesKombivolumen(p, kollektorflaeche, tagesverbrauch);
    // The factor 5000 sets the rounding step: 50 in the scaled figure is 0.01 m3, or ten litres.
    vt = t.Voltankspez * tagesverbrauch * 5000;
    RundeAuf50(vt);
    vt /= 5000;
  }
  if (auslegung != nullptr) auslegung->VolumenBerechnet = v;
  Volumen = v;
  m_innenvolumen = vt;
  // Needs Volumen to be set already, and must come before Hoehe and Querschnittsflaeche are read.
  setzeZylinder(p.HdurchD, p.Dicke, p.lambda);
  const double h = Hoehe, a = Querschnittsflaeche;

  TInnentank& innen = Innentank;
  innen.LeitungUnten = p.VKW;
  innen.LeitungOben = p.VWW;
  innen.Wanddicke = t.dickeTank;
  WT1.Durchflussexponent = p.WTWWkaKoeffMP;
  WT1.Temperaturexponent = p.WTWWkaKoeffT;

  // Sizes that would divide by zero or give no inner tank refuse the run;
  // the others warn once and the run goes on.
  if (!(v > 0)) verweigere("Das Speichervolumen muss groESZer als 0 sein!");
  // With 0.75 m3, HKW at 0.1 and HWW at 0.9, the band holds 0.6 m3, so an inner tank of 0.65 m3 is
  // refused.
  if (v * (p.HWW - p.HKW) < vt) verweigere("Tankvolumen zu groSZ!");
  // The shares are not normalised. The height table below takes the zones to fill the inner tank
  // exactly, so they have to add up to one.
  innen.V34 = vt * t.ProzvolZ3;
  innen.V2 = vt * t.ProzvolZ2;
  innen.V1 = vt * t.ProzvolZ1;
  if (!(innen.V2 > 0)) verweigere("mittleres Tankvolumen negativ!");
  // The negated comparison also refuses a value that is not a number.
  if (!(innen.V1 > 0) || !(innen.V34 > 0)) verweigere("Eine Zone des Tanks hat kein Volumen!");
  struct TZone {
    double hoehe, volumen;
    const char* meldung;
  };
  // Ordered from the top down; the diameters below pick their zone by index, so the order must
  // stay.
  const TZone zonen[] = {{(p.HWW - t.HKoZ23) * h, innen.V34, "oberes Tankvolumen zu groSZ!"},
                         {(t.HKoZ23 - t.HKoZ12) * h, innen.V2, "mittleres Tankvolumen zu groSZ!"},
                         {(t.HKoZ12 - p.HKW) * h, innen.V1, "unteres Tankvolumen zu groSZ!"}};
  for (const TZone& z : zonen) {
    if (!(z.hoehe > 0)) verweigere("Eine Zone des Tanks hat keine HoEhe!");
    // Volume over cross-section is the height the zone would need at the full width of the tank.
    // With 0.5 m2 and a band of 0.5 m, 0.2 m3 needs 0.4 m and passes, 0.23 m3 needs 0.46 m and
    // brings a warning, and 0.25 m3 is refused.
    if (!(z.volumen / a < z.hoehe)) verweigere(z.meldung);
  }
  const auto warne = [](const char* text) { MeldungsDialog(_(text), mtInformation, mbOKOnly, 0, mbOK); };
  if (vt <= v / 100) warne("Tankvolumen zu klein!");
  for (const TZone& z : zonen)
    if (0.9 * z.hoehe < z.volumen / a) warne(z.meldung);
  // The quotient is the zone's share of the cross-section, and its root is the zone's diameter
  // relative to the tank's. A share of 0.4 gives about 0.63. The checks above keep it between 0
  // and 1.
  innen.d3 = std::sqrt(innen.V34 / zonen[0].hoehe / a);
  innen.d2 = std::sqrt(innen.V2 / zonen[1].hoehe / a);
  innen.d1 = std::sqrt(innen.V1 / zonen[2].hoehe / a);

  // Pairs each relative height with the outer water below it, as a share of the whole volume. With
  // 1 m3, heights 0.1, 0.3, 0.6 and 0.9 and zones of 0.05, 0.1 and 0.1 m3, the volumes are 0, 0.1,
  // 0.25, 0.45, 0.65 and 0.75. They rise throughout because every zone is smaller than its band.
  Hoehentabelle.Hoehe = {0, p.HKW, t.HKoZ12, t.HKoZ23, p.HWW, 1};
  Hoehentabelle.Volumen = {0,
                           p.HKW,
                           t.HKoZ12 - innen.V1 / v,
                           t.HKoZ23 - (innen.V1 + innen.V2) / v,
                           p.HWW - vt / v,
                           1 - vt / v};
  // Dividing by the last entry makes the outer water count as one: in that example Z1 to Z4 become
  // about 0.13, 0.33, 0.6 and 0.87.
  const double s = Hoehentabelle.Volumen[5];
  innen.Z1 = Hoehentabelle.Volumen[1] / s;
  innen.Z2 = Hoehentabelle.Volumen[2] / s;
  innen.Z3 = Hoehentabelle.Volumen[3] / s;
  innen.Z4 = Hoehentabelle.Volumen[4] / s;

  // The run's insulation of lid and bottom; the block keeps its own.
  m_dickeOben = Modell_4_2 ? double{p.DickeOben} : double{p.Dicke};
  // A thickness of 0 gives no loss instead of a division by zero.
  UADeckel = m_dickeOben > 0 ? p.lambda * a / m_dickeOben : 0.0;
  // The loss per kelvin over the heat capacity of the outer water, times 60 seconds, is the
  // cooling per minute for each kelvin of difference.
  UADeckelRel = v > 0 ? UADeckel / ((v - vt) * 1000) / 4180 * 60 : 0.0;

  if (auslegung != nullptr && auslegung->mitZirkulation) {
    // The zone that has to carry the circulation depends on the model: the middle one in the
    // refined model, otherwise the top one. A zone of 0.1 m3 allows a value of up to 400.
    const double traeger = Modell_4_2 ? innen.V2 : innen.V34;
    if (traeger * 4 * 1000 < auslegung->Zirkulationswert)
      verweigere(
          "Die Zirkulationsleistung ist zu gross. Korrigieren Sie  bei den Verbrauchsangaben die Zirkulation!");
  }

  TStdKombiSpeicher::initrechne(voll, daten);
  mitTankInTank = 1;
  mitTankWT = Modell_4_2 && p.WTNHkAFest > 1e-11;
  if (mitTankWT) innen.WTEffektivitaet = p.WTNHkAFest;
  innen.Rueckwaermung = Modell_4_2 && (Tankladung || mitTankWT);
  // A reduced set-up ends here, with Volumen still the whole tank and the heights not yet
  // converted.
  if (!voll) return;

  // From here on Volumen is the outer water alone. The wall's relative loss is computed anew,
  // because the same loss now acts on less water.
  Volumen = v - vt;
  UAWandRel = UAWand / ((v - vt) * 1000) / 4180 * 60;
  // The conversion replaces the heights in place, so it may run only once on each set of heights.
  for (int32_t i = 0; i < AnzahlAnschluesse; ++i) {
    double& hoehe = Anschlusstabelle.Hoehe[static_cast<size_t>(i)];
    hoehe = hoeheVolumen(false, hoehe);
  }
  for (int32_t k = 0; k < AnzahlFuehler; ++k) {
    double& hoehe = Fuehlertabelle.Hoehe[static_cast<size_t>(k)];
    hoehe = hoeheVolumen(false, hoehe);
  }
  // The exchanger's kA stays per unit of height of its new span.
  const double ka = WT2.kA * (WT2.ObereHoehe - WT2.UntereHoehe);
  // The product was taken from the old span, so it has to be formed before these lines. A kA of
  // 500 over a span of 0.2 gives 100; if the span becomes 0.25, the new kA is 400.
  WT2.UntereHoehe = hoeheVolumen(false, WT2.UntereHoehe);
  WT2.ObereHoehe = hoeheVolumen(false, WT2.ObereHoehe);
  WT2.LanzeMaxHoehe = hoeheVolumen(false, WT2.LanzeMaxHoehe);
  WT2.LanzeMinHoehe = hoeheVolumen(false, WT2.LanzeMinHoehe);
  WT2.kA = ka / (WT2.ObereHoehe - WT2.UntereHoehe);
  // The external loop joins the tank where it was entered, like the others.
  for (double& hoehe : m_externHoehen) hoehe = hoeheVolumen(false, hoehe);
  innen.Z = 0.3;
  // Comes last because it builds on the converted heights and the outer volume.
  richteTankmodellEin();
}

// Splits the outer water at the boiler return and at the collector exchanger's top. With 500
// litres and heights of 0.6 and 0.3 the parts hold 200, 150, 75 and 75 litres. The return has to
// lie above the exchanger's top for the second part to have any water.
void TKombiSpTank::richteTankmodellEin() {
  const TKombiParameter& p = m_parameter.Kombi;
  const double hr = Anschlusstabelle.Hoehe[static_cast<size_t>(std::max(Anschluss(AnsKesselRL), 0))];
  const double hw = WT2.ObereHoehe;
  const double liter = Volumen * 1000;  // the outer water
  const double u = UAWand;
  double oben = UADeckel + (1 - hr) * u + p.VBRL + p.VBVL;
  if (m_zirkulation) oben += p.VZRL;
  m_teile = {TTeil{(1 - hr) * liter, 50.0, oben}, TTeil{(hr - hw) * liter, 20.0, (hr - hw) * u},
             TTeil{hw / 2 * liter, 20.0, hw / 2 * u + p.VWTuVL},
             TTeil{hw / 2 * liter, 20.0, UADeckel + hw / 2 * u + p.VWTuRL}};
  m_t34h = m_teile[0].Temperatur;
  leiteStundenmodellAb();
  for (size_t k = 0; k < m_teile.size(); ++k) m_teilvolumen[k] = m_teile[k].Inhalt / dichteWasser;
  const TInnentank& innen = Innentank;
  // The refusals in initrechne guarantee zones with volume here. A part of 0.075 m3 mixed with a
  // zone of 0.05 m3 gives 8 per m3.
  m_jeMischung = {1 / (m_teilvolumen[3] + innen.V1), 1 / (m_teilvolumen[2] + innen.V2),
                  1 / (m_teilvolumen[0] + innen.V34)};
  // The part holding a height: the first from the top whose lower edge
  // lies at or below it.
  const auto teil = [&](int32_t rolle) {
    // With the 200 and 150 litres above, a sensor at 0.5 lies below the first edge at 0.6 but
    // above the second at 0.3, so it belongs to part 1. A sensor exactly on an edge counts to the
    // part above it. A negative sensor index falls back to entry 0.
    const double s = Fuehlertabelle.Hoehe[static_cast<size_t>(std::max(rolle, 0))];
    double darueber = 0;
    for (int32_t k = 0; k < 3; ++k) {
      darueber += m_teile[static_cast<size_t>(k)].Inhalt;
      if (!(s < 1 - darueber / liter)) return k;
    }
    return 3;
  };
  m_teilKollEinAus = teil(Fuehler(FKollEinAus));
  m_teilKollAb = teil(Fuehler(FKollAb));
}

void TKombiSpTank::konvertieren(int32_t, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  // Defaults come first, so whatever the stored block does not supply has a defined value.
  setzedefaultwerte(0, nullptr);
  const size_t gespeichert = static_cast<size_t>(std::max(gespeicherteGroesse, 0));
  if (gespeicherteGroesse != GroesseFrueher) {
    // The stored bytes are passed over so that the buffer stands at the data that follow this
    // block.
    puffer.Ueberspringe(gespeichert);
    if (gespeicherteGroesse == Groesse402)
      MeldungsDialog(_("Konvertierung fuEr StaEnde aElter als Version 4.02 nicht vorgesehen!"), mtInformation,
                     mbOKOnly, 0, mbOK);
    return;
  }
  std::array<uint8_t, GroesseFrueher> alt{};
  bytescopyLesen(puffer, alt.data(), alt.size());
  auto* block = reinterpret_cast<uint8_t*>(&m_parameter);
  // The target stretches do not overlap, so the order of the copies does not matter.
  for (const TUmzug& u : FruehereLage) std::memcpy(block + u.neu, alt.data() + u.alt, u.laenge);
}
