// Lays a report out into pages: bands in printing order, page breaks, group
// breaks with their sums, memos that grow.

#include "framework/data/dataset.h"
#include "framework/data/fieldvalue.h"
#include "framework/data/formatfloat.h"
#include "framework/report/reportdocument.h"
#include "framework/report/reporttext.h"

#include <QDateTime>

#include <algorithm>
#include <unordered_map>

namespace {

bool isDateKind(FieldKind kind) {
    return kind == FieldKind::Date || kind == FieldKind::DateTime || kind == FieldKind::Time;
}

// An empty format or a null value falls back to the field's own display text; numeric fields or
// values go through FormatFloat, and date, date-time and time fields through QDateTime::toString;
// any other field ignores the format.
QString formatValue(const TField& field, const QVariant& value, const QString& format) {
    if (format.isEmpty() || isNullValue(value))
        return field.displayText(value);
    if (field.kind() == FieldKind::Integer || field.kind() == FieldKind::Float ||
        isNumericValue(value))
        return FormatFloat(format, valueAsFloat(value));
    if (isDateKind(field.kind()))
        return valueAsDateTime(value).toString(format);
    return field.displayText(value);
}

// Places bands on pages in order; owns the running state of one generation.
class Layouter {
public:
    // Only an active data set is kept, so an inactive one lays out like none. Every Sum element of
    // every band, group bands included, starts at 0 in m_sums, which elementText later reads with
    // at().
    Layouter(TReport& report, TReportDocument& document)
        : m_report(report)
        , m_document(document)
        , m_dataSet(report.dataSet && report.dataSet->isActive() ? report.dataSet : nullptr)
        , m_pageHeight(report.printableHeight()) {
        for (TReportBand* band : report.bands())
            for (int i = 0; i < band->elementCount(); ++i)
                if (band->element(i).kind == TElementKind::Sum)
                    m_sums[&band->element(i)] = 0;
    }

    void run() {
        // BeforePrint runs before the first page starts, so its changes already show in the first
        // page header. With no rows, only the page bands, title, column header and summary print.
        const bool hasRows = m_dataSet && !m_dataSet->isEmpty();
        if (m_report.BeforePrint)
            m_report.BeforePrint(m_report);
        startPage();
        if (hasRows)
            walkRows();
        placeBand(m_report.summary);
        finishPage();
    }

private:
    void walkRows() {
        const int rows = m_dataSet->recordCount();
        const int groups = m_report.groupCount();
        std::vector<QVariant> keys(groups);
        for (int row = 0; row < rows; ++row) {
            m_dataSet->setRecNo(row);
            // The outermost group whose key changed opens again with all inside it.
            int changed = row == 0 ? 0 : groups;
            for (int g = 0; g < groups && changed == groups; ++g)
                if (!sameValue(keyValue(g), keys[g]))
                    changed = g;
            for (int g = changed; g < groups; ++g) {
                TReportGroup& group = m_report.group(g);
                keys[g] = keyValue(g);
                // Skipped at row 0, so the first group does not leave an empty page behind.
                if (group.newPage && row > 0)
                    newPage();
                // Sums reset before the header is placed, so a Sum in the header shows 0 and one
                // in the footer shows the group's total.
                resetSums(group.name);
                placeBand(group.header);
            }
            // The current row is added before the detail prints, so a Sum in the detail shows a
            // running total that includes this row.
            accumulateSums();
            placeBand(m_report.detail);
            // Footers while the group's last row is current.
            int closing = groups;
            // On the last row every footer closes. Otherwise the next row's keys are read through
            // valueAt without moving the data set, and the outermost changed group closes together
            // with every group inside it; footers print innermost first.
            if (row + 1 == rows) {
                closing = 0;
            } else {
                for (int g = 0; g < groups && closing == groups; ++g)
                    if (!sameValue(m_dataSet->valueAt(row + 1, keyIndex(g)), keys[g]))
                        closing = g;
            }
            for (int g = groups - 1; g >= closing; --g)
                placeBand(m_report.group(g).footer);
        }
    }

    // The key field is looked up by name on each call; keyValue reads it at the current record
    // number.
    int keyIndex(int group) {
        return m_dataSet->fieldByName(m_report.group(group).keyField).index();
    }
    QVariant keyValue(int group) { return m_dataSet->valueAt(m_dataSet->recNo(), keyIndex(group)); }

