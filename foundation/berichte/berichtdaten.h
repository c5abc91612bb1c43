// berichtdaten.h: the values and conditions of the presentation report.
//
// TBerichtDaten keeps a copy of a variant's annual summary and answers
// every question the presentation report asks of it: which system class
// the variant belongs to, which services and components it has, and each
// value as finished text in the user's display units (wertmiteinheit.h),
// with fixed factors, quantities and decimals. The copy does not follow
// later changes of the variant. Nothing is validated: a units table that
// cannot be read, or a day number outside the year in HeizbetriebText,
// raises to the report writer.
#pragma once

#include <memory>
#include <string>

#include "foundation/anlagen/maininfo.h"

class TBerichtDaten {
 public:
  explicit TBerichtDaten(const TMainInfo& info);

  const TMainInfo& Info() const { return *m_info; }

  // Formatting: the value in the quantity's base unit converted to the
  // user's display unit with exactly `dezimalen` decimals (-1: the table's
  // own format), a blank and the translated unit.
  static std::string WertText(const char* groesse, int dezimalen, double wert);
  // The fraction in per cent with one decimal and " %".
  static std::string ProzentText(double anteil);
  // An energy in Wh as "Ebren" with two decimals.
  static std::string EnergieText(double wert);

  // System classes, by the system-type number of Anlagentyp.
  bool IstNahwaermeanlage() const;
  bool IstWaermepumpenanlage() const;
  bool IstEtagenanlage() const;
  bool IstProzesswaermeanlage() const;
  bool IstA15Anlage() const;
  bool IstFrischwasserstationsanlage() const;

  // Conditions.
  bool HatHeizung() const { return !m_info->Heizungohne; }
  bool HatWarmwasser() const { return !m_info->WWohne; }
  bool HatSchwimmbad() const { return m_info->SBTyp > 0; }
  bool ZeigeDeckungWW() const { return HatWarmwasser() && !m_info->TrennungWW_hzg_nichtmgl; }
  bool ZeigeDeckungHzg() const { return HatHeizung() && m_info->mitDeckungHzg; }
  bool ZeigeDeckungSB() const { return HatSchwimmbad() && m_info->mitDeckungSB && !m_info->Nachheizungohne; }
  bool ZeigeSBTemperatur() const { return HatSchwimmbad() && m_info->Nachheizungohne; }
  bool ZeigeDeckungGesamt() const;
  bool ZeigeSolarHzg() const;
  // The demand is shown only when the delivery falls short of it by more
  // than 5 %.
  bool ZeigeBedarfWW() const { return m_info->ELieferWW * 1.05 < m_info->EBedarfWW; }
  bool ZeigeBedarfHzg() const { return m_info->ELieferHzg * 1.05 < m_info->EBedarfHzg; }
  bool ZeigeBedarfPW() const { return m_info->ELieferPW * 1.05 < m_info->EBedarfPW; }
  bool HatCO2Einsparung() const { return m_info->CO2Einsparung > 0; }
  bool HatZusatzenergie() const { return m_info->EKessel + m_info->EHeizstab > 0; }
  bool HatWarmwasserverbraucher() const { return m_info->WWVerbraucher[0].Tagesvolumen > 0; }
  bool ZeigeTageOhneVerbrauch() const { return m_info->WWVerbraucher[0].Betriebstage < 365; }
  bool ZeigePWTageOhneVerbrauch() const { return m_info->Prozesswaerme.Betriebstage < 365; }
  // The fuel saving is shown as energy: gas with energies in American units.
  bool EinsparungAlsEnergie() const;
  // The system says with which efficiency its saving counts the solar heat.
  bool ZeigeEinsparungNutzungsgrad() const { return m_info->EinsparungNutzungsgrad > 0; }
  bool MitBereitschaftsspeicher() const { return !m_info->WWBereitschaftsspeicherohne; }
  bool MitPufferspeicher() const { return !m_info->PufferSpohne; }
  bool MitZweitemWWSpeicher() const { return !m_info->WWSp2ohne; }
  bool MitKaelte() const { return m_info->mitKaelte; }
  bool MitGebaeude() const { return m_info->mitGebaeude; }
  bool MitLuftkollektoren() const { return m_info->mitLuftkollektoren; }
  bool MitZuluftvorwaermung() const { return m_info->Zuluftvorwaermung; }
  bool IstThermosiphonanlage() const { return m_info->thermosyphonanlage; }
  bool HatZweiKollektorkreise() const { return m_info->hatZwei_Kolls_OW; }
  bool PWDatenimport() const { return m_info->Prozesswaerme.Datenimport; }
  // The system compares a reference building with one with phase-change
  // material (TGebaeudevergleichInfo).
  bool IstGebaeudevergleich() const { return m_info->Gebaeudevergleich.Vorhanden; }

