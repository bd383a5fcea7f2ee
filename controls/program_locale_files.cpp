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
constexpr int kDateColumn = 3;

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
    // The date column as wide as a date written in the program's locale.
    for (QTreeView* details : dialog.findChildren<QTreeView*>()) {
        QHeaderView* header = details->header();
        if (header->count() <= kDateColumn) continue;
        const QString widest =
            QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58)), QLocale::ShortFormat);
        const int needed =
            details->fontMetrics().horizontalAdvance(widest) + 2 * details->fontMetrics().height();
        if (header->sectionSize(kDateColumn) < needed) header->resizeSection(kDateColumn, needed);
    }
}

}  // namespace quorvan
