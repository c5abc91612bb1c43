#include "foundation/ui/numedit.h"

#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/ui/neditbasis.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/signalton.h"

Tnumedit::Tnumedit(QWidget* eltern) : QLineEdit(eltern) {
  ErmittleDatumsReihenfolge();
  setMaxLength(m_gesamt);
}

void Tnumedit::setWert(double wert) { SetzeTextGanz(*this, ZahlMitTausendern(m_gesamt, m_nachkomma, wert), m_gesamt); }

double Tnumedit::getWert() const {
  double wert = 0.0;
  int fehler = 0;
  LiesZahlLokal(StdText(text()), wert, fehler);
  return fehler == 0 ? wert : 0.0;
}

void Tnumedit::SetaMin(const std::string& text) {
  m_minimumText = text;
  m_minimum = 0.0;
  LiesZahlAnfang(text, m_minimum);
}

void Tnumedit::SetaMax(const std::string& text) {
  m_maximumText = text;
  m_maximum = 0.0;
  LiesZahlAnfang(text, m_maximum);
}

void Tnumedit::SetaGesamt(int gesamt) {
  m_gesamt = gesamt;
  setMaxLength(gesamt);
}

bool Tnumedit::PruefeNumedit() {
  if (SelbstVerborgen(*this)) return true;
  double wert = 0.0;
  int fehler = 0;
  LiesZahlLokal(StdText(text()), wert, fehler);
  if (fehler != 0) {
    MeldungsDialog(_("Falsches Eingabeformat."), mtWarning, mbOKOnly, 0, mbOK);
    Piep();
    ZeigeFehlerhaftesFeld(*this);
    return false;
  }
  if (wert >= m_minimum && wert <= m_maximum) return true;
  const auto zahl = [this](double z) { return ZahlMitTausendern(m_gesamt, m_nachkomma, z); };
  MeldungsDialog(Format(_("Der eingegebene Wert %s  liegt ausserhalb des zulaEssigen Bereichs von %s bis %s."),
                        {zahl(wert), zahl(m_minimum), zahl(m_maximum)}),
                 mtError, mbOKOnly, 0, mbOK);
  Piep();
  selectAll();
  ZeigeFehlerhaftesFeld(*this);
  return false;
}

TDateEdit::TDateEdit(QWidget* eltern) : QLineEdit(eltern) {
  ErmittleDatumsReihenfolge();
  setMaxLength(m_gesamt);
}

void TDateEdit::setZeit(int32_t minute) {
  TSimZeit zeit;
  SetzeMinute(minute, zeit);
  SetzeTextGanz(*this, DatumText(zeit), m_gesamt);
}

int32_t TDateEdit::getZeit() const {
  int32_t tag = 0, monat = 0, status = 0;
  LiesDatum(StdText(text()), tag, monat, status);
  if (status != 0) return 0;
  TSimZeit zeit;
  SetzeZeit(tag, monat, 0, 0, 0, zeit);
  return zeit.Zaehler;
}

void TDateEdit::SetaGesamt(int gesamt) {
  m_gesamt = gesamt;
  setMaxLength(gesamt);
}

bool TDateEdit::DatumGueltig() const {
  int32_t tag = 0, monat = 0, status = 0;
  LiesDatum(StdText(text()), tag, monat, status);
  return status == 0;
}

bool TDateEdit::PruefeDatum() {
  int32_t tag = 0, monat = 0, status = 0;
  LiesDatum(StdText(text()), tag, monat, status);
  if (status == 0) return true;
  std::string meldung = _("UnguEltiges Datum");
  if (status == 2) {
    const std::string trenner(1, Zahlenformat().Datumstrenner);
    meldung = _("Umwandlungsfehler, das Eingabeformat ist:  ") +
              (DatumTagZuerst ? "DD" + trenner + "MM" + trenner : "MM" + trenner + "DD" + trenner);
  }
  MeldungsDialog(meldung, mtError, mbOKOnly, 0, mbOK);
  Piep();
  selectAll();
  ZeigeFehlerhaftesFeld(*this);
  return false;
}
