#pragma once
// What the import tests share: an opener that records what it was asked to open, the bytes every
// import log starts with, and the fixture of the spreadsheet imports.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <vector>

#include "document/course_doc.h"
#include "platform/opener.h"
#include "platform/scripted_prompt.h"
#include "sheet/sheet_model.h"
#include "test_text.h"

namespace quorvan::testutil {

class RecordingOpener : public Opener {
  public:
    bool OpenLink(const QUrl&) override { return false; }
    bool OpenLocalPath(const QString& path) override {
        opened << path;
        return true;
    }
    bool ShowInFolder(const QString&) override { return false; }
    QStringList opened;
};

inline const QByteArray kLogHeader = QByteArray("\xEF\xBB\xBF") +
                                     Q(" 错误行列号                错误原因 \r\n    \r\n").toUtf8() +
                                     QByteArray(78, '-') + "\r\n\r\n";

// The data folder in a temporary directory, a document, a scripted prompt and a recording opener. A
// test's SetUp calls this one first, fills the document, then records the hints from there on.
class ImportTest : public ::testing::Test {
  protected:
    void SetUp() override { qputenv("QUORVAN_HOME", home_.path().toUtf8()); }
    // Subjects 001 语文 and 002 数学 (regular), classes 00001 初一(1) and 00002 初一(2) of grade 000.
    void AddSubjectsAndClasses() {
        doc_.AddSubjectInfo({0.0, 1, Q("001"), Q("语文"), Q("语")}, 0);
        doc_.AddSubjectInfo({0.0, 1, Q("002"), Q("数学"), Q("数")}, 0);
        doc_.AddBanjiInfo(1, 0, {Q("00001"), Q("初一(1)"), Q(""), Q(""), 40, Q("000")});
        doc_.AddBanjiInfo(1, 0, {Q("00002"), Q("初一(2)"), Q(""), Q(""), 40, Q("000")});
    }
    void RecordHints() {
        doc_.AddObserver([this](int hint, const void*) { hints_.push_back(hint); });
    }

    // A workbook saved in the data folder under the name: the rows from `firstRow` on, a cell "#n" the
    // number n when `numbers`, an empty cell left empty.
    QString SaveRows(const QString& fileName, const std::vector<QStringList>& rows, int firstRow,
                     bool numbers = true) {
        SheetModel sheet;
        for (int r = 0; r < int(rows.size()); ++r) {
            for (int c = 0; c < rows[r].size(); ++c) {
                const QString& cell = rows[r][c];
                if (numbers && cell.startsWith(u'#')) {
                    sheet.SetNumber(r + firstRow, c + 1, cell.mid(1).toDouble());
                } else if (!cell.isEmpty()) {
                    sheet.SetText(r + firstRow, c + 1, cell);
                }
            }
        }
        const QString path = home_.filePath(fileName);
        EXPECT_EQ(sheet.SaveXlsx(path, QString()), QString());
        return path;
    }

    // The path of a log in the data folder's logs.
    QString LogPathOf(const QString& fileName) const { return home_.path() + Q("/logs/") + fileName; }
    QByteArray LogOf(const QString& fileName) const {
        QFile file(LogPathOf(fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The log's lines below its header; "bad header" when the header is not there.
    QStringList LogLinesOf(const QString& fileName) const {
        const QByteArray log = LogOf(fileName);
        if (!log.startsWith(kLogHeader)) return {Q("bad header")};
        return QString::fromUtf8(log.mid(kLogHeader.size())).split(Q("\r\n"), Qt::SkipEmptyParts);
    }

    QTemporaryDir home_;
    CCourseDoc doc_;
    ScriptedPrompt prompt_;
    RecordingOpener opener_;
    std::vector<int> hints_;
};

// The log of the subject, teacher and assignment imports.
inline const QString kAssignmentLog = Q("导入教师选课的错误信息.text");

}  // namespace quorvan::testutil
