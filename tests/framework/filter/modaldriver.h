#pragma once

#include "modalhelper.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

// Acts on the next modal window like onNextModal, and makes sure the test
// cannot hang on it: a window still open two seconds after the action fails
// the test and is closed.
inline void driveModal(std::function<void(QWidget*)> action) {
    onNextModal([action = std::move(action)](QWidget* w) {
        action(w);
        QTimer::singleShot(2000, w, [w] {
            if (!w->isVisible())
                return;
            QTest::qFail("the window stayed open", __FILE__, __LINE__);
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->done(QDialog::Rejected);
        });
    });
}
