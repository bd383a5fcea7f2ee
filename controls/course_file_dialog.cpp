/*
 * Turns a timetable file request into a non-native, modal Qt file dialog and returns the chosen
 * path. ForMode fills a request with the texts for opening or saving; QtNameFilters rewrites the
 * program's "label|patterns|" filter, through QtPatterns for each pattern list, into Qt name
 * filters; Choose configures the dialog from a request and runs it.
 */
#include "controls/course_file_dialog.h"

#include <QFileDialog>

#include "controls/program_locale_files.h"

namespace quorvan {

namespace {

// "*.qv;*.ruz" as Qt patterns: "*.qv *.ruz"; "*.*" becomes "*".
QString QtPatterns(const QString& patterns) {
    // Empty pieces are dropped, so "*.qv;;*.ruz;" gives the same two patterns as "*.qv;*.ruz".
    QStringList parts = patterns.split(u';', Qt::SkipEmptyParts);
    for (QString& part : parts) {
        part = part.trimmed();
        if (part == QStringLiteral("*.*")) part = QStringLiteral("*");
    }
    return parts.join(u' ');
}

}  // namespace

CourseFileRequest CourseFileRequest::ForMode(bool open, const QString& defaultExtension,
                                             const QString& fileName, const QString& filter) {
    CourseFileRequest request;
    request.open = open;
    request.defaultExtension = defaultExtension;
    request.fileName = fileName;
    request.filter = filter;
    request.title = open ? QStringLiteral("打开") : QStringLiteral("另存为");
    request.okText = open ? QStringLiteral("打开") : QStringLiteral("保存");
    request.folderLabel = open ? QStringLiteral("查找位置  ") : QStringLiteral("保存位置  ");
    return request;
}

QStringList QtNameFilters(const QString& programFilter) {
    QStringList filters;
    const QStringList parts = programFilter.split(u'|');
    // Labels and patterns alternate; an unpaired last piece is ignored and an empty label ends the
    // list, so "Timetables (*.ruz)|*.ruz|All (*.*)|*.*||" yields "Timetables (*.ruz)" and "All
    // (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i];
        if (label.isEmpty()) break;
        const QString patterns = QtPatterns(parts[i + 1]);
        const qsizetype open = label.lastIndexOf(u'(');
        // The label's own parenthesised list is cut off and the converted patterns put in its
        // place, so the shown patterns are the ones Qt filters by.
        if (open >= 0 && label.endsWith(u')')) label.truncate(open);
        filters.append(label + u'(' + patterns + u')');
    }
    return filters;
}

std::optional<QString> CCourseFileDlg::Choose(const CourseFileRequest& request) {
    QFileDialog dialog(parent_, request.title);
    // Non-native so the label texts and locale set below take effect.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    ShowFilesInProgramLocale(dialog);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QString suffix = request.defaultExtension;
    // Qt takes the suffix without "*.": "*.ruz" becomes "ruz".
    if (suffix.startsWith(QStringLiteral("*."))) suffix.remove(0, 2);
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilters(QtNameFilters(request.filter));
    dialog.setLabelText(QFileDialog::Accept, request.okText);
    dialog.setLabelText(QFileDialog::LookIn, request.folderLabel);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    // Only the first selected path is returned, the one file ExistingFile or a save allows.
    return files.first();
}

}  // namespace quorvan
