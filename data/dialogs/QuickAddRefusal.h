#pragma once

// What a quick-add dialog does when its list has no free entry left: the
// error box says so and nothing is written.
void ShowListFull();
