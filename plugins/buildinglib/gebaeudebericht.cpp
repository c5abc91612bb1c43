// What the building shows of itself outside a run: its picture in the
// scheme with the caption lines, its report section and its fields of the
// annual summary.
#include <algorithm>
#include <array>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/berichte/berichtbild.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/buildinglib/gebaeude.h"
#include "plugins/buildinglib/gebaeudenamen.h"
#include "plugins/buildinglib/jahresnutzungsbild.h"
#include "plugins/buildinglib/profilauswertung.h"

namespace {

constexpr TFarbe Weiss = RGBFarbe(255, 255, 255);
constexpr const char* TypText = "LL_TEXT";
constexpr const char* TypBild = "LL_IMAGE";

int32_t UnbenutzteTage(const Gebaeudeparameter& p) {
  return static_cast<int32_t>(std::count(std::begin(p.Jahreskalender), std::end(p.Jahreskalender), 0));
}

std::string Zahl(double wert) { return ZahlText(wert); }

// The profile's largest value over the building's own year calendar.
double MaximumImJahr(const TNutzungsprofil& profil, const Gebaeudeparameter& p) {
  TNutzungsprofil kopie = profil;
  std::copy(std::begin(p.Jahreskalender), std::end(p.Jahreskalender), std::begin(kopie.Kalender));
  return Profilmaximum(kopie);
}

}  // namespace

std::array<std::string, 3> TBuilding::Bildscheiben() const {
  const Gebaeudeparameter& p = m_daten;
  std::array<std::string, 3> scheiben;
  size_t n = 0;
  if (p.MechanischeLueftung != 0)
    scheiben[n++] = p.Waermerueckgewinnung != 0 ? "abluftzuluftWRG.bmp"
                    : p.NurAbluft != 0          ? "abluft.bmp"
                                                : "abluftzuluft.bmp";
  if (p.HeizungAn != 0 || (p.KuehlungMoeglich != 0 && p.HeizungMoeglich != 0))
    scheiben[n++] = p.Heizungsart == 0 ? "hzg_radiator.bmp" : "hzg_fussboden.bmp";
  if (p.KuehlungMoeglich != 0) scheiben[n++] = p.Kuehlart == 0 ? "klt_konvektor.bmp" : "klt_kuehldecken.bmp";
  return scheiben;
}

void TBuilding::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  const std::array<std::string, 3> scheiben = Bildscheiben();
  const auto anzahl = static_cast<int32_t>(std::count_if(scheiben.begin(), scheiben.end(),
                                                         [](const std::string& s) { return !s.empty(); }));
  std::unique_ptr<TBild> bild = NeuesBild(Bildbreite, anzahl * m_bildhoehen[0]);
  if (bild) {
    bild->SetzeTransparenz(Weiss);
    if (anzahl > 0) bild->Zeichenflaeche().FuelleRechteck({0, 0, Bildbreite - 1, bild->Hoehe() - 1}, Weiss);
  }
  setBild(std::move(bild));
  TStdKomp::initpaint(ursprung, untenRechts, flag);
  TBild* ziel = getBild();
  if (ziel == nullptr) return;
  for (int32_t i = 0; i < anzahl; ++i) {
    const std::string& datei = scheiben[static_cast<size_t>(i)];
    std::unique_ptr<TBild> teil = NeuesBild(0, 0);
    if (teil && teil->Laden(Pfade().StandardBitmapPfad + datei))
      kopiereBildTransparent(*teil, *ziel, 0, i * m_bildhoehen[0]);
    else
      DebugMeldung(Kennung.Name.str() + ": Gebaeudebild fehlt: " + datei);
  }
}

std::string TBuilding::Versorgungsbereichstext() const {
  const Gebaeudeparameter& p = m_daten;
  std::string text;
  if (p.LukoBereich != 8) text = Name(Sektornamen, p.LukoBereich) + ", ";
  return text + Name(Geschossnamen, p.LukoGeschosse);
}

std::string TBuilding::Wandausrichtungstext(int wand) const {
  if (wand < 1 || wand > 4) return "";
  return Name(Ausrichtungsnamen, static_cast<size_t>((m_daten.Ausrichtung + 2 * (wand - 1)) % 8));
}

