/*
 * Exercises TDataSet on in-memory tables opened with openLocal, with no database involved. Most
 * tests build a data set through fill, then navigate, edit, insert, post, cancel, remove and work
 * the update cache, checking row contents, state, update status and pending updates. Event hooks
 * are members assigned lambdas that log their names or throw, which checks both event order and
 * what a throw leaves behind. The item model from model(), and a TDataSetModel built over the same
 * set, are checked with QAbstractItemModelTester and signal spies. RegistroAlterado is run over a
 * table of scenarios.
 */
#include "framework/data/dataset.h"
#include "framework/data/datasetmodel.h"
#include "framework/data/registroalterado.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

// The data set without a database: an in-memory table exercises navigation,
// editing states, the cache of updates, events and the model face.
class TestDataSet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void navigation();
    void insertPlacesRowBeforeCurrentAppendAtEnd();
    void cancelDropsInsertAndRestoresEdit();
    void writingNeedsEditState();
    void editOnEmptyDataSetInserts();
    void leavingRowPostsChangesAndDropsUntouchedInsert();
    void failedDefaultsAbandonNewRow();
    void failedBeforePostKeepsEdit();
    void postInsideAfterPostMayReopen();
    void eventOrder();
    void oldValuesAndUpdateStatus();
    void cancelUpdatesRestoresRowsInOrder();
    void commitUpdatesMakesChangesTheBase();
    void deletedInsertLeavesNothingPending();
    void conversions_data();
    void conversions();
    void displayFormat();
    void locate();
    void sqlChangeKeepsParametersByName();
    void modelFollowsChanges();
    void disabledControlsRefreshOnce();
    void recordWritersRunBeforePost();
    void registroAlterado_data();
    void registroAlterado();

private:
    // Fields ID (integer), NOME (text), VALOR (float); rows given as (id, nome, valor).
    void fill(TDataSet& ds, const QList<std::tuple<int, QString, double>>& rows);
    QStringList names(TDataSet& ds);
};

// Sets the Brazilian Portuguese locale as default, which the tests below rely on: a comma as
// decimal separator, a point for thousands (so '1.234,5' reads as 1234.5), and dates written day
// first.
void TestDataSet::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

// Each row is appended and posted, then commitUpdates makes the rows the base. A filled set
// therefore starts Unmodified, with nothing pending, on the first row. openLocal runs every time,
// so fill also reopens a closed set.
void TestDataSet::fill(TDataSet& ds, const QList<std::tuple<int, QString, double>>& rows) {
    ds.openLocal(
        {{"ID", FieldKind::Integer}, {"NOME", FieldKind::Text}, {"VALOR", FieldKind::Float}});
    for (const auto& [id, nome, valor] : rows) {
        ds.append();
        ds.fieldByName("ID").setValue(id);
        ds.fieldByName("NOME").setValue(nome);
        ds.fieldByName("VALOR").setValue(valor);
        ds.post();
    }
    ds.commitUpdates();
    ds.first();
}

// Reads every row by row number and field index through valueAt, instead of moving the current
// row.
QStringList TestDataSet::names(TDataSet& ds) {
    QStringList out;
    for (int r = 0; r < ds.recordCount(); ++r)
        out << ds.valueAt(r, ds.fieldByName("NOME").index()).toString();
    return out;
}

// After walking three rows, eof is set while recNo stays on the last row, 2, and prior clears eof.
// last itself sets eof, and prior on the first row sets bof without leaving row 0.
void TestDataSet::navigation() {
    TDataSet ds;
    fill(ds, {{1, "A", 1}, {2, "B", 2}, {3, "C", 3}});
    QVERIFY(ds.bof());
    QVERIFY(!ds.eof());
    QStringList seen;
    while (!ds.eof()) {
        seen << ds.fieldByName("NOME").asString();
        ds.next();
    }
    QCOMPARE(seen, (QStringList{"A", "B", "C"}));
    QCOMPARE(ds.recNo(), 2);
    ds.prior();
    QCOMPARE(ds.fieldByName("NOME").asString(), QString("B"));
    QVERIFY(!ds.eof());
    ds.last();
    QVERIFY(ds.eof());
    ds.first();
    ds.prior();
    QVERIFY(ds.bof());
    QCOMPARE(ds.recNo(), 0);

    // An empty open set is at both bof and eof, its fields read null, and remove throws. A set
    // never opened throws on next.
    TDataSet empty;
    empty.openLocal({{"X", FieldKind::Text}});
    QVERIFY(empty.bof() && empty.eof() && empty.isEmpty());
    QVERIFY(empty.fieldByName("X").isNull());
    QVERIFY_THROWS_EXCEPTION(EDataSetError, empty.remove());

    TDataSet closed;
    QVERIFY_THROWS_EXCEPTION(EDataSetError, closed.next());
}

