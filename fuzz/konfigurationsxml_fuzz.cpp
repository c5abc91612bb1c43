// Reads arbitrary bytes as a configuration document and walks it as the
// components do: into every element that carries a name, asking for the
// replacements it names and reading its parameters with each of the typed
// readers in turn.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/komponenten/konfigurationsxml.h"
#include "fuzz/fuzzhilfen.h"

namespace {

// Deeper than any real system; the walk below recurses.
constexpr int MaxTiefe = 32;

int32_t indexVon(pugi::xml_node knoten) {
  return static_cast<int32_t>(std::strtol(XMLHelper::Attribut(knoten, "index").c_str(), nullptr, 10));
}

void leseParameter(TConfigurationReader& leser, const std::string& name, size_t art) {
  switch (art % 7) {
    case 0: {
      bool wert = false;
      leser.LeseBool(name, wert);
      break;
    }
    case 1: {
      int32_t wert = 0;
      leser.LeseInteger(name, wert);
      break;
    }
    case 2: {
      double wert = 0;
      leser.LeseFloat(name, wert);
      break;
    }
    case 3: {
      std::array<double, 3> werte{};
      leser.LeseFloatArray(name, werte);
      break;
    }
    case 4: {
      std::string wert;
      leser.LeseString(name, wert);
      break;
    }
    case 5: {
      ShortString<15> wert;
      leser.LeseShortString(name, wert);
      break;
    }
    default: {
      double wert = 0;
      leser.LeseFloatOptional(name, wert, 1.0);
      break;
    }
  }
}

void besuche(TConfigurationReader& leser, pugi::xml_node element, int tiefe) {
  if (tiefe >= MaxTiefe) return;
  for (pugi::xml_node kind : element.children()) {
    const std::string art = kind.name();
    if (kind.type() != pugi::node_element || art == "component" || art == "parameter") continue;
    leser.Betreten(art, XMLHelper::Attribut(kind, "name"), indexVon(kind), XMLHelper::Attribut(kind, "id"));
    if (leser.ElementVorhanden()) {
      leser.Aktualisieren();
      leser.Pfad(leser.Knoten());
      std::vector<std::string> parameter;
      for (pugi::xml_node k : leser.Knoten().children()) {
        if (std::string(k.name()) == "parameter") parameter.push_back(XMLHelper::Attribut(k, "name"));
        if (std::string(k.name()) != "component") continue;
        const std::string ersetzt = XMLHelper::Attribut(k, "replacement-for");
        const std::string id = XMLHelper::Attribut(k, "id");
        if (leser.HatErsatz(ersetzt, id, indexVon(k))) leser.LiesErsatz(ersetzt, id, indexVon(k));
      }
      for (size_t i = 0; i < parameter.size(); ++i) leseParameter(leser, parameter[i], i);
      besuche(leser, leser.Knoten(), tiefe + 1);
    }
    leser.Verlassen();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  pugi::xml_document dokument;
  try {
    LadeKonfigurationsdokument(SchreibeFuzzDatei("konfiguration.xml", daten, groesse), dokument);
  } catch (const QuelException&) {
    return 0;  // no well-formed document: refused as the system's error
  }
  TReadingErrors fehler;
  TConfigurationReader leser(dokument.document_element(), &fehler);
  besuche(leser, dokument.document_element(), 0);
  return 0;
}
