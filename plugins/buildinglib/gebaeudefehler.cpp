#include "plugins/buildinglib/gebaeudefehler.h"

#include <utility>

#include "foundation/komponenten/abstraktkomp.h"

EInitialization::EInitialization(std::string_view text) : QuelException(FehlerGebaeudeInitialisierung, text) {}
EInitialization::EInitialization(std::string_view format, const TFormatArgs& argumente)
    : QuelException(QuelException::Fmt(FehlerGebaeudeInitialisierung, format, argumente)) {}
EInitialization::~EInitialization() = default;

ECalculation::ECalculation(std::string_view text) : QuelException(FehlerGebaeudeBerechnung, text) {}
ECalculation::ECalculation(std::string_view format, const TFormatArgs& argumente)
    : QuelException(QuelException::Fmt(FehlerGebaeudeBerechnung, format, argumente)) {}
ECalculation::~ECalculation() = default;

ERoommodell::ERoommodell(std::string_view text) : QuelException(FehlerRaummodell, text) {}
ERoommodell::ERoommodell(std::string_view format, const TFormatArgs& argumente)
    : QuelException(QuelException::Fmt(FehlerRaummodell, format, argumente)) {}
ERoommodell::~ERoommodell() = default;

void MeldeSchrittfehler(TAbstractKomp& komponente, bool& gemeldet, const TSimZeit& zeit, std::string_view text) {
  if (gemeldet) return;
  gemeldet = true;
  TErrorRec satz;
  ErrorRecSetzen(satz, FehlerRechenfehler, text, komponente.getKennungPtr()->Name.str());
  komponente.getFehlerliste().push_back(std::move(satz));
  komponente.meldeRechenfehler(0, zeit);
}
