#include "app/bilanz/variantenbilanz.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/kopierteergebnisse.h"

namespace {

// Kilowatt hours, whole, right-aligned in 15 characters.
std::string kWh(double wh) { return ZahlRechtsbuendig(15, wh / 1000.0); }

const std::string Striche(51, '-');

// The annual value of the system's own record of that short name, letter
// case ignored; nullptr when there is none.
const Ergrec* eigenes(TAbstractKomp& anlage, std::string_view kurzname) {
  TErgrecListe& liste = anlage.getErgrecListe();
  const int32_t index = FindeErgrec(liste, kurzname, false);
  return index < 0 ? nullptr : liste[static_cast<size_t>(index)].get();
}
double jahr(TAbstractKomp& anlage, std::string_view kurzname) {
  const Ergrec* e = eigenes(anlage, kurzname);
  return e == nullptr ? 0.0 : e->Jahr;
}

// Systems whose solar hot water is their whole solar yield.
bool solarIstWarmwasser(const std::string& typ) {
  for (const char* t : {"A13", "A14", "A14.1", "A15"})
    if (typ == t) return true;
  return false;
}

// A term of the balance: '+' supplied, '-' removed or stored.
struct TPosten {
  char Vorzeichen;
  double Wh;
  const Ergrec* Ergebnis;
};

// The message's first line: which variant (the system carries the
// variant's name) and which system type, so that a box after one run of a
// comparison can be told from the others. A system whose type code is not
// set yet (it is set when its load list is first shown, which a batch run
// never does) is named by its class.
std::string kopfzeile(TAbstractKomp& anlage) {
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  const std::string typ = k.Typ.str().empty() ? k.Klassenname.str() : k.Typ.str();
  return Format(_("Energiebilanz der Variante \"%s\" (Anlagentyp %s)"), {k.Name.str(), typ}) + "\r\n";
}

// The largest terms by magnitude with their result's name and short name,
// where a planner starts looking, and what to do next.
std::string grossePostenUndRat(std::vector<TPosten> posten) {
  constexpr size_t Anzahl = 3;
  const size_t n = std::min(Anzahl, posten.size());
  std::partial_sort(posten.begin(), posten.begin() + static_cast<std::ptrdiff_t>(n), posten.end(),
                    [](const TPosten& a, const TPosten& b) { return std::fabs(a.Wh) > std::fabs(b.Wh); });
  std::string text = "\r\n" + _("GroESZte Posten:") + "\r\n";
  for (size_t i = 0; i < n; ++i) {
    const Ergrec& e = *posten[i].Ergebnis;
    text += posten[i].Vorzeichen + kWh(posten[i].Wh) + " kWh  " + UebersetzeZusammengesetzt(e.Langname.str()) + "  [" +
            UebersetzeZusammengesetzt(e.Kurzname.str()) + "]\r\n";
  }
  text += "\r\n" +
          _("OEffnen Sie die Energiebilanz dieser Variante (MenuE \"Berechnungen\", \"Energiebilanz\") und "
            "pruEfen Sie die Komponenten der groESZten Posten.") +
          "\r\n" + _("Bleibt der Fehler bestehen, melden Sie ihn bitte mit der Variantendatei dem Support.") + "\r\n";
  return text;
}

}  // namespace

