// The energy-saving regulation check's copy and snapshot of a system.
#include "plugins/plantlib/enev/enevanlagenkopie.h"

#include <cstring>

#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/enevanbindung.h"
#include "plugins/basis/heizwaermebedarfsberechnung.h"

namespace {

constexpr double JouleProKWh = 3600000.0;

}  // namespace

EnEVSolaranlage ErfasseEnEVSolaranlage(TAbstractKomp& anlage) {
  TKomponentenPlatz kopie = ErzeugeEnEVKopie(anlage);
  EnEVAnlagenwerte werte;
  // Prepared and set up as for a run: the collector field knows its site
  // (the azimuth of the summary is seen from the site's hemisphere), and the
  // copy's flags and feature string are those a run would see.
  bool bereit = true;
  kopie->vorausrechne(nullptr, bereit, nullptr);
  THeizwaermeBedarfsBerechnung heizung;
  kopie->geturkompdata(DatenIdHeizbedarfAbfragen, &heizung);
  for (size_t monat = 0; monat < 12; ++monat)
    werte.Heizwaermebedarf[monat] = Monatsbedarf(heizung).Wert(static_cast<int32_t>(monat)) / JouleProKWh;
  kopie->initrechne(true, nullptr);
  kopie->geturkompdata(DatenIdKollektorkennwerte, &werte.Kollektor);
  TMainInfo info;
  std::memset(static_cast<void*>(&info), 0, sizeof info);
  info.EHeizstab = -1.0;
  kopie->getmaininfo(info);
  kopie->nachrechne(0);
  werte.uebernimmJahresuebersicht(info);

  const TKomponentenKennung& kennung = *kopie->getKennungPtr();
  werte.Parametersatzname = kennung.Name.str();
  werte.Kombispeicher = kennung.Optionen.str().find("KombiSp=1") != std::string::npos;
  if (werte.Kombispeicher) kopie->geturkompdata(DatenIdKombispeichervolumen, &werte.KombispeicherVolumen);
  if (const TSystemdaten* block = SystemblockVon(*kopie)) werte.Heizung = block->DienstHzg == 1;
  return EnEVSolaranlage(std::move(werte), &anlage);
}
