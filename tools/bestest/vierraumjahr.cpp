#include "tools/bestest/vierraumjahr.h"

#include "plugins/basis/wetterdaten.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "tools/bestest/gruppenjahr.h"
#include "tools/bestest/minutenjahr.h"

namespace {

constexpr int32_t Vorlauftage = 31;  // December
constexpr double THeizung = 20.0, TKuehlung = 26.0;  // [°C]
constexpr double TAuslegungSommer = 32.0;            // [°C]

// The rooms' windows: south (wall 1) and west (wall 2) [m²].
void fenster(const TXMLRaeume& raum, int wand, double flaeche) {
  TXMLFenster f = raum.Begrenzungsflaechen().Item(wand).Fenster();
  f.SetID("Zweifach");
  f.SetVerschattungsfaktor(1.0);
  f.SetFlaeche(flaeche);
  f.SetFlaecheInProz(false);
}

void baue(const Gebaeudedokument& d) {
  using namespace vierraum;
  d.Beton();
  d.Material("Daemmung", 0.04, 100.0, 1000.0);
  d.Konstruktion("Aussen", {{"Beton", 0.075}, {"Beton", 0.075}, {"Daemmung", 0.1}});
  d.Konstruktion("Innen", "Beton", 2, 0.06);
  d.Fenstertyp("Zweifach", 1.3, 60.0, 70.0);
  TXMLRaeume r[Raeume] = {d.Raum(Laenge, Breite, Hoehe, 2, "Aussen"), d.Raum(Laenge, Breite, Hoehe, 2, "Aussen"),
                          d.Raum(Laenge, Breite, Hoehe, 2, "Aussen"), d.Raum(Laenge, Breite, Hoehe, 2, "Aussen")};
  for (TXMLRaeume& raum : r) {
    raum.Begrenzungsflaechen().Item(0).SetEinbausituation(1);  // the floor on the ground
    raum.InnereLast().SetWert(Gewinne);
    raum.MechanischerLuftwechsel().SetWert(Luftwechsel / 3600.0);  // the document holds rates per second
    raum.MechanischerLuftwechsel().SetProfilID("999999");
  }
  // Wall 1 faces south, wall 2 west, wall 3 north, wall 4 east.
  Gebaeudedokument::Verbinde(r[0], 4, r[1], 2, "{tuer01}");
  Gebaeudedokument::Verbinde(r[2], 4, r[3], 2, "{wand23}");
  Gebaeudedokument::Verbinde(r[0], 3, r[2], 1, "{wand02}");
  Gebaeudedokument::Verbinde(r[1], 3, r[3], 1, "{wand13}");
  for (const auto& [raum, wand] : {std::pair{0, 4}, std::pair{1, 2}})
    r[raum].Begrenzungsflaechen().Item(wand).Verbindungswand().SetHatLuftaustausch(true);
  for (TXMLBegrenzungsflaechen f : {r[0].Begrenzungsflaechen().Item(4), r[1].Begrenzungsflaechen().Item(2),
                                    r[2].Begrenzungsflaechen().Item(4), r[3].Begrenzungsflaechen().Item(2),
                                    r[0].Begrenzungsflaechen().Item(3), r[2].Begrenzungsflaechen().Item(1),
                                    r[1].Begrenzungsflaechen().Item(3), r[3].Begrenzungsflaechen().Item(1)})
    f.SetKonstruktionsID("Innen");
  fenster(r[0], 1, 3.0);
  fenster(r[1], 1, 3.0);
  fenster(r[0], 2, 2.0);
  fenster(r[2], 2, 2.0);

  const TXMLEnergietechnik technik = d.Energietechnik();
  technik.Heizung().SetSolltemperatur(THeizung);
  technik.Heizung().Waermeverteilung().Radiatoren().SetSpezLeistung(60.0);
  technik.Kaelte().Solltemperatur().SetWert(TKuehlung);
  technik.Kaelte().Solltemperatur().SetIsKonstant(true);
  technik.Kaelte().Kaeltequelle().SplitGeraet().SetMaxSpezLeistung(40.0);
  technik.Lueftung().RLTAnlage().SetSommernachtlueftung(true);
}

}  // namespace

TVierraumgruppe::TVierraumgruppe(const TWetterDaten& wetter) : m_wetter(wetter) {
  getKennungPtr()->Name = "Vierraumgruppe";
  baue(m_dokument);
  m_parameter.Initialisieren();
  m_parameter.TDesignWinter = wetter.Normaussentemperatur;
  m_ausrichtungen.SetLocation(wetter);

  GebaeudeModulzustand().AnzahlDetailergebnisse = -1;
  GebaeudeModulzustand().Bilanzgruppen = true;
  TKomponentenListe plaetze;
  plaetze.emplace_back(new TRaumverbund);
  plaetze.front()->init(true, "", nullptr, this, 0, 0);
  ShortString<255> name("0");
  plaetze.front()->setparams(&name);
  setUnterkomponenten(std::move(plaetze));

  TRaumverbund& g = Gruppe();
  g.setEinstrahlungsliste(&m_ausrichtungen);
  g.setProfile(&m_profile);
  g.setPCMListe(&m_pcm);
  g.Raumverbundknoten = m_dokument.Raumverbund();
  g.Technikknoten = m_dokument.Energietechnik();
  g.Datensatzknoten = m_dokument.Datensaetze();
  m_start.Parameter = &m_parameter;
  m_start.Summenlueftung = 1;
  m_start.TAuslegungSommer = TAuslegungSommer;
}

TRaumverbund& TVierraumgruppe::Gruppe() { return static_cast<TRaumverbund&>(*getUnterkomponenten().front()); }

std::vector<std::string> TVierraumgruppe::Fehler() {
  std::vector<std::string> texte;
  for (const TErrorRec& f : Gruppe().getFehlerliste()) texte.push_back(f.Meldung);
  return texte;
}

void TVierraumgruppe::RechneJahr() {
  TRaumverbund& g = Gruppe();
  initrechne(true, nullptr);
  g.initrechne(true, &m_start);
  TJahresergebnisse ergebnisse(*this);

  TRaumverbundSchritt schritt;
  schritt.THeizungSoll = THeizung;
  const auto vorgaben = [&](const TSimZeit& zeit) {
    const bool heizperiode = zeit.Monat >= 10 || zeit.Monat <= 4;
    const bool tag = zeit.Stunde >= 6 && zeit.Stunde < 22;
    schritt.Heizperiode = schritt.HeizungAn = heizperiode ? 1 : 0;
    schritt.Kuehlperiode = heizperiode ? 0 : 1;
    schritt.TZuluft = schritt.TAussen;
    schritt.FaktorGewinne = tag ? 1.0 : 0.2;
    schritt.FaktorLueftung = tag ? vierraum::Luftwechsel / 3600.0 : 0.0;
  };
  RechneGruppenjahr(g, m_ausrichtungen, m_profile, m_wetter, schritt, Vorlauftage, vorgaben,
                    [&](const TSimZeit& zeit) { ergebnisse.Schritt(zeit); });
  ergebnisse.Ende();
  nachrechne(0);
}
