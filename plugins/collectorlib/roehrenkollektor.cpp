#include "plugins/collectorlib/roehrenkollektor.h"

#include <algorithm>
#include <array>

#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/konfigurationsxml.h"
#include "plugins/collectorlib/kollektorklassen.h"
#include "plugins/collectorlib/pictavomodul.h"
#include "plugins/solarbasis/strahlprozessor.h"
#include "plugins/solarbasis/verschattung.h"

namespace {

constexpr size_t AnzahlWinkel = 19;  // 0°, 5°, ..., 90°
// The table entry the regulation module takes as the beam factor: 40°.
constexpr size_t Index40Grad = 8;

constexpr double IamlVorgabe[AnzahlWinkel] = {100,  99.9, 99.7, 99.4, 98.8, 98.1, 97.2, 96.0, 94.5, 92.5,
                                              90.0, 86.6, 82.0, 75.4, 65.4, 48.5, 14.4, 7.2,  0};
constexpr double IamqVorgabe[AnzahlWinkel] = {100, 101, 103, 105, 107, 110, 115, 118, 120, 128,
                                              130, 133, 135, 120, 95,  60,  20,  10,  0};

// A list of 19 fractions as a table in per cent; a list the reader does not
// accept gives zeros.
std::array<double, AnzahlWinkel> leseTabelle(TConfigurationReader& leser, const char* name) {
  std::array<double, AnzahlWinkel> anteile{};
  leser.LeseFloatArray(name, anteile);
  for (double& anteil : anteile) anteil *= 100.0;
  return anteile;
}

}  // namespace

void TRoehrenKollektor::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                             int32_t x, int32_t y) {
  TStdKollektor::init(voll, name, fenster, owner, x, y);
  RichteKollektorEin(voll, &m_parameter, sizeof m_parameter, ZeileRoehrenKollektor, "RoEhrenkollektor", "Standard-RoEhrenkollektor");
}

void TRoehrenKollektor::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKollektor::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  TRoehrenKollektorparameter& p = m_parameter;
  p.Kopf.Bezugsflaechenart = 2;
  p.Kopf.Bruttoflaeche = 1.05;
  p.Kopf.Bezugsflaeche = 1.0;
  p.Kopf.SpezWaermekapazitaet = 6000.0;
  p.Kopf.Eta = 0.8;
  p.Kopf.Verlustkoeff = 2.0;
  p.Kopf.QuadVerlustkoeff = 0.02;
  p.Kopf.IamDiffus = 0.83;
  QUEL_KOPIERE_FELD(p.Iaml, IamlVorgabe);
  QUEL_KOPIERE_FELD(p.Iamq, IamqVorgabe);
  p.Laenge = 1.28;
  p.Breite = 0.64;
  p.Tiefe = 0.15;
  p.SRCC = 0;
}

void TRoehrenKollektor::geturkompdata(uint8_t id, void* daten) {
  if (daten == nullptr) return;
  const TRoehrenKollektorparameter& p = m_parameter;
  if (id == DatenIdKollektorkennwerte) {
    auto& k = *static_cast<TKollektorkennwerte*>(daten);
    k = {2,
         p.Kopf.Eta,
         p.Kopf.Verlustkoeff,
         p.Kopf.QuadVerlustkoeff,
         p.Iaml[Index40Grad] * p.Iamq[Index40Grad] / 10000.0,
         p.Kopf.SpezWaermekapazitaet};
  } else if (id == DatenIdKollektorzusatz) {
    auto& z = *static_cast<TKollektorzusatz*>(daten);
    QUEL_KOPIERE_FELD(z.Zusatztabelle, p.Zusatztabelle);
    QUEL_KOPIERE_FELD(z.Zusatzwerte, p.Zusatzwerte);
    z.Volumenstrom = GroessterVolumenstrom();
  }
}

void TRoehrenKollektor::getparams(TSatz daten) {
  auto* satz = empfangeSatz<TKollektorabmessungen>(daten);
  if (satz == nullptr) return;
  TStdKollektor::getparams(daten);
  TKollektorabmessungen& a = *satz;
  a.Breite = m_parameter.Breite;
  a.Laenge = m_parameter.Laenge;
  a.Flach = 0;
}

