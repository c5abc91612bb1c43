#include "plugins/basis/wetterdateizugriff.h"

// Defined here so that the interface's type information lives once, in
// this library, for the cross casts of every plug-in and dialog library.
TWetterdateiZugriff::~TWetterdateiZugriff() = default;
