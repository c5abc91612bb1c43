/*
 * Fits the common tank of TStdWWSpeicher to the monovalent tank. setparams turns the system's
 * options into flags, and these decide which results are shown, how initrechne divides the water
 * into zones, which hourly run kurzrechne takes and which fields getmaininfo fills. So setparams
 * has to come before initrechne, and MitWTUnten must not change between initrechne and the hours
 * that follow.
 */
#include "plugins/storagelib/wwspmon.h"

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr const char* Praefix = "WTU=1;WTO=0;";

}  // namespace

void TWWspmon::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                    int32_t y) {
  TStdWWSpeicher::init(voll, name, fenster, owner, x, y);
  // Stands before the test of voll, so the class name is corrected when voll is false too.
  if (Kennung.Klassenname.bytes() == "Twwspmon") Kennung.Klassenname = "TWWspmon";
  if (!voll) return;
  setzeKlasse(4, "WWspmon", "TWWspmon",
              name == "Heizungspufferspeicher" ? name : std::string("Monovalenter WW-Bereitschaftsspeicher"),
              "WTU=1;WTO=0;Lanze=0;Brenner=0;Hstab=0;DrainBack=0");
  MitKollektoranschluss = 1;
  MitNachheizanschluss = 0;
}

void TWWspmon::setparams(TSatz daten) {
  const auto* optionen = empfangeSatz<TWWSpeicherOptionen>(daten);
  // A null record leaves flags, outputs and names as they were.
  if (optionen == nullptr) return;
  const TWWSpeicherOptionen& o = *optionen;
  MitNachheizanschluss = o.Nachheizanschluss == 1;
  MitWTOben = o.WTOben == 1;
  MitKollektoranschluss = o.Kollektoranschluss == 1;
  MitWTUnten = o.WTUnten == 1;
  MitRohrLinks = o.RohrLinks == 1;
  // The exchanger flags are held under two names each and have to change together.
  mitWT2 = MitWTUnten;
  mitWT3 = MitWTOben;
  ElektrischeNachheizung = 0;
  MitBrenner = o.Brenner == 1;

  m_parameter.BrennerVorhanden = MitBrenner;
  setzeAusgabe(ErgBrennerPrimaer, AusgabeWenn(MitBrenner));
  setzeAusgabe(ErgBrenner, AusgabeWenn(MitBrenner));
  setzeKategorie(ErgBrenner, MitBrenner ? KategorieEndenergie : 0);
  setzeAusgabe(ErgKollBezug, AusgabeWenn(MitKollektoranschluss));
  setzeAusgabe(ErgKollAb, AusgabeWenn(MitKollektoranschluss));
  for (int32_t e : {ErgNHEin, ErgNHAus, ErgHeizstab}) setzeAusgabe(e, AusgabeWenn(MitNachheizanschluss));
  setzeKategorie(ErgHeizstab, MitNachheizanschluss ? KategorieEndenergie : 0);

  // With both connections the second assignment wins. "Heizungspufferspeicher" survives only
  // without the auxiliary connection, because this line has otherwise already replaced it.
  if (MitNachheizanschluss) Kennung.Name = "WW-Bereitschaftsspeicher";
  if (MitKollektoranschluss && Kennung.Name.str() != "Heizungspufferspeicher")
    Kennung.Name = "Solar beheizter VorwaErmspeicher";
  setzeDetail(o.Name.str());
}

void TWWspmon::getmaininfo(TMainInfo& info) {
  const TSummenwerte s = Summenwerte();
  const std::string hersteller = Kennung.Hersteller.str(), name = Kennung.Name.str();
  // The two blocks are independent: a tank with both connections is reported in both groups of
  // fields, one with neither in none.
  if (MitKollektoranschluss) {
    info.WWSp2ohne = false;
    info.WWSp2Hersteller = hersteller;
    info.WWSp2Anzahl = m_parameter.AnzahlSpeicher;
    info.WWSp2Typ = s.Typ;
    info.WWSp2BiblioCode = Kennung.Bibliotheksstatus;
    info.WWSp2bez = name;
    info.WWSp2Volumen = s.Volumen;
    info.WWSp2Waermeverlustrate = s.Verlustrate;
  }
  if (MitNachheizanschluss) {
    info.WWSpHersteller = hersteller;
    info.WWSpAnzahl = m_parameter.AnzahlSpeicher;
    info.WWSpTyp = s.Typ;
    info.WWSpBiblioCode = Kennung.Bibliotheksstatus;
    info.WWSpbez = name;
    info.WWSpVolumen = s.Volumen;
    info.WWSpWaermeverlustrate = s.Verlustrate;
  }
  fuelleHeizstab(info);
  // Without a burner the boiler fields keep what the caller had in them, so another component's
  // entries are not overwritten here.
  if (m_parameter.BrennerVorhanden != 1) return;
  const auto jahr = [this](int32_t e) { return m_ergrecs[static_cast<size_t>(e)]->Jahr; };
  info.EKessel = jahr(ErgBrenner);
  info.EprimaerKessel = jahr(ErgBrennerPrimaer);
  info.Brennstoffbedarf = jahr(ErgVerbrauch);
  if (m_parameter.Brennstoff.Brennstofftyp == 1) info.Brennstoffbedarf /= 1000.0;
  info.Kesselbez = "";
  info.KesselHersteller = _("siehe WW-Bereitschaftsspeicher");
  info.KesselTyp = _("direkt befeuernd");
  info.KesselBiblioCode = Kennung.Bibliotheksstatus;
  info.KesselLeistung = m_parameter.BrennerLeistung;
  info.Referenzbrennstoff = m_parameter.Brennstoff;
}

void TWWspmon::initrechne(bool voll, void* daten) {
  TStdWWSpeicher::initrechne(voll, daten);
  if (!voll) return;
  const TWWSpeicherParameter& p = m_parameter;
  const double v = Volumen;
  // For 0.3 m³ and an exchanger ending at 0.4 the zones hold 90, 90, 60 and 60 kg; without a lower
  // exchanger zone 0 holds all 300 kg.
  m_zonen = MitWTUnten ? ZonenMitWTUnten(v, UAWand, UADeckel, p.HWTuVL, p.VWTuVL, p.VWTuRL)
                       : ZonenOhneWTUnten(v, UAWand, UADeckel);
  // Has to follow the assignment above, which resets both sensor zones to 0.
  setzeFuehlerzonen();
}

void TWWspmon::kurzrechne(const TSimZeit& zeit, void* daten) {
  if (daten == nullptr) return;
  auto& r = *static_cast<TWWSpeicherRechendaten*>(daten);
  // Same choice as in initrechne: with one zone filled, the masses of the other three are 0.
  if (MitWTUnten)
    kurzrechneZonen(zeit, r, false);
  else
    kurzrechneEineZone(zeit, r);
}

void TWWspmon::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdWWSpeicher::getAnzeigename(flag, text, maxLaenge);
  mitPraefix(text, Praefix, maxLaenge);
}

void TWWspmon::sammleFirmenkennungen(std::string& kennungen, int32_t maxLaenge) {
  TStdWWSpeicher::sammleFirmenkennungen(kennungen, maxLaenge);
  mitPraefix(kennungen, Praefix, maxLaenge);
}

void TWWspmon::getVerwaltungsrec(TVerwaltungsrec& rec) {
  TStdWWSpeicher::getVerwaltungsrec(rec);
  setzeOrdner(rec, UnterOrdner().MonoSpeicherOrdner);
}
