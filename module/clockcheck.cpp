#include "module/clockcheck.h"

bool clocksAgree(const QDateTime& server, const QDateTime& local)
{
    constexpr qint64 kThreeHoursMs = 3LL * 60 * 60 * 1000;
    // Both are wall-clock times of the same zone; compare them as written.
    const qint64 diff = server.toMSecsSinceEpoch() - local.toMSecsSinceEpoch();
    return diff <= kThreeHoursMs && diff >= -kThreeHoursMs;
}
