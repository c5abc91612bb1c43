// What a collector loop reports: the annual summary, the report section,
// the exchange with the design assistant and the gross heat yields.
#include <cmath>
#include <filesystem>
#include <numbers>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/kollkreis.h"

namespace {

constexpr double GradProRad = 180.0 / std::numbers::pi;

// The design assistant's mode 3 counts the absorbed irradiation of a
// flat-plate collector at nine tenths.
constexpr double FlachkollektorAnteil = 0.9;

// Sum of a series over the hours von to bis (indices, both included), kept
// within the year.
double summe(const TStundenreihe& reihe, int32_t von, int32_t bis) {
  // Limits outside the year are cut, so von -5 and bis 3 sum the hours 0 to 3. If bis then lies
  // before von, the loop does not run and the sum is 0.
  von = std::max(von, 0);
  bis = std::min(bis, StundenImJahr - 1);
  double s = 0.0;
  for (int32_t h = von; h <= bis; ++h) s += reihe[static_cast<size_t>(h)];
  return s;
}

}  // namespace

void TKollkreis::getmaininfo(TMainInfo& info) {
  // The collector goes first because the lines below build on the record: EKollektorkreis is read
  // from it, and areas and field data written here must be the ones that remain.
  if (m_kollektor) m_kollektor->getmaininfo(info);
  const double bezug = Bezugsflaeche();
  // Added to what the record already holds, so the caller must hand it over with a defined
  // starting value.
  info.GKollektor += m_ergrecs[ErgBezugVersch]->Jahr;
  // Without a collector the reference area can be 0; the specific value then stays as it was
  // instead of being divided by zero.
  if (bezug != 0.0) info.GKollektorspez = info.GKollektor / bezug;
  info.EKollektorfeld = Rohrverluste() + info.EKollektorkreis;
  info.Bruttoflaeche = Bruttoflaeche();
  // The economy takes the system's reference area from here.
  info.Bezugsflaeche = bezug;
  // Counts 0.7 per m² of gross area, not reference area: 15 m² gives 10.5.
  info.InstallierteKollLeistung = 0.7 * info.Bruttoflaeche;

  // The loop describes itself in the first entry, so a further loop writing to the same record
  // would replace it.
  TKollektorfeldInfo& feld = info.Kollektorfelder[0];
  feld.Anzahl = m_parameter.Anzahl;
  // Without a collector, manufacturer, type and library status keep what the record held, while
  // the number, angles and areas are still written.
  if (m_kollektor != nullptr) {
    const TKomponentenKennung& kennung = *m_kollektor->getKennungPtr();
    feld.Hersteller = kennung.Hersteller.str();
    feld.Typ = kennung.Typ.str();
    feld.BiblioCode = kennung.Bibliotheksstatus;
  }
  feld.Aufstellwinkel = m_parameter.Aufstellwinkel;
  feld.Azimut = AzimutHemisphaere();
  feld.Bruttoflaeche = info.Bruttoflaeche;
  feld.Bezugsflaeche = bezug;
}

