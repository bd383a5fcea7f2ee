#pragma once
// The daily schedule form ("作息时间") without a window: the items of one part of the day, inserting an
// item after the selected one or in front of it (the items behind it move one place down), modifying
// the name and times of the selected item, deleting it (the items behind move up), and moving every
// time of a part of the day earlier or later by up to 360 minutes.

#include <QList>
#include <QString>

#include "forms/basic/presenters/basic_form.h"
#include "model/zuoxi_shijian_table.h"

namespace quorvan {

class CCourseDoc;
class Prompt;

// The length of an item in whole minutes, days left out; negative when it ends before it starts.
int ZuoxiMinutes(const OleDate& start, const OleDate& end);
// "HH:mm" of a time.
QString ZuoxiTimeText(const OleDate& time);
// The sheet's date line: "2026年12月16日 起执行".
QString ZuoxiEffectiveText(const QDate& date);

class ZuoxiForm {
  public:
    ZuoxiForm(CCourseDoc& doc, Prompt& prompt);

    QString Title() const { return QStringLiteral("作息时间"); }
    static QList<std::pair<const char*, int>> Columns();
    // "上午" 1, "下午" 2, "晚上" 3.
    static QList<std::pair<QString, int>> Halves();
    static bool RefillsOn(int hint) { return hint >= 149 && hint <= 151; }

    // The items of a part of the day (0: none chosen), keyed by their position in it.
    QList<FormRow> Rows(int half) const;
    // The stored item of a row.
    jgZuoxiShijian ItemOf(int half, const QString& key) const;

    // `selected` the key of the selected row, empty for none. False when nothing was done.
    bool Insert(int half, const QString& name, const OleDate& start, const OleDate& end,
                const QString& selected, bool before);
    bool Modify(int half, const QString& name, const OleDate& start, const OleDate& end,
                const QString& selected);
    bool Delete(int half, const QString& selected);
    // Negative minutes move earlier ("提前"), positive later ("推迟").
    bool Shift(int half, int minutes);

  private:
    void Renumber(int half, int from, int by);

    CCourseDoc& doc_;
    Prompt& prompt_;
};

}  // namespace quorvan
