/*
 * Makes a small picture of a system and stores it under the picture name the system itself
 * reports. The system is painted on a large white surface, the uniform margins are cut away, and
 * the rest is scaled in proportion and centred on a white icon. SpeichereSchablonenIcon asks for
 * the name first, so a system without one is never painted. The picture-making steps signal
 * failure with a null pointer, which the saving step turns into a result value.
 */
#include "app/projekte/schablonenicon.h"

#include <cmath>
#include <filesystem>

#include "foundation/einstellungen/einstellungen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/ladeinfo.h"

namespace {

constexpr int32_t ZeichnungBreite = 1100, ZeichnungHoehe = 800;  // [pixels]
constexpr TFarbe Weiss = 0xFFFFFF;

bool zeileGleichfoermig(const TZeichenflaeche& f, int32_t y, int32_t breite) {
  const TFarbe erste = f.Pixel(0, y);
  for (int32_t x = 1; x < breite; ++x)
    if (f.Pixel(x, y) != erste) return false;
  return true;
}

bool spalteGleichfoermig(const TZeichenflaeche& f, int32_t x, int32_t hoehe) {
  const TFarbe erste = f.Pixel(x, 0);
  for (int32_t y = 1; y < hoehe; ++y)
    if (f.Pixel(x, y) != erste) return false;
  return true;
}

// The content of the drawing with one uniform row or column around it where
// there is one; the whole drawing when it is uniform throughout.
TRechteck inhalt(const TBild& bild) {
  // The cast is needed because the drawing surface is requested from a const picture; only pixels
  // are read through it.
  auto& f = const_cast<TBild&>(bild).Zeichenflaeche();
  const int32_t b = bild.Breite(), h = bild.Hoehe();
  int32_t oben = 0;
  while (oben < h && zeileGleichfoermig(f, oben, b)) ++oben;
  // From here on at least one row is not uniform, so the scan from below stops at that row at the
  // latest.
  if (oben == h) return {0, 0, b, h};
  int32_t unten = h - 1;
  while (unten > 0 && zeileGleichfoermig(f, unten, b)) --unten;
  int32_t links = 0;
  while (links < b - 1 && spalteGleichfoermig(f, links, h)) ++links;
  int32_t rechts = b - 1;
  while (rechts > 0 && spalteGleichfoermig(f, rechts, h)) --rechts;
  // Widens the box by one pixel per side, but never past the picture. Content in rows 100 to 299
  // gives 99 and 300, returned as 99 and 301, a height of 202.
  if (oben > 0) --oben;
  if (unten < h - 1) ++unten;
  if (links > 0) --links;
  if (rechts < b - 1) ++rechts;
  return {links, oben, rechts + 1, unten + 1};  // right and bottom edges excluded
}

}  // namespace

std::unique_ptr<TBild> ZuschneidenUndSkalieren(TBild& bild) {
  const TRechteck r = inhalt(bild);
  const int32_t b = r.Right - r.Left, h = r.Bottom - r.Top;
  std::unique_ptr<TBild> ausschnitt = NeuesBild(b, h);
  std::unique_ptr<TBild> icon = NeuesBild(IconBreite, IconHoehe);
  // The size can come out at zero or below: when some row varies but every column is uniform, as
  // with full-height vertical stripes, the left and right scans of inhalt pass each other.
  if (!ausschnitt || !icon || b <= 0 || h <= 0) return nullptr;
  // The target rectangle has the full size of the source, so this step shifts without scaling.
  // With r.Left 99 and a width of 1100 it runs from -99 to 1001, which puts the content's left
  // edge at 0.
  ausschnitt->Zeichenflaeche().KopiereBild({-r.Left, -r.Top, bild.Breite() - r.Left, bild.Hoehe() - r.Top}, bild);

  // The limit 2.375 is 190 / 80, where both formulas meet. A cut-out of 950 x 200 has ratio 4.75,
  // fills the width and becomes 40 high; one of 400 x 300 fills the height and becomes 107 wide.
  const bool breit = static_cast<double>(b) / h >= 2.375;
  const int32_t zielBreite = breit ? IconBreite - 1 : static_cast<int32_t>(std::lround(80.0 * b / h));
  const int32_t zielHoehe = breit ? static_cast<int32_t>(std::lround(190.0 * h / b)) : IconHoehe - 1;
  const int32_t links = (IconBreite - zielBreite) / 2, oben = (IconHoehe - zielHoehe) / 2;
  icon->Zeichenflaeche().FuelleRechteck({0, 0, IconBreite - 1, IconHoehe - 1}, Weiss);
  icon->Zeichenflaeche().KopiereBild({links, oben, links + zielBreite, oben + zielHoehe}, *ausschnitt);
  return icon;
}

std::unique_ptr<TBild> ZeichneSchablonenIcon(TAbstractKomp& anlage) {
  std::unique_ptr<TBild> zeichnung = NeuesBild(ZeichnungBreite, ZeichnungHoehe);
  if (!zeichnung) return nullptr;
  TZeichenflaeche& flaeche = zeichnung->Zeichenflaeche();
  flaeche.FuelleRechteck({0, 0, ZeichnungBreite - 1, ZeichnungHoehe - 1}, Weiss);
  // Position and scale are set on the system itself before it paints, so the call changes the
  // caller's object.
  anlage.resize(TPunkt{0, 0}, 1.0);
  anlage.paint(&flaeche);
  return ZuschneidenUndSkalieren(*zeichnung);
}

std::string SchablonenIconName(TAbstractKomp& anlage) {
  Ladeinfo info;
  anlage.getladeinfoZeile(info);
  if (info.GueltigeAnzahl() < 1) return {};
  // Without a picture the first line is the system's type code instead.
  const std::string name = std::filesystem::path(info.Zeilen[0].str()).filename().string();
  // The length test refuses a bare ".bmp"; "a.BMP" passes because case is ignored.
  return name.size() > 4 && GleichOhneGross(name.substr(name.size() - 4), ".bmp") ? name : std::string();
}

TIconErgebnis SpeichereSchablonenIcon(TAbstractKomp& anlage, const std::string& ordner) {
  const std::string name = SchablonenIconName(anlage);
  if (name.empty()) return TIconErgebnis::OhneName;
  const std::unique_ptr<TBild> icon = ZeichneSchablonenIcon(anlage);
  // OhneName therefore also stands for a picture that could not be made; only a failed write is
  // logged.
  if (!icon) return TIconErgebnis::OhneName;
  // Joined as plain text, so the folder must be passed with its trailing separator.
  const std::string datei = ordner + name;
  if (icon->Speichern(datei)) return TIconErgebnis::Gespeichert;
  SchreibeLog(Format(_("Die Datei %s konnte nicht geschrieben werden"), {datei}));
  return TIconErgebnis::Fehlgeschlagen;
}