void TKollkreis::SchreibeBericht(pugi::xml_node& bericht) {
  const TKollkreisParameter& p = m_parameter;
  const double n = p.Anzahl;
  TBerichtSchreiber s;
  const pugi::xml_node felder = XMLGruppe(bericht);
  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), "LL_TEXT");
  s.XMLZeileErgaenzen("Bild", "-", "LL_IMAGE");
  s.XMLZeileErgaenzen("leer1", "l", "LL_TEXT");
  s.XMLTextWertErgaenzen(_("GesamtbruttoflaEche"), WertMitEinheit("F", -1, Bruttoflaeche()));
  s.XMLTextWert(felder, _("GesamtbezugsflaEche"), WertMitEinheit("F", -1, Bezugsflaeche()));
  s.XMLTextWert(felder, MitDoppelpunkt(_("Anzahl Kollektoren")), ZahlText(n));

  std::string aufstellung = _("Aufstellung");
  if (p.Roehrenkollektor) aufstellung += " " + (p.RoehrenLaengs ? _("(laEngs)") : _("(quer)"));
  s.XMLZeile(felder, "leer", "8", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", MitDoppelpunkt(aufstellung), "LL_TEXT");
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Aufstellwinkel")), WertMitEinheit("Gr", -1, p.Aufstellwinkel * GradProRad));
  s.XMLTextWert(felder, MitDoppelpunkt(_("Azimutwinkel")), WertMitEinheit("Gr", -1, AzimutHemisphaere() * GradProRad));

  // Irradiation over the year [Wh/m²] on the whole array, in J.
  const TEinstrahlungsTabelle& t = m_tabelle;
  // Both sums are compared as whole Wh/m², so a difference lost in rounding, such as 1000.2
  // against 1000.4, counts as no shading. The single line then uses the gross area, whereas the
  // two lines of the other branch use the reference area; their figures cannot be compared
  // directly.
  if (std::nearbyint(t.SummeGVerschattet) == std::nearbyint(t.SummeGGeneigt)) {
    s.XMLTextWert(felder, MitDoppelpunkt(_("Einstrahlung KollektorflaEche (Brutto)")),
                  WertMitEinheit("Eth", -1, t.SummeGGeneigt * t.Bruttoflaeche * n * 3600.0));
  } else {
    s.XMLZeile(felder, "Einzeiler", _("JaEhrliche Einstrahlung auf die KollektorbezugsflaEche"), "LL_TEXT");
    s.XMLTextWert(felder, MitDoppelpunkt(_("Keine Verschattung")),
                  WertMitEinheit("Eth", -1, t.SummeGGeneigt * t.Bezugsflaeche * n * 3600.0));
    s.XMLTextWert(felder, MitDoppelpunkt(_("Mit Verschattung")),
                  WertMitEinheit("Eth", -1, t.SummeGVerschattet * t.Bezugsflaeche * n * 3600.0));
  }

  // Three groups of values for inside, outside and between the collectors.
  const auto gruppe = [&](const char* leer, const char* zwischentitel, const char* einzeiler) {
    s.XMLZeile(felder, "leer", leer, "LL_TEXT");
    if (zwischentitel) s.XMLZeileErgaenzen("Zwischentitel", MitDoppelpunkt(Uebersetze(zwischentitel)), "LL_TEXT");
    s.XMLZeileErgaenzen("Einzeiler", Uebersetze(einzeiler), "LL_TEXT");
  };
  const std::string zwischen = _("zwischen den Kollektoren");
  gruppe("9", N_("Verrohrung"), N_("Einfache LaEnge der Rohrleitungen"));
  s.XMLTextWertErgaenzen(_("im Haus"), WertMitEinheit("l", -1, p.RohrlaengeInnen));
  s.XMLTextWert(felder, _("im Freien"), WertMitEinheit("l", -1, p.RohrlaengeAussen));
  s.XMLTextWert(felder, zwischen, WertMitEinheit("l", -1, p.LZwischen) + "/" + _("Kollektor"));

  // No heading is passed here or in the next two groups, so they read as a continuation of the
  // piping section opened above.
  gruppe("a!", nullptr, N_("WaErmeleitzahl der WaErmedaEmmung"));
  s.XMLTextWertErgaenzen(_("im Haus"), WertMitEinheit("Q_Meter", -1, p.LambdaInnen));
  s.XMLTextWert(felder, _("im Freien"), WertMitEinheit("Q_Meter", -1, p.LambdaAussen));
  s.XMLTextWert(felder, zwischen, WertMitEinheit("Q_Meter", -1, p.LambdaZwischen));

  gruppe("b!", nullptr, N_("Nennweite der Verrohrung"));
  s.XMLTextWertErgaenzen(_("innen und ausZen"), WertMitEinheit("l", -1, p.DRohr));
  s.XMLTextWert(felder, zwischen, WertMitEinheit("l", -1, p.DZwischen));
  // The velocity is part of the label and the value stays empty, so the sentence can close its
  // bracket after the unit.
  s.XMLTextWert(felder,
                _("(entspricht einer FlieSZgeschwindigkeit von ca. ") +
                    WertMitEinheit("Speed", -1, p.Fliessgeschwindigkeit) + ")",
                "");

  gruppe("a!", nullptr, N_("Dicke der WaErmedaEmmung"));
  s.XMLTextWertErgaenzen(_("innen"), WertMitEinheit("l", -1, p.DaemmungInnen));
  s.XMLTextWert(felder, _("ausZen"), WertMitEinheit("l", -1, p.DaemmungAussen));
  s.XMLTextWert(felder, zwischen, WertMitEinheit("l", -1, p.DaemmungZwischen));
}

