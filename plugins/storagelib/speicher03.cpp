// Set-up of the general multi-port tank: identity, defaults, the system's
// configuration record, the data ids of the systems' set-up and the
// predicates on the charging loop and the owner.
#include "plugins/storagelib/speicher03.h"

#include "plugins/basis/datenids.h"

#include <cstring>

#include "foundation/anlagen/maininfo.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/solarbasis/kollektorfunktionen.h"
#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/speicherhilfen.h"

namespace {

// The fixed heat-exchanger data of a defaulted loop record.
TWTDaten WTStandard() {
  TWTDaten wt{};
  wt.Wert0 = 1000000.0;
  wt.Wert8 = 2000000.0;
  wt.Wert16 = 2.0;
  wt.Wert24 = 3.0;
  wt.Medium = "Wasser";
  wt.Wert448 = 1.0;
  wt.Wert456 = 2.0;
  wt.Wert464 = 5.0;
  wt.Wert472 = 10.0;
  wt.Wert480 = 0.005;
  wt.Wert488 = 0.3;
  wt.kAspez = 1.0;
  wt.kAfest = 9000.0;
  wt.Wert520 = 1.0;
  wt.Wert528 = 5.0;
  return wt;
}

// The values the three defaulted discharge records differ in.
struct TEntladevorgabe {
  uint8_t Art, Bypass;
  double HFbypass, hentlVL, hentlRL, fuehler, hfuehler_UV;
};

void setzeEntladung(TEntladedaten& e, const TEntladevorgabe& v) {
  e.Art = v.Art;
  e.Bypass = v.Bypass;
  e.HFbypass = v.HFbypass;
  e.hentlVL = v.hentlVL;
  e.hentlRL = v.hentlRL;
  e.hentlRlmitte = 0.5;
  e.hfuehlerentladungein = e.hfuehlerentladungaus = v.fuehler;
  e.DeltaTein = 3.0;
  e.DeltaTaus = 0.0;
  e.hfuehler_UV = v.hfuehler_UV;
  e.VentlRL = e.ventlRLmitte = e.ventlVL = 0.1;
  e.Lanze = 0.5;
  e.HLRL = 0.01;
  e.VLRL = 0.1;
  e.DTFPOFSO = 3.0;
  e.DTbypass = 5.0;
  e.MitWT = 1;
  e.WT = WTStandard();
}

// Data ids of the storage-centred systems' set-up.
enum : uint8_t {
  IdNachheizungDirekt = 10,
  IdOhneNachheizung = 11,
  IdHeizung = 12,
  IdHeizungZweizonen = 13,
  IdHeizungZweiEbenen = 14,
  IdHeizungAmNHRuecklauf = 15,
  IdMitFuehlern = 16,
  IdHeizungMitLanze = 17,
  IdWWBypass = 22,
  IdNHFuehlerOben = 30,
  IdAlternativbild = 31,
};

}  // namespace

