// The special-course sheets: an import of 1,000 combined courses (each checked against the free periods
// of its classes and subjects, which the courses added before it in the run already take), and the
// export of those courses.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "document/course_doc.h"
#include "exchange/imports/course_kind_exchange.h"

namespace quorvan {
namespace {

// The import benchmark fails unless exactly this many courses are in the table after a run.
constexpr int kCourses = 1000;
// Course i goes to class i % 100, so each class appears in 10 of the 1,000 courses against its 20
// hours of each subject.
constexpr int kSheetClasses = 100;

// 100 classes with 20 periods each of two subjects, 40 teachers, and a vertical sheet of 1,000
// combined courses of one class and two member courses each, read back as an import reads it.
struct CourseSheetSchool {
    CCourseDoc doc;
    QTemporaryDir dir;
    // Opened once on the saved workbook and read again by every import run.
    SheetReader sheet;

    CourseSheetSchool() {
        // Every class added below names this grade's id "001" as its grade.
        doc.AddGradeInfo(
            0, 0, jgGradeInfo{0, QStringLiteral("001"), QStringLiteral("高一"), QStringLiteral("高一")});
        for (int b = 0; b < kSheetClasses; ++b) {
            // For example, b = 7 gives the class id "001007": "001" followed by b padded to three
            // digits.
            const QString id = QStringLiteral("001%1").arg(b, 3, 10, QLatin1Char('0'));
            // The name 班b is what the sheet's class column holds, so the import can find the class
            // only by matching this text.
            doc.AddBanjiInfo(1, 0,
                             jgBanjiInfo{id, QStringLiteral("班%1").arg(b), QString(), QString(), 40,
                                         QStringLiteral("001")});
            for (const char* subject : {"01", "02"}) {
                jgGradeXuanke hours;
                hours.grade = id;
                hours.subject = QString::fromLatin1(subject);
                hours.num = 20;
                doc.AddGradeXuanke(hours, 0);
            }
        }
        // The names 语文 and 数学 are the texts in the sheet's subject column.
        doc.AddSubjectInfo(jgSubjectInfo{0, 1, QStringLiteral("01"), QStringLiteral("语文"), QString()}, 0);
        doc.AddSubjectInfo(jgSubjectInfo{0, 1, QStringLiteral("02"), QStringLiteral("数学"), QString()}, 0);
        for (int t = 0; t < 40; ++t) {
            jgTeacherInfo teacher;
            // For example, t = 5 gives id "005" and full name 教师5, the text that appears in the
            // sheet's teacher column.
            teacher.id = QStringLiteral("%1").arg(t, 3, 10, QLatin1Char('0'));
            teacher.quancheng = QStringLiteral("教师%1").arg(t);
            doc.AddTeacherInfo(teacher, 0);
        }
        SheetModel model;
        model.SetText(1, 1, QStringLiteral("编号"));
        for (int i = 0; i < kCourses; ++i) {
            // Each course fills two rows: for example, i = 0 fills rows 2 and 3, and i = 999 fills
            // rows 1998 and 1999.
            const int row = 2 + 2 * i;
            model.SetText(row, 1, QString::number(i));
            model.SetNumber(row, 2, 1);
            model.SetText(row, 3, QStringLiteral("班%1").arg(i % kSheetClasses));
            model.SetText(row, 4, QStringLiteral("语文"));
            // Chinese goes to teachers 教师0 to 教师19 and mathematics to 教师20 to 教师39, so no teacher
            // is in both subjects, and 教师k teaches the 50 courses where i % 20 == k.
            model.SetText(row, 5, QStringLiteral("教师%1").arg(i % 20));
            model.SetText(row + 1, 4, QStringLiteral("数学"));
            model.SetText(row + 1, 5, QStringLiteral("教师%1").arg(20 + i % 20));
            // The id and number cells are merged over both rows, so the second row's subject and
            // teacher belong to the same course.
            model.Merge({row, 1, row + 1, 1});
            model.Merge({row, 2, row + 1, 2});
        }
        // The end marker sits in the first row after the last course, row 2002 here.
        model.SetText(2 + 2 * kCourses, 1, QStringLiteral("end"));
        const QString path = dir.filePath(QStringLiteral("组合课.xlsx"));
        model.SaveXlsx(path, QString());
        sheet.Open(path);
        // Runs once every table of the school is filled and before any course is imported.
        doc.CopyWorkingToReference();
    }

    // Each pass deletes the course that is first by id and then reads the id list again, because
    // every deletion changes that list.
    void RemoveCourses() {
        while (!doc.current.tables.zuheke.Ids().isEmpty()) {
            doc.DeleteZuheke(0, jgzuheke{0, doc.current.tables.zuheke.Ids().front().id, {}, {}});
        }
    }
};

// Built on the first call and shared by both benchmarks, so each benchmark must leave the course
// table empty.
CourseSheetSchool& CourseKindSchool() {
    static CourseSheetSchool school;
    return school;
}

void BM_ImportThousandCombinedCourses(benchmark::State& state) {
    CourseSheetSchool& school = CourseKindSchool();
    for (auto _ : state) {
        const QString result = ImportZuheke(school.doc, school.sheet, false);
        // A non-empty result message or any count other than 1,000 ends the benchmark with an
        // error.
        if (!result.isEmpty() || school.doc.current.tables.zuheke.Ids().size() != kCourses) {
            state.SkipWithError("the import refused courses");
            break;
        }
        // The removal runs untimed, so the next iteration's import again starts from an empty
        // table.
        state.PauseTiming();
        school.RemoveCourses();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportThousandCombinedCourses)->Unit(benchmark::kMillisecond);

void BM_ExportThousandCombinedCourses(benchmark::State& state) {
    CourseSheetSchool& school = CourseKindSchool();
    // Clears any courses left over, then imports once, untimed; the import's result is not checked
    // here.
    school.RemoveCourses();
    ImportZuheke(school.doc, school.sheet, false);
    for (auto _ : state) benchmark::DoNotOptimize(ExportZuhekeSheet(school.doc, false));
    // Leaves the shared school without courses for any benchmark that runs later.
    school.RemoveCourses();
}
BENCHMARK(BM_ExportThousandCombinedCourses)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
