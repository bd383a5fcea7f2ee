#include "controls/program_locale_files.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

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
    if (dialog.testOption(QFileDialog::DontUseNativeDialog) && dialog.proxyModel() == nullptr)
        dialog.setProxyModel(new ProgramLocaleFileColumns(&dialog));
}

}  // namespace quorvan
