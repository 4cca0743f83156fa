// The draw of a sheet's triangles from the rows a query left, group by group.
// One group reads the shuffled rows from the start. Parallel groups are drawn
// fair: no two triangles of the sheet congruent (mirror images included), and
// at each task the groups' triangles alike in what makes a task easy or hard:
// isosceles or not, the kind of the largest angle, and the size, the largest
// sides within ROZRZUT_PROCENT of each other (the largest at most 125 % of
// the smallest). A task may ask more of its triangle (a construction in whole
// millimetres): its place takes one that meets it while the rows hold one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zapytania/konstrukcja_w_mm.h"
#include "zapytania/zapytanie.h"

namespace dreiecke {

inline constexpr int32_t ROZRZUT_PROCENT = 25;

struct WylosowaneGrupy {
    std::vector<std::vector<int32_t>> grupy;   // triangle numbers, one list per group, in task order
    std::string uwaga;                         // German: what the rows could not give; empty when all held
};

// `na_grupe` rows for each of `gruppen` groups (1 to 4), drawn with the seed
// from `kandydaci` (rows of the query, at least `na_grupe` of them). One
// group: a partial Fisher-Yates shuffle, its first rows. More groups: task by
// task the first rows of the shuffle that are alike, as described above,
// with a few more shuffles when one leaves a task unlike; what the rows cannot
// give is given up in this order: the size band, the kind of the angle,
// isosceles or not. Too few congruence classes for all tasks give up the
// distinct triangles: each class once before any twice, no triangle twice in
// a group, and no two groups with the same triangle at the same task while
// there are more rows than groups. `uwaga` names each thing given up and where.
// `wymogi`: what task i asks beyond the rows (none where shorter). One group:
// a task whose row misses it takes the first row after the sheet's, the
// shuffle continued, that meets it. More groups: the tasks that ask more are
// drawn first, each from the rows that meet it as above while they can fill
// it, then the others. Too few classes: a task's row that misses it changes
// places with another task's row of its group that meets it, where no group
// then has another's triangle in the same place. A task whose requirement no
// row meets keeps what it drew. Without requirements the draws are as before.
WylosowaneGrupy losuj_grupy(const std::vector<WierszTabeli>& kandydaci, size_t na_grupe, size_t gruppen, uint32_t ziarno,
                            const std::vector<Wymog>& wymogi = {});

// What a sheet's groups do not keep of the fair draw, as `uwaga` says it;
// empty when each task is alike in every group and no two triangles are
// congruent. `wiersze` and `klasy` count the rows drawn from and their
// congruence classes, for the message.
std::string ocena_grup(const std::vector<std::vector<const WierszTabeli*>>& grupy, size_t wiersze, size_t klasy);

// "1 Dreieck", "N Dreiecke": how the notices and messages count the rows.
std::string dreiecke_tekst(size_t n);

// Whether two largest sides lie within the band.
bool w_pasmie(int32_t mniejszy, int32_t wiekszy);

}  // namespace dreiecke
