#include "app/variation/variationsdaten.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/basis/wetterdaten.h"

namespace {

double zahlOderNull(const std::string& text) {
  try {
    return TextZuZahl(text);
  } catch (...) {
    return 0.0;
  }
}

std::string zwei(double wert) { return ZahlFest(wert, 2, Zahlenformat().Dezimaltrenner); }

}  // namespace

std::string KeineAuswahl() { return _("-- Keine Auswahl --"); }

void UebernehmeAuswahl(TVariationsParameter& s, const TParameterAuswahl& a) {
  s.DataRel = a.Position;
  s.Min = zahlOderNull(a.Minimum);
  s.Max = zahlOderNull(a.Maximum);
  s.Anzahl = 3;
  s.Parameter = a.Kurztext;
  s.KurzText = Uebersetze(a.Kurztext);
  s.Hint = Uebersetze(a.Hinweis);
  s.SiEinheit = a.Einheit;
  s.ParameterName = a.Name;
  s.UmrechFakt1 = a.Faktor1;
  s.UmrechFakt2 = a.Faktor2;
  if (a.Faktor1 != 0.0 && a.Faktor2 != 0.0) {
    s.Min = s.Min / a.Faktor1 / a.Faktor2;
    s.Max = s.Max / a.Faktor1 / a.Faktor2;
  }
  s.UrsprungsWert = a.Faktor1 == 0.0 ? std::string("1") : ZahlText(a.Wert / a.Faktor1);
}

void SetzeZurueck(TVariationsParameter& s) {
  s.Dialog = KeineAuswahl();
  s.Klassenname.clear();
  s.Verbunden = false;
}

std::string TrimFloat(double wert, int32_t d) {
  if (d < 1 || d > 10) return {};
  if (wert == 0.0) return d == 1 ? std::string("0") : "0." + std::string(static_cast<size_t>(d - 1), '0');
  const int32_t c = static_cast<int32_t>(std::floor(std::log10(std::fabs(wert)))) + 1;
  if (c < 0 || d > c) return ZahlMitTausendern(0, d - c, wert);
  if (d == c) return ZahlMitTausendern(0, 0, wert);
  const double raster = std::pow(10.0, c - d);
  return ZahlMitTausendern(0, 0, std::nearbyint(wert / raster) * raster);
}

std::string XWerte(TVariationsParameter& s) {
  if (!(s.Max > s.Min) || s.Anzahl < 2) return {};
  s.Schritt = (s.Max - s.Min) / (s.Anzahl - 1);
  const double f2 = s.UmrechFakt2;
  std::string text;
  for (int32_t a = 0; a < s.Anzahl; ++a) text += TrimFloat(s.Min * f2 + f2 * a * s.Schritt, 3) + "; ";
  return text;
}

double Achsenschritt(double spanne) {
  if (!(spanne > 0.0) || !std::isfinite(spanne)) return 0.0;
  const double t = std::trunc(std::log10(spanne));
  return std::pow(10.0, t - 1);
}

TVariationsmodell::TVariationsmodell() {
  for (TVariationsParameter& s : Slots) SetzeZurueck(s);
}

double MitVersatz(const TVariationsParameter& slot, double wert, double azimutVersatz) {
  return slot.IstAzimut() ? wert + azimutVersatz : wert;
}

double AzimutVersatz(TAbstractKomp* anlage) {
  if (anlage == nullptr) return 0.0;
  TKomponentenListe& unter = anlage->getUnterkomponenten();
  if (unter.empty() || !unter.front()) return 0.0;
  TAbstractKomp& wetter = *unter.front();
  if (wetter.getKennungPtr()->Klassenname.str().find("TWetter") == std::string::npos) return 0.0;
  TWetterDaten daten{};
  wetter.getparams(&daten);
  return daten.Breitengrad < 0.0 ? std::numbers::pi : 0.0;
}

