/*
 * Computes the economics of a system: sums, loan terms, present values, payback time and heat
 * price. berechne() fills the block's fields in a fixed order, since the present values need the
 * finished sums and loan rates, and the payback search recomputes them for trial lifetimes. Rates
 * of interest and price rise are in percent. Separate helpers supply defaults from the program
 * INI, check the financing and test number texts.
 */
#include "foundation/brennstoffe/wirtschaftlichkeit.h"

#include <cmath>

#include "foundation/brennstoffe/brennstoffe.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {

// The search for a loan interest recomputes the rate at most this often; a
// rate that no interest gives would otherwise be searched for ever.
constexpr int MaxZinsRechnungen = 10000;

// Money of the loan search is compared in thousandths of a currency unit.
double inTausendsteln(double betrag) { return std::nearbyint(betrag * 1000.0); }

}  // namespace

// Walks a table that pairs each INI key with a member pointer. The field's initial value is passed
// as the fallback, so a missing key keeps the built-in default. The file is read anew on each
// call.
TWirtschaftlichkeitsvorgaben LeseWirtschaftlichkeitsvorgaben() {
  TWirtschaftlichkeitsvorgaben vorgaben;
  const TIniDatei ini(ProgrammIniDatei());
  for (const TVorgabeSchluessel& s : WirtschaftlichkeitsSchluessel)
    vorgaben.*s.Feld = ini.LiesFloat(WirtschaftlichkeitSektion, s.Schluessel, vorgaben.*s.Feld);
  return vorgaben;
}

void SetzeWirtschaftlichkeitsvorgaben(TSystemdaten& block) {
  const TWirtschaftlichkeitsvorgaben v = LeseWirtschaftlichkeitsvorgaben();
  TWirtschaftlichkeitsdaten& w = block.Wirtschaftlichkeit;
  w.Lebensdauer = v.Lebensdauer;
  w.Kapitalzins = v.Kapitalzins;
  w.PreissteigerungEnergie = v.PreissteigerungEnergie;
  w.PreissteigerungBetrieb = v.PreissteigerungBetrieb;
  w.InvestitionSpezifisch = v.InvestitionSpezifisch;
  w.Strompreis = v.Strompreis;
  w.Brennstoffpreis = block.Brennstoff2.Kosten;
}

void PruefeWirtschaftlichkeitsvorgaben(TSystemdaten& block) {
  // Only the inputs that the defaults set decide: a new system's other
  // defaults elsewhere in the block must not keep it from getting them.
  const TWirtschaftlichkeitsdaten& w = block.Wirtschaftlichkeit;
  // One nonzero input is enough to keep all seven as they are, even if the other six are 0.
  const bool unberuehrt = w.Lebensdauer == 0.0 && w.Kapitalzins == 0.0 && w.PreissteigerungEnergie == 0.0 &&
                          w.PreissteigerungBetrieb == 0.0 && w.InvestitionSpezifisch == 0.0 &&
                          w.Brennstoffpreis == 0.0 && w.Strompreis == 0.0;
  if (unberuehrt) SetzeWirtschaftlichkeitsvorgaben(block);
}

// Yearly payment per unit of capital. 2.5 % over 20 years gives qn = 1.6386 and a factor of
// 0.0641. Without interest the formula would be 0/0, so that case returns 1/n. A duration that
// rounds to 0 gives 0 and avoids a division by zero.
double Annuitaetsfaktor(double zins, double jahre) {
  if (std::nearbyint(jahre) == 0.0) return 0.0;
  if (zins == 0.0) return 1.0 / jahre;
  const double i = zins / 100.0;
  const double qn = std::pow(1.0 + i, jahre);
  return i * qn / (qn - 1.0);
}

// Present value of a yearly amount of 1 that changes by steigerung percent a year. A 3 % rise at
// 2.5 % interest over 20 years gives about 20.44. With equal rates the divisor q - p would be 0;
// each year then counts 1/q, which makes n/q.
double Barwertfaktor(double steigerung, double zins, double jahre) {
  const double q = 1.0 + zins / 100.0;
  const double p = 1.0 + steigerung / 100.0;
  double faktor;
  if (q != p) {
    const double verhaeltnis = p / q;
    // The logarithm below needs a positive ratio. Written as a negation, the test also catches
    // NaN.
    if (!(verhaeltnis > 0.0)) return 0.0;
    faktor = (1.0 - std::exp(std::log(verhaeltnis) * jahre)) / (q - p);
  } else {
    faktor = jahre / q;
  }
  // Interest of -100 % makes q zero and the factor infinite; such results become 0 here.
  return std::isfinite(faktor) ? faktor : 0.0;
}