void TestDataSet::insertPlacesRowBeforeCurrentAppendAtEnd() {
    TDataSet ds;
    fill(ds, {{1, "A", 1}, {2, "B", 2}});
    ds.next();
    // insert at row 1 puts the new row at index 1, ahead of B, while append adds it after the last
    // row. The order becomes A, X, B, Z, with the cursor on row 3.
    ds.insert();
    QCOMPARE(ds.state(), DataSetState::Insert);
    QCOMPARE(ds.recNo(), 1);
    ds.fieldByName("NOME").setValue("X");
    ds.post();
    ds.append();
    ds.fieldByName("NOME").setValue("Z");
    ds.post();
    QCOMPARE(names(ds), (QStringList{"A", "X", "B", "Z"}));
    QCOMPARE(ds.recNo(), 3);
}

void TestDataSet::cancelDropsInsertAndRestoresEdit() {
    TDataSet ds;
    fill(ds, {{1, "A", 1}, {2, "B", 2}});
    ds.insert();
    ds.fieldByName("NOME").setValue("X");
    // A row being inserted is not an update until it is posted.
    QVERIFY(!ds.updatesPending());
    // cancel removes the unposted row. On an edited row it restores the value read before edit,
    // and nothing is left pending.
    ds.cancel();
    QCOMPARE(names(ds), (QStringList{"A", "B"}));
    QCOMPARE(ds.state(), DataSetState::Browse);

    ds.setRecNo(1);
    ds.edit();
    ds.fieldByName("NOME").setValue("changed");
    QCOMPARE(ds.fieldByName("NOME").asString(), QString("changed"));
    ds.cancel();
    QCOMPARE(ds.fieldByName("NOME").asString(), QString("B"));
    QVERIFY(!ds.updatesPending());
}

void TestDataSet::writingNeedsEditState() {
    TDataSet ds;
    fill(ds, {{1, "A", 1}});
    // Writing outside Edit or Insert throws. fieldByName throws on an unknown name, while
    // findField matches regardless of case and returns a null result when nothing matches. post in
    // Browse also throws.
    QVERIFY_THROWS_EXCEPTION(EDataSetError, ds.fieldByName("NOME").setValue("x"));
    QVERIFY_THROWS_EXCEPTION(EDataSetError, ds.fieldByName("NO_SUCH_FIELD"));
    QVERIFY(ds.findField("nome"));
    QVERIFY(!ds.findField("NO_SUCH_FIELD"));
    QVERIFY_THROWS_EXCEPTION(EDataSetError, ds.post());
}

void TestDataSet::editOnEmptyDataSetInserts() {
    TDataSet ds;
    fill(ds, {});
    // edit on a set with no rows does not fail: it starts an insert, adding one row.
    ds.edit();
    QCOMPARE(ds.state(), DataSetState::Insert);
    QCOMPARE(ds.recordCount(), 1);
}

void TestDataSet::leavingRowPostsChangesAndDropsUntouchedInsert() {
    TDataSet ds;
    fill(ds, {{1, "A", 1}, {2, "B", 2}});
    ds.edit();
    ds.fieldByName("NOME").setValue("A2");
    // Moving off an edited row posts it implicitly, and the row stays pending in the cache.
    ds.next();
    QCOMPARE(ds.state(), DataSetState::Browse);
    QCOMPARE(names(ds), (QStringList{"A2", "B"}));
    QVERIFY(ds.updatesPending());

    // A row appended and left untouched is dropped when the cursor moves, so the count stays 2.
    ds.append();
    ds.first();
    QCOMPARE(ds.recordCount(), 2);
    QCOMPARE(ds.state(), DataSetState::Browse);
}

