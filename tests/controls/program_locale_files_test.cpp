#include "controls/program_locale_files.h"

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeView>

namespace quorvan {
namespace {

// A folder holding the program's timetable files and a file of some tens of kilobytes, listed in the
// program's file dialog (its columns as they open the first time): the timetable files are named by
// their kind, and the size column and the type column of a timetable file show their texts whole.
TEST(ProgramFileDialogList, NamesTimetableFilesAndShowsSizesAndTypesWhole) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The dialog keeps its columns in the user's Qt settings: a fresh set of them, never the user's.
    QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const struct {
        const char* name;
        qint64 bytes;
        const char* type;  // empty: the file system model's own
    } cases[] = {
        {"学校.ruz", 53536, "Quorvan课程表文件"},
        {"旧版.qv", 2048, "Quorvan XML/旧版课程表文件"},
        {"大写.QV", 10, "Quorvan XML/旧版课程表文件"},
        {"说明.txt", 10, ""},
    };
    for (const auto& c : cases) {
        QFile file(folder.filePath(QString::fromUtf8(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(c.bytes));
    }
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilter(QStringLiteral("所有文件(*)"));
    dialog.setViewMode(QFileDialog::Detail);
    ShowFilesInProgramLocale(dialog);
    auto* files = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
    const QString path = QDir(folder.path()).canonicalPath();
    dialog.setDirectory(path);
    // The folder is read on the model's own thread: wait (with a deadline) until it is listed.
    const QDeadlineTimer deadline(20000);
    const auto listed = [&] {
        for (const QList<QVariant>& signal : loaded)
            if (signal.value(0).toString() == path) return true;
        return false;
    };
    while (!listed() && !deadline.hasExpired()) loaded.wait(200);
    ASSERT_TRUE(listed());
    dialog.resize(800, 480);
    dialog.show();

    QTreeView* details = nullptr;
    for (QTreeView* view : dialog.findChildren<QTreeView*>())
        if (view->header()->count() > 3) details = view;
    ASSERT_NE(details, nullptr);
    // The text of a cell is whole when the column holds it within the view's item margins.
    const int margins =
        2 * (details->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, details) + 1);
    const QAbstractProxyModel* shown = dialog.proxyModel();
    ASSERT_NE(shown, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QModelIndex source = files->index(path + u'/' + QString::fromUtf8(c.name));
        const QModelIndex row = shown->mapFromSource(source);
        ASSERT_TRUE(row.isValid());
        const QString type = shown->index(row.row(), 2, row.parent()).data().toString();
        EXPECT_EQ(type, *c.type ? QString::fromUtf8(c.type) : files->type(source));
        for (int column : {1, 2}) {
            if (column == 2 && *c.type == 0) continue;  // the machine's own types may be long
            const QString text = shown->index(row.row(), column, row.parent()).data().toString();
            EXPECT_LE(details->fontMetrics().horizontalAdvance(text) + margins,
                      details->header()->sectionSize(column))
                << text.toStdString();
        }
    }
    dialog.hide();
}

}  // namespace
}  // namespace quorvan
