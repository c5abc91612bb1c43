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
  update.Herstelleradresse = p.Konfigurator.url_Firma;
  update.MitDatenbank = "0";
}

int32_t pruefe(TUpdate& update, TUpdateKontext& kontext) {
  const int32_t ergebnis = update.Pruefe();
  kontext.KeineVerbindung |= update.KeineVerbindung;
  return ergebnis;
}

int32_t pruefeFremdprogramm(bool still, TUpdateKontext& kontext, const std::string& name,
                            const std::string& version) {
  TDatabaseUpdater updater(Pfade().Datenbank);
  TUpdate update(kontext.Oberflaeche);
  richteEin(update, still, kontext);
  update.Updater = &updater;
  update.Anzeigename = name;
  update.Programmkennung = name;
  update.Version = version;
  return pruefe(update, kontext);
}

}  // namespace

int32_t PruefeProgrammUpdate(bool still, TUpdateKontext& kontext) {
  const TPfade& p = Pfade();
  TDatabaseUpdater updater(p.Datenbank);
  TUpdate update(kontext.Oberflaeche);
  richteEin(update, still, kontext);
  update.Updater = &updater;
  update.Anzeigename = p.Konfigurator.ProgrammName;
  update.Programmkennung = std::filesystem::path(p.Konfigurator.ExeProgrammName).stem().string();
  update.Version = DateiVersionText(ProgrammDatei());
  update.MitDatenbank = "1";
  update.Datenbankdatum = updater.LetzteProduktaktualisierung();
  return pruefe(update, kontext);
}

int32_t PruefeKlimadexUpdate(bool still, TUpdateKontext& kontext) {
  return pruefeFremdprogramm(still, kontext, "Klimadex", kontext.KlimadexVersion);
}

int32_t PruefePictavoUpdate(bool still, TUpdateKontext& kontext) {
  const TPfade& p = Pfade();
  const TPictavoReader leser(1, false, p.PictavoPfad, p.Projektordner);
  return pruefeFremdprogramm(still, kontext, "Pictavo", leser.Version());
}
