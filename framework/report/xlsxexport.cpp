/*
 * Exports a data set to an .xlsx file through libxlsxwriter. writeDataSetToXlsx creates a
 * temporary file beside the target and has Workbook open it in constant-memory mode. writeSheet
 * then writes the heading row and the records in row order, using one Column per field to choose
 * each cell's type and track the column's width. Finally the workbook is closed and the temporary
 * file is renamed over the target. Every failure throws EReportError through cannotWrite, and the
 * QTemporaryFile deletes the partial file unless the rename has taken place.
 */
#include "framework/report/xlsxexport.h"

#include "framework/data/dataset.h"
#include "framework/data/fieldvalue.h"
#include "framework/data/formatfloat.h"
#include "framework/data/modulelocale.h"
#include "framework/report/reporterror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// These texts share the "TReport" translation context with the report viewer.
QString tr(const char* text) {
    return QCoreApplication::translate("TReport", text);
}

[[noreturn]] void cannotWrite(const QString& path, const QString& reason) {
    // The path is shown with the platform's native separators.
    throw EReportError(tr("Não foi possível gravar o arquivo \"%1\": %2")
                           .arg(QDir::toNativeSeparators(path), reason));
}

// Width of a new column in a new sheet, in characters.
constexpr double DefaultWidth = 8.43;

class Workbook {
public:
    explicit Workbook(const QByteArray& path) {
        const QByteArray tmp = QDir::tempPath().toLocal8Bit();
        lxw_workbook_options options{};
        // In constant-memory mode rows are written out as they are finished, so cells must arrive
        // in row order, which writeSheet keeps. When creation fails, m_book is null, and callers
        // check for this through get().
        options.constant_memory = LXW_TRUE;
        options.tmpdir = const_cast<char*>(tmp.constData());
        m_book = workbook_new_opt(path.constData(), &options);
    }
    ~Workbook() {
        if (m_book)
            workbook_close(m_book); // only after a failure: nothing to report then
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return m_book; }
    // std::exchange nulls m_book, so the destructor does not close the workbook a second time.
    lxw_error close() { return workbook_close(std::exchange(m_book, nullptr)); }

private:
    lxw_workbook* m_book = nullptr;
};

lxw_datetime toExcel(const QDateTime& value) {
    const QDate d = value.date();
    const QTime t = value.time();
    // Milliseconds become a fraction of a second; for example, 12:30:15.250 gives 15.25 seconds.
    return lxw_datetime{d.year(), d.month(),  d.day(),
                        t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

bool isFourDigitYear(const QDate& d) {
    return d.year() >= 1000 && d.year() <= 9999;
}

// Decimal digits and sign of a whole number, as QString::number writes it.
int wholeNumberLength(qint64 value) {
    // A negative number starts at 2 for the sign and its first digit. For example, -1234 starts at
    // 2, and the loop adds three, giving 5. Negating as unsigned also handles the smallest qint64.
    int length = value < 0 ? 2 : 1;
    for (quint64 rest = value < 0 ? 0 - quint64(value) : quint64(value); rest >= 10; rest /= 10)
        ++length;
    return length;
}

// One exported column: how its cells are written and how wide it grows. The
// display texts that set the widths are the field's own; the common cases
// get their length without building the text (a date without a picture is
// always "dd/mm/yyyy" long, a whole number its digits).
class Column {
public:
    Column(const TField& field, lxw_format* date, lxw_format* dateTime, lxw_format* time)
        : m_field(field)
        , m_kind(field.kind())
        , m_plain(field.displayFormat().isEmpty())
        , m_format(m_kind == FieldKind::Date       ? date
                   : m_kind == FieldKind::DateTime ? dateTime
                   : m_kind == FieldKind::Time     ? time
                                                   : nullptr) {
        const QString& name = field.fieldName();
        // The heading widens the column only if the name is longer than the default width; for
        // example, a 12-character name gives 15, while names of up to 8 characters keep 8.43.
        if (m_width < name.size())
            m_width = name.size() + 3;
    }

    double width() const { return m_width; }

    void write(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const QVariant& value) {
        // The cell type depends on the field's kind and not on the value's type. Every writer
        // grows the width before it writes.
        switch (m_kind) {
        case FieldKind::Integer:
        case FieldKind::Float:
            writeNumber(sheet, row, col, value);
            break;
        case FieldKind::Date:
        case FieldKind::DateTime:
            writeDate(sheet, row, col, value);
            break;
        case FieldKind::Time:
            writeTime(sheet, row, col, value);
            break;
        default:
            writeText(sheet, row, col, value);
            break;
        }
    }

private:
    void grow(qsizetype length) {
        // The width only ever increases. A longer value sets it to the value's length plus 10; for
        // example, a 12-character value in a default column gives 22, but in a column already 15
        // wide it changes nothing.
        if (m_width < length)
            m_width = double(length + 10);
    }

    void writeNumber(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const QVariant& value) {
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            // A plain whole number is measured by counting its digits, without building its text.
            if (m_plain) {
                grow(wholeNumberLength(value.toLongLong()));
                break;
            }
            [[fallthrough]];
        case QMetaType::Double:
            // The module's locale once, not once per cell.
            grow(m_plain ? QString::number(value.toDouble(), 'g', 15).size()
                         : FormatFloat(m_field.displayFormat(), value.toDouble(), m_locale).size());
            break;
        default:
            grow(m_field.displayText(value).size());
            break;
        }
        // Every numeric cell stores valueAsFloat's result with the default format, whatever the
        // display picture is.
        worksheet_write_number(sheet, row, col, valueAsFloat(value), nullptr);
    }

    void writeDate(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const QVariant& value) {
        lxw_datetime excel;
        // Only a QDate with a four-digit year takes this direct path. Any other value is converted
        // through valueAsDateTime.
        if (value.typeId() == QMetaType::QDate && isFourDigitYear(value.toDate())) {
            // A date is midnight of its day; no time zone is involved.
            const QDate d = value.toDate();
            excel = lxw_datetime{d.year(), d.month(), d.day(), 0, 0, 0};
            // 10 is the length of dd/mm/yyyy.
            grow(m_plain ? 10 : m_field.displayText(value).size());
        } else {
            const QDateTime moment = valueAsDateTime(value);
            excel = toExcel(moment);
            const bool dated = moment.isValid() && isFourDigitYear(moment.date());
            // A plain date-time at midnight measures 10 characters, and otherwise 19, which is the
            // length of dd/mm/yyyy hh:mm:ss. Any other case measures the field's display text.
            if (m_plain && dated && value.typeId() == QMetaType::QDateTime)
                grow(moment.time() == QTime(0, 0) ? 10 : 19);
            else
                grow(m_field.displayText(value).size());
        }
        worksheet_write_datetime(sheet, row, col, &excel, m_format);
    }

    void writeTime(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const QVariant& value) {
        grow(m_field.displayText(value).size());
        // A time of day alone is the fraction of a day.
        lxw_datetime excel = toExcel(QDateTime(QDate(1899, 12, 31), value.toTime()));
        // With year, month and day all zero, libxlsxwriter stores only the time as a fraction of a
        // day.
        excel.year = 0;
        excel.month = 0;
        excel.day = 0;
        worksheet_write_datetime(sheet, row, col, &excel, m_format);
    }

    void writeText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const QVariant& value) {
        const QString text =
            value.typeId() == QMetaType::QString ? value.toString() : m_field.displayText(value);
        grow(text.size());
        worksheet_write_string(sheet, row, col, text.toUtf8().constData(), nullptr);
    }

    const TField& m_field;
    const FieldKind m_kind;
    const bool m_plain;
    lxw_format* const m_format;
    const QLocale m_locale = moduleLocale();
    double m_width = DefaultWidth;
};

