/*
 * Builds the print sheets that the command line prints or exports. It resolves the ids of one kind
 * (class, teacher or room) from the document's tables, checks them, lays the sheets out with the
 * saved settings and adds one timetable per id. FillCliPages checks every id before it touches the
 * document or the pages, so an unknown id leaves both unchanged. MissingCliSheet is meant to run
 * after filling, because the page count comes from the timetables added.
 */
#include "app/cli_pages.h"

#include <cstdio>

#include "app/cli_sheet_args.h"
#include "document/course_doc.h"
#include "platform/paths.h"
#include "print/layout/text_measurer.h"

using namespace quorvan;

const QStringList& CliOwnerKinds() {
    static const QStringList kinds = {QStringLiteral("class"), QStringLiteral("teacher"),
                                      QStringLiteral("room")};
    return kinds;
}

QStringList AllCliOwnerIds(const CCourseDoc& doc, const QString& what) {
    QStringList ids;
    const DocTables& t = doc.current.tables;
    // Any value other than "class" or "teacher", "room" included, reads the rooms table.
    if (what == QLatin1String("class")) {
        for (int i = 0; i < t.BanjiInfo.Count(); ++i) ids << t.BanjiInfo.GetAt(i).id;
    } else if (what == QLatin1String("teacher")) {
        for (int i = 0; i < t.TeacherInfo.Count(); ++i) ids << t.TeacherInfo.GetAt(i).id;
    } else {
        for (int i = 0; i < t.JiaoshiBanjiInfo.Count(); ++i) ids << t.JiaoshiBanjiInfo.GetByIdAt(i).id;
    }
    return ids;
}

QString UnknownCliId(const CCourseDoc& doc, const QString& what, const QStringList& ids) {
    const DocTables& t = doc.current.tables;
    for (const QString& id : ids) {
        const bool known = what == QLatin1String("class")     ? t.BanjiInfo.FindById(id) >= 0
                           : what == QLatin1String("teacher") ? t.TeacherInfo.FindById(id) >= 0
                                                              : t.JiaoshiBanjiInfo.FindById(id) >= 0;
        // Stops at the first unknown id; an empty list of ids gives "".
        if (!known) return QStringLiteral("未知的编号: %1").arg(id);
    }
    return QString();
}

QString FillCliPages(CCourseDoc& doc, const QString& what, const QStringList& ids, print_course_doc& pages,
                     PrintSettings& settings, const TextMeasurer& measurer) {
    const QString unknown = UnknownCliId(doc, what, ids);
    if (!unknown.isEmpty()) return unknown;
    // Default rows are built before the settings are read with the document and before the
    // relayout, so the layout sees them.
    doc.BuildDefaultPrintRows();
    settings = LoadPrintSettings(doc, DataFilePath(QStringLiteral("course.ini")));
    // The remark goes to standard error, so standard output keeps only the command's own result.
    if (!settings.remarkNotice.isEmpty()) WriteSheetLine(stderr, settings.remarkNotice);
    // The pages keep a bare pointer, so `doc` must outlive `pages`.
    pages.doc = &doc;
    pages.SetPageSetup(settings.page);
    pages.Relayout(settings.canshu, measurer);
    for (const QString& id : ids) {
        if (what == QLatin1String("class")) {
            pages.add_banji(id, measurer);
        } else if (what == QLatin1String("teacher")) {
            pages.add_teacher(id, measurer);
        } else {
            pages.add_jiaoshi(id, measurer);
        }
    }
    return QString();
}

QString MissingCliSheet(const print_course_doc& pages, int sheet) {
    // Sheet 0 (all) always passes; for example, sheet 5 of 3 gives "没有第 5 页 (共 3 页)".
    if (sheet <= pages.page_count) return QString();
    return QStringLiteral("没有第 %1 页 (共 %2 页)").arg(sheet).arg(pages.page_count);
}
