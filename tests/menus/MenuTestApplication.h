/*
 * Creates the one QApplication that the menu tests need, unless an application already exists.
 */
#pragma once

#include <QApplication>

namespace menutests {

inline void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "menus_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

} // namespace menutests