// Finds the interest in percent at which the annuity of betrag equals rate. For 10000 over 10
// years at 1200, x = 0 gives 1000 and x = 0.1 gives 1627, so x returns to 0 and goes on in steps
// of 0.01 up to 0.04 and back to 0.03. A result of 0 can mean no interest or that none was found.
double berechneKreditzins(double jahre, double rate, double betrag) {
  if (jahre < 1.0) return 0.0;
  // Decimal search: each pass refines the interest x (a fraction) by one
  // digit, stepping up while the rate is too low and down while too high.
  const double ziel = inTausendsteln(rate);
  int rechnungen = 0;
  const auto rateBei = [&](double x) {
    ++rechnungen;
    return inTausendsteln(betrag * Annuitaetsfaktor(x * 100.0, jahre));
  };
  double x = 0.0;
  double schritt = 1.0;
  double aktuell = rateBei(x);
  while (rechnungen < MaxZinsRechnungen) {
    schritt /= 10.0;
    // Exact comparison works because both sides are rounded to whole thousandths.
    if (aktuell == ziel) return x * 100.0;
    while (aktuell < ziel && rechnungen < MaxZinsRechnungen) aktuell = rateBei(x += schritt);
    while (aktuell > ziel && rechnungen < MaxZinsRechnungen) aktuell = rateBei(x -= schritt);
    // Also counts a pass in which neither inner loop moved, as with a NaN rate, so the outer loop
    // still ends.
    ++rechnungen;
  }
  DebugMeldung(Format("Kein Kreditzins fuer Rate %g, Betrag %g und %g Jahre", {rate, betrag, jahre}));
  return 0.0;
}

// Uses the sums, rates and interest already in the block, and takes the period from Lebensdauer;
// the payback search relies on that by changing the field. It writes only present values.
void berechneBarwerte(TSystemdaten& block) {
  TWirtschaftlichkeitsdaten& w = block.Wirtschaftlichkeit;
  w.BarwertInvestitionen = w.InvestitionSumme;
  w.BarwertFoerderung = w.FoerderungSumme;
  w.BarwertBetriebskosten = Barwertfaktor(w.PreissteigerungBetrieb, w.Kapitalzins, w.Lebensdauer) * w.BetriebskostenGesamt;
  w.BarwertEinsparung = Barwertfaktor(w.PreissteigerungEnergie, w.Kapitalzins, w.Lebensdauer) * w.Einsparung;
  w.BarwertKredite = 0.0;
  for (TKredit& k : w.Kredite) {
    if (k.Betrag == 0.0) {
      k.Barwert = 0.0;
      continue;
    }
    // The rates run from the end of the repayment-free years, discounted to
    // today; during those years only interest is paid.
    const double anlauf = std::nearbyint(k.Anlaufjahre);
    const double laufzeit = std::nearbyint(k.Laufzeit);
    // Discounts over the repayment-free years: two years at 2.5 % give 1/1.025² = 0.952.
    const double abzinsung = anlauf != 0.0 ? 1.0 / std::exp(std::log(1.0 + w.Kapitalzins / 100.0) * anlauf) : 1.0;
    // The net cost of the loan: discounted rates, less the amount received, plus the interest of
    // the repayment-free years. 10000 over 10 years at 4 % costs about 790 at a capital interest
    // of 2.5 %. A loan cheaper than the capital interest gets a negative value, which raises the
    // net present value.
    k.Barwert = Barwertfaktor(0.0, w.Kapitalzins, laufzeit - anlauf) * k.Rate * abzinsung - k.Betrag +
                Barwertfaktor(0.0, w.Kapitalzins, k.Anlaufjahre) * k.Betrag * k.Zins / 100.0;
    w.BarwertKredite += k.Barwert;
  }
  w.Kapitalwert = w.BarwertFoerderung - w.BarwertInvestitionen - w.BarwertBetriebskosten + w.BarwertEinsparung -
                  w.BarwertKredite;
}

double berechneAmortisationszeit(TSystemdaten& block) {
  TWirtschaftlichkeitsdaten& w = block.Wirtschaftlichkeit;
  const double lebensdauer = w.Lebensdauer;
  // Whole years up to the first positive net present value, back in tenths
  // to the last one that is not positive, then on in hundredths.
  w.Lebensdauer = 0.0;
  // A negative start value lets the first loop run at all.
  w.Kapitalwert = -1.0;
  while (w.Kapitalwert < 0.0 && w.Lebensdauer < 100.0) {
    w.Lebensdauer += 1.0;
    berechneBarwerte(block);
  }
  double ergebnis = w.Lebensdauer;
  // At 100 years the search gives up and returns 100, which also stands for no payback.
  if (w.Lebensdauer < 100.0) {
    while (w.Kapitalwert > 0.0 && w.Lebensdauer > 0.0) {
      w.Lebensdauer -= 0.1;
      berechneBarwerte(block);
    }
    // The value stayed positive down to year 0, for example when subsidies exceed the investments,
    // so the payback is immediate.
    if (w.Lebensdauer <= 0.0) {
      ergebnis = 0.0;
    } else {
      while (w.Kapitalwert < 0.0) {
        w.Lebensdauer += 0.01;
        berechneBarwerte(block);
      }
      ergebnis = w.Lebensdauer;
    }
  }
  w.Lebensdauer = lebensdauer;
  return ergebnis;
}

