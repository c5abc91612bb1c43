// The boiler as a component: identity and results, defaults, the exchange
// ids, the fuel kept in step with the fuels database, the conversion of
// older stored blocks and the product-database entry points.
#include "plugins/storagelib/brenner_mod.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "foundation/brennstoffe/brennstoffdatenbank.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/produktdialog.h"
#include "foundation/produkte/produktdatenbank.h"
#include "plugins/basis/brennstoffabruf.h"
#include "plugins/basis/brennstoffauswahl.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/storagelib/kesseldbkonfig.h"
#include "plugins/storagelib/kesselzuordnung.h"

namespace {

constexpr int32_t Klassenindex = 27;  // row of storagelib's class table
// Shared by the product dialog, the direct load by name and getDatenbankName, so that all three
// speak of the same repository.
constexpr const char* Kesselrepository = "BoilerRepository";
// The product selection of boilers with their product editor, registered by
// the storage plug-in's dialog library.

// Exchange ids of the boiler besides those of the system base (wetterdaten.h).
constexpr uint8_t DatenIdBrennstoff = 4;      // get: the fuel record
// Get and set ids are tested in separate methods, so a number may mean different things in each: 6
// as a get id is the nominal power, as a set id the heating-value basis.
constexpr uint8_t DatenIdNennleistung = 6;    // get: Nennleistung into the double at byte 32
constexpr uint8_t DatenIdSetzeLeistung = 8;   // set: Nennleistung
constexpr uint8_t DatenIdBrennstoffGuid = 9;  // set: the fuel of a GUID
constexpr size_t NennleistungImAntwortsatz = 32;

constexpr int32_t BenachrichtigungBrennstoffe = 4;  // the fuels database changed

// Formats from which the parameter block holds the fuel record itself.
constexpr int32_t VersionMitBrennstoffsatz = 1011;
// The block is packed and Nachheizungstyp follows the fuel record directly at byte 2861, so this
// is 494 + 2367 = 2861. A stored block of 2861 bytes holds the whole record, one of 2860 does not.
constexpr int32_t BrennstoffEnde =
    static_cast<int32_t>(offsetof(TBrennerParameter, Brennstoff) + sizeof(TBrennstoffRecord));

// The position is the Nachheizungstyp saved in component files, so the order must stay as it is
// and new names go at the end. The size has to grow with them.
constexpr std::array<const char*, 14> Nachheizungsnamen = {"Standardkessel",
                                                           "Waermepumpe",
                                                           "Durchlauferhitzer",
                                                           "Gaskessel",
                                                           "Gasbrennwertkessel",
                                                           "Gastherme",
                                                           "Oelkessel",
                                                           "Oelbrennwertkessel",
                                                           "Oeltherme",
                                                           "Holzkessel",
                                                           "Festbrennstoffkessel",
                                                           "Pelletkessel",
                                                           "Fernwaerme",
                                                           "BHKW"};

}  // namespace

const char* Nachheizungsname(uint8_t typ) {
  // typ is unsigned, so one comparison covers its whole range: 13 gives "BHKW", 14 and 255 the
  // general word. The texts are literals, so the pointer stays valid and the caller must not free
  // it.
  return typ < Nachheizungsnamen.size() ? Nachheizungsnamen[typ] : "Nachheizung";
}

// The flags are tested in a fixed order and the first one set wins: a block with both Einstufig
// and Modulierend set counts as single-stage. Keine is the answer when all three are 0.
Tbrenner_mod::TBrennerart Tbrenner_mod::Brennerart() const {
  if (Parameter.Einstufig) return TBrennerart::Einstufig;
  if (Parameter.Zweistufig) return TBrennerart::Zweistufig;
  if (Parameter.Modulierend) return TBrennerart::Modulierend;
  return TBrennerart::Keine;
}

