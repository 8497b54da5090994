// The two web addresses of the HELP group, fixed when the program is built (the CMake cache
// variables BRENVIK_RULES_URL and BRENVIK_HOME_URL).
#pragma once

#include <QUrl>

// A page on the rules of chess.
QUrl RulesAddress();
// The product's home page, for the web-site entry and for SUPPORT alike.
QUrl HomeAddress();
