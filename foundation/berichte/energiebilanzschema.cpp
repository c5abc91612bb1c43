#include "foundation/berichte/energiebilanzschema.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <sstream>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/berichte/bilanzschablone.h"
#include "foundation/berichte/energiebilanztexte.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/bytestrom.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"

const std::array<const char*, AnzahlSchemabilder> EBSBilddateien = {
    "img_collector.png",     "img_collector_loop.png", "img_tank.png",          "img_hw_consumer.png",
    "img_boiler.png",        "img_heating.png",        "img_bar_vert.png",      "img_bar_hor.png",
    "img_boiler.png",        "img_pool.png",           "img_solarkreis.png",    "img_netz.png",
    "img_Ez.png",            "img_abnahmestation.png", "img_processheat.png",   "img_sonde.png",
    "img_cold_generation.png", "img_cold_consumer.png", "img_luftkollektor.png", "img_luftkanale.png",
    "img_building_with_heating.png"};

namespace {

struct TSchablonenwahl {
  const char* Datei;
  std::vector<uint8_t> Nummern;
};

const std::vector<TSchablonenwahl>& Schablonen() {
  static const std::vector<TSchablonenwahl> tabelle = {
      {"EBS_A1.xml", {0, 1, 2, 3, 57}},
      {"EBS_A2.xml", {4, 5, 58}},
      {"EBS_A3.xml", {6, 7, 8, 59, 60}},
      {"EBS_A8.xml", {9, 172, 173}},
      {"EBS_A4.xml", {10, 61}},
      {"EBS_A5.xml", {12, 13, 14, 15, 16, 18, 50, 51, 52, 53, 54, 55, 56, 62, 202}},
      {"EBS_A6.xml", {20, 21}},
      {"EBS_A7.xml", {22, 129}},
      {"EBS_B1.xml", {27, 28, 67}},
      {"EBS_B3.xml", {29, 30, 68}},
      {"EBS_B5.xml", {31, 32, 33, 34, 66, 203}},
      {"EBS_B6.xml", {35, 36, 37}},
      {"EBS_C4.xml", {40}},
      {"EBS_C4.1.xml", {41}},
      {"EBS_C2_C3.xml", {43, 44, 65}},
      {"EBS_C1.xml", {45}},
      {"EBS_NW.xml", {70, 71, 72, 73, 74, 75, 76, 77, 78}},
      {"EBS_A10.xml", {89}},
      {"EBS_A13.xml", {91}},
      {"EBS_A14.xml", {92, 93}},
      {"EBS_A15.xml", {94}},
      {"EBS_SK1.xml", {95}},
      {"EBS_SK2.xml", {96}},
      {"EBS_LK.xml", {98}},
      {"EBS_LK-TWW.xml", {99}},
      {"EBS_A2_DFT.xml", {100, 101}},
      {"EBS_A12.xml", {112}},
      {"EBS_A1-OW.xml", {169, 200}},
      {"EBS_A2-OW.xml", {170}},
      {"EBS_A5-OW.xml", {171, 201}},
      {"EBS_A16.xml", {204}},
      {"EBS_A17.xml", {205, 225, 227}},
      {"EBS_B17.xml", {206, 226, 228}},
      {"EBS_A18.xml", {229, 231}},
      {"EBS_B18.xml", {230, 232, 233, 234}},
  };
  return tabelle;
}

constexpr TFarbe Beschriftungsfarbe = RGBFarbe(102, 102, 102);
constexpr TFarbe Rahmenfarbe = RGBFarbe(159, 175, 179);
constexpr double Bearbeitungsbreite = 5.0;  // every arrow's width in the editor's drawing mode
constexpr double Haarlinie = 0.01;          // the width an arrow of no energy is drawn with

// A drawn coordinate in pixels. A value beyond ±2·10⁹ (and NaN) from a
// damaged template stands far outside every picture; it is held there
// instead of overflowing, and the drawing refuses it (pruefeLage).
constexpr double Fern = 2e9;
int32_t rund(double x) {
  if (!(x >= -Fern && x <= Fern)) return static_cast<int32_t>(x > 0 ? Fern : -Fern);
  return static_cast<int32_t>(std::nearbyint(x));
}

bool istPfeil(pugi::xml_node knoten) { return std::string_view(knoten.name()) == "arrow"; }

// The picture key of a graphic ("1".."21") as its index, -1 for anything else.
int bildindex(std::string_view id) {
  int wert = 0;
  const auto [ende, fehler] = std::from_chars(id.data(), id.data() + id.size(), wert);
  if (fehler != std::errc{} || ende != id.data() + id.size() || wert < 1 || wert > AnzahlSchemabilder) return -1;
  return wert - 1;
}

// "arrow id=7" for the messages.
std::string elementText(pugi::xml_node element) {
  std::string text = element.name();
  if (pugi::xml_attribute id = element.attribute("id")) text += std::string(" id=") + id.value();
  return text;
}

}  // namespace

