/*
 * Tests TDBGrid over an in-memory TDataSet of three committed rows. It checks column setup and
 * captions, the current row kept in step both ways, the check-box column that posts on a click,
 * cell colour hooks, title clicks with the sort indicator, footer summaries, and moving to the
 * next visible column. init builds six columns, the last one a hidden second view of ID, binds the
 * data set, and shows the grid, so visualRect, clicks and grabs act on real geometry. initTestCase
 * collects errors in m_errors, so a refused post or a failing hook can be checked for a single
 * report. The grid has no parent and the data set is separate, so cleanup deletes both.
 */
#include "framework/data/dataset.h"
#include "framework/data/dbgrid.h"
#include "framework/ui/guard.h"

#include <QHeaderView>
#include <QtTest>

// The grid over an in-memory data set: columns, current row, check-box
// column, colours, title clicks and the footer.
class TestDbGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void columnsCaptionsWidths();
    void currentRowFollowsBothWays();
    void cancelledInsertIsNeverPosted();
    void checkBoxPostsAtOnce();
    void customColoursReachThePaint();
    void failingColourHookIsReportedOnce();
    void titleClickAndSortIndicator();
    void footerCountsAndSums();
    void enterMovesToNextVisibleColumn();

private:
    // The centre of a cell in viewport coordinates, which is where the mouse tests click.
    QPoint cellCenter(int row, int column);

    TDataSet* m_ds = nullptr;
    TDBGrid* m_grid = nullptr;
    QStringList m_errors;
};

void TestDbGrid::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    setErrorHandler([this](QObject*, const QString& message) { m_errors << message; });
}

void TestDbGrid::init() {
    m_errors.clear();
    m_ds = new TDataSet;
    m_ds->openLocal({{"SEL", FieldKind::Integer},
                     {"ID", FieldKind::Float},
                     {"NOME", FieldKind::Text},
                     {"SITUACAO", FieldKind::Text},
                     {"VALOR", FieldKind::Float}});
    // Caio's "Cancelada" drives the colour test, and the VALOR column sums to 1000.5 + 234 + 0.25
    // = 1234.75 for the footer.
    const QList<std::tuple<int, QString, QString, double>> rows{{10, "Ana", "Aberta", 1000.5},
                                                                {20, "Bia", "Fechada", 234.0},
                                                                {30, "Caio", "Cancelada", 0.25}};
    for (const auto& [id, nome, situacao, valor] : rows) {
        m_ds->append();
        m_ds->fieldByName("SEL").setValue(0);
        m_ds->fieldByName("ID").setValue(id);
        m_ds->fieldByName("NOME").setValue(nome);
        m_ds->fieldByName("SITUACAO").setValue(situacao);
        m_ds->fieldByName("VALOR").setValue(valor);
        m_ds->post();
    }
    // Committing gives later edits a baseline, so a changed row shows as Modified and cancel has
    // values to go back to.
    m_ds->commitUpdates();
    m_ds->first();

    m_grid = new TDBGrid;
    m_grid->resize(700, 300);
    TGridColumn sel;
    sel.name = "GridSELECIONA";
    sel.fieldName = "SEL";
    // SEL is shown as a check box, 29 pixels wide.
    sel.checkBox = true;
    sel.width = 29;
    m_grid->addColumn(sel);
    // The three values are the column name, the field name and the caption, in that order.
    m_grid->addColumn({"GridID", "ID", "ID"});
    TGridColumn nome{"GridNOME", "NOME", "Tomador"};
    nome.width = 200;
    m_grid->addColumn(nome);
    m_grid->addColumn({"GridSITUACAO", "SITUACAO", "Situação"});
    m_grid->addColumn({"GridVALOR", "VALOR", "Valor"});
    // A hidden second column on ID at index 5, used to check hidden columns, findColumn and
    // displayText.
    TGridColumn hidden{"GridHiddenID", "ID", ""};
    hidden.visible = false;
    m_grid->addColumn(hidden);
    m_grid->setDataSet(m_ds);
    // Showing the grid lets visualRect, clicks and grabs use laid-out geometry.
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid));
}

