#pragma once

// Texts of refusals that several libraries show.

// "The file %s is not a regular file but a device, a pipe, a socket or a
// folder: it is not read."
inline constexpr int notRegularFileText = 63530;
