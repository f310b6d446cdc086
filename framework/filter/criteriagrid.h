#pragma once

#include <QScrollArea>
#include <QStringList>

#include <vector>

class QComboBox;
class QLineEdit;
class TDataSet;

// The repeating panel of the filter dialog: one row of controls per row of the
// criteria table (connector, column, operator, first and second value), eight
// rows in view. Every change the user makes is written to the table at once.
class CriteriaGrid : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 8;

    explicit CriteriaGrid(QWidget* parent = nullptr);

    void setDataSet(TDataSet* criteria);
    // A column offered in every row's column list: the name stored in the
    // criteria and the label the user reads.
    struct Column {
        QString name;
        QString label;
    };
    void setColumns(const QList<Column>& columns);

    int rowCount() const { return int(m_rows.size()); }
    // The panel of one row; its controls are named DBComboBox3 (CONECTOR),
    // DBComboBox1 (CAMPO), DBComboBox2 (OPERADOR), DBEdit1 (VALOR1) and
    // DBEdit2 (VALOR2).
    QWidget* rowPanel(int row) const;

    // Moves the focus into the current row's column list.
    void focusCurrentRow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct RowControls {
        QWidget* panel = nullptr;
        QComboBox* conector = nullptr;
        QComboBox* campo = nullptr;
        QComboBox* operador = nullptr;
        QLineEdit* valor1 = nullptr;
        QLineEdit* valor2 = nullptr;
    };

    void rebuild();
    void fillWordLists(const RowControls& controls);
    RowControls createRow(int row);
    void showRow(const RowControls& controls, int row);
    void showCurrentRow();
    int rowOf(const QObject* control) const;
    void write(int row, const char* field, const QString& value);
    void operatorChanged(int row);
    void updateValueBoxes(const RowControls& controls);

    TDataSet* m_table = nullptr;
    QList<Column> m_columns;
    QWidget* m_content = nullptr;
    std::vector<RowControls> m_rows;
    bool m_writing = false;
};
