#pragma once

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TDataSet;

// A banded report: bands of elements laid out on pages of a fixed paper size,
// fed row by row from a TDataSet. Lengths are millimetres, fonts points.
// Layout and drawing live in reportrenderer.h; the report is only the
// description and is not changed by rendering (except by its own events).

enum class TElementKind {
    Label,      // fixed text
    DBText,     // one field of the current row
    Memo,       // text or a field, word-wrapped; grows downwards when `stretch`
    Line,       // a line from the geometry's top-left to its top-right (or bottom-left when
                // the width is 0)
    Frame,      // a rectangle around the geometry
    Image,      // a picture scaled into the geometry, keeping its aspect
    SystemData, // print date/time, page number, "page x of y"
    Sum,        // the running sum of a field, restarting with its group
};

enum class TSystemData { PrintDate, PrintDateTime, PageNumber, PageCount, PageNofM };

struct TReportFont {
    QString family = QStringLiteral("Liberation Sans");
    double pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class TReportElement {
public:
    TElementKind kind = TElementKind::Label;
    QString name;      // to find it again (pplbEmpresa, QRLabel1...)
    QRectF geometry;   // within the band, millimetres
    QString text;      // Label and Memo without field; prefix of SystemData
    QString fieldName; // DBText, Memo with a field, Sum
    // Numbers: a FormatFloat picture ("#,0.00;-#,0.00") with the locale's
    // separators. Dates and date-times: a QDateTime format ("dd/MM/yyyy h:mm").
    // Empty: the field's own display text (TField::displayText).
    QString displayFormat;
    TReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color = Qt::black;
    QColor background; // invalid: transparent
    bool visible = true;
    bool wordWrap = false; // Label, DBText; a Memo always wraps
    bool stretch = false;  // Memo: the element and the band grow with the text
    bool richText = false; // Memo: the text is HTML
    double penWidth = 0.2; // Line and Frame, millimetres
    QImage image;          // Image; a null image draws nothing
    TSystemData systemData = TSystemData::PageNumber;
    // Sum: the group whose header restarts it; empty sums over the whole report.
    QString resetGroup;
};

enum class TBandKind {
    Title,        // once, at the top of the first page under the page header
    PageHeader,   // top of every page
    ColumnHeader, // under the page header (and title) on every page
    GroupHeader,  // when a group's key changes (and at the first row)
    Detail,       // once per row
    GroupFooter,  // after the last row of a group
    Summary,      // once, after the last row
    PageFooter,   // bottom of every page
};

class TReportBand {
public:
    explicit TReportBand(TBandKind kind)
        : m_kind(kind) {}
    TReportBand(const TReportBand&) = delete;
    TReportBand& operator=(const TReportBand&) = delete;

    TBandKind kind() const { return m_kind; }

    QString name;
    double height = 0; // millimetres; stretching memos may make a printed band taller
    bool visible = true;
    QColor background; // invalid: transparent
    // Run each time the band is about to be laid out (the data set stands on the
    // row the band prints); may change texts, images and visibility.
    std::function<void(TReportBand&)> BeforePrint;

    // Adds an element; the reference stays valid while the band lives.
    TReportElement& add(TReportElement element);
    TReportElement& addLabel(const QString& name, const QRectF& geometry, const QString& text);
    TReportElement& addDBText(const QString& name, const QRectF& geometry,
                              const QString& fieldName);
    void remove(const TReportElement& element);

    int elementCount() const { return int(m_elements.size()); }
    TReportElement& element(int index) const { return *m_elements.at(index); }
    TReportElement* findElement(const QString& name) const;
    // The right edge of the rightmost element, 0 when the band is empty.
    double contentRight() const;

private:
    TBandKind m_kind;
    std::vector<std::unique_ptr<TReportElement>> m_elements;
};

// A group: rows with the same key value between a header and a footer.
class TReportGroup {
public:
    explicit TReportGroup(QString name, QString keyField)
        : name(std::move(name))
        , keyField(std::move(keyField))
        , header(TBandKind::GroupHeader)
        , footer(TBandKind::GroupFooter) {}

    QString name;
    QString keyField;
    bool newPage = false; // every group after the first starts on a new page
    TReportBand header;
    TReportBand footer;
};

enum class TPaper { A4, Letter };

class TReport {
public:
    TReport();
    TReport(const TReport&) = delete;
    TReport& operator=(const TReport&) = delete;

    QString name;
    TPaper paper = TPaper::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10}; // millimetres

    // The rows; not owned. None (or an inactive one): the report prints its
    // page header, title, summary and page footer once, without detail.
    TDataSet* dataSet = nullptr;

    // Run once per generation, before the first band, with the data set on
    // its first row (e.g. to load a logo or fill header labels).
    std::function<void(TReport&)> BeforePrint;

    TReportBand title{TBandKind::Title};
    TReportBand pageHeader{TBandKind::PageHeader};
    TReportBand columnHeader{TBandKind::ColumnHeader};
    TReportBand detail{TBandKind::Detail};
    TReportBand summary{TBandKind::Summary};
    TReportBand pageFooter{TBandKind::PageFooter};

    // Groups nest in the order added (the first is the outermost).
    TReportGroup& addGroup(const QString& name, const QString& keyField);
    int groupCount() const { return int(m_groups.size()); }
    TReportGroup& group(int index) const { return *m_groups.at(index); }

    // Any band's element by name; nullptr when none.
    TReportElement* findElement(const QString& name) const;
    // Every band, groups' header and footer included, in printing order.
    std::vector<TReportBand*> bands() const;

    QPageSize pageSize() const;
    QPageLayout pageLayout() const;
    // The printable width and height inside the margins, millimetres.
    double printableWidth() const;
    double printableHeight() const;

private:
    std::vector<std::unique_ptr<TReportGroup>> m_groups;
};
