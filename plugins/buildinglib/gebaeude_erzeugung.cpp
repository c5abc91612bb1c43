// gebaeude_erzeugung.cpp: the building input document of a run, filled from
// the shipped template and handed to the room groups.
//
// The template holds three room groups of four rooms (the quarters of a
// floor, six surfaces each), the materials, constructions, window data and
// profiles. The generation overwrites what follows from the planning values,
// deletes what does not apply, saves the result in the working folder and
// reads back the design temperatures the heating curve and the owner need.
#include <array>
#include <cmath>
#include <string_view>

#include "foundation/berichte/berichtbild.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "plugins/buildinglib/gebaeude.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/nutzungsprofile.h"

namespace {

constexpr const char* Vorlagendatei = "SimuTemplate.xml";
constexpr const char* OhneProfil = "999999";  // the owner supplies the factor in every step

// The template's data sets, by the planning value that chooses them.
// Insulation index: 0 none, 1 standard, 2 high, 3 low.
using NachDaemmung = std::array<const char*, 4>;
struct TBauteiltabelle {
  std::array<NachDaemmung, 3> Aussenwand;           // by weight: light, medium, heavy
  std::array<std::array<NachDaemmung, 2>, 2> Dach;  // [cooling ceilings][heavy]
  std::array<NachDaemmung, 2> Bodenplatte;          // [floor heating]
  std::array<const char*, 3> Innenwand;             // by interior kind
  std::array<const char*, 3> Geschossdecke;         // by interior kind
  std::array<const char*, 3> Fenster;               // single, double, triple glazing
};

constexpr TBauteiltabelle Bauteile{
    .Aussenwand = {{
        {"{D904983F-7516-4938-BA07-BFFD00D4A39D}", "{E6B54CA1-53DE-4CF7-8DAE-80D44C17C9FB}",
         "{15C2FD75-38C0-4698-BEDD-936087FB7E02}", "{C8D907AB-2B6E-4A57-9A7F-F84FACA68E1B}"},
        {"{10037C66-BCBA-4186-9600-9FA971E0EF18}", "{DF95F720-72BA-4FA9-A473-108580D23186}",
         "{6F9C03F2-EA39-4F60-AC49-36B37D0AA1BA}", "{FA59F5CF-ACBF-4E99-AD38-CAE574C3B185}"},
        {"{00306A78-E792-4B91-BFC4-B920C5F483ED}", "{0DDBF486-AB2B-48DC-A2EC-392375F353F2}",
         "{EF3378A7-06D5-4080-81C6-F2943B1F15E7}", "{D4EC9314-4A4D-484D-9B11-1889E6B85E49}"},
    }},
    .Dach = {{
        {{
            {"{B82DC0D2-EDE4-48D4-8994-458FF8B061A6}", "{765BBE93-20F2-4DED-98C6-B6E96D2F35DB}",
             "{713EDAC4-7BB6-414A-A2BE-E1823CEAB075}", "{D830E142-ED76-4D76-8C52-DC39DD47E7C2}"},
            {"{4DA2ED8B-B2F8-4454-B9E0-C3F04E24DE31}", "{346120F2-1A24-4ED2-83BB-6DC514654C10}",
             "{B2A3997E-2D83-4D36-B3DC-5422BBF7FFE4}", "{FFAEAB5D-FC63-4D7B-94F6-44E437698EF6}"},
        }},
        {{
            {"{A5443269-A1A2-4E18-836D-55C766372F31}", "{D7A8B61B-2528-4ED0-8F27-C79C2B62FF4B}",
             "{E7C516DC-3B79-434A-8E24-4EA457B8DCF0}", "{283EBF29-4440-4FB5-BA4D-B729742A9D36}"},
            {"{0324BCD8-BF56-4A18-87C6-05A9A5C0D3B3}", "{33057D42-E5C4-46F3-BE83-75D928ACB00B}",
             "{DBD6B10A-1020-46C9-A32B-29804F3C778D}", "{E952AC12-EA8F-4D57-BAC4-F34B21872453}"},
        }},
    }},
    .Bodenplatte = {{
        {"{885C70F1-D18D-42E6-8CFF-0CBD0B1373FB}", "{8FAE9F2A-EDB1-4FC3-8E0F-50DF32DCE3F9}",
         "{F8AAA852-1F25-4218-9D24-FD714CF54E89}", "{9D5DB631-2FF8-44AF-99A8-6A591AECEE8C}"},
        {"{75C9B757-8267-4AE9-A097-85AEF7DD0D55}", "{08533505-1540-422D-B6AF-76C909EC86E5}",
         "{AE658426-CB79-4D69-8B33-4DD7B13EE34F}", "{CE08B05D-7E91-4019-8EEC-43F587097DDE}"},
    }},
    .Innenwand = {"{90CD8CDB-1C5B-41BB-870F-D105C60173B7}", "{C2E95136-B577-4E08-B0C9-18EACB0473AE}",
                  "{D35FC14B-7F6B-40D9-B79E-34A9C0E82098}"},
    .Geschossdecke = {"{5F383CA3-C551-4ECB-9BA3-952F2F1218EA}", "{5F383CA3-C551-4ECB-9BA3-952F2F1218EA}",
                      "{46F88CAA-4476-46DC-89E5-AD3FB6CC8012}"},
    .Fenster = {"{5D1B410C-E096-4BD6-ABC5-73879DD245EA}", "{B6AE8CF6-41A7-4BDF-80DB-7806007A9D06}",
                "{88BF1000-0D14-4D96-86F6-56D5B472BBBE}"},
};

// A stored choice outside its table stops the start instead of reading past it.
size_t Auswahl(uint8_t wert, size_t anzahl, const char* feld) {
  if (wert >= anzahl)
    throw EInitialization("Gebäude: %s %d liegt außerhalb von 0 bis %d.",
                          {std::string(feld), static_cast<int32_t>(wert), static_cast<int32_t>(anzahl) - 1});
  return wert;
}

size_t Daemmung(const Gebaeudeparameter& p) { return Auswahl(p.Daemmung, 4, "Dämmung"); }

// Removes every child of that tag.
void Entferne(const TXMLElement& eltern, std::string_view tag) {
  const TXMLListenbasis kinder(eltern, tag);
  while (kinder.Count() > 0) kinder.Delete(0);
}

// Surface `id` of a room; the template gives every room all six.
TXMLBegrenzungsflaechen Flaeche(const TXMLRaeume& raum, int32_t id) {
  const TXMLBegrenzungsflaechenList umfassung = raum.Begrenzungsflaechen();
  for (int j = 0; j < umfassung.Count(); ++j)
    if (umfassung.Item(j).ID() == id) return umfassung.Item(j);
  throw EInitialization("%s: Fläche %d fehlt.", {raum.Pfad(), id});
}

}  // namespace

