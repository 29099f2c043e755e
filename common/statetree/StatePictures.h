#pragma once

#include <QImage>
#include <vector>

// The pictures of a library's "IMGSTATE" strip, seven 16 x 16 pictures drawn
// transparent on fuchsia, in this order.
namespace statepicture {

enum Index {
    none = 0,
    unchecked = 1,
    checked = 2,
    grey = 3,
    greyChecked = 4, // some children checked
    circle = 5,
    filledCircle = 6,
};
constexpr int count = 7;
constexpr int size = 16;

// The `count` pictures of the strip of the library of that name, transparent
// where fuchsia; null images when the library or its strip cannot be read.
std::vector<QImage> Pictures(const char* library);

} // namespace statepicture
