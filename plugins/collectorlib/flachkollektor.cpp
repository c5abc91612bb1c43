/*
 * Keeps the parameter record of a flat collector and hands its values on: as characteristics,
 * dimensions, report rows and a roof module. init registers the record, setzedefaultwerte or
 * uebernimmDaten fills it, and vorausrechne reads it to turn the site's weather into the hourly
 * irradiance table. Work common to collectors is left to the base class, which init,
 * setzedefaultwerte and getparams call before adding their own part.
 */
#include "plugins/collectorlib/flachkollektor.h"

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

void TFlachKollektor::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                           int32_t x, int32_t y) {
  TStdKollektor::init(voll, name, fenster, owner, x, y);
  RichteKollektorEin(voll, &m_parameter, sizeof m_parameter, ZeileFlachKollektor, "Flachkollektor", "Standard-Flachkollektor");
}

void TFlachKollektor::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKollektor::setzedefaultwerte(modus, daten);
  // Other modes end with what the base class did, so the record keeps its values.
  if (modus != 0) return;
  TFlachKollektorparameter& p = m_parameter;
  p.Kopf.Bezugsflaechenart = 2;
  p.Kopf.Bruttoflaeche = 1.0;
  p.Kopf.Bezugsflaeche = 1.0;
  p.Kopf.SpezWaermekapazitaet = 6000.0;
  p.Kopf.Eta = 0.85;
  p.Kopf.Verlustkoeff = 2.8;
  p.Kopf.QuadVerlustkoeff = 0.025;
  p.Kopf.IamDiffus = 0.83;
  p.Iam50grad = 0.88;
  p.Laenge = 1.28;
  p.Breite = 0.64;
  p.Tiefe = 0.1;
  p.SRCC = 0;
}

void TFlachKollektor::geturkompdata(uint8_t id, void* daten) {
  if (daten == nullptr) return;
  const TFlachKollektorparameter& p = m_parameter;
  if (id == DatenIdKollektorkennwerte) {
    auto& k = *static_cast<TKollektorkennwerte*>(daten);
    // The list is positional: its order has to follow the field order of TKollektorkennwerte, with
    // the 50° factor between the loss coefficients and the heat capacity.
    k = {1, p.Kopf.Eta, p.Kopf.Verlustkoeff, p.Kopf.QuadVerlustkoeff, p.Iam50grad, p.Kopf.SpezWaermekapazitaet};
  } else if (id == DatenIdKollektorzusatz) {
    auto& z = *static_cast<TKollektorzusatz*>(daten);
    QUEL_KOPIERE_FELD(z.Zusatztabelle, p.Zusatztabelle);
    QUEL_KOPIERE_FELD(z.Zusatzwerte, p.Zusatzwerte);
    z.Volumenstrom = GroessterVolumenstrom();
  }
}

void TFlachKollektor::getparams(TSatz daten) {
  auto* satz = empfangeSatz<TKollektorabmessungen>(daten);
  if (satz == nullptr) return;
  // The base runs first, so the fields set below win over anything it wrote to them.
  TStdKollektor::getparams(daten);
  TKollektorabmessungen& a = *satz;
  a.Breite = m_parameter.Breite;
  a.Laenge = m_parameter.Laenge;
  a.Flach = 1;
}

void TFlachKollektor::vorausrechne(void* daten, bool& bereit, void*) {
  if (daten == nullptr) return;
  auto& t = *static_cast<TEinstrahlungsTabelle*>(daten);
  // This check has to stay ahead of the code below, which dereferences t.Standort and
  // t.Verschattung.
  if (!PruefeEinstrahlungsquellen(t, bereit)) return;
  // The site's own position: roof-planning data, which could name another,
  // are not part of the site record of this program.
  const TWetterDaten& s = *t.Standort;
  const TFlachKollektorparameter& p = m_parameter;
  TFlachStrahlprozessor prozessor;
  // The processor takes b0, not the stored factor at 50°. With 1/cos 50° = 1.5557, a factor of
  // 0.88 corresponds to b0 = 0.12 / 0.5557, about 0.216.
  prozessor.initialisiere(s.Zeitbezug, s.Stundenwerte, s.Breitengrad, s.Laengengrad, s.Zeitverschiebung, t.Neigung,
                          t.Azimut, t.Verschattung->Diffusfaktoren, p.Kopf.IamDiffus, t.Verschattung->Direktfaktoren,
                          B0AusK50(p.Iam50grad), p.Kopf.Eta);
  FuelleEinstrahlung(prozessor, t);
}

void TFlachKollektor::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("TFlachkollektordlg", *this, code, daten);
}

void TFlachKollektor::SchreibeBericht(pugi::xml_node& bericht) {
  TBerichtSchreiber s;
  const pugi::xml_node felder = SchreibeKollektorbericht(bericht, s);
  s.XMLTextWert(felder, MitDoppelpunkt(_("Winkelkorrekturfaktor (IAM) fuEr diffuse Strahlung")),
                WertMitEinheit("PP", -1, m_parameter.Kopf.IamDiffus));
  // A row without a value, serving as heading for the 50° row that follows.
  s.XMLTextWert(felder, _("Winkelkorrekturfaktor fuEr direkte Strahlung"), "");
  s.XMLTextWert(felder, MitDoppelpunkt(_("bei einem Einstrahlwinkel von 50 GGG")),
                WertMitEinheit("PP", -1, m_parameter.Iam50grad));
  s.XMLTextWert(felder, "", "");
  s.XMLZeileErgaenzen("Zwischentitel", "", "LL_TEXT");
}

void TFlachKollektor::uebernimmFlach(TConfigurationReader& leser, const std::string& satzname) {
  UebernimmKennung(leser, satzname);
  // The values are collected in a copy and assigned at the end, so an exception on the way leaves
  // m_parameter as it was. Tiefe is not read and keeps its value.
  TFlachKollektorparameter p = m_parameter;
  UebernimmKopf(leser, p.Kopf, p.SRCC);
  p.Iam50grad = leser.LeseFloatWert("Iam50grad", p.Iam50grad);
  p.Laenge = leser.LeseFloatWert("Laenge", p.Laenge);
  p.Breite = leser.LeseFloatWert("Breite", p.Breite);
  m_parameter = p;
}

void TFlachKollektor::uebernimmDaten(TConfigurationReader* leser) {
  if (leser != nullptr) uebernimmFlach(*leser, "Flachkollektor");
}

TModulParameterObj* TFlachKollektor::getModulParameter() {
  // release gives up ownership, so the caller has to free the returned module.
  return Kollektormodul(_("Flachkollektor"), m_parameter.Laenge, m_parameter.Breite, m_parameter.Tiefe, pmFlach, 72,
                        "")
      .release();
}

// Any value other than 0 reads as true, while setSRCC writes only 0 or 1.
bool TFlachKollektor::getSRCC() { return m_parameter.SRCC != 0; }
void TFlachKollektor::setSRCC(bool flag) { m_parameter.SRCC = flag ? 1 : 0; }
