#include "controls/program_locale_files.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace quorvan {

namespace {

// The file system model's columns.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// The program's own timetable files, named by their extension as the program registers them with the
// desktop: the mime database of a machine where the program is not installed knows neither.
QString TimetableFileType(const QString& suffix) {
    if (suffix.compare(QStringLiteral("ruz"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Quorvan课程表文件");
    if (suffix.compare(QStringLiteral("qv"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Quorvan XML/旧版课程表文件");
    return QString();
}

// Widens a column of the list to the text plus the margins the date column gets.
void FitColumn(QTreeView& details, int column, const QString& widest) {
    QHeaderView* header = details.header();
    if (header->count() <= column) return;
    const int needed = details.fontMetrics().horizontalAdvance(widest) + 2 * details.fontMetrics().height();
    if (header->sectionSize(column) < needed) header->resizeSection(column, needed);
}

class ProgramLocaleFileColumns : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
            case kSizeColumn:
                if (files->isDir(source)) break;
                return QLocale().formattedDataSize(files->size(source));
            case kTypeColumn: {
                if (files->isDir(source)) break;
                const QString type = TimetableFileType(files->fileInfo(source).suffix());
                if (!type.isEmpty()) return type;
                break;
            }
            case kDateColumn:
                return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            default:
                break;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

void ShowFilesInProgramLocale(QFileDialog& dialog) {
    if (!dialog.testOption(QFileDialog::DontUseNativeDialog) || dialog.proxyModel() != nullptr) return;
    dialog.setProxyModel(new ProgramLocaleFileColumns(&dialog));
    // The size and date columns as wide as the widest size and a date written in the program's
    // locale, the type column as wide as the longest name of a timetable file.
    const QString widestSize = QLocale().formattedDataSize(Q_INT64_C(1023) * 1024 * 1024 * 1024 + 999);
    const QString widestDate =
        QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58)), QLocale::ShortFormat);
    for (QTreeView* details : dialog.findChildren<QTreeView*>()) {
        FitColumn(*details, kSizeColumn, widestSize);
        FitColumn(*details, kTypeColumn, TimetableFileType(QStringLiteral("qv")));
        FitColumn(*details, kDateColumn, widestDate);
    }
}

}  // namespace quorvan
