#pragma once
// Where the program keeps its files. The writable data folder holds the settings files, the users store,
// backups, logs and temporary copies: $QUORVAN_HOME when set, else $XDG_DATA_HOME/quorvan (by default
// ~/.local/share/quorvan). The read-only data folder holds what is installed with the program:
// <folder of the executable>/../share/quorvan, which is <prefix>/share/quorvan once installed and
// build/share/quorvan in a build tree.

#include <QString>

namespace quorvan {

// The writable data folder, created (with its parents) when it does not exist yet, with access for its
// owner only (0700). The path is given
// even when it cannot be created; opening a file in it then fails with its own error.
QString DataFolder();
// A file of the writable data folder.
QString DataFilePath(const QString& fileName);

// When XDG_RUNTIME_DIR is not set (a headless machine, a service), points it at the data folder's
// "runtime" folder, made private to its owner (0700), so that the graphical libraries find the runtime
// folder they need without complaint. To be called before the application object is made.
void EnsureRuntimeFolder();

// The folder of the running executable: the application's when one exists, else the target of
// /proc/self/exe.
QString ExecutableFolder();
// The read-only data folder.
QString ReadOnlyDataFolder();
// A file of the read-only data folder.
QString ReadOnlyDataFilePath(const QString& fileName);

}  // namespace quorvan
