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
// names not tested. Only a regular file of at most a megabyte is read, and nesting of any depth is read
// without recursion. False for a file that is there but unreadable, not a regular file, too large or
// malformed: it appends nothing (and is best rewritten); a missing file is true.
bool LoadRememberedNames(const QString& path, QStringList& names);

// Replaces the file with the given names (atomically); a link, FIFO or device at the path is removed
// first, so the write never goes through it. Empty on success, otherwise why it failed.
QString SaveRememberedNames(const QString& path, const QStringList& names);

}  // namespace quorvan
