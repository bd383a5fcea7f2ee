#pragma once
// The stream in which the ".xls" reader program hands the cells of a workbook's first sheet to the
// sheet library: the mark "QXLS", then one record per non-empty cell, in little-endian order:
//   u32 row, u32 column (both from 0), u8 type, then for a number an f64, for the others a u32 length
//   and that many bytes of UTF-8 text (a date as "YYYY-MM-DD", a date and time as
//   "YYYY-MM-DD HH:MM:SS", a time as "HH:MM:SS").
// The program writes it with plain C++ (no Qt), the library reads it through a bounded cursor.

#include <cstdint>

namespace quorvan::xls {

constexpr char kMark[4] = {'Q', 'X', 'L', 'S'};

// The most non-empty cells the program hands over: the whole number (from 1) in the environment
// variable kMaxCellsVariable, which the sheet library sets to its own cap, else kDefaultMaxCells.
constexpr long kDefaultMaxCells = 1000000;
constexpr char kMaxCellsVariable[] = "QUORVAN_XLS_MAX_CELLS";

enum CellType : uint8_t { kNumber = 1, kText = 2, kDate = 3, kDateTime = 4, kTime = 5 };

// Exit statuses of the program.
enum Exit : int {
    kOk = 0,
    kNotWorkbook = 2,   // the library cannot open the file
    kEncrypted = 3,     // the workbook is protected by a password
    kNoSheet = 4,       // the workbook holds no worksheet
    kDamaged = 5,       // the sheet cannot be read
    kTooManyCells = 6,  // more non-empty cells than the cap
    kWriteFailed = 7,
    kUsage = 64,
};

}  // namespace quorvan::xls