void TSpeicher03::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                       int32_t y) {
  TStandardspeicher2::init(voll, name, fenster, owner, x, y);
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  mitWT2 = mitWT3 = 0;
  const auto fuehler = [this](const char* lang, const char* kurz, uint8_t ausgabe) {
    fuegeErgebnisHinzu(m_ergrecs, 0, ausgabe, _(lang), kurz, 0);
  };
  fuehler(N_("FuEhler Kollektorkreis Ein/Aus"), N_("T-Koll Ein/Aus"), ErgrecAusgeben);
  fuehler(N_("FuEhler Kollektorkreis Abschalten"), N_("T-Koll Ab"), ErgrecAusgeben);
  fuehler(N_("FuEhler: Entladung Warmwasser Ein"), N_("T Sp WW-Entl. ein"), ErgrecNichtAusgeben);
  fuehler(N_("FuEhler: Entladung Warmwasser Aus"), N_("T Sp WW-Entl. aus"), ErgrecNichtAusgeben);
  fuehler(N_("FuEhler: Entladung Heizung Ein"), N_("T Sp Hzg-Entl. ein"), ErgrecNichtAusgeben);
  fuehler(N_("FuEhler: Entladung Heizung aus"), N_("T Sp Hzg-Entl. aus"), ErgrecNichtAusgeben);
  fuehler(N_("FuEhler: Entladung Prozesswaerme Ein"), N_("T Sp PW-Entl. ein"), ErgrecNichtAusgeben);
  fuehler(N_("FuEhler: Entladung Prozesswaerme aus"), N_("T Sp PW-Entl. aus"), ErgrecNichtAusgeben);
  fuehler(N_("FuEhler Schwellwert"), N_("T- Sp Schwellwert"), ErgrecNichtAusgeben);
  fuehler(N_("FuEhler WW. RL Pufferumgehung"), N_("T-Sp WW. Pufferumgehung"), ErgrecNichtAusgeben);
  fuehler(N_("FuEhler Hzg. RL Pufferumgehung"), N_("T-Sp Hzg. Pufferumgehung"), ErgrecNichtAusgeben);
  fuehler(N_("FuEhler PW. RL Pufferumgehung"), N_("T-Sp PW. Pufferumgehung"), ErgrecNichtAusgeben);
  fuehler(N_("FuEhler Nachheizung Ein"), N_("T-SP NH Ein"), ErgrecAusgeben);
  fuehler(N_("FuEhler Nachheizung Aus"), N_("T-SP NH Aus"), ErgrecAusgeben);
  fuehler(N_("FuEhler Legionellenschaltung"), N_("T-SP LEG Ein"), ErgrecNichtAusgeben);
  fuehler(N_("FuEhler Legionellenschaltung"), N_("T-SP LEG Aus"), ErgrecNichtAusgeben);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Kollektorkreis"), N_("E-Koll"), 0);
  if (!voll) return;
  Kennung.Name = name;
  Kennung.Hersteller = " ";
  Kennung.Typ = "";
  Kennung.Klassenindex = Klassenzeile;
  Kennung.Klassengruppe = "Speicher";
  Kennung.Klassenname = "Tspeicher03";
  Kennung.Optionen = "";
  Kennung.AnzahlUnterkomponenten = 0;
  Kennung.Bibliotheksstatus = 1;
  Kennung.Auswaehlbar = 1;
}

void TSpeicher03::setzedefaultwerte(int32_t modus, void* daten) {
  TStandardspeicher2::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  TSpeicher03Parameter& p = m_parameter;
  TSpeicherdaten& s = p.Speicherdaten;
  s.Volumen = 1.0;
  s.Hoehe = 1.8;
  s.Durchmesser = 1.0;
  s.Reserve24 = 2.0;
  s.Reserve32 = 2.2;
  s.Daemmdicke = s.Daemmdickeoben = s.Daemmdickeunten = 0.1;
  s.Daemmlambda = 0.05;
  s.Reserve72 = 0.004;
  s.MaxTemperatur = 110.0;
  s.MaxDruck = 10000.0;
  s.Reserve96 = 2000.0;
  s.Reserve104 = s.Reserve105 = 0;
  s.AnzahlSpeicher = 1;
  std::memset(s.Reserve110, 0, sizeof s.Reserve110);
  s.MerkmalTWW = 1;
  s.MerkmalBeladung = 9;
  s.MerkmalNachheizung = 1;
  s.MerkmalEntladungWW = 1;
  s.MerkmalEntladungHzg = 4;
  s.MerkmalEntladungSB = 0;
  s.MerkmalZirkulation = 0;
  s.MerkmalDesinfektion = 0;
  std::memset(s.Reserve219, 0, sizeof s.Reserve219);

  TBeladedaten& b = p.Beladung;
  b = TBeladedaten{};
  b.Art = 9;
  b.Hunten = 0.01;
  b.Vunten = b.Voben = b.Voben2 = 0.1;
  b.Hoben = 0.9;
  b.HFEin = b.HFAus = 0.3;
  b.HFSchwellwert = 0.45;
  b.DTEin = b.DTAus = 2.0;
  b.Hoben2 = 0.6;
  b.HFumschaltventil = 0.2;
  b.hfeinaus = 0.3;
  b.hfab = 0.9;
  b.TAb = 90.0;
  b.MitWT = 1;
  b.WT = WTStandard();
  b.HLanze = 0.9;
  b.HLanzeVL = 0.28;
  b.HLanzeRL = 0.01;
  b.VLanzeVL = b.VLanzeRL = 0.1;

  // The heater's exchanger data are the product's and stay.
  TNachheizdaten& n = p.Nachheizung;
  const TWTDaten nhWT = n.WT;
  n = TNachheizdaten{};
  n.WT = nhWT;
  n.Art = 2;
  n.hfuehlerNhein = n.hfuehlerNhaus = 0.8;
  n.Betriebstage.fill(1);
  n.hNHVorlauf = 0.9;
  n.hNHRuecklauf = 0.6;
  n.vNHVorlauf = n.vNHRuecklauf = 0.1;
  n.hfuehlerNheinunten = n.hfuehlerNhausunten = 0.5;
  n.Reserve1071 = 0.6;
  n.Reserve1079 = 0.2;
  n.Sollwert2 = 40.0;
  n.DTEinNH = n.DTEin2NH = -3.0;
  n.DTAusNH = n.DTAus2NH = 3.0;
  n.SollwertNH = 60.0;
  n.EigenerSollwert = n.OhneBetriebszeiten = n.AlleTageGleich = 1;
  n.Betriebsstunden.fill(1);

  setzeEntladung(p.EntladungWW, {2, 0, 0.9, 0.99, 0.05, 0.8, 0.05});
  setzeEntladung(p.EntladungHzg, {1, 0, 0.8, 0.6, 0.33, 0.4, 0.55});
  setzeEntladung(p.EntladungPW, {0, 1, 0.8, 0.6, 0.33, 0.4, 0.55});
  p.HdurchD = 1.8;
}

