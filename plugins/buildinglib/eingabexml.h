// eingabexml.h: the building input document and its typed element classes.
//
// Each class is a table of its children, one row each: a value child gives a
// read operation named after the child and a write operation Set + name; a
// node child gives a read operation handing out the child as its own class,
// created empty when missing; a list child gives its list object. Behaviour
// (creation of missing children, value kinds, errors) is the generic
// element's, eingabexmlelement.h. Classes whose children are alike share
// one table under their several names.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/buildinglib/eingabexmlelement.h"

// The row (Wert, "Wert", double) gives double Wert() const and void SetWert(const double&) const.
// The setter can be const because it changes the document behind the element, not the wrapper
// object. Name and tag are separate arguments since a tag may hold characters that an identifier
// cannot, as in "RLT-Anlage".
#define QUEL_XML_WERT(name, tag, typ)                            \
  typ name() const { return Lies<typ>(tag); }                    \
  void Set##name(const typ& wert) const { Schreibe<typ>(tag, wert); }
// Returns a wrapper by value, yet writes through it reach the document, so calls can be chained:
// projekt.PCMSystem().Energietechnik().Heizung().SetSolltemperatur(20). As Kind creates a missing
// child, even this const read can change the document. The class given as typ must have a
// constructor taking just an element and must be defined above the row.
#define QUEL_XML_KNOTEN(name, tag, typ) \
  typ name() const { return typ(Kind(tag)); }
// Hands the list this element and the tag, so the entries are direct children of this element that
// bear the tag; there is no enclosing list element in between.
#define QUEL_XML_LISTE(name, tag, typ) \
  typ name() const { return typ(*this, tag); }
// The rows form one macro argument: they follow each other without commas, and the commas inside a
// row are shielded by its parentheses. The generated class adds no data to TXMLElement, only typed
// access, and its constructor does not compare the element's tag with the class. The macros are
// undefined after the last table, so a new class has to go above that point.
#define QUEL_XML_ELEMENTKLASSE(klasse, zeilen) \
  class klasse : public TXMLElement {          \
  public:                                      \
    explicit klasse(TXMLElement element) : TXMLElement(std::move(element)) {} \
    zeilen                                     \
  };


// From these two rows come Dachhoehe and SetDachhoehe, BezugsWand and SetBezugsWand. The type in
// the row decides how the text is converted, so changing it changes how existing documents are
// read.
QUEL_XML_ELEMENTKLASSE(TXMLDach,
  QUEL_XML_WERT(Dachhoehe, "Dachhoehe", double)
  QUEL_XML_WERT(BezugsWand, "BezugsWand", int32_t))

QUEL_XML_ELEMENTKLASSE(TXMLVerbindungswand,
  QUEL_XML_WERT(MitGUID, "MitGUID", std::string)
  QUEL_XML_WERT(HatLuftaustausch, "HatLuftaustausch", bool))

QUEL_XML_ELEMENTKLASSE(TXMLFenster,
  QUEL_XML_WERT(ID, "ID", std::string)
  QUEL_XML_WERT(Verschattungsfaktor, "Verschattungsfaktor", double)
  QUEL_XML_WERT(Flaeche, "Flaeche", double)
  QUEL_XML_WERT(FlaecheInProz, "FlaecheInProz", bool))

QUEL_XML_ELEMENTKLASSE(TXMLFreierLuftwechsel,
  QUEL_XML_WERT(Wert, "Wert", double)
  QUEL_XML_WERT(ProfilID, "ProfilID", std::string))
using TXMLInnereLast = TXMLFreierLuftwechsel;
using TXMLMechanischerLuftwechsel = TXMLFreierLuftwechsel;

