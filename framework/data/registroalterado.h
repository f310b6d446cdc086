#pragma once

class TDataSet;

// True when the query's current record holds a change: a large object written
// in this edit; in Edit, a field whose text differs from its old value; in
// Insert, a field that is not null. False for a missing, closed or empty query.
bool RegistroAlterado(const TDataSet* query);
