/*
 * Expected final standings, top place first, which RealSeasonTest compares with the tables
 * computed from the Spanish and English season texts, place by place.
 */
#pragma once

namespace tabletest {

// The published final tables of the two seasons (team names as the
// converter shortens them).
struct PublishedRow {
    // Compared with the league's stored name after fromAnsi, read here as UTF-8.
    const char* team; // UTF-8
    // In each row the wins, draws and losses add up to 38, and points are three per win plus one
    // per draw: 29 × 3 + 4 = 91 for the first Spanish row.
    int won, drawn, lost, goalsFor, goalsAgainst, points;
};

// Some level teams stand out of goal-difference order. UD Las Palmas (−8) is above Valencia CF
// (−2) on 44 points, and Espanyol (−34) is above Eibar (−12) on 43 points.
inline const PublishedRow spain[] = {
    {"FC Barcelona", 29, 4, 5, 112, 29, 91},
    {"Real Madrid", 28, 6, 4, 110, 34, 90},
    {"Atlético Madrid", 28, 4, 6, 63, 18, 88},
    {"Villarreal CF", 18, 10, 10, 44, 35, 64},
    {"Athletic Club", 18, 8, 12, 58, 45, 62},
    {"RC Celta", 17, 9, 12, 51, 59, 60},
    {"Sevilla FC", 14, 10, 14, 51, 50, 52},
    {"Málaga CF", 12, 12, 14, 38, 35, 48},
    {"Real Sociedad", 13, 9, 16, 45, 48, 48},
    {"Real Betis", 11, 12, 15, 34, 52, 45},
    {"UD Las Palmas", 12, 8, 18, 45, 53, 44},
    {"Valencia CF", 11, 11, 16, 46, 48, 44},
    {"Espanyol Barcelona", 12, 7, 19, 40, 74, 43},
    {"SD Eibar", 11, 10, 17, 49, 61, 43},
    {"Deportivo La Coruña", 8, 18, 12, 45, 61, 42},
    {"Granada CF", 10, 9, 19, 46, 69, 39},
    {"Sporting Gijón", 10, 9, 19, 40, 62, 39},
    {"Rayo Vallecano", 9, 11, 18, 52, 73, 38},
    {"Getafe CF", 9, 9, 20, 37, 67, 36},
    {"Levante UD", 8, 8, 22, 37, 70, 32},
};

// Level teams follow goal difference. Manchester City (+64) is above United (+56) on 89 points,
// and Liverpool (+7) is above Fulham (−3) on 52 points.
inline const PublishedRow england[] = {
    {"Manchester City", 28, 5, 5, 93, 29, 89},      {"Manchester United", 28, 5, 5, 89, 33, 89},
    {"Arsenal FC", 21, 7, 10, 74, 49, 70},          {"Tottenham Hotspur", 20, 9, 9, 66, 41, 69},
    {"Newcastle United", 19, 8, 11, 56, 51, 65},    {"Chelsea FC", 18, 10, 10, 65, 46, 64},
    {"Everton FC", 15, 11, 12, 50, 40, 56},         {"Liverpool FC", 14, 10, 14, 47, 40, 52},
    {"Fulham FC", 14, 10, 14, 48, 51, 52},          {"West Bromwich", 13, 8, 17, 45, 52, 47},
    {"Swansea City", 12, 11, 15, 44, 51, 47},       {"Norwich City", 12, 11, 15, 52, 66, 47},
    {"Sunderland AFC", 11, 12, 15, 45, 46, 45},     {"Stoke City", 11, 12, 15, 36, 53, 45},
    {"Wigan Athletic", 11, 10, 17, 42, 62, 43},     {"Aston Villa", 7, 17, 14, 37, 53, 38},
    {"Queens Park Rangers", 10, 7, 21, 43, 66, 37}, {"Bolton Wanderers", 10, 6, 22, 46, 77, 36},
    {"Blackburn Rovers", 8, 7, 23, 48, 78, 31},     {"Wolverhampton", 5, 10, 23, 40, 82, 25},
};

} // namespace tabletest
