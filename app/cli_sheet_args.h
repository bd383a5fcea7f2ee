#pragma once
// What the export and import commands share: their arguments, the usage text they both show, and the
// table of kinds each looks its --kind up in.

#include <QString>
#include <QStringList>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "forms/coursekinds/presenters/course_exchange.h"
#include "substitute/presenters/daike_canshu.h"

namespace quorvan {
class CCourseDoc;
class StderrPrompt;
}  // namespace quorvan

struct SheetArgs {
    QString kind;
    bool yes = false;
    bool across = false;
    bool shortNames = false;
    bool noTeacherRows = false;
    QString what;
    QStringList ids;
    QStringList files;
    int sheet = 1;                      // html: the workbench's sheet whose timetables get pages
    int layout = 1;                     // daike: 1..5
    quorvan::DaikeTongjiCanshu tongji;  // daike: --xishu, --fangshi
};

// The text and a line break as UTF-8.
void WriteSheetLine(std::FILE* out, const QString& text);

// Opens the timetable an export or import names first; false after writing why on standard error.
bool OpenSheetFile(quorvan::CCourseDoc& doc, const SheetArgs& a, quorvan::StderrPrompt& prompt);

// Pulls "--kind X", "--yes", "--across", "--short-names", "--no-teacher-rows" and the kinds' own options
// out wherever they stand, the rest being file names; false on an unknown option or a bad value.
bool ParseSheetArgs(const QStringList& args, SheetArgs& out);

// The usage text of both commands on standard error; exit status 2.
int SheetUsage();

// The opened timetable, the command's prompt and arguments, as an export or import kind runs on them.
struct SheetRun {
    quorvan::CCourseDoc& doc;
    quorvan::StderrPrompt& prompt;
    const SheetArgs& a;
    QString refused;  // an export's refusal: nothing is written, exit status 1
};

// The options a kind takes beyond the common ones.
enum class KindOptions { kNone, kAcross, kMaster };

template <typename Kind>
const Kind* FindKind(const std::vector<Kind>& kinds, const QString& name) {
    for (const Kind& kind : kinds)
        if (name == QLatin1String(kind.name)) return &kind;
    return nullptr;
}

// A kinds table: the three course-kind sheets first, each made by `courseKind(name, sheet)`, then `rest`.
template <typename Kind, typename MakeCourseKind>
std::vector<Kind> KindsAfterCourseKinds(MakeCourseKind courseKind, std::initializer_list<Kind> rest) {
    std::vector<Kind> kinds = {courseKind("danshuangke", quorvan::CourseKindSheet::kDanshuangke),
                               courseKind("zuheke", quorvan::CourseKindSheet::kZuheke),
                               courseKind("hebanke", quorvan::CourseKindSheet::kHebanke)};
    kinds.insert(kinds.end(), rest);
    return kinds;
}
