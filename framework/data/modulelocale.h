#pragma once

#include <QLocale>

// The module's own number and date conventions (Brazilian: comma decimals,
// dot thousands, dd/MM/yyyy dates). Every place that formats or parses a
// number or a date for the user takes them from here: the host's process-wide
// default locale is the host's and is never changed by the module.
QLocale moduleLocale();
