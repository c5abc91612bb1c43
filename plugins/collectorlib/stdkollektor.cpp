#include "plugins/collectorlib/stdkollektor.h"

#include <algorithm>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// The pictures of the manufacturer that draws its collectors itself, in the
// folder of the extra pictures.
constexpr const char* VentrixRoehrenbild = "Ventrix_Roehrenkollektor.bmp";
constexpr const char* VentrixFlachbild = "Ventrix_Flachkollektor.bmp";

}  // namespace

void TStdKollektor::RichteKollektorEin(bool voll, void* parameter, size_t groesse, const TKlassenzeile& zeile,
                                       const char* name, const char* typ) {
  m_verwaltung.Flag[1] = 0;
  m_verwaltung.Flag[3] = 0;
  Parameterblock = parameter;
  Kennung.Parametergroesse = static_cast<int32_t>(groesse);
  RegistriereSchrittzustand(&m_zustand, sizeof m_zustand);
  if (!voll) return;
  Kennung.Name = name;
  Kennung.Hersteller = "Standard";
  Kennung.Typ = typ;
  Kennung.Klassengruppe = zeile.Klassengruppe;
  Kennung.Klassenname = zeile.Klassenname;
  Kennung.Klassenindex = zeile.Zeile;
  Kennung.AnzahlUnterkomponenten = 0;
  Kennung.Auswaehlbar = 1;
  Kennung.Bibliotheksstatus = 1;
}

void TStdKollektor::setparams(TSatz) {}

void TStdKollektor::getparams(TSatz daten) {
  auto* satz = empfangeSatz<TKollektorabmessungen>(daten);
  if (satz == nullptr) return;
  TKollektorabmessungen& a = *satz;
  a.Bruttoflaeche = Kopf().Bruttoflaeche;
  a.Bezugsflaeche = Kopf().Bezugsflaeche;
}

void TStdKollektor::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  if (Kennung.Hersteller.str().find("Ventrix") != std::string::npos) {
    Kennung.AlternativesBild = 1;
    const bool roehre = Kennung.Klassenname.str().find("Troehre") != std::string::npos;
    Kennung.AlternativerBildname = roehre ? VentrixRoehrenbild : VentrixFlachbild;
  }
  TStdKomp::initpaint(ursprung, untenRechts, true);
}

bool TStdKollektor::isSelected(TPunkt, TAbstractKomp*&) { return false; }

void TStdKollektor::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  flag = true;
}

void TStdKollektor::getVerwaltungsrec(TVerwaltungsrec& rec) {
  TStdKomp::getVerwaltungsrec(rec);
  rec.Ordner = Pfade().Komponentenpfad + UnterOrdner().KollektorOrdner;
}

bool TStdKollektor::istDatenbankKomponente() { return true; }
bool TStdKollektor::hatProduktsuche() { return true; }
void TStdKollektor::getDatenbankName(std::string& name) { name = "CollectorRepository"; }

TAbstractKomp* TStdKollektor::waehleAusDatenbank(TAbstractKomp*, int32_t) {
  if (!Pfade().ProduktdatenbankOk) {
    MeldungsDialog(
        _("Keine Komponentenauswahl moEglich!") + "\r\n" + _("Die Datenbank konnte nicht initialsiert werden!"),
        mtError, mbOKOnly, 0, mbOK);
    return nullptr;
  }
  DebugMeldung("Kollektor: keine Produktauswahl vorhanden, es wird kein Kollektor gewaehlt");
  return nullptr;
}

int32_t TStdKollektor::ladeAusDatenbank(const std::string& produkt, const std::string& firma) {
  if (!produkt.empty() && !firma.empty())
    DebugMeldung("Kollektor: keine Produktdatenbank vorhanden, \"" + produkt + "\" von \"" + firma +
                 "\" wird nicht geladen");
  return 0;
}

TAbstractKomp* TStdKollektor::erzeugeKollektorAusProdukt(const TProdukt* produkt) {
  if (produkt != nullptr) DebugMeldung("Kollektor: keine Produktzuordnung vorhanden, es wird kein Kollektor erzeugt");
  return nullptr;
}

double TStdKollektor::GroessterVolumenstrom() const {
  if (m_rohrdaten == nullptr || m_rohrdaten->Durchfluss == nullptr) return 0.0;
  const TKollkreisDurchfluss& f = *m_rohrdaten->Durchfluss;
  return std::max({f.Volumenstrom1, f.Volumenstrom2, f.Volumenstrom3});
}

double TStdKollektor::Bruttoflaeche(TAbstractKomp* komponente) {
  const auto* kollektor = dynamic_cast<const TStdKollektor*>(komponente);
  return kollektor ? kollektor->Kopf().Bruttoflaeche : 0.0;
}

double TStdKollektor::Bezugsflaeche(TAbstractKomp* komponente) {
  const auto* kollektor = dynamic_cast<const TStdKollektor*>(komponente);
  return kollektor ? kollektor->Kopf().Bezugsflaeche : 0.0;
}