void TestDbGrid::cleanup() {
    delete m_grid;
    delete m_ds;
}

QPoint TestDbGrid::cellCenter(int row, int column) {
    return m_grid->visualRect(m_grid->model()->index(row, column)).center();
}

void TestDbGrid::columnsCaptionsWidths() {
    QAbstractItemModel* model = m_grid->model();
    // Six columns, counting the hidden one, and three rows.
    QCOMPARE(model->columnCount(), 6);
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("Tomador"));
    QCOMPARE(m_grid->columnWidth(0), 29);
    QCOMPARE(m_grid->columnWidth(2), 200);
    QVERIFY(m_grid->isColumnHidden(5));
    QCOMPARE(m_grid->findColumn("GridHiddenID"), 5);
    QCOMPARE(m_grid->fieldNameAt(2), QString("NOME"));
    // Retranslating a caption keeps the grid where it was.
    m_ds->setRecNo(2);
    m_grid->setColumnCaption(2, "Payer");
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("Payer"));
    // Changing a header caption leaves the current row at 2.
    QCOMPARE(m_grid->currentIndex().row(), 2);
    // displayText takes a row and then a column: row 1 in the hidden column 5 gives Bia's ID, 20.
    QCOMPARE(m_grid->displayText(1, 5), QString("20"));
    QCOMPARE(m_grid->displayText(0, 0), QString("0"));
    // Widths and hidden columns survive re-reading the data set.
    m_ds->close();
    QCOMPARE(model->rowCount(), 0);
    // The reopened data set has only three fields, yet the width and the hidden flag set on the
    // columns are kept.
    m_ds->openLocal(
        {{"SEL", FieldKind::Integer}, {"ID", FieldKind::Float}, {"NOME", FieldKind::Text}});
    QCOMPARE(m_grid->columnWidth(2), 200);
    QVERIFY(m_grid->isColumnHidden(5));
}

void TestDbGrid::currentRowFollowsBothWays() {
    m_ds->setRecNo(2);
    QCOMPARE(m_grid->currentIndex().row(), 2);
    // A click on row 1 moves the data set to Bia.
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, cellCenter(1, 2));
    QCOMPARE(m_ds->recNo(), 1);
    QCOMPARE(m_ds->fieldByName("NOME").asString(), QString("Bia"));

    // A row move the data set refuses (its post fails) keeps the grid on the row.
    m_ds->BeforePost = [](TDataSet&) { throw EDataSetError("recusado"); };
    m_ds->edit();
    m_ds->fieldByName("NOME").setValue("Bianca");
    // Moving to row 0 needs the edited row to be posted first, and BeforePost throws.
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, cellCenter(0, 2));
    QCoreApplication::processEvents();
    // The refusal is reported once with its message, and both the data set and the grid stay on
    // row 1.
    QCOMPARE(m_errors, QStringList{"recusado"});
    QCOMPARE(m_ds->recNo(), 1);
    QCOMPARE(m_grid->currentIndex().row(), 1);
}

// The grid moves its current row while the data set drops a cancelled new
// row; that move must not post the row being dropped.
void TestDbGrid::cancelledInsertIsNeverPosted() {
    int posts = 0;
    int scrolls = 0;
    m_ds->BeforePost = [&posts](TDataSet&) { ++posts; };
    m_ds->setRecNo(1);
    // insert places a new row at position 1, and the grid's current row stays there.
    m_ds->insert();
    m_ds->fieldByName("NOME").setValue("Nova");
    QCOMPARE(m_grid->currentIndex().row(), 1);
    // AfterScroll is hooked only now, so only a movement caused by the cancel would be counted.
    m_ds->AfterScroll = [&scrolls](TDataSet&) { ++scrolls; };
    // Cancel drops the new row without posting or scrolling. The three committed rows remain, the
    // cursor is back on Bia, and nothing is pending.
    m_ds->cancel();
    QCoreApplication::processEvents();
    QCOMPARE(posts, 0);
    QCOMPARE(scrolls, 0);
    QCOMPARE(m_ds->recordCount(), 3);
    QCOMPARE(m_ds->state(), DataSetState::Browse);
    QCOMPARE(m_ds->fieldByName("NOME").asString(), QString("Bia"));
    QCOMPARE(m_grid->currentIndex().row(), 1);
    QVERIFY(!m_ds->updatesPending());
    QVERIFY(m_errors.isEmpty());
}

