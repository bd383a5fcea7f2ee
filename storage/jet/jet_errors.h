#pragma once
// The errors of the database road as the database engine would report them (a source, a description
// and the system's text for the result code), and the one message box that shows them.

#include <QString>

#include "storage/jet_timetable_reader.h"

namespace quorvan {

class Prompt;

namespace jet_errors {

// A query names a table the database does not have.
JetError NoTable(const QString& table);
// The table is in the catalog, but its definition or its rows could not be read.
JetError UnreadableTable(const QString& table);
// A condition names a column the table does not have.
JetError NoParameterValue(const QString& table, const QString& column);
// A condition compares a column with a constant of a kind the column cannot take.
JetError TypeMismatch(const QString& table, const QString& column);
// A table to be created exists already.
JetError TableExists(const QString& table);
// A column to be added exists already.
JetError FieldExists(const QString& table, const QString& column);
// A row is asked for a column its table does not have.
JetError NoField(const QString& table, const QString& column);

// The file is no database that can be opened.
JetError NotDatabase(const QString& path);
// The file is a database whose content cannot be read.
JetError Damaged(const QString& path);
// The database reader program cannot be run.
JetError NoReaderProgram(const QString& program);

}  // namespace jet_errors

// Shows AdoErrorText in a box captioned "错误提示" with the warning icon and an OK button; nothing
// without a prompt.
void ShowAdoError(Prompt* prompt, const JetError& error);

}  // namespace quorvan