// Calling Dach, Verbindungswand or Fenster is no test for whether the surface has one, since the
// call adds an empty element where none exists. The surface's own ID is a number, whereas
// KonstruktionsID is text, the same type as the ID of TXMLKonstruktionen. Despite the plural name,
// one object stands for one surface; the list type below holds several.
QUEL_XML_ELEMENTKLASSE(TXMLBegrenzungsflaechen,
  QUEL_XML_WERT(ID, "ID", int32_t)
  QUEL_XML_WERT(GUID, "GUID", std::string)
  QUEL_XML_WERT(KonstruktionsID, "KonstruktionsID", std::string)
  QUEL_XML_WERT(KuehlenHeizen, "KuehlenHeizen", std::string)
  QUEL_XML_WERT(Einbausituation, "Einbausituation", int32_t)
  QUEL_XML_KNOTEN(Dach, "Dach", TXMLDach)
  QUEL_XML_KNOTEN(Verbindungswand, "Verbindungswand", TXMLVerbindungswand)
  QUEL_XML_KNOTEN(Fenster, "Fenster", TXMLFenster)
  QUEL_XML_WERT(Konstruktionsrichtung, "Konstruktionsrichtung", int32_t)
  QUEL_XML_WERT(Flaeche, "Flaeche", double))
using TXMLBegrenzungsflaechenList = TXMLListe<TXMLBegrenzungsflaechen>;

// FreierLuftwechsel, InnereLast and MechanischerLuftwechsel are aliases of one class and differ
// only in the tag they are fetched by. The compiler therefore accepts one in place of another, and
// functions cannot be overloaded on them. A value needed by just one of them would need a table of
// its own.
QUEL_XML_ELEMENTKLASSE(TXMLRaeume,
  QUEL_XML_WERT(GUID, "GUID", std::string)
  QUEL_XML_WERT(Laenge, "Laenge", double)
  QUEL_XML_WERT(Breite, "Breite", double)
  QUEL_XML_WERT(LichteHoehe, "LichteHoehe", double)
  QUEL_XML_WERT(Zusatzkapazitaet, "Zusatzkapazitaet", double)
  QUEL_XML_WERT(AusrichtungWand1, "AusrichtungWand1", double)
  QUEL_XML_LISTE(Begrenzungsflaechen, "Begrenzungsflaechen", TXMLBegrenzungsflaechenList)
  QUEL_XML_KNOTEN(FreierLuftwechsel, "FreierLuftwechsel", TXMLFreierLuftwechsel)
  QUEL_XML_KNOTEN(InnereLast, "InnereLast", TXMLInnereLast)
  QUEL_XML_WERT(Bezeichner, "Bezeichner", std::string)
  QUEL_XML_KNOTEN(MechanischerLuftwechsel, "MechanischerLuftwechsel", TXMLMechanischerLuftwechsel))
using TXMLRaeumeList = TXMLListe<TXMLRaeume>;

// The rooms stand directly under the Raumverbund element, beside its Haeufigkeit and GUID.
// Raeume() only binds the element and the tag, so the list object is another view of the same
// document and not a copy.
QUEL_XML_ELEMENTKLASSE(TXMLRaumverbund,
  QUEL_XML_WERT(Haeufigkeit, "Haeufigkeit", double)
  QUEL_XML_WERT(GUID, "GUID", std::string)
  QUEL_XML_LISTE(Raeume, "Raeume", TXMLRaeumeList))

// The room groups of a variant: the element is itself the list of its
// Raumverbund children.
class TXMLRaumparameter : public TXMLListe<TXMLRaumverbund> {
public:
  // Fixes the tag so that the class can be built from an element alone. A node row needs that
  // form, whereas a plain TXMLListe takes the tag as a second argument.
  explicit TXMLRaumparameter(TXMLElement element) : TXMLListe(std::move(element), "Raumverbund") {}
};

// The tables run from the leaves up, because a row can only return a class that is already
// defined: the two parts here come before TXMLRLTAnlage, and that before TXMLLueftung. Moving a
// container above its parts does not compile.
QUEL_XML_ELEMENTKLASSE(TXMLErdwaermetauscher,
  QUEL_XML_WERT(MittlereTemp, "MittlereTemp", double)
  QUEL_XML_WERT(Abweichung, "Abweichung", double))

