#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <tuple>

#include "adjust/presenters/adjust_session.h"
#include "controls/course_file_dialog.h"
#include "controls/zov_spin_ctrl.h"
#include "document/course_doc.h"
#include "document/view_hints.h"
#include "grids/scheduled_sample.h"
#include "model/hanzi_table.h"
#include "platform/scripted_prompt.h"
#include "print/layout/print_course_doc.h"
#include "print/layout/print_settings.h"
#include "print/layout/text_measurer.h"
#include "print/views/print_course_ctrl.h"
#include "print/views/print_course_panels.h"
#include "print/views/print_course_view.h"
#include "print/views/print_table_params_dlg.h"
#include "qt_test_application.h"
#include "quorvan_test_paths.h"
#include "storage/file_road.h"
#include "test_text.h"

namespace quorvan {
namespace {

[[maybe_unused]] ::testing::Environment* const kApp = AddQtTestApplication("quorvan_print_views_tests");

void Shot(QWidget& widget, const char* name) {
    QDir().mkpath(QStringLiteral(QUORVAN_SCREENSHOT_DIR));
    widget.grab().save(QStringLiteral(QUORVAN_SCREENSHOT_DIR "/") + QString::fromLatin1(name));
}

class PrintWorkbenchTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat")));
        sample_ = new CCourseDoc;
        grids_testing::FillScheduledSample(*sample_, SampleSize::kSmall, 7);
    }
    static void TearDownTestSuite() {
        delete sample_;
        sample_ = nullptr;
    }
    PrintWorkbenchTest() {
        qputenv("QUORVAN_HOME", home_.path().toUtf8());
        doc_.CopyFrom(*sample_);
        view_ = std::make_unique<CPrintCourseView>(doc_, &prompt_);
        view_->resize(1600, 900);
        view_->InitialUpdate();
        prompt_.Clear();
    }
    template <class W>
    W* Find(const char* name) {
        return view_->findChild<W*>(QString::fromLatin1(name));
    }
    void SelectRows(const char* list, std::initializer_list<int> rows) {
        auto* w = Find<QListWidget>(list);
        w->clearSelection();
        for (int r : rows) {
            w->item(r)->setSelected(true);
            w->setCurrentRow(r, QItemSelectionModel::Select);
        }
    }
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
    struct Nav {
        bool first, previous, next, last;
        QString count, number;
    };
    Nav Navigation() {
        return Nav{Find<QPushButton>("first")->isEnabled(), Find<QPushButton>("previous")->isEnabled(),
                   Find<QPushButton>("next")->isEnabled(),  Find<QPushButton>("last")->isEnabled(),
                   Find<QLabel>("sheet_count")->text(),     Find<QLineEdit>("sheet_number")->text()};
    }

    static CCourseDoc* sample_;
    QTemporaryDir home_;
    CCourseDoc doc_;
    ScriptedPrompt prompt_;
    std::unique_ptr<CPrintCourseView> view_;
};

CCourseDoc* PrintWorkbenchTest::sample_ = nullptr;

// Every sample school's printed sheet shows the times of its rows: no row, the noon and activity rows
// included, prints "00:00-00:00".
TEST(SamplePrintedSheetTest, NoRowShowsAnEmptyTime) {
    const FontTextMeasurer measurer;
    for (SampleSize size : {SampleSize::kSmall, SampleSize::kMedium, SampleSize::kLarge}) {
        SCOPED_TRACE(SampleSizeName(size).toStdString());
        CCourseDoc doc;
        FillSampleSchool(doc, size, 1);
        print_course_doc pages;
        pages.doc = &doc;
        pages.SetPageSetup(PageSetup{});
        jgPrintCanshu canshu;
        pages.Relayout(canshu, measurer);
        pages.add_banji(doc.current.tables.BanjiInfo.GetAt(0).id, measurer);
        ASSERT_EQ(pages.yuansu.size(), 1);
        int separators = 0;
        for (const jgprint_course_hang& row : pages.yuansu[0].hang.Rows()) {
            EXPECT_FALSE(row.time_text.isEmpty()) << row.title.toStdString();
            EXPECT_NE(row.time_text, Q("00:00-00:00")) << row.title.toStdString();
            separators += row.type == kHangWubieGap ? 1 : 0;
        }
        EXPECT_EQ(separators, size == SampleSize::kSmall ? 1 : 2);
    }
}

