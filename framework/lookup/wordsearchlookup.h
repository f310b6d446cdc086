#pragma once

#include "framework/lookup/lookupdialog.h"
#include "framework/lookup/lookupsql.h"

#include <QStringList>
#include <QVariantMap>

class QComboBox;
class QRadioButton;

// A lookup opened with the caller's select: the rows can be narrowed by a
// word search (a column, an operator, the typed value always bound, in upper
// case, lower case or as typed) and ordered by a clicked title.
class WordSearchLookup : public LookupDialog {
    Q_OBJECT
public:
    // The search condition for an operator of the list ("Contendo", "=", ...)
    // and a value, which is trimmed.
    SearchPredicate Predicado(const QString& operador, const QString& valor) const;

    void DBGrid1TitleClick(const QString& fieldName) override;

protected:
    struct SearchControls {
        QWidget* panel = nullptr;
        QComboBox* columns = nullptr;
        QComboBox* operators = nullptr;
        QLineEdit* words = nullptr;
        QRadioButton* upperCase = nullptr;
        QRadioButton* lowerCase = nullptr;
        QAbstractButton* button = nullptr;
        QAction* searchItem = nullptr;
    };

    struct OpenRequest {
        QString sql;
        int resultField = 1;
        int defaultField = 1;
        int defaultOperator = 1;
        pgStyle style = pgWordSearch;
        QString orderField;
        QVariantMap params;
        LookupCaptions captions;
    };

    // `operators`: the operator list, in order.
    WordSearchLookup(QStringList operators, QWidget* parent);

    void setSearchControls(const SearchControls& controls);

    // Opens Query on the caller's select, offers the search or not, shows the
    // dialog and returns the result column of the row current at the user's
    // confirmation, or a null value when the user cancels. Query is closed
    // afterwards.
    QVariant openLookup(const OpenRequest& request);

    // Narrows the rows by the search panel; returns how many rows were found.
    int searchWords();

    // Fills the column list with Query's columns and selects a 1-based position.
    virtual void fillColumnList(int defaultField);

    pgStyle style() const { return m_style; }
    const SearchControls& controls() const { return m_controls; }

    void retranslateUi() override;

private:
    void fillOperatorList();
    void translateColumns();

    QStringList m_operators;
    SearchControls m_controls;
    pgStyle m_style = pgSingle;
    QString m_parameter;
    // Whether each column of the caller's select holds text, as read when
    // the lookup opened.
    QHash<QString, bool> m_columnHoldsText;
    LookupCaptions m_captions;
};