void TestDataSet::failedDefaultsAbandonNewRow() {
    TDataSet ds;
    fill(ds, {{1, "A", 1}});
    // The hook has already written a field when it throws. append must pass the error on and drop
    // the new row, returning to row A in Browse with nothing pending.
    ds.AfterInsert = [](TDataSet& d) {
        d.fieldByName("NOME").setValue("partial");
        throw EDataSetError("no instruction");
    };
    QVERIFY_THROWS_EXCEPTION(EDataSetError, ds.append());
    QCOMPARE(ds.recordCount(), 1);
    QCOMPARE(ds.state(), DataSetState::Browse);
    QCOMPARE(ds.fieldByName("NOME").asString(), QString("A"));
    QVERIFY(!ds.updatesPending());
}

void TestDataSet::failedBeforePostKeepsEdit() {
    TDataSet ds;
    fill(ds, {{1, "A", 1}});
    ds.BeforePost = [](TDataSet& d) {
        if (d.fieldByName("VALOR").isNull())
            throw EDataSetError("valor");
    };
    ds.edit();
    ds.fieldByName("VALOR").clear();
    // A throw from BeforePost leaves the set in Edit with the written values in place, so they can
    // be corrected and posted again.
    QVERIFY_THROWS_EXCEPTION(EDataSetError, ds.post());
    QCOMPARE(ds.state(), DataSetState::Edit);
    QVERIFY(ds.fieldByName("VALOR").isNull());
    ds.fieldByName("VALOR").setValue(5);
    ds.post();
    QCOMPARE(ds.fieldByName("VALOR").asFloat(), 5.0);
}

void TestDataSet::postInsideAfterPostMayReopen() {
    // A screen may re-read the data set from its AfterPost (a selection dialog
    // writes its rows and reloads the list); the post must not touch the
    // rows afterwards.
    TDataSet ds;
    fill(ds, {{1, "A", 1}});
    // The hook clears itself first so it runs only once, then reopens the set with a single field
    // and no rows. The checks below show that post leaves that new table alone.
    ds.AfterPost = [](TDataSet& d) {
        d.AfterPost = nullptr;
        d.close();
        d.openLocal({{"ID", FieldKind::Integer}});
    };
    ds.append();
    ds.fieldByName("NOME").setValue("new");
    ds.post();
    QVERIFY(ds.isActive());
    QVERIFY(ds.isEmpty());
    QVERIFY(!ds.updatesPending());
}