int TBuilding::Zonenzahl(int geschosse) { return geschosse == 1 || geschosse == 2 ? geschosse : 3; }

bool TBuilding::istInnenflaeche(const TXMLBegrenzungsflaechen& flaeche) {
  const int32_t situation = flaeche.Einbausituation();
  return situation == 0 || situation == 3;
}

std::string TBuilding::Vorlagenpfad(const std::string& datei) const {
  return MitPfadtrenner(Pfade().Programmpfad) + datei;
}

TXMLProjekt TBuilding::ladeVorlage(const std::string& pfad) const { return LadeProjekt(pfad); }

TXMLProjekt TBuilding::ladeSimulationsvorlage() const { return ladeVorlage(Vorlagenpfad(Vorlagendatei)); }

std::string TBuilding::Simulationsdatei() const { return BerichtBilddatei(this, "SimuData", ".xml"); }

void TBuilding::erzeugeSimulationsdaten() {
  m_zonen = 0;
  m_dokument.reset();
  const Gebaeudeparameter& p = Parameter();
  // Named as given: a value that is no number or too large for a count
  // would round to nonsense.
  if (!(p.Geschosse >= 0.5 && p.Geschosse <= 1e6))
    throw EInitialization("Gebäude: die Geschosszahl %g ist nicht zulässig, es muss mindestens ein Geschoss sein.",
                          {p.Geschosse});
  const long geschosse = std::lround(p.Geschosse);

  TXMLProjekt dokument = ladeSimulationsvorlage();
  const int zonen = Zonenzahl(static_cast<int>(geschosse));
  m_zonen = zonen;
  try {
    setzeRaeume(dokument);
    setzeEnergietechnik(dokument);
    dokument.SpeichereDokument(Simulationsdatei());
    m_profile->Load(dokument.Datensaetze().Profile());
    m_dokument = dokument;
    verteileRaumverbundDaten();

    const TXMLSystemType referenz = dokument.Referenzsystem();
    const TXMLGKHeizung heizung = referenz.GebaeudeKonst().GKHeizung();
    m_heizung.TRadiatorVorlauf = heizung.Auslegungsvorlauftemperatur_Radiatoren();
    m_heizung.TRadiatorRuecklauf = heizung.Auslegungsruecklauftemperatur_Radiatoren();
    m_heizung.TFussbodenVorlauf = heizung.Versorgungstemperatur_Fussbodenheizung();
    m_tKaltwasserAuslegung = KeinKaltwasser;
    if (p.KuehlungAn != 0) {
      const TXMLKaelteverteilung verteilung = referenz.Energietechnik().Kaelte().Kaelteverteilung();
      m_tKaltwasserAuslegung = p.Kuehlart == 0 ? verteilung.Klimatruhe().Auslegungsvorlauftemperatur()
                                               : verteilung.KAktiveFlaechen().Versorgungstemperatur();
    }
    const TXMLRaumparameter gruppen = referenz.Raumparameter();
    for (int z = 0; z < zonen; ++z)
      m_anzahl[static_cast<size_t>(z)] = static_cast<int32_t>(std::lround(gruppen.Item(z).Haeufigkeit()));
  } catch (...) {
    m_zonen = 0;
    m_dokument.reset();
    throw;
  }
}

