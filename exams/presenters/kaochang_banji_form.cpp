/*
 * Fills the room-class form's selection boxes and rows, and applies its edits and spreadsheet
 * exchanges to the document's room-class pairs. Box data are positions: grades and classes in
 * their id orders, and rooms as GetKaochangInfoAt reads them. room_ narrows the rows to one room.
 * BuildRows and ExportSheet take a room's pairs as the index range in ItemsByRoom from
 * FindKaochangBanjiRoomFirst to FindKaochangBanjiRoomLast.
 */
#include "exams/presenters/kaochang_banji_form.h"

#include <algorithm>

#include "document/course_doc.h"
#include "exchange/imports/exam_sheet_exchange.h"

namespace quorvan {

QList<FormColumn> KaochangBanjiFormPresenter::Columns() const {
    return {{QStringLiteral("考场"), 100, SortKind::kPinyin},
            {QStringLiteral("班级"), 100, SortKind::kPinyin}};
}

QList<ExamEntry> KaochangBanjiFormPresenter::ClassEntries(std::optional<int> gradeData) const {
    const DocTables& t = Doc().current.tables;
    std::optional<QString> filter;
    // No grade, or the -100 of "全部", leaves filter empty and lists every class; each entry's data
    // stays its position in ById even when others are skipped.
    if (gradeData && *gradeData != kExamAllEntry) filter = t.GradeInfo.GetAt(*gradeData).id;
    QList<ExamEntry> out;
    const QList<jgBanjiInfo>& classes = t.BanjiInfo.ById();
    for (int i = 0; i < classes.size(); ++i) {
        if (filter && classes[i].grade != *filter) continue;
        out.append({classes[i].quancheng, i});
    }
    return out;
}

QList<FormRow> KaochangBanjiFormPresenter::BuildRows() const {
    const DocTables& t = Doc().current.tables;
    const QList<jgKaochang_Banji>& pairs = t.Kaochang_Banji.ItemsByRoom();
    int first = 0;
    int last = static_cast<int>(pairs.size()) - 1;
    if (room_) {
        const QString room = GetKaochangInfoAt(t.KaochangInfo, *room_).id;
        first = FindKaochangBanjiRoomFirst(t.Kaochang_Banji, room);
        // A room without pairs gives first and last -1, so the loop below, starting at 0, runs no
        // times; with no room selected it covers every pair.
        last = first < 0 ? -1 : FindKaochangBanjiRoomLast(t.Kaochang_Banji, room);
    }
    QList<FormRow> rows;
    for (int i = std::max(first, 0); i <= last; ++i) {
        const jgKaochang_Banji& p = pairs[i];
        rows.append(
            {PairKey(p.kaochang, p.banji),
             {GetKaochangInfoById(t.KaochangInfo, p.kaochang).name, t.BanjiInfo.GetById(p.banji).quancheng},
             {}});
    }
    return rows;
}

bool KaochangBanjiFormPresenter::Add(std::optional<int> roomData, const QList<int>& classData) {
    const DocTables& t = Doc().current.tables;
    if (!roomData) {
        Tell(QStringLiteral("请选择一个考场."));
        return false;
    }
    if (classData.isEmpty()) {
        Tell(QStringLiteral("请选择一个班级."));
        return false;
    }
    const QString room = GetKaochangInfoAt(t.KaochangInfo, *roomData).id;
    // Positions are sorted and duplicates removed, so a class picked twice is added once; classes
    // already in the room are skipped, and one hint 215 follows even when nothing was added.
    QList<int> positions = classData;
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (int position : positions) {
        const QString banji = t.BanjiInfo.GetAt(position).id;
        if (banji.isEmpty() || FindKaochangBanji(t.Kaochang_Banji, room, banji) >= 0) continue;
        Doc().AddKaochangBanji({0, room, banji}, 0);
    }
    Doc().UpdateAllViews(215);
    return true;
}

bool KaochangBanjiFormPresenter::Delete(const QStringList& selected) {
    if (selected.isEmpty()) {
        Tell(ExamText::kSelectRows);
        return false;
    }
    for (const QString& key : selected) {
        const auto [room, banji] = SplitPairKey(key);
        // The record is rebuilt from the key's two ids with 0 in its first field, the same way Add
        // builds it.
        Doc().DeleteKaochangBanji({0, room, banji}, 0);
    }
    Doc().UpdateAllViews(216);
    return true;
}

SheetModel KaochangBanjiFormPresenter::ExportSheet() const {
    const DocTables& t = Doc().current.tables;
    SheetModel sheet = NewExchangeSheet();
    const SheetFormat centred = ExchangeCentredFormat();
    sheet.SetText(1, 1, QStringLiteral("考场"));
    sheet.SetText(1, 2, QStringLiteral("班级"));
    sheet.SetColumnWidth(1, 2, 12);
    sheet.FormatRange({1, 1, 1, 2}, centred);
    int row = 1;
    int widest = 0;
    for (const jgKaochangInfo& room : t.KaochangInfo.ItemsById()) {
        ++row;
        sheet.SetText(row, 1, ExchangeHeader(room.name, room.id));
        sheet.FormatCell(row, 1, centred);
        sheet.SetRowHeight(row, row, 15);
        const int first = FindKaochangBanjiRoomFirst(t.Kaochang_Banji, room.id);
        if (first < 0) continue;
        const int last = FindKaochangBanjiRoomLast(t.Kaochang_Banji, room.id);
        for (int i = first; i <= last; ++i) {
            // Classes run across from column 2 in ItemsByRoom order, so the room's third pair
            // lands in column 4.
            const int column = i - first + 2;
            sheet.SetText(row, column,
                          t.BanjiInfo.GetById(t.Kaochang_Banji.ItemsByRoom()[i].banji).quancheng);
            sheet.SetColumnWidth(column, column, 12);
            sheet.FormatCell(row, column, centred);
        }
        // widest is the largest number of classes in any one room; rooms with 3 and 5 classes
        // frame 6 columns, and rooms that all lack classes frame only column 1.
        widest = std::max(widest, last - first + 1);
    }
    // Without rooms the block is the header row alone.
    FrameExchangeBlock(sheet, row, std::max(1 + widest, row > 1 ? 1 : 2), {});
    return sheet;
}

int KaochangBanjiFormPresenter::Import(const QString& path) {
    CCourseDoc& doc = Doc();
    return RunExchangeImport(
        doc, GetPrompt(), path, 215, ExchangePairTally,
        [&](const SheetReader& sheet, int row, ExchangeTally& tally) {
            const DocTables& t = doc.current.tables;
            const QString room = ExchangeRoomId(doc, sheet, row);
            if (room.isEmpty()) return;
            for (int c = 2; c <= sheet.ColumnCount(); ++c) {
                // Each cell from column 2 holds one class name, looked up with blanks removed
                // through the name order's lower bound; pairs already present are counted one by
                // one, so one row can both add classes and count others.
                const QString name = RemoveBlanks(ExchangeCellText(sheet, row, c), true);
                if (name.isEmpty()) continue;
                const int at = t.BanjiInfo.LowerBoundByName(name);
                if (at < 0) continue;
                const jgKaochang_Banji pair{0, room, t.BanjiInfo.GetByNameAt(at).id};
                if (FindKaochangBanji(t.Kaochang_Banji, pair.kaochang, pair.banji) >= 0) {
                    tally.Present();
                    continue;
                }
                doc.AddKaochangBanji(pair, 0);
                // The tally receives the deletion of this pair, so the import can take the
                // addition back.
                tally.Added([&doc, pair] { doc.DeleteKaochangBanji(pair, 0); });
            }
        });
}

}  // namespace quorvan
