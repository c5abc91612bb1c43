// What the system base keeps besides the year loop: the system data block
// with its defaults and the upgrade of old stored formats, the run record,
// the load-dialog lines, the base part of the annual summary, the blank
// scheme canvas, the measured-data import entry, the reader of stored annual
// results and the quick design.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "plugins/basis/brennstoffabruf.h"
#include "plugins/basis/datenimportdaten.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/schnellauslegung.h"
#include "plugins/basis/stdsa.h"

// The identity's origin byte: 5 marks a tested manufacturer system.
QUEL_OFFSET(TKomponentenKennung, ReserveFlag, 2140);

namespace {

constexpr std::array<std::string_view, 14> BAnlagentypen = {"B1",   "B1.1", "B3", "B3.1", "B5",   "B5.1", "B5.2",
                                                            "B5.3", "B5.5", "B6", "B6.1", "B6.2", "B17",  "B18"};
constexpr int32_t VersionMitSystemblock = 1003;     // the first format that stores the block on its own
constexpr int32_t VersionMitBrennstoffsatz = 1012;  // the first format that stores the fuel itself

void setzeDatenimportVorgaben(TDatenimportRec& r) {
  r.Aktiv = 0;
  r.MitGlobalstrahlung = r.MitAussentemperatur = r.MitFeuchte = r.MitWind = 0;
  r.MitWWVolumen = r.MitWWEnergie = r.MitZirkulation = r.MitHeizung = 0;
  r.Breitengrad = 50.0;
  r.Laengengrad = -5.0;
  r.Zeitzone = 23.0;
  r.WWSolltemperatur = 60.0;
  r.KaltwasserFebruar = 8.0;
  r.KaltwasserAugust = 12.0;
  r.Normaussentemperatur = -10.0;
  r.Heizgrenztemperatur = 12.0;
  r.Raumtemperatur = 20.0;
  r.ZirkDeltaT = 3.0;
  r.ZirkVolumenstrom = 40.0;
  r.ZirkNachDeltaT = 1;
  r.VerbrauchAnpassen = 0;
  r.WWVerbrauchTag = 160.0;
}

void setzeProzesswaermeVorgaben(TProzesswaermeImportRec& r) {
  r.Aktiv = 0;
  r.MitProzesswaerme = 0;
  r.Vorlauftemperatur = 70.0;
  r.MinVorlauftemperatur = 60.0;
  r.Ruecklauftemperatur = 40.0;
}

// The defaults of a new system; the weather, the run record, the fuels and
// the building import stay as they are.
void setzeBlockvorgaben(TSystemdaten& b) {
  b.Referenzflag = 0;
  b.Referenznutzungsgrad = 0.78;
  b.DienstWW = b.DienstHzg = b.DienstSB = 0;
  b.Optionen = "";
  setzeDatenimportVorgaben(b.Datenimport);
  b.TUmgebungEinsparung = 15.0;
  b.TSpeicherEinsparung = 45.0;
  b.WirkungsgradReferenz = 0.75;
  b.BezugHu = 1;
  b.DienstPW = 0;
  setzeProzesswaermeVorgaben(b.Prozesswaermeimport);
  b.OhneEnEV = 0;
}

}  // namespace