void TestDbGrid::checkBoxPostsAtOnce() {
    // A click on row 1's check-box cell moves there, toggles SEL to 1 and posts at once, leaving
    // Browse with the row Modified.
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, cellCenter(1, 0));
    QCOMPARE(m_ds->recNo(), 1);
    QCOMPARE(m_ds->state(), DataSetState::Browse);
    QCOMPARE(m_ds->fieldByName("SEL").asInteger(), 1);
    QCOMPARE(m_ds->updateStatus(), UpdateStatus::Modified);
    QCOMPARE(m_grid->displayText(1, 0), QString("1"));
    QVERIFY(m_grid->isChecked(m_grid->model()->index(1, 0)));
    // Space on the current check-box cell toggles it back to 0.
    QTest::keyClick(m_grid, Qt::Key_Space);
    QCOMPARE(m_ds->fieldByName("SEL").asInteger(), 0);

    // When the grid is read-only, a click on row 2's check box leaves SEL at 0 in the data.
    m_grid->setReadOnly(true);
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, cellCenter(2, 0));
    QCOMPARE(m_ds->valueAt(2, 0).toInt(), 0);
}

void TestDbGrid::customColoursReachThePaint() {
    // A fixed grid style gives known default colours for the pixel checks below.
    m_grid->setGridStyle(TGridStyle::windowsStandard());
    int selectedCalls = 0;
    m_grid->OnCustomDrawCell = [&](const TGridCell& cell, TGridCellStyle& style) {
        // Selected cells are only counted; the hook leaves their style as it is.
        if (cell.selected) {
            ++selectedCalls;
            return;
        }
        // cell.row is used directly as the data set's row index to read SITUACAO.
        const QString situacao =
            m_ds->valueAt(cell.row, m_ds->fieldByName("SITUACAO").index()).toString();
        if (situacao == "Cancelada") {
            style.textColor = Qt::red;
            style.background = QColor(0, 200, 0);
        }
    };
    // Row 0 is current, so its cells are the selected ones.
    m_ds->first();
    // Grabbing paints the viewport, which calls the hook for the cells it draws.
    const QImage image = m_grid->viewport()->grab().toImage();
    const QRect cancelled = m_grid->visualRect(m_grid->model()->index(2, 2));
    // The sample is taken near the cell's right edge, away from the text; Caio's cell has the
    // hook's green background.
    QCOMPARE(image.pixelColor(cancelled.right() - 2, cancelled.center().y()), QColor(0, 200, 0));
    const QRect even = m_grid->visualRect(m_grid->model()->index(1, 2));
    // Bia's row keeps the style's white background.
    QCOMPARE(image.pixelColor(even.right() - 2, even.center().y()), QColor(Qt::white));
    const QRect selected = m_grid->visualRect(m_grid->model()->index(0, 2));
    // The current row's cell keeps the colour the grid uses for selection, untouched by the hook.
    QCOMPARE(image.pixelColor(selected.right() - 2, selected.center().y()), delphiColor(6956042));
    QVERIFY(selectedCalls > 0);
}

void TestDbGrid::failingColourHookIsReportedOnce() {
    m_grid->OnCustomDrawCell = [](const TGridCell&, TGridCellStyle&) {
        throw EDataSetError("cor");
    };
    // Both paints throw from the hook, once for each cell drawn.
    m_grid->viewport()->grab();
    m_grid->viewport()->grab();
    QCoreApplication::processEvents();
    // Many failures across two grabs still give a single report.
    QCOMPARE(m_errors, QStringList{"cor"});
}

