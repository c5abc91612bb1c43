#include "app/update/updatepruefungen.h"

#include <filesystem>

#include "app/update/datenbankupdater.h"
#include "foundation/dachplanung/pictavoleser.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/version.h"
#include "foundation/kern/systemfunktionen.h"

namespace {

// The fields every check shares.
void richteEin(TUpdate& update, bool still, const TUpdateKontext& kontext) {
  const TPfade& p = Pfade();
  update.IniDatei = ProgrammIniDatei();
  update.Arbeitsordner = p.Temppfad;
  update.Sprachcode = p.Sprache;
  update.Still = still;
  update.SetzeBeendenCallback(kontext.BeendenCallback);
  update.ServiceUrl = p.Konfigurator.UpdateURL;
  update.Signaturschluessel = p.Konfigurator.UpdateSchluessel;
  update.Herstelleradresse = p.Konfigurator.url_Firma;
  update.MitDatenbank = "0";
}

int32_t pruefe(TUpdate& update, TUpdateKontext& kontext) {
  const int32_t ergebnis = update.Pruefe();
  kontext.KeineVerbindung |= update.KeineVerbindung;
  return ergebnis;
}

// One program's check; the program's own check also asks for the product
// database, sending the date of its latest product.
int32_t pruefeProgramm(bool still, TUpdateKontext& kontext, const std::string& anzeigename,
                       const std::string& kennung, const std::string& version, bool mitDatenbank) {
  TDatabaseUpdater updater(Pfade().Datenbank);
  TUpdate update(kontext.Oberflaeche);
  richteEin(update, still, kontext);
  update.Updater = &updater;
  update.Anzeigename = anzeigename;
  update.Programmkennung = kennung;
  update.Version = version;
  if (mitDatenbank) {
    update.MitDatenbank = "1";
    update.Datenbankdatum = updater.LetzteProduktaktualisierung();
  }
  return pruefe(update, kontext);
}

}  // namespace

int32_t PruefeProgrammUpdate(bool still, TUpdateKontext& kontext) {
  const TConfigurator& k = Pfade().Konfigurator;
  return pruefeProgramm(still, kontext, k.ProgrammName, std::filesystem::path(k.ExeProgrammName).stem().string(),
                        DateiVersionText(ProgrammDatei()), true);
}

int32_t PruefeKlimadexUpdate(bool still, TUpdateKontext& kontext) {
  return pruefeProgramm(still, kontext, "Klimadex", "Klimadex", kontext.KlimadexVersion, false);
}

int32_t PruefePictavoUpdate(bool still, TUpdateKontext& kontext) {
  const TPfade& p = Pfade();
  const TPictavoReader leser(1, false, p.PictavoPfad, p.Projektordner);
  return pruefeProgramm(still, kontext, "Pictavo", "Pictavo", leser.Version(), false);
}
