#pragma once

#include <QPixmap>
#include <QString>

#include <vector>

// An import plug-in of the program folder as the options dialog lists it.
struct TCfgPlugin {
    QString name;
    QString libraryFile; // full path
    QString credit;
    QPixmap picture;
    QString webPage;
    QString eMail;
};

// The import plug-ins of the folder, in file order: libraries named as
// plug-ins are ("Brezol*"), answering the plug-in interface number and
// exporting the conversion into a league and the three parameter exports. No
// other file is loaded, and no library stays loaded.
std::vector<TCfgPlugin> FindPlugins(const QString& folder);