QUEL_XML_ELEMENTKLASSE(TXMLWaermerueckgewinnung,
  QUEL_XML_WERT(Waermebereitstellungsgrad, "Waermebereitstellungsgrad", double))

QUEL_XML_ELEMENTKLASSE(TXMLRLTAnlage,
  QUEL_XML_KNOTEN(Erdwaermetauscher, "Erdwaermetauscher", TXMLErdwaermetauscher)
  QUEL_XML_KNOTEN(Waermerueckgewinnung, "Waermerueckgewinnung", TXMLWaermerueckgewinnung)
  QUEL_XML_WERT(Sommernachtlueftung, "Sommernachtlueftung", bool))

QUEL_XML_ELEMENTKLASSE(TXMLLueftung,
  QUEL_XML_WERT(BeiUeberhitzung, "BeiUeberhitzung", bool)
  QUEL_XML_KNOTEN(RLTAnlage, "RLT-Anlage", TXMLRLTAnlage))

QUEL_XML_ELEMENTKLASSE(TXMLHeizperiode,
  QUEL_XML_WERT(Von, "Von", int32_t)
  QUEL_XML_WERT(Bis, "Bis", int32_t))

QUEL_XML_ELEMENTKLASSE(TXMLRadiatoren,
  QUEL_XML_WERT(SpezLeistung, "SpezLeistung", double)
  QUEL_XML_WERT(Auslegungsvorlauftemperatur, "Auslegungsvorlauftemperatur", double)
  QUEL_XML_WERT(Auslegungsruecklauftemperatur, "Auslegungsruecklauftemperatur", double))

QUEL_XML_ELEMENTKLASSE(TXMLWAktiveFlaechen,
  QUEL_XML_WERT(Versorgungstemperatur, "Versorgungstemperatur", double))
using TXMLKAktiveFlaechen = TXMLWAktiveFlaechen;

// RLT is a plain yes or no here and in TXMLKaelteverteilung, unlike the RLTAnlage node under
// Lueftung. Solltemperatur differs in the same way: in TXMLHeizung it is a number set with
// SetSolltemperatur(20), in TXMLKaelte a node whose number is set with
// Solltemperatur().SetWert(20).
QUEL_XML_ELEMENTKLASSE(TXMLWaermeverteilung,
  QUEL_XML_KNOTEN(Radiatoren, "Radiatoren", TXMLRadiatoren)
  QUEL_XML_KNOTEN(WAktiveFlaechen, "WAktiveFlaechen", TXMLWAktiveFlaechen)
  QUEL_XML_WERT(RLT, "RLT", bool))

QUEL_XML_ELEMENTKLASSE(TXMLHeizung,
  QUEL_XML_WERT(Solltemperatur, "Solltemperatur", double)
  QUEL_XML_KNOTEN(Heizperiode, "Heizperiode", TXMLHeizperiode)
  QUEL_XML_WERT(HatNachtabsenkung, "HatNachtabsenkung", bool)
  QUEL_XML_KNOTEN(Waermeverteilung, "Waermeverteilung", TXMLWaermeverteilung))

QUEL_XML_ELEMENTKLASSE(TXMLSolltemperatur,
  QUEL_XML_WERT(Wert, "Wert", double)
  QUEL_XML_WERT(IsKonstant, "IsKonstant", bool))

QUEL_XML_ELEMENTKLASSE(TXMLKlimatruhe,
  QUEL_XML_WERT(Auslegungsvorlauftemperatur, "Auslegungsvorlauftemperatur", double)
  QUEL_XML_WERT(Auslegungsruecklauftemperatur, "Auslegungsruecklauftemperatur", double))

QUEL_XML_ELEMENTKLASSE(TXMLKaelteverteilung,
  QUEL_XML_KNOTEN(KAktiveFlaechen, "KAktiveFlaechen", TXMLKAktiveFlaechen)
  QUEL_XML_WERT(RLT, "RLT", bool)
  QUEL_XML_KNOTEN(Klimatruhe, "Klimatruhe", TXMLKlimatruhe))

