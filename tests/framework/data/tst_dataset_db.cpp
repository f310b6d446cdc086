#include "framework/data/dataset.h"
#include "framework/data/transaction.h"
#include "module/datamodule.h"

#include "modulesession.h"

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
    void messagesFollowTheLanguage();

private:
    QSqlDatabase db() { return DataModule_Library->Database1(); }
    QVariant scalar(const QString& sql) { return m_session->db().scalar(sql); }
    void openItems(TDataSet& ds);

    std::unique_ptr<ModuleSession> m_session;
};

void TestDataSetDb::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_session = std::make_unique<ModuleSession>();
}

void TestDataSetDb::init() {
    m_session->db().exec(R"(
        drop table if exists t_item;
        create table t_item (id numeric(15) primary key, nome varchar(40) not null,
                             valor numeric(15,2), data timestamp(0), ativo char(1), foto bytea);
        insert into t_item values (1, 'Ana', 10.5, '2025-01-02 10:00:00', 'S', null),
                                  (2, 'Bia', null, null, 'N', null),
                                  (3, 'O''Hara', 3, null, 'S', null);)");
}

void TestDataSetDb::cleanup() {
    if (DbTransaction::inTransaction(db()))
        DbTransaction::rollback(db());
}

void TestDataSetDb::openItems(TDataSet& ds) {
    ds.setSql(QStringList{"SELECT 0 SEL, I.*", "FROM T_ITEM I", "ORDER BY ID"});
    ds.setUpdateObject(
        {{"INSERT INTO T_ITEM (ID, NOME, VALOR, DATA) VALUES (:ID, :NOME, :VALOR, :DATA)"},
         {"UPDATE T_ITEM SET ID = :ID, NOME = :NOME, VALOR = :VALOR, DATA = :DATA",
          "WHERE ID = :OLD_ID"},
         {"DELETE FROM T_ITEM WHERE ID = :OLD_ID"}});
    ds.open();
}

void TestDataSetDb::openBindsEveryParameter() {
    TDataSet ds;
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
    for (const QString& typed :
         {QString("x' OR '1'='1"), QString("'; DELETE FROM T_ITEM; --"), QString("%")}) {
        ds.setParam("NOME", typed);
        ds.open();
        QVERIFY2(ds.isEmpty(), qPrintable(typed));
        ds.close();
    }
    QCOMPARE(scalar("select count(*) from t_item").toInt(), 3);
}

void TestDataSetDb::fetchedFieldKinds() {
    TDataSet ds;
    openItems(ds);
    QCOMPARE(ds.fieldNames(), (QStringList{"sel", "id", "nome", "valor", "data", "ativo", "foto"}));
    QCOMPARE(ds.fieldByName("SEL").kind(), FieldKind::Integer);
    QCOMPARE(ds.fieldByName("ID").kind(), FieldKind::Float);
    QCOMPARE(ds.fieldByName("NOME").kind(), FieldKind::Text);
    QCOMPARE(ds.fieldByName("DATA").kind(), FieldKind::DateTime);
    QCOMPARE(ds.fieldByName("FOTO").kind(), FieldKind::Blob);
    QCOMPARE(ds.fieldByName("VALOR").asFloat(), 10.5);
    ds.next();
    QVERIFY(ds.fieldByName("VALOR").isNull());
    QVERIFY(ds.fieldByName("DATA").isNull());
    QCOMPARE(ds.fieldByName("DATA").displayText(), QString());
}

