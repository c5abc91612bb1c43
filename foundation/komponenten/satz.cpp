#include "foundation/komponenten/satz.h"

#include "foundation/kern/fehler.h"

void TSatz::falscheGroesse(const std::string& empfaenger, size_t erwartet) const {
  throw QuelException::Fmt(FehlerFalscherSatz,
                           "Die Komponente \"%s\" erwartet einen Datensatz von %d Bytes und hat %d Bytes erhalten!",
                           {empfaenger, erwartet, m_groesse});
}
