/*
 * A function-local static makes the check run once per process; setting TZ and then calling tzset
 * makes the C library load that zone file.
 */
#include "framework/data/localzone.h"

#include <QFileInfo>
#include <QtGlobal>

#include <ctime>

void useCachedLocalZone() {
    static const bool done = [] {
        const char* zoneFile = "/etc/localtime";
        if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QString::fromLatin1(zoneFile)))
            return true;
        qputenv("TZ", QByteArray(":") + zoneFile);
        tzset();
        return true;
    }();
    Q_UNUSED(done);
}