TEST_F(PrintWorkbenchTest, AddingNavigatingAndTheDuplicateQuestion) {
    Nav n = Navigation();
    EXPECT_FALSE(n.first || n.previous || n.next || n.last);
    EXPECT_EQ(n.count, Q(" / 0"));
    EXPECT_EQ(n.number, Q("0"));
    EXPECT_FALSE(Find<QPushButton>("remove_all")->isEnabled());

    SelectRows("class_list", {0, 1, 2});
    Click("add_class");
    EXPECT_EQ(view_->PageModel().yuansu.size(), 3);
    n = Navigation();
    EXPECT_TRUE(n.first && n.previous && n.last);
    EXPECT_FALSE(n.next);
    EXPECT_EQ(n.count, Q(" / 3"));
    EXPECT_EQ(n.number, Q("3"));

    // The second class again: the preview turns to its sheet and the question names the place.
    SelectRows("class_list", {1});
    prompt_.Queue(PromptAnswer::kNo);
    Click("add_class");
    ASSERT_EQ(prompt_.Calls().size(), 1u);
    const QString name = Find<QListWidget>("class_list")->item(1)->text();
    EXPECT_EQ(prompt_.Calls()[0].text,
              name + Q(" 的课表已经存在,是否继续增加?\r\n\r\n位置:第 2 页 ,1 行 1 列."));
    EXPECT_EQ(prompt_.Calls()[0].caption, Q("提示"));
    EXPECT_EQ(view_->PageModel().yuansu.size(), 3);
    prompt_.Queue(PromptAnswer::kYes);
    Click("add_class");
    EXPECT_EQ(view_->PageModel().yuansu.size(), 4);
    EXPECT_EQ(view_->CurrentSheet(), 4);

    Click("first");
    EXPECT_EQ(view_->CurrentSheet(), 1);
    Find<QLineEdit>("sheet_number")->setText(Q("9"));
    Click("go");
    EXPECT_EQ(view_->CurrentSheet(), 1);
    EXPECT_EQ(Navigation().number, Q("1"));
    Find<QLineEdit>("sheet_number")->setText(Q("3"));
    Click("go");
    EXPECT_EQ(view_->CurrentSheet(), 3);
    Click("remove_current");  // the timetable of sheet 3
    EXPECT_EQ(view_->PageModel().yuansu.size(), 3);
    Click("remove_all");
    n = Navigation();
    EXPECT_EQ(n.count, Q(" / 0"));
    EXPECT_FALSE(n.first || n.last);
}

// The texts of an element's cell at the timeslice.
QString SheetCellText(const print_course_yuansu& element, const Timeslice& ts) {
    const CellTextBlock b = element.GetKejie(ts.day, ts.period, ts.part).block1;
    return b.text0 + b.text1 + b.text2;
}

// The timetables on the sheets follow the document: a lesson moved in the manual adjustment shows at
// its new place, in the order the timetables were added; a deleted class leaves the sheets.
TEST_F(PrintWorkbenchTest, SheetsFollowMovedLessonsAndDeletedClasses) {
    SelectRows("class_list", {0, 1});
    Click("add_class");
    SelectRows("teacher_list", {0});
    Click("add_teacher");
    const print_course_doc& pages = view_->PageModel();
    ASSERT_EQ(pages.yuansu.size(), 3);
    const QString banji = pages.yuansu[0].owner_id;
    const QString second = pages.yuansu[1].owner_id;
    const QString teacher = pages.yuansu[2].owner_id;

    AdjustSession session(&doc_, nullptr);
    ASSERT_TRUE(session.ShowBanji(banji));
    const QList<AdjustCell>& cells = session.Cells();
    Timeslice from, to;
    bool moved = false;
    for (int f = 0; f < cells.size() && !moved; ++f) {
        if (cells[f].lesson.type != LessonKind::kOrdinary) continue;
        session.ClickCell(f);
        for (int t = 0; t < cells.size(); ++t) {
            if (cells[t].mark == 2 && cells[t].lesson.type == LessonKind::kNone) {
                from = cells[f].lesson.ts;
                to = cells[t].lesson.ts;
                session.ClickCell(t);
                moved = true;
                break;
            }
        }
        if (!moved) session.ClickCell(f);
    }
    ASSERT_TRUE(moved) << "no lesson of the class can move";
    const QString lesson = SheetCellText(pages.yuansu[0], from);
    ASSERT_FALSE(lesson.isEmpty());
    QApplication::processEvents();
    ASSERT_EQ(pages.yuansu.size(), 3);
    EXPECT_EQ(SheetCellText(pages.yuansu[0], to), lesson);
    EXPECT_EQ(SheetCellText(pages.yuansu[0], from), QString());

    ASSERT_TRUE(doc_.DeleteBanjiInfo(1, doc_.current.tables.BanjiInfo.GetById(banji)));
    QApplication::processEvents();
    ASSERT_EQ(pages.yuansu.size(), 2);
    EXPECT_EQ(pages.yuansu[0].owner_id, second);
    EXPECT_EQ(pages.yuansu[1].owner_id, teacher);
    EXPECT_EQ(Navigation().count, Q(" / 2"));
}

