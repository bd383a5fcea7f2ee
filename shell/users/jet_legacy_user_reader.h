#pragma once
// The legacy users file read through the program's Jet database road: the file is checked and copied
// privately (the user's file is never written), its tables read by the database reader program, and the
// rows of its table UserInfo taken with the fields "Name", "Parword" and "Type", names of the table and
// the fields matched without regard to case.

#include "shell/users/presenters/legacy_user_reader.h"

namespace quorvan {

class JetDatabase;

class JetLegacyUserReader : public LegacyUserReader {
  public:
    QString ReadUsers(const QString& path, std::vector<LegacyUserRow>& rows) override;
};

// The rows of the database's user table, converted as the database interface converts values (text and
// integer). Empty on success, otherwise the database's error (no table, no such field).
QString LegacyUsersOfDatabase(const JetDatabase& db, std::vector<LegacyUserRow>& rows);

}  // namespace quorvan