void TKollkreis::TSSchnellauslegung(int32_t modus, void* daten) {
  if (daten == nullptr) return;
  auto& a = *static_cast<TQUEL_assiData*>(daten);
  TKollkreisParameter& p = m_parameter;
  switch (modus) {
    case 1:
      a.Kollektoranzahl = std::nearbyint(p.Anzahl);
      // Rounded before the cast because a cast truncates: 30 degrees kept in radians may come back
      // as 29.999… and would turn into 29. The assistant works in whole degrees, so 22.4 degrees
      // returns from a round trip as 22.
      a.Azimut = static_cast<int32_t>(std::nearbyint(p.Azimut * GradProRad));
      a.Neigung = static_cast<int32_t>(std::nearbyint(p.Aufstellwinkel * GradProRad));
      a.RohrlaengeAussen = p.RohrlaengeAussen;
      a.RohrlaengeInnen = p.RohrlaengeInnen;
      break;
    case 2: {
      // An empty file name keeps the present collector; number, angles and pipe lengths further
      // down are taken over in either case.
      if (!a.Kollektordatei.leer()) {
        TAbstractKomp* kollektor = m_kollektor;
        ersetzeAusDateiMitMeldung(kollektor, a.Kollektordatei.str(), false);
        std::string klasse;
        // The class is asked of m_kollektor after the replacement, not of the local copy handed to
        // the call. With no collector the name stays empty and the comparison fails.
        if (m_kollektor) m_kollektor->getKlassenname(klasse);
        // Compared in capitals so that the case of the class name does not matter. A tube
        // collector from the assistant is entered with its tubes along the slope.
        if (Grossbuchstaben(klasse) == "TROEHRENKOLLEKTOR") p.Roehrenkollektor = p.RoehrenLaengs = 1;
      }
      if (!a.Verschattungsdatei.leer()) {
        // Only the file's own name counts: the file lies in the library's
        // shading folder, whatever folders the record's text may name.
        const std::string name = std::filesystem::path(a.Verschattungsdatei.str()).filename().string();
        TAbstractKomp* verschattung = m_verschattung;
        // The parts are joined without a separator, so the component path and the folder name each
        // have to end with their own.
        ersetzeAusDateiMitMeldung(verschattung, Pfade().Komponentenpfad + UnterOrdner().VerschattungOrdner + name,
                                  false);
      }
      p.Anzahl = a.Kollektoranzahl;
      // Whole degrees back to radians: 45 becomes about 0.785.
      p.Azimut = a.Azimut / GradProRad;
      p.Aufstellwinkel = a.Neigung / GradProRad;
      p.RohrlaengeAussen = a.RohrlaengeAussen;
      p.RohrlaengeInnen = a.RohrlaengeInnen;
      break;
    }
    case 3: {
      // Tube collectors count in full, others at the reduced share; the factor touches the
      // absorbed series and leaves the irradiation as it is.
      const double anteil = p.Roehrenkollektor ? 1.0 : FlachkollektorAnteil;
      for (int32_t tag = 0; tag < AuslegungTage; ++tag) {
        const size_t d = static_cast<size_t>(tag);
        // Day 0 covers the hours 0 to 23, day 1 the hours 24 to 47. The table must have been
        // filled by vorausrechne before. Division by 1000 turns Wh into kWh: 5000 Wh/m² become
        // 5.0, and 4000 absorbed become 4.0, or 3.6 with the flat-plate share.
        a.Einstrahlung[d] = summe(m_tabelle.GVerschattet, 24 * tag, 24 * tag + 23) / 1000.0;
        a.Absorbiert[d] = summe(m_tabelle.GAbsorbiert, 24 * tag, 24 * tag + 23) / 1000.0 * anteil;
      }
      break;
    }
    default:
      break;
  }
}

double TKollkreis::summeVerschattet(int32_t von, int32_t bis) { return summe(m_tabelle.GVerschattet, von, bis); }
double TKollkreis::summeAbsorbiert(int32_t von, int32_t bis) { return summe(m_tabelle.GAbsorbiert, von, bis); }

std::unique_ptr<TBruttoHeatYield> TKollkreis::berechneBruttoWaermeertraege(const TKollektorparameter& parameter,
                                                                           const std::string& typ,
                                                                           const TDeltaTm& deltaTm, double neigung,
                                                                           double azimut, double anzahl) {
  bool bereit = true;
  // Fills the irradiance table first, since the monthly sums and the yields below are read from
  // it.
  vorausrechne(nullptr, bereit, nullptr);
  auto ertrag = std::make_unique<TBruttoHeatYield>(m_standort ? m_standort->Standort.str() : std::string(), deltaTm,
                                                   neigung, azimut, anzahl, typ);
  const double a1 = parameter.Verlustkoeff, a2 = parameter.QuadVerlustkoeff;
  int32_t erste = 0;
  for (size_t monat = 0; monat < 12; ++monat) {
    // Both limits are included, hence the minus 1: with 31 and 28 days January is 0 to 743 and
    // February 744 to 1415. The next month starts one hour after, so no hour is counted twice or
    // left out.
    const int32_t letzte = erste + 24 * Monatslaengen[monat] - 1;
    ertrag->SummeAbsorbiert[monat] = summeAbsorbiert(erste, letzte);
    ertrag->SummeVerschattet[monat] = summeVerschattet(erste, letzte);
    std::vector<double>& zeile = ertrag->Ertraege[monat];
    zeile.assign(deltaTm.size(), 0.0);
    for (size_t j = 0; j < deltaTm.size(); ++j) {
      // The loss depends on the temperature difference alone and is therefore computed once for
      // all hours of the month. With a1 3.5, a2 0.015 and 40 K it is 140 + 24 = 164 W/m².
      const double verlust = a1 * deltaTm[j] + a2 * deltaTm[j] * deltaTm[j];  // [W/m²]
      for (int32_t h = erste; h <= letzte; ++h) {
        const double g = m_tabelle.GAbsorbiert[static_cast<size_t>(h)];
        // An hour with 600 absorbed adds 436 at that loss, one with 100 adds 0, because a
        // collector standing still does not take heat back from other hours. The test for g keeps
        // dark hours out: a negative temperature difference can make the loss negative, which
        // would otherwise book a gain at night.
        if (g > 0.0) zeile[j] += std::max(0.0, g - verlust);
      }
    }
    erste = letzte + 1;
  }
  return ertrag;
}