// The sheets follow each kind of change the workbench listens to, announced alone: the change is made
// on a copy of the timetable, which then takes the place of the workbench's own without a hint, and only
// the change's own hint is announced, so a kind the workbench did not listen to would leave its sheet as
// it was. On the sheets: a class with a placed lesson in a room, the lesson's teacher and the room.
TEST_F(PrintWorkbenchTest, SheetsFollowEachKindOfChangeAnnouncedAlone) {
    CCourseDoc original;
    original.CopyFrom(doc_);
    jgJiaoshiInfo kind;
    kind.id = Q("901");
    kind.quancheng = kind.Jiancheng = Q("测试教室");
    kind.num = 1;
    original.AddJiaoshiInfo(kind, 0);
    jgJiaoshiBanjiInfo room;
    room.id = Q("901001");
    room.jiaoshi = kind.id;
    room.quancheng = room.Jiancheng = Q("实验楼101");
    room.num = 60;
    original.AddJiaoshiBanjiInfo(room, 0);
    jgCourseAll lesson;
    const CourseAllSet& lessons = original.current.CourseAll;
    for (int i = 0; i < lessons.Count() && lesson.id.isEmpty(); ++i) {
        const jgCourseAll l = lessons.GetAtInIdOrder(i);
        if (l.type == LessonKind::kOrdinary && !l.teacher.isEmpty() && l.ts.Code() != 0) lesson = l;
    }
    ASSERT_FALSE(lesson.id.isEmpty());
    lesson.JiaoshiBanji = room.id;
    ASSERT_TRUE(original.ModifyCourse(lesson, 0));
    // A cell of the school where the lesson's class has no lesson.
    QSet<int32_t> busy;
    for (int i = 0; i < lessons.Count(); ++i) {
        const jgCourseAll l = lessons.GetAtInIdOrder(i);
        if (l.banji == lesson.banji) busy.insert(l.ts.Code());
    }
    Timeslice free;
    for (const Timeslice& ts : original.current.SchoolInfo.timeslice_info.Items()) {
        if (!busy.contains(ts.Code())) free = ts;
    }
    ASSERT_NE(free.Code(), 0);
    const DocTables& t = original.current.tables;
    const jgBanjiInfo banji = t.BanjiInfo.GetById(lesson.banji);
    const jgTeacherInfo teacher = t.TeacherInfo.GetById(lesson.teacher);
    const jgSubjectInfo subject = t.SubjectInfo.GetById(lesson.subject);
    const QString cell = subject.quancheng + teacher.quancheng + Q("[实验楼101]");

    using Sheets = QList<print_course_yuansu>;
    const auto owners = [](const Sheets& sheets) {
        QStringList ids;
        for (const print_course_yuansu& e : sheets) ids << e.owner_id;
        return ids;
    };
    const struct {
        const char* name;
        int hint;
        std::function<void(CCourseDoc&)> change;
        std::function<void(const Sheets&)> expect;  // sheets of the class, the teacher and the room
    } rows[] = {
        {"lesson added", kHintCoursesAdded,
         [&](CCourseDoc& d) {
             jgCourseAll more = lesson;
             more.id.clear();
             more.ts = free;
             ASSERT_TRUE(d.AddCourse(0, 1, more));
         },
         [&](const Sheets& s) {
             EXPECT_EQ(SheetCellText(s[0], free), cell);
             EXPECT_EQ(SheetCellText(s[0], lesson.ts), cell);
         }},
        {"lesson deleted", kHintCoursesDeleted,
         [&](CCourseDoc& d) { ASSERT_TRUE(d.DeleteCourse(0, 1, lesson)); },
         [&](const Sheets& s) { EXPECT_EQ(SheetCellText(s[0], lesson.ts), QString()); }},
        {"lesson moved", kHintCoursesModified,
         [&](CCourseDoc& d) {
             jgCourseAll moved = lesson;
             moved.ts = free;
             ASSERT_TRUE(d.ModifyCourse(moved, 0));
         },
         [&](const Sheets& s) {
             EXPECT_EQ(SheetCellText(s[0], free), cell);
             EXPECT_EQ(SheetCellText(s[0], lesson.ts), QString());
         }},
        {"subject renamed", kHintSubjectModified,
         [&](CCourseDoc& d) {
             jgSubjectInfo renamed = subject;
             renamed.quancheng = Q("改名学科");
             ASSERT_TRUE(d.ModifySubjectInfo(0, renamed));
         },
         [&](const Sheets& s) {
             EXPECT_EQ(SheetCellText(s[0], lesson.ts), Q("改名学科") + teacher.quancheng + Q("[实验楼101]"));
         }},
        {"subject deleted", kHintSubjectDeleted,
         [&](CCourseDoc& d) { ASSERT_TRUE(d.DeleteSubjectInfo(0, subject)); },
         [&](const Sheets& s) { EXPECT_EQ(SheetCellText(s[0], lesson.ts), QString()); }},
        {"class renamed", kHintClassModified,
         [&](CCourseDoc& d) {
             jgBanjiInfo renamed = banji;
             renamed.quancheng = Q("改名班级");
             ASSERT_TRUE(d.ModifyBanjiInfo(0, renamed));
         },
         [&](const Sheets& s) {
             EXPECT_TRUE(s[0].futitle.text1.endsWith(Q("改名班级"))) << s[0].futitle.text1.toStdString();
         }},
        {"class deleted", kHintClassDeleted, [&](CCourseDoc& d) { ASSERT_TRUE(d.DeleteBanjiInfo(0, banji)); },
         [&](const Sheets& s) {
             EXPECT_EQ(owners(s), QStringList({teacher.id, room.id}));
         }},
        {"teacher renamed", kHintTeacherModified,
         [&](CCourseDoc& d) {
             jgTeacherInfo renamed = teacher;
             renamed.quancheng = Q("改名教师");
             ASSERT_TRUE(d.ModifyTeacherInfo(renamed, 0));
         },
         [&](const Sheets& s) {
             EXPECT_TRUE(s[1].futitle.text1.endsWith(Q("改名教师"))) << s[1].futitle.text1.toStdString();
             EXPECT_EQ(SheetCellText(s[0], lesson.ts), subject.quancheng + Q("改名教师[实验楼101]"));
         }},
        {"teacher deleted", kHintTeacherDeleted,
         [&](CCourseDoc& d) { ASSERT_TRUE(d.DeleteTeacherInfo(0, teacher)); },
         [&](const Sheets& s) {
             EXPECT_EQ(owners(s), QStringList({banji.id, room.id}));
         }},
        {"room renamed", kHintRoomModified,
         [&](CCourseDoc& d) {
             jgJiaoshiBanjiInfo renamed = room;
             renamed.quancheng = renamed.Jiancheng = Q("改名教室");
             ASSERT_TRUE(d.ModifyJiaoshiBanjiInfo(renamed, 0));
         },
         [&](const Sheets& s) {
             EXPECT_TRUE(s[2].futitle.text1.endsWith(Q("改名教室"))) << s[2].futitle.text1.toStdString();
             EXPECT_EQ(SheetCellText(s[0], lesson.ts),
                       subject.quancheng + teacher.quancheng + Q("[改名教室]"));
         }},
        {"room deleted", kHintRoomDeleted,
         [&](CCourseDoc& d) { ASSERT_TRUE(d.DeleteJiaoshiBanjiInfo(room, 0)); },
         [&](const Sheets& s) {
             EXPECT_EQ(owners(s), QStringList({banji.id, teacher.id}));
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        doc_.CopyFrom(original);
        CPrintCourseView view(doc_, &prompt_);
        view.resize(1600, 900);
        view.InitialUpdate();
        for (const auto& [list, id, add] : {std::tuple{"class_list", banji.id, "add_class"},
                                            std::tuple{"teacher_list", teacher.id, "add_teacher"},
                                            std::tuple{"room_list", room.id, "add_room"}}) {
            auto* items = view.findChild<QListWidget*>(QString::fromLatin1(list));
            ASSERT_NE(items, nullptr);
            items->clearSelection();
            for (int r = 0; r < items->count(); ++r) {
                if (items->item(r)->data(Qt::UserRole).toString() != id) continue;
                items->item(r)->setSelected(true);
                items->setCurrentRow(r, QItemSelectionModel::Select);
            }
            QTest::mouseClick(view.findChild<QPushButton*>(QString::fromLatin1(add)), Qt::LeftButton);
        }
        const Sheets& sheets = view.PageModel().yuansu;
        ASSERT_EQ(owners(sheets), QStringList({banji.id, teacher.id, room.id}));
        ASSERT_EQ(SheetCellText(sheets[0], lesson.ts), cell);

        CCourseDoc changed;
        changed.CopyFrom(doc_);
        row.change(changed);
        doc_.CopyFrom(changed);
        doc_.UpdateAllViews(row.hint);
        QApplication::processEvents();
        row.expect(sheets);
    }
}

// The workbench opens without a message whether a default printer exists or not (printing asks for a
// printer when there is none), with the page set-up of the settings file.
TEST_F(PrintWorkbenchTest, OpensSilentlyWithItsPageSetup) {
    PageSetup page;
    page.type = PageSetup::kPaperA3;
    page.width = 297.0;
    page.height = 420.0;
    page.direction = PageSetup::kPortrait;
    ASSERT_TRUE(page.SaveToIni(kPrintPageSection, home_.filePath(Q("course.ini"))));
    ScriptedPrompt prompt;
    CPrintCourseView view(doc_, &prompt);
    view.resize(1366, 768);
    view.InitialUpdate();
    EXPECT_TRUE(prompt.Calls().empty()) << prompt.Calls().front().text.toStdString();
    EXPECT_EQ(view.PageModel().page.type, PageSetup::kPaperA3);
    EXPECT_EQ(view.PageModel().page.direction, PageSetup::kPortrait);
}

TEST_F(PrintWorkbenchTest, TeacherFilterByInitialsOrName) {
    auto* group = view_->findChildren<QComboBox*>().value(0);
    for (QComboBox* c : view_->findChildren<QComboBox*>()) {
        if (c->isEditable()) group = c;
    }
    auto* teachers = Find<QListWidget>("teacher_list");
    const int all = teachers->count();
    ASSERT_GT(all, 3);
    const QString first = teachers->item(0)->text();
    const QString initials = StringToInitials(first).toLower();
    group->setEditText(initials.left(2));
    const int byInitials = teachers->count();
    EXPECT_GE(byInitials, 1);
    EXPECT_LT(byInitials, all);
    for (int i = 0; i < teachers->count(); ++i) {
        EXPECT_EQ(StringToInitials(teachers->item(i)->text()).left(2).toLower(), initials.left(2));
    }
    group->setEditText(initials.left(2).toUpper());
    EXPECT_EQ(teachers->count(), 0);  // upper case matches initials in no case
    group->setEditText(first);
    EXPECT_GE(teachers->count(), 1);
    EXPECT_EQ(teachers->item(0)->text(), first);
}

// The grade, group and room-category filters list "全部", then their records in the reverse of the
// pinyin order.
TEST_F(PrintWorkbenchTest, FilterCombosListTheReversePinyinOrderAfterAll) {
    const DocTables& t = doc_.current.tables;
    QStringList grades{Q("全部")}, groups{Q("全部")}, categories{Q("全部")};
    for (int i = 0; i < t.GradeInfo.Count(); ++i) grades.insert(1, t.GradeInfo.GetByPinyinAt(i).quancheng);
    for (int i = 0; i < t.JiaoyanzuInfo.Count(); ++i)
        groups.insert(1, t.JiaoyanzuInfo.GetByPinyinAt(i).quancheng);
    for (int i = 0; i < t.JiaoshiInfo.Count(); ++i)
        categories.insert(1, t.JiaoshiInfo.GetByPinyinAt(i).quancheng);
    ASSERT_GT(groups.size(), 2);
    QList<QStringList> shown;
    for (QComboBox* combo : view_->findChildren<QComboBox*>()) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
        shown << texts;
    }
    EXPECT_EQ(shown.count(grades), 2);  // the class list's and the teacher list's
    EXPECT_EQ(shown.count(groups), 1);
    EXPECT_EQ(shown.count(categories), 1);
}

TEST_F(PrintWorkbenchTest, PreviewModesAndScreenshots) {
    SelectRows("class_list", {0});
    Click("add_class");
    SelectRows("teacher_list", {0});
    Click("add_teacher");
    Click("last");
    view_->show();
    QApplication::processEvents();
    Shot(*view_, "print_workbench.png");
    Find<QCheckBox>("show_excel")->setChecked(true);
    EXPECT_FALSE(Find<QPushButton>("first")->isEnabled());
    SelectRows("class_list", {0});
    EXPECT_FALSE(view_->Preview().course_doc.futitle.text1.isEmpty());
    QApplication::processEvents();
    Shot(*view_, "print_workbench_excel.png");
    Find<QCheckBox>("show_excel")->setChecked(false);
    EXPECT_TRUE(Find<QPushButton>("first")->isEnabled());

    PrintCoursePanel* printPanel = nullptr;
    PrintCoursePanel* setPanel = nullptr;
    for (PrintCoursePanel* p : view_->findChildren<PrintCoursePanel*>()) {
        (p->Panel() == PrintCoursePanel::kPrintPanel ? printPanel : setPanel) = p;
    }
    ASSERT_TRUE(printPanel && setPanel);
    Click("show_print");
    Click("show_settings");
    EXPECT_TRUE(printPanel->isVisible());
    printPanel->close();
    EXPECT_FALSE(printPanel->isVisible());
    printPanel->show();
    QWidget both;
    auto* layout = new QHBoxLayout(&both);
    printPanel->setParent(&both, Qt::Widget);
    setPanel->setParent(&both, Qt::Widget);
    layout->addWidget(printPanel);
    layout->addWidget(setPanel);
    printPanel->show();
    setPanel->show();
    Shot(both, "print_panels.png");
    printPanel->setParent(nullptr);
    setPanel->setParent(nullptr);
    delete printPanel;
    delete setPanel;
}

// The export panel: shown by "导出课表", its buttons run the exports over the workbench's lists, sheets and
// options; the folder exports ask for their folder first and do nothing when it is cancelled.
// Each small panel is wide enough for its whole title beside a title bar's icon and buttons, which a
// window manager would otherwise cut to "设…".
TEST_F(PrintWorkbenchTest, PanelsHoldTheirWholeTitles) {
    const QList<PrintCoursePanel*> panels = view_->findChildren<PrintCoursePanel*>();
    ASSERT_EQ(panels.size(), 3);
    for (PrintCoursePanel* panel : panels) {
        panel->show();
        QApplication::processEvents();
        QFont bold = panel->font();
        bold.setBold(true);
        const int title = QFontMetrics(bold).horizontalAdvance(panel->windowTitle());
        EXPECT_GE(panel->width(), title + 100) << panel->windowTitle().toStdString();
        panel->hide();
    }
}

// Opening the workbench on a timetable without printed rows builds them, which is no change of the
// user's: the timetable stays unmodified (quitting and closing ask nothing) and its baseline holds the
// same rows.
TEST_F(PrintWorkbenchTest, OpeningOnAnUnchangedTimetableLeavesItUnmodified) {
    CCourseDoc doc;
    doc.CopyFrom(*sample_);
    doc.MutableCurrent().tables.print_course_hang = PrintCourseHangTable();
    doc.CopyWorkingToReference();
    doc.SetOpen(true);
    ASSERT_FALSE(doc.IsModified());
    {
        CPrintCourseView view(doc, &prompt_);
        view.InitialUpdate();
        QCoreApplication::processEvents();  // whatever the opening queued
        EXPECT_GT(doc.current.tables.print_course_hang.Count(), 0);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(doc.saved.tables.print_course_hang == doc.current.tables.print_course_hang);
    }
    EXPECT_TRUE(CloseCourseFile(doc, prompt_));
    EXPECT_TRUE(prompt_.Calls().empty());
}

// The hint beside "导出所有课表到网页" says what it does: it takes every timetable, not the sheets'.
TEST_F(PrintWorkbenchTest, TheWebExportHintSaysItExportsEveryTimetable) {
    const auto* hint = view_->ExportPanel().findChild<QLabel*>(Q("html_hint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), Q("将导出所有班级、教师和场地的课表"));
}

TEST_F(PrintWorkbenchTest, ExportPanelRunsTheExports) {
    QTemporaryDir out;
    QString folder;
    view_->SetFolderChooser([&folder] { return folder; });
    PrintCoursePanel& panel = view_->ExportPanel();
    Click("show_export");
    EXPECT_TRUE(panel.isVisible());
    const auto press = [&panel](int code) {
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("panel_%1").arg(code)),
                          Qt::LeftButton);
    };
    const QDir exports(home_.filePath(Q("exports")));
    const auto exported = [&exports](const char* title) {
        return exports.entryList({Q(title) + Q("-*.xlsx")}, QDir::Files).size();
    };

    SelectRows("class_list", {0, 1});
    Click("add_class");
    ASSERT_EQ(view_->PageModel().yuansu.size(), 2);
    // Cancelled: nothing is written.
    press(PrintCoursePanel::kExportHtml);
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    // The page of every timetable the contents page lists, whatever the sheets hold, and the contents page.
    folder = out.filePath(Q("web"));
    press(PrintCoursePanel::kExportHtml);
    EXPECT_TRUE(QFileInfo::exists(folder + Q("/contents.html")));
    const DocTables& t = doc_.current.tables;
    EXPECT_EQ(QDir(folder + Q("/banji")).entryList(QDir::Files).size(), t.BanjiInfo.Count());
    EXPECT_EQ(QDir(folder + Q("/teacher")).entryList(QDir::Files).size(), t.TeacherInfo.Count());
    EXPECT_EQ(QDir(folder + Q("/jiaoshi")).entryList(QDir::Files).size(), t.JiaoshiBanjiInfo.Count());
    // The tests' opener opens nothing: the user is told where the pages are.
    EXPECT_EQ(prompt_.Texts().back(), Q("导出的文件已保存在:\n") + folder);

    // One file per timetable of every list entry with lessons.
    folder = out.filePath(Q("files"));
    press(PrintCoursePanel::kExportFiles);
    EXPECT_EQ(QDir(folder + Q("/班级")).entryList(QDir::Files).size(),
              Find<QListWidget>("class_list")->count());
    EXPECT_FALSE(QDir(folder + Q("/教师")).entryList(QDir::Files).isEmpty());

    // The selected classes into one workbook, saved under "exports".
    press(PrintCoursePanel::kExportClasses);
    EXPECT_EQ(exported("班级课表"), 1);
    EXPECT_TRUE(prompt_.Texts().back().startsWith(Q("导出的文件已保存为:\n") + exports.path()));

    // The master-table buttons send the boxes' states; the teacher master takes the teacher list.
    panel.findChild<QCheckBox*>(Q("teacher_names"))->setChecked(false);
    panel.findChild<QCheckBox*>(Q("short_names"))->setChecked(true);
    press(PrintCoursePanel::kExportTeacherMaster);
    EXPECT_EQ(panel.teacher_names, 0);
    EXPECT_EQ(panel.short_names, 1);
    EXPECT_EQ(exported("教师总表"), 1);
    press(PrintCoursePanel::kExportMasterAcross);
    press(PrintCoursePanel::kExportMasterDown);
    press(PrintCoursePanel::kExportAffairsLog);
    EXPECT_EQ(exported("班级横向总表") + exported("班级竖向总表") + exported("校务日志"), 3);

    // Enter on the button last used hides the panel and exports nothing again.
    auto* last =
        panel.findChild<QPushButton*>(QStringLiteral("panel_%1").arg(PrintCoursePanel::kExportAffairsLog));
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Return);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(exported("校务日志"), 1);
    Click("show_export");
    EXPECT_TRUE(panel.isVisible());

    panel.close();
    EXPECT_FALSE(panel.isVisible());
    Click("show_export");
    EXPECT_FALSE(panel.findChild<QCheckBox*>(Q("teacher_names"))->isChecked());
    panel.resize(panel.sizeHint());
    QApplication::processEvents();
    Shot(panel, "print_workbench_export.png");
}

