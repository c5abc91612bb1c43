#include "app/messdaten/mesdatei.h"

#include "app/messdaten/beschreibungsdatei.h"
#include "app/messdaten/jahrestabelle.h"
#include "foundation/kern/cp1252.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {

constexpr int32_t StundenJahr = 8760;

}  // namespace

std::string Stundenwerttext(double wert, char dezimal) {
  if (!(wert < MesswertVorhandenBis)) return _("Messfehler");
  return ZahlFest(wert, 6, dezimal);
}

void SchreibeMesDatei(const std::string& datei, const TMessreihen& stunden, const TMessdatenbeschreibung& b,
                      const std::vector<TKatalogeintrag>& katalog) {
  PruefeReihenzahl(stunden, b);
  std::vector<std::string> koepfe;
  for (size_t d = 0; d < stunden.size(); ++d) {
    const std::string name = b.Datensaetze[d].Name.str();
    const TKatalogeintrag* eintrag = SucheKatalogeintrag(katalog, name);
    if (eintrag == nullptr)
      throw QuelException::Fmt(0, "Der Datensatz %s fehlt in der Liste der Messdaten", {name});
    if (stunden[d].size() != static_cast<size_t>(StundenJahr))
      throw QuelException::Fmt(0, "Der Datensatz %s hat nicht 8760 Stundenwerte", {name});
    koepfe.push_back(Uebersetze(eintrag->Header));  // a title for the reader; the import reads it by its key
  }
  // A file for the program's import: the user's file format, whatever the
  // screens show.
  const TZahlenformat format = FormatMitVierstelligemJahr(Dateizahlenformat());
  const std::string leer(stunden.size() + 1, '\t');  // the empty fields after the first
  std::string text = "Headerrowcount=1" + leer + "\r\n";
  text += "DecimalSeparator=" + std::string(1, format.Dezimaltrenner) + leer + "\r\n";
  text += _("Datum") + '\t' + _("Uhrzeit");
  for (const std::string& kopf : koepfe) text += '\t' + kopf;
  text += "\r\n";

  // Hours of the start's year with 29 February left out: the calendar of a
  // year without it, dated in that year.
  const int32_t jahr = Messjahr(b);
  const bool schaltjahr = TageImKalenderjahr(jahr) == 366;
  const double anfang = Jahresanfang(jahr);
  std::string datum;
  for (int32_t h = 0; h < StundenJahr; ++h) {
    const int32_t tag = h / 24 + (schaltjahr && h >= 59 * 24 ? 1 : 0);
    const double zeitpunkt = anfang + tag + (h % 24) / 24.0;
    if (h % 24 == 0) datum = Datumstext(zeitpunkt, format);
    text += datum + '\t' + Uhrzeittext(zeitpunkt, format);
    for (const std::vector<double>& reihe : stunden) text += '\t' + Stundenwerttext(reihe[static_cast<size_t>(h)], format.Dezimaltrenner);
    text += "\r\n";
  }
  SchreibeDateiOderMelde(datei, Utf8ZuCp1252(text));
}
