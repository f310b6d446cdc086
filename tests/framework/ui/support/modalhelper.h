#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the next modal window that opens: call before the code that runs
// exec(), and `action` receives the modal widget once it is shown and is the
// active window (so focus and keys behave as for a user). If no new
// modal window shows up within `timeoutMs` the test fails.
inline void onNextModal(std::function<void(QWidget*)> action, int timeoutMs = 5000)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before && modal->isVisible() && modal->isActiveWindow()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (clock.elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            QTest::qFail("no modal window appeared", __FILE__, __LINE__);
        }
    });
    timer->start(10);
}

// The child of `window` with this object name and type, or null.
template <typename T>
T* childNamed(QWidget* window, const QString& name)
{
    return window ? window->findChild<T*>(name) : nullptr;
}
