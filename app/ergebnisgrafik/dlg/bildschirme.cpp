/*
 * Prepares axis dialogs and pictures of a graph model without opening a window. The dialog
 * builders call FormShow themselves, because the dialog is returned unshown and still needs its
 * fields filled. Nummerngrafik lets the result reader fill a temporary target and rebuilds the
 * column as a plain graph.
 */
#include "app/ergebnisgrafik/dlg/bildschirme.h"

#include "app/ergebnisgrafik/dlg/xachsedlg.h"
#include "app/ergebnisgrafik/dlg/yachsedlg.h"
#include "app/ergebnisgrafik/dlg/zeitachsedlg.h"
#include "app/ergebnisgrafik/ergebnisleser.h"
#include "app/ergebnisgrafik/grafikmodell.h"
#include "foundation/ui/qtzeichenflaeche.h"

std::unique_ptr<TYAchseDlg> BildschirmYAchseDlg(TGrafikModell& modell) {
  // Has to run before the axis is read, so that the dialog gets the range as scaled for drawing.
  modell.BereiteZeichnenVor();
  // at() throws std::out_of_range for a model without curves.
  const TYAchse& achse = *modell.Kurven.at(0)->Achse;
  auto dialog = std::make_unique<TYAchseDlg>(achse.Einheiten, achse.Bereich);
  dialog->FormShow();
  return dialog;
}

std::unique_ptr<TXAchseDlg> BildschirmXAchseDlg(TGrafikModell& modell) {
  auto dialog = std::make_unique<TXAchseDlg>(modell.Zeitachse->Z);
  dialog->FormShow();
  return dialog;
}

std::unique_ptr<TZeitAchseDlg> BildschirmZeitAchseDlg(TGrafikModell& modell) {
  auto dialog = std::make_unique<TZeitAchseDlg>(modell, modell.Zeitachse->Z);
  dialog->FormShow();
  return dialog;
}

std::unique_ptr<TGrafikModell> Nummerngrafik(const std::string& datei, const std::string& spalte, int breite) {
  TGrafikablage ablage;
  // ablage lives on this stack frame, so the former target is put back before the result is
  // checked and before either return.
  TErgebnisgrafikZiel* vorher = SetzeErgebnisgrafikZiel(&ablage);
  std::vector<std::string> auswahl;
  const std::vector<std::string> namen = {spalte};
  const bool gelesen = TDatei_inBaum(auswahl).ZeigeErgebnisgrafik(datei, nullptr, &namen);
  SetzeErgebnisgrafikZiel(vorher);
  if (!gelesen || !ablage.Record) return nullptr;
  // The plain graph takes the column's unit and label; its axis counts samples.
  auto record = NeuerGrafikrecord(1);
  record->AnzahlKurven = 1;
  record->Einheiten[0] = ablage.Record->Einheiten[0];
  record->Kurven[0].Bezeichnung = ablage.Record->Kurven[0].Bezeichnung;
  record->Titel = ablage.Record->Titel;
  record->TitelSichtbar = 1;
  const int32_t anzahl = ablage.Record->Zeitachse.Anzahl;
  record->Zeitachse.Anzahl = anzahl;
  // The window spans the whole column: 8760 samples give a width of 8760.
  record->Zeitachse.Fensterbreite = anzahl;
  Kurvenwerte werte;
  werte[0] = std::move(ablage.Werte[0]);
  auto modell = std::make_unique<TGrafikModell>();
  modell->Baue(std::move(record), std::move(werte), breite);
  return modell;
}

QImage Grafikbild(TGrafikModell& modell, int breite, int hoehe) {
  TQtBild bild(breite, hoehe);
  modell.ZeichneGrafik(bild.Zeichenflaeche(), {0, 0, breite, hoehe});
  return bild.Bild();
}