std::string EBSSchablonendatei(uint8_t anlagentypNummer) {
  for (const TSchablonenwahl& s : Schablonen())
    if (std::find(s.Nummern.begin(), s.Nummern.end(), anlagentypNummer) != s.Nummern.end()) return s.Datei;
  return {};
}

TEnergyBalanceSchema::TEnergyBalanceSchema(std::string bilderordner) : m_bilderordner(std::move(bilderordner)) {
  for (int i = 0; i < AnzahlSchemabilder; ++i) {
    std::unique_ptr<TBild> bild = NeuesBild(1, 1);
    if (!bild) return;  // no backend: nothing is drawn
    const std::string datei = MitPfadtrenner(m_bilderordner) + EBSBilddateien[static_cast<size_t>(i)];
    if (!bild->Laden(datei))
      throw QuelException::Fmt(FehlerDatenBeschaedigt, "Das Bild %s kann nicht gelesen werden.", {datei});
    m_bilder[static_cast<size_t>(i)] = std::move(bild);
  }
}

TEnergyBalanceSchema::~TEnergyBalanceSchema() = default;

std::unique_ptr<TEnergyBalanceSchema> TEnergyBalanceSchema::Programmschema() {
  auto schema = std::make_unique<TEnergyBalanceSchema>(Pfade().BinBilderpfad);
  schema->Schablonenordner = MitPfadtrenner(Pfade().Programmpfad) + "Reports/";
  return schema;
}

void TEnergyBalanceSchema::LadeAnlagenschablone(TAbstractKomp& anlage, const TMainInfo& info) {
  LadeSchablone(AnlagentypNummer(anlage.getKennungPtr()->Typ.str()));
  if (!HatDokument()) return;
  pugi::xml_node wurzel = m_dokument.document_element();
  anlage.FillEnergieSchema(wurzel, info);
}

void TEnergyBalanceSchema::LadeSchablone(uint8_t anlagentypNummer) {
  const std::string datei = EBSSchablonendatei(anlagentypNummer);
  if (datei.empty()) {
    m_dokument.reset();
    m_datei.clear();
    return;
  }
  LadeDatei(MitPfadtrenner(Schablonenordner) + datei);
  for (pugi::xml_node objekt : Objekte().children())
    if (objekt.type() == pugi::node_element && (istPfeil(objekt) || std::string_view(objekt.name()) == "graphic")) {
      pugi::xml_attribute sichtbar = objekt.attribute("visible");
      if (!sichtbar) sichtbar = objekt.append_attribute("visible");
      sichtbar.set_value("1");
    }
}

void TEnergyBalanceSchema::LadeDatei(const std::string& datei) {
  const std::optional<std::string> text = LeseTextdatei(datei);
  if (!text) throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Energiebilanz-Schablone %s fehlt.", {datei});
  pugi::xml_document neu;
  const pugi::xml_parse_result ergebnis = neu.load_buffer(text->data(), text->size());
  if (!ergebnis)
    throw QuelException::Fmt(FehlerDatenBeschaedigt, "Die Energiebilanz-Schablone %s ist fehlerhaft: %s (Zeichen %d)",
                             {datei, ergebnis.description(), static_cast<int>(ergebnis.offset)});
  m_dokument.reset(neu);
  m_datei = datei;
}

void TEnergyBalanceSchema::Speichere(const std::string& datei) const {
  std::ostringstream text;
  m_dokument.save(text, "  ");
  SchreibeDateiSicher(datei, text.str());
}

