// The line the Meister expects after the better turn of an analysed position, drawn over
// that position, lighter and thinner than the better turn itself: each turn numbered 1,
// 2, 3 … in a small circle at its target in its mover's colours (dark for player 1, white
// for player 2, as their stones); a move or jump with a thin arrow from its stone, a
// stone taken with a small cross and the turn's number beside it. Numbers and shapes tell
// the turns apart without their colours.
#pragma once

#include <QPointF>
#include <cstdint>
#include <vector>

#include "view/spielfeld.h"

class QPainter;

namespace lindenhof {

// Where a turn's number goes, in board pixels.
struct TFolgeMarke {
    int nummer = 0;  // the turn's place in the line, from 1
    int spieler = 0;
    std::uint8_t feld = 0;  // its target, or the stone it takes
    bool weg = false;       // beside a stone taken, not on a target
    QPointF mitte;
};

// The numbers of a line: on each turn's target, beside each stone it takes; a number that
// would cover an earlier one moves down and right of it.
std::vector<TFolgeMarke> FolgeMarken(const std::vector<TFolgeZug>& folge);

void MaleFolge(QPainter& p, const std::vector<TFolgeZug>& folge);

}  // namespace lindenhof