void TStdSA::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  if (modus == 0 || modus == 1) {
    setzeBlockvorgaben(m_systemdaten);
  } else if (modus == 4 && daten != nullptr) {
    const auto& v = *static_cast<const Vorgabesatz*>(daten);
    // The second fuel follows only a fuel actually fetched.
    if (HoleBrennstoffNachIndex(0, m_systemdaten.Referenzbrennstoff))
      m_systemdaten.Brennstoff2 = m_systemdaten.Referenzbrennstoff;
    Kennung.Hersteller = v.Hersteller.str();
    if (v.Systemfirmenspez == 1) Kennung.Optionen = "FA=" + v.Hersteller.str() + ";" + Kennung.Optionen.str();
    // The option text holds 100 characters; each addition is cut to them.
    ShortString<100>& optionen = m_systemdaten.Optionen;
    if (v.Kollfirmenspez == 1) optionen = optionen.str() + "Kol=" + v.KKDatei.str() + ";";
    if (v.kesselfirmenspez == 1) optionen = optionen.str() + "Kes=" + v.Kesseldatei.str() + ";";
    if (v.Speicherfirmenspez == 1) optionen = optionen.str() + "Sp=" + v.speicherhersteller.str() + ";";
  } else if (modus == 5 && daten != nullptr) {
    const std::string kennung = static_cast<const ShortString<255>*>(daten)->str();
    if (IstAnlagentypKennung(kennung))
      Kennung.Typ = kennung;
    else
      MeldungsDialog(Format(_("Bitte Überprüf Deinen Kurzbezeichner der Anlagen > %s < aus der Schablonen.xls! Er "
                              "stimmt nicht mit dem in T_SA_TYP_KennungSTRING verwendeten überein!"),
                            {kennung}),
                     mtInformation, mbOKOnly, 0, mbOK);
  }
}

void TStdSA::setparams(TSatz daten) {
  if (const auto* lauf = empfangeSatz<TLaufsatz>(daten)) m_systemdaten.Lauf = *lauf;
}

void TStdSA::getparams(TSatz daten) {
  if (auto* lauf = empfangeSatz<TLaufsatz>(daten)) *lauf = m_systemdaten.Lauf;
}

void TStdSA::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  if (wert != 0) return;
  const int32_t version = Kennung.Version;
  const size_t gespeichert = static_cast<size_t>(std::max(gespeicherteGroesse, 0));
  if (version >= VersionMitSystemblock) {
    TStdKomp::konvertieren(wert, gespeicherteGroesse, puffer);
  } else if (Kennung.Systemblockgroesse != 0) {
    MeldungsDialog(_("Version vor 4.02, aber ohne TVarianteData!?"), mtInformation, mbOKOnly, 0, mbOK);
    // The stored bytes are passed over, so that the rest of the file still
    // loads in step.
    puffer.Ueberspringe(gespeichert);
    return;
  } else {
    // These formats kept the system data (2000 bytes then) behind the
    // parameter record inside the parameter data: the parameter record
    // first, the rest from the start of the block on; what does not fit is
    // passed over.
    setzedefaultwerte(0, nullptr);
    size_t rest = gespeichert;
    const auto lies = [&](void* ziel, size_t anzahl) {
      anzahl = std::min(anzahl, rest);
      puffer.Lese(ziel, anzahl);
      rest -= anzahl;
    };
    // A copy of the packed identity record's field for std::max.
    lies(Parameterblock, static_cast<size_t>(std::max(int32_t{Kennung.Parametergroesse}, 0)));
    lies(&m_systemdaten, sizeof m_systemdaten);
    puffer.Ueberspringe(rest);
    Systemblock = &m_systemdaten;
  }
  // The old fuel index lies in the block, which laden reads after this.
  if (version < VersionMitBrennstoffsatz) m_brennstoffNachIndex = true;
}

void TStdSA::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                   TFensterHandleRef fenster) {
  m_brennstoffNachIndex = false;
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (!m_brennstoffNachIndex) return;
  m_brennstoffNachIndex = false;
  HoleBrennstoffNachIndex(m_systemdaten.Brennstoffindex1011, m_systemdaten.Referenzbrennstoff);
}

