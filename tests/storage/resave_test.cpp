// A timetable opened and saved again unchanged is written byte for byte as it was read: the readers keep
// the file's order of records whose keys are equal, in both forms and for every sample school.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "document/course_doc.h"
#include "platform/scripted_prompt.h"
#include "storage/file_road.h"
#include "tests/storage/ruz_test_util.h"
#include "tests/storage/xml_test_util.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

using xmltest::Day;
using xmltest::Q;

// The rich school with a second record of an equal key, added after the first, in every table that
// keeps such records through a save and a read: its record arrays hold runs of equal keys, the
// newest first, as the forms add them. The XML reader keeps only the first record of a key in most
// tables: those runs only for a .ruz file (`container`).
void FillEqualKeys(CCourseDoc& doc, bool container) {
    ruztest::FillRichSchool(doc);
    DocData& d = doc.MutableCurrent();
    DocTables& t = d.tables;
    // A second substitute lesson of the substitute teacher at the same date and cell, for another
    // absent teacher.
    jgDaike daike = t.Daike.ByQingjia().front();
    daike.qteacher = Q("T02");
    daike.beizhu = Q("y");
    t.Daike.Add(daike);
    AddFangjia(t.Fangjia, jgFangjia{Day(45541.0), Timeslice(1, 2, 1), Q("国庆二"), Q("10101"), Q("")});
    if (!container) return;
    InsertKejieInfo(t.kejie_info, jgkejie_info{Day(0.5), Day(0.53125), 1, 2, Q("第二节课"), Q("C")});
    d.SchoolInfo.kejie_info = t.kejie_info;
    t.GradeXuanke.Insert(jgGradeXuanke{0.5, 6, Q("10101"), Q("01"), Q("11")});
    InsertZuoxiShijianSorted(t.ZuoxiShijian, jgZuoxiShijian{Day(0.35), Day(0.36), 1, 0, Q("早操")});
    AddXiangmuKaochang(t.Xiangmu_Kaochang, jgXiangmu_Kaochang{3, Q("01"), Q("0101"), Q("001")});
    AddKaochangBanji(t.Kaochang_Banji, jgKaochang_Banji{25, Q("001"), Q("10101")});
    t.Teacher_JiankaoCishu.Insert(jgTeacherJiankaoCishu{2, 0, Q("T02")});
    t.SubjectLiantang.Insert(jgSubjectLiantang{2, 2, Q("10101"), Q("02")});
    t.subject_res_jiange_daynum.Insert(jgsubject_res_jiange_daynum{3, Q("10101"), Q("02")});
    t.SubjectResKepai.Insert(jgSubjectResKepai{Timeslice(1, 2, 1), 5, Q("10101"), Q("01")});
    t.SubjectResDayNum.Insert(jgSubjectResDayNum{1, 2, 1, 0, 3, Q("10101"), Q("01")});
    InsertZhengkeZaodu(t.ZhengkeZaodu, Q("01"), Q("01"));
    t.TeacherResKepai.Insert(jgTeacherResKepai{Timeslice(1, 1, 1), 1, Q("T01")});
    t.TeacherResDayNum.Insert(jgTeacherResDayNum{1, 1, 1, 0, 3, Q("T02")});
    t.TeacherResWeekKejieNum.Insert(jgTeacherResWeekKejieNum{Timeslice(0, 1, 1), 3, Q("T01")});
    t.TeacherResWeekWubieNum.Insert(jgTeacherResWeekWubieNum{2, 4, Q("T01")});
    t.teacher_res_liangpai.Insert(jgteacher_res_liangpai{1, 2, Q("T02")});
}