  // Library codes (data source of the product) and counts.
  int32_t KollektorBiblioCode() const { return m_info->Kollektorfelder[0].BiblioCode; }
  int32_t Kollektor2BiblioCode() const { return m_info->Kollektorfelder[1].BiblioCode; }
  int32_t WWSpBiblioCode() const { return m_info->WWSpBiblioCode; }
  int32_t PufferSpBiblioCode() const { return m_info->PufferSpBiblioCode; }
  int32_t WWSp2BiblioCode() const { return m_info->WWSp2BiblioCode; }
  int32_t KesselBiblioCode() const { return m_info->KesselBiblioCode; }
  int32_t KaeltemaschineBiblioCode() const { return m_info->Kaelte.KaeltemaschineBiblioCode; }
  int32_t RueckkuehlerBiblioCode() const { return m_info->Kaelte.RueckkuehlerBiblioCode; }
  int32_t AnzahlTWWEtagen() const { return m_info->AnzahlTWWEtagen; }
  std::string Variantenname() const { return m_info->Variantenname.str(); }

  // Annual results.
  std::string BruttoflaecheText() const;
  std::string KollektorleistungText() const;
  std::string EinstrahlungText() const;
  std::string EinstrahlungSpezText() const;
  std::string EKollektorfeldText() const;
  std::string EKollektorfeldSpezText() const;
  std::string EKollektorkreisText() const;
  std::string EKollektorkreisSpezText() const;
  std::string EBedarfWWText() const { return EnergieText(m_info->EBedarfWW); }
  std::string ELieferWWText() const { return EnergieText(m_info->ELieferWW); }
  std::string EBedarfHzgText() const { return EnergieText(m_info->EBedarfHzg); }
  std::string ELieferHzgText() const { return EnergieText(m_info->ELieferHzg); }
  std::string EBedarfPWText() const { return EnergieText(m_info->EBedarfPW); }
  std::string ELieferPWText() const { return EnergieText(m_info->ELieferPW); }
  std::string ELieferKaelteText() const { return EnergieText(m_info->ELieferKaelte); }
  std::string ESolarWWText() const { return EnergieText(m_info->ESolarWW); }
  std::string ESolarHzgText() const { return EnergieText(m_info->ESolarHzg); }
  std::string ESolarSBText() const { return EnergieText(m_info->ESolarSB); }
  std::string SolarNetzverlustText() const { return EnergieText(m_info->SolarNetzverlust); }
  std::string VerteilNetzverlustText() const { return EnergieText(m_info->VerteilNetzverlust); }
  std::string ZusatzenergieText() const;
  std::string HilfsenergieText() const;
  std::string EinsparungStromText() const;
  std::string EinsparungBrennstoffEnergieText() const;
  std::string EinsparungBrennstoffText() const;
  // That efficiency, whose it is (the reference system's, or the year's mean
  // of the system's own heater) and the heating value it refers to, when
  // the fuel has two: "57.3 % (Nachheizung im Jahresmittel, bezogen auf
  // Brennwert)".
  std::string EinsparungNutzungsgradText() const;
  std::string CO2EinsparungText() const;
  std::string EUebergabestationenText() const;
  std::string ESolarsystemNWText() const;
  std::string PufferverlustNWText() const;
  // Energy k (1 to 69) of the balance: the raw value [Wh], and as text.
  double Bilanzenergie(int k) const;
  std::string BilanzenergieText(int k) const;
  std::string DeckungWWText() const { return ProzentText(m_info->DeckungWW); }
  std::string DeckungHzgText() const { return ProzentText(m_info->DeckungHzg); }
  std::string DeckungSBText() const { return ProzentText(m_info->DeckungSB); }
  std::string DeckungGesText() const { return ProzentText(m_info->DeckungGes); }
  std::string AnteiligeEinsparungText() const { return ProzentText(m_info->anteiligeEnergieEinsparung); }
  std::string NutzungsgradText() const { return ProzentText(m_info->Nutzungsgrad); }
  std::string SBTemperaturText() const;
  std::string SBTempUeberSollText() const;
  std::string WPSoleMinText() const;
  std::string WPVorlaufMaxText() const;
  std::string WPSpreizungText() const;
  std::string JazText() const;
  std::string LuftwechselLuftkollektorenText() const;
  std::string StundenUeberSollText() const;
  // The figures of the comparison of two buildings, in the order the report
  // shows them; the label (a msgid) and the value of the reference or the
  // PCM building as text, "-" for a PCM building that was not simulated.
  enum TVergleichswert { VwHeizung, VwKuehlung, VwTMittel, VwTMax, VwStundenUeberKomfort, Vergleichswertanzahl };
  static const char* VergleichTitel(TVergleichswert w);
  std::string VergleichText(TVergleichswert w, bool pcm) const;
  std::string StundenUnterSollText() const;