void TBuilding::setzeRaeume(TXMLProjekt& dokument) {
  Gebaeudeparameter& p = Parameter();
  // The interior kind chooses the interior constructions of this build and
  // is then reset.
  const size_t innen = Auswahl(p.Innenbauart, 3, "Innenbauart");
  p.Innenbauart = 0;
  const size_t daemmung = Daemmung(p);
  const char* aussenwand = Bauteile.Aussenwand[Auswahl(p.Bauweise, 3, "Bauweise")][daemmung];
  const char* fenster = Bauteile.Fenster[Auswahl(p.Fenstertyp, 3, "Fenstertyp")];

  const TXMLSystemType referenz = dokument.Referenzsystem();
  const double verschattung = referenz.GebaeudeKonst().GKRaum().Verschattungsfaktor();
  const TXMLRaumparameter gruppen = referenz.Raumparameter();
  if (m_zonen < 3) gruppen.Delete(2);
  if (m_zonen < 2) gruppen.Delete(1);

  const double laenge = p.Laenge / 2.0;
  const double breite = p.Breite / 2.0;
  const double hoehe = p.Geschosshoehe;
  const double flaechen[6] = {laenge * breite, laenge * hoehe, breite * hoehe,
                              laenge * hoehe,  breite * hoehe, laenge * breite};
  for (int z = 0; z < m_zonen; ++z) {
    const TXMLRaumverbund gruppe = gruppen.Item(z);
    gruppe.SetHaeufigkeit(z == 2 ? static_cast<double>(std::lround(p.Geschosse) - 2) : 1.0);
    const TXMLRaeumeList raeume = gruppe.Raeume();
    for (int r = 0; r < raeume.Count(); ++r) {
      const TXMLRaeume raum = raeume.Item(r);
      raum.SetAusrichtungWand1(p.Ausrichtung * 45.0);
      raum.InnereLast().SetWert(1.0);
      raum.InnereLast().SetProfilID(OhneProfil);
      raum.SetZusatzkapazitaet(p.Moebelmasse * 1700.0);
      raum.SetLaenge(laenge);
      raum.SetBreite(breite);
      raum.SetLichteHoehe(hoehe);
      if (istLuftkollektorversorgt(r, z)) {
        raum.MechanischerLuftwechsel().SetWert(0.0);
        raum.MechanischerLuftwechsel().SetProfilID(OhneProfil);
      } else {
        Entferne(raum, "MechanischerLuftwechsel");
      }
      raum.FreierLuftwechsel().SetWert(p.FreierLuftwechsel / 3600.0);
      raum.FreierLuftwechsel().SetProfilID(OhneProfil);

      const TXMLBegrenzungsflaechenList umfassung = raum.Begrenzungsflaechen();
      for (int j = 0; j < umfassung.Count(); ++j) {
        const TXMLBegrenzungsflaechen flaeche = umfassung.Item(j);
        const int32_t i = flaeche.ID();
        if (i < 0 || i > 5)
          throw EInitialization("%s: Fläche %d ist keine der sechs Flächen eines Raumes.", {flaeche.Pfad(), i});
        const bool wand = i >= 1 && i <= 4;
        flaeche.SetKuehlenHeizen(i == 0 ? "00" : i == 5 ? "11" : "");
        if (istInnenflaeche(flaeche)) {
          flaeche.SetKonstruktionsID(wand ? Bauteile.Innenwand[innen] : Bauteile.Geschossdecke[innen]);
        } else if (wand) {
          flaeche.SetKonstruktionsID(aussenwand);
          const double anteil = p.Fensteranteil[i - 1];
          if (anteil > 0.0) {
            const TXMLFenster f = flaeche.Fenster();
            f.SetFlaeche(anteil * 100.0);
            f.SetFlaecheInProz(true);
            f.SetVerschattungsfaktor(verschattung);
            f.SetID(fenster);
          } else {
            Entferne(flaeche, "Fenster");
          }
        } else {
          // Roofs and ground floors get theirs below.
          flaeche.SetKonstruktionsID(Bauteile.Innenwand[innen]);
        }
        flaeche.SetFlaeche(flaechen[i]);
      }
    }
  }
  TXMLRaeumeList oben = gruppen.Item(0).Raeume();
  setzeDachkonstruktionen(oben);
  TXMLRaeumeList unten = gruppen.Item(m_zonen == 1 ? 0 : 1).Raeume();
  setzeBodenkonstruktionen(unten);
}

