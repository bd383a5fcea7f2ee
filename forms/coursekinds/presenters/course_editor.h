#pragma once
// The head-count editor of one stored alternate-week or combined course: its entries (member courses)
// as rows, the head count of one of them, and "修改", which gives the one selected entry the typed head
// count. The course changes only in the editor; the form stores it after OK.

#include <QList>
#include <QString>
#include <utility>

#include "forms/basic/presenters/basic_form.h"
#include "platform/prompt.h"

namespace quorvan {

class CCourseDoc;

template <class C>
class CourseHeadCountEditor {
  public:
    CourseHeadCountEditor(const CCourseDoc& doc, Prompt& prompt, C course)
        : doc_(doc), prompt_(prompt), course_(std::move(course)) {}

    const C& Course() const { return course_; }
    // The value of the head-count box.
    int HeadCount() const { return headCount_; }
    // The head count of the entry at the position, for the box when its row is chosen.
    int HeadCountAt(int position) const {
        return position >= 0 && position < course_.kecheng.size() ? course_.kecheng[position].renshu : 0;
    }
    // "修改": the selected entry (positions) takes the typed head count.
    bool SetHeadCount(const QList<int>& selected, const QString& text) {
        if (selected.isEmpty()) {
            prompt_.Message(QStringLiteral("请在缓冲区的课程列表里,至少选中一条记录(课程).."), QString());
            return false;
        }
        if (selected.size() > 1) {
            prompt_.Message(QStringLiteral("只能选中一条记录进行修改."), QString());
            return false;
        }
        if (!ReadIntBox(text, headCount_, prompt_)) return false;
        const int at = selected.first();
        if (at < 0 || at >= course_.kecheng.size()) return false;
        course_.kecheng[at].renshu = headCount_;
        return true;
    }

  protected:
    const CCourseDoc& doc_;
    Prompt& prompt_;
    C course_;
    int headCount_ = 0;
};

}  // namespace quorvan
