/*
 * Keeps one creator per window kind in an array indexed by the kind itself, where index 0 is never
 * set. Add ignores kinds outside 1 to 38. Program builds the program's table once, on its first
 * call, through a function-local static.
 */
#include "WindowKinds.h"

void CWindowKinds::Add(int kind, WindowCreator creator) {
    if (kind >= FirstKind && kind <= LastKind)
        creators_[static_cast<std::size_t>(kind)] = creator;
}

WindowCreator CWindowKinds::Creator(int kind) const {
    return kind >= FirstKind && kind <= LastKind ? creators_[static_cast<std::size_t>(kind)]
                                                 : nullptr;
}

const CWindowKinds& CWindowKinds::Program() {
    static const CWindowKinds kinds = [] {
        CWindowKinds all;
        RegisterWindowKinds(all);
        return all;
    }();
    return kinds;
}
