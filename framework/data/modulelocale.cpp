/*
 * Builds a new Brazilian Portuguese QLocale on every call; nothing is cached.
 */
#include "framework/data/modulelocale.h"

QLocale moduleLocale() {
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}
