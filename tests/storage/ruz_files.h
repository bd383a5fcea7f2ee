#pragma once
// ".ruz" files made for tests, benchmarks and fuzz seeds without the writer's own container code: the
// lessons of a school's assignments, containers laid out by hand (the older versions among them: lessons
// without their last integer, texts between the marks of version 1.2). No test framework: the seed
// maker and the benchmarks use it too.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>
#include <vector>

#include "document/course_doc.h"
#include "model/block_io.h"
#include "storage/ruz_file.h"
#include "storage/ruz_tables.h"

namespace quorvan::ruztest {

// One ordinary lesson per period of every teacher assignment, the assignments taken in class order and
// their lessons spread over the school's timeslices in turn; no test of clashes (the readers make none).
inline void AddAssignmentLessons(CCourseDoc& doc) {
    const QList<Timeslice>& cells = doc.current.tables.TimesliceInfo.Items();
    if (cells.isEmpty()) return;
    int next = 1;
    for (const jgTeacherXuanke& assignment : doc.current.tables.TeacherXuanke.ByBanji()) {
        for (int i = 0; i < assignment.num; ++i, ++next) {
            jgCourseAll lesson;
            lesson.id = QString::number(next).rightJustified(5, u'0');
            lesson.banji = assignment.banji;
            lesson.subject = assignment.subject;
            lesson.teacher = assignment.teacher;
            lesson.type = LessonKind::kOrdinary;
            lesson.ts = cells[next % cells.size()];
            doc.MutableCurrent().CourseAll.Insert(lesson);
        }
    }
}

// A picture renamed ".ruz": the PNG signature and header chunk, then image data whose bytes, read past
// the unknown signature as a container, make a directory of two entries of code 0.
inline QByteArray PictureBytes() {
    QByteArray picture(
        "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x40\x08\x06\0\0\0\xaa\x69\x71\xde"
        "\0\0\x01\0IDAT",
        41);
    picture += QByteArray(256, '\0');
    picture[kRuzEntryCountOffset] = 2;
    return picture;
}

// Takes the school's first timeslice away without its lessons, two ordinary lessons of the first
// assignment added there: the current data of a file whose lessons stand partly at a timeslice the
// school does not have. Returns how many lessons stand there.
inline int LeaveLessonsAtAMissingTimeslice(CCourseDoc& doc) {
    DocData& d = doc.MutableCurrent();
    const Timeslice gone = d.tables.TimesliceInfo.At(0);
    const jgTeacherXuanke assignment = d.tables.TeacherXuanke.ByBanji().first();
    for (const char* id : {"90001", "90002"}) {
        jgCourseAll lesson;
        lesson.id = QString::fromLatin1(id);
        lesson.banji = assignment.banji;
        lesson.subject = assignment.subject;
        lesson.teacher = assignment.teacher;
        lesson.type = LessonKind::kOrdinary;
        lesson.ts = gone;
        d.CourseAll.Insert(lesson);
    }
    int there = 0;
    for (int i = 0; i < d.CourseAll.Count(); ++i) there += d.CourseAll.GetAtInIdOrder(i).ts == gone ? 1 : 0;
    d.tables.TimesliceInfo.Remove(gone);
    d.SchoolInfo.timeslice_info = d.tables.TimesliceInfo;
    return there;
}

// The text marks of version 1.2 in place of the standard ones (the data must hold no number whose bytes
// look like a mark).
inline QByteArray ToLegacyMarks(QByteArray block) {
    block.replace(QByteArray("\xF6\x00\x9E\x00", 4), QByteArray("<\x00*\x00", 4));
    block.replace(QByteArray("\x9C\x00\xE4\x00", 4), QByteArray("*\x00>\x00", 4));
    return block;
}

struct Table {
    int32_t code = 0;
    int32_t count = 0;
    QByteArray block;
};

// A container made by hand: the 15-byte signature, the header fields the writer sets and one entry per
// table with its block.
inline QByteArray Container(const QByteArray& signature, const std::vector<Table>& tables) {
    const qsizetype firstBlock = kRuzHeaderSize + kRuzEntrySize * static_cast<qsizetype>(tables.size());
    QByteArray file(firstBlock, '\0');
    file.replace(0, signature.size(), signature);
    qToLittleEndian<qint32>(kRuzVersionWord, file.data() + 16);
    qToLittleEndian<qint64>(kRuzDirectoryOffset, file.data() + 40);
    qToLittleEndian<qint32>(static_cast<qint32>(tables.size()), file.data() + kRuzEntryCountOffset);
    qToLittleEndian<qint64>(firstBlock, file.data() + 56);
    for (size_t i = 0; i < tables.size(); ++i) {
        char* entry = file.data() + kRuzHeaderSize + kRuzEntrySize * static_cast<qsizetype>(i);
        const qint64 length = tables[i].block.size();
        qToLittleEndian<qint32>(tables[i].code, entry);
        if (length > 0) {
            qToLittleEndian<qint64>(file.size(), entry + 8);
            qToLittleEndian<qint64>(file.size() + length - 1, entry + 16);
        }
        qToLittleEndian<qint32>(tables[i].count, entry + 24);
        qToLittleEndian<qint64>(length, entry + 32);
        file += tables[i].block;
    }
    return file;
}

// The current data's tables through their block writers in the writer's order, as a container of an
// older version: the lessons without their last integer; with `legacy` (version 1.2) the texts between
// "<*" and "*>".
inline QByteArray OlderRuzFile(const CCourseDoc& doc, const QByteArray& signature, bool legacy) {
    std::vector<Table> tables;
    for (int32_t code : RuzWriterOrder()) {
        Table table{code, 0, QByteArray()};
        if (code == 39) {
            BlockWriter w;
            for (int i = 0; i < doc.current.CourseAll.Count(); ++i) {
                const jgCourseAll l = doc.current.CourseAll.GetAtInIdOrder(i);
                for (const QString* text : {&l.id, &l.banji, &l.subject, &l.teacher, &l.JiaoshiBanji,
                                            &l.hebanid, &l.DanshuangID, &l.other_id, &l.jintie}) {
                    w.Text(*text);
                }
                w.Ts(l.ts);
                w.Int32(l.ds);
                w.Int32(l.type);
                w.Int32(l.lock);
                ++table.count;
            }
            table.block = w.Take();
        } else {
            WriteRuzTableBlock(code, doc.current, table.block, table.count);
        }
        if (legacy) table.block = ToLegacyMarks(table.block);
        tables.push_back(table);
    }
    return Container(signature, tables);
}

}  // namespace quorvan::ruztest
