#pragma once

#include <QVariant>

#include <vector>

class TDataSet;

// True when the query's current record holds a change: a large object written
// in this edit; in Edit, a field whose text differs from its old value; in
// Insert, a field that is not null. False for a missing, closed or empty query.
bool RegistroAlterado(const TDataSet* query);

// The current record's values, to tell later whether the user changed it.
std::vector<QVariant> ValoresDoRegistro(const TDataSet* query);

// As above, except that in Insert a field counts as changed only when it
// differs from `inicial`: the new record's values right after its defaults
// were filled. A new record the user did not touch holds no change.
bool RegistroAlterado(const TDataSet* query, const std::vector<QVariant>& inicial);