void TVariationsmodell::BerechneLaufwerte(double azimutVersatz) {
  const TVariationsParameter& s = Slots[0];
  for (int32_t i = 0; i < std::min(s.Anzahl, MaxAnzahl1); ++i)
    Laufwerte[static_cast<size_t>(i)] = MitVersatz(s, s.Wert(i), azimutVersatz);
}

std::vector<TVariationsauftrag> TVariationsmodell::Auftraege(double azimutVersatz) const {
  std::vector<TVariationsauftrag> auftraege;
  const TVariationsParameter& s1 = Slots[0];
  const TVariationsParameter& s2 = Slots[1];
  for (int32_t k = 0; k < Anzahl(1) && 3 * k < AnzahlReihen; ++k)
    for (int32_t i = 0; i < std::min(Anzahl(0), MaxAnzahl1); ++i) {
      TVariationsauftrag a;
      a.I = i;
      a.K = k;
      if (Tiefe == 1) a.Werte.emplace_back(s2.Ziel, MitVersatz(s2, s2.Wert(k), azimutVersatz));
      a.Werte.emplace_back(s1.Ziel, Laufwerte[static_cast<size_t>(i)]);
      auftraege.push_back(std::move(a));
    }
  return auftraege;
}

void TVariationsmodell::Trage(const TLaufergebnis& e) {
  if (e.I < 0 || e.I > MaxAnzahl1 || e.K < 0 || e.K > MaxAnzahl2) return;
  const auto i = static_cast<size_t>(e.I), k = static_cast<size_t>(e.K);
  Ergebnisse.N[i][k] = e.Werte.N;
  Ergebnisse.D[i][k] = e.Werte.D;
  Ergebnisse.E[i][k] = e.Werte.E;
}

std::string TVariationsmodell::BerechneExtrema(const std::string& param1, const std::string& param2) {
  TExtrema x;
  x.MaxN = 0, x.MinN = 1e10, x.MaxD = 0, x.MinD = 1e10;
  const int32_t kAnzahl = Tiefe == 1 ? std::min(Anzahl(1), MaxAnzahl2) : 1;
  for (int32_t k = 0; k < kAnzahl; ++k)
    for (int32_t i = 0; i < std::min(Anzahl(0), MaxAnzahl1); ++i) {
      const double n = Ergebnisse.N[static_cast<size_t>(i)][static_cast<size_t>(k)];
      const double d = Ergebnisse.D[static_cast<size_t>(i)][static_cast<size_t>(k)];
      if (n > x.MaxN) x.MaxN = n, x.MaxNi = i, x.MaxNk = k;
      if (n < x.MinN) x.MinN = n, x.MinNi = i, x.MinNk = k;
      if (d > x.MaxD) x.MaxD = d, x.MaxDi = i, x.MaxDk = k;
      if (d < x.MinD) x.MinD = d, x.MinDi = i, x.MinDk = k;
    }
  Extrema = x;
  const std::string umbruch = "\r\n";
  const auto teil = [&](const std::string& titel, double wert, int32_t i, int32_t k) {
    const std::string p1 = i >= 0 ? ZahlText(Slots[0].Wert(i)) : std::string("-");
    const std::string p2 = Tiefe == 1 && k >= 0 ? ZahlText(Slots[1].Wert(k)) : std::string("-");
    return titel + ZahlText(wert * 100) + _(" fuEr Parameter: ") + umbruch +
           Format("%s,%s = ", {param1, param2}) + p1 + "; " + p2;
  };
  return teil(_("Minimum Nutzungsgrad = "), x.MinN, x.MinNi, x.MinNk) + umbruch + umbruch +
         teil(_("Maximum Nutzungsgrad = "), x.MaxN, x.MaxNi, x.MaxNk) + umbruch + umbruch +
         teil("Minimum Deckung = ", x.MinD, x.MinDi, x.MinDk) + umbruch + umbruch +
         teil("Maximum Deckung = ", x.MaxD, x.MaxDi, x.MaxDk);
}

