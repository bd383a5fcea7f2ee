#include "shell/program_locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace quorvan {

namespace {

// Texts of Qt's file dialogs missing from its Chinese translation: the type of a folder or a drive.
class MissingQtTexts : public QTranslator {
  public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (context == nullptr || sourceText == nullptr ||
            std::strcmp(context, "QAbstractFileIconProvider") != 0)
            return QString();
        if (std::strcmp(sourceText, "Folder") == 0) return QStringLiteral("文件夹");
        if (std::strcmp(sourceText, "Drive") == 0) return QStringLiteral("驱动器");
        return QString();
    }
};

}  // namespace

void UseChineseLocale() {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QCoreApplication* application = QCoreApplication::instance();
    const QString name = QStringLiteral("qtbase_zh_CN");
    if (application == nullptr || application->findChild<QTranslator*>(name) != nullptr) return;
    // The translators live as long as the application object that owns them.
    auto* qtTexts = new QTranslator(application);
    qtTexts->setObjectName(name);
    if (qtTexts->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    // Installed last, asked first; it answers only the texts the other lacks.
    QCoreApplication::installTranslator(new MissingQtTexts(application));
}

}  // namespace quorvan