void TEnergyBalanceSchema::Fehler(const std::string& element, const std::string& was) const {
  throw QuelException::Fmt(FehlerDatenBeschaedigt, "Energiebilanz-Schablone %s, %s: %s",
                           {m_datei.empty() ? std::string("(ohne Datei)") : m_datei, element, was});
}

void TEnergyBalanceSchema::pruefeLage(pugi::xml_node objekt, std::initializer_list<TPunkt> punkte) const {
  // Objects lie on the picture; one farther off than the picture's own size
  // every way comes from a damaged template, and its lines would be walked
  // pixel by pixel.
  const int64_t rand = 4 * int64_t{std::max({Bildbreite, Bildhoehe, 1})};
  for (const TPunkt& p : punkte)
    if (p.X < -rand || p.X > Bildbreite + rand || p.Y < -rand || p.Y > Bildhoehe + rand)
      Fehler(elementText(objekt), _("liegt weit auSZerhalb des Bildes"));
}

pugi::xml_node TEnergyBalanceSchema::Objekte() const { return m_dokument.document_element().child("objects"); }

int TEnergyBalanceSchema::AnzahlObjekte() const { return ::AnzahlObjekte(m_dokument); }
bool TEnergyBalanceSchema::IstSichtbarerPfeil(int index) const { return ::IstSichtbarerPfeil(m_dokument, index); }
int TEnergyBalanceSchema::PfeilId(int index) const { return ::PfeilId(m_dokument, index); }

double TEnergyBalanceSchema::LiesZahl(pugi::xml_node element, const char* name) {
  return ValZahl(element.attribute(name).value());
}

void TEnergyBalanceSchema::SchreibeZahl(pugi::xml_node element, const char* name, double wert) {
  pugi::xml_attribute attribut = element.attribute(name);
  if (!attribut) attribut = element.append_attribute(name);
  attribut.set_value(Trim(ZahlText8(wert)).c_str());
}

int32_t TEnergyBalanceSchema::Schriftgroesse(int32_t bildbreite) {
  return rund(bildbreite * 0.017615176151761517615);
}

TEnergyBalanceSchema::TSkala TEnergyBalanceSchema::Skala() const {
  if (!HatDokument()) Fehler("", _("kein Dokument"));
  const pugi::xml_node kopf = m_dokument.document_element().child("head");
  if (!kopf) Fehler("head", _("fehlt"));
  if (!Objekte()) Fehler("objects", _("fehlt"));
  const double breite = LiesZahl(kopf, "width"), hoehe = LiesZahl(kopf, "height");
  if (!(breite > 0.0)) Fehler("head", _("width ist nicht groEsZer als 0"));
  if (!(hoehe > 0.0)) Fehler("head", _("height ist nicht groEsZer als 0"));
  if (!(LiesZahl(kopf, "maxarrowwidth") > 0.0)) Fehler("head", _("maxarrowwidth ist nicht groEsZer als 0"));
  return {Bildbreite / breite, Bildhoehe / hoehe};
}

TBild& TEnergyBalanceSchema::Zeichne() {
  if (Bildbreite <= 0 || Bildhoehe <= 0) Fehler("", _("keine BildgroEsZe"));
  const TSkala skala = Skala();
  const pugi::xml_node kopf = m_dokument.document_element().child("head");
  Kopfbreite = LiesZahl(kopf, "width");
  Kopfhoehe = LiesZahl(kopf, "height");
  MaxPfeilbreite = LiesZahl(kopf, "maxarrowwidth");
  // The pictures are all checked before the first stroke.
  for (pugi::xml_node objekt : Objekte().children())
    if (objekt.type() == pugi::node_element && !istPfeil(objekt)) Grafikrechteck(objekt, skala);
  m_bild = NeuesBild(Bildbreite, Bildhoehe);
  if (!m_bild) Fehler("", _("ohne Zeichenumgebung kann nicht gezeichnet werden"));
  TZeichenflaeche& flaeche = m_bild->Zeichenflaeche();
  flaeche.FuelleRechteck({0, 0, Bildbreite - 1, Bildhoehe - 1}, RGBFarbe(255, 255, 255));
  for (pugi::xml_node objekt : Objekte().children()) {
    if (objekt.type() != pugi::node_element) continue;
    if (istPfeil(objekt))
      ZeichnePfeil(flaeche, objekt, skala);
    else
      ZeichneGrafik(flaeche, objekt, skala);
  }
  return *m_bild;
}