std::vector<std::vector<std::string>> TVariationsmodell::Tabelle(const std::string& param1,
                                                                 const std::string& param2) const {
  std::vector<std::vector<std::string>> zeilen;
  zeilen.push_back({"", Trim(param1), Trim(param2), _("Nutzungsgrad") + " [%]", _("Deckung") + " [%]", "i", "k",
                    _("Energiezufuhr [kWh]")});
  const TVariationsParameter& s1 = Slots[0];
  const TVariationsParameter& s2 = Slots[1];
  int32_t nummer = 0;
  for (int32_t i = 0; i < std::min(Anzahl(0), MaxAnzahl1); ++i)
    for (int32_t k = 0; k < std::min(Anzahl(1), MaxAnzahl2); ++k) {
      const auto ui = static_cast<size_t>(i), uk = static_cast<size_t>(k);
      zeilen.push_back({std::to_string(++nummer), zwei(s1.Wert(i) * s1.Faktor2()), zwei(s2.Wert(k) * s2.Faktor2()),
                        zwei(Ergebnisse.N[ui][uk] * 100), zwei(Ergebnisse.D[ui][uk] * 100), std::to_string(i),
                        std::to_string(k), zwei(Ergebnisse.E[ui][uk])});
    }
  return zeilen;
}

int32_t TVariationsmodell::Zellfarbe(int32_t spalte, int32_t i, int32_t k) const {
  const TExtrema& x = Extrema;
  if (!x.Berechnet()) return 0;
  if (spalte == 3) {
    if (i == x.MinNi && k == x.MinNk) return 1;
    if (i == x.MaxNi && k == x.MaxNk) return 2;
  } else if (spalte == 4) {
    if (i == x.MinDi && k == x.MinDk) return 1;
    if (i == x.MaxDi && k == x.MaxDk) return 2;
  }
  return 0;
}

TDiagramm TVariationsmodell::Diagramm(const std::string& param2Text, const std::array<bool, 3>& sichtbar,
                                      const std::string& xTitel) const {
  TDiagramm d;
  d.Titel = _("Parametervariation");
  d.XAchse.Art = TXAchsenart::Werte;
  d.XAchse.Titel = xTitel;
  const TVariationsParameter& s1 = Slots[0];
  const TVariationsParameter& s2 = Slots[1];
  d.XAchse.Schritt = Achsenschritt((s1.Max - s1.Min) * s1.UmrechFakt2);
  d.Links.Titel = _("PrCent");
  d.Links.MinimumFest = true;
  d.Links.Raster = true;
  d.Rechts.Titel = _("Energie [kWh]");
  d.Rechts.MinimumFest = true;
  const std::array<TFarbe, 3> farben{RGBFarbe(255, 0, 0), RGBFarbe(0, 128, 0), RGBFarbe(0, 0, 255)};
  const std::array<std::string, 3> kuerzel{"N", "D", "E"};
  const std::array<std::string, 3> titel{_("Nutzungsgrad"), _("Deckung"), _("Zusatz-Energie")};
  for (int32_t k = 0; k < std::min(Anzahl(1), MaxAnzahl2) && 3 * k < AnzahlReihen; ++k) {
    const std::string v = ZahlText(s2.Wert(k) * s2.UmrechFakt2);
    for (size_t art = 0; art < 3; ++art) {
      if (!sichtbar[art]) continue;
      TDiagrammreihe r;
      r.Titel = Tiefe == 1 ? kuerzel[art] + " (" + param2Text + "=" + v + ")" : titel[art];
      r.Farbe = farben[art];
      r.Linienbreite = 2;
      r.Punktmarken = true;
      r.RechteAchse = art == 2;
      for (int32_t i = 0; i < std::min(Anzahl(0), MaxAnzahl1); ++i) {
        const auto ui = static_cast<size_t>(i), uk = static_cast<size_t>(k);
        const double y = art == 0 ? Ergebnisse.N[ui][uk] * 100 : art == 1 ? Ergebnisse.D[ui][uk] * 100
                                                                           : Ergebnisse.E[ui][uk];
        r.Punkte.push_back({Laufwerte[ui] * s1.UmrechFakt2, y});
      }
      d.Reihen.push_back(std::move(r));
    }
  }
  return d;
}