// The first file, then each file opened and saved as the next, nothing changed in between.
QList<QByteArray> SavedTwiceUnchanged(CCourseDoc& first, const QString& stem, const QString& extension) {
    ScriptedPrompt yes(PromptAnswer::kYes);
    const auto path = [&](char step) { return stem + u'-' + QLatin1Char(step) + u'.' + extension; };
    EXPECT_EQ(SaveCourseFileAs(first, path('a'), yes), QString());
    for (const char step : {'b', 'c'}) {
        CCourseDoc doc;
        EXPECT_EQ(OpenCourseFile(doc, path(static_cast<char>(step - 1))), QString());
        EXPECT_EQ(SaveCourseFileAs(doc, path(step), yes), QString());
    }
    return {xmltest::ReadBytes(path('a')), xmltest::ReadBytes(path('b')), xmltest::ReadBytes(path('c'))};
}

TEST(ResaveTest, EverySampleSavedTwiceUnchangedIsByteIdentical) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScriptedPrompt yes(PromptAnswer::kYes);
    for (const SampleSize size : {SampleSize::kSmall, SampleSize::kMedium, SampleSize::kLarge}) {
        for (const uint32_t seed : {1u, 7u}) {
            for (const char* extension : {"ruz", "qv"}) {
                SCOPED_TRACE(SampleSizeName(size).toStdString() + ' ' + std::to_string(seed) + ' ' +
                             extension);
                const auto path = [&](char step) {
                    return dir.filePath(SampleSizeName(size) + QString::number(seed) + u'-' +
                                        QLatin1Char(step) + u'.' + QLatin1String(extension));
                };
                CCourseDoc sample;
                FillSampleSchool(sample, size, seed, seed == 7u);
                ASSERT_EQ(SaveCourseFileAs(sample, path('a'), yes), QString());
                // Each file opened and saved as the next, nothing changed in between.
                for (const char step : {'b', 'c'}) {
                    CCourseDoc doc;
                    ASSERT_EQ(OpenCourseFile(doc, path(static_cast<char>(step - 1))), QString());
                    ASSERT_EQ(SaveCourseFileAs(doc, path(step), yes), QString());
                }
                const QByteArray first = xmltest::ReadBytes(path('a'));
                EXPECT_GT(first.size(), 1000);
                EXPECT_TRUE(xmltest::ReadBytes(path('b')) == first);
                EXPECT_TRUE(xmltest::ReadBytes(path('c')) == first);
            }
        }
    }
}

// Tables holding runs of equal keys come back from a file as they were written: a timetable saved,
// opened and saved again is byte-identical, .ruz and XML, and the runs of its tables stand as before.
TEST(ResaveTest, RunsOfEqualKeysSavedTwiceUnchangedAreByteIdentical) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* extension : {"ruz", "qv"}) {
        SCOPED_TRACE(extension);
        CCourseDoc school;
        const bool container = extension == std::string("ruz");
        FillEqualKeys(school, container);
        const QList<QByteArray> files =
            SavedTwiceUnchanged(school, dir.filePath(QStringLiteral("equal")), QLatin1String(extension));
        EXPECT_GT(files[0].size(), 1000);
        for (const QByteArray& again : {files[1], files[2]}) {
            // A .ruz file names the tables that differ.
            if (container) {
                EXPECT_TRUE(ruztest::SameFile(files[0], again));
            }
            EXPECT_TRUE(again == files[0]);
        }
        CCourseDoc back;
        ScriptedPrompt yes(PromptAnswer::kYes);
        ASSERT_EQ(OpenCourseFile(back, dir.filePath(QStringLiteral("equal-a.")) + QLatin1String(extension)),
                  QString());
        const DocTables& t = back.current.tables;
        // The runs of the arrays a file lists stand newest first as they were added: substitutions by
        // substitute teacher in an XML file.
        if (!container) {
            EXPECT_EQ(t.Daike.ByDaike().front().beizhu, Q("y"));
        } else {
            EXPECT_EQ(t.kejie_info.Items().front().title, Q("第二节课"));
            EXPECT_EQ(t.ZuoxiShijian.Items().front().dt_start.value, 0.35);
        }
    }
}

}  // namespace
}  // namespace quorvan