std::string TBuilding::speichereJahresnutzungsbild() const {
  const std::string datei = BerichtBilddatei(this, "Assignment", ".bmp");
  std::unique_ptr<TBild> bild = NeuesBild(JahresstreifenBreite, JahresstreifenHoehe);
  if (!bild) return "-";
  ZeichneJahresstreifen(bild->Zeichenflaeche(), m_daten.Profile[ProfilWaermequellen].Kalender);
  return bild->Speichern(datei) ? datei : "-";
}

void TBuilding::setzeBildbeschriftung() {
  const Gebaeudeparameter& p = m_daten;
  m_texte[0] = WertMitEinheit("l", -1, p.Breite) + " x " + WertMitEinheit("l", -1, p.Laenge) + ", " +
               _("Etagenzahl") + " " + Zahl(p.Geschosse) + ". ";
  m_texte[1] = Name(Daemmungsnamen, p.Daemmung) + ", " + Name(Bauweisennamen, p.Bauweise);
  m_beschriftungsversatz = {0, 0};
}

void TBuilding::SchreibeBericht(pugi::xml_node& bericht) {
  const Gebaeudeparameter& p = m_daten;
  const TNutzungsprofil& soll = p.Profile[ProfilSolltemperatur];
  const TNutzungsprofil& quellen = p.Profile[ProfilWaermequellen];
  const TNutzungsprofil& lueftung = p.Profile[ProfilLueftung];
  const bool mechanisch = p.MechanischeLueftung != 0;
  TBerichtSchreiber s;
  const pugi::xml_node g = XMLGruppe(bericht);
  const auto wert = [&](const char* text, const std::string& w) { s.XMLTextWert(g, Uebersetze(text), w); };
  const auto ergaenzen = [&](const char* text, const std::string& w) { s.XMLTextWertErgaenzen(Uebersetze(text), w); };
  const auto abschnitt = [&](const char* leer, const std::string& titel) {
    s.XMLZeile(g, "leer", leer, TypText);
    s.XMLZeileErgaenzen("Zwischentitel", titel, TypText);
  };
  const auto l = [](double w) { return WertMitEinheit("l", -1, w); };

  s.XMLZeile(g, "Titel", _("GebaEude"), TypText);
  s.XMLTextWertErgaenzen("", "");
  const std::string bild = GespeichertesBerichtsbild(getBild(), this, Kennung.Klassenname.str(), ".bmp");
  s.XMLZeileErgaenzen("Bild", bild, TypBild);
  speichereJahresnutzungsbild();

  abschnitt("1", _("Geometrie"));
  ergaenzen(N_("LaEnge"), l(p.Laenge));
  wert(N_("Breite"), l(p.Breite));
  wert(N_("EtagenhoEhe"), l(p.Geschosshoehe));
  wert(N_("Anzahl Etagen"), Zahl(p.Geschosse));

  abschnitt("2", _("Bauart des GebaEudes"));
  ergaenzen(N_("Bauweise"), Name(Bauweisennamen, p.Bauweise));
  wert(N_("DaEmmstandard"), Name(Daemmungsnamen, p.Daemmung));
  wert(N_("Fenstertyp"), Name(Fenstertypnamen, p.Fenstertyp));
  wert(N_("MoEbelmasse:"), WertMitEinheit("Gew_sp", -1, p.Moebelmasse));

  abschnitt("2", _("FensterflaEche"));
  for (int k = 1; k <= 4; ++k) {
    const std::string anteil = Zahl(p.Fensteranteil[k - 1] * 100.0) + " " + _("PrCent");
    if (k == 1)
      s.XMLTextWertErgaenzen(Wandausrichtungstext(k), anteil);
    else
      s.XMLTextWert(g, Wandausrichtungstext(k), anteil);
  }

  abschnitt("1", _("Innere WaErmequellen"));
  ergaenzen(N_("Profil"), Profilname(quellen));
  wert(N_("Max. Innere WaErmequelle"), WertMitEinheit("W_Flaeche", -1, Profilmaximum(quellen)));

  abschnitt("1", _("Raumsolltemperatur"));
  ergaenzen(N_("Profil"), Profilname(soll));
  wert(N_("Max. Raumsolltemperatur"), WertMitEinheit("T", -1, Profilmaximum(soll)));

  abschnitt("1", _("LuEftung"));
  wert(N_("Mechanischer Luftwechsel"), !mechanisch                    ? _("Kein")
                                       : p.Waermerueckgewinnung != 0 ? _("Zuluft/Abluft mit WaErmeruEckgewinnung")
                                       : p.NurAbluft != 0            ? _("Abluft")
                                                                     : _("Zuluft/Abluft"));
  wert(N_("Profil"), mechanisch ? Profilname(lueftung) : "-");
  wert(N_("Max. Luftwechsel"), WertMitEinheit("Luftwechsel", -1, mechanisch ? Profilmaximum(lueftung) : 0.0));
  wert(N_("Freier Luftwechsel:"), WertMitEinheit("Luftwechsel", -1, p.FreierLuftwechsel));
  if (p.Fensterlueftung != 0) wert(N_("natuErliche LuEftung mit Fenstern"), "");

  if (p.Luftkollektoren != 0) {
    abschnitt("1", _("Luftkollektoren"));
    wert(N_("Versorgungsbereich der Luftkollektoren"), Versorgungsbereichstext());
    wert(N_("Betrieb"), mitZuluftvorwaermung() ? _("VorwaErmung der Zuluft") : _("HeizungsunterstuEtzung"));
  }

  abschnitt("2", "");
  ergaenzen(N_("Tage nicht benutzt"), std::to_string(UnbenutzteTage(p)));
}