struct TEnergyBalanceSchema::TPfeilform {
  std::array<TPunkt, 6> Ecken;  // tail, head's base, tip, head's base, tail, notch
  TPunkt Gegenecke;             // the corner of the band's box opposite the first
  double B = 0.0;               // the direction on the drawing
  double W = 0.0;               // the width on the drawing
};

TEnergyBalanceSchema::TPfeilform TEnergyBalanceSchema::Pfeilform(pugi::xml_node pfeil, double breite,
                                                                 TSkala skala) {
  const double sx = skala.first, sy = skala.second;
  const double a = LiesZahl(pfeil, "angle") * std::numbers::pi / 180.0;
  const double L = LiesZahl(pfeil, "length") * std::hypot(std::cos(a) * sx, std::sin(a) * sy);
  const double W = breite * (sx > sy ? sy : sx);
  const double X = LiesZahl(pfeil, "x") * sx, Y = LiesZahl(pfeil, "y") * sy;
  // The direction bends with unequal scales and keeps its quadrant.
  double b = std::atan(std::tan(a) * sy / sx);
  if (b < 0.0) b += std::numbers::pi;
  if (a > std::numbers::pi) b += std::numbers::pi;
  const std::string_view ausrichtung = pfeil.attribute("align").value();
  const double abstand = LiesZahl(pfeil, "padding");
  const double o = ausrichtung == "center" ? 0.0 : ausrichtung == "left" ? -(W / 2 + abstand) : W / 2 + abstand;
  const double N = Kopflaenge(W, L);
  // Along the arrow towards its tip (u) and across it to its right (v).
  const double ecken[6][2] = {{-L / 2, o - W / 2}, {L / 2 - N, o - W / 2}, {L / 2, o},
                              {L / 2 - N, o + W / 2}, {-L / 2, o + W / 2}, {N - L / 2, o}};
  TPfeilform form;
  form.B = b;
  form.W = W;
  const double c = std::cos(b), s = std::sin(b);
  const auto bewegt = [&](double u, double v) {
    u = rund(u);
    v = rund(v);
    return TPunkt{rund(u * c - v * s + X), rund(u * s + v * c + Y)};
  };
  for (size_t i = 0; i < 6; ++i) form.Ecken[i] = bewegt(ecken[i][0], ecken[i][1]);
  form.Gegenecke = bewegt(L / 2, o + W / 2);
  return form;
}

void TEnergyBalanceSchema::ZeichnePfeil(TZeichenflaeche& flaeche, pugi::xml_node pfeil, TSkala skala) {
  if (Bearbeitungsmodus != 1 && LiesZahl(pfeil, "visible") == 0.0) return;
  const int id = pfeil.attribute("id").as_int(0);
  if (!IstBilanzenergie(id)) return;
  double breite = LiesZahl(pfeil, "width");
  if (breite == 0.0) breite = Haarlinie;
  if (Bearbeitungsmodus == 1) {
    breite = Bearbeitungsbreite;
    SchreibeZahl(pfeil, "width", breite);
  }
  const TPfeilform form = Pfeilform(pfeil, breite, skala);
  pruefeLage(pfeil, {form.Ecken[0], form.Ecken[1], form.Ecken[2], form.Ecken[3], form.Ecken[4], form.Ecken[5]});
  const TEnergiebilanzText& art = Energiebilanztext(id);

  flaeche.SetzeStift({art.Farbe, 1, TStiftArt::Durchgezogen});
  flaeche.SetzePinsel({art.Farbe, false});
  flaeche.Polygon(std::vector<TPunkt>(form.Ecken.begin(), form.Ecken.end()));
  for (size_t i = 0; i < form.Ecken.size(); ++i)
    LinieZuGeglaettet(flaeche, form.Ecken[i], form.Ecken[(i + 1) % form.Ecken.size()], art.Farbe);

  if (*art.Nummer == '\0') return;  // kinds without a number (17, 49, 50)
  flaeche.SetzeSchrift("Tahoma", Schriftgroesse(Bildbreite), true);
  const double cx = flaeche.TextBreite(art.Nummer), cy = flaeche.TextHoehe(art.Nummer);
  // Beside the band, 3 pixels off, on the side "nrpos" names.
  const double mx = (form.Ecken[0].X + form.Ecken[3].X) / 2.0, my = (form.Ecken[0].Y + form.Ecken[3].Y) / 2.0;
  const double dx = form.W / 2 + 3 + cx / 2, dy = form.W / 2 + 3 + cy / 2;
  const double seite = std::string_view(pfeil.attribute("nrpos").value()) == "right" ? -1.0 : 1.0;
  const double lx = mx + seite * std::sin(form.B) * dx, ly = my - seite * std::cos(form.B) * dy;
  flaeche.SetzePinsel({art.Farbe, true});
  flaeche.SetzeSchriftfarbe(Beschriftungsfarbe);
  flaeche.Text(rund(lx - cx / 2), rund(ly - cy / 2), art.Nummer);
}