void TRoehrenKollektor::vorausrechne(void* daten, bool& bereit, void*) {
  if (daten == nullptr) return;
  auto& t = *static_cast<TEinstrahlungsTabelle*>(daten);
  if (!PruefeEinstrahlungsquellen(t, bereit)) return;
  const TWetterDaten& s = *t.Standort;
  const TRoehrenKollektorparameter& p = m_parameter;
  std::array<double, AnzahlWinkel> iamq, iaml;
  QUEL_KOPIERE_FELD(iamq, p.Iamq);
  QUEL_KOPIERE_FELD(iaml, p.Iaml);
  TRoehrenStrahlprozessor prozessor;
  prozessor.initialisiere(s.Zeitbezug, s.Stundenwerte, s.Breitengrad, s.Laengengrad, s.Zeitverschiebung, t.Neigung,
                          t.Azimut, t.Verschattung->Diffusfaktoren, p.Kopf.IamDiffus, t.Verschattung->Direktfaktoren,
                          iamq, iaml, t.RoehrenLaengs != 0, p.Kopf.Eta);
  FuelleEinstrahlung(prozessor, t);
}

void TRoehrenKollektor::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("TRoehrenKollektordlg", *this, code, daten);
}

void TRoehrenKollektor::SchreibeBericht(pugi::xml_node& bericht) {
  TBerichtSchreiber s;
  const pugi::xml_node felder = SchreibeKollektorbericht(bericht, s);
  const TRoehrenKollektorparameter& p = m_parameter;
  s.XMLTextWert(felder, MitDoppelpunkt(_("Winkelkorrekturfaktor (IAM) fuEr diffuse Strahlung")),
                WertMitEinheit("PP", -1, p.Kopf.IamDiffus));
  s.XMLZeile(felder, "leer", "?!", "LL_TEXT");
  s.XMLZeileErgaenzen(
      "Einzeiler",
      _("Winkelkorrekturfaktor fuEr den direkten Anteil der Strahlung in AbhaEngigkeit vom Einfallswinkel:"),
      "LL_TEXT");
  s.XMLTextWert(felder, MitDoppelpunkt(_("LaEngs zur RoEhre")), MitDoppelpunkt(_("Quer zur RoEhre")));
  for (size_t i = 0; i < AnzahlWinkel; ++i) {
    const std::string winkel = std::to_string(5 * i) + " °: ";
    s.XMLTextWert(felder, winkel + WertMitEinheit("PP", -1, p.Iaml[i] / 100.0),
                  winkel + WertMitEinheit("PP", -1, p.Iamq[i] / 100.0));
  }
  s.XMLTextWert(felder, "", "");
  s.XMLZeileErgaenzen("Zwischentitel", "", "LL_TEXT");
}

void TRoehrenKollektor::uebernimmDaten(TConfigurationReader* leser) {
  if (leser == nullptr) return;
  UebernimmKennung(*leser, "RoEhrenkollektor");
  TRoehrenKollektorparameter p = m_parameter;
  UebernimmKopf(*leser, p.Kopf, p.SRCC);
  p.Laenge = leser->LeseFloatWert("Laenge", p.Laenge);
  p.Breite = leser->LeseFloatWert("Breite", p.Breite);
  const std::array<double, AnzahlWinkel> iaml = leseTabelle(*leser, "Iaml");
  const std::array<double, AnzahlWinkel> iamq = leseTabelle(*leser, "Iamq");
  QUEL_KOPIERE_FELD(p.Iaml, iaml);
  QUEL_KOPIERE_FELD(p.Iamq, iamq);
  m_parameter = p;
}

TModulParameterObj* TRoehrenKollektor::getModulParameter() {
  return Kollektormodul(_("RoEhrenkollektor"), m_parameter.Laenge, m_parameter.Breite, m_parameter.Tiefe, pmRoehre,
                        15, "0,0.15,0,0.001")
      .release();
}

bool TRoehrenKollektor::getSRCC() { return m_parameter.SRCC != 0; }
void TRoehrenKollektor::setSRCC(bool flag) { m_parameter.SRCC = flag ? 1 : 0; }
