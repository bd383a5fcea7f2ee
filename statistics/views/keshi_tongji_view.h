#pragma once
// "课时统计": the teachers ticked in a tree of research groups, counted between two dates either as
// plain periods or, in the allowance mode (on at opening), by allowance kind with amounts; the
// parameters dialog and the export of the current mode's results. The view keeps no watch on the
// document: its tree shows the teachers as they were when it opened; each count makes the allowance
// list's columns again from the allowance kinds of that moment.

#include <QStringList>

#include "controls/zov_form_view.h"
#include "statistics/presenters/keshi_tongji_calc.h"

class QDateEdit;

namespace quorvan {

class CCourseDoc;
class CZovCheckBox;
class CZovListCtrl;
class Opener;
class Prompt;
class TeacherCheckTree;

class CKeshiTongjiView : public CZovFormView {
    Q_OBJECT

  public:
    explicit CKeshiTongjiView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr);

    void InitialUpdate();

    void OnSetCanshu();
    void OnTongji();
    void OnExport();
    void OnJintieMode(bool on);

    const KeshiTongjiCalc& Calc() const { return calc_; }
    const jgKeshiTongjiCanshu& Canshu() const { return canshu_; }
    TeacherCheckTree* Tree() const { return tree_; }
    // Runs the parameter dialog; replaced by tests. True when it ended with OK, the record then changed.
    std::function<bool(jgKeshiTongjiCanshu&)> runCanshuDialog;

  private:
    void CollectDates();
    void CollectCheckedTeachers();
    void CountAllTeachers();
    void CountAllTeachersJintie();
    // Empties the allowance list and gives it these columns.
    void InsertJintieColumns(const QStringList& headings);

    CCourseDoc& doc_;
    Prompt& prompt_;
    int jintieMode_ = 1;
    TeacherInfoTable selected_;
    jgKeshiTongjiCanshu canshu_;
    KeshiTongjiCalc calc_;
    TeacherCheckTree* tree_ = nullptr;
    QDateEdit* start_ = nullptr;
    QDateEdit* end_ = nullptr;
    CZovCheckBox* mode_ = nullptr;
    CZovListCtrl* periods_ = nullptr;
    CZovListCtrl* jintie_ = nullptr;
};

}  // namespace quorvan
