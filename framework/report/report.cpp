/*
 * Stores report bands and their elements and computes page geometry. Each band owns its elements
 * through unique_ptr, so the references that add returns stay valid as more elements are added.
 * bands lists every band in print order, with group headers in the order added and footers
 * reversed. Both finders search in that order. Page size, layout and printable area come from the
 * paper, orientation and millimetre margins.
 */
#include "framework/report/report.h"

#include <algorithm>

TReportElement& TReportBand::add(TReportElement element) {
    // Heap storage keeps each element at a fixed address when the vector grows.
    m_elements.push_back(std::make_unique<TReportElement>(std::move(element)));
    return *m_elements.back();
}

TReportElement& TReportBand::addLabel(const QString& name, const QRectF& geometry,
                                      const QString& text) {
    TReportElement element;
    element.kind = TElementKind::Label;
    element.name = name;
    element.geometry = geometry;
    element.text = text;
    return add(std::move(element));
}

TReportElement& TReportBand::addDBText(const QString& name, const QRectF& geometry,
                                       const QString& fieldName) {
    TReportElement element;
    element.kind = TElementKind::DBText;
    element.name = name;
    element.geometry = geometry;
    element.fieldName = fieldName;
    return add(std::move(element));
}

void TReportBand::remove(const TReportElement& element) {
    // Removes by identity, not by name; an element from another band leaves this one unchanged.
    std::erase_if(m_elements, [&](const auto& e) { return e.get() == &element; });
}

TReportElement* TReportBand::findElement(const QString& name) const {
    // With duplicate names, the first element added wins.
    for (const auto& e : m_elements)
        if (e->name == name)
            return e.get();
    return nullptr;
}

double TReportBand::contentRight() const {
    // An empty band gives 0.
    double right = 0;
    for (const auto& e : m_elements)
        right = std::max(right, e->geometry.right());
    return right;
}

TReport::TReport() = default;

TReportGroup& TReport::addGroup(const QString& name, const QString& keyField) {
    // Groups added as A then B print as A header, B header, detail, B footer, A footer, so the
    // first group encloses the later ones.
    m_groups.push_back(std::make_unique<TReportGroup>(name, keyField));
    return *m_groups.back();
}

std::vector<TReportBand*> TReport::bands() const {
    // Lets a const report hand out band pointers that its callers can modify.
    auto* self = const_cast<TReport*>(this);
    std::vector<TReportBand*> all{&self->title, &self->pageHeader, &self->columnHeader};
    for (const auto& g : m_groups)
        all.push_back(&g->header);
    all.push_back(&self->detail);
    for (auto g = m_groups.rbegin(); g != m_groups.rend(); ++g)
        all.push_back(&(*g)->footer);
    all.push_back(&self->summary);
    all.push_back(&self->pageFooter);
    return all;
}

TReportElement* TReport::findElement(const QString& name) const {
    // The first match in print order wins, so a name used in the title and in the summary finds
    // the title's element.
    for (TReportBand* band : bands())
        if (TReportElement* e = band->findElement(name))
            return e;
    return nullptr;
}

QPageSize TReport::pageSize() const {
    // Every paper other than Letter is A4.
    return QPageSize(paper == TPaper::Letter ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout TReport::pageLayout() const {
    return QPageLayout(pageSize(), orientation, margins, QPageLayout::Millimeter);
}

double TReport::printableWidth() const {
    // Full page width less the side margins: 210 - 10 - 10 = 190 for A4 portrait.
    return pageLayout().fullRect(QPageLayout::Millimeter).width() - margins.left() -
           margins.right();
}

double TReport::printableHeight() const {
    return pageLayout().fullRect(QPageLayout::Millimeter).height() - margins.top() -
           margins.bottom();
}
