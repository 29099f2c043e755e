#include "NameBlanks.h"

QString WithoutOuterBlanks(const QString& name) {
    // Every blank of the league's code page: spaces, tabs, line breaks and
    // the no-break space.
    return name.trimmed();
}
