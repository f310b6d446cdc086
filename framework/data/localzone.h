#pragma once

// While TZ is unset, the C library checks /etc/localtime again on every
// local-time conversion. Naming that same file in TZ (":/etc/localtime")
// keeps the zone and lets the library read it once. Does nothing when TZ is
// set or the file is missing; runs once per process, from the user-interface
// thread (the first data set that opens).
void useCachedLocalZone();
