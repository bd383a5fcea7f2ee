// A timetable opened and saved again unchanged is written byte for byte as it was read: the readers keep
// the file's order of records whose keys are equal, in both forms and for every sample school.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "document/course_doc.h"
#include "platform/scripted_prompt.h"
#include "storage/file_road.h"
#include "tests/storage/xml_test_util.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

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
                    ASSERT_EQ(OpenCourseFile(doc, path(static_cast<char>(step - 1)), &yes), QString());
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

}  // namespace
}  // namespace quorvan
