#include "plugins/basis/stdkomp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/ladedialog.h"
#include "plugins/basis/bildladen.h"
#include "plugins/basis/namensplatz.h"

namespace {

// Load profiles of the presets library by the template's profile kind 1..4.
constexpr std::array<const char*, 4> Lastgangdateien = {"Einfamilienhaus abends.kom", "Mehrfamilienhaus.kom",
                                                        "konstanter Lastgang.kom", "Buerogebaeude.kom"};
// Hot-water heaters by the template's heater variant 1..4.
constexpr std::array<const char*, 4> WWBereiterKlassen = {"TWWbereiterBiv1", "TWWbereiterBiv2", "TWWbereiterBiv3",
                                                          "THVWWbereiterBiv3"};
// Class groups of the stores that the store search serves.
constexpr std::array<const char*, 8> Speichergruppen = {"WWspbiv",           "WWspmon",   "Kombispeicher",
                                                        "hzgPufferspeicher", "WWsporvat", "Seravonpufferspeicher",
                                                        "Pufferspeicher",    "Speicher"};

bool enthaelt(const std::string& text, const char* teil) { return text.find(teil) != std::string::npos; }

std::string gruppeVon(TAbstractKomp& k) {
  std::string gruppe;
  k.getKlassengruppe(gruppe);
  return gruppe;
}

bool istSpeichergruppe(const std::string& gruppe) {
  return std::any_of(Speichergruppen.begin(), Speichergruppen.end(),
                     [&](const char* g) { return GleichOhneGross(gruppe, g); });
}

int32_t runde(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

// Where the store search looks: the option filter the file must match, the
// reference volume [l] and the library folder.
struct TSpeichersuche {
  std::string Filter;
  double Volumen = 0.0;
  std::string Ordner;
};

// The search of a store of class group `gruppe` whose parameter set is named
// `name`; `eigeneOptionen` is the store's own option text and `filter` that
// text led by the company filter when it names no company.
TSpeichersuche speichersuche(const Vorgabesatz& v, const std::string& gruppe, const std::string& name,
                             const std::string& firma, const std::string& eigeneOptionen, const std::string& filter) {
  const TUnterOrdner& u = UnterOrdner();
  const bool lanze = v.SpLanze == 1, brenner = v.SpHStab == 1;
  TSpeichersuche s{filter, 0.0, u.PufferspeicherOrdner};
  if (GleichOhneGross(gruppe, "WWspbiv")) {
    s = {firma + (lanze ? ";WTU=1;WTO=1;Lanze=1" : ";WTU=1;WTO=1;Lanze=0"), v.SpVolWWBiv, u.BivSpeicherOrdner};
  } else if (GleichOhneGross(gruppe, "WWspmon")) {
    s.Ordner = u.MonoSpeicherOrdner;
    if (enthaelt(name, "WW-Bereitschaftsspeicher"))
      s = {firma + (brenner ? ";WTU=1;WTO=0;Lanze=0;Brenner=1" : ";WTU=1;WTO=0;Lanze=0;Brenner=0"), v.SpVolWWNH,
           u.MonoSpeicherOrdner};
    else if (enthaelt(name, "Solar beheizter VorwaErmspeicher"))
      s = {firma + (lanze ? ";WTU=1;WTO=0;Lanze=1" : ";WTU=1;WTO=0;Lanze=0"), v.SpVolWWSol, u.MonoSpeicherOrdner};
  } else if (GleichOhneGross(gruppe, "Kombispeicher")) {
    s = {filter + (v.SpTank == 1 ? ";Tank;" : ";WT;"), v.SpVolPuff, u.KombispeicherOrdner};
  } else if (GleichOhneGross(gruppe, "hzgPufferspeicher")) {
    s = {firma, v.SpVolPuff, u.HeizungspufferOrdner};
  } else if (GleichOhneGross(gruppe, "Pufferspeicher")) {
    s = {firma, v.SpVolPuff, u.PufferspeicherOrdner};
  } else if (GleichOhneGross(gruppe, "Seravonpufferspeicher")) {
    s.Volumen = v.SpVolPuff;
  } else if (GleichOhneGross(gruppe, "Speicher")) {
    s = {eigeneOptionen, v.SpVolPuff, u.PufferspeicherOrdner};
  } else if (GleichOhneGross(gruppe, "WWsporvat")) {
    s = {firma, 0.0, u.WWSpeicherOrdner};
    if (enthaelt(name, "Bivalenter WW-Speicher")) s.Volumen = v.SpVolWWBiv;
    if (enthaelt(name, "WW-Bereitschaftsspeicher") || enthaelt(name, "Warmwasser-Bereitschaftsspeicher"))
      s.Volumen = v.SpVolWWNH;
    if (enthaelt(name, "Solar beheizter VorwaErmspeicher")) s.Volumen = v.SpVolWWSol;
  }
  s.Volumen *= 1000.0;  // [m³] -> [l]
  return s;
}

// The store file a template names for this store, which takes precedence
// over the search; empty when it names none.
std::string vorgegebeneDatei(const Vorgabesatz& v, const std::string& gruppe, const std::string& name) {
  const std::string erste = v.speicherdatei.str(), zweite = v.SpeicherdateiHZG.str();
  const bool brenner = v.SpHStab == 1;
  std::string datei;
  if (GleichOhneGross(gruppe, "Speicher") || GleichOhneGross(gruppe, "Kombispeicher") ||
      GleichOhneGross(gruppe, "WWspbiv")) {
    datei = erste;
  } else if (GleichOhneGross(gruppe, "WWspmon")) {
    if (brenner) {
      if (enthaelt(name, "WW-Bereitschaftsspeicher")) datei = erste;
      if (enthaelt(name, "Solar beheizter VorwaErmspeicher")) datei = zweite;
    } else {
      datei = erste;
      if (enthaelt(name, "Heizungspufferspeicher")) datei = zweite;
    }
  } else if (GleichOhneGross(gruppe, "WWsporvat") && brenner) {
    datei = zweite;
  }
  return datei;
}

}  // namespace

void TStdKompNonUI::setzedefaultwerte(int32_t modus, void* daten) {
  TUrKomp::setzedefaultwerte(modus, daten);
  if (daten == nullptr) return;
  if (modus == 2) ersetzeWWBereiter(*static_cast<const Vorgabesatz*>(daten));
  if (modus == 3 || modus == 4) setzeProdukte(*static_cast<const Vorgabesatz*>(daten));
}

void TStdKompNonUI::ersetzeWWBereiter(const Vorgabesatz& vorgabe) {
  if (vorgabe.Bereitervariante < 1 || vorgabe.Bereitervariante > 4) return;
  const char* klasse = WWBereiterKlassen[static_cast<size_t>(vorgabe.Bereitervariante - 1)];
  for (size_t i = 0; i < m_unterkomponenten.size(); ++i) {
    const TKomponentenPlatz& platz = m_unterkomponenten[i];
    if (!platz || !GleichOhneGross(gruppeVon(*platz), "WWbereiter")) continue;
    TAbstractKomp* neu = ErzeugeKomponente("WWbereiter", klasse);
    if (neu == nullptr) {
      DebugMeldung(Format("Warmwasserbereiter \"%s\" nicht erzeugt", {std::string(klasse)}));
      continue;
    }
    try {
      neu->init(true, "", m_fenster, this, 0, 0);
      besetzePlatz(i, neu);  // the old heater: done, freed
    } catch (...) {
      GibKomponenteFrei(neu);  // a heater this place does not take
      throw;
    }
    setzekomponenten();
  }
}

void TStdKompNonUI::setzeProdukte(const Vorgabesatz& vorgabe) {
  // By index: a replacement puts the new component into the same place.
  for (size_t i = 0; i < m_unterkomponenten.size(); ++i) {
    TAbstractKomp* unter = m_unterkomponenten[i].get();
    if (unter == nullptr) continue;
    const std::string gruppe = gruppeVon(*unter);
    if (GleichOhneGross(gruppe, "Lastgang")) {
      if (vorgabe.WWProfil < 1 || vorgabe.WWProfil > 4) continue;
      ersetzeAusDateiMitMeldung(unter,
                                Lastgangordner() + Lastgangdateien[static_cast<size_t>(vorgabe.WWProfil - 1)],
                                false);
    } else if (gruppe == "kollektoren" || gruppe == "Kessel") {
      const bool kollektor = gruppe == "kollektoren";
      const std::string firma = (kollektor ? vorgabe.kollhersteller : vorgabe.Kesselhersteller).str();
      const std::string produkt = (kollektor ? vorgabe.KKDatei : vorgabe.Kesseldatei).str();
      // A product found is loaded into the sub-component itself.
      if (unter->ladeAusDatenbank(produkt, firma) == 0)
        throw QuelException::Fmt(FehlerUnterkomponenteNichtLadbar,
                                 "Die Komponente mit Typ \"%s\", Unternehmen \"%s\" und Produktname \"%s\" wurde "
                                 "nicht in der Datenbank gefunden!",
                                 {gruppe, firma, produkt});
    } else if (istSpeichergruppe(gruppe)) {
      TKlassenSatz klassen;
      sucheSpeicher(vorgabe, klassen, unter);
    }
  }
}

void TStdKompNonUI::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("Tstdkompdlg", *this, code, daten);
}