void TestDataSetDb::badStatementLeavesDataSetClosed() {
    TDataSet ds;
    bool opened = false;
    ds.AfterOpen = [&opened](TDataSet&) { opened = true; };
    ds.setSql("SELECT NO_SUCH_COLUMN FROM T_ITEM");
    try {
        ds.open();
        QFAIL("open should fail");
    } catch (const EDatabaseError& e) {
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
    ds.fieldByName("DATA").setValue("04/03/2025 08:30:00");
    ds.post();
    ds.applyUpdates();
    QSqlQuery(db()).exec("SET TIME ZONE DEFAULT");
    QCOMPARE(scalar("select data::text from t_item where id = 1").toString(),
             QString("2025-03-04 08:30:00"));
}

void TestDataSetDb::applyUpdatesWritesInsertModifyDelete() {
    TDataSet ds;
    openItems(ds);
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
    ds.fieldByName("VALOR").setValue("1.234,56");
    ds.post();

    DbTransaction::start(db());
    ds.applyUpdates();
    DbTransaction::commit(db());
    ds.commitUpdates();

    QVERIFY(!ds.updatesPending());
    QCOMPARE(scalar("select string_agg(id || ':' || nome || ':' || coalesce(valor::text, '-'), ',' "
                    "order by id) "
                    "from t_item")
                 .toString(),
             QString("3:O'Hara:3.00,4:D'Ávila:1234.56,10:Ana Maria:10.50"));
    QVERIFY(ds.locate("ID", 10));
    QCOMPARE(ds.fieldByName("ID").oldValue().toDouble(), 10.0);
}

void TestDataSetDb::failedApplyKeepsCacheAndDatabase() {
    TDataSet ds;
    openItems(ds);
    ds.edit();
    ds.fieldByName("NOME").setValue("changed");
    ds.post();
    ds.append();
    ds.fieldByName("ID").setValue(5); // NOME missing: the database refuses the row
    ds.post();

    DbTransaction::start(db());
    try {
        ds.applyUpdates();
        QFAIL("applyUpdates should fail");
    } catch (const EDatabaseError& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains("nome"), e.what());
    }
    DbTransaction::rollback(db());
    QCOMPARE(scalar("select nome from t_item where id = 1").toString(), QString("Ana"));
    QCOMPARE(scalar("select count(*) from t_item").toInt(), 3);
    QVERIFY(ds.updatesPending());
    QCOMPARE(ds.recordCount(), 4);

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
    QSqlDatabase other = m_session->db().openSession("other");
    QVERIFY(QSqlQuery(other).exec("delete from t_item where id = 1"));
    try {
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
    ds.fieldByName("SEL").setValue(1);
    ds.post();
    ds.next();
    ds.edit();
    ds.fieldByName("VALOR").setValue(7);
    ds.post();
    QSqlDatabase other = m_session->db().openSession("other2");
    QVERIFY(QSqlQuery(other).exec("update t_item set nome = 'Other' where id in (1, 2)"));

    ds.applyUpdates();
    // Row 1 only had its mark changed: another user's change survives.
    QCOMPARE(scalar("select nome from t_item where id = 1").toString(), QString("Other"));
    // Row 2 had a column of the table changed: it is written, whole.
    QCOMPARE(scalar("select valor from t_item where id = 2").toDouble(), 7.0);
    QCOMPARE(scalar("select nome from t_item where id = 2").toString(), QString("Bia"));
}

void TestDataSetDb::unknownUpdateParameterIsReported() {
    TDataSet ds;
    openItems(ds);
    ds.setUpdateObject({{}, {"UPDATE T_ITEM SET NOME = :NO_SUCH_FIELD WHERE ID = :OLD_ID"}, {}});
    ds.edit();
    ds.fieldByName("NOME").setValue("x");
    ds.post();
    // The statement names no changed field: the row is skipped before binding.
    ds.applyUpdates();
    ds.setUpdateObject(
        {{}, {"UPDATE T_ITEM SET NOME = :NOME, VALOR = :NO_SUCH_FIELD WHERE ID = :OLD_ID"}, {}});
    QVERIFY_THROWS_EXCEPTION(EDataSetError, ds.applyUpdates());
}

void TestDataSetDb::transactionStateFollowsTheSession() {
    QVERIFY(!DbTransaction::inTransaction(db()));
    DbTransaction::start(db());
    QVERIFY(DbTransaction::inTransaction(db()));
    TDataSet ins;
    ins.setSql("INSERT INTO T_ITEM (ID, NOME) VALUES (:ID, :NOME)");
    ins.setParam("ID", 9);
    ins.setParam("NOME", "temp");
    ins.execSql();
    DbTransaction::rollback(db());
    QVERIFY(!DbTransaction::inTransaction(db()));
    QCOMPARE(scalar("select count(*) from t_item where id = 9").toInt(), 0);

    // A failed statement leaves the transaction aborted, still open.
    DbTransaction::start(db());
    ins.execSql();
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, ins.execSql()); // duplicate key
    QVERIFY(DbTransaction::inTransaction(db()));
    DbTransaction::rollback(db());
    QVERIFY(!DbTransaction::inTransaction(db()));
}

void TestDataSetDb::messagesFollowTheLanguage() {
    TDataSet ds;
    ds.setObjectName("MainTable");
    ds.openLocal({{"NOME", FieldKind::Text}});
    const auto message = [&ds] {
        try {
            ds.fieldByName("X");
        } catch (const EDataSetError& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    QCOMPARE(message(), QString("MainTable: campo 'X' não encontrado."));
    DataModule_Library->setLanguage(TDataModule_Library::Spanish);
    QCOMPARE(message(), QString("MainTable: campo 'X' no encontrado."));
    DataModule_Library->setLanguage(TDataModule_Library::English);
    QCOMPARE(message(), QString("MainTable: field 'X' not found."));
    DataModule_Library->setLanguage(TDataModule_Library::Portuguese);
}

QTEST_GUILESS_MAIN(TestDataSetDb)
#include "tst_dataset_db.moc"