  // Inputs.
  std::string StandortText() const { return m_info->Standort.str(); }
  std::string WetterortText() const { return m_info->Wetterort.str(); }
  std::string WetterEnergieText() const;
  std::string BreitengradText() const;
  std::string LaengengradText() const;
  // Hot-water consumer i (0 to 3); "--" for a larger index.
  std::string TagesverbrauchText(int i) const;
  std::string SolltemperaturText(int i) const;
  std::string LastprofilText(int i) const;
  std::string KaltwasserText() const;
  std::string TageOhneVerbrauchText() const;
  std::string ZirkulationText() const;
  std::string FrischwasserstationHerstellerText() const { return m_info->FrischwasserstationHersteller.str(); }
  std::string FrischwasserstationTypText() const { return m_info->FrischwasserstationTyp.str(); }
  std::string PWTagesbedarfText() const;
  std::string PWVorlaufText() const;
  std::string PWRuecklaufText() const;
  std::string PWMindestvorlaufText() const;
  std::string PWVolumenstromText() const;
  std::string PWLastprofilText() const;
  std::string PWTageOhneVerbrauchText() const;
  std::string NormwaermestromText() const;
  std::string NormaussentempText() const;
  std::string AuslegungHTText() const;
  std::string AuslegungNTText() const;
  std::string BeckenflaecheText() const;
  std::string BadartText() const;
  std::string NachheizungText() const;
  std::string AbdeckungText() const;

