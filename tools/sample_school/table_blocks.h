#pragma once
// Every table of one copy of a timetable encoded as its file block: the table's name, its record
// count and the block's bytes, in the order of the ".ruz" writer (the lessons last).
// The sample generator prints the counts; two copies hold the same data when their blocks are equal.

#include <QByteArray>
#include <QString>
#include <vector>

namespace quorvan {

struct DocData;

struct TableBlock {
    QString name;  // the table's name in the timetable files
    int count = 0;
    QByteArray bytes;
};

std::vector<TableBlock> EncodeTables(const DocData& data);

}  // namespace quorvan