TRechteck TEnergyBalanceSchema::Grafikrechteck(pugi::xml_node grafik, TSkala skala) const {
  const double w = LiesZahl(grafik, "width"), h = LiesZahl(grafik, "height");
  if (!(w > 0.0) || !(h > 0.0)) Fehler(elementText(grafik), _("width und height muEssen groEsZer als 0 sein"));
  if (bildindex(grafik.attribute("id").value()) < 0) Fehler(elementText(grafik), _("id ist kein Bild 1 bis 21"));
  // The picture keeps its aspect at the smaller scale.
  const double sx = skala.first, sy = skala.second;
  const double s = sx > sy ? sy : sx;
  const double hw = w * s / 2, hh = h * s / 2;
  const double x = LiesZahl(grafik, "x") * sx, y = LiesZahl(grafik, "y") * sy;
  const TRechteck r{rund(x - hw), rund(y - hh), rund(x + hw), rund(y + hh)};
  pruefeLage(grafik, {{r.Left, r.Top}, {r.Right, r.Bottom}});
  return r;
}

void TEnergyBalanceSchema::ZeichneGrafik(TZeichenflaeche& flaeche, pugi::xml_node grafik, TSkala skala) {
  if (Bearbeitungsmodus != 1 && LiesZahl(grafik, "visible") == 0.0) return;
  const TRechteck r = Grafikrechteck(grafik, skala);
  if (TBild* bild = m_bilder[static_cast<size_t>(bildindex(grafik.attribute("id").value()))].get())
    flaeche.KopiereBild(r, *bild);
  flaeche.SetzePinsel({0, true});
  flaeche.SetzeStift({Rahmenfarbe, 1, TStiftArt::Durchgezogen});
  flaeche.Rechteck(r);
}

