/*
 * Tests runGuarded and guarded, which run code and route what it throws. Abort stays silent. Other
 * exceptions go, with their sender, to the handler installed by setErrorHandler. With no handler,
 * or when the handler itself throws, the user gets an error box. init records every handler call
 * in m_calls, and MessageScript records the boxes shown while it lives and answers them from a
 * queue. The last two tests cover the message box helpers, first recorded and then as the real
 * box.
 */
#include "framework/ui/guard.h"
#include "framework/ui/messagebox.h"
#include "messagescript.h"
#include "modalhelper.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include <stdexcept>

class TestGuard : public QObject {
    Q_OBJECT

    struct Call {
        QObject* sender = nullptr;
        QString message;
    };
    QList<Call> m_calls;

private slots:
    void init()
    {
        m_calls.clear();
        // Every call is stored with its sender, so tests can check both who raised the error and
        // which text arrived.
        setErrorHandler([this](QObject* s, const QString& m) { m_calls.append({s, m}); });
    }
    void cleanup() { setErrorHandler({}); }

    void abortIsSilent()
    {
        MessageScript boxes;
        runGuarded(this, [] { Abort(); });
        QVERIFY(m_calls.isEmpty());
        QVERIFY(boxes.shown().isEmpty());
    }

    void otherErrorsGoToTheHandler_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("runtime_error") << 0 << QString("Violação de chave única");
        // A thrown int carries no message, so the handler gets this fixed text instead.
        QTest::newRow("unknown") << 1 << QString("Erro desconhecido.");
    }
    void otherErrorsGoToTheHandler()
    {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        MessageScript boxes;
        runGuarded(this, [kind] {
            if (kind == 0)
                throw std::runtime_error("Violação de chave única");
            throw 42;
        });
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls.first().sender, this);
        QCOMPARE(m_calls.first().message, expected);
        QVERIFY(boxes.shown().isEmpty());
    }

    // With no handler, the exception's own text appears in exactly one Error box.
    void withoutHandlerTheRawTextIsShown()
    {
        setErrorHandler({});
        MessageScript boxes;
        runGuarded(nullptr, [] { throw std::runtime_error("falhou"); });
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().kind, MessageKind::Error);
        QCOMPARE(boxes.shown().first().text, QString("falhou"));
    }

    void failingHandlerStillReachesTheUser()
    {
        // The handler's failure is appended to the original text after a blank line, and both
        // appear in a single box.
        setErrorHandler([](QObject*, const QString&) { throw std::runtime_error("sem conexão"); });
        MessageScript boxes;
        runGuarded(nullptr, [] { throw std::runtime_error("original"); });
        QCOMPARE(boxes.texts(), QStringList{"original\n\nsem conexão"});
    }

    void abortFromTheHandlerIsSilent()
    {
        // An Abort thrown by the handler also ends silently, with no box.
        setErrorHandler([](QObject*, const QString&) { Abort(); });
        MessageScript boxes;
        runGuarded(nullptr, [] { throw std::runtime_error("original"); });
        QVERIFY(boxes.shown().isEmpty());
    }

    void guardedSlotsTakeTheArgumentsTheyWant()
    {
        QCheckBox box;
        int plain = 0;
        QList<bool> states;
        // guarded adapts the callable to the signal. Both the lambda without parameters and the
        // one taking bool connect to toggled(bool).
        QObject::connect(&box, &QAbstractButton::toggled, this, guarded(this, [&] { ++plain; }));
        QObject::connect(&box, &QAbstractButton::toggled, this,
                         guarded(this, [&](bool on) { states << on; }));
        // The sender reported is the object given to guarded (&box), not the connection's context
        // object. With two toggles this gives plain == 2, states true then false, and two handler
        // calls.
        QObject::connect(&box, &QAbstractButton::toggled, this,
                         guarded(&box, [](bool) { throw std::runtime_error("no handler"); }));
        box.setChecked(true);
        box.setChecked(false);
        QCOMPARE(plain, 2);
        QCOMPARE(states, (QList<bool>{true, false}));
        QCOMPARE(m_calls.size(), 2);
        QCOMPARE(m_calls.first().sender, &box);
    }

    void titlesAndAnswers()
    {
        MessageScript boxes;
        // The queued answers are used in order: No for AskYesNo, Cancel for AskYesNoCancel.
        // pendingAnswers then shows that none are left.
        boxes.then(QMessageBox::No).then(QMessageBox::Cancel);
        ShowWarning("cuidado", ".:: Advertência ::.");
        ShowInformation("ok");
        QVERIFY(!AskYesNo("Deseja excluir registro?"));
        QCOMPARE(AskYesNoCancel("Dados alterados. Deseja gravar o registro?"), QMessageBox::Cancel);
        ShowError("erro");
        QCOMPARE(boxes.shown().size(), 5);
        QCOMPARE(boxes.shown()[0].title, QString(".:: Advertência ::."));
        QCOMPARE(boxes.shown()[0].kind, MessageKind::Warning);
        // A box shown without a title gets defaultMessageTitle of its kind.
        QCOMPARE(boxes.shown()[1].title, defaultMessageTitle(MessageKind::Information));
        QCOMPARE(boxes.shown()[2].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(boxes.shown()[3].buttons,
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(boxes.shown()[4].kind, MessageKind::Error);
        QCOMPARE(boxes.pendingAnswers(), 0);
    }

    // The real box, driven through the modal helper.
    void realBox_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press"); // 0: Esc, otherwise the button to click
        QTest::addColumn<int>("expected");
        const int yn = QMessageBox::Yes | QMessageBox::No;
        const int ync = yn | QMessageBox::Cancel;
        QTest::newRow("yes") << yn << int(QMessageBox::Yes) << int(QMessageBox::Yes);
        QTest::newRow("no") << yn << int(QMessageBox::No) << int(QMessageBox::No);
        // Esc gives No when only Yes and No are offered, and Cancel when Cancel is offered. On a
        // lone Ok box it gives Ok.
        QTest::newRow("esc yes/no") << yn << 0 << int(QMessageBox::No);
        QTest::newRow("esc yes/no/cancel") << ync << 0 << int(QMessageBox::Cancel);
        QTest::newRow("ok") << int(QMessageBox::Ok) << 0 << int(QMessageBox::Ok);
    }
    void realBox()
    {
        QFETCH(int, buttons);
        QFETCH(int, press);
        QFETCH(int, expected);
        QString title;
        QString text;
        // The real QMessageBox is answered from inside its modal run, either with Esc or by
        // clicking the row's button.
        onNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            if (press == 0)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(static_cast<QMessageBox::StandardButton>(press))->click();
        });
        const auto answer = MessageBox(MessageKind::Question, "Pergunta?",
                                       QMessageBox::StandardButtons(buttons));
        QCOMPARE(int(answer), expected);
        QCOMPARE(text, QString("Pergunta?"));
        QCOMPARE(title, defaultMessageTitle(MessageKind::Question));
    }
};

QTEST_MAIN(TestGuard)
#include "tst_guard.moc"