void TSpeicher03::setparams(TSatz daten) {
  const auto* satz = empfangeSatz<Speicheranschlusssatz>(daten);
  if (satz == nullptr) return;
  std::memcpy(m_parameter.Korrekturflags.data(), satz->Anschlusskorrektur, sizeof satz->Anschlusskorrektur);
  aktiviereErgebnisse();
  setDetailschluessel(Klammerzusatz(satz->Detail.str()));
  ErgrecNamenMitDetail(*this);
}

void TSpeicher03::aktiviereErgebnisse() {
  const TSpeicher03Parameter& p = m_parameter;
  const auto aktiviere = [this](int32_t e) { m_ergrecs[static_cast<size_t>(e)]->Ausgabe = ErgrecImmerAusgeben; };
  const uint8_t beladung = p.Beladung.Art;
  if (beladung == 3 || beladung == 7 || beladung == 9)
    for (int32_t e : {ErgKollEinAus, ErgKollAb, ErgSchwellwert}) aktiviere(e);
  // Each service: its two sensors and, with the bypass, the bypass sensor.
  const auto dienst = [&](const TEntladedaten& e, uint8_t hoechsteArt, int32_t ein, int32_t bypass) {
    if (e.Art < 1 || e.Art > hoechsteArt) return;
    aktiviere(ein);
    aktiviere(ein + 1);
    if (e.Bypass) aktiviere(bypass);
  };
  dienst(p.EntladungWW, 3, ErgWWEin, ErgWWBypass);
  dienst(p.EntladungHzg, 4, ErgHzgEin, ErgHzgBypass);
  dienst(p.EntladungPW, 4, ErgPWEin, ErgPWBypass);
}

void TSpeicher03::getparams(TSatz daten) {
  auto* werte = empfangeSatz<TSpeicher03Eckwerte>(daten);
  if (werte == nullptr) return;
  const uint8_t merkmal = m_parameter.Speicherdaten.MerkmalBeladung;
  werte->InternerWT = merkmal == 1 || merkmal == 2 || merkmal == 9 ? 1 : 0;
  werte->Lanze = merkmal == 9 ? 1 : 0;
}

void TSpeicher03::geturkompdata(uint8_t id, void* daten) {
  TStandardspeicher2::geturkompdata(id, daten);
  // A collector loop charging through the tank's own connections has them
  // for its exchanger.
  const uint8_t beladung = m_parameter.Beladung.Art;
  if (id == DatenIdKorrekturwaermeSammler && daten != nullptr && (beladung == 3 || beladung == 7)) {
    const int32_t k = Anschlussposition(AnschlussBelUnten);
    *static_cast<double*>(daten) = k >= 0 ? KorrekturwaermeAnschluss[static_cast<size_t>(k)] : 0.0;
  }
  if (id == DatenIdAnschlussorte && daten != nullptr) *static_cast<OrvatAnschlussorte*>(daten) = m_anschlussorte;
}

