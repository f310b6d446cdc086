/*
 * Turns a period filter's two date boxes on or off together: same editability, enabled state and
 * background, with both dates cleared when off.
 */
#include "invoicing/periodo.h"

#include "framework/data/dbdateedit.h"

#include <QApplication>

namespace Periodo {

namespace {

void liga(TDBDateEdit* edit, bool ligado) {
    edit->setReadOnly(!ligado);
    edit->setEnabled(ligado);
    QPalette p = edit->palette();
    // Boxes that are off take the application's button colour rather than a fixed grey.
    const QColor menu = QApplication::palette().color(QPalette::Button);
    p.setColor(QPalette::Base, ligado ? QColor(Qt::white) : menu);
    edit->setPalette(p);
    if (!ligado)
        edit->setDate(QDate());
}

} // namespace

void aplica(bool ligado, TDBDateEdit* inicial, TDBDateEdit* final) {
    liga(inicial, ligado);
    liga(final, ligado);
}

} // namespace Periodo
