#pragma once
// The class tree with check boxes of the subject constraint forms: every grade in id order with its
// classes (short names, in alphabetical order among their siblings), the select-all toggle, a click
// on a grade's box that gives its classes the opposite of the grade's state, and the ticked classes
// read back by id. Items hold ids; a ticked class whose record has gone is passed over.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace quorvan {

class CCourseDoc;

struct ClassTreeClass {
    QString id;
    QString text;
    bool checked = false;
};

struct ClassTreeGrade {
    QString id;
    QString text;
    bool checked = false;
    QList<ClassTreeClass> classes;
};

class ConstraintClassTree {
  public:
    // Rebuilds the tree with the classes `listed` accepts; no box ticked afterwards.
    void Fill(const CCourseDoc& doc, const std::function<bool(const QString& banji)>& listed);
    void Clear() { grades_.clear(); }
    const QList<ClassTreeGrade>& Grades() const { return grades_; }

    // The select-all flag: 1 means the next toggle ticks every box.
    int Flag() const { return flag_; }
    void SetFlag(int flag) { flag_ = flag; }
    // Sets every box to the flag, then inverts the flag.
    void ToggleAll();
    // "选中所有班级" while the flag is 1, else "取消所有班级".
    QString ToggleCaption() const;

    // A click on a grade's box: its classes take the opposite of the grade's state, then the grade's
    // box toggles. A click on a class's box toggles it alone. Positions outside the tree change nothing.
    void ClickGrade(int grade);
    void ClickClass(int grade, int index);

    // The ticked classes still present, in id order; the grades' own boxes are not looked at.
    QStringList CheckedClasses(const CCourseDoc& doc) const;

  private:
    QList<ClassTreeGrade> grades_;
    int flag_ = 1;
};

}  // namespace quorvan