void writeSheet(lxw_workbook* book, TDataSet& dataSet, int columnCount) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Relatório");
    // The three formats are added to the workbook once and shared by every cell of their kind.
    // Number and text cells use no format.
    lxw_format* dateFormat = workbook_add_format(book);
    format_set_num_format(dateFormat, "dd/mm/yyyy");
    lxw_format* dateTimeFormat = workbook_add_format(book);
    format_set_num_format(dateTimeFormat, "dd/mm/yyyy hh:mm:ss");
    lxw_format* timeFormat = workbook_add_format(book);
    format_set_num_format(timeFormat, "hh:mm:ss");

    std::vector<Column> columns;
    columns.reserve(size_t(columnCount));
    for (int c = 0; c < columnCount; ++c) {
        const TField& field = *dataSet.field(c);
        columns.emplace_back(field, dateFormat, dateTimeFormat, timeFormat);
        // The headings fill row 0, so record r goes into row r + 1.
        worksheet_write_string(sheet, 0, lxw_col_t(c), field.fieldName().toUtf8().constData(),
                               nullptr);
    }
    const int rows = dataSet.recordCount();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columnCount; ++c) {
            const QVariant value = dataSet.valueAt(r, c);
            // A null value leaves its cell empty and does not affect the column's width.
            if (!isNullValue(value))
                columns[size_t(c)].write(sheet, lxw_row_t(r + 1), lxw_col_t(c), value);
        }
    }
    // The widths are known only once every value has been measured, so they are set last.
    for (int c = 0; c < columnCount; ++c)
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), columns[size_t(c)].width(),
                             nullptr);
}

} // namespace

void writeDataSetToXlsx(TDataSet& dataSet, const QString& path, int columnLimit) {
    // An inactive data set throws before any file is touched.
    if (!dataSet.isActive())
        throw EReportError(tr("Não há dados para exportar."));
    const int columns =
        columnLimit > 0 ? std::min(columnLimit, dataSet.fieldCount()) : dataSet.fieldCount();
    // Written beside the target and moved over it only when complete.
    const QFileInfo target(path);
    // QTemporaryFile replaces XXXXXX with a unique suffix. Using the same directory keeps the
    // later rename on one file system.
    QTemporaryFile partial(target.absoluteDir().filePath(target.fileName() + ".XXXXXX"));
    if (!partial.open())
        cannotWrite(path, partial.errorString());
    // Only the name is needed here. The file itself stays on disk because auto-remove is still on.
    partial.close();
    const QByteArray partialPath = QFile::encodeName(partial.fileName());
    {
        Workbook book(partialPath);
        if (!book.get())
            cannotWrite(path, tr("a planilha não pôde ser criada"));
        writeSheet(book.get(), dataSet, columns);
        if (const lxw_error error = book.close(); error != LXW_NO_ERROR)
            cannotWrite(path, QString::fromUtf8(lxw_strerror(error)));
    }
    std::error_code error;
    // std::filesystem::rename replaces a target that already exists.
    std::filesystem::rename(partialPath.constData(), QFile::encodeName(path).constData(), error);
    if (error)
        cannotWrite(path, QString::fromStdString(error.message()));
    // Once the rename has succeeded, the temporary name is gone, so auto-remove is turned off. Any
    // earlier throw leaves it on, and the partial file is deleted when `partial` goes out of
    // scope.
    partial.setAutoRemove(false);
}
