/*
 * Runs TDataSet against a live PostgreSQL session. It checks parameter binding, field kinds,
 * cached updates sent through the update object, transaction state, parity with the Qt driver's
 * values, and fetching in packets. Before every test, init rebuilds t_item with three rows.
 * Afterwards, cleanup rolls back any transaction a failed test left open, so the next init's drop
 * and create run outside it. openPackets builds a separate 25-row table for the fetch-on-demand
 * tests. The Brazilian Portuguese default locale set once in initTestCase is what the expected
 * messages, decimal commas and day/month dates rely on.
 */
#include "framework/data/databaseerror.h"
#include "framework/data/dataset.h"
#include "framework/data/datasetmodel.h"
#include "framework/data/dbgrid.h"
#include "framework/data/transaction.h"
#include "framework/ui/guard.h"
#include "module/datamodule.h"

#include "modulesession.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

// The data set on the real database: bound parameters, fetched types, and
// cached updates written by the update object inside the caller's transaction.
class TestDataSetDb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void openBindsEveryParameter();
    void typedTextNeverChangesTheStatement();
    void fetchedFieldKinds();
    void badStatementLeavesDataSetClosed();
    void dateTimesAreWallClock();
    void applyUpdatesWritesInsertModifyDelete();
    void failedApplyKeepsCacheAndDatabase();
    void rowChangedByOtherUserIsReported();
    void selectionMarkIsNotWritten();
    void unknownUpdateParameterIsReported();
    void transactionStateFollowsTheSession();
    // Each _data slot supplies the rows that QtTest runs through the slot of the same name.
    void failedStatementFreedAfterRollback_data();
    void failedStatementFreedAfterRollback();
    void messagesFollowTheLanguage();
    void readerGivesTheDriversValues_data();
    void readerGivesTheDriversValues();
    void fetchOnDemandReadsEveryRowOnce();
    void fetchOnDemandFollowsOtherUsers();
    void unfetchedRowsCountInValuesAndFooter();
    void fetchedRowsGetTheirOwnValues();
    void failedFetchStopsTheView();

private:
    // DbTransaction calls and the raw QSqlQuery statements use this connection, while scalar goes
    // through the session object.
    QSqlDatabase db() { return DataModule_Library->Database1(); }
    // Reads a single value straight from the database, so checks see what was really written
    // rather than what the data set caches.
    QVariant scalar(const QString& sql) { return m_session->db().scalar(sql); }
    void openItems(TDataSet& ds);
    // 25 rows in pairs of the same date, read 10 at a time by (DATA, ID).
    void openPackets(TDataSet& ds);

    // Created once and kept for every test; openSession with a distinct name gives a second
    // connection that plays another user.
    std::unique_ptr<ModuleSession> m_session;
};

void TestDataSetDb::initTestCase() {
    // With this locale, "1.234,56" parses as 1234.56, "04/03/2025" is 4 March, and sums show as
    // "487,50".
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_session = std::make_unique<ModuleSession>();
}

void TestDataSetDb::init() {
    // Every test starts from ids 1, 2 and 3. Row 2 has null VALOR and DATA for the null checks,
    // and row 3's name holds an apostrophe, doubled in the SQL.
    m_session->db().exec(R"(
        drop table if exists t_item;
        create table t_item (id numeric(15) primary key, nome varchar(40) not null,
                             valor numeric(15,2), data timestamp(0), ativo char(1), foto bytea);
        insert into t_item values (1, 'Ana', 10.5, '2025-01-02 10:00:00', 'S', null),
                                  (2, 'Bia', null, null, 'N', null),
                                  (3, 'O''Hara', 3, null, 'S', null);)");
}

void TestDataSetDb::cleanup() {
    // Without this, a test that fails between start and commit would leave the next init running
    // inside an open transaction.
    if (DbTransaction::inTransaction(db()))
        DbTransaction::rollback(db());
}