TRechteck TEnergyBalanceSchema::ObjektRechteck(pugi::xml_node objekt) const {
  const TSkala skala = Skala();
  if (!istPfeil(objekt)) return Grafikrechteck(objekt, skala);
  double breite = Bearbeitungsmodus == 1 ? Bearbeitungsbreite : LiesZahl(objekt, "width");
  if (breite == 0.0) breite = Haarlinie;
  const TPfeilform form = Pfeilform(objekt, breite, skala);
  const TPunkt a = form.Ecken[0], b = form.Gegenecke;
  pruefeLage(objekt, {a, b});
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

pugi::xml_node TEnergyBalanceSchema::Treffer(TPunkt punkt, bool nurPfeile) const {
  for (pugi::xml_node objekt : Objekte().children()) {
    if (objekt.type() != pugi::node_element || (nurPfeile && !istPfeil(objekt))) continue;
    if (ObjektRechteck(objekt).Enthaelt(punkt)) return objekt;
  }
  return {};
}

void TEnergyBalanceSchema::Verschiebe(pugi::xml_node objekt, int32_t dx, int32_t dy) const {
  const auto [sx, sy] = Skala();
  SchreibeZahl(objekt, "x", LiesZahl(objekt, "x") + dx / sx);
  SchreibeZahl(objekt, "y", LiesZahl(objekt, "y") + dy / sy);
}

std::vector<TSchemabilanz> TEnergyBalanceSchema::PruefeBilanzen() const {
  std::vector<TSchemabilanz> liste;
  const pugi::xml_node wurzel = m_dokument.document_element();
  const pugi::xml_node bilanzen = wurzel.child("balances");
  if (!bilanzen) return liste;
  const double maxBreite = LiesZahl(wurzel.child("head"), "maxarrowwidth");
  if (!(maxBreite > 0.0)) Fehler("head", _("maxarrowwidth ist nicht groEsZer als 0"));
  const double f = LiesZahl(wurzel.child("head"), "maxenergy") / maxBreite;
  std::array<double, AnzahlBilanzenergien + 1> energie{};
  for (pugi::xml_node pfeil : Objekte().children("arrow")) {
    const int id = pfeil.attribute("id").as_int(0);
    if (IstBilanzenergie(id)) energie[static_cast<size_t>(id)] = LiesZahl(pfeil, "width") * f;
  }
  for (pugi::xml_node bilanz : bilanzen.children()) {
    if (bilanz.type() != pugi::node_element) continue;
    double summe = 0.0;
    std::string formel;
    for (pugi::xml_node term : bilanz.children()) {
      if (term.type() != pugi::node_element) continue;
      const std::string text = Trim(term.text().get());
      int v = 0;
      const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), v);
      if (fehler != std::errc{} || ende != text.data() + text.size() || v == 0)
        Fehler(std::string(bilanz.name()) + "/" + term.name(),
               Format(_("\"%s\" ist keine ganze Zahl ungleich 0"), {text}));
      const int k = std::abs(v);
      const double s = v > 0 ? 1.0 : -1.0;
      // A kind outside the table counts 0 and is named by its number.
      if (IstBilanzenergie(k)) summe += s * energie[static_cast<size_t>(k)];
      formel += s != 1.0 ? " - " : " + ";
      formel += IstBilanzenergie(k) ? std::string(Energiebilanztext(k).Nummer) : std::to_string(k);
    }
    liste.emplace_back(formel, TDoubleObject{summe / 1000.0});
  }
  return liste;
}

void TEnergyBalanceSchema::LinieZuGeglaettet(TZeichenflaeche& flaeche, TPunkt von, TPunkt bis, TFarbe farbe) {
  int32_t x0 = von.X, y0 = von.Y, x1 = bis.X, y1 = bis.Y;
  int32_t dx = x1 - x0, dy = y1 - y0;
  if (dx == 0 || dy == 0) {
    const TStift stift = flaeche.Stift();
    flaeche.SetzeStift({farbe, 1, TStiftArt::Durchgezogen});
    flaeche.Linie(x0, y0, x1, y1);
    flaeche.SetzeStift(stift);
    return;
  }
  // Along the major axis; a steep line addresses its pixels transposed.
  const bool steil = std::abs(dx) < std::abs(dy);
  if (steil) {
    std::swap(x0, y0);
    std::swap(x1, y1);
    std::swap(dx, dy);
  }
  if (dx < 0) {
    std::swap(x0, x1);
    std::swap(y0, y1);
    dx = -dx;
    dy = -dy;
  }
  int32_t schritt = 1;
  if (dy < 0) {
    schritt = -1;
    dy = -dy;
  }
  const int64_t D = rund(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
  const auto mische = [&](int32_t haupt, int32_t neben, int64_t gewicht) {
    const int32_t x = steil ? neben : haupt, y = steil ? haupt : neben;
    const TFarbe p = flaeche.Pixel(x, y);
    const auto kanal = [&](uint8_t alt, uint8_t neu) {
      return static_cast<uint8_t>(((2 * D - gewicht) * alt + gewicht * neu) / 2 / D);
    };
    flaeche.SetzePixel(x, y, RGBFarbe(kanal(RotVon(p), RotVon(farbe)), kanal(GruenVon(p), GruenVon(farbe)),
                                      kanal(BlauVon(p), BlauVon(farbe))));
  };
  int64_t e = 0;
  int32_t m = y0;
  for (int32_t haupt = x0; haupt <= x1; ++haupt) {
    int64_t u = D - 2 * e, w = D + 2 * e;
    if (u > D) {
      mische(haupt, m - schritt, u - D);
      u = D;
    }
    if (w > D) {
      mische(haupt, m + schritt, w - D);
      w = D;
    }
    if (u >= 0 && w >= 0) mische(haupt, m, u + w);
    e += dy;
    if (2 * e >= dx) {
      m += schritt;
      e -= dx;
    }
  }
}
