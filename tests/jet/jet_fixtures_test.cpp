// Opening the Jet database timetables of the fixtures through the file road: the outcome of each file,
// the records loaded, and the user's file left as it was.

#include <QJsonArray>

#include "platform/scripted_prompt.h"
#include "storage/file_road.h"
#include "storage/jet/mdb_timetable_reader.h"
#include "tests/jet/jet_test_util.h"

namespace quorvan {
namespace {

using jettest::DumpTables;
using jettest::Expected;
using jettest::ExpectSameTables;
using jettest::JetFixture;
using jettest::Q;
using jettest::Sha256;

class JetFixturesTest : public JetFixture {};

struct Outcome {
    QString result;        // of the opening
    QList<int> repaired;   // steps of the upgrade
    QStringList boxes;     // a piece of each box's text, in order
    const char* expected;  // content file of a successful opening
};

QList<int> Steps(int first, int last, QList<int> also = {}) {
    for (int s = first; s <= last; ++s) also.append(s);
    return also;
}

TEST_F(JetFixturesTest, EachFileOpensWithItsOutcome) {
    struct Case {
        const char* file;
        bool jetSignature;  // the copy gets the plain Jet signature in place of the marker
        Outcome outcome;
    };
    const Case cases[] = {
        {"complete.qv", false, {QString(), {}, {}, "complete.expected.json"}},
        {"complete.qv", true, {QString(), {}, {}, "complete.expected.json"}},
        {"old-schema.qv", false, {QString(), Steps(6, 27, {1, 2}), {}, "old-schema.expected.json"}},
        {"old-schema-upgraded.qv", false, {QString(), {}, {}, "old-schema.expected.json"}},
        {"old-schema-nozuheke.qv",
         false,
         {QString(), Steps(1, 27), {Q("'zuheke_kecheng'")}, "old-schema-nozuheke.expected.json"}},
        {"missing-daike.qv", false, {Q("读取文件失败04"), {}, {Q("'Daike'")}, nullptr}},
        {"bad-type.qv", false, {Q("文件操作失败!03"), {}, {Q("'type'")}, nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.jetSignature ? " with the Jet signature" : ""));
        const QString file = Q(c.file);
        const QString path =
            c.jetSignature ? CopyWithHead(file, Q("complete.mdb"), JetSignaturePrefix()) : Copy(file);
        const QByteArray before = Sha256(path);
        ScriptedPrompt prompt;
        MdbTimetableReader jet(&prompt);
        CCourseDoc doc;

        EXPECT_EQ(OpenCourseFile(doc, path, &jet), c.outcome.result);

        EXPECT_EQ(jet.RepairedSteps(), c.outcome.repaired);
        ASSERT_EQ(prompt.Calls().size(), static_cast<size_t>(c.outcome.boxes.size()));
        for (qsizetype i = 0; i < c.outcome.boxes.size(); ++i) {
            const ScriptedPrompt::Call& box = prompt.Calls()[i];
            EXPECT_TRUE(box.text.startsWith(Q("ADO访问出错:"))) << box.text.toStdString();
            EXPECT_TRUE(box.text.contains(c.outcome.boxes[i])) << box.text.toStdString();
            EXPECT_EQ(box.caption, Q("错误提示"));
            EXPECT_EQ(box.icon, PromptIcon::kWarning);
            EXPECT_EQ(box.buttons, PromptButtons::kOk);
        }
        EXPECT_EQ(Sha256(path), before) << "the user's file was written";
        EXPECT_TRUE(DataFolderFiles().isEmpty()) << DataFolderFiles().join(u' ').toStdString();

        EXPECT_EQ(doc.IsOpen(), c.outcome.result.isEmpty());
        EXPECT_FALSE(doc.IsModified());
        if (c.outcome.expected == nullptr) {
            ExpectSameTables(DumpTables(CCourseDoc().current), DumpTables(doc.current));
            continue;
        }
        const QJsonObject expected = Expected(Q(c.outcome.expected));
        EXPECT_EQ(doc.Path(), path);
        EXPECT_EQ(doc.FileKind(), CCourseDoc::kContainerFile);
        EXPECT_EQ(doc.CourseName(), expected.value(Q("CourseName")).toString());
        ExpectSameTables(expected.value(Q("tables")).toObject(), DumpTables(doc.current));
        ExpectSameTables(DumpTables(doc.current), DumpTables(doc.saved));
        EXPECT_EQ(doc.current.CourseAll.Count(), doc.saved.CourseAll.Count());
        // The school record carries the weekdays, cells and periods of the tables, in both copies.
        for (const DocData* data : {&doc.current, &doc.saved}) {
            EXPECT_EQ(data->SchoolInfo.xingqi_info, data->tables.XingqiInfo);
            EXPECT_EQ(data->SchoolInfo.timeslice_info, data->tables.TimesliceInfo);
            EXPECT_EQ(data->SchoolInfo.kejie_info, data->tables.kejie_info);
        }
    }
}

// The old schema, brought up to date in memory, loads exactly what its twin, the same database already
// upgraded on disk, loads.
TEST_F(JetFixturesTest, OldSchemaLoadsLikeItsUpgradedTwin) {
    CCourseDoc old;
    CCourseDoc twin;
    MdbTimetableReader jet;
    ASSERT_EQ(OpenCourseFile(old, Copy(Q("old-schema.qv")), &jet), QString());
    ASSERT_EQ(OpenCourseFile(twin, Copy(Q("old-schema-upgraded.qv")), &jet), QString());
    ExpectSameTables(DumpTables(twin.current), DumpTables(old.current));
    EXPECT_EQ(old.current.CourseAll.Count(), 28);
}

// Highlights of the complete school, checked on the records themselves.
TEST_F(JetFixturesTest, CompleteSchoolRecords) {
    CCourseDoc doc;
    MdbTimetableReader jet;
    ASSERT_EQ(OpenCourseFile(doc, Copy(Q("complete.qv")), &jet), QString());
    const DocTables& t = doc.current.tables;

    // Grade rows expand to one record per class of the grade.
    EXPECT_EQ(t.GradeXuanke.Count(), 22);
    EXPECT_EQ(t.SubjectResKepai.Count(), 6);
    EXPECT_EQ(t.SubjectResQuanxiao.Count(), 1);
    EXPECT_TRUE(t.GradeXuanke.Has(Q("00202"), Q("003")));
    // Derived keys and trimmed texts.
    EXPECT_EQ(t.BanjiInfo.GetById(Q("00201")).grade, Q("002"));
    EXPECT_EQ(t.JiaoshiBanjiInfo.GetById(Q("00301")).jiaoshi, Q("003"));
    const jgjintie_info evening = t.jintie_info.GetById(Q("003"));
    EXPECT_EQ(evening.name, Q("晚自习津贴"));
    EXPECT_EQ(evening.xishu, 15.0);
    EXPECT_TRUE(t.TeacherXuanke.Contains(jgTeacherXuanke{1, Q("0003"), Q("00102"), Q("003"), {}, {}}));
    EXPECT_EQ(t.TeacherXuanke.GetAt(t.TeacherXuanke.Find(Q("0003"), Q("00102"), Q("003"))).jintie, Q("001"));
    // Nulls: an empty text and 0.0.
    EXPECT_EQ(t.TeacherInfo.GetById(Q("0003")).phone, QString());
    EXPECT_EQ(t.SubjectInfo.GetById(Q("004")).rentoufei_xishu, 0.0);
    // Combined course assembled from its member and class rows.
    const jgzuheke combined = GetCombinedCourse(t.zuheke, Q("0001"));
    EXPECT_EQ(combined.kecheng.size(), 2);
    EXPECT_EQ(combined.banji.size(), 2);
    // Lessons: kinds, locks, cells.
    EXPECT_EQ(doc.current.CourseAll.Count(), 32);
    EXPECT_EQ(t.Daike.Count(), 1);
    EXPECT_TRUE(t.Banzhuren_guding_timeslice.Contains(Timeslice(5, 3, 2)));
}

}  // namespace
}  // namespace quorvan
