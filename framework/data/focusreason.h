#pragma once

#include <Qt>

// Focus changes that are no move of the user between controls: a context
// menu or another window taking over for a while. Controls keep their state
// (no exit handler, no writing) across them.
inline bool isPassingFocusChange(Qt::FocusReason reason) {
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}
