#pragma once

#include <QString>

// The file of frame n of an animation given by its first picture: a picture
// whose base name ends in "1" ("flag1.bmp") has frame n in the same name with
// n in place of that "1" ("flag3.bmp"). Empty for any other picture.
QString frameFileName(const QString& picture, int n);
