#pragma once
// The scheduling dialog "电脑自动排课": the classes to schedule in a tree by grade, the run options, a
// log box with the progress and the final report, and the commands start, stop, save this result, save
// the best result, delete the selected classes' lessons, view the result and tick all classes. The
// decisions are the PaikeSession's; this window binds its controls (object names "id<control id>") to
// it. A 200 ms timer on the window's thread shows the progress; no other thread touches the window.
//
// Run it with `CPaikeDlg dlg(doc, prompt, parent); dlg.exec();`. Enter and Escape do nothing; closing
// goes through the running refusal and the unsaved-result question.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "controls/zov_dialog.h"
#include "scheduler/paike_session.h"

class QPlainTextEdit;
class QScrollBar;
class QTimer;
class QTreeWidgetItem;

namespace quorvan {

class CCourseDoc;
class Prompt;
class zov_tree_ctrl;

// Shows a result timetable modally over the parent.
using PaikeResultViewer = std::function<void(QWidget* parent, const CCourseDoc& doc)>;

// The stretching part of the layout for a client area and scroll position: below 640 × 480 the
// content keeps that size and the scroll bars get the rest as their range.
struct PaikeSizing {
    int hRange = 0;  // horizontal scroll range above 0 when the client is narrower than 640
    int vRange = 0;  // vertical scroll range above 0 when the client is lower than 480
    int right = 0;   // the layout's right edge in client coordinates
    int bottom = 0;  // the layout's bottom edge in client coordinates
};
PaikeSizing PaikeSizingFor(QSize client, QPoint scroll);

class CPaikeDlg : public CZovDialog {
    Q_OBJECT

  public:
    CPaikeDlg(CCourseDoc& doc, Prompt& prompt, QWidget* parent = nullptr);
    ~CPaikeDlg() override;

    // The result viewer of button 1063; the button is disabled until one is given.
    void SetResultViewer(PaikeResultViewer viewer);

    PaikeSession& Session() { return *session_; }
    // The text of the log box as last set (line ends "\r\n").
    const QString& LogText() const { return log_text; }
    // Whether the progress timer still runs: from Start until the final report is shown.
    bool Monitoring() const;

    // The commands, as their buttons run them.
    void OnStart();
    void OnStop();
    void OnSaveResult();
    void OnSaveBest();
    void OnDeleteCourses();
    void OnViewResult();
    void OnSelectAll();

    // The ids of the ticked classes, grade by grade in tree order.
    QList<QString> CheckedClassIds() const;

  public Q_SLOTS:
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildControls();
    void FillBanjiTree();
    void ShowDefaults();
    void SetLogText(const QString& text);
    void OnTreeItemChanged(QTreeWidgetItem* item);
    void OnTick();
    void OnSize();

    std::unique_ptr<PaikeSession> session_;
    int select_all_state = 1;
    QString log_text;
    PaikeResultViewer viewer_;

    zov_tree_ctrl* banji_tree = nullptr;
    QPlainTextEdit* log_edit = nullptr;
    QTimer* monitor_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    bool fillingTree_ = false;
    // Every control's rectangle in content coordinates (scroll position 0), by id.
    std::map<int, QRect> content_;
};

}  // namespace quorvan