    // Only sums tied to this group by name restart; sums tied to another group keep running.
    void resetSums(const QString& groupName) {
        for (auto& [element, sum] : m_sums)
            if (element->resetGroup == groupName)
                sum = 0;
    }

    // Each Sum adds its field's current value as a float; this is only called while walking rows,
    // so a data set is present.
    void accumulateSums() {
        for (auto& [element, sum] : m_sums)
            sum += valueAsFloat(field(*element)->value());
    }

    // Caches each element's TField by element address, so the name lookup happens once per
    // generation; without a data set it returns nullptr and caches nothing.
    TField* field(const TReportElement& element) {
        auto found = m_fields.find(&element);
        if (found != m_fields.end())
            return found->second;
        if (!m_dataSet)
            return nullptr;
        TField* f = &m_dataSet->fieldByName(element.fieldName);
        m_fields.emplace(&element, f);
        return f;
    }

    // SystemData yields only its prefix here; TReportDocument::systemText adds the page-dependent
    // part at draw time. A data-bound element prints empty when there is no data set or it has no
    // rows.
    QString elementText(const TReportElement& element) {
        switch (element.kind) {
        case TElementKind::Label:
        case TElementKind::SystemData:
            return element.text;
        case TElementKind::Memo:
            if (element.fieldName.isEmpty())
                return element.text;
            [[fallthrough]];
        case TElementKind::DBText: {
            if (!m_dataSet || m_dataSet->isEmpty())
                return {};
            const TField* f = field(element);
            return formatValue(*f, f->value(), element.displayFormat);
        }
        // An explicit displayFormat wins; otherwise the bound field formats the sum like its own
        // values, and without a data set the sum falls back to two decimals with thousands
        // grouping.
        case TElementKind::Sum: {
            const double sum = m_sums.at(&element);
            if (!element.displayFormat.isEmpty())
                return FormatFloat(element.displayFormat, sum);
            const TField* f = m_dataSet ? field(element) : nullptr;
            return f ? f->displayText(sum) : FormatFloat("#,0.00", sum);
        }
        default:
            return {};
        }
    }

    struct Laid {
        std::vector<TPlacedItem> items; // rects relative to the band's top
        double height = 0;
    };

    // BeforePrint runs before the visibility check, so the event can hide or show the band. A
    // hidden band lays out to no items and zero height, and placeBand skips it.
    Laid layoutBand(TReportBand& band) {
        Laid laid;
        if (band.BeforePrint)
            band.BeforePrint(band);
        if (!band.visible)
            return laid;
        // Memos that grow push down whatever starts below their design bottom.
        std::vector<std::pair<double, double>> growths; // design bottom, growth
        std::vector<QString> texts(band.elementCount());
        for (int i = 0; i < band.elementCount(); ++i) {
            const TReportElement& e = band.element(i);
            if (!e.visible)
                continue;
            texts[i] = elementText(e);
            // Example: a memo at top 10 and height 10 that needs 18 records (20, 8); an element
            // starting at 22 is later moved down 8, to 30.
            if (e.kind == TElementKind::Memo && e.stretch) {
                const double needed =
                    ReportText::wrappedHeight(texts[i], e.font, e.geometry.width(), e.richText);
                if (needed > e.geometry.height())
                    growths.emplace_back(e.geometry.bottom(), needed - e.geometry.height());
            }
        }
        // The band is at least its design height and grows to the lowest bottom among its placed
        // elements.
        laid.height = band.height;
        if (band.background.isValid()) {
            TPlacedItem back;
            back.kind = TElementKind::Frame;
            back.background = band.background;
            back.penWidth = 0;
            laid.items.push_back(back); // sized below, once the height is known
        }
        for (int i = 0; i < band.elementCount(); ++i) {
            const TReportElement& e = band.element(i);
            if (!e.visible)
                continue;
            double shift = 0;
            for (const auto& [bottom, growth] : growths)
                if (e.geometry.top() >= bottom - 0.01)
                    shift = std::max(shift, growth);
            TPlacedItem item;
            item.kind = e.kind;
            item.rect = e.geometry.translated(0, shift);
            if (e.kind == TElementKind::Memo && e.stretch)
                item.rect.setHeight(std::max(
                    e.geometry.height(),
                    ReportText::wrappedHeight(texts[i], e.font, e.geometry.width(), e.richText)));
            item.text = texts[i];
            item.font = e.font;
            item.alignment = e.alignment;
            item.color = e.color;
            item.background = e.background;
            item.wordWrap = e.wordWrap || e.kind == TElementKind::Memo;
            item.richText = e.richText;
            item.penWidth = e.penWidth;
            item.image = e.image;
            item.systemData = e.systemData;
            item.displayFormat = e.displayFormat;
            laid.height = std::max(laid.height, item.rect.bottom());
            laid.items.push_back(std::move(item));
        }
        if (band.background.isValid())
            laid.items.front().rect = QRectF(0, 0, m_report.printableWidth(), laid.height);
        return laid;
    }

