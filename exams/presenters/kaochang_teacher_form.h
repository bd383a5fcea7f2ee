#pragma once
// The invigilation table form without a window: the session box, the item list filtered by session,
// the invigilation list (every room of every item, or the rooms of one item, each with its invigilators
// and the number it needs), the refreshes each hint calls for, and the printable workbook of the whole
// table (sessions side by side, each item in two columns under its session, separators between).

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "sheet/sheet_model.h"

namespace quorvan {

class CCourseDoc;

// An entry of a selection box or list: its text and the position of its record in the id order of its
// table ("全部" carries -100).
struct ExamEntry {
    QString text;
    int data = 0;
    friend bool operator==(const ExamEntry&, const ExamEntry&) = default;
};
inline constexpr int kExamAllEntry = -100;

class KaochangTeacherForm {
  public:
    enum class Refresh { kList, kSessions, kItems };

    explicit KaochangTeacherForm(const CCourseDoc& doc) : doc_(doc) {}

    // "全部" first, then every session in id order.
    QList<ExamEntry> SessionEntries() const;
    // The items in id order, of the session at that position when one other than "全部" is given.
    QList<ExamEntry> ItemEntries(std::optional<int> sessionData) const;
    // The list's columns and rows: every item's rooms with no item given, else the rooms of the item at
    // that position of the id order.
    static QStringList Columns(bool itemSelected);
    QList<QStringList> Rows(std::optional<int> itemData) const;
    // The refreshes a view-update hint calls for, in order.
    static QList<Refresh> RefreshesFor(int hint);

    // "请至少要设置好场次 项目等信息!" without a session or an item; empty otherwise.
    QString ExportRefusal() const;
    SheetModel ExportSheet() const;
    static QString ExportTitle();

  private:
    QString Invigilators(const QString& xiangmu, const QString& kaochang) const;

    const CCourseDoc& doc_;
};

}  // namespace quorvan