void TestDbGrid::titleClickAndSortIndicator() {
    QList<int> clicked;
    m_grid->OnTitleClick = [&](TDBGrid* grid, int column) {
        clicked << column;
        const bool ascending = grid->gridColumn(column).sort == TGridColumn::Sort::Ascending;
        grid->setColumnSort(column, ascending ? TGridColumn::Sort::Descending
                                              : TGridColumn::Sort::Ascending);
    };
    QHeaderView* header = m_grid->horizontalHeader();
    // A point 10 pixels into the NOME title, halfway down the header.
    const QPoint title(header->sectionViewportPosition(2) + 10, header->height() / 2);
    // The first click sets ascending and the second flips it to descending, and the header's
    // indicator follows.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    QCOMPARE(clicked, (QList<int>{2, 2}));
    QCOMPARE(m_grid->gridColumn(2).sort, TGridColumn::Sort::Descending);
    QCOMPARE(header->sortIndicatorSection(), 2);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // Sorting column 4 clears the sort on column 2.
    m_grid->setColumnSort(4, TGridColumn::Sort::Ascending);
    QCOMPARE(m_grid->gridColumn(2).sort, TGridColumn::Sort::None);
}

void TestDbGrid::footerCountsAndSums() {
    // A row count over NOME and a sum of VALOR with a grouped format.
    m_grid->addSummary({"NOME", TGridSummary::Kind::Count, {}});
    m_grid->addSummary({"VALOR", TGridSummary::Kind::Sum, "###,###,###,##0.00"});
    QCOMPARE(m_grid->summaryText(0), QString("3"));
    // 1000.5 + 234 + 0.25 = 1234.75, shown as 1.234,75.
    QCOMPARE(m_grid->summaryText(1), QString("1.234,75"));
    // Header, rows and footer lie one under the other.
    const QRect header = m_grid->horizontalHeader()->geometry();
    const QRect rows = m_grid->viewport()->geometry();
    const QWidget* footer = m_grid->findChild<QWidget*>("footer");
    QVERIFY(header.height() > 0);
    QVERIFY(m_grid->rect().contains(header));
    // The viewport starts just under the header, and the footer starts just under the viewport.
    QCOMPARE(rows.top(), header.bottom() + 1);
    QVERIFY(footer && footer->isVisible());
    QCOMPARE(footer->geometry().top(), rows.bottom() + 1);
    QVERIFY(footer->height() > 0);
    // The appended 1000 raises the count to 4 and the sum to 2.234,75.
    m_ds->append();
    m_ds->fieldByName("VALOR").setValue(1000);
    m_ds->post();
    QCOMPARE(m_grid->summaryText(0), QString("4"));
    QCOMPARE(m_grid->summaryText(1), QString("2.234,75"));
    m_ds->first();
    // Removing Ana's 1000.5 leaves 234 + 0.25 + 1000 = 1234.25.
    m_ds->remove();
    QCOMPARE(m_grid->summaryText(1), QString("1.234,25"));
    {
        // The loop edits and posts every row while ControlsDisabled is in scope; after the scope
        // ends the footer shows the new total, three rows of 1 giving 3,00.
        ControlsDisabled off(*m_ds);
        for (m_ds->first(); !m_ds->eof(); m_ds->next()) {
            m_ds->edit();
            m_ds->fieldByName("VALOR").setValue(1);
            m_ds->post();
        }
    }
    QCOMPARE(m_grid->summaryText(1), QString("3,00"));
    // Once closed, the count drops to 0.
    m_ds->close();
    QCOMPARE(m_grid->summaryText(0), QString("0"));
}

void TestDbGrid::enterMovesToNextVisibleColumn() {
    // Starts on SITUACAO, column 3, so the next move reaches VALOR, the last visible column.
    m_grid->setSelectedColumn(3);
    m_grid->moveToNextColumn();
    QCOMPARE(m_grid->selectedColumn(), 4);
    // Column 5 is hidden: from the last visible column back to the first.
    m_grid->moveToNextColumn();
    QCOMPARE(m_grid->selectedColumn(), 0);
}

QTEST_MAIN(TestDbGrid)
#include "tst_dbgrid.moc"