void TestDataSetDb::openItems(TDataSet& ds) {
    // SEL is a computed column that no update statement names. ORDER BY ID puts id 1 at row 0.
    ds.setSql(QStringList{"SELECT 0 SEL, I.*", "FROM T_ITEM I", "ORDER BY ID"});
    // The statements are given in the order insert, modify, delete. OLD_ID binds the key as it was
    // read, so a modify that changes ID still finds its row.
    ds.setUpdateObject(
        {{"INSERT INTO T_ITEM (ID, NOME, VALOR, DATA) VALUES (:ID, :NOME, :VALOR, :DATA)"},
         {"UPDATE T_ITEM SET ID = :ID, NOME = :NOME, VALOR = :VALOR, DATA = :DATA",
          "WHERE ID = :OLD_ID"},
         {"DELETE FROM T_ITEM WHERE ID = :OLD_ID"}});
    ds.open();
}

void TestDataSetDb::openBindsEveryParameter() {
    TDataSet ds;
    // Colons and question marks inside a string literal, a block comment and a line comment must
    // not count as parameters, and neither must the ::text and ::numeric casts.
    ds.setSql(QStringList{
        "SELECT ID, ':NOT_A_PARAM' TXT /* :NOR_THIS? */", "FROM T_ITEM -- nor :THIS ?",
        "WHERE (NOME = :NOME OR :NOME2::text IS NULL) AND ID > :MINIMO::numeric", "ORDER BY ID"});
    QCOMPARE(ds.paramNames(), (QStringList{"NOME", "NOME2", "MINIMO"}));
    // Parameters never set are bound as null.
    ds.setParam("MINIMO", 1.0);
    ds.open();
    QCOMPARE(ds.recordCount(), 2);
    QCOMPARE(ds.fieldByName("TXT").asString(), QString(":NOT_A_PARAM"));

    ds.close();
    // Once NOME2 is set, the OR depends on NOME = 'O''Hara' alone. Only row 3 matches, and the
    // apostrophe travels as a value.
    ds.setParam("NOME2", "x");
    ds.setParam("NOME", "O'Hara");
    ds.setParam("MINIMO", 0);
    ds.open();
    QCOMPARE(ds.recordCount(), 1);
    QCOMPARE(ds.fieldByName("ID").asInteger(), 3);
}

void TestDataSetDb::typedTextNeverChangesTheStatement() {
    TDataSet ds;
    ds.setSql("SELECT * FROM T_ITEM WHERE NOME = :NOME");
    // Each text is bound as a value and compared literally with NOME. None matches, and '%' is not
    // treated as a pattern.
    for (const QString& typed :
         {QString("x' OR '1'='1"), QString("'; DELETE FROM T_ITEM; --"), QString("%")}) {
        ds.setParam("NOME", typed);
        ds.open();
        QVERIFY2(ds.isEmpty(), qPrintable(typed));
        ds.close();
    }
    // The count is still 3, so the DELETE text never ran as a statement.
    QCOMPARE(scalar("select count(*) from t_item").toInt(), 3);
}

void TestDataSetDb::fetchedFieldKinds() {
    TDataSet ds;
    openItems(ds);
    // The names come back in lower case because PostgreSQL folds unquoted identifiers.
    QCOMPARE(ds.fieldNames(), (QStringList{"sel", "id", "nome", "valor", "data", "ativo", "foto"}));
    QCOMPARE(ds.fieldByName("SEL").kind(), FieldKind::Integer);
    // The numeric(15) key reads as Float, while the integer literal SEL reads as Integer.
    QCOMPARE(ds.fieldByName("ID").kind(), FieldKind::Float);
    QCOMPARE(ds.fieldByName("NOME").kind(), FieldKind::Text);
    QCOMPARE(ds.fieldByName("DATA").kind(), FieldKind::DateTime);
    QCOMPARE(ds.fieldByName("FOTO").kind(), FieldKind::Blob);
    QCOMPARE(ds.fieldByName("VALOR").asFloat(), 10.5);
    ds.next();
    // Row 2 is where VALOR and DATA are null. A null date shows as empty text.
    QVERIFY(ds.fieldByName("VALOR").isNull());
    QVERIFY(ds.fieldByName("DATA").isNull());
    QCOMPARE(ds.fieldByName("DATA").displayText(), QString());
}

