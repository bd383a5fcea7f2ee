#pragma once
// The 27 steps that bring an old timetable database to the current schema, run over the database held
// in memory (the file is never written). Each step probes for one table or one column; only when the
// probe fails does it create the table (empty) or add the column or columns (null in every row). A
// probe fails when its table is missing, when its column is missing, or when the column cannot be
// compared with the probe's constant (a text column with a number, a numeric column with a text). A
// repair fails when the table to create exists, or when the table to alter is missing or already has
// a column to add. The first failed repair shows its error and ends the upgrade; step 3 also shows its
// probe's error before its repair.

#include <QList>

namespace quorvan {

class JetDatabase;
class Prompt;

constexpr int kSchemaUpgradeSteps = 27;

// True when all 27 steps passed (each probe, or its repair). `repaired`, when given, receives the
// numbers (1 to 27) of the steps whose repair ran and succeeded. Boxes go to `prompt` when given.
bool UpgradeJetSchema(JetDatabase& db, Prompt* prompt, QList<int>* repaired = nullptr);

}  // namespace quorvan
