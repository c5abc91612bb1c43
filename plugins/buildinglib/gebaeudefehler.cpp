#include "plugins/buildinglib/gebaeudefehler.h"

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