void TestDataSetDb::badStatementLeavesDataSetClosed() {
    TDataSet ds;
    bool opened = false;
    // AfterOpen must not fire when open throws.
    ds.AfterOpen = [&opened](TDataSet&) { opened = true; };
    ds.setSql("SELECT NO_SUCH_COLUMN FROM T_ITEM");
    try {
        ds.open();
        QFAIL("open should fail");
    } catch (const EDatabaseError& e) {
        // The message carries the server's text, which names the column in lower case.
        QVERIFY2(QString::fromUtf8(e.what()).contains("no_such_column"), e.what());
    }
    QCOMPARE(ds.state(), DataSetState::Inactive);
    QVERIFY(!opened);
}

void TestDataSetDb::dateTimesAreWallClock() {
    // The session's time zone must not shift dates the user typed.
    QSqlQuery(db()).exec("SET TIME ZONE 'Asia/Tokyo'");
    TDataSet ds;
    openItems(ds);
    QCOMPARE(ds.fieldByName("DATA").asDateTime(), QDateTime(QDate(2025, 1, 2), QTime(10, 0)));
    ds.edit();
    // Parsed with the pt-BR locale, this value is 4 March 2025 at 08:30.
    ds.fieldByName("DATA").setValue("04/03/2025 08:30:00");
    ds.post();
    ds.applyUpdates();
    QSqlQuery(db()).exec("SET TIME ZONE DEFAULT");
    // Compared as text so no client-side conversion can hide a shift.
    QCOMPARE(scalar("select data::text from t_item where id = 1").toString(),
             QString("2025-03-04 08:30:00"));
}

void TestDataSetDb::applyUpdatesWritesInsertModifyDelete() {
    TDataSet ds;
    openItems(ds);
    // Three kinds of cached change are made: row 2 deleted, row 1 modified with its key changed
    // from 1 to 10, and row 4 appended.
    QVERIFY(ds.locate("ID", 2));
    ds.remove();
    QVERIFY(ds.locate("ID", 1));
    ds.edit();
    ds.fieldByName("ID").setValue(10); // the key itself changes: OLD_ID finds the row
    ds.fieldByName("NOME").setValue("Ana Maria");
    ds.post();
    ds.append();
    ds.fieldByName("ID").setValue(4);
    ds.fieldByName("NOME").setValue("D'Ávila");
    // Under pt-BR this is 1234.56.
    ds.fieldByName("VALOR").setValue("1.234,56");
    ds.post();

    // applyUpdates runs inside the caller's transaction. commitUpdates after the commit clears the
    // cache marks.
    DbTransaction::start(db());
    ds.applyUpdates();
    DbTransaction::commit(db());
    ds.commitUpdates();

    QVERIFY(!ds.updatesPending());
    // Expected result: id 3 untouched, id 4 inserted, id 1 renamed to 10, id 2 gone. numeric(15,2)
    // formats 10.5 as 10.50.
    QCOMPARE(scalar("select string_agg(id || ':' || nome || ':' || coalesce(valor::text, '-'), ',' "
                    "order by id) "
                    "from t_item")
                 .toString(),
             QString("3:O'Hara:3.00,4:D'Ávila:1234.56,10:Ana Maria:10.50"));
    QVERIFY(ds.locate("ID", 10));
    // After commitUpdates the old value is the new key, so a later modify would look for ID 10.
    QCOMPARE(ds.fieldByName("ID").oldValue().toDouble(), 10.0);
}

void TestDataSetDb::failedApplyKeepsCacheAndDatabase() {
    TDataSet ds;
    openItems(ds);
    ds.edit();
    ds.fieldByName("NOME").setValue("changed");
    ds.post();
    ds.append();
    // The insert binds NOME as null, and the not-null constraint refuses it. The error names the
    // column.
    ds.fieldByName("ID").setValue(5); // NOME missing: the database refuses the row
    ds.post();

    DbTransaction::start(db());
    try {
        ds.applyUpdates();
        QFAIL("applyUpdates should fail");
    } catch (const EDatabaseError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains("nome"), e.what());
    }
    // The rollback also undoes row 1's modify, which was sent before the insert failed. The cache
    // still holds both changes: 3 rows plus 1 appended makes 4.
    DbTransaction::rollback(db());
    QCOMPARE(scalar("select nome from t_item where id = 1").toString(), QString("Ana"));
    QCOMPARE(scalar("select count(*) from t_item").toInt(), 3);
    QVERIFY(ds.updatesPending());
    QCOMPARE(ds.recordCount(), 4);

    // Discarding the cache removes the appended row and restores "Ana".
    ds.cancelUpdates();
    QCOMPARE(ds.recordCount(), 3);
    ds.first();
    QCOMPARE(ds.fieldByName("NOME").asString(), QString("Ana"));
}