void TestDataSet::eventOrder() {
    TDataSet ds;
    fill(ds, {{1, "A", 1}, {2, "B", 2}});
    QStringList log;
    // record builds one hook per event name, and each hook appends its name to the log held by
    // reference.
    auto record = [&log](const char* name) { return [&log, name](TDataSet&) { log << name; }; };
    ds.BeforeInsert = record("BeforeInsert");
    ds.OnNewRecord = record("OnNewRecord");
    ds.AfterInsert = record("AfterInsert");
    ds.BeforePost = record("BeforePost");
    ds.AfterPost = record("AfterPost");
    ds.BeforeDelete = record("BeforeDelete");
    ds.AfterDelete = record("AfterDelete");
    ds.BeforeScroll = record("BeforeScroll");
    ds.AfterScroll = record("AfterScroll");
    ds.BeforeEdit = record("BeforeEdit");
    ds.AfterEdit = record("AfterEdit");
    ds.BeforeCancel = record("BeforeCancel");
    ds.AfterCancel = record("AfterCancel");

    ds.append();
    ds.fieldByName("NOME").setValue("C");
    ds.post();
    // append scrolls to the new row, with OnNewRecord and AfterInsert between BeforeScroll and
    // AfterScroll. post fires only its own pair.
    QCOMPARE(log, (QStringList{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert",
                               "AfterScroll", "BeforePost", "AfterPost"}));
    log.clear();
    ds.edit();
    ds.cancel();
    ds.remove();
    // Cancelling an edit fires no scroll. remove fires BeforeScroll after BeforeDelete and
    // AfterScroll after AfterDelete.
    QCOMPARE(log, (QStringList{"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel",
                               "BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
    log.clear();
    ds.first();
    // A move with first fires just the scroll pair.
    QCOMPARE(log, (QStringList{"BeforeScroll", "AfterScroll"}));
}

void TestDataSet::oldValuesAndUpdateStatus() {
    TDataSet ds;
    fill(ds, {{1, "A", 1}});
    QCOMPARE(ds.updateStatus(), UpdateStatus::Unmodified);
    ds.edit();
    ds.fieldByName("NOME").setValue("B");
    // oldValue keeps the value from before the edit while the field shows the new one.
    QCOMPARE(ds.fieldByName("NOME").oldValue().toString(), QString("A"));
    ds.post();
    QCOMPARE(ds.updateStatus(), UpdateStatus::Modified);
    ds.edit();
    ds.fieldByName("NOME").setValue("C");
    ds.post();
    // The old value stays the one the database holds.
    QCOMPARE(ds.fieldByName("NOME").oldValue().toString(), QString("A"));
    QCOMPARE(ds.fieldByName("NOME").asString(), QString("C"));

    ds.append();
    // A new row has no old value.
    QVERIFY(ds.fieldByName("NOME").oldValue().isNull());
    ds.fieldByName("NOME").setValue("N");
    ds.post();
    QCOMPARE(ds.updateStatus(), UpdateStatus::Inserted);

    // An edit that changes nothing leaves the row as it was.
    ds.first();
    // commitUpdates first, so the earlier insert and modification become the base and cannot be
    // what keeps updates pending.
    ds.commitUpdates();
    ds.edit();
    ds.post();
    QCOMPARE(ds.updateStatus(), UpdateStatus::Unmodified);
    QVERIFY(!ds.updatesPending());
}

void TestDataSet::cancelUpdatesRestoresRowsInOrder() {
    TDataSet ds;
    fill(ds, {{1, "A", 1}, {2, "B", 2}, {3, "C", 3}, {4, "D", 4}});
    ds.setRecNo(1);
    ds.remove(); // B
    QVERIFY(ds.locate("NOME", "C"));
    ds.edit();
    ds.fieldByName("NOME").setValue("C2");
    ds.post();
    QVERIFY(ds.locate("NOME", "D"));
    ds.insert(); // X before D
    ds.fieldByName("NOME").setValue("X");
    ds.post();
    ds.first();
    ds.remove(); // A
    // Pending now: B and A deleted, C modified to C2, and X inserted before D.
    QCOMPARE(names(ds), (QStringList{"C2", "X", "D"}));
    QVERIFY(ds.updatesPending());

    // cancelUpdates undoes all of it at once. Deleted rows come back in their original places, the
    // insert vanishes and the set returns to Browse.
    ds.cancelUpdates();
    QCOMPARE(names(ds), (QStringList{"A", "B", "C", "D"}));
    QVERIFY(!ds.updatesPending());
    QCOMPARE(ds.state(), DataSetState::Browse);
}

void TestDataSet::commitUpdatesMakesChangesTheBase() {
    TDataSet ds;
    fill(ds, {{1, "A", 1}, {2, "B", 2}});
    ds.insert();
    ds.fieldByName("NOME").setValue("X");
    ds.post();
    // After commitUpdates the inserted row is part of the base, with X as its old value. A later
    // cancelUpdates restores it at its place, ahead of A, where insert put it.
    ds.commitUpdates();
    QVERIFY(!ds.updatesPending());
    QCOMPARE(ds.fieldByName("NOME").oldValue().toString(), QString("X"));
    ds.remove();
    ds.cancelUpdates();
    QCOMPARE(names(ds), (QStringList{"X", "A", "B"}));
}

void TestDataSet::deletedInsertLeavesNothingPending() {
    TDataSet ds;
    fill(ds, {{1, "A", 1}});
    ds.append();
    ds.fieldByName("NOME").setValue("X");
    ds.post();
    // Deleting a row whose insert was never committed cancels the two out: no update remains, and
    // only A is left.
    ds.remove();
    QVERIFY(!ds.updatesPending());
    QCOMPARE(names(ds), QStringList{"A"});
}

void TestDataSet::conversions_data() {
    // kind is passed as an int and turned back into FieldKind in the test. stored holds the
    // expected value, an invalid QVariant for null, or the text 'error' when setValue must throw.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QVariant>("stored");

    // Under the Brazilian locale '1.234,5' means 1234.5, yet '12.5' is still read as 12.5.
    QTest::newRow("float from local text")
        << int(FieldKind::Float) << QVariant("1.234,5") << QVariant(1234.5);
    QTest::newRow("float from point text")
        << int(FieldKind::Float) << QVariant("12.5") << QVariant(12.5);
    QTest::newRow("float from int") << int(FieldKind::Float) << QVariant(3) << QVariant(3.0);
    // Empty text becomes null for both a numeric and a text field, while blanks around other text
    // are kept.
    QTest::newRow("empty text is null") << int(FieldKind::Float) << QVariant("") << QVariant();
    QTest::newRow("empty text on text field is null")
        << int(FieldKind::Text) << QVariant("") << QVariant();
    QTest::newRow("text keeps blanks")
        << int(FieldKind::Text) << QVariant(" a ") << QVariant(" a ");
    QTest::newRow("integer from text")
        << int(FieldKind::Integer) << QVariant("42") << QVariant(qint64(42));
    QTest::newRow("date from text")
        << int(FieldKind::Date) << QVariant("31/12/2025") << QVariant(QDate(2025, 12, 31));
    QTest::newRow("date-time from date text")
        << int(FieldKind::DateTime) << QVariant("01/02/2025")
        << QVariant(QDateTime(QDate(2025, 2, 1), QTime(0, 0)));
    QTest::newRow("date-time from date") << int(FieldKind::DateTime) << QVariant(QDate(2025, 2, 1))
                                         << QVariant(QDateTime(QDate(2025, 2, 1), QTime(0, 0)));
    QTest::newRow("boolean from S") << int(FieldKind::Boolean) << QVariant("S") << QVariant(true);
    // Text that is not wholly a number, a day not in its month and a date-time that is not a date
    // are all refused.
    QTest::newRow("not a number") << int(FieldKind::Float) << QVariant("12a") << QVariant("error");
    QTest::newRow("not a date") << int(FieldKind::Date) << QVariant("31/02/2025")
                                << QVariant("error");
    QTest::newRow("not a date-time")
        << int(FieldKind::DateTime) << QVariant("xx") << QVariant("error");
}

void TestDataSet::conversions() {
    QFETCH(int, kind);
    QFETCH(QVariant, input);
    QFETCH(QVariant, stored);
    TDataSet ds;
    ds.openLocal({{"F", FieldKind(kind)}});
    ds.append();
    TField& f = ds.fieldByName("F");
    // An 'error' row must throw from setValue, and a null row must leave the field null. Otherwise
    // the stored value must equal the expected one, type included; an integer field keeps
    // qint64(42) from '42'.
    if (stored == QVariant("error")) {
        QVERIFY_THROWS_EXCEPTION(EDataSetError, f.setValue(input));
        return;
    }
    f.setValue(input);
    if (!stored.isValid()) {
        QVERIFY(f.isNull());
        return;
    }
    QCOMPARE(f.value(), stored);
}

void TestDataSet::displayFormat() {
    TDataSet ds;
    fill(ds, {{1, "A", 1234567.5}, {2, "B", -0.5}});
    TField& valor = ds.fieldByName("VALOR");
    // Without a format the float shows in the locale with no grouping, so 1234567.5 appears as
    // '1234567,5'.
    QCOMPARE(valor.displayText(), QString("1234567,5"));
    QSignalSpy changed(&ds, &TDataSet::rowChanged);
    // Setting the format emits rowChanged once, and the value then displays as '1.234.567,50'.
    // displayText of a given value formats row 1's -0.5 as '-0,50'. asString ignores the format,
    // and a null field shows empty text.
    valor.setDisplayFormat("##,###,##0.00");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(valor.displayText(), QString("1.234.567,50"));
    QCOMPARE(valor.displayText(ds.valueAt(1, valor.index())), QString("-0,50"));
    QCOMPARE(valor.asString(), QString("1234567,5"));
    ds.edit();
    valor.clear();
    QCOMPARE(valor.displayText(), QString());
}

void TestDataSet::locate() {
    TDataSet ds;
    fill(ds, {{1, "A", 1.5}, {20, "B", 2}, {300, "C", 3}});
    // locate compares values after conversion. The integer 20 matches 20.0, the field name is
    // found regardless of case with '300' as text, and the local text '1,5' matches 1.5.
    QVERIFY(ds.locate("ID", 20.0));
    QCOMPARE(ds.recNo(), 1);
    QVERIFY(ds.locate("id", "300"));
    QCOMPARE(ds.recNo(), 2);
    QVERIFY(ds.locate("VALOR", "1,5"));
    QCOMPARE(ds.recNo(), 0);
    // A failed locate returns false and leaves the cursor on row 0. A null value is never found.
    QVERIFY(!ds.locate("NOME", "Z"));
    QCOMPARE(ds.recNo(), 0);
    QVERIFY(!ds.locate("NOME", QVariant()));
}

void TestDataSet::sqlChangeKeepsParametersByName() {
    TDataSet ds;
    // Given as lines, the SQL yields its parameters in order of appearance.
    ds.setSql(QStringList{"select * from t", "where a = :A and b = :B"});
    QCOMPARE(ds.paramNames(), (QStringList{"A", "B"}));
    // Parameter names match regardless of case, so 'a' sets A.
    ds.setParam("a", 1);
    ds.setParam("B", "x");
    ds.openLocal({{"X", FieldKind::Text}});
    // Changing the SQL closes the open set. A keeps its value through the new ':a', C starts null,
    // and B, no longer in the text, is gone and cannot be set.
    ds.setSql("select * from t\nwhere a = :a and c = :C");
    QVERIFY(!ds.isActive());
    QCOMPARE(ds.param("A"), QVariant(1));
    QVERIFY(ds.param("C").isNull());
    QVERIFY(!ds.hasParam("B"));
    QVERIFY_THROWS_EXCEPTION(EDataSetError, ds.setParam("B", 2));
    // The new text is kept split into lines at its newline.
    QCOMPARE(ds.sql(), (QStringList{"select * from t", "where a = :a and c = :C"}));
}

void TestDataSet::modelFollowsChanges() {
    TDataSet ds;
    TDataSetModel* model = ds.model();
    // The tester is attached before fill, so opening and filling the set go through its checks.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    fill(ds, {{1, "A", 1}, {2, "B", 2}});
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("NOME"));

    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    ds.edit();
    ds.fieldByName("NOME").setValue("A2");
    // The model is told of a field write before post, and shows it.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(model->index(0, 1).data().toString(), QString("A2"));
    ds.post();
    ds.insert();
    // insert and cancel, remove, and cancelUpdates each change the row count the model reports.
    QCOMPARE(model->rowCount(), 3);
    ds.cancel();
    QCOMPARE(model->rowCount(), 2);
    ds.remove();
    QCOMPARE(model->rowCount(), 1);
    ds.cancelUpdates();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(0, 1).data().toString(), QString("A"));

    // A grid's own column choice, with captions, survives close and open.
    TDataSetModel own(&ds);
    // Two columns are chosen in order but only one caption is given, so the second header falls
    // back to the field name.
    own.setColumns({"VALOR", "NOME"}, {"Valor"});
    QAbstractItemModelTester ownTester(&own,
                                       QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(own.headerData(0, Qt::Horizontal).toString(), QString("Valor"));
    QCOMPARE(own.headerData(1, Qt::Horizontal).toString(), QString("NOME"));
    // RawValueRole gives the unformatted value: row 1's VALOR as the double 2.0.
    QCOMPARE(own.index(1, 0).data(TDataSetModel::RawValueRole), QVariant(2.0));
    // Closing empties the rows but keeps the chosen columns, now bound to no field (-1). A new
    // fill binds them again, with column 1 showing NOME.
    ds.close();
    QCOMPARE(own.rowCount(), 0);
    QCOMPARE(own.columnCount(), 2);
    QCOMPARE(own.fieldIndexAt(0), -1);
    fill(ds, {{7, "Q", 7}});
    QCOMPARE(own.index(0, 1).data().toString(), QString("Q"));
}

void TestDataSet::disabledControlsRefreshOnce() {
    TDataSet ds;
    fill(ds, {{1, "A", 1}, {2, "B", 2}, {3, "C", 3}});
    QAbstractItemModelTester tester(ds.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy rowChanged(&ds, &TDataSet::rowChanged);
    QSignalSpy current(&ds, &TDataSet::currentRowChanged);
    {
        // ControlsDisabled holds off row notifications until it goes out of scope.
        ControlsDisabled off(ds);
        for (ds.first(); !ds.eof(); ds.next()) {
            ds.edit();
            ds.fieldByName("VALOR").setValue(0);
            ds.post();
        }
        // Structural changes still reach the model while controls are off.
        ds.append();
        ds.cancel();
    }
    // Leaving the scope sends a single rowChanged with -1 and a single currentRowChanged, rather
    // than one per edited row.
    QCOMPARE(rowChanged.count(), 1);
    QCOMPARE(rowChanged.at(0).at(0).toInt(), -1);
    QCOMPARE(current.count(), 1);
    // The append and cancel still reached the model while controls were off, which the tester
    // checks, so the count ends at 3.
    QCOMPARE(ds.model()->rowCount(), 3);
}

void TestDataSet::recordWritersRunBeforePost() {
    TDataSet ds;
    fill(ds, {{1, "A", 1}});
    QObject control;
    QString pending = "typed";
    // A writer registered for control pushes the typed text into the record. std::exchange empties
    // pending, so it writes only once.
    ds.addRecordWriter(&control, [&] {
        if (!pending.isEmpty())
            ds.fieldByName("NOME").setValue(std::exchange(pending, QString()));
    });
    QString seenBeforePost;
    ds.BeforePost = [&](TDataSet& d) { seenBeforePost = d.fieldByName("NOME").asString(); };
    ds.edit();
    ds.post();
    // Writers run at post before BeforePost, so the hook sees the typed text and the row ends
    // Modified.
    QCOMPARE(seenBeforePost, QString("typed"));
    QCOMPARE(ds.updateStatus(), UpdateStatus::Modified);

    // A writer whose text is refused stops the post.
    ds.addRecordWriter(&control, [&] { ds.fieldByName("VALOR").setValue("abc"); });
    ds.edit();
    QVERIFY_THROWS_EXCEPTION(EDataSetError, ds.post());
    QCOMPARE(ds.state(), DataSetState::Edit);
    // Removing the writers of control lets the post go through.
    ds.removeRecordWriter(&control);
    ds.post();
}

void TestDataSet::registroAlterado_data() {
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("changed");

    QTest::newRow("no query") << "none" << false;
    QTest::newRow("closed") << "closed" << false;
    QTest::newRow("empty") << "empty" << false;
    QTest::newRow("browse with cached changes") << "browse-cached" << false;
    QTest::newRow("edit untouched") << "edit" << false;
    QTest::newRow("edit, same text written") << "edit-same" << false;
    QTest::newRow("edit, field changed") << "edit-changed" << true;
    QTest::newRow("edit after an earlier cached change") << "edit-cached" << true;
    QTest::newRow("insert, all null") << "insert" << false;
    QTest::newRow("insert, one value") << "insert-value" << true;
    QTest::newRow("large object written") << "blob" << true;
}

void TestDataSet::registroAlterado() {
    QFETCH(QString, scenario);
    QFETCH(bool, changed);
    TDataSet ds;
    // query is the pointer handed to RegistroAlterado: null for 'none', and a never-opened set for
    // 'closed'.
    const TDataSet* query = &ds;
    if (scenario == "none") {
        query = nullptr;
    } else if (scenario != "closed") {
        ds.openLocal(
            {{"NOME", FieldKind::Text}, {"VALOR", FieldKind::Float}, {"FOTO", FieldKind::Blob}});
        // Every scenario but 'empty' starts with one committed row holding A, 1.5 and the bytes
        // img.
        if (scenario != "empty") {
            ds.append();
            ds.fieldByName("NOME").setValue("A");
            ds.fieldByName("VALOR").setValue(1.5);
            ds.fieldByName("FOTO").setValue(QByteArray("img"));
            ds.post();
            ds.commitUpdates();
        }
    }
    // These post a change of NOME, so the cache holds a modification before the check.
    if (scenario == "browse-cached" || scenario == "edit-cached") {
        ds.edit();
        ds.fieldByName("NOME").setValue("B");
        ds.post();
    }
    if (scenario.startsWith("edit"))
        ds.edit();
    // '1,50' converts to 1.5, the value already held, so it counts as no change.
    if (scenario == "edit-same")
        ds.fieldByName("VALOR").setValue("1,50");
    if (scenario == "edit-changed")
        ds.fieldByName("VALOR").setValue(2);
    if (scenario.startsWith("insert"))
        ds.append();
    // Zero is a value: writing 0 into a new all-null row counts as a change.
    if (scenario == "insert-value")
        ds.fieldByName("VALOR").setValue(0);
    // Writing the same bytes to the large-object field counts as a change, unlike the text case
    // above.
    if (scenario == "blob") {
        ds.edit();
        ds.fieldByName("FOTO").setValue(QByteArray("img"));
    }
    // Across the rows, true comes only in Edit or Insert. Cached changes in Browse give false,
    // while Edit after an earlier cached change gives true even with no field written.
    QCOMPARE(RegistroAlterado(query), changed);
}

QTEST_GUILESS_MAIN(TestDataSet)
#include "tst_dataset.moc"