void TStdKompNonUI::getTypwort(std::string& typwort) { typwort = "component"; }

void TStdKompNonUI::sucheSpeicher(const Vorgabesatz& vorgabe, TKlassenSatz& klassen, TAbstractKomp*& speicher) {
  if (speicher == nullptr) return;
  const std::string firma =
      vorgabe.Speicherfirmenspez == 1 ? "FA=" + vorgabe.speicherhersteller.str() : std::string("FA=Standard");
  const TKomponentenKennung& kennung = *speicher->getKennungPtr();
  klassen.Klassengruppe = kennung.Klassengruppe.str();
  klassen.Klassenname = kennung.Klassenname.str();

  bool flag = false;
  std::string optionen;
  speicher->getAnzeigename(flag, optionen, 255);
  const std::string filter = enthaelt(optionen, "FA=") ? optionen : firma + ";" + optionen;
  const std::string gruppe = kennung.Klassengruppe.str(), name = kennung.Name.str();
  const TSpeichersuche suche = speichersuche(vorgabe, gruppe, name, firma, optionen, filter);
  const std::string ordner = MitPfadtrenner(Pfade().Komponentenpfad + suche.Ordner);

  // The common load dialog picks, without a window, the library's store
  // that passes the filter and comes nearest to the volume.
  const std::string volumen = "Volumen=" + ZahlTextPunkt(suche.Volumen);
  DebugMeldung(Format("sucheSpeicher: %s (%s, %s)", {ordner, suche.Filter, volumen}));
  TLadeauftrag auftrag;
  auftrag.Ordner = ordner;
  auftrag.Kennung.Klassengruppe = klassen.Klassengruppe;
  auftrag.Kennung.Klassenname = klassen.Klassenname;
  auftrag.Optionsfilter = suche.Filter;
  auftrag.Vorgaben = volumen;
  std::string datei = Ladedialog() != nullptr ? RufeLadedialog(auftrag) : std::string();
  if (const std::string v = vorgegebeneDatei(vorgabe, gruppe, name); !v.empty()) datei = ordner + v;

  if (datei.empty()) {
    MeldungsDialog(_("Speicher nicht gefunden:") + " " + kennung.Klassenname.str(), mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  ersetzeAusDateiMitMeldung(speicher, datei, false);
}

TBild* TStdKomp::getBild() { return m_bild.get(); }
void TStdKomp::setBild(std::unique_ptr<TBild> bild) { m_bild = std::move(bild); }

std::unique_ptr<TBild> TStdKomp::ladeKomponentenbild() const {
  const std::string klasse = Kennung.Klassenname.str();
  const std::string ohneT = klasse.empty() ? klasse : klasse.substr(1);
  if (Kennung.AlternativesBild != 0) {
    const std::string name = Kennung.AlternativerBildname.str();
    if (!enthaelt(name, ".bmp")) return LadeBildressource(name);
    const std::string datei = Pfade().ExtraBitmapPfad + name;
    if (BilddateiVorhanden(datei)) return LadeBilddatei(datei);
    return LadeBildressource(ohneT);
  }
  const std::string name = m_bilddatei.empty() ? ohneT : m_bilddatei;
  const std::string datei = Pfade().StandardBitmapPfad + name + ".bmp";
  if (BilddateiVorhanden(datei)) return LadeBilddatei(datei);
  return LadeBildressource(name);
}

void TStdKomp::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  Kennung.ZeichenX = ursprung.X;
  Kennung.ZeichenY = ursprung.Y;
  if (!m_bild) m_bild = ladeKomponentenbild();
  m_anzeigeflag = false;
  untenRechts = {ursprung.X + (m_bild ? m_bild->Breite() : 0), ursprung.Y + (m_bild ? m_bild->Hoehe() : 0)};
}

double PassenderMassstab(double gewuenscht, int32_t bildhoehe) {
  if (bildhoehe <= 0) return 1.0;
  const double a = gewuenscht / bildhoehe;
  if (a >= 1.0) return 1.0;
  const double n = std::nearbyint(-std::log(a) / std::log(2.0) + 0.5);
  return n < 1.0 ? 1.0 : std::pow(0.5, n);
}

void TStdKomp::resize(TPunkt versatz, double zoom) {
  const int32_t breite = m_bild ? m_bild->Breite() : 0, hoehe = m_bild ? m_bild->Hoehe() : 0;
  m_massstab = zoom < 0.0 ? PassenderMassstab(-zoom, hoehe) : zoom;
  m_bereich.Left = runde(Kennung.ZeichenX * m_massstab) + versatz.X;
  m_bereich.Top = runde(Kennung.ZeichenY * m_massstab) + versatz.Y;
  m_bereich.Right = m_bereich.Left + runde(breite * m_massstab);
  m_bereich.Bottom = m_bereich.Top + runde(hoehe * m_massstab);
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.resize(versatz, m_massstab); });
}