QUEL_XML_ELEMENTKLASSE(TXMLErdkollektoren,
  QUEL_XML_WERT(MittlereTemp, "MittlereTemp", double)
  QUEL_XML_WERT(Abweichung, "Abweichung", double)
  QUEL_XML_WERT(MaxLeistung, "MaxLeistung", double))
using TXMLErdsonde = TXMLErdkollektoren;

// A class for a single value keeps the element level of the document: the number belongs to the
// KKM element and is reached as Kaeltequelle().KKM().MaxLeistung(), not as a value of Kaeltequelle
// itself.
QUEL_XML_ELEMENTKLASSE(TXMLKKM,
  QUEL_XML_WERT(MaxLeistung, "MaxLeistung", double))

QUEL_XML_ELEMENTKLASSE(TXMLTrKuehlwerk,
  QUEL_XML_WERT(MaxLeistung, "MaxLeistung", double)
  QUEL_XML_WERT(Ausnutzungsgrad, "Ausnutzungsgrad", double))
using TXMLNaKuehlwerk = TXMLTrKuehlwerk;

// Not an alias of TXMLKKM although both hold one number, because the tag here is MaxSpezLeistung
// and not MaxLeistung. In TXMLKaeltequelle below, calling the accessor of a source creates its
// element when missing, so going through the sources just to look at them leaves empty elements
// behind.
QUEL_XML_ELEMENTKLASSE(TXMLSplitGeraet,
  QUEL_XML_WERT(MaxSpezLeistung, "MaxSpezLeistung", double))

QUEL_XML_ELEMENTKLASSE(TXMLKaeltequelle,
  QUEL_XML_KNOTEN(Erdkollektoren, "Erdkollektoren", TXMLErdkollektoren)
  QUEL_XML_KNOTEN(Erdsonde, "Erdsonde", TXMLErdsonde)
  QUEL_XML_KNOTEN(KKM, "KKM", TXMLKKM)
  QUEL_XML_KNOTEN(TrKuehlwerk, "TrKuehlwerk", TXMLTrKuehlwerk)
  QUEL_XML_KNOTEN(NaKuehlwerk, "NaKuehlwerk", TXMLNaKuehlwerk)
  QUEL_XML_KNOTEN(SplitGeraet, "Split-Geraet", TXMLSplitGeraet))

QUEL_XML_ELEMENTKLASSE(TXMLKaelte,
  QUEL_XML_KNOTEN(Solltemperatur, "Solltemperatur", TXMLSolltemperatur)
  QUEL_XML_KNOTEN(Kaelteverteilung, "Kaelteverteilung", TXMLKaelteverteilung)
  QUEL_XML_KNOTEN(Kaeltequelle, "Kaeltequelle", TXMLKaeltequelle))

QUEL_XML_ELEMENTKLASSE(TXMLEnergietechnik,
  QUEL_XML_KNOTEN(Lueftung, "Lueftung", TXMLLueftung)
  QUEL_XML_KNOTEN(Heizung, "Heizung", TXMLHeizung)
  QUEL_XML_KNOTEN(Kaelte, "Kaelte", TXMLKaelte))

QUEL_XML_ELEMENTKLASSE(TXMLGKRaum,
  QUEL_XML_WERT(Lichtehoehe, "Lichtehoehe", double)
  QUEL_XML_WERT(Zusatzkapazitaet, "Zusatzkapazitaet", double)
  QUEL_XML_WERT(Verschattungsfaktor, "Verschattungsfaktor", double))

QUEL_XML_ELEMENTKLASSE(TXMLGKHeizung,
  QUEL_XML_WERT(Auslegungsvorlauftemperatur_Radiatoren, "Auslegungsvorlauftemperatur_Radiatoren", double)
  QUEL_XML_WERT(Auslegungsruecklauftemperatur_Radiatoren, "Auslegungsruecklauftemperatur_Radiatoren", double)
  QUEL_XML_WERT(Versorgungstemperatur_Fussbodenheizung, "Versorgungstemperatur_Fussbodenheizung", double))