// The name passed in is ignored; the base gets the translated "Zusatzheizung" instead.
void Tbrenner_mod::init(bool voll, const std::string&, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                        int32_t y) {
  TStdKomp::init(voll, _("Zusatzheizung"), fenster, owner, x, y);
  Parameterblock = &Parameter;
  Kennung.Parametergroesse = sizeof Parameter;
  // Each index returned here is kept in its own member, because the index is the only handle this
  // class holds on the result. The registration stands before the check of voll, so both forms of
  // init have the results.
  m_ergKessel =
      fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Vom Kessel abgegebene Energie"), N_("E-Kess"), 200);
  m_ergPrimaer =
      fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("PrimaErenergieaEquivalent"), N_("PE-WaErmeerzeuger"), 0);
  // Names, kind and unit follow the fuel at initrechne.
  m_ergBrennstoff =
      fuegeErgebnisHinzu(m_ergrecs, 6, ErgrecImmerAusgeben, N_("siehe Initrechne"), N_("siehe Initrechne"), 0);
  m_ergVolumenstrom = fuegeErgebnisHinzu(m_ergrecs, 6, ErgrecNichtAusgeben, _("Volumenstrom"), N_("Vp-Kess"), 0);
  m_ergRuecklauf = fuegeErgebnisHinzu(m_ergrecs, 0, ErgrecNichtAusgeben, _("RuEcklauftemperatur"), N_("T-Kess RL"), 0);
  m_ergVorlauf = fuegeErgebnisHinzu(m_ergrecs, 0, ErgrecNichtAusgeben, _("Vorlauftemperatur"), N_("T-Kess VL"), 0);
  // What the water content takes up (the burner's heat less the heat handed
  // on), so that the balance closes with the burner's heat as the supply.
  m_ergInhalt = fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("AEnderung des Energieinhaltes"),
                                   N_("E-Kess Inhalt"), 203);
  // Without voll the identity in Kennung keeps what the base left there; only the size of the
  // parameter block has been set.
  if (!voll) return;
  Kennung.Name = _("Zusatzheizung");
  Kennung.Hersteller = "";
  Kennung.Typ = "";
  // Group and class name are the same pair of strings that erzeugeAusProdukt passes to
  // ErzeugeKomponente; change them together.
  Kennung.Klassengruppe = "Kessel";
  Kennung.Klassenname = "Tbrenner_mod";
  Kennung.Klassenindex = Klassenindex;
  Kennung.AnzahlUnterkomponenten = 0;
  Kennung.Auswaehlbar = 1;
  Kennung.Bibliotheksstatus = 1;
}

void Tbrenner_mod::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  TBrennerParameter& p = Parameter;
  // Clears the block first, so fields not named below start at 0: Einstufig and Zweistufig stay
  // off, which leaves Modulierend as the only burner kind, and Nachheizungstyp 0 is
  // "Standardkessel".
  p = TBrennerParameter{};
  p.Nennleistung = 10000.0;
  p.Reserve1 = 0.9;
  p.NutzungsgradSommer = 0.5;
  p.NennSpreizung = 30.0;
  // The low stage gives half the power at half the spread, so both stages ask for the same flow:
  // 5000 W / (4180 × 15 K) and 10000 W / (4180 × 30 K) are both about 0.08 kg/s.
  p.SpreizungErsteStufe = 15.0;
  p.LeistungErsteStufe = 0.5;
  p.MaxSpreizung = 40.0;
  p.MinSpreizung = 5.0;
  // With the limits of 40 and 60 °C below, the efficiency runs linearly from 1.0 down to 0.8; a
  // return of 50 °C gives 0.9.
  p.EtaRuecklaufTHigh = 0.8;
  p.EtaRuecklaufTLow = 1.0;
  p.TLowRuecklauf = 40.0;
  p.THighRuecklauf = 60.0;
  p.TMinRuecklauf = 40.0;
  p.LeistungSpezifisch = 1;
  p.Modulierend = 1;
  // The reset left all 365 days at 0, which means out of operation, so each day has to be switched
  // on explicitly.
  std::fill(std::begin(p.Betriebstage), std::end(p.Betriebstage), uint8_t{1});
  // The set for the upper heating value starts with the same figures as the lower one; they are
  // not converted by the ratio of the two heating values.
  p.NutzungsgradSommer_HO = 0.5;
  p.EtaRuecklaufTLow_HO = 1.0;
  p.EtaRuecklaufTHigh_HO = 0.8;
  HoleBrennstoffNachIndex(0, p.Brennstoff);
  // The basis lies outside the parameter block, so the reset above does not reach it.
  BezugHeizwert = true;
}