void TStdKomp::paint(TZeichenflaeche* flaeche) {
  if (!getSichtbar()) return;
  if (flaeche != nullptr && m_bild) flaeche->KopiereBild(m_bereich, *m_bild);
  if (flaeche != nullptr && !m_beschriftung.empty() && m_massstab >= 0.5) {
    flaeche->SetzeSchrift("Tahoma", runde(m_beschriftungswerte[2] * m_massstab), false);
    flaeche->Text(m_bereich.Left + runde(m_beschriftungswerte[0] * m_massstab),
                  m_bereich.Bottom + runde(m_beschriftungswerte[1] * m_massstab), m_beschriftung);
  }
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.paint(flaeche); });
}

void TStdKomp::zeichne(TZeichenflaeche* flaeche, TPunkt punkt, bool mitNamen, TPunkt rahmen, double zoom) {
  double massstab = zoom;
  if (massstab < 0.0) massstab = rahmen.Y == 0 ? 1.0 : std::min(-massstab / rahmen.Y, 1.0);
  if (!getSichtbar()) return;
  // The picture at the component's drawing position, scaled, from the point.
  if (flaeche != nullptr && m_bild) {
    const int32_t links = punkt.X + runde(Kennung.ZeichenX * massstab);
    const int32_t oben = punkt.Y + runde(Kennung.ZeichenY * massstab);
    flaeche->KopiereBild(
        {links, oben, links + runde(m_bild->Breite() * massstab), oben + runde(m_bild->Hoehe() * massstab)}, *m_bild);
  }
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.zeichne(flaeche, punkt, false, rahmen, massstab); });
  // The name lines after every picture of the tree; in a drawing of known
  // size each where it covers no other picture and no other lines (the
  // collectors' "6 x ..." is wider than their picture).
  if (flaeche == nullptr || !mitNamen || massstab < 0.5) return;
  flaeche->SetzeSchrift("Tahoma", runde(10 * massstab), false);
  std::vector<TSchemaKomponente> schema;
  sammleNamen(schema, punkt, massstab);
  if (schema.empty()) return;
  schema.front().Hintergrund = true;
  std::vector<TPunkt> orte;
  if (rahmen.X > 0 && rahmen.Y > 0)
    orte = PlatziereNamenszeilen(schema, *flaeche, runde(2 * massstab), {0, 0, rahmen.X, rahmen.Y});
  else
    for (const TSchemaKomponente& k : schema) orte.push_back(k.Vorgabe);
  for (size_t i = 0; i < schema.size(); ++i)
    for (int z = 0; z < 2; ++z)
      if (const std::string& text = schema[i].Texte[static_cast<size_t>(z)]; !text.empty())
        flaeche->Text(orte[i].X, orte[i].Y + z * schema[i].Zeilenabstand, text);
}