QUEL_XML_ELEMENTKLASSE(TXMLGKKaelte,
  QUEL_XML_WERT(Auslegungsvorlauftemperatur_Konvektoren, "Auslegungsvorlauftemperatur_Konvektoren", double)
  QUEL_XML_WERT(Auslegungsruecklauftemperatur_Konvektoren, "Auslegungsruecklauftemperatur_Konvektoren", double)
  QUEL_XML_WERT(Versorgungstemperatur_Kuehldecken, "Versorgungstemperatur_Kuehldecken", double))

QUEL_XML_ELEMENTKLASSE(TXMLGebaeudeKonst,
  QUEL_XML_KNOTEN(GKRaum, "GKRaum", TXMLGKRaum)
  QUEL_XML_WERT(GKLueftung, "GKLueftung", std::string)
  QUEL_XML_KNOTEN(GKHeizung, "GKHeizung", TXMLGKHeizung)
  QUEL_XML_KNOTEN(GKKaelte, "GKKaelte", TXMLGKKaelte))

QUEL_XML_ELEMENTKLASSE(TXMLSystemType,
  QUEL_XML_KNOTEN(Raumparameter, "Raumparameter", TXMLRaumparameter)
  QUEL_XML_KNOTEN(Energietechnik, "Energietechnik", TXMLEnergietechnik)
  QUEL_XML_KNOTEN(GebaeudeKonst, "GebaeudeKonst", TXMLGebaeudeKonst))

QUEL_XML_ELEMENTKLASSE(TXMLFensterDaten,
  QUEL_XML_WERT(ID, "ID", std::string)
  QUEL_XML_WERT(UWert, "UWert", double)
  QUEL_XML_WERT(GWert, "GWert", double)
  QUEL_XML_WERT(MinderungRahmen, "MinderungRahmen", double))
using TXMLFensterDatenList = TXMLListe<TXMLFensterDaten>;

// One entry ties a temperature to two enthalpies, one for melting and one for solidifying, so the
// two directions can differ. A material holds several of them through its PCMStelle list.
QUEL_XML_ELEMENTKLASSE(TXMLPCMStelle,
  QUEL_XML_WERT(Temperatur, "Temperatur", double)
  QUEL_XML_WERT(Schmelzenthalpie, "Schmelzenthalpie", double)
  QUEL_XML_WERT(Erstarrenthalpie, "Erstarrenthalpie", double))
using TXMLPCMStelleList = TXMLListe<TXMLPCMStelle>;

// The ID is text and nothing here checks that it is unique; code that looks a material up by it
// has to decide what a duplicate means.
QUEL_XML_ELEMENTKLASSE(TXMLBaustoffe,
  QUEL_XML_WERT(ID, "ID", std::string)
  QUEL_XML_WERT(Dichte, "Dichte", double)
  QUEL_XML_WERT(Cp, "Cp", double)
  QUEL_XML_WERT(Lambda, "Lambda", double)
  QUEL_XML_LISTE(PCMStelle, "PCMStelle", TXMLPCMStelleList))
using TXMLBaustoffeList = TXMLListe<TXMLBaustoffe>;

// Refers to its material by text only. No class here resolves BaustoffFlaechenID, so finding the
// entry, and handling an unknown ID, is left to the caller.
QUEL_XML_ELEMENTKLASSE(TXMLSchichten,
  QUEL_XML_WERT(BaustoffFlaechenID, "BaustoffFlaechenID", std::string)
  QUEL_XML_WERT(Dicke, "Dicke", double))
using TXMLSchichtenList = TXMLListe<TXMLSchichten>;

