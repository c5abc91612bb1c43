// The variant window's component exchange: copy, paste and exchange from
// the scheme's popup, and the replacement a component dialog asks for.
#include <QAction>

#include "app/fenster/dateiwahl.h"
#include "app/fenster/hauptfenster/programmwerte.h"
#include "app/fenster/variantenfenster/varform.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/zwischenablage.h"
#include "app/projekte/komponentenaustausch.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"

namespace {

void zeigeFehler(const std::exception& fehler) { MeldungsDialog(fehler.what(), mtInformation, mbOKOnly, 0, mbOK); }

// The owner puts `neu` in the component's place; a component it does not
// take is freed. True when it took it.
bool setzeEin(TAbstractKomp*& komponente, TAbstractKomp* neu) {
  // The owner's pointer to the old component is the handle for the exchange. A component without
  // an owner stays in place, so `neu` is freed below and the call returns false.
  TAbstractKomp* besitzer = komponente->getmyowner();
  if (besitzer != nullptr) besitzer->ersetzeKomponente(komponente, neu);
  // Success shows only in the caller's pointer, which has to name `neu` after the owner's call.
  // Both callers therefore pass their own variable by reference and must not use `neu` again after
  // false.
  if (komponente == neu) return true;
  GibKomponenteFrei(neu);
  return false;
}

}  // namespace

void TVarForm::KopierenKompClick() {
  if (m_ausgewaehlt == nullptr) return;
  try {
    KopiereKomponente(*m_ausgewaehlt, Zwischenablagedatei(), Zwischenablage());
    if (!Pfade().Qualitaetsmodus) return;
    // Outside quality mode the copy ends with the clipboard. A cancelled file choice leaves
    // `datei` empty and the clipboard copy as it is.
    const std::optional<std::string> datei =
        WaehleSpeicherdatei(this, "SaveDialog1", _("Speichern unter"),
                            Pfade().Komponentenpfad + UnterOrdner().KombispeicherOrdner + "*.Kom", "*.Kom");
    if (datei) SpeichereKomponentendatei(*m_ausgewaehlt, *datei);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
}

void TVarForm::EinfuegenKompClick() {
  if (m_ausgewaehlt == nullptr || Anlage() == nullptr) return;
  TKomponentenAustausch austausch(Zwischenablagedatei(), m_ausgewaehlt);
  // With no file to paste from, the method ends before anything changes, and the selection stays
  // too.
  if (austausch.Datei.empty()) return;
  bool eingefuegt = false;
  try {
    // An empty result is no failure: it means no new system has to be set. Only a QuelException
    // leaves `eingefuegt` false.
    TKomponentenPlatz neu = austausch.Einfuegen(KomponentenFabrik(), m_variante.Fenster());
    // A new system takes the old one's place, which frees it.
    if (neu) m_variante.SetzeAnlage(neu.release());
    eingefuegt = true;
  } catch (const QuelException& fehler) {
    zeigeFehler(fehler);
  }
  // Cleared before the redraw, after a failure too, because the selected component may have been
  // freed with the old system.
  m_ausgewaehlt = nullptr;
  if (eingefuegt) {
    SetzeGeaendert(true);
    m_variante.SetzeErgebnisseGueltig(false);
    m_variante.PruefeRechenbereit();
  }
  ZeichneAnlageNeu();
  AktualisiereAnlagenansicht();
}

void TVarForm::AuswaehlenKompClick() {
  TAbstractKomp* anlage = Anlage();
  if (m_ausgewaehlt == nullptr || anlage == nullptr) return;
  bool ersetzt = false;
  try {
    if (m_ausgewaehlt->istDatenbankKomponente()) {
      // A null result means nothing was chosen. Otherwise setzeEin either places the new component
      // or frees it.
      if (TAbstractKomp* neu = m_ausgewaehlt->waehleAusDatenbank(anlage, 1)) ersetzt = setzeEin(m_ausgewaehlt, neu);
    } else {
      TKomponentenAustausch austausch(m_ausgewaehlt);
      ersetzt = austausch.AusDateiErsetzen();
    }
  } catch (const QuelException& fehler) {
    zeigeFehler(fehler);
  }
  m_ausgewaehlt = nullptr;
  if (ersetzt) {
    m_variante.SetzeErgebnisseGueltig(false);
    SetzeGeaendert(true);
    m_variante.PruefeRechenbereit();
  }
  ZeichneAnlageNeu();
  AktualisiereAnlagenansicht();
}

void TVarForm::ErsetzeNachDialog(TAbstractKomp*& komponente, int32_t& code) {
  bool ersetzt = false;
  // ZeigeKomponentenDialog comes here with a code from 4000 up. `komponente` is a reference, so
  // the caller goes on with the new component after an exchange.
  if (komponente->getmyowner() != nullptr) {
    if (komponente->istDatenbankKomponente()) {
      if (TAbstractKomp* neu = komponente->waehleAusDatenbank(WurzelKomponente(komponente), 1))
        ersetzt = setzeEin(komponente, neu);
    } else {
      const std::string datei = WaehleBibliotheksdatei(*komponente, Bibliotheksfilter(*komponente));
      if (TKomponentenAustausch::DateiVorhanden(datei)) {
        // The old pointer is kept only to compare addresses; the object behind it is not touched
        // after the exchange.
        TAbstractKomp* vorher = komponente;
        komponente->getmyowner()->ersetzeAusDateiMitMeldung(komponente, datei, true);
        ersetzt = komponente != vorher;
      }
    }
  }
  // Takes the replacement out of the code but keeps its last three digits. A cancelled 4050
  // becomes 50: no change is recorded, yet the step 50 still reaches the caller.
  if (!ersetzt) code -= 4000;
}