bool TStdSA::getladeinfoKopf(TKomponentenpuffer& puffer) {
  SchreibeLadespalte(puffer, "", "", LadespalteBild);
  SchreibeLadespalte(puffer, _("Typ"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Bezeichnung"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Hersteller"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("WW"), "", LadespalteJaNein);
  SchreibeLadespalte(puffer, _("Hzg"), "", LadespalteJaNein);
  SchreibeLadespalte(puffer, _("SB"), "", LadespalteJaNein);
  return false;
}

bool TStdSA::getladeinfoZeile(Ladeinfo& info) {
  TStdKomp::getladeinfoZeile(info);
  AddLadeinfoZeile(info, Kennung.Typ.str());
  AddLadeinfoZeile(info, Kennung.Name.str());
  const std::string hersteller = Kennung.Hersteller.str();
  const uint8_t herkunft = Kennung.ReserveFlag;
  if (herkunft == HerkunftGepruefteFirmenanlage)
    AddLadeinfoZeile(info, _("gepruEfte Firmensysteme"));
  else if (hersteller != "Standard")
    AddLadeinfoZeile(info, hersteller);
  else if (herkunft == 0)
    AddLadeinfoZeile(info, " " + Uebersetze(hersteller));
  for (const uint8_t dienst : {m_systemdaten.DienstWW, m_systemdaten.DienstHzg, m_systemdaten.DienstSB})
    AddLadeinfoZeile(info, dienst != 0 ? "X" : "");
  AddLadeinfoZeile(info, Kennung.Klassenname.str());
  AddLadeinfoZeile(info, "");
  return true;
}

void TStdSA::getmaininfo(TMainInfo& s) {
  Ladeinfo zeilen;  // made for the picture file they write, then dropped
  getladeinfoZeile(zeilen);
  s.Variantenname = Uebersetze(Kennung.Name.str());
  s.Anlagentyp = Kennung.Typ.str();
  s.tkollkreis = m_laufsummen.MinutenKollektorkreis;
  s.tpuffer = m_laufsummen.MinutenPufferkreis;
  s.laufzeitkollkreis = m_laufsummen.LaufzeitKollektorkreis;
  s.anteiligeEnergieEinsparung = 0.0;
  if (m_systemdaten.Referenzflag != 0) s.Referenzbrennstoff = m_systemdaten.Referenzbrennstoff;

  // Share of the energy saved: the auxiliary energy against what a reference
  // heat generator of that efficiency would need for the demand and an
  // estimated loss of a store holding 0.75 of the daily draw (0.16·√V [W/K],
  // V in litres) over the simulated time.
  const double wirkungsgrad = m_systemdaten.WirkungsgradReferenz;
  if (!istBAnlagentyp() && wirkungsgrad != 0.0) {
    double zusatz = s.EKessel + s.EHeizstab;
    if (zusatz < 1.0) zusatz = s.EBedarfWW - s.ELieferWW;
    const double verlust = 0.16 * std::sqrt(0.75 * 1000.0 * s.WWVerbraucher[0].Tagesvolumen) *
                           (m_systemdaten.TSpeicherEinsparung - m_systemdaten.TUmgebungEinsparung) * s.tgesamt / 60.0;
    const double referenz = (s.EBedarfWW + s.EZirkVerluste + s.EBedarfHzg + verlust) / wirkungsgrad;
    s.anteiligeEnergieEinsparung = referenz <= 1e-7 ? 0.0 : (referenz - zusatz / wirkungsgrad) / referenz;
  }
  geturkompdata(DatenIdEnergiebilanz, s.Energiebilanz);
  s.hatZwei_Kolls_OW = false;
  s.mitKaelte = false;
  s.mitGebaeude = false;
  s.mitLuftkollektoren = false;
  if (s.Bruttoflaeche != 0.0)
    s.SpeicherVolZuKollflaeche =
        (s.WWSpAnzahl * s.WWSpVolumen + s.WWSp2Anzahl * s.WWSp2Volumen + s.PufferSpAnzahl * s.PufferSpVolumen) *
        1000.0 / s.Bruttoflaeche;
}

void TStdSA::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  if (Kennung.AlternativesBild != 0) {
    TStdKomp::initpaint(ursprung, untenRechts, flag);
    return;
  }
  if (!m_bild) m_bild = NeuesBild(1, 1);
  TStdKomp::initpaint(ursprung, untenRechts, flag);
  Kennung.AlternativerBildname = "";
  if (m_bild) {
    int32_t breite = 0, hoehe = 0;
    getPosition(breite, hoehe);
    // A system type that draws no scheme (its extent is empty) has no
    // picture: its window lays it out at its natural size, not a blank frame
    // blown up to the window.
    if (breite <= 0 && hoehe <= 0) {
      m_bild.reset();
      untenRechts = {Kennung.ZeichenX, Kennung.ZeichenY};
      return;
    }
    m_bild = NeuesBild(breite + 20, hoehe + 20);
    if (m_bild) m_bild->Zeichenflaeche().FuelleRechteck({0, 0, breite + 19, hoehe + 19}, 0xFFFFFF);
  }
  untenRechts = {Kennung.ZeichenX + (m_bild ? m_bild->Breite() : 0), Kennung.ZeichenY + (m_bild ? m_bild->Hoehe() : 0)};
}