class ScriptedChooser : public CourseFileChooser {
  public:
    std::optional<QString> answer;
    std::optional<QString> Choose(const CourseFileRequest&) override { return answer; }
};

TEST_F(PrintWorkbenchTest, TableParameterDialogRefusesAndKeepsTypedValues) {
    jgPrintCanshu canshu;
    ScriptedChooser chooser;
    CSetCourseBiaoDayingInfo dialog(doc_, canshu, OleDate::FromDate(2026, 9, 1), nullptr, &prompt_, &chooser);
    dialog.findChild<QLineEdit*>(Q("bili_1"))->setText(Q("1.01"));
    dialog.accept();
    EXPECT_EQ(prompt_.Texts().back(), Q("主标题高度比例系数超出范围了,范围值应为:0.0——1.0 "));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.findChild<QLineEdit*>(Q("bili_1"))->setText(Q("x"));
    dialog.accept();
    EXPECT_EQ(prompt_.Texts().back(), Q("请输入一个数字。"));
    dialog.findChild<QLineEdit*>(Q("bili_1"))->setText(Q("1.0"));

    // Choosing a logo keeps what was typed; a missing file is refused by name.
    dialog.findChild<QLineEdit*>(Q("zhutitleHeight"))->setText(Q("1.5"));
    chooser.answer = home_.filePath(Q("none.png"));
    dialog.ChooseLogo();
    EXPECT_EQ(prompt_.Texts().back(), *chooser.answer + Q(" 不存在!"));
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString logoPath = home_.filePath(Q("logo.png"));
    logo.save(logoPath);
    chooser.answer = logoPath;
    dialog.ChooseLogo();
    EXPECT_EQ(dialog.findChild<QLineEdit*>(Q("zhutitleHeight"))->text(), Q("1.5"));
    EXPECT_EQ(dialog.findChild<QLineEdit*>(Q("logo"))->text(), logoPath);
    dialog.findChild<QCheckBox*>(Q("custom_size"))->setChecked(true);
    EXPECT_TRUE(dialog.findChild<QLineEdit*>(Q("width"))->isEnabled());
    EXPECT_FALSE(dialog.findChild<QLineEdit*>(Q("page_size"))->isEnabled());
    dialog.resize(900, 700);
    Shot(dialog, "print_table_params.png");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Parameters().zhutitleHeight, 1.5);
    EXPECT_EQ(dialog.Parameters().is_wh_auto, 0);
    EXPECT_EQ(dialog.Parameters().riqi_text, Q("执行日期：2026年09月01日"));
    EXPECT_FALSE(dialog.Parameters().logo.IsEmpty());
}