void TestDataSetDb::rowChangedByOtherUserIsReported() {
    TDataSet ds;
    openItems(ds);
    ds.edit();
    ds.fieldByName("NOME").setValue("mine");
    ds.post();
    // The delete runs on the other connection, outside anything on the test's own connection.
    QSqlDatabase other = m_session->db().openSession("other");
    QVERIFY(QSqlQuery(other).exec("delete from t_item where id = 1"));
    try {
        // The modify's WHERE ID = :OLD_ID now matches no row, and the data set raises its own
        // message in the current language.
        ds.applyUpdates();
        QFAIL("a modify that finds no row must fail");
    } catch (const EDatabaseError& e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QString("O registro foi alterado ou excluído por outro usuário."));
    }
}

void TestDataSetDb::selectionMarkIsNotWritten() {
    TDataSet ds;
    openItems(ds);
    ds.edit();
    // Row 1 gets a change only in SEL.
    ds.fieldByName("SEL").setValue(1);
    ds.post();
    ds.next();
    ds.edit();
    ds.fieldByName("VALOR").setValue(7);
    ds.post();
    QSqlDatabase other = m_session->db().openSession("other2");
    // The other session renames both rows after the data set read them.
    QVERIFY(QSqlQuery(other).exec("update t_item set nome = 'Other' where id in (1, 2)"));

    ds.applyUpdates();
    // Row 1 only had its mark changed: another user's change survives.
    QCOMPARE(scalar("select nome from t_item where id = 1").toString(), QString("Other"));
    // Row 2 had a column of the table changed: it is written, whole.
    QCOMPARE(scalar("select valor from t_item where id = 2").toDouble(), 7.0);
    // Row 2's modify binds every field as read, so the other user's name is overwritten with
    // "Bia".
    QCOMPARE(scalar("select nome from t_item where id = 2").toString(), QString("Bia"));
}

void TestDataSetDb::unknownUpdateParameterIsReported() {
    TDataSet ds;
    openItems(ds);
    // The update object is replaced after open, with only a modify statement.
    ds.setUpdateObject({{}, {"UPDATE T_ITEM SET NOME = :NO_SUCH_FIELD WHERE ID = :OLD_ID"}, {}});
    ds.edit();
    ds.fieldByName("NOME").setValue("x");
    ds.post();
    // The statement names no changed field: the row is skipped before binding.
    ds.applyUpdates();
    // NOME changed, so this time the row is bound. The test relies on row 1's change still being
    // cached, since no commitUpdates ran.
    ds.setUpdateObject(
        {{}, {"UPDATE T_ITEM SET NOME = :NOME, VALOR = :NO_SUCH_FIELD WHERE ID = :OLD_ID"}, {}});
    // The unknown name is caught by the data set as EDataSetError, not sent to the server.
    QVERIFY_THROWS_EXCEPTION(EDataSetError, ds.applyUpdates());
}

void TestDataSetDb::transactionStateFollowsTheSession() {
    QVERIFY(!DbTransaction::inTransaction(db()));
    DbTransaction::start(db());
    QVERIFY(DbTransaction::inTransaction(db()));
    TDataSet ins;
    // A statement with no result runs through execSql.
    ins.setSql("INSERT INTO T_ITEM (ID, NOME) VALUES (:ID, :NOME)");
    ins.setParam("ID", 9);
    ins.setParam("NOME", "temp");
    ins.execSql();
    DbTransaction::rollback(db());
    QVERIFY(!DbTransaction::inTransaction(db()));
    // The rollback removed the inserted row.
    QCOMPARE(scalar("select count(*) from t_item where id = 9").toInt(), 0);

    // A failed statement leaves the transaction aborted, still open.
    DbTransaction::start(db());
    ins.execSql();
    // The second insert with ID 9 violates the primary key.
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, ins.execSql()); // duplicate key
    // inTransaction reports the server's state, which after an error is aborted but not ended.
    QVERIFY(DbTransaction::inTransaction(db()));
    DbTransaction::rollback(db());
    QVERIFY(!DbTransaction::inTransaction(db()));
}

