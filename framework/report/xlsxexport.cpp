#include "framework/report/xlsxexport.h"

#include "framework/data/dataset.h"
#include "framework/data/fieldvalue.h"
#include "framework/report/reporterror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("TReport", text);
}

[[noreturn]] void cannotWrite(const QString& path, const QString& reason) {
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
    lxw_error close() { return workbook_close(std::exchange(m_book, nullptr)); }

private:
    lxw_workbook* m_book = nullptr;
};

lxw_datetime toExcel(const QDateTime& value) {
    const QDate d = value.date();
    const QTime t = value.time();
    return lxw_datetime{d.year(), d.month(),  d.day(),
                        t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

void writeSheet(lxw_workbook* book, TDataSet& dataSet, int columns) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Relatório");
    lxw_format* dateFormat = workbook_add_format(book);
    format_set_num_format(dateFormat, "dd/mm/yyyy");
    lxw_format* dateTimeFormat = workbook_add_format(book);
    format_set_num_format(dateTimeFormat, "dd/mm/yyyy hh:mm:ss");
    lxw_format* timeFormat = workbook_add_format(book);
    format_set_num_format(timeFormat, "hh:mm:ss");

    std::vector<double> widths(columns, DefaultWidth);
    for (int c = 0; c < columns; ++c) {
        const QString name = dataSet.field(c)->fieldName();
        if (widths[c] < name.size())
            widths[c] = name.size() + 3;
        worksheet_write_string(sheet, 0, lxw_col_t(c), name.toUtf8().constData(), nullptr);
    }
    const int rows = dataSet.recordCount();
    for (int r = 0; r < rows; ++r) {
        const lxw_row_t row = lxw_row_t(r + 1);
        for (int c = 0; c < columns; ++c) {
            const TField* field = dataSet.field(c);
            const QVariant value = dataSet.valueAt(r, c);
            if (isNullValue(value))
                continue;
            const QString text = field->displayText(value);
            if (widths[c] < text.size())
                widths[c] = text.size() + 10;
            const lxw_col_t col = lxw_col_t(c);
            switch (field->kind()) {
            case FieldKind::Integer:
            case FieldKind::Float:
                worksheet_write_number(sheet, row, col, valueAsFloat(value), nullptr);
                break;
            case FieldKind::Date:
            case FieldKind::DateTime:
            case FieldKind::Time: {
                QDateTime moment = valueAsDateTime(value);
                if (field->kind() == FieldKind::Time)
                    moment = QDateTime(QDate(1899, 12, 31), value.toTime());
                lxw_datetime excel = toExcel(moment);
                lxw_format* format = field->kind() == FieldKind::Date       ? dateFormat
                                     : field->kind() == FieldKind::DateTime ? dateTimeFormat
                                                                            : timeFormat;
                if (field->kind() == FieldKind::Time) {
                    // A time of day alone is the fraction of a day.
                    excel.year = 0;
                    excel.month = 0;
                    excel.day = 0;
                }
                worksheet_write_datetime(sheet, row, col, &excel, format);
                break;
            }
            default:
                worksheet_write_string(sheet, row, col, text.toUtf8().constData(), nullptr);
                break;
            }
        }
    }
    for (int c = 0; c < columns; ++c)
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), widths[c], nullptr);
}

} // namespace

void writeDataSetToXlsx(TDataSet& dataSet, const QString& path, int columnLimit) {
    if (!dataSet.isActive())
        throw EReportError(tr("Não há dados para exportar."));
    const int columns =
        columnLimit > 0 ? std::min(columnLimit, dataSet.fieldCount()) : dataSet.fieldCount();
    // Written beside the target and moved over it only when complete.
    const QFileInfo target(path);
    QTemporaryFile partial(target.absoluteDir().filePath(target.fileName() + ".XXXXXX"));
    if (!partial.open())
        cannotWrite(path, partial.errorString());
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
    std::filesystem::rename(partialPath.constData(), QFile::encodeName(path).constData(), error);
    if (error)
        cannotWrite(path, QString::fromStdString(error.message()));
    partial.setAutoRemove(false);
}