// The numbers open in the format their arrows write: two decimals, before and after a step.
TEST_F(PrintWorkbenchTest, TableParameterNumbersOpenInTheFormatOfTheirSteps) {
    jgPrintCanshu canshu;
    canshu.wubieWidth = 0.29;
    canshu.jianju_row = 12.5;
    CSetCourseBiaoDayingInfo dialog(doc_, canshu, OleDate::FromDate(2026, 9, 1), nullptr, &prompt_);
    struct Case {
        const char* field;
        const char* opened;
        const char* stepped;
    } const cases[] = {
        {"zhutitleHeight", "0.80", "0.90"}, {"wubieWidth", "0.29", "0.39"}, {"line_width", "1.00", "1.10"},
        {"bili_3", "0.50", "0.60"},         {"width", "257.00", "258.00"},  {"jianju_row", "12.50", "13.50"},
    };
    for (const Case& c : cases) {
        auto* edit = dialog.findChild<QLineEdit*>(Q(c.field));
        ASSERT_NE(edit, nullptr) << c.field;
        EXPECT_EQ(edit->text(), Q(c.opened)) << c.field;
        dialog.findChild<CZovSpinCtrl*>(Q(c.field) + Q("_arrows"))->stepBy(1);
        EXPECT_EQ(edit->text(), Q(c.stepped)) << c.field;
    }
}

