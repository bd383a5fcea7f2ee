// The refusal texts: a reason code and two lessons become the description of one of them followed by
// the reason line, in the long form of the exchange checks or the short form of the placement checks.
// Built only after a check has refused.

#include "document/course_doc.h"
#include "rules/course_check.h"

namespace quorvan {

namespace {

// Turns a UTF-8 literal from the tables below into a QString.
QString U(const char* text) { return QString::fromUtf8(text); }

// Which description a code takes.
enum class Shape { kNone, kFixed, kSubject, kBanji, kTeacher, kRoom };

// Groups the reason codes by which fields of the described lesson the text names. A locked lesson
// is described like a subject refusal, and kReasonNoRoom takes no description.
Shape ShapeOf(int code) {
    switch (code) {
        case CourseCheck::kReasonFixed:
            return Shape::kFixed;
        case CourseCheck::kReasonSubjectSlot:
        case CourseCheck::kReasonSubjectDayNum:
        case CourseCheck::kReasonSubjectQuanxiao:
        case CourseCheck::kReasonSubjectKejieNum:
        case CourseCheck::kReasonSubjectWubieNum:
        case CourseCheck::kReasonSubjectDayHuchi:
        case CourseCheck::kReasonLocked:
        case CourseCheck::kReasonSubjectJiange:
            return Shape::kSubject;
        case CourseCheck::kReasonBanjiBusy:
        case CourseCheck::kReasonBanjiSlot:
        case CourseCheck::kReasonBanjiHuchi:
            return Shape::kBanji;
        case CourseCheck::kReasonTeacherSlot:
        case CourseCheck::kReasonTeacherDayNum:
        case CourseCheck::kReasonTeacherBusy:
        case CourseCheck::kReasonTeacherKejieNum:
        case CourseCheck::kReasonTeacherWubieNum:
        case CourseCheck::kReasonTeacherHuchi:
        case CourseCheck::kReasonTeacherLianpai:
            return Shape::kTeacher;
        case CourseCheck::kReasonRoomBusy:
        case CourseCheck::kReasonRoomTooSmall:
        case CourseCheck::kReasonChangdiSlot:
            return Shape::kRoom;
        default:
            return Shape::kNone;
    }
}

// Reason lines, indexed by code: long form, and short form where it differs (null: the same).
struct ReasonLine {
    const char* lines;
    // When null, the short form reuses `lines`. An empty string is not null, so it yields an empty
    // short line.
    const char* shortLine;
};

// Indexed directly by reason code, so the entries have to stay in code order and cover every code
// up to kReasonChangdiSlot, the bound used by FailureReasonText.
constexpr ReasonLine kReasonLines[] = {
    {"\r\n原因: 固定课不能调整", nullptr},
    {"\r\n原因: 科目不可排", nullptr},
    {"\r\n原因: 科目不满足每天节数限制", nullptr},
    {"\r\n原因: 科目不满足同时上课节数", nullptr},
    {"\r\n原因: 科目课节全周最多节数不满足", nullptr},
    {"\r\n原因:  科目午别全周最多节数不满足", nullptr},
    {"\r\n原因: 班级已排", nullptr},
    {"\r\n原因: 教师不可排", nullptr},
    {"\r\n原因: 教师每天节数限制不满足", nullptr},
    {" 都是空课!", nullptr},
    {"\r\n原因: 教师已排", nullptr},
    {"\r\n原因: 教师全周课节最多节数不满足", nullptr},
    {"\r\n原因: 教师全周午别最多节数不满足", nullptr},
    {"\r\n原因: 教室有课", nullptr},
    {"\r\n原因: 教室人数不满足", nullptr},
    {"\r\n原因: 与当前教师互斥的教师有课", nullptr},
    {"\r\n原因:  科目每天互斥不满足", nullptr},
    {"\r\n原因: 当前课节找不到合适的教室班级", "当前课节找不到合适的教室班级\r\n教室类别:"},
    {"\r\n原因:  课程被锁定", "当前课程被锁定"},
    {"\r\n原因:  当前班级的课节不可排", "\r\n原因: 班级不可排"},
    {"\r\n原因: 不满足科目间隔天数", "\r\n原因:  科目间隔天数不满足"},
    {"\r\n原因: 教师最多连堂节数不满足", "\r\n原因: 教师最多连排节数不满足"},
    {"\r\n原因:  与当前班级互斥班级有课'", "\r\n原因: 与此班级互斥的班级有课"},
    {"\r\n原因: 场地/教室不可排.", ""},
};

// The names and times of the described lesson, looked up in the current data.
struct Described {
    // Only references are held, so a Described value must not outlive the lessons and data it was
    // built from. Each text function uses it only within the call.
    const jgCourseAll& lesson;
    const jgCourseAll& other;
    const DocData& data;

