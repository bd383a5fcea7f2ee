#pragma once
// quorvan-cli commands of the placement rules on a timetable file: the answer of moving or exchanging
// one cell of a class or teacher timetable (and, asked to, carrying it out), and the answers for every
// cell of the school, as the adjustment view marks them. `args` are the command's arguments after its
// name; the result is the program's exit status.

#include <QStringList>

// move FILE (--class ID | --teacher ID) --from CELL --to CELL [--apply OUT] [--switches LIST]
int MoveCommand(QStringList args);
// marks FILE (--class ID | --teacher ID) --cell CELL [--switches LIST]
int MarksCommand(QStringList args);
// cells FILE (--class ID | --teacher ID | --room ID): the cell texts of the timetable, one JSON line per
// school timeslice in code order, then one per unplaced entry of the class or teacher.
int CellsCommand(QStringList args);

// The commands' usage blocks.
QString MoveUsage();
QString MarksUsage();
QString CellsUsage();
