/*
 * Tests PrintThroughTarget, which runs a drawing callback against a QPrinter aimed at a PDF file
 * and returns a PrintOutcome with an ok flag and a user-facing reason. Before each test the
 * fixture writes a three-byte "old.pdf" with mode 0640 into a temporary folder. Print builds a
 * high-resolution PDF printer for the target and passes PrintThroughTarget a callback that paints
 * into that same printer. Each test then reads the target's bytes, its permission bits and the
 * folder listing. A whole printout must replace the file and keep its mode, while failed, torn,
 * empty or refused ones must leave "old" untouched with no stray files.
 */
#include "controls/layout/printout_target.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "controls_layout/gui_test_app.h"

namespace quorvan {
namespace {

// Returns an empty array when the file cannot be opened, so a vanished target compares unequal to
// "old" instead of stopping the test.
QByteArray PrintoutBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden and system entries are listed too, so any leftover temporary file, even a dot-file, shows
// up; sorting by name keeps the list comparison stable.
QStringList PrintoutEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Returns false when the painter cannot begin on the printer, otherwise whether ending the painter
// succeeded, so a page that fails to finish also counts as a failed drawing.
bool DrawOnePage(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.drawText(100, 100, QStringLiteral("课表"));
    return painter.end();
}

// What reached the message handler while the printout ran.
QStringList g_printoutMessages;
// Type and context are ignored; only the message text is kept, in arrival order.
void RecordPrintoutMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_printoutMessages << message;
}

class PrintoutTargetTest : public ::testing::Test {
  protected:
    // The 0640 mode is uncommon, so the later mode check can tell whether the original permissions
    // were carried over to the replacement. ASSERT in SetUp ends the test if the file cannot be
    // prepared.
    void SetUp() override {
        QFile old(At("old.pdf"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        ASSERT_EQ(::chmod(QFile::encodeName(At("old.pdf")).constData(), 0640), 0);
    }
    QString At(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    PrintOutcome Print(const QString& target, const std::function<bool(QPrinter&)>& draw,
                       const QString& opened = QString()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        // The lambda captures the local printer by reference, so the draw function paints into the
        // very printer PrintThroughTarget was given; opened defaults to an empty path.
        return PrintThroughTarget(
            printer, [&] { return draw(printer); }, opened);
    }

    QTemporaryDir dir_;
};

TEST_F(PrintoutTargetTest, AWholePrintoutReplacesTheFileAndKeepsItsMode) {
    const PrintOutcome outcome = Print(At("old.pdf"), DrawOnePage);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.reason, QString());
    EXPECT_TRUE(PrintoutBytes(At("old.pdf")).startsWith("%PDF"));
    // st_mode is masked with 07777 so that only permission bits are compared, not the file-type
    // bits.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(At("old.pdf")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // A single entry shows that no temporary or backup file was left behind next to the target.
    EXPECT_EQ(PrintoutEntries(dir_.path()), QStringList({QStringLiteral("old.pdf")}));
}

// "torn" draws a good page and then shrinks whatever file the printer is writing to down to 100
// bytes, leaving an incomplete PDF. "no pages" returns true without drawing, which counts as ok
// yet must not replace the file.
TEST_F(PrintoutTargetTest, AFailedOrEmptyPrintoutLeavesTheFileAsItWas) {
    struct Case {
        const char* what;
        std::function<bool(QPrinter&)> draw;
        bool ok;
    } const cases[] = {
        {"failed", [](QPrinter&) { return false; }, false},
        {"torn", [](QPrinter& p) { return DrawOnePage(p) && QFile::resize(p.outputFileName(), 100); }, false},
        {"no pages", [](QPrinter&) { return true; }, true},
    };
    for (const Case& c : cases) {
        const PrintOutcome outcome = Print(At("old.pdf"), c.draw);
        EXPECT_EQ(outcome.ok, c.ok) << c.what;
        // The reason is checked only for failures, and it is the same "not written completely"
        // text for a failed callback and for a torn file.
        if (!c.ok) {
            EXPECT_EQ(outcome.reason,
                      QStringLiteral("写入文件") + At("old.pdf") + QStringLiteral("失败:PDF文件没有写完整"))
                << c.what;
        }
        EXPECT_EQ(PrintoutBytes(At("old.pdf")), QByteArray("old")) << c.what;
        EXPECT_EQ(PrintoutEntries(dir_.path()), QStringList({QStringLiteral("old.pdf")})) << c.what;
    }
}

TEST_F(PrintoutTargetTest, ARefusedTargetIsNeverDrawn) {
    // A hard link gives the opened timetable file a second name, so the target old.pdf is the same
    // file on disk as t.ruz even though the paths differ, and it must be refused.
    ASSERT_EQ(
        ::link(QFile::encodeName(At("old.pdf")).constData(), QFile::encodeName(At("t.ruz")).constData()), 0);
    // Both refusals must happen before drawing, so this counter has to stay at zero.
    int drawn = 0;
    const auto draw = [&](QPrinter& p) {
        ++drawn;
        return DrawOnePage(p);
    };
    const PrintOutcome timetable = Print(At("old.pdf"), draw, At("t.ruz"));
    EXPECT_FALSE(timetable.ok);
    EXPECT_TRUE(timetable.reason.endsWith(QStringLiteral(":这是打开的课程表文件")));
    const PrintOutcome extension = Print(At("out.ps"), draw);
    EXPECT_FALSE(extension.ok);
    EXPECT_TRUE(extension.reason.endsWith(QStringLiteral(":PDF文件的扩展名只能是.pdf")));
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(PrintoutBytes(At("old.pdf")), QByteArray("old"));
}

TEST_F(PrintoutTargetTest, QtsPainterWarningNeverReachesTheUser) {
    g_printoutMessages.clear();
    // The previous handler is restored right after the print, before any expectation runs.
    const QtMessageHandler previous = qInstallMessageHandler(&RecordPrintoutMessage);
    const PrintOutcome outcome = Print(At("new.pdf"), [](QPrinter& p) {
        QImage none;
        QPainter painter;
        // Beginning a painter on a null QImage makes Qt emit a warning. Only "kept" may be
        // recorded, so that painter warning must be kept out of the handler while ordinary
        // messages pass through.
        painter.begin(&none);  // a device that cannot be painted: Qt warns
        qWarning("kept");
        return DrawOnePage(p);
    });
    qInstallMessageHandler(previous);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(g_printoutMessages, QStringList({QStringLiteral("kept")}));
}

}  // namespace
}  // namespace quorvan
