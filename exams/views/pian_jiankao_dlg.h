#pragma once
// The invigilation arrangement dialog "编排监考表": the exclusion rule, the two preferences and fast
// mode, a start that asks first, a stop, and a log box that a 100 ms timer fills with the elapsed time
// and progress during the run and with the completion and the log at its end. The run is the session's
// worker thread; the dialog refuses to close while it runs and the session joins it before it goes.

#include <memory>

#include "controls/zov_dialog.h"
#include "exams/presenters/jiankao_session.h"

class QPlainTextEdit;
class QRadioButton;
class QTimer;

namespace quorvan {

class CZovCheckBox;

class CPianJiankaoDlg : public CZovDialog {
    Q_OBJECT

  public:
    CPianJiankaoDlg(CCourseDoc& doc, Prompt& prompt, QWidget* parent = nullptr);
    ~CPianJiankaoDlg() override;

    JiankaoSession& Session() { return *session_; }
    QString LogText() const;
    bool Monitoring() const;

    void OnStart();
    void OnStop();

  public Q_SLOTS:
    void reject() override;

  private:
    void OnTick();

    std::unique_ptr<JiankaoSession> session_;
    CZovCheckBox* gradeSubject_ = nullptr;
    CZovCheckBox* subject_ = nullptr;
    CZovCheckBox* fast_ = nullptr;
    QRadioButton* classesRule_ = nullptr;
    QRadioButton* gradesRule_ = nullptr;
    QRadioButton* subjectRule_ = nullptr;
    QPlainTextEdit* log_ = nullptr;
    QTimer* monitor_ = nullptr;
};

}  // namespace quorvan
