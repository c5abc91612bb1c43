// The manufacturer's buffer-store system after a run and towards the user:
// the annual summary, the balance check, the quick design and the report.
#include "foundation/anlagen/assistentdaten.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/saseravon1.h"
#include "plugins/plantlib/satypa.h"

void TSASeravon1::getmaininfo(TMainInfo& info) {
  PufferergebnisseInMainInfo(m_ergrecs, info, m_brennstoff, Systemdatenblock());
  const Ergrec& deckungWW = *m_ergrecs[SeravonErgDeckungWW];
  if (deckungWW.Jahr2 > 0.0) info.DeckungWW = deckungWW.Jahr / deckungWW.Jahr2;
  info.Brennstoff = m_brennstoff;
  for (TAbstractKomp* kind :
       {Wetterkomponente, verbraucher, heizwaerme, heizkreis, kollfeld, pufferspeicher, kessel, wwbereiter})
    if (kind != nullptr) kind->getmaininfo(info);
  info.TrennungWW_hzg_nichtmgl = false;
  info.DeckungBezogenAufWW = true;
  info.Heizungohne = false;
  info.PufferSpohne = false;
  info.WWSp2ohne = true;
  info.SBTyp = 0.0;
  info.Nachheizungohne = false;
  info.WWBereitschaftsspeicherohne = false;
  TStdSA::getmaininfo(info);
}

// In came the field's heat and the boiler's less what the tanks kept; out
// went the hot water, the circulation, the heating circuits' heat and the
// losses of the buffer ("P") and of the heater's tank.
void TSASeravon1::bilanzpruefen(void* daten) {
  PruefePufferbilanz(
      *this, [](const TBilanzwert& wert) { return wert("G Bezug, Versch."); }, m_brennstoff, daten, "E-KK");
}

void TSASeravon1::TSSchnellauslegung(int32_t modus, void* daten) {
  if (modus != 1 || daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  SchnellauslegungHeizungMerkmale(*this, kessel, 0, assi);
  Schnellauslegungen({Wetterkomponente, verbraucher}, 1, daten);
}

void TSASeravon1::SchreibeBericht(pugi::xml_node& bericht) {
  SchreibeTypABericht(Kennung,
                      _("Solare GrosZanlage nach Seravon-Standard, bestehend aus Low-Flow-Solaranlage, "
                        "Pufferspeicher und Schichtenspeicher mit paralleler Nachheizung auf den Pufferspeicher und "
                        "Solarvorlaufumlenkung zur temperaturoptimierten Solarladung."),
                      bericht);
}