// The tag Schichten names a single layer in spite of its plural form: a construction of three
// layers has three Schichten children next to its ID.
QUEL_XML_ELEMENTKLASSE(TXMLKonstruktionen,
  QUEL_XML_WERT(ID, "ID", std::string)
  QUEL_XML_LISTE(Schichten, "Schichten", TXMLSchichtenList))
using TXMLKonstruktionenList = TXMLListe<TXMLKonstruktionen>;

// Density and heat capacity have tags of their own here, DichteDesRohrs and CpDesRohrs, so these
// entries cannot be read through TXMLBaustoffe and its Dichte and Cp.
QUEL_XML_ELEMENTKLASSE(TXMLFlaechenaktivierungen,
  QUEL_XML_WERT(ID, "ID", std::string)
  QUEL_XML_WERT(SpezFassungsvermoegen, "SpezFassungsvermoegen", double)
  QUEL_XML_WERT(SpezGesamtvolumen, "SpezGesamtvolumen", double)
  QUEL_XML_WERT(DichteDesRohrs, "DichteDesRohrs", double)
  QUEL_XML_WERT(CpDesRohrs, "CpDesRohrs", double)
  QUEL_XML_WERT(SpezWaermeabgabe, "SpezWaermeabgabe", double)
  QUEL_XML_WERT(SpezVolumenstrom, "SpezVolumenstrom", double))
using TXMLFlaechenaktivierungenList = TXMLListe<TXMLFlaechenaktivierungen>;

// The tag is "Id" here but "ID" in the other tables. XML names are case-sensitive, so making them
// alike would miss the value in existing documents. Year and week values are one string each and
// the day values a list of strings; they are handed out as text, and taking them apart is up to
// the caller.
QUEL_XML_ELEMENTKLASSE(TXMLProfile,
  QUEL_XML_WERT(Jahreswerte, "Jahreswerte", std::string)
  QUEL_XML_WERT(Wochenwerte, "Wochenwerte", std::string)
  QUEL_XML_LISTE(Tageswerte, "Tageswerte", TXMLString_List)
  QUEL_XML_WERT(Id, "Id", std::string))
using TXMLProfileList = TXMLListe<TXMLProfile>;

// Holds the records once for the whole project, beside Referenzsystem and PCMSystem in
// TXMLProjekt. Those two share the class TXMLSystemType, so code written for one system works on
// the other, but nothing in the type tells which of them an object came from.
QUEL_XML_ELEMENTKLASSE(TXMLDatensaetze,
  QUEL_XML_LISTE(FensterDaten, "FensterDaten", TXMLFensterDatenList)
  QUEL_XML_LISTE(Baustoffe, "Baustoffe", TXMLBaustoffeList)
  QUEL_XML_LISTE(Konstruktionen, "Konstruktionen", TXMLKonstruktionenList)
  QUEL_XML_LISTE(Flaechenaktivierungen, "Flaechenaktivierungen", TXMLFlaechenaktivierungenList)
  QUEL_XML_LISTE(Profile, "Profile", TXMLProfileList))

QUEL_XML_ELEMENTKLASSE(TXMLProjekt,
  QUEL_XML_WERT(MeteoDatei, "MeteoDatei", std::string)
  QUEL_XML_KNOTEN(Referenzsystem, "Referenzsystem", TXMLSystemType)
  QUEL_XML_KNOTEN(PCMSystem, "PCMSystem", TXMLSystemType)
  QUEL_XML_KNOTEN(Datensaetze, "Datensaetze", TXMLDatensaetze))

#undef QUEL_XML_ELEMENTKLASSE
#undef QUEL_XML_LISTE
#undef QUEL_XML_KNOTEN
#undef QUEL_XML_WERT

// Parses the file and binds its root, whatever its tag, as the project; the
// project's elements keep the document alive, and any of them saves it
// (SpeichereDokument). A missing or not well-formed file raises
// EInitialization naming the file and the reason.
TXMLProjekt LadeProjekt(const std::string& dateiname);
// The same for a document given as text; `name` stands for it in messages.
TXMLProjekt LeseProjekt(std::string_view inhalt, const std::string& name);
