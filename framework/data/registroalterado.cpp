/*
 * Tells whether the current record of a data set holds a change the user made, and captures the
 * record's values so a new record can later be compared with its defaults.
 */
#include "framework/data/registroalterado.h"

#include "framework/data/dataset.h"
#include "framework/data/fieldvalue.h"

bool RegistroAlterado(const TDataSet* query) {
    // With an empty list every field index is past its end, so in Insert any non-null field counts
    // as a change.
    return RegistroAlterado(query, {});
}

std::vector<QVariant> ValoresDoRegistro(const TDataSet* query) {
    std::vector<QVariant> values;
    if (!query || !query->isActive() || query->isEmpty())
        return values;
    for (int i = 0; i < query->fieldCount(); ++i)
        values.push_back(query->field(i)->value());
    return values;
}

bool RegistroAlterado(const TDataSet* query, const std::vector<QVariant>& inicial) {
    if (!query || !query->isActive() || query->isEmpty())
        return false;
    const DataSetState state = query->state();
    for (int i = 0; i < query->fieldCount(); ++i) {
        const TField* f = query->field(i);
        if (f->kind() == FieldKind::Blob) {
            if (f->isModified())
                return true;
        } else if (state == DataSetState::Edit) {
            if (valueAsString(f->value()) != valueAsString(f->oldValue()))
                return true;
        } else if (state == DataSetState::Insert) {
            // Example: with three values taken after defaults, field 4 of a five-field record is
            // judged by whether it is null.
            const bool changed = size_t(i) < inicial.size()
                                     ? !sameValue(f->value(), inicial[size_t(i)])
                                     : !f->isNull();
            if (changed)
                return true;
        }
    }
    return false;
}
