#pragma once

// The tournament season and week as the operator sets them in title data.
class NowTournamentSeason {
public:
    int season = 0;
    int week = 0;
    bool end = false;
};
