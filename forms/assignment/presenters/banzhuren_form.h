#pragma once
// The head-teacher form ("班主任设置") without a window: the grade and research-group filters, the class
// and teacher picks, the head-teacher types, the assignments (newest class first) and the commands:
// add (one per class and teacher), modify the allowance periods and type, delete. Its sheet exchange
// writes every class with its head teachers and reads the same layout back, adding or modifying.
// Rows are keyed by class and teacher.

#include <QList>
#include <QString>
#include <QStringList>

#include "forms/basic/presenters/basic_form.h"
#include "forms/coursekinds/presenters/course_picks.h"
#include "model/records.h"
#include "sheet/sheet_model.h"

namespace quorvan {

class CCourseDoc;
class Prompt;

// What a selected row puts into the boxes, from the stored assignment.
struct BanzhurenEdits {
    double periods = 0.0;
    QString type;  // empty: none
};

class BanzhurenForm {
  public:
    enum Refresh {
        kList = 1,
        kClassList = 2,
        kTypeBox = 4,
        kTeacherList = 8,  // with an empty filter
        kFilters = 16,     // the grade and group filters
    };
    static int RefreshOn(int hint);

    BanzhurenForm(CCourseDoc& doc, Prompt& prompt);

    QString Title() const { return QStringLiteral("班主任设置"); }
    static QList<std::pair<const char*, int>> Columns();

    QList<PickItem> GradeChoices() const;
    QList<PickItem> GroupChoices() const;
    QList<PickItem> Classes(const QString& grade) const;
    // Teachers by pinyin; with a group those of the group or its secondary group; with a typed text
    // those whose initials begin with it (blanks dropped, any case).
    QList<PickItem> Teachers(const QString& group, const QString& typed) const;
    // The types in id order.
    QList<PickItem> Types() const;

    QList<FormRow> Rows() const;
    BanzhurenEdits EditsOf(const QString& key) const;

    bool Add(const QString& banji, const QString& teacher, double periods, const QString& type);
    bool Modify(const QStringList& keys, double periods, const QString& type);
    bool Delete(const QStringList& keys);

    SheetModel ExportSheet() const;
    // "导入(增加)" and "导入(修改)": the number taken, -1 when the file could not be read.
    int Import(const QString& path, bool modify);

  private:
    QList<jgBanzhuren> RecordsOf(const QStringList& keys) const;
    void Tell(const QString& text) const;

    CCourseDoc& doc_;
    Prompt& prompt_;
};

}  // namespace quorvan