void TestDataSetDb::failedStatementFreedAfterRollback_data() {
    // true goes through TDataSet; false through a plain QSqlQuery with prepareOrThrow and
    // execOrThrow.
    QTest::addColumn<bool>("dataSet");
    QTest::newRow("data set") << true;
    QTest::newRow("prepared query") << false;
}

// A statement refused inside a transaction is freed once the rollback ended
// it: freeing it earlier sends DEALLOCATE into the aborted transaction, which
// the server refuses, and the statement stays allocated on the session.
void TestDataSetDb::failedStatementFreedAfterRollback() {
    QFETCH(bool, dataSet);
    // Any warning with this text fails the test, for example a statement release sent into the
    // aborted transaction.
    QTest::failOnWarning(QRegularExpression("current transaction is aborted"));
    // Counts this session's server-side prepared statements holding the insert.
    const auto allocated = [this] {
        return scalar("select count(*) from pg_prepared_statements "
                      "where statement like '%INSERT INTO T_ITEM%'")
            .toInt();
    };
    const int before = allocated();
    DbTransaction::start(db());
    try {
        if (dataSet) {
            TDataSet ins;
            ins.setSql("INSERT INTO T_ITEM (ID, NOME) VALUES (:ID, :NOME)");
            // Id 1 already exists.
            ins.setParam("ID", 1); // duplicate key
            ins.setParam("NOME", "again");
            ins.execSql();
        } else {
            QSqlQuery q(db());
            prepareOrThrow(q, "INSERT INTO T_ITEM (ID, NOME) VALUES (:id, NULL)");
            q.bindValue(":id", 10); // NOME is required
            execOrThrow(q);
        }
        QFAIL("the database must refuse the row");
    } catch (const DatabaseError&) {
    }
    DbTransaction::rollback(db());
    // An unchanged count shows the refused statement was released after the rollback.
    QCOMPARE(allocated(), before);
    QCOMPARE(scalar("select count(*) from t_item").toInt(), 3);
}

