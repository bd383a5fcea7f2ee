#pragma once
// The invigilation table form without a window: the session box, the item list filtered by session,
// the invigilation list (every room of every item, or the rooms of one item, each with its invigilators
// and the number it needs), the refreshes each hint calls for, and the printable workbook of the whole
// table (sessions side by side, each item in two columns under its session, separators between).

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "exams/presenters/exam_form_common.h"
#include "sheet/sheet_model.h"

namespace quorvan {

class CCourseDoc;

class KaochangTeacherForm {
  public:
    enum class Refresh { kList, kSessions, kItems };

    explicit KaochangTeacherForm(const CCourseDoc& doc) : doc_(doc) {}

    QList<ExamEntry> SessionEntries() const { return SessionBoxEntries(doc_); }
    QList<ExamEntry> ItemEntries(std::optional<int> sessionData) const {
        return ItemListEntries(doc_, sessionData);
    }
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