void TBuilding::setzeDachkonstruktionen(TXMLRaeumeList& raeume) const {
  const Gebaeudeparameter& p = Parameter();
  const char* dach = Bauteile.Dach[p.Kuehlart != 0 ? 1 : 0][p.Bauweise == 2 ? 1 : 0][Daemmung(p)];
  for (int r = 0; r < raeume.Count(); ++r) {
    const TXMLBegrenzungsflaechen flaeche = Flaeche(raeume.Item(r), 5);
    flaeche.SetEinbausituation(2);
    flaeche.SetKonstruktionsID(dach);
  }
}

void TBuilding::setzeBodenkonstruktionen(TXMLRaeumeList& raeume) const {
  const Gebaeudeparameter& p = Parameter();
  const bool fussbodenheizung = p.Heizungsart == 1;
  const char* boden = Bauteile.Bodenplatte[fussbodenheizung ? 1 : 0][Daemmung(p)];
  for (int r = 0; r < raeume.Count(); ++r) {
    const TXMLBegrenzungsflaechen flaeche = Flaeche(raeume.Item(r), 0);
    flaeche.SetEinbausituation(1);
    flaeche.SetKonstruktionsID(boden);
    flaeche.SetKonstruktionsrichtung(0);
    flaeche.SetKuehlenHeizen(fussbodenheizung ? "0" : "");
  }
}

