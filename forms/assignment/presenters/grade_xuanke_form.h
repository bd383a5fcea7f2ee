#pragma once
// The class teaching hours form ("班级课时设置") without a window: the grade filter, the class, subject
// and room-kind picks, the entries of the selected classes with the first class's summary, the entries
// of one subject, and the commands (add to several classes, delete, modify with its questions, copy and
// paste between classes). Its sheet exchange writes and reads the class-by-subject matrix, with one
// column per subject ("导出") or three ("导出2": periods, room kind, coefficient). Rows are keyed by the
// entry's class and subject.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "forms/basic/presenters/basic_form.h"
#include "forms/coursekinds/presenters/course_picks.h"
#include "model/grade_xuanke_table.h"
#include "sheet/sheet_model.h"

namespace quorvan {

class CCourseDoc;
class Prompt;

// The key of an entry's row: class id and subject id.
QString XuankeRowKey(const QString& banji, const QString& subject);

// What a selected row puts into the periods and coefficient boxes, from the stored entry.
struct XuankeEdits {
    int periods = 0;
    double coefficient = 0.0;
};

class GradeXuankeForm {
  public:
    enum Refresh {
        kEntries = 1,     // both entry lists and the summary
        kGradeCombo = 2,  // the grade filter and with it the class list
        kClassList = 4,
        kSubjectList = 8,  // refilled with an empty filter
        kDropCopied = 16,  // copied entries of deleted subjects leave the copy buffer
        kRoomKindList = 32,
    };
    // The parts refreshed for a hint, in the order above; 0 for a hint the form ignores.
    static int RefreshOn(int hint);

    GradeXuankeForm(CCourseDoc& doc, Prompt& prompt);

    QString Title() const { return QStringLiteral("班级课时设置"); }
    static QList<FormColumn> ClassColumns();
    static QList<FormColumn> SubjectColumns();

    // "全部" (empty key), then the grades in the reverse of their display order.
    QList<PickItem> GradeChoices() const;
    // The classes in id order; with a grade id only those whose grade is exactly that one.
    QList<PickItem> Classes(const QString& grade) const;
    // Subjects passing the typed filter, as "语文[正课]", in the order of their texts.
    QList<PickItem> Subjects(const QString& typed) const;
    QList<PickItem> RoomKinds() const;

    // The entries of the classes, each class in id order and its entries by subject id.
    QList<FormRow> ClassRows(const QStringList& classIds) const;
    // The entries of one subject by class id; with no subject every entry by subject, then class.
    QList<FormRow> SubjectRows(const QString& subject) const;
    // The summary of the first class by id; none without a class (the box keeps its text).
    std::optional<QString> Summary(const QStringList& classIds) const;
    // A click on a column of the class entries: the first click sorts ascending, each further click
    // flips the direction, whichever column is clicked.
    void SortClassRows(QList<FormRow>& rows, int column);
    XuankeEdits EditsOf(const QString& key) const;

    // "增加": `roomKind` empty when none is chosen.
    bool Add(const QStringList& classIds, const QString& subject, const QString& roomKind, int periods,
             double coefficient);
    // "删除", "修改", "复制" on the selected rows (keys, top to bottom).
    bool Delete(const QStringList& keys);
    bool Modify(const QStringList& keys, int periods, const QString& roomKind, double coefficient);
    bool Copy(const QStringList& keys);
    // "粘贴": the copied entries given to the classes that lack them.
    bool Paste(const QStringList& classIds);
    const GradeXuankeTable& Copied() const { return copied_; }
    void DropCopiedOfDeletedSubjects();

    // "导出" (one column per subject) and "导出2" (periods, room kind, coefficient per subject).
    SheetModel ExportSheet(bool triples) const;
    // "导入2" adds missing entries, "导入2(修改)" changes existing ones; the number imported, -1 when the
    // file could not be read.
    int ImportTriples(const QString& path, bool modify);

  private:
    FormRow RowOf(const jgGradeXuanke& entry, bool subjectFirst) const;
    std::optional<jgGradeXuanke> EntryOf(const QString& key) const;
    QList<jgGradeXuanke> EntriesOf(const QStringList& keys) const;
    void Tell(const QString& text, const QString& caption = QString()) const;
    bool Warn(const QString& text) const;

    CCourseDoc& doc_;
    Prompt& prompt_;
    GradeXuankeTable copied_;
    ColumnSorter sorter_;
};

}  // namespace quorvan
