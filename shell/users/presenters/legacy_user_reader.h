#pragma once
// The users of a legacy users file ("User.dat", a Jet database with the table UserInfo), read once into
// the users store. A reader gives the rows of that table with its fields "Name", "Parword" and "Type";
// the user's file is never written.

#include <QString>
#include <vector>

namespace quorvan {

struct LegacyUserRow {
    QString name;
    QString parword;  // the password in clear, or a protected form
    int type = 0;
};

class LegacyUserReader {
  public:
    virtual ~LegacyUserReader() = default;
    // Appends the rows of the file's user table in table order. Empty on success, otherwise why the file
    // could not be read (no row is used then).
    virtual QString ReadUsers(const QString& path, std::vector<LegacyUserRow>& rows) = 0;
};

}  // namespace quorvan