void TBuilding::setzeEnergietechnik(TXMLProjekt& dokument) const {
  const Gebaeudeparameter& p = Parameter();
  const TXMLSystemType referenz = dokument.Referenzsystem();
  const TXMLEnergietechnik technik = referenz.Energietechnik();
  const TXMLGebaeudeKonst konstanten = referenz.GebaeudeKonst();

  const TXMLLueftung lueftung = technik.Lueftung();
  lueftung.SetBeiUeberhitzung(p.Fensterlueftung != 0);
  if (p.MechanischeLueftung != 0 || p.Luftkollektoren != 0)
    lueftung.RLTAnlage().SetSommernachtlueftung(p.Nachtlueftung != 0);
  else
    Entferne(lueftung, "RLT-Anlage");

  const TXMLHeizung heizung = technik.Heizung();
  const TXMLWaermeverteilung waerme = heizung.Waermeverteilung();
  if (p.HeizungAn != 0) {
    heizung.Heizperiode().SetVon(p.HeizperiodeVon);
    heizung.Heizperiode().SetBis(p.HeizperiodeBis);
    heizung.SetSolltemperatur(20.0);
    heizung.SetHatNachtabsenkung(false);
    waerme.SetRLT(false);
    const TXMLGKHeizung auslegung = konstanten.GKHeizung();
    if (p.Heizungsart == 0) {
      waerme.Radiatoren().SetAuslegungsvorlauftemperatur(auslegung.Auslegungsvorlauftemperatur_Radiatoren());
      waerme.Radiatoren().SetAuslegungsruecklauftemperatur(auslegung.Auslegungsruecklauftemperatur_Radiatoren());
    } else if (p.Heizungsart == 1) {
      waerme.WAktiveFlaechen().SetVersorgungstemperatur(auslegung.Versorgungstemperatur_Fussbodenheizung());
    }
  } else {
    Entferne(waerme, "WAktiveFlaechen");
    Entferne(waerme, "Radiatoren");
  }

  const TXMLKaelte kaelte = technik.Kaelte();
  const TXMLKaelteverteilung verteilung = kaelte.Kaelteverteilung();
  if (p.KuehlungAn != 0) {
    kaelte.Solltemperatur().SetWert(p.KuehlSollwert);
    kaelte.Solltemperatur().SetIsKonstant(p.GleitenderKuehlsollwert == 0);
    const TXMLGKKaelte auslegung = konstanten.GKKaelte();
    if (p.Kuehlart == 0) {
      verteilung.Klimatruhe().SetAuslegungsvorlauftemperatur(auslegung.Auslegungsvorlauftemperatur_Konvektoren());
      verteilung.Klimatruhe().SetAuslegungsruecklauftemperatur(auslegung.Auslegungsruecklauftemperatur_Konvektoren());
      Entferne(verteilung, "KAktiveFlaechen");
    } else {
      verteilung.KAktiveFlaechen().SetVersorgungstemperatur(auslegung.Versorgungstemperatur_Kuehldecken());
      Entferne(verteilung, "Klimatruhe");
    }
  } else {
    Entferne(verteilung, "Klimatruhe");
    Entferne(verteilung, "KAktiveFlaechen");
  }
}

void TBuilding::verteileRaumverbundDaten() {
  const TXMLSystemType referenz = m_dokument->Referenzsystem();
  const TXMLRaumparameter gruppen = referenz.Raumparameter();
  for (int z = 0; z < m_zonen; ++z) {
    TRaumverbund* gruppe = m_gruppen[static_cast<size_t>(z)];
    if (gruppe == nullptr || z >= gruppen.Count())
      throw EInitialization("Gebäude: der Raumverbund %d erhält keine Gebäudedaten.", {z});
    gruppe->Raumverbundknoten = gruppen.Item(z);
    gruppe->Technikknoten = referenz.Energietechnik();
    gruppe->Datensatzknoten = m_dokument->Datensaetze();
  }
}
