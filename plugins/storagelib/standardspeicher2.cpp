#include "plugins/storagelib/standardspeicher2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/pluginfunktionen.h"

namespace {

constexpr double cpWasser = 4180.0;      // [J/(kg K)]
constexpr double dichteWasser = 1000.0;  // [kg/m3]

// Temperature of the start profile and of the connections after initrechne [°C].
constexpr double startTemperatur = 20.0;

}  // namespace

void TStandardspeicher2::geturkompdata(uint8_t id, void* daten) {
  if ((id == DatenIdKorrekturwaerme || id == DatenIdKorrekturwaermeSammler || id == DatenIdKorrekturwaermeGesamt) &&
      daten != nullptr) {
    const double anschluesse = id != DatenIdKorrekturwaermeSammler ? Korrekturwaerme : 0.0;
    const double sammler = id != DatenIdKorrekturwaerme ? KorrekturwaermeSammler : 0.0;
    *static_cast<double*>(daten) = anschluesse + sammler;
    return;
  }
  TStdKomp::geturkompdata(id, daten);
}

void TStandardspeicher2::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                              int32_t x, int32_t y) {
  Modell_4_2 = 0;
  Schichtleitung = 0;
  TStdKomp::init(voll, name, fenster, owner, x, y);
  m_beschriftungsversatz = {2, 0};
  // Always the first five records; derived classes append theirs.
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Speicherverluste"), N_("WV-SP"), 201);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("AEnderung des Energieinhaltes"), N_("E-SP Inhalt"), 203);
  fuegeErgebnisHinzu(m_ergrecs, 0, ErgrecNichtAusgeben, _("Temperatur unten"), N_("T-SP unten"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 0, ErgrecAusgeben, _("Durchschnittstemperatur"), N_("T-SP mittel"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 0, ErgrecNichtAusgeben, _("Temperatur oben"), N_("T-SP oben"), 0);
  WT2.Stroemungsfaktor = 0.5;
  WT2.Konvektionsfaktor = 0.5;
  WT1.Konvektionsfaktor = 0.2;

  // What a step changes, so that a repeated minute starts from the same
  // layers, corrections, exchanger outlets and results; WT1 and the inner
  // tank only in a run that has them (SammleLaufzustand).
  const auto merke = [this](auto& feld) { RegistriereSchrittzustand(&feld, sizeof feld); };
  // Of the layer list's fixed room only the layers in use.
  RegistriereSchrittzustand(&Schichtliste, sizeof Schichtliste, &TSchichtliste::BelegteBytes);
  merke(Korrekturspeicher);
  merke(Anschlusstabelle);
  merke(Fuehlertabelle.Temperatur);
  merke(WT2);
  merke(WT3);
  merke(Nachheizung);
  merke(Mitteltemperatur);
  merke(MitteltemperaturStart);
  merke(Verlustleistung);
  merke(Anschlussverlust);
  merke(Gesamtverlust);
  merke(Energieaenderung);
}

void TStandardspeicher2::SammleLaufzustand(std::vector<TSchrittzustandsbereich>& bereiche) {
  const auto merke = [&bereiche](auto& teil) { bereiche.push_back({reinterpret_cast<uint8_t*>(&teil), sizeof teil}); };
  if (mitWT1) merke(WT1);
  if (mitTankInTank) merke(Innentank);
}

void TStandardspeicher2::pruefeKonfiguration() {
  const std::string name = Kennung.Name.str();
  if (AnzahlAnschluesse < 0 || AnzahlAnschluesse > MaxAnschluesse)
    throw QuelException::Fmt(FehlerRechenfehler, "%s : %d AnschluEsse verlangt, der Speicher hat hoEchstens %d",
                             {name, AnzahlAnschluesse, MaxAnschluesse});
  if (AnzahlFuehler < 0 || AnzahlFuehler > MaxFuehler)
    throw QuelException::Fmt(FehlerRechenfehler, "%s : %d FuEhler verlangt, der Speicher hat hoEchstens %d",
                             {name, AnzahlFuehler, MaxFuehler});
  // Written so that a value that is no number is refused as well.
  if (!(Volumen > 0) || !(Hoehe > 0) || !(Durchmesser > 0) || !(Querschnittsflaeche > 0))
    throw QuelException::Fmt(FehlerRechenfehler,
                             "%s : Volumen, HoEhe, Durchmesser und QuerschnittsflaEche des Speichers muEssen "
                             "groESZer als 0 sein",
                             {name});
}

void TStandardspeicher2::initrechne(bool voll, void* daten) {
  // The tank's own label is its type; a tank without one keeps the label its
  // set-up gave it (the volume of a hot-water tank), so that the scheme does
  // not lose it after a run.
  const std::string typ = Kennung.Typ.str();
  if (!typ.empty()) m_beschriftung = AnzahlSpeicher >= 2 ? std::to_string(AnzahlSpeicher) + " x " + typ : typ;
  if (Kennung.Hersteller.str() != "Standard" && !voll) return;
  pruefeKonfiguration();

  TStdKomp::initrechne(voll, daten);
  if (voll) m_rechenfehler.clear();
  // Derived classes switch these on again after this call.
  Lanzenbetrieb = mitHeizstab = mitWT1 = mitTankWT = Tankladung = mitTankInTank = 0;
  Innentank.Rueckwaermung = 0;
  LetzteZeit = TSimZeit{};
  LetzteZeit.Zaehler = -100;

  Korrekturspeicher = {};
  mitKorrektur = {};
  Anschlusstabelle.Volumen = {};
  Anschlusstabelle.Eintrittstemperatur = {};
  Anschlusstabelle.Austrittstemperatur = {};
  UAAnschluesse = 0;
  for (int32_t i = 0; i < AnzahlAnschluesse; ++i) {
    Anschlusstabelle.Eintrittstemperatur[i] = startTemperatur;
    Anschlusstabelle.Austrittstemperatur[i] = startTemperatur;
    UAAnschluesse += Anschlusstabelle.Verlustkoeffizient[i];
  }

  // The dummies bound every search: nothing lies below -10000 °C or above
  // +10000 °C, and their shares are never counted.
  Schichtliste.Leere();
  Schichtliste.Anhaengen({1.0, -10000.0});
  Schichtliste.Anhaengen({0.4, startTemperatur});
  Schichtliste.Anhaengen({0.2, startTemperatur});
  Schichtliste.Anhaengen({0.4, startTemperatur});
  Schichtliste.Anhaengen({1.0, 10000.0});
  ZeigerZuruecksetzen();
  Mitteltemperatur = MitteltemperaturStart = startTemperatur;

  UAWand += UAAnschluesse;
  UAWandRel = UAWand / (Volumen * dichteWasser) / cpWasser * 60.0;
  Innentank.T1 = Innentank.T2 = Innentank.T3 = Innentank.T4 = startTemperatur;
  // Just below the round value, so that a layer of a whole multiple of the
  // nominal size is cut into that many even when the quotient rounds down.
  Nennschichtdicke = Modell_4_2 ? 0.009999999 : 0.049999999;
  Mischtoleranz = Modell_4_2 ? 1.0 : 5.0;
}

void TStandardspeicher2::nachrechne(int32_t wert) {
  Schichtliste.Leere();
  TStdKomp::nachrechne(wert);
}

double TStandardspeicher2::hoeheVolumen(bool zuHoehe, double wert) {
  const auto& h = Hoehentabelle.Hoehe;
  const auto& w = Hoehentabelle.Volumen;
  const double gesamt = w[5];
  const auto zwischen = [](double a0, double a1, double b0, double b1, double x) {
    return a1 == a0 ? b0 : b0 + (x - a0) * (b1 - b0) / (a1 - a0);
  };
  if (!zuHoehe) {
    if (wert >= 1.0) return 1.0;
    if (wert <= 0.0) return 0.0;
    size_t k = 0;
    while (k < 4 && wert > h[k + 1]) ++k;
    return zwischen(h[k], h[k + 1], w[k], w[k + 1], wert) / gesamt;
  }
  const double y = wert * gesamt;
  if (y >= gesamt) return 1.0;
  if (y <= 0.0) return 0.0;
  size_t k = 0;
  while (k < 4 && y > w[k + 1]) ++k;
  return zwischen(w[k], w[k + 1], h[k], h[k + 1], y);
}

double TStandardspeicher2::Verlustrate() const {
  double summe = UAWand + UADeckel;
  for (int32_t i = 0; i < std::min(AnzahlAnschluesse, MaxAnschluesse); ++i)
    summe += Anschlusstabelle.Verlustkoeffizient[i];
  return summe;
}

double TStandardspeicher2::Bereitschaftsverluste() const { return Verlustrate() * 45.0 * 24.0 * 3600.0; }

void TStandardspeicher2::RundeAuf50(double& wert) {
  const double hunderte = std::trunc(wert / 100.0);
  const double rest = std::nearbyint((wert / 100.0 - hunderte) * 100.0);
  const double ende = rest <= 24.0 ? 0.0 : (rest <= 74.0 ? 50.0 : 100.0);
  wert = hunderte * 100.0 + ende;
}

void TStandardspeicher2::setzeZylinder(double hDurchD, double daemmdicke, double daemmlambda) {
  const double v = Volumen;
  Durchmesser = hDurchD > 0 && v > 0 ? std::exp(std::log(4.0 * v / (hDurchD * std::numbers::pi)) / 3.0) : 0.0;
  Querschnittsflaeche = Durchmesser * Durchmesser * std::numbers::pi / 4.0;
  Hoehe = hDurchD * Durchmesser;
  const double lambdaDurchDicke = daemmdicke > 0 ? daemmlambda / daemmdicke : 0.0;
  UAWand = std::numbers::pi * Durchmesser * Hoehe * lambdaDurchDicke;
  UADeckel = lambdaDurchDicke * Querschnittsflaeche;
  const double je = v > 0 ? 1.0 / (v * dichteWasser) / cpWasser * 60.0 : 0.0;
  UAWandRel = UAWand * je;
  UADeckelRel = UADeckel * je;
}