void Tbrenner_mod::setparams(TSatz daten) {
  const auto* bild = empfangeSatz<TAlternativesBild>(daten);
  if (bild != nullptr && bild->Flag == 1) TStdKomp::setparams(daten);
}

void Tbrenner_mod::geturkompdata(uint8_t id, void* daten) {
  if (daten != nullptr) {
    if (id == DatenIdBrennstoff) {
      // Copies the whole record of 2367 bytes, so the caller's buffer must be at least that large.
      std::memcpy(daten, &Parameter.Brennstoff, sizeof Parameter.Brennstoff);
    } else if (id == DatenIdReferenzbrennstoff) {
      // The byte is input as well as output: it is only ever raised from 0 to 1, so a difference
      // already noted survives and saves the comparison. The caller must therefore set it to a
      // defined value beforehand.
      uint8_t& weichtAb = *static_cast<uint8_t*>(daten);
      if (weichtAb == 0) {
        try {
          if (TBrennstoffVergleich(Parameter.Brennstoff).weichtAb()) weichtAb = 1;
        } catch (const QuelException& e) {
          // Without a readable fuels database nothing can differ from it.
          DebugMeldung(std::string("Kesselbrennstoff nicht verglichen: ") + e.what());
        }
      }
    } else if (id == DatenIdNennleistung) {
      // Touches bytes 32 to 39 only, so the caller's record needs at least 40 bytes. memcpy makes
      // no demand on the alignment of that place.
      std::memcpy(static_cast<uint8_t*>(daten) + NennleistungImAntwortsatz, &Parameter.Nennleistung,
                  sizeof Parameter.Nennleistung);
    }
  }
  // Reached for every id and also for a null daten, since the checks above guard this class's part
  // alone.
  TStdKomp::geturkompdata(id, daten);
}

void Tbrenner_mod::seturkompdata(uint8_t id, void* daten) {
  TStdKomp::seturkompdata(id, daten);
  if (daten == nullptr) return;
  if (id == DatenIdBrennwertbezug) {
    // Any byte other than 0 selects the lower heating value, not just 1.
    BezugHeizwert = *static_cast<const uint8_t*>(daten) != 0;
  } else if (id == DatenIdSetzeLeistung) {
    // LeistungSpezifisch is left alone; while it is set, the power follows the system's demand and
    // not this value.
    std::memcpy(&Parameter.Nennleistung, daten, sizeof Parameter.Nennleistung);
  } else if (id == DatenIdBrennstoffGuid) {
    try {
      HoleBrennstoffNachGuid(static_cast<const ShortString<255>*>(daten)->str(), Parameter.Brennstoff);
    } catch (const QuelException& e) {
      // The caller gets no sign of the failure; it appears in the debug log only.
      DebugMeldung(std::string("Kesselbrennstoff nicht geholt: ") + e.what());
    }
  }
}

void Tbrenner_mod::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  // Must follow the base call, which receives the same flag and could otherwise overrule it.
  flag = true;
}

void Tbrenner_mod::TSSchnellauslegung(int32_t modus, void*) {
  if (modus == 2) DebugMeldung("Tbrenner_mod: der Auslegungssatz enthaelt keine Betriebstage des Kessels");
}

void Tbrenner_mod::benachrichtige(int32_t art) {
  TStdKomp::benachrichtige(art);
  if (art != BenachrichtigungBrennstoffe) return;
  try {
    // The boiler carries its own copy of the fuel, so a change in the database reaches it only
    // through this comparison. The database fuel is dereferenced only after weichtAb has answered
    // true. If the comparison itself throws, the transfer is not reached and the stored fuel
    // stays.
    const TBrennstoffVergleich vergleich(Parameter.Brennstoff);
    if (vergleich.weichtAb()) UebertrageBrennstoff(*vergleich.Datenbankbrennstoff(), Parameter.Brennstoff);
  } catch (const QuelException& e) {
    DebugMeldung(std::string("Kesselbrennstoff nicht aktualisiert: ") + e.what());
  }
}

void Tbrenner_mod::getVerwaltungsrec(TVerwaltungsrec& rec) {
  TStdKomp::getVerwaltungsrec(rec);
  rec.Ordner = Pfade().Komponentenpfad + UnterOrdner().KesselOrdner;
}