void TBuilding::getmaininfo(TMainInfo& info) {
  const Gebaeudeparameter& p = m_daten;
  speichereJahresnutzungsbild();
  TInfoGebaeude& g = info.Gebaeude;
  info.mitGebaeude = true;
  g.LuftkollektorBereich = Versorgungsbereichstext();
  g.HeizperiodeBeginn = p.HeizperiodeVon;
  g.HeizperiodeEnde = p.HeizperiodeBis;

  const auto jahr = [this](TGebaeudeergebnis e) {
    const int32_t i = m_ergebnis[e];
    return i >= 0 && i < static_cast<int32_t>(m_ergrecs.size()) ? m_ergrecs[static_cast<size_t>(i)]->Jahr : 0.0;
  };
  info.ELieferHzg = jahr(ErgEHzg);
  info.StundenHeizenUnterSolltemperatur = m_stundenZuKalt;
  info.StundenKuehlenUeberSolltemperatur = m_stundenZuHeiss;

  const TNutzungsprofil& soll = p.Profile[ProfilSolltemperatur];
  g.SolltemperaturProfil = Profilname(soll);
  g.SolltemperaturMax = MaximumImJahr(soll, p);
  if (p.MechanischeLueftung != 0) {
    g.LueftungProfil = Profilname(p.Profile[ProfilLueftung]);
    g.LuftwechselMax = Profilmaximum(p.Profile[ProfilLueftung]);
    g.NurAbluft = p.NurAbluft != 0;
    g.Waermerueckgewinnung = p.Waermerueckgewinnung != 0;
  } else {
    g.LueftungProfil = "-";
    g.LuftwechselMax = 0.0;
  }
  g.InnereWaermeProfil = Profilname(p.Profile[ProfilWaermequellen]);
  g.InnereWaermeMax = Profilmaximum(p.Profile[ProfilWaermequellen]);

  g.Nutzung = Nutzungsname(p.Nutzung);
  g.Laenge = p.Laenge;
  g.Breite = p.Breite;
  g.Etagenhoehe = p.Geschosshoehe;
  g.AnzahlEtagen = p.Geschosse;
  g.RaumsolltemperaturMax = p.HeizSollwert;
  g.Heizgeraete = Name(Heizungsartnamen, p.Heizungsart);
  info.UnusedBuildingDays = UnbenutzteTage(p);
  setzeBildbeschriftung();
}
