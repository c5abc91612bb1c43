#include "foundation/dachplanung/pictavoleser.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include "foundation/dachplanung/pictavoxml.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr const char* VersionOhneProgramm = "99.999";

// A finite value within int32_t, rounded half to even.
std::optional<int32_t> alsInt32(double wert) {
  if (!std::isfinite(wert) || std::fabs(wert) > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(std::nearbyint(wert));
}

// Pictavo writes the tilt with a unit ("30°", "22,5°"). Only the trailing
// characters that are no digits are the unit, so a tilt written without one
// keeps its last digit; the rest is read with either decimal separator and
// rounded half to even. A tilt without a digit, or whose rest holds more
// than a number (which TextZuZahl would take as 0), is refused.
int32_t LiesNeigung(const std::string& neigung) {
  const auto fehler = [&] {
    return QuelException::Fmt(FehlerDatenBeschaedigt, "'%s' ist kein gUEltiger Integerwert", {neigung});
  };
  std::string_view ohneEinheit = neigung;
  while (!ohneEinheit.empty() && (ohneEinheit.back() < '0' || ohneEinheit.back() > '9')) ohneEinheit.remove_suffix(1);
  const std::string zahl = Trim(ohneEinheit);
  if (zahl.empty() || zahl.find_first_not_of("0123456789+-.,Ee") != std::string::npos) throw fehler();
  const std::optional<int32_t> wert = alsInt32(TextZuZahl(zahl));
  if (!wert) throw fehler();
  return *wert;
}

// The module type is a number as text; a text holding letters reads as 0.
int32_t LiesModulID(const std::string& id) { return alsInt32(TextZuZahl(Trim(id))).value_or(0); }

}  // namespace

TPictavoReader::TPictavoReader(int32_t dachflaeche, bool photovoltaik, std::string datenordner,
                               std::string projektordner)
    : m_projektordner(std::move(projektordner)),
      m_datenordner(std::move(datenordner)),
      m_dachflaeche(dachflaeche),
      m_photovoltaik(photovoltaik) {
  LeseProgrammdaten();
}

void TPictavoReader::LeseProgrammdaten() {
  const TIniDatei ini(ProgrammIniDatei());
  m_programmpfad = ini.LiesString("Pictavo", "RunEmbedded", "");
  m_version = VersionOhneProgramm;
  if (m_programmpfad.empty()) return;
  const std::string pictavoIni = (std::filesystem::path(m_programmpfad).parent_path() / "Pictavo.ini").string();
  m_version = IniLiesString(pictavoIni, "System", "Version", VersionOhneProgramm);
}

void TPictavoReader::SetDachflaeche(int32_t dachflaeche) { m_dachflaeche = dachflaeche; }

std::string TPictavoReader::Datei(TPictavoDatei datei) const {
  return PictavoDateipfad(m_projektordner, datei, m_dachflaeche);
}

bool TPictavoReader::HatDaten() const { return IstDatei(IniDatei()); }

std::string TPictavoReader::XmlDatei(int32_t dachflaeche) const {
  return PictavoDateipfad(m_projektordner, TPictavoDatei::Ergebnis, dachflaeche);
}

std::string TPictavoReader::Bilddatei() const { return Datei(TPictavoDatei::BildNach); }
std::string TPictavoReader::IniDatei() const { return Datei(TPictavoDatei::Auftrag); }

void TPictavoReader::LeseDachflaeche() {
  const std::string datei = XmlDatei(m_dachflaeche);
  std::error_code fehler;
  if (!std::filesystem::exists(datei, fehler)) return;
  const TXMLPROJECT projekt = LadePictavoProjekt(datei);

  // Everything is read before anything is replaced, so a damaged file
  // leaves the previous results.
  std::vector<std::vector<TPolygonObj>> polygonlisten;
  std::vector<int32_t> neigungen;
  int64_t modulanzahl = 0;
  try {
    for (const TXMLEbeneType& ebene : projekt.Ebenen()) {
      neigungen.push_back(LiesNeigung(ebene.Neigung()));
      std::vector<TPolygonObj>& liste = polygonlisten.emplace_back();
      for (const TXMLPolygonType& polygon : ebene.Polygone()) {
        const TPolygonObj flaeche{LiesModulID(polygon.ModulID()), polygon.ModulMenge()};
        if (flaeche.ModulMenge < 0)
          throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s nennt eine negative Modulanzahl", {datei});
        modulanzahl += flaeche.ModulMenge;
        if (modulanzahl > std::numeric_limits<int32_t>::max())
          throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s nennt zu viele Module", {datei});
        liste.push_back(flaeche);
      }
    }
  } catch (const Enub_StrToFloatError& e) {
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Datei %s kann nicht gelesen werden: %s", {datei, e.what()});
  }
  m_polygonlisten = std::move(polygonlisten);
  m_neigungen = std::move(neigungen);
  m_modulanzahl = static_cast<int32_t>(modulanzahl);
}

void TPictavoReader::LeereListen() { m_polygonlisten.clear(); }

std::string TPictavoReader::Typwort() const { return m_photovoltaik ? "PV" : "Thermie"; }

std::string TPictavoReader::Bibliotheksdatei(int32_t dachflaeche, bool photovoltaik) const {
  return PictavoDateipfad(m_projektordner,
                          photovoltaik ? TPictavoDatei::BibliothekPV : TPictavoDatei::BibliothekThermie, dachflaeche);
}

std::string TPictavoReader::Bibliotheksdatei() const { return Bibliotheksdatei(m_dachflaeche, m_photovoltaik); }

std::string TPictavoReader::Dokumenttitel(int32_t dachflaeche) {
  return Format(_("DachflaEche %d"), {dachflaeche});
}