TBilanzpruefung PruefeEnergiebilanz(TAbstractKomp& anlage, TBilanzTabelle& tabelle) {
  const std::vector<Ergrec> ergebnisse = KopierteErgebnisse(anlage);

  double solar = jahr(anlage, "E Solar WW") + jahr(anlage, "E Solar Hzg") + jahr(anlage, "E-SB Solar");
  if (std::fabs(solar) < 1e-9) solar = eigenes(anlage, "E-Solar-") ? jahr(anlage, "E-Solar-") : jahr(anlage, "E-Solar");
  tabelle.SolarErbracht = solar;
  tabelle.SolarVerbrauch = jahr(anlage, "E Solar WW");
  if (solarIstWarmwasser(anlage.getKennungPtr()->Typ.str()) && eigenes(anlage, "E-Solar"))
    tabelle.SolarVerbrauch = jahr(anlage, "E-Solar");
  tabelle.ZentraleErbracht = jahr(anlage, "E-ZusatzHzg");

  TBilanzpruefung p;
  const std::string kopf = kopfzeile(anlage);
  std::string text = kopf;
  std::vector<TPosten> posten;
  const auto zu = [&](const Ergrec& e) {
    text += "+" + kWh(e.Jahr) + " kWh " + _("von") + ":  " + UebersetzeZusammengesetzt(e.Langname.str()) + "\r\n";
    posten.push_back({'+', e.Jahr, &e});
    p.Zugefuehrt += e.Jahr;
    tabelle.Zugefuehrt += e.Jahr;
  };
  const auto ab = [&](const Ergrec& e) {
    text += "-" + kWh(e.Jahr) + " kWh " + _("an") + ":" + UebersetzeZusammengesetzt(e.Langname.str()) + "\r\n";
    posten.push_back({'-', e.Jahr, &e});
  };
  bool systemUeberschrift = false;
  constexpr std::array<int, 9> Durchgaenge{198, 197, 196, 199, 199, 200, 201, 203, 202};
  for (size_t d = 0; d < Durchgaenge.size(); ++d) {
    const int art = Durchgaenge[d];
    const bool zweiteListung = art == 199 && d == 4;
    for (const Ergrec& e : ergebnisse) {
      if (e.Bilanzkategorie != art) continue;
      switch (art) {
        case 199: {
          // First as leaving its component, then as supplied to the system.
          Ergrec kopie = e;
          kopie.Bilanzkategorie = zweiteListung ? 200 : 202;
          if (zweiteListung) {
            if (!systemUeberschrift) tabelle.FuegeUeberschriftEin(_("Energiebilanz System"));
            systemUeberschrift = true;
            kopie.Langname = e.Langname.str() + " ";
            zu(e);
          }
          tabelle.TrageEnergieEin(kopie, 199);
          break;
        }
        case 200:
          zu(e);
          tabelle.TrageEnergieEin(e, 200);
          break;
        case 201:
        case 202:
          ab(e);
          p.Abgefuehrt += e.Jahr;
          (art == 201 ? tabelle.Verluste : tabelle.Abgefuehrt) += e.Jahr;
          tabelle.TrageEnergieEin(e, art);
          break;
        case 203:
          ab(e);
          p.Gespeichert += e.Jahr;
          tabelle.Energieinhalt += e.Jahr;
          tabelle.TrageEnergieEin(e, art);
          break;
        default:
          tabelle.TrageEnergieEin(e, art);
      }
    }
  }

  p.Differenz = p.Abgefuehrt + p.Gespeichert - p.Zugefuehrt;
  if (p.Zugefuehrt == 0.0) {
    p.Meldung = kopf + _("keine zugefuEhrte Energie?");
    return p;
  }
  p.RelativerFehler = p.Differenz / p.Zugefuehrt * 100.0;
  if (std::fabs(p.RelativerFehler) <= 1.0) return p;
  text += "\r\n" + Striche + "\r\n";
  text += "+" + kWh(p.Zugefuehrt) + " kWh          " + _("insgesamt zugefuEhrt") + "\r\n";
  text += "-" + kWh(p.Abgefuehrt) + " kWh          " + _("insgesamt abgefuEhrt") + "\r\n";
  text += "-" + kWh(p.Gespeichert) + " kWh          " + _("in KapazitaEten gespeichert") + "\r\n";
  text += "\r\n" + Striche + "\r\n";
  text += "=" + kWh(p.Differenz) + " kWh     " + _("Gesamtdifferenz (zu-ab)") + "\r\n";
  text += "=" + ZahlRechtsbuendig(15, p.RelativerFehler) + " %         " + _("relativer Fehler") + "\r\n";
  p.Meldung = text + grossePostenUndRat(std::move(posten));
  return p;
}