double Brennstoffeinsparwert(const TSystemdaten& block) {
  const TWirtschaftlichkeitsdaten& w = block.Wirtschaftlichkeit;
  const std::string einheit = block.Brennstoff2.Mengeneinheit.str();
  if (einheit == "m³") {
    // Shown in gallons, gas is an energy: the savings are amounts of heating value.
    if (EinheitVonGroesse("Liter") == "gal")
      return block.Brennstoff2.Heizwert / JProKWh * w.Brennstoffeinsparung * w.Brennstoffpreis;
    return w.Brennstoffeinsparung * w.Brennstoffpreis;
  }
  // The savings are in Wh and the price is per J, hence the factor 3600.
  if (einheit == "kWh") return w.Brennstoffeinsparung * 3600.0 * w.Brennstoffpreis;
  if (einheit == "kg" || einheit == "l") return w.Brennstoffeinsparung * w.Brennstoffpreis;
  return 0.0;
}

double Stromeinsparwert(const TSystemdaten& block) {
  return block.Stromeinsparung * block.Wirtschaftlichkeit.Strompreis;
}

// The order matters: the investment sum feeds the percentages of subsidies and operating costs,
// and the loans must be settled before any present value is taken.
void berechne(TSystemdaten& block) {
  TWirtschaftlichkeitsdaten& w = block.Wirtschaftlichkeit;
  w.InvestitionSumme = w.InvestitionSpezifisch * w.Bezugsflaeche + w.InvestitionFest;
  w.FoerderungSumme =
      w.FoerderungProzent * w.InvestitionSumme / 100.0 + w.FoerderungFest + w.FoerderungSpezifisch * w.Bezugsflaeche;
  w.BetriebskostenSumme = w.BetriebskostenProzent * w.InvestitionSumme / 100.0 + w.BetriebskostenFest;

  w.Hilfsstrom = 0.0;
  w.HilfsenergieKosten = 0.0;
  for (THilfsenergie& h : w.Hilfsenergie) {
    // Hours times watts over 1000: 1000 h at 50 W are 50 kWh.
    const double kWh = h.Stunden * h.Leistung / 1000.0;
    h.Kosten = kWh * w.Strompreis;
    w.Hilfsstrom += kWh;
    w.HilfsenergieKosten += h.Kosten;
  }
  w.BetriebskostenGesamt = w.BetriebskostenSumme + w.HilfsenergieKosten;
  w.KreditSumme = 0.0;
  for (const TKredit& k : w.Kredite) w.KreditSumme += k.Betrag;
  w.Einsparung = Brennstoffeinsparwert(block) + Stromeinsparwert(block);

  // Each loan has either its rate or its interest given, and the other is derived over the years
  // left after the repayment-free ones. If the lifetime does not exceed those years, a rate that
  // is not given keeps its old value.
  for (TKredit& k : w.Kredite) {
    if (k.RateGegeben != 0)
      k.Zins = berechneKreditzins(k.Laufzeit - k.Anlaufjahre, k.Rate, k.Betrag);
    else if (w.Lebensdauer > k.Anlaufjahre)
      k.Rate = Annuitaetsfaktor(k.Zins, k.Laufzeit - k.Anlaufjahre) * k.Betrag;
  }

  w.Amortisationszeit = berechneAmortisationszeit(block);
  // Needed after the search, which left the values of a trial lifetime behind; the heat price
  // below uses those of the real one.
  berechneBarwerte(block);
  // The heat price is the annuity of all costs per unit of yearly yield.
  if (w.Solarertrag > 0.0)
    w.Waermepreis = Annuitaetsfaktor(w.Kapitalzins, w.Lebensdauer) *
                    (w.BarwertInvestitionen - w.BarwertFoerderung + w.BarwertBetriebskosten + w.BarwertKredite) /
                    w.Solarertrag;
}

// Subsidies are tested first, so they are named as the cause even when loans add to the excess.
// Exactly 105 % passes.
TFinanzierung PruefeFinanzierung(const TWirtschaftlichkeitsdaten& daten) {
  const double grenze = 1.05 * daten.InvestitionSumme;
  if (grenze < daten.FoerderungSumme) return TFinanzierung::FoerderungZuHoch;
  if (grenze < daten.FoerderungSumme + daten.KreditSumme) return TFinanzierung::FremdkapitalZuHoch;
  return TFinanzierung::Zulaessig;
}

std::string FinanzierungsMeldung(TFinanzierung ergebnis) {
  switch (ergebnis) {
    case TFinanzierung::FoerderungZuHoch: return _("Die FoErderung muSZ kleiner sein als die Investitionen!");
    case TFinanzierung::FremdkapitalZuHoch:
      return _("Die Summe aus FoErderung und Fremdkapital muSZ kleiner sein als die Investionen!");
    case TFinanzierung::Zulaessig: break;
  }
  return {};
}

// Turns the decimal separator of the current format into a point before parsing, so "1,5" is read
// as "1.5" in the German format. The parsed value itself is dropped.
bool IstZahlText(std::string_view text) {
  std::string punkt(text);
  for (char& c : punkt)
    if (c == Zahlenformat().Dezimaltrenner) c = '.';
  double wert = 0.0;
  return LiesZahlGanz(punkt, '.', wert);
}
