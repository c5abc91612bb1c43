// dateilistdlg.h: the windows of the common load dialog. TDateilistDlg lists
// stored components of one class group in a table; TDateilistDlgAnlagen
// lists the system templates as pictures, filtered by the consumers their
// systems serve. What the lists hold and how they filter and sort is
// TLadeliste's (ladeliste.h); the window shows it and passes the user's
// choices back.
#pragma once

#include <memory>
#include <string>

#include "foundation/ui/nubform.h"
#include "modules/morcommon/ladeliste.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QButtonGroup;
class TAnlagenLadeliste;

class TDateilistDlg : public TNubForm {
 public:
  TDateilistDlg(const TPfade& pfade, const TUnterOrdner& unterOrdner, TErzeuger erzeuger, QWidget* eltern = nullptr);
  ~TDateilistDlg() override;

  // The operations of the dialog, in their order; each works on the list
  // (whose class decides the dialog's kind) and shows the result.
  virtual int listviewCompare(const TLadeEintrag& a, const TLadeEintrag& b) const;
  virtual void fuegeDateiHinzu(const TGeleseneDatei& datei);
  virtual void aktualisiereAnzeige();
  // Shows the dialog's own filter after the list prepared it.
  virtual void initFilter() {}
  virtual bool passtZusatzauswahl(const TLadeEintrag& eintrag) const;
  virtual bool merkeZusatzwert(const TLadeEintrag& eintrag);
  virtual void bereiteVor(const std::string& ergebnis, const std::string& ordner, bool interaktiv,
                          Ladeinfo* namensliste, const TKomponentenKennung& kennung, TLadeAnsicht ansicht,
                          const std::string& optionsfilter, const std::string& vorgaben);

  // The first showing: scans the folder (hourglass), chooses the stored
  // manufacturer and fills the lists. Runs once; showing the window runs it
  // too.
  void FormShow();
  // Stores the choices and releases what the dialog loaded; once.
  void FormClose();
  // Multiple selection with the caption (MultiSelectDialog).
  void SetzeMehrfachauswahl(const std::string& titel);

  TLadeliste& Liste() { return *m_liste; }
  const std::string& Ergebnis() const { return m_liste->Ergebnis(); }

  // The handlers of the form's controls.
  void OKButtonClick();
  void CancelButtonClick();
  void listviewColumnClick(int spalte);
  void CoBoHerstellerChange();
  void AnzeigeLVSelectItem();
  void ListeClick();
  void Symbol1Click();

 protected:
  TDateilistDlg(std::unique_ptr<TLadeliste> liste, QWidget* eltern);
  void showEvent(QShowEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void done(int ergebnis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  // Fills the two displays from the list's displayed rows.
  void zeigeListen();
  void zeigeFilter();
  // Ctrl+C in a list or the form: the table as a text file.
  void listviewKeyDown();

  std::unique_ptr<TLadeliste> m_liste;
  QWidget* m_panel = nullptr;
  QGroupBox* m_ansichtGruppe = nullptr;
  QGroupBox* m_herstellerGruppe = nullptr;
  QGroupBox* m_zusatzGruppe = nullptr;
  QComboBox* m_hersteller = nullptr;
  QComboBox* m_zusatz = nullptr;
  QLabel* m_hinweis = nullptr;
  QStackedWidget* m_ansichten = nullptr;
  QTreeWidget* m_tabelle = nullptr;
  QListWidget* m_symbole = nullptr;
  QLabel* m_statuszeile = nullptr;
  QWidget* m_filterZeile = nullptr;  // where a subclass adds its filter

 private:
  void baueFenster();
  bool m_gezeigt = false;
  bool m_geschlossen = false;
  bool m_fuellt = false;  // the lists are being filled: selection signals ignored
};

class TDateilistDlgAnlagen : public TDateilistDlg {
 public:
  TDateilistDlgAnlagen(const TPfade& pfade, const TUnterOrdner& unterOrdner, TErzeuger erzeuger,
                       QWidget* eltern = nullptr);

  // Its list (TAnlagenLadeliste) sorts, adds and filters the template's
  // way; the window adds the consumer choice and hides the edition hint.
  void initFilter() override;
  void bereiteVor(const std::string& ergebnis, const std::string& ordner, bool interaktiv, Ladeinfo* namensliste,
                  const TKomponentenKennung& kennung, TLadeAnsicht ansicht, const std::string& optionsfilter,
                  const std::string& vorgaben) override;

  void CBAnlagenAuswahlWWHzgSbChange(int index);
  TAnlagenLadeliste& Anlagen();

 private:
  void zeigeVerbraucher();
  QGroupBox* m_verbraucherGruppe = nullptr;
  QButtonGroup* m_verbraucherKnoepfe = nullptr;
};
