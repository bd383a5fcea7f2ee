/*
 * Imports classes on top of BaseRecordImport. Each row from 2 on is checked cell by cell and every
 * refusal is logged; a row with any refusal is skipped, and each accepted row is added at once
 * with its undo recorded. Afterwards a failed run undoes its additions, the views are refreshed,
 * the log is closed and the tally shown.
 */
#include "exchange/imports/banji_import.h"

#include <map>

#include "document/course_doc.h"
#include "exchange/imports/base_record_import.h"

namespace quorvan {

namespace {

// The hint sent to UpdateAllViews after classes were added.
constexpr int kClassesModified = 11;
const QString kGap = QStringLiteral("             ");

// New class ids of one run. Nothing is removed while the run adds classes, so the numbers below one
// found free and taken stay taken, and each grade's search goes on from its last number.
class ClassIds {
  public:
    explicit ClassIds(const CCourseDoc& doc) : doc_(doc) {}

    // Tries grade id plus number, padded to two digits below 10: grade "G1" gives "G101", then
    // "G102", and at 10 "G110". An id is returned only when neither the current nor the saved
    // classes hold it, and n has already moved past it.
    QString Next(const QString& grade) {
        // try_emplace starts a grade's counter at 1 on first use and leaves it alone afterwards.
        int& n = next_.try_emplace(grade, 1).first->second;
        while (true) {
            const QString id = grade + (n < 10 ? QStringLiteral("0") : QString()) + QString::number(n);
            ++n;
            if (doc_.current.tables.BanjiInfo.FindById(id) < 0 &&
                doc_.saved.tables.BanjiInfo.FindById(id) < 0) {
                return id;
            }
        }
    }

  private:
    const CCourseDoc& doc_;
    std::map<QString, int> next_;
};

}  // namespace

int ImportBanjiFromExcel(CCourseDoc& doc, const QString& path, Prompt& prompt, Opener& opener) {
    BaseRecordImport run(QStringLiteral("导入班级信息的结果.text"), doc.Path(), path, prompt, opener);
    const QString tally = QStringLiteral("共导入:%1个班级");
    if (!run.OpenLog() || !run.ReadSheet(path)) return run.Report(tally, 0);

    const BanjiInfoSet& classes = doc.current.tables.BanjiInfo;
    const GradeInfoTable& grades = doc.current.tables.GradeInfo;
    ClassIds ids(doc);
    // Checks do not stop at a refusal, so one row can log several cells.
    for (int r = 2; r <= run.RowCount(); ++r) {
        bool refused = false;
        auto refuse = [&](int column, const QString& text) {
            run.Refuse(r, column, text);
            refused = true;
        };
        const QString givenId = run.Text(r, 1);
        // An empty ID cell passes; a filled one is only checked and never becomes the new id.
        if (!givenId.isEmpty() && classes.FindById(givenId) >= 0) {
            refuse(1, kGap + QStringLiteral("班级ID已经存在或者重复: ") + QuotedCell(givenId));
        }
        const QString fullName = run.Text(r, 2);
        if (fullName.isEmpty()) {
            refuse(2, kGap + QStringLiteral("班级全称不能为空"));
        } else if (classes.LowerBoundByName(fullName) >= 0) {
            refuse(2, kGap + QStringLiteral("班级全称已经存在或者重复:") + QuotedCell(fullName));
        }
        const QString shortName = run.Text(r, 3);
        const QString gradeName = run.Text(r, 4);
        QString grade;
        if (gradeName.isEmpty()) {
            refuse(4, kGap + QStringLiteral("年级名称不能为空"));
        } else {
            const int at = grades.LowerBoundByName(gradeName);
            if (at < 0) {
                refuse(4, kGap + QStringLiteral("年级名称不存在:") + QuotedCell(gradeName));
            } else {
                grade = grades.GetByNameAt(at).id;
            }
        }
        // A negative pupil count is stored as 0.
        const int pupils = std::max(run.Int(r, 5), 0);
        if (HasRecordDelimiter(givenId)) refuse(5, kGap + DelimiterReason(true));
        if (HasRecordDelimiter(fullName)) refuse(5, kGap + DelimiterReason(false));
        if (HasRecordDelimiter(shortName)) refuse(5, kGap + DelimiterReason(false));
        if (refused) continue;

        jgBanjiInfo banji;
        banji.id = ids.Next(grade);
        banji.quancheng = fullName;
        banji.Jiancheng = shortName;
        banji.num = pupils;
        banji.grade = grade;
        doc.AddBanjiInfo(1, 1, banji);
        // The undo captures a copy of the class, so it removes exactly what was added.
        run.Added([&doc, banji]() { doc.DeleteBanjiInfo(1, banji); });
    }

    // AddedCount still counts classes the undo removed, so views refresh whenever any were added;
    // the tally shows 0 for a failed run instead.
    run.UndoIfFailed();
    if (run.AddedCount() > 0) doc.UpdateAllViews(kClassesModified);
    run.CloseLog();
    run.Report(tally, run.Failed() ? 0 : run.AddedCount());
    return run.Failed() ? 0 : 1;
}

}  // namespace quorvan