int32_t TStdSA::zeigeDatenimportDialog() {
  const std::string typ = Kennung.Typ.str();
  if (typ == "A15" || typ == "A16") {
    const uint8_t nummer = AnlagentypNummer(typ);
    const std::string langname = nummer < AnzahlAnlagentypen ? Uebersetze(Anlagentypen[nummer].Name) : typ;
    NochNichtImplementiert(_("Datenimport") + " " + _("Anlagentyp") + " " + langname);
    return 0;
  }
  // Without windows no dialog is registered: the import counts as cancelled.
  if (FindeKomponentendialog(Datenimportdialog) == nullptr) {
    DebugMeldung("TDatenimportDlg: kein Datenimportdialog vorhanden");
    return mrCancel;
  }
  TDatenimportDaten daten{m_systemdaten.Datenimport, m_systemdaten.Prozesswaermeimport, m_systemdaten.Gebaeudeimport,
                          TMainInfo{}, Kennung.Optionen.str()};
  getmaininfo(daten.Jahresdaten);
  int32_t code = -10;
  OeffneKomponentendialog(Datenimportdialog, *this, code, &daten);
  if (code % 1000 != mrOk) return mrCancel;
  // The variant drops its results only when a record really changed.
  const bool geaendert =
      std::memcmp(&daten.Einstellungen, &m_systemdaten.Datenimport, sizeof(TDatenimportRec)) != 0 ||
      std::memcmp(&daten.Prozesswaerme, &m_systemdaten.Prozesswaermeimport, sizeof(TProzesswaermeImportRec)) != 0 ||
      std::memcmp(&daten.Gebaeude, &m_systemdaten.Gebaeudeimport, sizeof(TGebaeudeImportRec)) != 0;
  m_systemdaten.Datenimport = daten.Einstellungen;
  m_systemdaten.Prozesswaermeimport = daten.Prozesswaerme;
  m_systemdaten.Gebaeudeimport = daten.Gebaeude;
  return geaendert ? 1000 + mrOk : mrOk;
}

double TStdSA::leseErgebnis(TKomponentenpuffer& puffer, int32_t anzahl, const std::string& kurzname) {
  puffer.ZurueckAuf(0);
  const ShortString<255> gesucht(kurzname);
  double wert = 0.0;
  for (int32_t i = 0; i < anzahl; ++i) {
    Ergrec e;
    puffer.Lese(e);
    if (e.Kurzname.bytes() != gesucht.bytes()) continue;
    if (e.Einheit == 5 || e.Einheit == 17) {
      if (e.Jahr2 != 0.0) wert = e.Jahr / e.Jahr2;
    } else {
      wert = e.Jahr;
    }
  }
  return wert;
}

bool TStdSA::istBAnlagentyp() const {
  const std::string typ = Kennung.Typ.str();
  return std::find(BAnlagentypen.begin(), BAnlagentypen.end(), typ) != BAnlagentypen.end();
}

void TStdSA::TSSchnellauslegung(int32_t modus, void* daten) {
  if (modus == 3 && daten != nullptr) Schnellauslegung(*static_cast<TQUEL_assiData*>(daten));
}
