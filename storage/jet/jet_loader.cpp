// The loading frame and the first group of tables: the school, its calendar and the base data.

#include "storage/jet/jet_loader.h"

#include "model/text_util.h"
#include "model/value_conversions.h"
#include "storage/jet/jet_errors.h"
#include "storage/jet/jet_loader_frame.h"

namespace quorvan {

namespace jet_load {

namespace {

// The first three characters of an id name the grade of a class and the kind of a room.
QString OwnerIdOf(const QString& id) { return id.left(3); }

}  // namespace

// Finds the column ignoring case. A missing column, or a row shorter than the column list, yields
// null, and the first such failure is kept as NoField, so Error() names the first missing column
// and later ones do not overwrite it.
CellValue Row::Value(const char* column) {
    const int index = table_.FindColumn(QString::fromLatin1(column));
    if (index >= 0 && index < static_cast<int>(values_.size())) return values_[index];
    if (!failed_) {
        failed_ = true;
        error_ = jet_errors::NoField(table_.name, QString::fromLatin1(column));
    }
    return CellValue();
}

// Same conversion as ToText, then StripC1 on the result.
QString Row::Text(const char* column) { return StripC1(ToText(Value(column))); }

QString ToText(const CellValue& value) { return VariantToText(value); }
int32_t ToInt(const CellValue& value) { return VariantToInt(value); }
double ToReal(const CellValue& value) { return VariantToDouble(value); }
OleDate ToDate(const CellValue& value) { return VariantToDate(value); }
QString ToTrimmed(const QString& text) { return Trimmed(text); }
// The case rule the database uses for names; TextKey gives equal keys for texts that differ only
// in case.
bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
QString TextKey(const QString& text) { return text.toCaseFolded(); }

// Shows the box and returns false, so a caller can write `return Fail(...)`.
bool Loader::Fail(const JetError& error) {
    ShowAdoError(prompt_, error);
    return false;
}

// Null both for a missing table and for one the reader could not read, each after its own error
// box; every caller stops on null.
const JetTable* Loader::Query(const char* table) {
    const JetTable* rows = db_.FindTable(QString::fromLatin1(table));
    if (rows == nullptr) {
        Fail(jet_errors::NoTable(QString::fromLatin1(table)));
        return nullptr;
    }
    if (!rows->readable) {
        Fail(jet_errors::UnreadableTable(rows->name));
        return nullptr;
    }
    return rows;
}

// Reads the school's first row, then the three calendar tables, then the base data in a fixed
// order; the first failure returns false and leaves what was read so far. Class rows take their
// grade, and teacher-class rows their jiaoshi, from the first three characters of the id, e.g.
// "20301" gives "203".
bool Loader::LoadSchoolAndBaseData() {
    // Only the first row of the school counts; the name of the timetable follows the baseline's.
    const JetTable* school = Query("SchoolInfo");
    if (school == nullptr) return false;
    if (!school->rows.empty()) {
        Row row(*school, school->rows.front());
        jgSchoolInfoHead head;
        // Fill fails when a column of the head is missing; the row's first error is what is shown.
        if (!row.Fill<jgSchoolInfoHead>(head)) return Fail(row.Error());
        // Only the head is replaced here; the calendar parts of SchoolInfo are set from their own
        // tables below.
        doc_.MutableSaved().SchoolInfo.Head() = head;
    }
    // Read from the baseline after the head, so a school table without rows leaves the name the
    // cleared baseline holds.
    doc_.SetCourseNameField(doc_.saved.SchoolInfo.CourseName);

    if (!ReadSortedOnce<jgXingqiInfo>("XingqiInfo", &DocTables::XingqiInfo)) return false;
    doc_.MutableSaved().SchoolInfo.xingqi_info = current_.XingqiInfo;

    if (!ReadAtOnce<jgkejie_info>(
            "kejie_info", &DocTables::kejie_info,
            [](KejieInfoTable& t, QList<jgkejie_info> rows) { AssignKejieInfo(t, std::move(rows)); })) {
        return false;
    }
    // The lesson-period table is copied with CopyKejieInfoTable from the loader's baseline tables,
    // rather than assigned like the day table above.
    CopyKejieInfoTable(doc_.MutableSaved().SchoolInfo.kejie_info, saved_.kejie_info);

    if (!ReadAtOnce<TimesliceRow>("TimesliceInfo", &DocTables::TimesliceInfo, &AssignCells)) {
        return false;
    }
    doc_.MutableSaved().SchoolInfo.timeslice_info = current_.TimesliceInfo;
    // Only after all three calendar tables does the current school record become the baseline's,
    // so both hold the same calendar.
    doc_.MutableCurrent().SchoolInfo = doc_.MutableSaved().SchoolInfo;

    // The tables keep what their inserts would keep (the class table refuses an id it holds); each is
    // sorted once.
    return ReadSortedOnce<jgSubjectInfo>("SubjectInfo", &DocTables::SubjectInfo) &&
           ReadSortedOnce<jgjintie_info>("jintie_info", &DocTables::jintie_info) &&
           ReadSortedOnce<jgGradeInfo>("GradeInfo", &DocTables::GradeInfo) &&
           ReadSortedOnce<jgBanjiInfo>("BanjiInfo", &DocTables::BanjiInfo,
                                       [](jgBanjiInfo& c) { c.grade = OwnerIdOf(c.id); }) &&
           ReadSortedOnce<jgJiaoshiInfo>("JiaoshiInfo", &DocTables::JiaoshiInfo) &&
           ReadSortedOnce<jgJiaoshiBanjiInfo>("JiaoshiBanjiInfo", &DocTables::JiaoshiBanjiInfo,
                                              [](jgJiaoshiBanjiInfo& r) { r.jiaoshi = OwnerIdOf(r.id); }) &&
           ReadSortedOnce<jgTeacherInfo>("TeacherInfo", &DocTables::TeacherInfo) &&
           ReadSortedOnce<jgJiaoyanInfo>("JiaoyanzuInfo", &DocTables::JiaoyanzuInfo) &&
           // Leave kinds, professional titles and head-teacher kinds share their record and their table.
           ReadSortedOnce<jgbanzhuren_type>("QingjiaXingzhi", &DocTables::QingjiaXingzhi) &&
           ReadSortedOnce<jgbanzhuren_type>("zhicheng_info", &DocTables::zhicheng_info) &&
           ReadSortedOnce<jgbanzhuren_type>("banzhuren_type", &DocTables::banzhuren_type) &&
           ReadAtOnce<jgrentoufei_fanwei>("rentoufei_fanwei", &DocTables::rentoufei_fanwei,
                                          [](RentoufeiFanweiTable& t, QList<jgrentoufei_fanwei> rows) {
                                              // This table is handed over whole to
                                              // AssignRentoufeiFanwei rather than being sorted
                                              // once like the tables before it.
                                              AssignRentoufeiFanwei(t, std::move(rows));
                                          });
}

}  // namespace jet_load

// The document is cleared and marked unmodified before the load, so a failed load leaves only what
// the Loader read before the failing table.
bool LoadJetTimetable(const JetDatabase& db, CCourseDoc& doc, Prompt* prompt) {
    doc.ClearAllData();
    doc.SetModifiedFlag(false);
    return jet_load::Loader(db, doc, prompt).Run();
}

}  // namespace quorvan
