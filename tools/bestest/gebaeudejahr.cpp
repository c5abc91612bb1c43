#include "tools/bestest/gebaeudejahr.h"

#include <cstring>
#include <iterator>

#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/buildinglib/raumverbund.h"
#include "tools/bestest/minutenjahr.h"

namespace {

TAbstractKomp* Raumverbundfabrik(const std::string& gruppe, const std::string& klasse) {
  if (gruppe == "Raumverbundmodelle" && klasse == "TRaumverbund") return new TRaumverbund;
  return nullptr;
}

}  // namespace

void RichteGebaeudeordnerEin(const std::string& programmordner, const std::string& arbeitsordner) {
  TPfade& pfade = Pfade();
  pfade.Programmpfad = programmordner;
  pfade.Binpfad = programmordner + "bin/";
  pfade.Temppfad = arbeitsordner;
}

void SetzeKonstantesProfil(TNutzungsprofil& p, double w) {
  // The record is packed: its values are reached by index.
  for (size_t i = 0; i < std::size(p.Werte); ++i) p.Werte[i] = w;
  std::memset(p.Kalender, 1, sizeof(p.Kalender));
  p.Name[0] = '\0';
}

TGebaeudeeigner::TGebaeudeeigner(const TWetterDaten& wetter) : m_wetter(wetter) {
  m_frueher = SetzeKomponentenFabrik(&Raumverbundfabrik);
  getKennungPtr()->Name = "Gebaeudeeigner";
  TKomponentenListe plaetze;
  plaetze.emplace_back(new TBuilding);
  plaetze.front()->init(true, "GebaEude", nullptr, this, 0, 0);
  plaetze.front()->setzedefaultwerte(0, nullptr);
  setUnterkomponenten(std::move(plaetze));
}

TGebaeudeeigner::~TGebaeudeeigner() {
  setUnterkomponenten({});
  SetzeKomponentenFabrik(m_frueher);
}

void TGebaeudeeigner::SetzeKonstanteNutzung(double tSoll, double gewinne, double lueftung) {
  Gebaeudeparameter& p = Parameter();
  SetzeKonstantesProfil(p.Profile[ProfilSolltemperatur], tSoll);
  SetzeKonstantesProfil(p.Profile[ProfilWaermequellen], gewinne);
  SetzeKonstantesProfil(p.Profile[ProfilLueftung], lueftung);
}

TBuilding& TGebaeudeeigner::Gebaeude() { return static_cast<TBuilding&>(*getUnterkomponenten().front()); }

std::vector<std::string> TGebaeudeeigner::Fehler() {
  std::vector<std::string> texte;
  TBuilding& b = Gebaeude();
  for (const TErrorRec& f : b.getFehlerliste()) texte.push_back(f.Meldung);
  for (int z = 0; z < b.Zonen(); ++z)
    for (const TErrorRec& f : b.Raumverbund(z)->getFehlerliste()) texte.push_back(f.Meldung);
  return texte;
}

double TGebaeudeeigner::Jahreswert(const std::string& kurzname) {
  for (const auto& e : Gebaeude().getErgrecListe())
    if (e->Kurzname.str() == kurzname) return e->Jahr;
  return 0.0;
}

void TGebaeudeeigner::Starte() {
  TBuilding& b = Gebaeude();
  bool bereit = true;
  b.vorausrechne(const_cast<TWetterDaten*>(&m_wetter), bereit, nullptr);
  m_start = Gebaeudestart{};
  m_start.HeizungMoeglich = 1;
  m_start.KuehlungMoeglich = 1;
  m_start.Luftkollektoren = Luftkollektoren ? 1 : 0;
  b.initrechne(false, &m_start);
  initrechne(true, nullptr);
  b.initrechne(true, &m_start);
  m_schritt = Gebaeudeschritt{};
}

void TGebaeudeeigner::Schritt(const TSimZeit& zeit, double tAussen) {
  Gebaeudeschritt& s = m_schritt;
  s.TAussen = tAussen;
  s.KuehlenErlaubt = KuehlenErlaubt ? 1 : 0;
  s.TKaltwasserVorlauf = TKaltwasser;
  s.THeizwasser = THeizwasser;
  s.TLuko = Luftkollektoren ? TLuko : tAussen;
  s.LukoVolumenstrom = Luftkollektoren ? LukoVolumenstrom : 0.0;
  Gebaeude().rechne(zeit, &s);
}

void TGebaeudeeigner::RechneJahr(int32_t vorlauftage, std::string* zeilen,
                                 const std::function<void(const TSimZeit&)>& nachSchritt) {
  Starte();
  TJahresergebnisse ergebnisse(*this, zeilen);
  RechneMinutenjahr(m_wetter, vorlauftage, [this](const TSimZeit& zeit, double tAussen) { Schritt(zeit, tAussen); },
                    [&](const TSimZeit& zeit) {
                      ergebnisse.Schritt(zeit);
                      if (nachSchritt) nachSchritt(zeit);
                    });
  ergebnisse.Ende();
  nachrechne(0);
}