void TSpeicher03::seturkompdata(uint8_t id, void* daten) {
  TStandardspeicher2::seturkompdata(id, daten);
  TSpeicher03Parameter& p = m_parameter;
  TSpeicherdaten& s = p.Speicherdaten;
  const auto heizung = [&](uint8_t art) {
    s.MerkmalEntladungHzg = 4;
    p.EntladungHzg.Art = art;
  };
  switch (id) {
    case IdNachheizungDirekt:
      s.MerkmalNachheizung = 2;
      p.Nachheizung.Art = 2;
      p.EntladungHzg.Art = 1;
      return;
    case IdOhneNachheizung:
      s.MerkmalNachheizung = 0;
      p.Nachheizung.Art = 0;
      return;
    case IdHeizung:
      heizung(1);
      return;
    case IdHeizungZweizonen:
      heizung(1);
      p.Nachheizung.Art = 3;
      return;
    case IdHeizungZweiEbenen:
      heizung(1);
      p.Nachheizung.Art = 5;
      return;
    case IdHeizungAmNHRuecklauf:
      heizung(4);
      return;
    case IdHeizungMitLanze:
      heizung(1);
      p.Beladung.Art = 9;
      return;
    case IdWWBypass:
      p.EntladungWW.Bypass = 1;
      p.EntladungWW.Art = 2;
      return;
    default:
      break;
  }
  if (daten == nullptr) return;
  const uint8_t byte = *static_cast<const uint8_t*>(daten);
  switch (id) {
    case IdMitFuehlern:
      p.EntladungWW.MitFuehlern = p.EntladungHzg.MitFuehlern = byte;
      return;
    case IdNHFuehlerOben:
      p.Nachheizung.hfuehlerNhein = byte != 0 ? 0.9 : 0.8;
      return;
    case IdAlternativbild:
      Kennung.AlternativesBild = 1;
      if (byte < std::size(Alternativbilder)) Kennung.AlternativerBildname = Alternativbilder[byte];
      return;
    default:
      return;
  }
}

void TSpeicher03::getmaininfo(TMainInfo& info) {
  const TSpeicherdaten& s = m_parameter.Speicherdaten;
  m_texte = Speicherbeschriftung(Kennung.Typ.str(), s.AnzahlSpeicher, s.Volumen);
  info.PufferSpbez = Kennung.Name.str();
  info.PufferSpVolumen = s.Volumen;
  info.PufferSpAnzahl = s.AnzahlSpeicher;
  info.PufferSpHersteller = Kennung.Hersteller.str();
  info.PufferSpTyp = m_texte[0];
  info.PufferSpBiblioCode = Kennung.Bibliotheksstatus;
  info.PufferSpWaermeverlustrate = Verlustrate();
}

bool TSpeicher03::getladeinfoKopf(TKomponentenpuffer& puffer) {
  SchreibeLadespalte(puffer, _("Hersteller"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Typ"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Bezeichnung"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Volumen"), "[" + EinheitVonGroesse("Liter") + "]", LadespalteZahl);
  return true;
}

bool TSpeicher03::getladeinfoZeile(Ladeinfo& info) {
  AddLadeinfoZeile(info, Kennung.Hersteller.str());
  AddLadeinfoZeile(info, Kennung.Typ.str());
  AddLadeinfoZeile(info, Kennung.Name.str());
  AddLadeinfoZeile(info, WertOhneEinheit("Liter", -1, m_parameter.Speicherdaten.Volumen));
  return true;
}

void TSpeicher03::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStandardspeicher2::getAnzeigename(flag, text, maxLaenge);
  flag = true;
}

bool TSpeicher03::istLanze() const { return m_parameter.Beladung.Art >= 9 && m_parameter.Beladung.Art <= 11; }
bool TSpeicher03::istExternerWT() const { return m_parameter.Beladung.Art == 3 || m_parameter.Beladung.Art == 4; }
bool TSpeicher03::istUmschaltventil() const { return m_parameter.Beladung.Art == 7 || m_parameter.Beladung.Art == 8; }
bool TSpeicher03::istLanzeMitWT() const { return m_parameter.Beladung.Art == 9; }

bool TSpeicher03::BypassHzgSichtbar() const {
  if (BypassHzgUebernommen || m_parameter.EntladungHzg.Art != 4) return true;
  return m_owner != nullptr && m_owner->getKennungPtr()->Klassenname.str().find("TSAPW") != std::string::npos;
}

bool TSpeicher03::istNichtCORA19() const {
  return m_owner == nullptr || !GleichOhneGross(m_owner->getKennungPtr()->Typ.str(), "COR A19");
}

void TSpeicher03::showdialog(int32_t& code, void* daten) {
  ZeigeSpeicherdialog(*this, "TSpeicher03Dlg", code, daten, PruefModus);
}