    QString Banji() const { return data.tables.BanjiInfo.GetById(lesson.banji).quancheng; }
    QString Subject() const { return data.tables.SubjectInfo.GetById(lesson.subject).quancheng; }
    QString Teacher() const { return data.tables.TeacherInfo.GetById(lesson.teacher).quancheng; }
    QString Room() const { return data.tables.JiaoshiBanjiInfo.GetById(lesson.JiaoshiBanji).quancheng; }
    QString OwnTime() const { return data.SchoolInfo.TimesliceText(lesson.ts); }
    QString OtherTime() const { return data.SchoolInfo.TimesliceText(other.ts); }
};

// Built once, on first use, and then shared by every description.
const QString& Unmet() {
    static const QString text = U(" 不满足  ");
    return text;
}

// The described lesson's names and its own time, then Unmet and the other lesson's time. The kNone
// shape leaves only the reason line.
QString LongDescription(int code, bool describeFirst, const Described& d) {
    switch (ShapeOf(code)) {
        case Shape::kFixed:
            return d.Banji() + u' ' + d.Subject() + U("   ") + d.OwnTime();
        case Shape::kSubject:
            return d.Banji() + u' ' + d.Subject() + u' ' + d.OwnTime() + Unmet() + d.OtherTime();
        case Shape::kBanji: {
            // Two blanks follow the class name when the second lesson is described, except for
            // kReasonBanjiBusy. Example: describeFirst false with kReasonBanjiSlot gives the class
            // name, two blanks, then the time.
            const bool extraBlank = !describeFirst && code != CourseCheck::kReasonBanjiBusy;
            return d.Banji() + (extraBlank ? U("  ") : U(" ")) + d.OwnTime() + Unmet() + d.OtherTime();
        }
        case Shape::kTeacher:
            return d.Teacher() + u' ' + d.OwnTime() + Unmet() + d.OtherTime();
        case Shape::kRoom:
            return d.Room() + u' ' + d.OwnTime() + Unmet() + d.OtherTime();
        case Shape::kNone:
            break;
    }
    return QString();
}

// A fixed lesson is always described. Every other code is described only when the first lesson is
// the one described, and the locked, no-room and venue codes never are.
QString ShortDescription(int code, bool describeFirst, const Described& d) {
    if (code == CourseCheck::kReasonFixed) return d.Banji() + u' ' + d.Subject() + U("  ") + d.OwnTime();
    if (!describeFirst) return QString();
    switch (code) {
        case CourseCheck::kReasonSubjectQuanxiao:
            // Starts with a blank and names the subject without its class.
            return u' ' + d.Subject() + Unmet() + d.OtherTime();
        case CourseCheck::kReasonLocked:
        case CourseCheck::kReasonNoRoom:
        case CourseCheck::kReasonChangdiSlot:
            return QString();
        default:
            break;
    }
    switch (ShapeOf(code)) {
        case Shape::kSubject:
            return d.Banji() + u' ' + d.Subject() + Unmet() + d.OtherTime();
        case Shape::kBanji:
            return d.Banji() + u' ' + Unmet() + d.OtherTime();
        case Shape::kTeacher:
            return d.Teacher() + Unmet() + d.OtherTime();
        case Shape::kRoom:
            return d.Room() + Unmet() + d.OtherTime();
        default:
            return QString();
    }
}

}  // namespace

QString CourseCheck::FailureReasonText(int describe_first, int code, jgCourseAll first,
                                       jgCourseAll second) const {
    // A code outside the table gives an empty text.
    if (code < 0 || code > kReasonChangdiSlot) return QString();
    const DocData& data = Data();
    const bool describeFirst = describe_first != 0;
    // describe_first picks the lesson that is named, and the other lesson supplies OtherTime.
    const Described d{describeFirst ? first : second, describeFirst ? second : first, data};
    return LongDescription(code, describeFirst, d) + U(kReasonLines[code].lines);
}

QString CourseCheck::FailureReasonTextShort(int describe_first, int code, jgCourseAll first,
                                            jgCourseAll second) const {
    // The short form accepts only codes up to kReasonBanjiHuchi, so any code above it gives an
    // empty text.
    if (code < 0 || code > kReasonBanjiHuchi) return QString();
    const DocData& data = Data();
    const bool describeFirst = describe_first != 0;
    const Described d{describeFirst ? first : second, describeFirst ? second : first, data};
    const ReasonLine& line = kReasonLines[code];
    QString text = ShortDescription(code, describeFirst, d) + U(line.shortLine ? line.shortLine : line.lines);
    // Appends the full name of the room kind. The room is the one left in first.JiaoshiBanji, and
    // its kind id is then looked up in JiaoshiInfo.
    if (code == kReasonNoRoom) {
        // The kind of the first lesson's room, found through the room's kind id.
        const QString kind = data.tables.JiaoshiBanjiInfo.GetById(first.JiaoshiBanji).jiaoshi;
        text += data.tables.JiaoshiInfo.GetById(kind).quancheng;
    }
    return text;
}

QString CourseCheck::PlacementReasonText(int code, const jgCourseAll& first,
                                         const jgCourseAll& second) const {
    // Placements report the spacing rule in the long form and every other code in the short form,
    // always describing the first lesson.
    if (code == kReasonSubjectJiange) return FailureReasonText(1, code, first, second);
    return FailureReasonTextShort(1, code, first, second);
}

QString CourseCheck::ExchangeReasonText(int describe_first, int code, const jgCourseAll& first,
                                        const jgCourseAll& second) const {
    // Exchanges report the consecutive-periods rule in the short form and every other code in the
    // long form.
    if (code == kReasonTeacherLianpai) return FailureReasonTextShort(describe_first, code, first, second);
    return FailureReasonText(describe_first, code, first, second);
}

// Only merged, alternate-week and combined courses have a course record to be missing, so any
// other kind gives an empty text.
QString CourseCheck::MissingCourseText(int kind) {
    switch (kind) {
        case LessonKind::kMerged:
            return U("找不到该课程所属的合班课!");
        case LessonKind::kAlternate:
            return U("找不到该课程所属的单双周课!");
        case LessonKind::kCombined:
            return U("找不到该课程所属的组合课!");
        default:
            return QString();
    }
}

}  // namespace quorvan