void TestDataSetDb::messagesFollowTheLanguage() {
    TDataSet ds;
    ds.setObjectName("MainTable");
    // Opens from a field list alone, with no database statement.
    ds.openLocal({{"NOME", FieldKind::Text}});
    const auto message = [&ds] {
        try {
            // A missing field throws, with the object name as the message prefix.
            ds.fieldByName("X");
        } catch (const EDataSetError& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    QCOMPARE(message(), QString("MainTable: campo 'X' não encontrado."));
    // The messages switch with the language. Portuguese is restored at the end because later tests
    // expect it.
    DataModule_Library->setLanguage(TDataModule_Library::Spanish);
    QCOMPARE(message(), QString("MainTable: campo 'X' no encontrado."));
    DataModule_Library->setLanguage(TDataModule_Library::English);
    QCOMPARE(message(), QString("MainTable: field 'X' not found."));
    DataModule_Library->setLanguage(TDataModule_Library::Portuguese);
}

void TestDataSetDb::readerGivesTheDriversValues_data() {
    QTest::addColumn<QString>("expression");
    // The cases cover int8 beyond int4, NaN and infinities, numeric beyond double range, a
    // subnormal double, BC and year-10000 dates, fractional-second rounding, timestamptz, an array
    // and typed nulls.
    for (const char* e :
         {"2::int2", "-7::int4", "4000000000::int8", "-4000000000::int8", "26::oid",
          "1234.56::numeric(15,2)", "-0.001::numeric", "0.1::float8", "1e300::float8",
          "'NaN'::float8", "'-Infinity'::float8", "'NaN'::numeric", "'Infinity'::numeric",
          "1e400::numeric", "1e-320::float8", "true", "false", "'Ação ''x'''::varchar",
          "'ab'::char(4)", "''::text", "'x'::name", "'a'", "'2025-03-06'::date", "'infinity'::date",
          "'-infinity'::date", "'10000-01-01'::date", "'0044-03-15 BC'::date",
          "'2025-03-06 08:30:15'::timestamp(0)", "'2025-03-06 08:30:15.25'::timestamp",
          "'2025-03-06 08:30:15.9995'::timestamp", "'2025-03-06 08:30:15.0005'::timestamp",
          "'2025-03-06 00:00:00'::timestamp", "'infinity'::timestamp",
          "'0044-03-15 10:00:00 BC'::timestamp", "'2025-03-06 08:30:15+02'::timestamptz",
          "'08:30:15'::time", "'\\x00ff'::bytea", "'{1,2}'::int[]", "null::numeric",
          "null::timestamp",
          // Around daylight-saving changes when run with TZ=America/Sao_Paulo
          // (test_data_dataset_db_dst): a skipped hour, a repeated hour, and
          // regular hours of those days.
          "'2018-11-04 00:30:00'::timestamp(0)", "'2018-11-04 12:00:00'::timestamp(0)",
          "'2018-11-03 23:59:59'::timestamp(0)", "'2019-02-16 23:30:00'::timestamp(0)",
          "'2019-02-16 22:59:59'::timestamp(0)", "'2019-02-17 00:00:00'::timestamp(0)"})
        QTest::newRow(e) << QString::fromUtf8(e);
}

// Each value the data set reads itself is the driver's: same type, same
// value (a timestamp the same instant and wall-clock time).
void TestDataSetDb::readerGivesTheDriversValues() {
    QFETCH(QString, expression);
    const QString sql = "SELECT " + expression + " AS v";
    QSqlQuery driver(db());
    QVERIFY(driver.exec(sql));
    QVERIFY(driver.next());
    // A null becomes an invalid QVariant, so type and value comparisons agree with the data set's
    // nulls.
    const QVariant expected = driver.isNull(0) ? QVariant() : driver.value(0);

    // Alone the column is read straight from libpq; beside a column only the
    // driver reads, the whole statement goes through the driver.
    for (const QString& statement : {sql, sql + ", ''::bytea AS through_driver"}) {
        TDataSet ds;
        ds.setSql(statement);
        ds.open();
        // Read before the row is (a column over every row) and once it is.
        const QVariant unread = ds.columnValues("V").value(0);
        const QVariant read = ds.valueAt(0, 0);
        for (const QVariant& value : {unread, read}) {
            QCOMPARE(value.typeId(), expected.typeId());
            // NaN never equals itself, so it is checked with qIsNaN.
            if (expected.typeId() == QMetaType::Double && qIsNaN(expected.toDouble()))
                QVERIFY(qIsNaN(value.toDouble()));
            else
                QCOMPARE(value, expected);
            // QDateTime equality compares instants; the date and time parts are checked too so
            // wall-clock time also matches.
            if (expected.typeId() == QMetaType::QDateTime) {
                QCOMPARE(value.toDateTime().date(), expected.toDateTime().date());
                QCOMPARE(value.toDateTime().time(), expected.toDateTime().time());
            }
        }
    }
}

void TestDataSetDb::openPackets(TDataSet& ds) {
    // The date is g/2 whole days after 1 March: id 1 gets 1 March, ids 2 and 3 get 2 March, id 25
    // gets 13 March. VALOR is 1.5 × id.
    m_session->db().exec(R"(
        drop table if exists t_pacote;
        create table t_pacote (id numeric(15) primary key, data timestamp(0) not null,
                               valor numeric(15,2));
        insert into t_pacote
        select g, timestamp '2025-03-01 08:00' + (g / 2) * interval '1 day', g * 1.5
          from generate_series(1, 25) g;)");
    // Ordering by DATA then ID yields ids 1 to 25 in sequence.
    ds.setSql(QStringList{"SELECT 0 SEL, P.*", "FROM T_PACOTE P", "ORDER BY P.DATA, P.ID"});
    // Packets of 10 rows; DATA and ID form the key after which each next packet continues.
    ds.setFetchOnDemand(10, {"DATA", "ID"});
    ds.open();
}

namespace {

// Lists only fetched rows, since recordCount counts only those.
QList<int> idsOf(TDataSet& ds) {
    QList<int> ids;
    const int id = ds.fieldByName("ID").index();
    for (int row = 0; row < ds.recordCount(); ++row)
        ids << ds.valueAt(row, id).toInt();
    return ids;
}

QList<int> range(int first, int last) {
    QList<int> ids;
    for (int id = first; id <= last; ++id)
        ids << id;
    return ids;
}

} // namespace

void TestDataSetDb::fetchOnDemandReadsEveryRowOnce() {
    TDataSet ds;
    openPackets(ds);
    // Only the first packet is read on open.
    QCOMPARE(ds.recordCount(), 10);
    QVERIFY(!ds.allFetched());
    TDataSetModel* model = ds.model();
    QCOMPARE(model->rowCount(), 10);
    QVERIFY(model->canFetchMore({}));

    // Walking the rows fetches the next packets; each row comes once, in order.
    QList<int> walked;
    // Moving past row 10 fetches ids 11–20, then 21–25.
    for (ds.first(); !ds.eof(); ds.next())
        walked << ds.fieldByName("ID").asInteger();
    QCOMPARE(walked, range(1, 25));
    QVERIFY(ds.allFetched());
    QCOMPARE(model->rowCount(), 25);
    QVERIFY(!model->canFetchMore({}));

    ds.close();
    ds.open();
    QCOMPARE(ds.recordCount(), 10);
    ds.last();
    // recNo is zero-based: 24 is the 25th row.
    QCOMPARE(ds.recNo(), 24);
    QCOMPARE(ds.fieldByName("ID").asInteger(), 25);
    QVERIFY(ds.eof());

    ds.close();
    ds.open();
    // locate fetches until it finds the row: id 23 at index 22. The failed search for 99 fetches
    // everything and leaves the position at 22.
    QVERIFY(ds.locate("ID", 23));
    QCOMPARE(ds.recNo(), 22);
    QVERIFY(!ds.locate("ID", 99));
    QCOMPARE(ds.recordCount(), 25);
    QCOMPARE(ds.recNo(), 22);

    // The view asks for packets as it scrolls.
    ds.close();
    ds.open();
    // One fetchMore adds one packet, making 20 rows.
    model->fetchMore({});
    QCOMPARE(model->rowCount(), 20);
    QCOMPARE(idsOf(ds), range(1, 20));
}

// Rows others remove or add meanwhile: a packet continues after the last
// fetched key, so nothing repeats and nothing listed later goes missing.
void TestDataSetDb::fetchOnDemandFollowsOtherUsers() {
    TDataSet ds;
    openPackets(ds);
    QSqlDatabase other = m_session->db().openSession("other3");
    QSqlQuery change(other);
    // Id 5 is already fetched; id 15 is not. Id 30 sorts before every row, id 31 before id 10's
    // key (6 March), and id 32 after all of them.
    QVERIFY(change.exec("delete from t_pacote where id in (5, 15)"));
    QVERIFY(change.exec("insert into t_pacote values (30, '2025-03-01 07:00', 1), "
                        "(31, '2025-03-05 08:00', 1), (32, '2025-03-30 08:00', 1)"));
    // Packets continue after the key of id 10, so 30 and 31 are never read, 15 is gone, 5 stays
    // and 32 arrives last.
    ds.fetchAll();
    QList<int> expected = range(1, 10);
    expected += QList<int>{11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 32};
    QCOMPARE(idsOf(ds), expected);
    // Fetching never marks rows as changed.
    QVERIFY(!ds.updatesPending());
}

void TestDataSetDb::unfetchedRowsCountInValuesAndFooter() {
    TDataSet ds;
    openPackets(ds);
    // columnValues covers all 25 rows while recordCount stays at 10.
    QCOMPARE(ds.columnValues("ID").size(), 25);
    QCOMPARE(ds.columnValues("ID").last().toInt(), 25);
    QCOMPARE(ds.recordCount(), 10);
    // The remaining ids 11–25 give a count of 15 and a sum of 1.5 × 270 = 405.
    const TDataSet::UnfetchedTotals rest = ds.unfetchedTotals({"VALOR"});
    QCOMPARE(rest.count, qint64(15));
    QCOMPARE(rest.sums.at(0), 1.5 * (11 + 25) * 15 / 2);

    TDBGrid grid;
    grid.setDataSet(&ds);
    grid.addSummary({"ID", TGridSummary::Kind::Count, {}});
    grid.addSummary({"VALOR", TGridSummary::Kind::Sum, "0.00"});
    // 10 fetched plus 15 unfetched rows makes 25. The sum is 82.5 fetched plus 405, giving 487,50.
    QCOMPARE(grid.summaryText(0), QString("25"));
    QCOMPARE(grid.summaryText(1), QString("487,50"));
    // A cached change of a fetched row counts as it stands.
    ds.edit();
    // The current row is id 1 with VALOR 1.5, so the total rises by 100 to 587,50.
    ds.fieldByName("VALOR").setValue(101.5);
    ds.post();
    QCOMPARE(grid.summaryText(1), QString("587,50"));
    QCOMPARE(ds.recordCount(), 10);
    // The totals are unchanged after fetchAll, so no row is counted twice.
    ds.fetchAll();
    QCOMPARE(grid.summaryText(0), QString("25"));
    QCOMPARE(grid.summaryText(1), QString("587,50"));
}

// Values the data set keeps for itself (a mark) are set as rows arrive and
// never make a row look changed.
void TestDataSetDb::fetchedRowsGetTheirOwnValues() {
    TDataSet ds;
    QList<int> filled;
    // Called for each arriving row with its index; it sets SEL to 1 for even ids.
    ds.OnFetchRow = [&filled](TDataSet& d, int row) {
        const int id = d.valueAt(row, d.fieldByName("ID").index()).toInt();
        filled << id;
        d.setValueAt(row, d.fieldByName("SEL").index(), id % 2 == 0 ? 1 : 0);
    };
    openPackets(ds);
    // Opening fills only the first packet's rows.
    QCOMPARE(filled, range(1, 10));
    ds.fetchAll();
    QCOMPARE(filled, range(1, 25));
    for (int row = 0; row < ds.recordCount(); ++row)
        QCOMPARE(ds.valueAt(row, 0).toInt(), (row + 1) % 2 == 0 ? 1 : 0);
    QVERIFY(!ds.updatesPending());
    // setValueAt sets the old value too, so nothing becomes pending.
    ds.setValueAt(0, 0, 7);
    QCOMPARE(ds.fieldByName("SEL").asInteger(), 7);
    QCOMPARE(ds.fieldByName("SEL").oldValue().toInt(), 7);
    QVERIFY(!ds.updatesPending());
}

void TestDataSetDb::failedFetchStopsTheView() {
    TDataSet ds;
    openPackets(ds);
    QStringList reported;
    // The previous handler is returned and restored after the fetch, so later tests report errors
    // as before.
    const ErrorHandler previous =
        setErrorHandler([&reported](QObject*, const QString& m) { reported << m; });
    // Renaming the table makes the next packet query fail.
    m_session->db().exec("alter table t_pacote rename to t_pacote_fora");
    TDataSetModel* model = ds.model();
    // The view's request does not throw: the error goes to the handler once, the data set is
    // marked failed and the model stops asking.
    model->fetchMore({});
    setErrorHandler(previous);
    QCOMPARE(reported.size(), 1);
    QVERIFY(ds.fetchFailed());
    QVERIFY(!model->canFetchMore({}));
    QCOMPARE(ds.recordCount(), 10);
    // An explicit fetchAll still throws while the table is missing.
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, ds.fetchAll());
    m_session->db().exec("alter table t_pacote_fora rename to t_pacote");
    // With the table back, fetching resumes after the 10 rows already held and clears the failed
    // flag.
    ds.fetchAll();
    QCOMPARE(idsOf(ds), range(1, 25));
    QVERIFY(!ds.fetchFailed());
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDataSetDb)
#include "tst_dataset_db.moc"
