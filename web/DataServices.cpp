/*
 * Kinds outside 1 to 6 are ignored: add stores nothing and contains answers false.
 */
#include "DataServices.h"

bool TDataServices::contains(int kind, const Key& key) const {
    return kind >= 1 && kind <= kindCount && lists_[kind - 1].count(key) != 0;
}

void TDataServices::add(int kind, const Key& key) {
    if (kind >= 1 && kind <= kindCount)
        lists_[kind - 1].insert(key);
}
