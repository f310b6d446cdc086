/*
 * Checks that setLanguage re-translates windows that are already open. One window of each kind is
 * built, the language code is switched, the pending LanguageChange events are delivered, and
 * texts, tooltips and the default warning title are compared with the row's expectations.
 * Shortcuts must stay the same. A second test uses a fixed-size TForm and checks that it widens
 * when a LanguageChange event lengthens its caption.
 */
#include "framework/ui/detailgrid2.h"
#include "framework/ui/detailgrid5.h"
#include "framework/ui/entrygrid5.h"
#include "framework/ui/form.h"
#include "framework/ui/messagebox.h"
#include "module/datamodule.h"
#include "module/errors/erro.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window of fixed size whose caption, two layouts deep, is longer in the
// other language.
class FixedWindow : public TForm {
public:
    FixedWindow() {
        // The caption sits in a layout inside options, which in turn sits in the window's layout.
        auto* options = new QWidget(this);
        caption = new QCheckBox(options);
        (new QHBoxLayout(options))->addWidget(caption);
        (new QVBoxLayout(this))->addWidget(options);
        setBorder(false, false, false);
        // Called once here for the initial text. Afterwards only LanguageChange events bring it
        // back.
        retranslateUi();
    }
    // retranslateUi reads this field, so the test changes it and then sends LanguageChange.
    QString text = QStringLiteral("Peso");
    QCheckBox* caption;

protected:
    void retranslateUi() override { caption->setText(text); }
};

} // namespace

// Switching the language re-translates the windows that are open.
class TestLanguage : public QObject {
    Q_OBJECT

    struct Expected {
        QString novo, novoHint, sair, detailHint, dialogHint, copiar, titulo;
    };

private slots:
    void switching_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        // Codes used here: 1 Portuguese, 2 Spanish, 3 English. The list is indexed in this order:
        // B_Novo text and tooltip in the list window, Sair1, the B_Novo tooltips of the detail and
        // dialog windows, the copy action, and the default warning title.
        QTest::newRow("Spanish") << 2
                                 << QStringList{"&Nuevo", "Crea un nuevo registro", "&Salir",
                                                "Grabar e insertar un registro",
                                                "Graba e inserta un nuevo registro",
                                                "Copiar información técnica", "Aviso"};
        QTest::newRow("English") << 3
                                 << QStringList{"&New", "Creates a new record", "E&xit",
                                                "Save and insert a record",
                                                "Saves and inserts a new record",
                                                "Copy technical information", "Warning"};
        QTest::newRow("Portuguese") << 1
                                    << QStringList{"&Novo", "Cria um novo registro", "&Sair",
                                                   "Gravar e inserir um registro",
                                                   "Grava e insere um novo registro",
                                                   "Copiar informações técnicas", "Aviso"};
    }
    void switching()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        TDataModule_Library module;
        TF_EntryGrid5 list;
        TF_DetailGrid5 detail;
        TF_DetailGrid2 dialog;
        TF_Erro erro;
        // All windows exist before the switch, so they must all pick up the change from the event
        // rather than at construction.
        module.setLanguage(language);
        // Qt posts the change to every window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const auto button = [](QWidget* w, const char* name) {
            return w->findChild<QToolButton*>(name);
        };
        QCOMPARE(button(&list, "B_Novo")->text(), texts[0]);
        QCOMPARE(button(&list, "B_Novo")->toolTip(), texts[1]);
        QCOMPARE(list.findChild<QAction*>("Sair1")->text(), texts[2]);
        QCOMPARE(button(&detail, "B_Novo")->toolTip(), texts[3]);
        QCOMPARE(button(&dialog, "B_Novo")->toolTip(), texts[4]);
        QCOMPARE(erro.findChild<QAction*>("Copiarinformaestcnicas1")->text(), texts[5]);
        QCOMPARE(defaultMessageTitle(MessageKind::Warning), texts[6]);
        // Shortcuts are never translated.
        QCOMPARE(list.findChild<QAction*>("Novo1")->shortcut(), QKeySequence(Qt::Key_Insert));
        QCOMPARE(dialog.findChild<QAction*>("Modifica1")->shortcut(),
                 QKeySequence(Qt::ALT | Qt::Key_Return));
        // Restores Portuguese, code 1, so the next row starts from it.
        module.setLanguage(1);
    }

    // A window of fixed size grows to hold a caption that got longer.
    void fixedWindowGrows() {
        FixedWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The width is read only once the window is exposed. QTRY_VERIFY retries because the
        // resize may arrive after the event has been handled.
        const int before = window.width();
        window.text = QStringLiteral("Destination Weight of the Cargo");
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        QTRY_VERIFY(window.width() > before);
        // The window must stay fixed in size, with minimum equal to maximum, while its caption
        // gets at least its size hint in width.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.caption->width() >= window.caption->sizeHint().width());
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