// The dialog fits a laptop screen (1366 x 768 or 1280 x 800, less the task bar and the title bar): its
// fields scroll in the body and every one of them can be brought into view, OK and Cancel stay below.
TEST_F(PrintWorkbenchTest, TableParameterDialogFitsASmallScreenWithEveryControlReachable) {
    CSetCourseBiaoDayingInfo dialog(doc_, jgPrintCanshu(), OleDate::FromDate(2026, 9, 1), nullptr, &prompt_);
    // It opens within the screen it is on (the test's screen is a small one).
    const QSize opened = dialog.size();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_LE(opened.width(), screen.width());
    EXPECT_LE(opened.height(), screen.height());
    EXPECT_LE(dialog.minimumSizeHint().width(), 1280);
    EXPECT_LE(dialog.minimumSizeHint().height(), 768 - 64);
    dialog.show();
    dialog.resize(dialog.minimumSizeHint().width(), 600);
    QApplication::processEvents();
    auto* body = dialog.findChild<QScrollArea*>(Q("body"));
    ASSERT_NE(body, nullptr);
    const QRect seen = body->viewport()->rect();
    int controls = 0;
    for (QWidget* w : body->widget()->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractButton*>(w) &&
            !qobject_cast<QPlainTextEdit*>(w) && !qobject_cast<QDateEdit*>(w))
            continue;
        if (!w->isVisibleTo(&dialog)) continue;
        ++controls;
        // Scrolled to its top, the whole control is in view.
        body->verticalScrollBar()->setValue(w->mapTo(body->widget(), QPoint(0, 0)).y());
        const QRect at(w->mapTo(body->viewport(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(seen.contains(at))
            << w->objectName().toStdString() << " " << w->metaObject()->className();
    }
    EXPECT_GT(controls, 30);
    // OK and Cancel stand below the body, in view however far it scrolled.
    const QList<QPushButton*> below = dialog.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(below.size(), 2);
    for (QPushButton* b : below) {
        EXPECT_TRUE(dialog.rect().contains(QRect(b->mapTo(&dialog, QPoint(0, 0)), b->size())))
            << b->text().toStdString();
    }
    body->verticalScrollBar()->setValue(0);
    Shot(dialog, "print_table_params_small_screen.png");
}

// The arrows of the relative sizes, shares and line widths step by a tenth within their ranges, those of
// the millimetre fields by one; the number per sheet steps a whole number from 1 to 10.
TEST_F(PrintWorkbenchTest, TableParameterArrowsStepWithinTheirRanges) {
    CSetCourseBiaoDayingInfo dialog(doc_, jgPrintCanshu(), OleDate::FromDate(2026, 9, 1), nullptr, &prompt_);
    struct Case {
        const char* field;
        const char* typed;
        int steps;  // positive: up
        const char* shown;
    } cases[] = {
        {"zhutitleHeight", "1.0", 1, "1.10"}, {"zhutitleHeight", "1.95", 1, "2.00"},
        {"wubieWidth", "0.05", -1, "0.00"},   {"beizhu_height", "2.95", 1, "3.00"},
        {"line_width", "1.0", -1, "1.00"},    {"line_biankuang_width", "9.95", 1, "10.00"},
        {"bili_1", "0.95", 1, "1.00"},        {"bili_3", "0.5", -2, "0.30"},
        {"width", "100", 1, "101.00"},        {"jianju_col", "0.5", -1, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto* arrows = dialog.findChild<CZovSpinCtrl*>(Q(c.field) + Q("_arrows"));
        ASSERT_NE(arrows, nullptr);
        dialog.findChild<QLineEdit*>(Q(c.field))->setText(Q(c.typed));
        arrows->stepBy(c.steps);
        EXPECT_EQ(dialog.findChild<QLineEdit*>(Q(c.field))->text(), Q(c.shown));
    }
    auto* perSheet = dialog.findChild<QLineEdit*>(Q("page_size"));
    auto* perSheetArrows = dialog.findChild<QSpinBox*>(Q("page_size_arrows"));
    ASSERT_NE(perSheetArrows, nullptr);
    const std::tuple<const char*, int, const char*> steps[] = {
        {"4", 1, "5"}, {"10", 1, "10"}, {"1", -1, "1"}};
    for (const auto& [typed, step, shown] : steps) {
        perSheet->setText(Q(typed));
        perSheetArrows->stepBy(step);
        EXPECT_EQ(perSheet->text(), Q(shown)) << typed;
    }
}

// Runs the workbench's "设置课程表显示参数" and hands the open dialog to `act` (which ends it).
void RunTableParameters(PrintCoursePanel& settings,
                        const std::function<void(CSetCourseBiaoDayingInfo&)>& act) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CSetCourseBiaoDayingInfo*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        act(*dialog);
    });
    QTest::mouseClick(
        settings.findChild<QPushButton*>(QStringLiteral("panel_%1").arg(PrintCoursePanel::kTableParameters)),
        Qt::LeftButton);
    EXPECT_TRUE(seen);
}

