/*
 * Specialises the common hot-water tank for a lower and an upper exchanger that are both present.
 * Most methods run the base version first and then adjust its result, so the base call has to stay
 * in front. A full initrechne builds the zones in m_zonen from volume, wall and lid losses and
 * connection heights, then sets the sensor zones; kurzrechne passes each step's record on to the
 * shared zone calculation.
 */
#include "plugins/storagelib/wwspbiv.h"

namespace {

constexpr const char* Praefix = "WTU=1;WTO=1;";
// The heating rod's zone reaches this far above it [-].
constexpr double HeizstabReichweite = 0.3;

}  // namespace

void TWWspbiv::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                    int32_t y) {
  TStdWWSpeicher::init(voll, name, fenster, owner, x, y);
  // Set after the base init so that these values win. They hold for a partial init too, while the
  // class is registered only on a full one.
  mitWT2 = mitWT3 = 1;
  MitNachheizanschluss = MitKollektoranschluss = MitWTOben = MitWTUnten = 1;
  if (voll)
    setzeKlasse(1, "WWspbiv", "TWWspbiv", "Bivalenter WW-Speicher",
                "WTU=1;WTO=1;Lanze=0;Hstab=0;DrainBack=0;Brenner=0");
}

void TWWspbiv::setparams(TSatz daten) {
  TStdWWSpeicher::setparams(daten);
  setzeAusgabe(ErgBrennerPrimaer, ErgrecNichtAngeboten);
  setzeAusgabe(ErgBrenner, ErgrecNichtAngeboten);
  setzeKategorie(ErgBrenner, 0);
}

void TWWspbiv::getmaininfo(TMainInfo& info) {
  const TSummenwerte s = Summenwerte();
  info.WWSpHersteller = Kennung.Hersteller.str();
  info.WWSpAnzahl = m_parameter.AnzahlSpeicher;
  info.WWSpTyp = s.Typ;
  info.WWSpBiblioCode = Kennung.Bibliotheksstatus;
  info.WWSpbez = Kennung.Name.str();
  info.WWSpVolumen = s.Volumen;
  info.WWSpWaermeverlustrate = s.Verlustrate;
  fuelleHeizstab(info);
}

// The top zone reaches down to the upper exchanger's return end, or with
// an electric heating rod to the rod's reach, whose zone starts warm.
void TWWspbiv::initrechne(bool voll, void* daten) {
  TStdWWSpeicher::initrechne(voll, daten);
  if (!voll) return;
  const TWWSpeicherParameter& p = m_parameter;
  const double v = Volumen;
  const double uw = UAWand, ud = UADeckel;
  // With the rod, the height argument is hHStab plus 0.3, so a rod at 0.4 gives 0.7; without it
  // the return end HWToRL is used.
  if (ElektrischeNachheizung)
    m_zonen = ZonenBivalent(v, uw, ud, p.HWTuVL, p.hHStab + HeizstabReichweite, p.VWToVL + p.VWToRL, 50.0, p.VWTuVL,
                            p.VWTuRL);
  else
    m_zonen = ZonenBivalent(v, uw, ud, p.HWTuVL, p.HWToRL, p.VWToRL + p.VWToVL + (m_zirkulation ? p.VZRL : 0.0), 20.0,
                            p.VWTuVL, p.VWTuRL);
  setzeFuehlerzonen();
}

void TWWspbiv::kurzrechne(const TSimZeit& zeit, void* daten) {
  // A step without a record is skipped.
  if (daten == nullptr) return;
  kurzrechneZonen(zeit, *static_cast<TWWSpeicherRechendaten*>(daten), true);
}

void TWWspbiv::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdWWSpeicher::getAnzeigename(flag, text, maxLaenge);
  mitPraefix(text, Praefix, maxLaenge);
}

void TWWspbiv::sammleFirmenkennungen(std::string& kennungen, int32_t maxLaenge) {
  TStdWWSpeicher::sammleFirmenkennungen(kennungen, maxLaenge);
  mitPraefix(kennungen, Praefix, maxLaenge);
}