void TStdKomp::sammleNamen(std::vector<TSchemaKomponente>& schema, TPunkt punkt, double massstab) {
  if (!getSichtbar()) return;
  TSchemaKomponente k;
  const int32_t links = punkt.X + runde(Kennung.ZeichenX * massstab);
  const int32_t oben = punkt.Y + runde(Kennung.ZeichenY * massstab);
  if (m_bild) {
    k.Bild = {links, oben, links + runde(m_bild->Breite() * massstab), oben + runde(m_bild->Hoehe() * massstab)};
    k.Gezeichnet = [bild = m_bild.get(), ursprung = TPunkt{links, oben}, massstab](const TRechteck& kasten) {
      return BildZeichnetIn(*bild, ursprung, massstab, kasten);
    };
  }
  k.Texte = m_texte;
  k.Vorgabe = {punkt.X + runde((Kennung.ZeichenX + m_beschriftungsversatz[0]) * massstab),
               punkt.Y + runde((Kennung.ZeichenY + (m_bild ? m_bild->Hoehe() : 0) + m_beschriftungsversatz[1]) * massstab)};
  k.Zeilenabstand = runde(1.1 * runde(10 * massstab));
  schema.push_back(k);
  fuerAlleUnterkomponenten([&](TAbstractKomp& u) {
    if (auto* unter = dynamic_cast<TStdKomp*>(&u)) unter->sammleNamen(schema, punkt, massstab);
  });
}

void TStdKomp::paintsimul(TZeichenflaeche* flaeche) {
  if (!getSichtbar()) return;
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.paintsimul(flaeche); });
}