// One title and one date line for sheets, preview and workbooks: the term start at opening, then what
// the dialog sets; the dialog opens showing what is in force, and OK without a change keeps it.
TEST_F(PrintWorkbenchTest, TitleAndDateLineInForce) {
    SelectRows("class_list", {0});
    Click("add_class");
    PrintCoursePanel* settings = nullptr;
    for (PrintCoursePanel* p : view_->findChildren<PrintCoursePanel*>())
        if (p->Panel() == PrintCoursePanel::kSettingsPanel) settings = p;
    ASSERT_NE(settings, nullptr);
    const jgSchoolInfo& school = doc_.current.SchoolInfo;
    const QString startLine = ExecutionDateLine(school.Kaixueriqi);
    ASSERT_FALSE(startLine.isEmpty());
    const auto inForce = [this](const QString& title, const QString& line) {
        const CPrintCourseDoc& single = view_->Preview().course_doc;
        const print_course_yuansu& sheet = view_->PageModel().yuansu.first();
        EXPECT_EQ(single.zhutitle.text, title);
        EXPECT_EQ(sheet.zhutitle.text, title);
        EXPECT_EQ(single.futitle.date_text, line);
        EXPECT_EQ(sheet.futitle.date_text, line);
    };
    inForce(school.SchoolName + school.CourseName, startLine);

    RunTableParameters(*settings, [&](CSetCourseBiaoDayingInfo& dialog) {
        EXPECT_EQ(dialog.findChild<QDateEdit*>()->date(), school.Kaixueriqi.ToDate());
        EXPECT_EQ(dialog.findChild<QLineEdit*>(Q("term"))->text(), school.CourseName);
        dialog.accept();
    });
    inForce(school.SchoolName + school.CourseName, startLine);

    RunTableParameters(*settings, [&](CSetCourseBiaoDayingInfo& dialog) {
        dialog.findChild<QDateEdit*>()->setDate(QDate(2027, 2, 20));
        dialog.findChild<QLineEdit*>(Q("term"))->setText(Q("第二学期"));
        dialog.accept();
    });
    inForce(school.SchoolName + Q("第二学期"), Q("执行日期：2027年02月20日"));
    RunTableParameters(*settings, [&](CSetCourseBiaoDayingInfo& dialog) {
        EXPECT_EQ(dialog.findChild<QDateEdit*>()->date(), QDate(2027, 2, 20));
        EXPECT_EQ(dialog.findChild<QLineEdit*>(Q("term"))->text(), Q("第二学期"));
        dialog.reject();
    });
}