    // Moves the items onto the current page, offset by top; laid's items are left moved-from.
    void put(Laid& laid, double top) {
        auto& items = m_document.pages.back().items;
        for (TPlacedItem& item : laid.items) {
            item.rect.translate(0, top);
            items.push_back(std::move(item));
        }
    }

    void placeBand(TReportBand& band) {
        Laid laid = layoutBand(band);
        // A band with no items and no height takes no space; a hidden band always returns here.
        if (laid.items.empty() && laid.height <= 0)
            return;
        // The 0.001 mm slack absorbs rounding when a band exactly fills the body. On a break the
        // band's BeforePrint runs a second time for the same row.
        if (m_y + laid.height > m_bodyBottom + 0.001 && m_pageHasBody) {
            newPage();
            // Laid out again: page-dependent texts and events see the new page.
            laid = layoutBand(band);
        }
        put(laid, m_y);
        m_y += laid.height;
        m_pageHasBody = true;
    }

    // The footer is laid out first, at the start of the page, because its height fixes
    // m_bodyBottom; its items are kept for finishPage. The title prints on the first page only and
    // counts as body, so a band that does not fit after a title moves to the next page.
    void startPage() {
        m_document.pages.emplace_back();
        m_y = 0;
        Laid footer = layoutBand(m_report.pageFooter);
        m_bodyBottom = m_pageHeight - footer.height;
        m_footer = std::move(footer);
        Laid header = layoutBand(m_report.pageHeader);
        put(header, m_y);
        m_y += header.height;
        m_pageHasBody = false;
        if (m_document.pages.size() == 1) {
            Laid title = layoutBand(m_report.title);
            put(title, m_y);
            m_y += title.height;
            m_pageHasBody = title.height > 0;
        }
        Laid columns = layoutBand(m_report.columnHeader);
        put(columns, m_y);
        m_y += columns.height;
    }

    // The footer sits at the body bottom, so it ends exactly at the printable height.
    void finishPage() { put(m_footer, m_bodyBottom); }

    void newPage() {
        finishPage();
        startPage();
    }

    TReport& m_report;
    TReportDocument& m_document;
    TDataSet* m_dataSet;
    double m_pageHeight;
    double m_y = 0;
    // A band that does not fit goes to the next page unless the page holds
    // nothing but its headers (a band taller than a page prints cut instead).
    bool m_pageHasBody = false;
    double m_bodyBottom = 0;
    Laid m_footer;
    // Keyed by element address, which stays stable because bands own their elements through
    // unique_ptr.
    std::unordered_map<const TReportElement*, double> m_sums;
    std::unordered_map<const TReportElement*, TField*> m_fields;
};

} // namespace

// The page layout and the print time are taken once, so every page shows the same date.
TReportDocument generateReport(TReport& report) {
    TReportDocument document;
    document.pageLayout = report.pageLayout();
    document.printedAt = QDateTime::currentDateTime();
    TDataSet* dataSet = report.dataSet && report.dataSet->isActive() ? report.dataSet : nullptr;
    if (!dataSet) {
        Layouter(report, document).run();
        return document;
    }
    // The grids on the data set are not repainted row by row, and the data set
    // returns to its row also when an event fails.
    ControlsDisabled quiet(*dataSet);
    const int savedRow = dataSet->recNo();
    // Only a row still in range is restored, because events may have closed the data set or
    // removed rows.
    const auto restore = [&] {
        if (dataSet->isActive() && savedRow >= 0 && savedRow < dataSet->recordCount())
            dataSet->setRecNo(savedRow);
    };
    try {
        // An empty data set is not moved; Layouter skips walking rows in that case.
        if (!dataSet->isEmpty())
            dataSet->first();
        Layouter(report, document).run();
    } catch (...) {
        try {
            restore();
        } catch (...) {
            // The first error is the one to report.
        }
        throw;
    }
    restore();
    return document;
}
