#pragma once

#include <QDateTime>

// A modal opening refuses when the server's clock and the local one differ by
// more than three hours either way; exactly three hours passes.
bool clocksAgree(const QDateTime& server, const QDateTime& local);
