#pragma once

// A league's scale of marks: K marks stored as the indexes 0 to K - 1, the
// last worth the highest mark H. A scale of one mark or none gives no
// conversion: its stored marks count as they are.
struct TMarkScale {
    int highest = 20; // H
    int marks = 21;   // K

    double Value(int stored) const {
        return marks > 1 ? double(stored) * highest / (marks - 1) : double(stored);
    }
};
