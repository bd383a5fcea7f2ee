/*
 * Turns the room, item, session and invigilation tables into the invigilation list and its
 * printable sheet, reading the document's current tables on each call. Rows and ExportSheet both
 * go item by item through the rooms each item needs, which RoomsOfItem returns, and look up each
 * room's invigilators for that item through Invigilators. RefreshesFor maps a view-update hint to
 * the boxes or list that must be refilled. ExportRefusal is the check to make before ExportSheet.
 */
#include "exams/presenters/kaochang_teacher_form.h"

#include "document/course_doc.h"
#include "exams/presenters/exam_form_common.h"
#include "exchange/imports/exam_sheet_exchange.h"

namespace quorvan {

namespace {

// The items of a session in the order of the item table's session array.
QList<jgXiangmuInfo> ItemsOfSession(const XiangmuInfoTable& items, const QString& changci) {
    QList<jgXiangmuInfo> out;
    const int first = FindXiangmuInfoSessionFirst(items, changci);
    // A session with no items gives an empty list, and the last-position lookup is then skipped.
    if (first < 0) return out;
    for (int i = first, last = FindXiangmuInfoSessionLast(items, changci); i <= last; ++i)
        out.append(GetXiangmuInfoSessionAt(items, i));
    return out;
}

// The rooms an item needs, taken from the contiguous run of that item's records in the item-room
// table; empty when the item has none.
QList<jgXiangmu_Kaochang> RoomsOfItem(const XiangmuKaochangTable& t, const QString& xiangmu) {
    QList<jgXiangmu_Kaochang> out;
    const int first = FindXiangmuKaochangItemFirst(t, xiangmu);
    if (first < 0) return out;
    for (int i = first, last = FindXiangmuKaochangItemLast(t, xiangmu); i <= last; ++i)
        out.append(GetXiangmuKaochangAt(t, i));
    return out;
}

// A header cell whose characters are set in a bold face of that size.
void SetJiankaoHeader(SheetModel& sheet, int row, int column, const QString& text, double points) {
    sheet.SetText(row, column, text);
    SheetFont font;
    font.size = points;
    font.bold = true;
    // The bold face covers the text's whole length, starting at character position 1.
    sheet.FormatCharacters(row, column, 1, static_cast<int>(text.size()), font);
}

// The start and end times joined by "--", as in "<start>--<end>".
QString ExamSpanText(const OleDate& start, const OleDate& end) {
    return ExamTimeText(start) + QStringLiteral("--") + ExamTimeText(end);
}

}  // namespace

QStringList KaochangTeacherForm::Columns(bool itemSelected) {
    // With one item chosen, every row shares its session and item, so those two columns are
    // dropped; this must match the withItem flag in Rows.
    if (itemSelected) return {QStringLiteral("考场"), QStringLiteral("教师"), QStringLiteral("应有监考人数")};
    return {QStringLiteral("场次"), QStringLiteral("项目"), QStringLiteral("考场"), QStringLiteral("教师"),
            QStringLiteral("应有监考人数")};
}

// A room can serve several items in different sessions, so the room's invigilation records are
// filtered by item. Each teacher's full name is followed by a space, so the text keeps a trailing
// blank; it is empty when the room has no invigilator for that item.
QString KaochangTeacherForm::Invigilators(const QString& xiangmu, const QString& kaochang) const {
    const DocTables& t = doc_.current.tables;
    QString out;
    const int first = FindKaochangTeacherRoomFirst(t.Kaochang_Teacher, kaochang);
    if (first < 0) return out;
    for (int i = first, last = FindKaochangTeacherRoomLast(t.Kaochang_Teacher, kaochang); i <= last; ++i) {
        const jgKaochang_Teacher r = GetKaochangTeacherRoomAt(t.Kaochang_Teacher, i);
        if (r.xiangmu == xiangmu) out += t.TeacherInfo.GetById(r.teacher).quancheng + u' ';
    }
    return out;
}

QList<QStringList> KaochangTeacherForm::Rows(std::optional<int> itemData) const {
    const DocTables& t = doc_.current.tables;
    QList<QStringList> rows;
    // One row per room the item needs, giving the room name, its invigilators and the required
    // count; for example 2 becomes "2人".
    auto roomRows = [&](const jgXiangmuInfo& item, bool withItem) {
        for (const jgXiangmu_Kaochang& need : RoomsOfItem(t.Xiangmu_Kaochang, item.id)) {
            QStringList row;
            if (withItem) row << t.ChangciInfo.GetById(item.changci).name << item.name;
            row << GetKaochangInfoById(t.KaochangInfo, need.kaochang).name
                << Invigilators(item.id, need.kaochang) << QStringLiteral("%1人").arg(need.teacher_num);
            rows.append(row);
        }
    };
    if (itemData) {
        // itemData is a position in the item table, so the list shows only that item's rooms and
        // omits the session and item cells.
        roomRows(GetXiangmuInfoAt(t.XiangmuInfo, *itemData), false);
    } else {
        // With no item chosen, every item is listed in session order, and each row carries its
        // session and item names.
        for (const jgXiangmuInfo& item : t.XiangmuInfo.ItemsBySession()) roomRows(item, true);
    }
    return rows;
}

// A hint not listed returns an empty list, so nothing is refreshed; 202 and 205 refresh the list
// before the box.
QList<KaochangTeacherForm::Refresh> KaochangTeacherForm::RefreshesFor(int hint) {
    switch (hint) {
        case 17:
        case 208:
        case 218:
        case 219:
        case 220:
            return {Refresh::kList};
        case 200:
        case 201:
            return {Refresh::kSessions};
        case 202:
            return {Refresh::kList, Refresh::kSessions};
        case 203:
        case 204:
            return {Refresh::kItems};
        case 205:
            return {Refresh::kList, Refresh::kItems};
        default:
            return {};
    }
}

QString KaochangTeacherForm::ExportRefusal() const {
    const DocTables& t = doc_.current.tables;
    // An empty string means the export may go ahead.
    if (t.ChangciInfo.Count() == 0 || t.XiangmuInfo.Count() == 0)
        return QStringLiteral("请至少要设置好场次 项目等信息!");
    return QString();
}

QString KaochangTeacherForm::ExportTitle() { return QStringLiteral("监考表"); }

SheetModel KaochangTeacherForm::ExportSheet() const {
    const DocTables& t = doc_.current.tables;
    SheetModel sheet = NewExchangeSheet(1, 1);
    // c is the last column written so far; h is the deepest row used, starting at the three header
    // rows.
    int c = 0;
    int h = 3;
    QList<int> itemSeparators;
    QList<int> sessionSeparators;
    const QList<jgChangciInfo>& sessions = t.ChangciInfo.ById();
    for (int s = 0; s < sessions.size(); ++s) {
        const jgChangciInfo& session = sessions[s];
        const QList<jgXiangmuInfo> items = ItemsOfSession(t.XiangmuInfo, session.id);
        const int k = static_cast<int>(items.size());
        if (k > 0) {
            // Each item takes two columns, and a separator column sits between neighbouring items,
            // so the session header spans 3k-1 columns. For k=2 it spans c+1..c+5: the first item
            // uses c+1 and c+2, the separator is c+3 and the second item uses c+4 and c+5. A
            // session with no items writes no header.
            SetJiankaoHeader(sheet, 1, c + 1,
                             session.name + u'\n' + ExamDateText(session.riqi) + u'\n' +
                                 ExamSpanText(session.sdt, session.edt),
                             14);
            sheet.Merge({1, c + 1, 1, c + 3 * k - 1});
        }
        for (int i = 0; i < k; ++i) {
            const jgXiangmuInfo& item = items[i];
            const int room = c + 1;
            SetJiankaoHeader(sheet, 2, room, item.name + u'\n' + ExamSpanText(item.sdt, item.edt), 12);
            sheet.Merge({2, room, 2, room + 1});
            SetJiankaoHeader(sheet, 3, room, QStringLiteral("考场"), 12);
            SetJiankaoHeader(sheet, 3, room + 1, QStringLiteral("教师"), 12);
            sheet.SetColumnWidth(room, room + 1, 12);
            // Room rows start below the three header rows, and h records the deepest one across
            // all items.
            int row = 4;
            for (const jgXiangmu_Kaochang& need : RoomsOfItem(t.Xiangmu_Kaochang, item.id)) {
                sheet.SetText(row, room, GetKaochangInfoById(t.KaochangInfo, need.kaochang).name);
                const QString names = Invigilators(item.id, need.kaochang);
                if (!names.isEmpty()) sheet.SetText(row, room + 1, names);
                h = std::max(h, row);
                ++row;
            }
            c += 2;
            // The last item of a session gets no item separator, so the session separator that
            // follows is the only gap.
            if (i < k - 1) {
                ++c;
                sheet.SetColumnWidth(c, c, 4);
                itemSeparators.append(c);
            }
        }
        // Every session except the last is followed by a wider separator, even one with no items,
        // which adds no other columns.
        if (s < sessions.size() - 1) {
            ++c;
            sheet.SetColumnWidth(c, c, 8);
            sessionSeparators.append(c);
        }
    }
    // The taller rows fit the three-line session header and the two-line item header.
    sheet.SetRowHeight(1, 1, 60);
    sheet.SetRowHeight(2, 2, 30);
    // Item separators start at row 2 because row 1 is covered by their session's merged header;
    // session separators run from the top row.
    for (int column : itemSeparators) sheet.Merge({2, column, h, column});
    for (int column : sessionSeparators) sheet.Merge({1, column, h, column});
    FrameExchangeBlock(sheet, h, c, {std::nullopt, SheetHAlign::kCenter, SheetVAlign::kTop, std::nullopt});
    // h is at least 4 only when some room row was written, and c is at least 1 only when some item
    // was, so empty sheets skip the shrink format.
    if (h >= 4 && c >= 1) {
        SheetFormat shrink;
        shrink.shrinkToFit = true;
        sheet.FormatRange({4, 1, h, c}, shrink);
    }
    return sheet;
}

}  // namespace quorvan
