#pragma once
// What the export and import commands share: their arguments, the table of their options, and the
// table of kinds each looks its --kind up in.

#include <QString>
#include <QStringList>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "app/cli_usage.h"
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

// The options a kind takes beyond the common ones.
enum class KindOptions { kNone, kAcross, kMaster };

// The names of the kinds a command's --kind takes, and which take --across or the master tables' options.
struct SheetKindNames {
    QStringList all;
    QStringList across;
    QStringList master;
};

// The options of export (`forExport`) or import over `out`: "--kind" one of the kinds, "--yes",
// "--across", and for export the master tables' options ("--short-names", "--no-teacher-rows"), the
// timetables' ("--what", "--id", "--sheet") and the substitution sheet's ("--layout", "--xishu",
// "--fangshi"). The operands are the files, parsed into `out.files`.
CliSpec SheetSpec(SheetArgs& out, bool forExport, const SheetKindNames& kinds);

// The opened timetable, the command's prompt and arguments, as an export or import kind runs on them.
struct SheetRun {
    quorvan::CCourseDoc& doc;
    quorvan::StderrPrompt& prompt;
    const SheetArgs& a;
    QString refused;  // an export's refusal: nothing is written, exit status 1
};

template <typename Kind>
const Kind* FindKind(const std::vector<Kind>& kinds, const QString& name) {
    for (const Kind& kind : kinds)
        if (name == QLatin1String(kind.name)) return &kind;
    return nullptr;
}

// The names of a kinds table, `extra` after them.
template <typename Kind>
SheetKindNames KindNames(const std::vector<Kind>& kinds, const QStringList& extra = {}) {
    SheetKindNames names;
    for (const Kind& kind : kinds) {
        names.all << QLatin1String(kind.name);
        if (kind.options == KindOptions::kAcross) names.across << QLatin1String(kind.name);
        if (kind.options == KindOptions::kMaster) names.master << QLatin1String(kind.name);
    }
    names.all << extra;
    return names;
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