  // Components.
  std::string KollektorHerstellerText() const;
  std::string KollektorTypText() const;
  std::string Kollektor2HerstellerText() const { return m_info->Kollektorfelder[1].Hersteller.str(); }
  std::string Kollektor2TypText() const;
  std::string KollektorAnzahlText() const;
  std::string Kollektor2AnzahlText() const;
  std::string KollektorBruttoflaecheText() const;
  std::string KollektorBezugsflaecheText() const;
  std::string Kollektor2BruttoflaecheText() const;
  std::string Kollektor2BezugsflaecheText() const;
  std::string AufstellwinkelText() const;
  std::string AzimutText() const;
  std::string Aufstellwinkel2Text() const;
  std::string Azimut2Text() const;
  std::string GesamtvolumenstromText() const;
  std::string WWSpTitel() const;
  std::string PufferSpTitel() const;
  std::string WWSp2Titel() const;
  std::string WWSpHerstellerText() const;
  std::string PufferSpHerstellerText() const;
  std::string WWSp2HerstellerText() const;
  std::string WWSpTypText() const { return TypMitAnzahl(m_info->WWSpTyp.str()); }
  std::string PufferSpTypText() const { return TypMitAnzahl(m_info->PufferSpTyp.str()); }
  std::string WWSp2TypText() const { return TypMitAnzahl(m_info->WWSp2Typ.str()); }
  std::string WWSpVolumenText() const;
  std::string PufferSpVolumenText() const;
  std::string WWSp2VolumenText() const;
  std::string SpeicherProFlaecheText() const;
  std::string KesselHerstellerText() const;
  std::string KesselTypText() const;
  std::string KesselLeistungText() const;
  std::string KaeltemaschineHersteller() const { return m_info->Kaelte.KaeltemaschineHersteller.str(); }
  std::string KaeltemaschineTyp() const { return m_info->Kaelte.KaeltemaschineTyp.str(); }
  std::string RueckkuehlerHersteller() const { return m_info->Kaelte.RueckkuehlerHersteller.str(); }
  std::string RueckkuehlerTyp() const { return m_info->Kaelte.RueckkuehlerTyp.str(); }
  std::string KaeltemaschineLeistungText() const;

  // Building.
  std::string GebaeudeLaengeText() const;
  std::string GebaeudeBreiteText() const;
  std::string EtagenhoeheText() const;
  std::string AnzahlEtagenText() const;
  std::string RaumsolltempMaxText() const;
  std::string SolltemperaturMaxText() const;
  std::string LuftwechselMaxText() const;
  std::string InnereWaermeMaxText() const;
  std::string NutzungText() const { return m_info->Gebaeude.Nutzung.str(); }
  std::string HeizgeraeteText() const { return m_info->Gebaeude.Heizgeraete.str(); }
  std::string SolltemperaturProfilText() const { return m_info->Gebaeude.SolltemperaturProfil.str(); }
  std::string LueftungProfilText() const { return m_info->Gebaeude.LueftungProfil.str(); }
  std::string InnereWaermeProfilText() const { return m_info->Gebaeude.InnereWaermeProfil.str(); }
  std::string LuftkollektorBereichText() const { return m_info->Gebaeude.LuftkollektorBereich.str(); }
  std::string LueftungsartText() const;
  // The heating period: "d. MMM - d. MMM" of the year 2000.
  std::string HeizbetriebText() const;
  std::string TageNichtBenutztText() const;

  // Labels (translated, with their colon).
  std::string EinsparungBrennstoffTitel() const;
  std::string EinsparungNutzungsgradTitel() const;
  std::string EinsparungStromTitel() const;
  std::string CO2EinsparungTitel() const;
  std::string DeckungWWTitel() const;
  std::string SBTempUeberSollTitel() const;
  std::string ESolarWWTitel() const;
  std::string AuslegungHTTitel() const;
  std::string AuslegungNTTitel() const;

  // The picture of a product's data source in the icon slot 1 to 3 of a
  // report row; empty where the code has none.
  static std::string QuellenIcon(int slot, int32_t code);
  // A type text "n x name": n, " x " and the translated name, when the
  // text before the first "x" is a whole number other than 0; otherwise
  // the whole text translated.
  static std::string TypMitAnzahl(const std::string& typ);

 private:
  std::string volumenMitAnzahl(const std::string& typ, double volumen) const;
  std::string speichertitel(const std::string& bez, bool heizstab) const;

  std::unique_ptr<const TMainInfo> m_info;
};
