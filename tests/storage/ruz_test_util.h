#pragma once
// Helpers of the ".ruz" file tests: a small school with records in every table the container carries,
// the writer's files compared table by table, and the directory entries of a file changed or found; the
// hand-made containers and a sample school's lessons are in ruz_files.h.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <initializer_list>
#include <ostream>

#include "document/course_doc.h"
#include "model/block_io.h"
#include "storage/ruz_file.h"
#include "test_text.h"
#include "tests/storage/ruz_files.h"
#include "xml_test_util.h"

namespace quorvan::ruztest {

using xmltest::Q;

// The small school of the XML tests plus what only the container carries: venue and class-pair
// exclusions, research-group activity, a school-wide fixed lesson, printed rows, a teacher exclusion
// at a timeslice, an alternate-week course of two classes with head counts, and a lesson with its
// last integer set. Every record passes the tests of the readers.
inline void FillRichSchool(CCourseDoc& doc) {
    xmltest::FillSmallSchool(doc);
    DocTables& t = doc.MutableCurrent().tables;
    t.changdi_res_kepai.Add(Q("1101"), Timeslice(1, 2, 1));
    t.banji_res_huchi.Add(jgbanji_res_huchi{Timeslice(1, 1, 1), Q("10101"), Q("10102")});
    t.jiaoyan_huodong_ts.Insert(jgjiaoyan_huodong_ts{Timeslice(1, 2, 1), Q("1"), Q("教研")});
    jgquanxiao_gudingke fixed;
    fixed.ts = Timeslice(1, 3, 1);
    fixed.biaoti = Q("班会");
    fixed.teacher_keshi = 1;
    t.quanxiao_gudingke.Insert(fixed);
    t.TeacherResKejieHuchi.Insert(jgTeacherResKejieHuchi{Timeslice(1, 2, 1), Q("T02"), Q("T01")});
    jgdanshuangke alternate;
    alternate.id = Q("D2");
    alternate.num = 1;
    alternate.banji << jgDanshuangKeB{Q("D2"), Q("10101")} << jgDanshuangKeB{Q("D2"), Q("10102")};
    alternate.kecheng << jgDanshuangKeT{1, 30, 0, Q("D2"), Q("T01"), Q("02"), Q("11"), Q("J1")};
    alternate.kecheng << jgDanshuangKeT{2, 25, 0, Q("D2"), Q("T02"), Q("02"), Q(""), Q("")};
    AddDanshuangkeCourse(t.DanshuangKe, alternate);
    jgCourseAll copied;
    copied.id = Q("00004");
    copied.banji = Q("10102");
    copied.subject = Q("01");
    copied.ts = Timeslice(1, 1, 1);
    copied.type = LessonKind::kSelfStudy;
    copied.copy_flag = 1;
    doc.MutableCurrent().CourseAll.Insert(copied);
    doc.BuildDefaultPrintRows();
    // The reader rebuilds each row's time text from its times: rows that come back as they were.
    const QList<jgprint_course_hang> rows = t.print_course_hang.Rows();
    for (jgprint_course_hang row : rows) {
        row.RebuildTimeText();
        ModifyPrintCourseHang(t.print_course_hang, row);
    }
}

// The current data as a file, "" in `error` on success.
inline QByteArray FileOf(const CCourseDoc& doc) {
    QString error;
    QByteArray bytes = BuildRuzFile(doc, &error);
    EXPECT_EQ(error, QString());
    return bytes;
}

// The baseline as a file: the bytes a document whose current data is that baseline would write.
inline QByteArray BaselineFileOf(const CCourseDoc& doc) {
    CCourseDoc copy;
    copy.MutableCurrent() = doc.saved;
    return FileOf(copy);
}

// Two files of the writer are equal, but for the blocks of the codes in `except`; else the codes whose
// entries or blocks differ.
inline ::testing::AssertionResult SameFile(const QByteArray& a, const QByteArray& b,
                                           std::initializer_list<int32_t> except = {}) {
    if (a == b) return ::testing::AssertionSuccess();
    auto result = ::testing::AssertionFailure();
    if (a.size() < kRuzHeaderSize + 56 * kRuzEntrySize || b.size() < kRuzHeaderSize + 56 * kRuzEntrySize) {
        return result << "sizes " << a.size() << " and " << b.size();
    }
    result << "tables differing:";
    bool failed = false;
    for (int i = 0; i < 56; ++i) {
        const RuzEntry x = RuzEntryAt(a, i);
        const RuzEntry y = RuzEntryAt(b, i);
        if (x.code == y.code && std::find(except.begin(), except.end(), x.code) != except.end()) continue;
        if (x.code != y.code || x.count != y.count || x.length != y.length ||
            a.mid(x.first, x.length) != b.mid(y.first, y.length)) {
            failed = true;
            result << " " << x.code << " (" << x.count << "/" << y.count << " records, " << x.length << "/"
                   << y.length << " bytes)";
        }
    }
    return failed ? result : ::testing::AssertionSuccess();
}

// Overwrites a 32- or 64-bit field of the directory entry `index`.
inline void SetEntryField32(QByteArray& file, int index, int offset, qint32 value) {
    qToLittleEndian<qint32>(value, file.data() + kRuzHeaderSize + kRuzEntrySize * index + offset);
}
inline void SetEntryField64(QByteArray& file, int index, int offset, qint64 value) {
    qToLittleEndian<qint64>(value, file.data() + kRuzHeaderSize + kRuzEntrySize * index + offset);
}

// Index of the directory entry of a code, -1 when absent.
inline int EntryIndexOf(QByteArrayView file, int32_t code) {
    const int entries = qFromLittleEndian<qint32>(file.data() + kRuzEntryCountOffset);
    for (int i = 0; i < entries; ++i) {
        if (RuzEntryAt(file, i).code == code) return i;
    }
    return -1;
}

}  // namespace quorvan::ruztest