// "设置备注" hands its line breaks back as CR LF: a two-line remark comes back as two lines after it was
// stored and the dialog opened again.
TEST_F(PrintWorkbenchTest, TwoLineRemarkRoundTrips) {
    const QString ini = home_.filePath(Q("course.ini"));
    jgPrintCanshu canshu;
    {
        CSetCourseBiaoDayingInfo dialog(doc_, canshu, OleDate::FromDate(2026, 9, 1), nullptr, &prompt_);
        dialog.findChild<QPlainTextEdit*>(Q("remark"))->setPlainText(Q("第一行\n第二行"));
        dialog.accept();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Parameters().beizhu_text, Q("第一行\r\n第二行"));
        ASSERT_TRUE(dialog.Parameters().SaveToIni(ini, jgPrintCanshu::kSection));
    }
    jgPrintCanshu back;
    back.LoadFromIni(ini, jgPrintCanshu::kSection);
    CSetCourseBiaoDayingInfo again(doc_, back, OleDate::FromDate(2026, 9, 1), nullptr, &prompt_);
    const auto* remark = again.findChild<QPlainTextEdit*>(Q("remark"));
    EXPECT_EQ(remark->document()->blockCount(), 2);
    EXPECT_EQ(remark->toPlainText(), Q("第一行\n第二行"));
    again.resize(900, 700);
    // The remark stands at the end of the scrolling body.
    QScrollBar* scroll = again.findChild<QScrollArea*>(Q("body"))->verticalScrollBar();
    scroll->setValue(scroll->maximum());
    Shot(again, "print_table_params_remark.png");
    again.accept();
    EXPECT_EQ(again.Parameters().beizhu_text, Q("第一行\r\n第二行"));
}

// The remark is capped where it is set and where it is read: a longer one typed is refused at OK (the
// dialog stays open with what was typed); a longer remark file opens the workbench with the message that
// it was cut, and the sheets carry the cut remark.
TEST_F(PrintWorkbenchTest, ARemarkLongerThanTheLongestIsRefusedOrCut) {
    const int max = jgPrintCanshu::kMaxRemarkLength;
    jgPrintCanshu canshu;
    CSetCourseBiaoDayingInfo dialog(doc_, canshu, OleDate::FromDate(2026, 9, 1), nullptr, &prompt_);
    auto* remark = dialog.findChild<QPlainTextEdit*>(Q("remark"));
    remark->setPlainText(QString(max, u'注') + u'\n');
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompt_.Texts().back(),
              Q("备注不能超过2000个字符(换行算一个字符),现在有2001个字符,请删减后再确定。"));
    EXPECT_EQ(remark->toPlainText().size(), max + 1);
    remark->setPlainText(QString(max, u'注'));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    QFile file(home_.filePath(Q("biao_beizhu.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3 * max, 'x'));
    file.close();
    ScriptedPrompt prompt;
    CPrintCourseView view(doc_, &prompt);
    view.InitialUpdate();
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0],
              Q("备注文件") + file.fileName() + Q("超过2000个字符,只读入了前2000个字符。"));
    EXPECT_EQ(view.PageModel().canshu.beizhu_text, QString(max, u'x'));
}

}  // namespace
}  // namespace quorvan
