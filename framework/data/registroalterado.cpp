#include "framework/data/registroalterado.h"

#include "framework/data/dataset.h"
#include "framework/data/fieldvalue.h"

bool RegistroAlterado(const TDataSet* query) {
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
            if (!f->isNull())
                return true;
        }
    }
    return false;
}
