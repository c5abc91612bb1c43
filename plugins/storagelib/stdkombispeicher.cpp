// Set-up of the combination tanks: identity, defaults, the system's records,
// the layered tank's connections, sensors and collector exchanger, and the
// backup controllers of their steps.
#include "plugins/storagelib/stdkombispeicher.h"

#include <algorithm>
#include <cstring>

#include "foundation/anlagen/maininfo.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/konfigurationsxml.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/solarbasis/kollektorfunktionen.h"
#include "plugins/storagelib/hydraulikdaten.h"
#include "plugins/storagelib/speicherregister.h"

namespace {

constexpr double startTemperatur = 20.0;  // sensors and rings at the start of a run [°C]

// The row of the plug-in's class table a new combination tank starts with.
constexpr int32_t ZeileKombispeicher = 1;

}  // namespace

// The base is set up first, so the tank results and step state exist before the ones added here.
// Results and step state are added on a full and a partial call alike; the identity in Kennung is
// filled only on a full call and otherwise stays as it was.
void TStdKombiSpeicher::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                             int32_t x, int32_t y) {
  TStandardspeicher2::init(voll, name, fenster, owner, x, y);
  // The long name is translated here, while the short one is handed on as the marked source text.
  const auto ergebnis = [this](int32_t art, const char* lang, const char* kurz) {
    fuegeErgebnisHinzu(m_ergrecs, art, ErgrecAusgeben, _(lang), kurz, 0);
  };
  ergebnis(1, N_("Energie HeizungsruEcklaufanhebung"), N_("E-SP Hzg RL"));
  ergebnis(0, N_("FuEhler: Kollektorkreisbezugstemperatur"), N_("T-Koll Ein/Aus"));
  ergebnis(0, N_("FuEhler: Kollektorkreisabschalttemperatur"), N_("T-Koll Ab"));
  ergebnis(0, N_("FuEhler Nachheizung (WW) Ein"), N_("T-NH WW Ein"));
  ergebnis(0, N_("FuEhler: Nachheizung (WW) Aus"), N_("T-NH WW Aus"));
  ergebnis(0, N_("FuEhler Nachheizung (Hzg) Ein"), N_("T-NH Hzg Ein"));
  ergebnis(0, N_("FuEhler: Nachheizung (Hzg) Aus"), N_("T-NH Hzg Aus"));
  ergebnis(0, N_("FuEhler: Regelung RuEcklaufanhebung"), N_("T-UV Hzg Rl"));
  fuegeErgebnisHinzu(m_ergrecs, 0, ErgrecNichtAusgeben, _("Temperatur im Tank Zone 1"), N_("T Tank Z1"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 0, ErgrecNichtAusgeben, _("Temperatur im Tank Zone 2"), N_("T Tank Z2"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 0, ErgrecNichtAusgeben, _("Temperatur im Tank Zone 3"), N_("T Tank Z3"), 0);
  // The backup demands, the effective set temperature and both rings carry over from one step to
  // the next. They are registered so that the year loop can put them back when it computes a
  // minute again; otherwise the repeated minute would start from demands already switched and ring
  // slots already overwritten.
  RegistriereSchrittzustand(&m_wwNHSoll, sizeof m_wwNHSoll);
  RegistriereSchrittzustand(&m_hzgNHSoll, sizeof m_hzgNHSoll);
  RegistriereSchrittzustand(&m_effektivSoll, sizeof m_effektivSoll);
  RegistriereSchrittzustand(&m_ringT3, sizeof m_ringT3);
  RegistriereSchrittzustand(&m_ringT1, sizeof m_ringT1);
  if (!voll) return;
  Kennung.Name = "Kombispeicher (Standard)";
  Kennung.Typ = "";
  Kennung.Hersteller = "";
  // The row's class until a derived class names its own.
  Kennung.Klassenindex = ZeileKombispeicher;
  Kennung.Klassengruppe = "WWspbiv";
  Kennung.Klassenname = "TWWspbiv";
  Kennung.AnzahlUnterkomponenten = 0;
  Kennung.Bibliotheksstatus = 1;
}

// Only mode 0 loads defaults into the parameter block. Without a block just the base's defaults
// apply.
void TStdKombiSpeicher::setzedefaultwerte(int32_t modus, void* daten) {
  TStandardspeicher2::setzedefaultwerte(modus, daten);
  if (modus != 0 || m_kombi == nullptr) return;
  SetzeKombiStandardwerte(*m_kombi);
  ohneWT1 = Tankladung = 0;
}

// The base answers first, so an identifier handled here overrides what it wrote. Without a buffer
// or a parameter block only the base's answer counts.
void TStdKombiSpeicher::geturkompdata(uint8_t id, void* daten) {
  TStandardspeicher2::geturkompdata(id, daten);
  if (daten == nullptr || m_kombi == nullptr) return;
  if (id == DatenIdZeitschritt && m_kombi->Modell_4_2) {
    auto& schritt = *static_cast<int32_t*>(daten);
    // The step is only ever lowered: a caller's 6 becomes 1, and a value already at 1 or below
    // stays.
    schritt = std::min(schritt, 1);
  }
  if (id == DatenIdKombispeichervolumen) *static_cast<double*>(daten) = Einrichtungsvolumen();
  if (id == DatenIdAnschlussorte) *static_cast<OrvatAnschlussorte*>(daten) = m_anschlussorte;
}

// The sum of the collector share and the consumption share is turned into litres, rounded to a
// multiple of 50 and turned back into m3. For example, a sum of 0.84 m3 gives 840 litres, rounds
// to 850 and returns 0.85.
double SpezifischesKombivolumen(const TKombiParameter& p, double flaeche, double tagesverbrauch) {
  double liter = (p.Volumenspez_proqm * flaeche + p.Volumenspez_proz * tagesverbrauch) * 1000;
  TStandardspeicher2::RundeAuf50(liter);
  return liter / 1000;
}

// The specific volume needs the sizing record that initrechne receives. Without that record, or
// with the specific sizing switched off, the fixed volume is returned. m_kombi must be set.
double TStdKombiSpeicher::Einrichtungsvolumen() const {
  const TKombiParameter& p = *m_kombi;
  if (p.VolumenSpezifisch == 0 || m_auslegung == nullptr) return p.Volumenfest;
  return SpezifischesKombivolumen(p, m_auslegung->Kollektorflaeche, m_auslegung->Tagesverbrauch);
}

// A record of another type changes nothing. The external circuit flag is read by the full
// initrechne when it places the connections, so a change here reaches the tank only with the next
// full set-up.
void TStdKombiSpeicher::setparams(TSatz daten) {
  const auto* satz = empfangeSatz<TKombiEinstellung>(daten);
  if (satz == nullptr) return;
  m_externerKreis = satz->mitExternemKreis != 0;
  setDetailschluessel(Klammerzusatz(satz->Detail.str()));
  ErgrecNamenMitDetail(*this);
}

void TStdKombiSpeicher::getparams(TSatz daten) {
  if (m_kombi == nullptr) return;
  if (auto* werte = empfangeSatz<std::array<double, 2>>(daten)) *werte = {m_kombi->DTBein, m_kombi->Volumenfest};
}

// The columns must stay in the order in which getladeinfoZeile adds its values: manufacturer,
// type, name, volume.
bool TStdKombiSpeicher::getladeinfoKopf(TKomponentenpuffer& puffer) {
  SchreibeLadespalte(puffer, _("Hersteller"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Typ"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Bezeichnung"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Volumen"), "[" + EinheitVonGroesse("Liter") + "]", LadespalteZahl);
  return true;
}

// The fixed volume also for a tank sized by the specific volume.
bool TStdKombiSpeicher::getladeinfoZeile(Ladeinfo& info) {
  AddLadeinfoZeile(info, Kennung.Hersteller.str());
  AddLadeinfoZeile(info, Kennung.Typ.str());
  AddLadeinfoZeile(info, Kennung.Name.str());
  AddLadeinfoZeile(info, WertOhneEinheit("Liter", 0, m_kombi != nullptr ? double{m_kombi->Volumenfest} : 0.0));
  return true;
}

void TStdKombiSpeicher::showdialog(int32_t&, void*) { DebugMeldung("Dialog wurde abgeleitet!"); }

// Answers only the hydraulic identifier and leaves the buffer untouched for others. The buffer
// must hold a THydraulikdaten, and m_kombi must be set.
void TStdKombiSpeicher::gibHydraulikdaten(uint8_t id, void* daten) const {
  if (id != DatenIdHydraulik || daten == nullptr) return;
  auto& h = *static_cast<THydraulikdaten*>(daten);
  // Copies raw bytes by the size of the target, so Druckverluste in the parameter block must keep
  // the same layout and at least that size.
  std::memcpy(h.Druckverlust, &m_kombi->Druckverluste, sizeof h.Druckverlust);
  h.HydraulikA = m_kombi->HydraulikA;
  h.HydraulikB = m_kombi->HydraulikB;
}

void TStdKombiSpeicher::fuelleWWSpeicherInfo(TMainInfo& info) const {
  const TKombiParameter& p = *m_kombi;
  const std::string typ = Kennung.Typ.str();
  info.WWSpHersteller = Kennung.Hersteller.str();
  info.WWSpbez = Kennung.Name.str();
  info.WWSpBiblioCode = Kennung.Bibliotheksstatus;
  info.WWSpAnzahl = std::max(int32_t{p.Anzahlspeicher}, 1);
  info.WWSpTyp = AnzahlSpeicher >= 2 ? std::to_string(AnzahlSpeicher) + " x " + typ : typ;
  // A tank sized by the specific volume reports the volume calculated in the sizing record, or -1
  // as long as there is no such record.
  if (p.VolumenSpezifisch)
    info.WWSpVolumen = m_auslegung != nullptr ? m_auslegung->VolumenBerechnet : -1.0;
  else
    info.WWSpVolumen = p.Volumenfest;
  info.WWSpWaermeverlustrate = Verlustrate();
}

// Returns true when the message has dealt with the request, whether the user agreed or declined,
// and false when the tank carries no mark that calls for it. `code` goes in as the dialog mode and
// may come back changed by the system's dialog.
bool TStdKombiSpeicher::zeigeMessmeldung(int32_t& code) {
  const uint8_t marke = Kennung.Markierung;
  if (marke == 0 || marke == 8) return false;
  const std::string text = _("Dieser Speicher wurde von einem PruEfinstitut vermessen. Seine Daten wurden an die Messung "
                             "angepasst und koEnnen nicht geaEndert werden. Weitere Informationen finden Sie im Hauptdialog.");
  TAbstractKomp* anlage = getmyowner();
  // Without an owner there is no main dialog to offer, and a call from a sub-dialog must not open
  // it again, so both get a plain notice.
  if (anlage == nullptr || code == ModusUnterdialog) {
    MeldungsDialog(text, mtInformation, mbOKOnly, 0, mbOK);
    return true;
  }
  if (MeldungsDialog(text + "\n\n" + _("Soll der Hauptdialog geoEffnet werden?"), mtConfirmation, mbYesNo, 0, mbYes) !=
      mrYes)
    return true;
  anlage->showdialog(code, nullptr);
  // What the system's dialog changed counts; its wish to replace the system
  // is none to replace this tank.
  if (code >= DialogErsetzen) code -= DialogErsetzen;
  return true;
}

void TStdKombiSpeicher::getVerwaltungsrec(TVerwaltungsrec& rec) {
  TStandardspeicher2::getVerwaltungsrec(rec);
  rec.Ordner = Pfade().Komponentenpfad + UnterOrdner().KombispeicherOrdner;
}

void TStdKombiSpeicher::uebernimmDaten(TConfigurationReader* leser) {
  if (leser == nullptr || m_kombi == nullptr) return;
  m_kombi->Volumenfest = leser->LeseFloatWert("Volumenfest", m_kombi->Volumenfest);
  m_kombi->Dicke = leser->LeseFloatWert("dicke", m_kombi->Dicke);
}

// Every call renews the sizing record, the tank count and the operating flags; only a full call
// rebuilds exchanger, connections and sensors. The record is kept as a pointer, not copied, so it
// must outlive later calls that read it. Volumen must already be set, because the specific kA
// depends on it.
void TStdKombiSpeicher::initrechne(bool voll, void* daten) {
  const TKombiParameter& p = *m_kombi;
  m_auslegung = static_cast<TKombiAuslegung*>(daten);
  // A block's count of 0 would divide every flow by zero; the block itself
  // keeps what was stored.
  AnzahlSpeicher = std::max(int32_t{p.Anzahlspeicher}, 1);
  m_jeTank = 1.0 / AnzahlSpeicher;
  m_zirkulation = m_auslegung != nullptr ? m_auslegung->mitZirkulation : p.Zirkulation;
  // Heating and boiler mode come from the sizing record alone, so a tank set up without one gets
  // the connection layout without heating.
  m_mitHeizung = m_auslegung != nullptr && m_auslegung->mitHeizung != 0;
  m_kesselmodus = m_auslegung != nullptr && m_auslegung->Kesselmodus != 0;
  if (!voll) return;

  const std::string name = Kennung.Name.str();
  const bool puffer = m_mitHeizung && p.Hzgpuffer;
  const bool mitte = puffer && p.BrennerUmlenkventil;
  // Boiler mode needs the middle boiler inlet AnsKesselVLMitte, which is placed below only when
  // heating, buffer function and diverter valve are all present.
  if (m_kesselmodus && !mitte)
    throw QuelException::Fmt(FehlerRechenfehler,
                             "%s : Kesselmodus verlangt einen mittleren Brennereintritt (Heizung mit Pufferfunktion "
                             "und Brenner-Umlenkventil)",
                             {name});
  const double spanne = p.HWTuVL - p.HWTuRL;
  // The span divides the kA below, so zero must be refused; written as a negation, the test
  // refuses NaN as well.
  if (!(spanne > 0))
    throw QuelException::Fmt(FehlerRechenfehler,
                             "%s : Der obere Anschluss des KollektorwaErmetauschers muss hoEher liegen als der untere",
                             {name});

  // The collector exchanger, its kA per unit of relative height.
  WT2.Nenndurchfluss = p.vpturbWT;
  WT2.ObereHoehe = p.HWTuVL;
  WT2.UntereHoehe = p.HWTuRL;
  WT2.LanzeMaxHoehe = p.HWTuVL;
  // The specific value counts per litre, hence the factor 1000. With 0.8 m3 and 0.5 W/K per litre
  // the coil has 400 W/K; between heights 0.1 and 0.6 the span is 0.5, which gives 800 W/K per
  // unit of height.
  WT2.kA = (p.kAspezifisch ? Volumen * p.kaspezKF * 1000 : double{p.kafestKF}) / spanne;
  WT2.Durchflussexponent = p.WTKollkaKoeffMP;
  WT2.Temperaturkoeffizient = p.WTkollkaKoeffT;
  WT2.VerlustOben = p.VWTuVL;
  WT2.VerlustUnten = p.VWTuRL;

  // Roles that are not placed have no table position, and the base's accessors then read 0 and
  // write nothing. The largest layout takes 2 external, 3 hot-water and 5 boiler and heating
  // connections, exactly the 10 the tank accepts; one more role in that layout would make the base
  // refuse the run.
  TRegister<AnzahlAnschlussrollen> anschluesse;
  m_externHoehen = {p.hBeloben, p.hBelUnten, p.hEntOben, p.hEntUnten};
  if (m_externerKreis) {
    anschluesse.neu(AnsExternUnten, p.hBelUnten);
    anschluesse.neu(AnsExternOben, p.hBeloben);
  }
  ohneWT1 = p.WTWWExtern;
  if (p.WTWWExtern) {
    anschluesse.neu(AnsWWExternRL, p.HKW, p.VKW);
    anschluesse.neu(AnsWWExternRLOben, 0.99);
    anschluesse.neu(AnsWWExternAus, p.HWW, p.VWW);
  }
  if (!m_mitHeizung) {
    anschluesse.neu(AnsKesselRL, p.HBRL, p.VBRL);
    anschluesse.neu(AnsKesselVL, p.HBVL, p.VBVL);
  } else if (!p.Hzgpuffer) {
    anschluesse.neu(AnsHzgRL, p.HHzgIn, p.VHzgIn);
    anschluesse.neu(AnsHzgVL, p.HHzgOut, p.VHzgOut);
    anschluesse.neu(AnsKesselRL, p.HBRL, p.VBRL);
    anschluesse.neu(AnsKesselVL, p.HBVL, p.VBVL);
  } else {
    anschluesse.neu(AnsHzgRL, p.HHzgIn, p.VHzgIn);
    anschluesse.neu(AnsKesselRL, p.HBRL, p.VBRL);
    anschluesse.neu(AnsHzgVL, p.HHzgOut, p.VHzgOut);
    if (p.BrennerUmlenkventil) anschluesse.neu(AnsKesselVLMitte, p.HBVLM, p.VBVLM);
    anschluesse.neu(AnsKesselVL, p.HBVL, p.VBVL);
  }
  TRegister<AnzahlFuehlerrollen> fuehler;
  fuehler.neu(FNHWWAus, p.HFBaus);
  fuehler.neu(FNHWWEin, p.HFBein);
  fuehler.neu(FKollAb, p.HFKab);
  fuehler.neu(FKollEinAus, p.HFKeinaus);
  if (m_mitHeizung && !p.Hzgpuffer) fuehler.neu(FUVHzg, p.HFUVHzg);
  if (puffer) {
    fuehler.neu(FNHHzgEin, p.HFHzgBein);
    fuehler.neu(FNHHzgAus, p.HFHzgBaus);
  }
  SchreibeTabellen(anschluesse, fuehler, Anschlusstabelle, AnzahlAnschluesse, m_anschluss, Fuehlertabelle,
                   AnzahlFuehler, m_fuehler, startTemperatur);

  // The base builds its start state from the connection and sensor tables and checks their counts,
  // so this call must follow the filling of both.
  TStandardspeicher2::initrechne(voll, daten);

  // Takes an index from 0 and ignores a negative one, so a role that was not placed can be passed
  // without a check.
  const auto korrektur = [this](int32_t position) {
    if (position >= 0) mitKorrektur[static_cast<size_t>(position)] = 1;
  };
  if (m_auslegung != nullptr && m_auslegung->HzgKorrektur) korrektur(Anschluss(AnsHzgVL));
  // A value of -1 means no demand; the controllers treat only values above 0 as a request.
  m_wwNHSoll = m_hzgNHSoll = -1;
  m_effektivSoll = 0;
  m_sollStundenschritt = 0;
  // Filling the rings gives the optimised controller defined values to compare with before the run
  // has written its own.
  m_ringT3.fill(startTemperatur);
  m_ringT1.fill(startTemperatur);

  // Collector charging: the coil, or the lance, or the inner tank (which
  // wins when both are asked for).
  mitWT2 = 1;
  if (p.MitLanze) {
    Lanzenbetrieb = 1;
    mitWT2 = Tankladung = 0;
  }
  if (p.KollWTimTank) {
    Tankladung = 1;
    mitWT2 = Lanzenbetrieb = 0;
  }
  WT2.Verhaeltnisfaktor = p.TauLanze;
  WT2.LanzeMinHoehe = p.HLanzeMin;
  Schichtleitung = p.fSchichtLeitung;
  WT1.Kapazitaetsverhaeltnis = p.TauWWWT;

  // The correction entries count from 1 and the table from 0, so entries 11 and 12 switch on
  // indexes 10 and 11.
  korrektur(KorrekturWT1 - 1);
  korrektur(KorrekturWT2 - 1);
  // Without the buffer function the heating supply is always corrected; with it only when the
  // sizing record asks for it.
  if (m_mitHeizung && !p.Hzgpuffer) korrektur(Anschluss(AnsHzgVL));
  AnzeigeRandOben = 10;
  AnzeigeRandUnten = 4;
}

// Two-point control with separate on and off sensors for hot water and for the heating buffer.
// Between the thresholds the demand of the previous step is kept, and where both conditions hold
// the off test wins because it comes last. With ts 50, DTBein 0 and DTBaus 5, a reading below 50
// at the on sensor requests 58, which stays until the off sensor exceeds 55.
TNachheizAnforderung TStdKombiSpeicher::regleNachheizung(const TSimZeit& zeit, double hzgSoll, double wwSoll) {
  const TKombiParameter& p = *m_kombi;
  if (!LadezeitErlaubt(zeit)) {
    // Dropping the kept demands means that after a blocked period the on threshold must be
    // undercut again before heating restarts.
    m_wwNHSoll = m_hzgNHSoll = -1;
    return {};
  }
  const double ts = Solltemperatur(wwSoll);
  double ein = FuehlerAn(Fuehler(FNHWWEin));
  double aus = FuehlerAn(Fuehler(FNHWWAus));
  // In the refined tank-in-tank model one zone of the inner tank replaces both sensors: zone 3
  // when the collector charges the inner tank, otherwise zone 2.
  if (Modell_4_2 && mitTankInTank) ein = aus = Tankladung ? Innentank.T3 : Innentank.T2;
  if (ein < ts + p.DTBein) m_wwNHSoll = Modell_4_2 && p.DTKesselZuWWSoll >= 0 ? wwSoll + p.DTKesselZuWWSoll
                                                                                : ts + p.DTBaus + 3;
  if (aus > ts + p.DTBaus) m_wwNHSoll = -1;
  if (!p.Hzgpuffer) {
    m_hzgNHSoll = -1;
  } else {
    if (FuehlerAn(Fuehler(FNHHzgEin)) < hzgSoll + p.DTHzgBein) m_hzgNHSoll = hzgSoll + p.DTHzgBaus + 3;
    if (FuehlerAn(Fuehler(FNHHzgAus)) > hzgSoll + p.DTHzgBaus) m_hzgNHSoll = -1;
  }
  TNachheizAnforderung a;
  a.Anforderung = m_wwNHSoll > 0 || m_hzgNHSoll > 0;
  // An inactive demand of -1 loses against an active one, so the boiler gets the higher of the set
  // temperatures in force.
  a.SollKessel = a.Anforderung ? std::max(m_wwNHSoll, m_hzgNHSoll) : 0.0;
  return a;
}

void TStdKombiSpeicher::schreibeRinge(const TSimZeit& zeit, double t3, double t1) {
  // Adding a year before the second remainder keeps the slot valid for negative minutes: -6
  // becomes 525594. With steps longer than a minute only the slots of the computed minutes are
  // written.
  const auto platz = static_cast<size_t>((zeit.MinuteDesJahres % 525600 + 525600) % static_cast<int32_t>(Ringlaenge));
  m_ringT3[platz] = t3;
  m_ringT1[platz] = t1;
}

// The rise compares with the values written two hours less one step
// before: in one-minute steps 119 minutes, in six-minute steps 114 minutes.
TNachheizAnforderung TStdKombiSpeicher::regleNachheizungOptimiert(const TSimZeit& zeit, double wwSoll, double t1,
                                                                  double t3) {
  const TKombiParameter& p = *m_kombi;
  if (!LadezeitErlaubt(zeit)) {
    m_wwNHSoll = m_hzgNHSoll = -1;
    return {};
  }
  double ts = Solltemperatur(wwSoll);
  const size_t platz = Vergleichsplatz(zeit);
  // The rises of both temperatures are added and weighted by 4, and falling temperatures count as
  // no rise. If t3 gained 1 K and t1 1.5 K, the set temperature drops by 10 K.
  const double anstieg = std::max(((t3 - m_ringT3[platz]) + (t1 - m_ringT1[platz])) * 4, 0.0);
  const double basis = p.DTBein + 45;
  // The warmer t1 is, the more the set temperature is lowered. With DTBein 0 the basis is 45; for
  // ts 55, a t1 of 35 gives no reduction, 40 gives 5 K and 45 gives 10 K, which brings ts down to
  // the basis.
  const double abschlag = std::max(ts - (basis + (basis - t1) * (ts - basis) / 10), 0.0);
  m_effektivSoll = std::max(ts - anstieg - abschlag, 45 - p.DTBein);
  // The lower limit of the effective value can lie above a low set temperature, so the minimum
  // keeps the original: with DTBein 0, a ts of 42 stays 42 and is not raised to 45.
  ts = std::min(ts, m_effektivSoll);
  if (t3 < ts + p.DTBein) m_wwNHSoll = ts + p.DTKesselZuWWSoll;
  // Once t3 has passed the midpoint of the on difference, a running demand is cut to ts + 5, but
  // none is started. The tests must keep this order so that switching off has the last word.
  if (t3 > ts + p.DTBein / 2 && m_wwNHSoll > 0) m_wwNHSoll = ts + 5;
  if (t3 > ts + p.DTBaus) m_wwNHSoll = -1;
  TNachheizAnforderung a;
  a.Anforderung = m_wwNHSoll > 0;
  a.SollKessel = a.Anforderung ? m_wwNHSoll : 0.0;
  return a;
}