// Two tests decide about the fuel: format 1010 takes it from the index even at full size, while
// format 1011 with 2861 bytes or more keeps the stored record.
void Tbrenner_mod::konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) {
  TStdKomp::konvertieren(wert, gespeicherteGroesse, puffer);
  // The base copied the stored bytes that fit, the old fuel index among
  // them. Older formats kept only that index; a block that ends inside the
  // fuel record holds no usable fuel either.
  if (Kennung.Version < VersionMitBrennstoffsatz || gespeicherteGroesse < BrennstoffEnde)
    HoleBrennstoffNachIndex(Parameter.AlterBrennstoffIndex, Parameter.Brennstoff);
  TBrennstoffRecord& b = Parameter.Brennstoff;
  // Runs after the fuel is settled, so it covers a stored record as well as one fetched by index.
  // With 0 left here, a run on the upper heating value would have no divisor for the fuel amount.
  if (b.Brennwert == 0.0) b.Brennwert = b.Heizwert;
}

void Tbrenner_mod::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("TDlgBrenner_mod", *this, code, daten);
}

bool Tbrenner_mod::istDatenbankKomponente() { return true; }
bool Tbrenner_mod::hatProduktsuche() { return true; }

void Tbrenner_mod::getDatenbankName(std::string& name) { name = Kesselrepository; }

TAbstractKomp* Tbrenner_mod::waehleAusDatenbank(TAbstractKomp* wurzel, int32_t modus) {
  if (!ProduktdatenbankBereit()) return nullptr;
  try {
    TBoilerDBDialogConfig konfiguration;
    // The filter has to be in the configuration before the dialog opens; without a root component
    // the selection is not narrowed by the system.
    if (wurzel != nullptr) wurzel->setDatabaseFilterForBoilers(konfiguration);
    std::unique_ptr<TRepository> repository = HoleRepository(Pfade().Datenbank, Kesselrepository);
    const std::shared_ptr<TProdukt> produkt =
        WaehleProdukt(*this, *repository, konfiguration, modus, "TBoilerDialogBuilder");
    // The repository is still needed after the dialog closes, because the mapping reads from it;
    // it lives until this block ends.
    return produkt ? erzeugeAusProdukt(produkt.get(), *repository) : nullptr;
  } catch (const std::exception& fehler) {
    // The user is waiting at a dialog here, so the error is shown, whereas ladeAusDatenbank only
    // logs it. Errors raised while the new boiler is being filled arrive here too.
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return nullptr;
  }
}

int32_t Tbrenner_mod::ladeAusDatenbank(const std::string& produkt, const std::string& firma) {
  // hatProduktsuche is virtual, so a derived class that answers false turns this way of loading
  // off as well.
  if (!hatProduktsuche() || produkt.empty() || firma.empty()) return 0;
  try {
    std::unique_ptr<TRepository> repository = HoleRepository(Pfade().Datenbank, Kesselrepository);
    const std::shared_ptr<TProdukt> gefunden = repository->GetProductByNameAndCompanyName(produkt, firma);
    if (!gefunden) return 0;
    // Writes into this component itself, unlike erzeugeAusProdukt, which leaves this one unchanged
    // and fills a new one.
    TBoilerMapping::MapProduct(*gefunden, *repository, *this);
    return 1;
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("Kessel: ") + fehler.what());
    // The answer is the same 0 as for a product not found; only the log tells the two apart.
    return 0;
  }
}

TAbstractKomp* Tbrenner_mod::erzeugeAusProdukt(const TProdukt* produkt, TRepository& repository) {
  if (produkt == nullptr) return nullptr;
  TAbstractKomp* neu = ErzeugeKomponente("Kessel", "Tbrenner_mod");
  if (neu == nullptr) return nullptr;
  // Owned by this boiler's owner, which puts it in this one's place: the
  // new component outlives the old one.
  neu->init(true, "", nullptr, getmyowner(), 0, 0);
  // Has to come after init, whose full form empties Hersteller and Typ and sets the name, and
  // would overwrite whatever the product had put there.
  TBoilerMapping::MapProduct(*produkt, repository, *neu);
  return neu;
}
