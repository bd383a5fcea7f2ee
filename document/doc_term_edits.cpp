// Edits of the running term's records: substitute teaching, holidays, the daily schedule of duty
// times and the examination tables, whose session, item and room deletions take the records that
// refer to them along.

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {

namespace {

// The tables' own inserts, under names the document's members of the same name do not hide.
void InsertHoliday(FangjiaTable& t, const jgFangjia& r) { AddFangjia(t, r); }
// The member bodies below call these wrappers for their table inserts, so each Add member reaches
// the free insert and not itself.
void InsertItem(XiangmuInfoTable& t, const jgXiangmuInfo& r) { AddXiangmuInfo(t, r); }
void InsertRoom(KaochangInfoTable& t, const jgKaochangInfo& r) { AddKaochangInfo(t, r); }
void InsertItemRoom(XiangmuKaochangTable& t, const jgXiangmu_Kaochang& r) { AddXiangmuKaochang(t, r); }
void InsertItemTeacher(XiangmuTeacherTable& t, const jgXiangmu_Teacher& r) { AddXiangmuTeacher(t, r); }
void InsertRoomClass(KaochangBanjiTable& t, const jgKaochang_Banji& r) { AddKaochangBanji(t, r); }
void InsertInvigilation(KaochangTeacherTable& t, const jgKaochang_Teacher& r) { AddKaochangTeacher(t, r); }

}  // namespace

// ---- substitute teaching, holidays, daily schedule ----

void CCourseDoc::AddDaike(int notify, const jgDaike& record) {
    // Each plain edit goes through EditTable with the caller's notify and this table's hint. The
    // cascading deletions below instead call SetModifiedFlag, UpdateAllViews and Announce
    // themselves.
    EditTable(notify, kHintHintDaikeAdded, [&] { current_.tables.Daike.Add(record); });
}

bool CCourseDoc::DeleteDaike(int notify, const jgDaike& record) {
    // The table's Remove result is passed back through EditTable, so a false from it reaches the
    // caller.
    return EditTable(notify, kHintDaikeDeleted, [&] { return current_.tables.Daike.Remove(record); });
}

void CCourseDoc::AddFangjia(const jgFangjia& record, int notify) {
    EditTable(notify, kHintHintFangjiaAdded, [&] { InsertHoliday(current_.tables.Fangjia, record); });
}

bool CCourseDoc::DeleteFangjia(const jgFangjia& record, int notify) {
    return EditTable(notify, kHintFangjiaDeleted, [&] {
        // The holiday is found first and then removed by its position; the removal's bool is the
        // method's result.
        return RemoveFangjiaAt(current_.tables.Fangjia, FindFangjia(current_.tables.Fangjia, record));
    });
}

void CCourseDoc::AddZuoxiShijian(const jgZuoxiShijian& item, int notify) {
    EditTable(notify, kHintHintZuoxiAdded, [&] { current_.tables.ZuoxiShijian.InsertSorted(item); });
}

bool CCourseDoc::DeleteZuoxiShijian(const jgZuoxiShijian& item, int notify) {
    return EditTable(notify, kHintHintZuoxiDeleted,
                     [&] { return current_.tables.ZuoxiShijian.Remove(item); });
}

void CCourseDoc::ModifyZuoxiShijian(const jgZuoxiShijian& item, int notify) {
    EditTable(notify, kHintHintZuoxiModified, [&] { current_.tables.ZuoxiShijian.Replace(item); });
}

// ---- examination sessions, items and rooms ----

void CCourseDoc::AddChangciInfo(int notify, const jgChangciInfo& session) {
    EditTable(notify, kHintHintChangciAdded, [&] { current_.tables.ChangciInfo.Add(session); });
}

// Unlike the plain edits, this one is not wrapped in EditTable. The session is removed by id
// first, and an unknown id returns false with no flag set and no view told. The session's items
// are deleted only after that removal succeeds.
bool CCourseDoc::DeleteChangciInfo(int notify, const jgChangciInfo& session) {
    if (!current_.tables.ChangciInfo.Remove(session.id)) return false;
    SetModifiedFlag();
    // The session's items, last to first: each deletion removes the item at the current position.
    const XiangmuInfoTable& items = current_.tables.XiangmuInfo;
    const int first = FindXiangmuInfoSessionFirst(items, session.id);
    // A negative first means the session has no items, so the loop is skipped; otherwise positions
    // run from last down to first, for example 6, 5, 4.
    if (first >= 0) {
        // Each item goes through DeleteXiangmuInfo, so its room, teacher and invigilation records
        // are removed as well.
        for (int i = FindXiangmuInfoSessionLast(items, session.id); i >= first; --i)
            DeleteXiangmuInfo(1, GetXiangmuInfoSessionAt(items, i));
    }
    // Views hear about items once, after the whole cascade; only then is the session's own hint
    // announced with the caller's notify.
    UpdateAllViews(kHintXiangmuDeleted);
    Announce(notify, kHintHintChangciDeleted);
    return true;
}

ChangciInfoSet CCourseDoc::GetChangciInfo() const { return current_.tables.ChangciInfo; }

void CCourseDoc::AddXiangmuInfo(int notify, const jgXiangmuInfo& item) {
    EditTable(notify, kHintHintXiangmuAdded, [&] { InsertItem(current_.tables.XiangmuInfo, item); });
}

// The item is removed by id first; an unknown id returns false before the flag is set or any
// linked record or view is touched. After that, three link tables are cleared of records for this
// id.
bool CCourseDoc::DeleteXiangmuInfo(int notify, const jgXiangmuInfo& item) {
    if (!RemoveXiangmuInfo(current_.tables.XiangmuInfo, item.id)) return false;
    SetModifiedFlag();
    const XiangmuKaochangTable& rooms = current_.tables.Xiangmu_Kaochang;
    const int firstRoom = FindXiangmuKaochangItemFirst(rooms, item.id);
    if (firstRoom >= 0) {
        // Inner deletions pass notify 0; the hints for these tables are sent once, after all three
        // loops.
        for (int i = FindXiangmuKaochangItemLast(rooms, item.id); i >= firstRoom; --i)
            DeleteXiangmuKaochang(GetXiangmuKaochangAt(rooms, i), 0);
    }
    const XiangmuTeacherTable& teachers = current_.tables.Xiangmu_Teacher;
    const int firstTeacher = FindXiangmuTeacherItemFirst(teachers, item.id);
    if (firstTeacher >= 0) {
        // Same backward walk, here over the item's teacher assignments.
        for (int i = FindXiangmuTeacherItemLast(teachers, item.id); i >= firstTeacher; --i)
            DeleteXiangmuTeacher(GetXiangmuTeacherAt(teachers, i), 0);
    }
    const KaochangTeacherTable& invigilators = current_.tables.Kaochang_Teacher;
    const int firstInvigilator = FindKaochangTeacherItemFirst(invigilators, item.id);
    if (firstInvigilator >= 0) {
        // Invigilations are looked up by item here, and by room in DeleteKaochangInfo.
        for (int i = FindKaochangTeacherItemLast(invigilators, item.id); i >= firstInvigilator; --i)
            DeleteKaochangTeacher(GetKaochangTeacherItemAt(invigilators, i), 0);
    }
    UpdateAllViews(kHintHintXiangmuKaochangDeleted);
    UpdateAllViews(kHintXiangmuTeacherDeleted);
    UpdateAllViews(kHintKaochangTeacherDeleted);
    // The item's own hint is announced last, after the hints of the linked tables.
    Announce(notify, kHintXiangmuDeleted);
    return true;
}

XiangmuInfoTable CCourseDoc::GetXiangmuInfo() const { return current_.tables.XiangmuInfo; }

void CCourseDoc::AddKaochangInfo(const jgKaochangInfo& room, int notify) {
    EditTable(notify, kHintHintKaochangAdded, [&] { InsertRoom(current_.tables.KaochangInfo, room); });
}

// Mirrors DeleteXiangmuInfo with the room id. It removes the room or returns false, then drops the
// room's item links, class assignments and invigilations, each walked from last to first.
bool CCourseDoc::DeleteKaochangInfo(const jgKaochangInfo& room, int notify) {
    if (!RemoveKaochangInfo(current_.tables.KaochangInfo, room.id)) return false;
    SetModifiedFlag();
    const XiangmuKaochangTable& items = current_.tables.Xiangmu_Kaochang;
    const int firstItem = FindXiangmuKaochangRoomFirst(items, room.id);
    if (firstItem >= 0) {
        for (int i = FindXiangmuKaochangRoomLast(items, room.id); i >= firstItem; --i)
            DeleteXiangmuKaochang(GetXiangmuKaochangRoomAt(items, i), 0);
    }
    const KaochangBanjiTable& classes = current_.tables.Kaochang_Banji;
    const int firstClass = FindKaochangBanjiRoomFirst(classes, room.id);
    if (firstClass >= 0) {
        for (int i = FindKaochangBanjiRoomLast(classes, room.id); i >= firstClass; --i)
            DeleteKaochangBanji(GetKaochangInfoAt(classes, i), 0);
    }
    const KaochangTeacherTable& invigilators = current_.tables.Kaochang_Teacher;
    const int firstInvigilator = FindKaochangTeacherRoomFirst(invigilators, room.id);
    if (firstInvigilator >= 0) {
        for (int i = FindKaochangTeacherRoomLast(invigilators, room.id); i >= firstInvigilator; --i)
            DeleteKaochangTeacher(GetKaochangTeacherRoomAt(invigilators, i), 0);
    }
    UpdateAllViews(kHintHintXiangmuKaochangDeleted);
    UpdateAllViews(kHintKaochangBanjiDeleted);
    UpdateAllViews(kHintKaochangTeacherDeleted);
    // The room's own hint follows the three link-table hints.
    Announce(notify, kHintHintKaochangDeleted);
    return true;
}

void CCourseDoc::ModifyKaochangInfo(const jgKaochangInfo& room, int notify) {
    EditTable(notify, kHintHintKaochangModified,
              [&] { ReplaceKaochangInfo(current_.tables.KaochangInfo, room); });
}

KaochangInfoTable CCourseDoc::GetKaochangInfo() const { return current_.tables.KaochangInfo; }

// Reads saved_, not current_; every edit in this file changes current_, so none of them show here.
KaochangInfoTable CCourseDoc::GetSavedKaochangInfo() const { return saved_.tables.KaochangInfo; }

// ---- rooms and teachers of items, classes of rooms, invigilation ----

void CCourseDoc::AddXiangmuKaochang(const jgXiangmu_Kaochang& record, int notify) {
    EditTable(notify, kHintHintXiangmuKaochangAdded,
              [&] { InsertItemRoom(current_.tables.Xiangmu_Kaochang, record); });
}

bool CCourseDoc::DeleteXiangmuKaochang(const jgXiangmu_Kaochang& record, int notify) {
    return EditTable(notify, kHintHintXiangmuKaochangDeleted, [&] {
        jgXiangmu_Kaochang removed = record;  // the remove fills in the stored record
        // The filled copy is dropped afterwards; only the bool reaches the caller.
        return RemoveXiangmuKaochang(current_.tables.Xiangmu_Kaochang, removed);
    });
}

void CCourseDoc::AddXiangmuTeacher(const jgXiangmu_Teacher& record, int notify) {
    EditTable(notify, kHintHintXiangmuTeacherAdded,
              [&] { InsertItemTeacher(current_.tables.Xiangmu_Teacher, record); });
}

bool CCourseDoc::DeleteXiangmuTeacher(const jgXiangmu_Teacher& record, int notify) {
    return EditTable(notify, kHintXiangmuTeacherDeleted,
                     [&] { return RemoveXiangmuTeacher(current_.tables.Xiangmu_Teacher, record); });
}

void CCourseDoc::AddKaochangBanji(const jgKaochang_Banji& record, int notify) {
    EditTable(notify, kHintHintKaochangBanjiAdded,
              [&] { InsertRoomClass(current_.tables.Kaochang_Banji, record); });
}

bool CCourseDoc::DeleteKaochangBanji(const jgKaochang_Banji& record, int notify) {
    return EditTable(notify, kHintKaochangBanjiDeleted,
                     [&] { return RemoveKaochangBanji(current_.tables.Kaochang_Banji, record); });
}

void CCourseDoc::AddKaochangTeacher(const jgKaochang_Teacher& record, int notify) {
    EditTable(notify, kHintKaochangTeacherAdded,
              [&] { InsertInvigilation(current_.tables.Kaochang_Teacher, record); });
}

bool CCourseDoc::DeleteKaochangTeacher(const jgKaochang_Teacher& record, int notify) {
    return EditTable(notify, kHintKaochangTeacherDeleted,
                     [&] { return RemoveKaochangTeacher(current_.tables.Kaochang_Teacher, record); });
}

void CCourseDoc::AddTeacherJiankaoCishu(const jgTeacherJiankaoCishu& record, int notify) {
    EditTable(notify, kHintHintJiankaoCishuAdded,
              [&] { current_.tables.Teacher_JiankaoCishu.Insert(record); });
}

bool CCourseDoc::DeleteTeacherJiankaoCishu(const jgTeacherJiankaoCishu& record, int notify) {
    // Removal is keyed by the record's teacher alone; the other fields play no part.
    return EditTable(notify, kHintJiankaoCishuDeleted,
                     [&] { return current_.tables.Teacher_JiankaoCishu.Remove(record.teacher); });
}

}  // namespace quorvan
