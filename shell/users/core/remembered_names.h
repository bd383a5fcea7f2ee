#pragma once
// The names typed at earlier successful logins, kept in "old_user.xml" in the data folder:
//   <登陆用户><用户><名字>name</名字></用户>...</登陆用户>
// in the order of the list they were written from, UTF-8 without an XML declaration.

#include <QString>
#include <QStringList>

namespace quorvan {

// "old_user.xml" of the data folder.
QString RememberedNamesPath();

// Appends the names of the file to `names`: the text of every child of every child of the root, element
// names not tested. A missing, unreadable or malformed file appends nothing and is not reported.
void LoadRememberedNames(const QString& path, QStringList& names);

// Replaces the file with the given names (atomically). Empty on success, otherwise why it failed.
QString SaveRememberedNames(const QString& path, const QStringList& names);

}  // namespace quorvan
