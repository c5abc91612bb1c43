// The evaluation of the large system B after a run: the 69-value energy
// balance and its schema, the balance check, the key figures and the
// annual summary.
#include "foundation/kern/fehler.h"

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/einsparung.h"
#include "plugins/largeplantlib/saorvatb.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/satypa.h"

namespace {

// The scheme numbers of the built system-type table whose preparer the
// energy-flow templates show: one hot-water store, preheating, two stores.
constexpr uint8_t NummerC3 = 43, NummerC2 = 44, NummerC1 = 45;
// A relative difference where nothing came in.
constexpr double OhneEnergieEin = 9999.0;

// The preparer's place, empty or missing: none.
TAbstractKomp* Bereiterteil(TAbstractKomp& bereiter, size_t index) {
  const TKomponentenListe& p = bereiter.getUnterkomponenten();
  return index < p.size() ? p[index].get() : nullptr;
}

}  // namespace

// Every value is a child's annual result or the system's own; a child
// without the record raises before anything is handed back.
void TSAOrvatB::fuelleEnergiebilanz(TEnergiebilanz& w) {
  if (!vollstaendig())
    throw QuelException(FehlerDatenBeschaedigt, Kennung.Name.str() + ": ein Platz der Anlage ist leer");
  FuelleKollektorbilanz(kollfeld, w);
  w[6] = JahreswertVon(kollfeld, "kollektorfelder1", "E-KK");
  w[3] = w[4] + w[5] + w[6];
  w[7] = Jahreswert(*pufferspeicher, NameMitDetail(*pufferspeicher, "WV-SP"));
  TAbstractKomp* kesselteil = findeKomponente("Kessel");
  w[9] = JahreswertVon(kesselteil, "Kessel", "PE-WaErmeerzeuger");
  w[32] = JahreswertVon(kesselteil, "Kessel", "E-Kess");
  w[29] = Jahreswert(*wwverbraucher, "E-TWW");
  w[31] = Jahreswert(*wwverbraucher, "E-Zirk");
  const double solar = m_ergrecs[ErgSolarWW]->Jahr;
  switch (AnlagentypNummer(Kennung.Typ.str())) {
    case NummerC1:
      w[25] = JahreswertVon(Bereiterteil(*wwbereiter, 0), "externerWT", KomponentenBezeichnung("E-WT", "WW", 0));
      w[26] = JahreswertVon(Bereiterteil(*wwbereiter, 2), "WWsporvat", "WV-SP");
      w[27] = solar;
      w[30] = JahreswertVon(Bereiterteil(*wwbereiter, 1), "WWsporvat", KomponentenBezeichnung("WV-SP", "S", 0));
      break;
    case NummerC2:
    case NummerC3:
      w[28] = solar;
      w[30] = JahreswertVon(Bereiterteil(*wwbereiter, 1), "WWsporvat", "WV-SP");
      break;
    default:
      break;
  }
}

void TSAOrvatB::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  TPufferschemaregel regel;
  regel.Zirkulation = 32;
  regel.Warmwasser = 30;
  regel.Heizkreise = false;
  PfeilregelPufferanlage(schema, werte, 0, regel);
}

// Every store of the tree counts: the buffer's ("P"), the preparer's plain
// one and its solar stage ("S"); the circulation leaves the system too,
// and with `mitHeizkreis` the heat of the heating circuit.
void PruefeBereiteranlagenbilanz(TAbstractKomp& anlage, void* daten, bool mitHeizkreis) {
  PruefeAnlagenbilanz(anlage, daten, [mitHeizkreis](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    satz.Einstrahlung = wert("G Bezug, Versch.");
    satz.Kollektorkreiswaerme = wert("E-KK");
    satz.Solarwaerme = wert("E Solar WW");
    satz.Kesselwaerme = wert("E-Kess");
    satz.PrimaerenergieErzeuger = wert("PE-WaErmeerzeuger");
    satz.WWVorwaermung = wert("E-WW Vorg.");
    satz.WWEnergie = wert("E-TWW");
    satz.Zirkulation = wert("E-Zirk");
    if (mitHeizkreis) satz.Heizkreisenergie = wert("E-HK HT") + wert("E-HK NT");
    const char* details[] = {"", "P", "S"};
    for (size_t i = 0; i < 3; ++i) {
      satz.Speicherverluste[i] = wert(KomponentenBezeichnung("WV-SP", details[i], 0));
      satz.Inhaltsaenderung[i] = wert(KomponentenBezeichnung("E-SP Inhalt", details[i], 0));
    }
    satz.Kollektornutzungsgrad = wert("Nutz Koll");
    satz.Systemnutzungsgrad = wert("Nutzungsgrad");
    satz.Deckungsanteil = wert("Deckung WW");
    SchliesseSpeicherbilanz(satz);
    if (satz.EnergieEin == 0.0) satz.RelativeDifferenz = OhneEnergieEin;
  });
}

void TSAOrvatB::bilanzpruefen(void* daten) { PruefeBereiteranlagenbilanz(*this, daten, false); }

void TSAOrvatB::getKennzahlen(TKennzahlen& kennzahlen) {
  Bilanzpruefsatz satz{};
  bilanzpruefen(&satz);
  const double einstrahlung = satz.Einstrahlung, feld = satz.Kollektorkreiswaerme;
  const double summe = feld + satz.Kesselwaerme + satz.Heizstabenergie;
  kennzahlen.Nutzungsgrad = einstrahlung != 0.0 ? feld / einstrahlung : 0.0;
  kennzahlen.DeckungWW = kennzahlen.DeckungGes = summe != 0.0 ? feld / summe : 0.0;
}

void TSAOrvatB::getmaininfo(TMainInfo& info) {
  const auto quotient = [this](size_t i, double& ziel) {
    const Ergrec& e = *m_ergrecs[i];
    if (e.Jahr2 > 0.0) ziel = e.Jahr / e.Jahr2;
  };
  quotient(ErgDeckungWW, info.DeckungWW);
  quotient(ErgNutzungsgrad, info.Nutzungsgrad);
  info.ESolarWW = m_ergrecs[ErgSolarWW]->Jahr;
  for (TAbstractKomp* kind : {Wetterkomponente, wwverbraucher, kollfeld, pufferspeicher, wwbereiter})
    if (kind != nullptr) kind->getmaininfo(info);
  // The preparer's boiler saves the fuel: its first result is the saving,
  // counted from the preparer's solar heat.
  if (wwbereiter != nullptr && !wwbereiter->getErgrecListe().empty())
    TrageEinsparungEin(info, *wwbereiter->getErgrecListe().front(), info.Brennstoff, info.ESolarWW,
                       Einsparungsheizwert(Systemdatenblock(), info.Brennstoff), Systemdatenblock());
  info.TrennungWW_hzg_nichtmgl = false;
  info.Heizungohne = true;
  info.PufferSpohne = false;
  info.WWSp2ohne =
      wwbereiter == nullptr || Grossbuchstaben(wwbereiter->getKennungPtr()->Klassenname.str()) !=
                                   Grossbuchstaben(SAOrvatBZweiSpeicher);
  info.SBTyp = 0.0;
  info.Nachheizungohne = false;
  info.WWBereitschaftsspeicherohne = false;
  TStdSA::getmaininfo(info);
}
