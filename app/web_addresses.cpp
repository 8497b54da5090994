/*
 * Wraps the build's two address macros, which must be string literals.
 */
#include "app/web_addresses.h"

QUrl RulesAddress() {
  return QUrl(QStringLiteral(BRENVIK_RULES_URL));
}

QUrl HomeAddress() {
  return QUrl(QStringLiteral(BRENVIK_HOME_URL));
}
