// Edits of research groups and their activity slots, leave kinds, room kinds, rooms and venues,
// professional titles, head-teacher kinds and per-head fee ranges. A room kind keeps its rooms in step
// with its room count; the deletions cascade into the teachers, substitutions, rooms, lessons, venue
// restrictions, teaching hours and merged-class courses that name the deleted record.

#include <algorithm>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "model/code_texts.h"

namespace quorvan {

namespace {

// View-update hints.
// The fee ranges announce with the numbers of the titles: both forms refresh on them.

// Creates the rooms numbered `from` to `to` of the kind. A room whose id is already held (added by
// hand, or left from an earlier count) stays the only one with that id.
void CreateRooms(CCourseDoc& doc, const jgJiaoshiInfo& kind, int from, int to) {
    for (int i = std::max(from, 1); i <= to; ++i) {
        const jgJiaoshiBanjiInfo room = RoomOfKind(kind, i);
        if (FindRoomIndex(doc.current.tables.JiaoshiBanjiInfo, room.id) >= 0) continue;
        doc.AddJiaoshiBanjiInfo(room, 0);
    }
}

// Deletes every substitution record of the leave kind, walking the substitute-teacher order from its
// last record to its first.
void DeleteDaikeOfKind(CCourseDoc& doc, const QString& kindId) {
    const QList<jgDaike> records = doc.current.tables.Daike.ByDaike();
    for (int i = records.size() - 1; i >= 0; --i) {
        if (records[i].xingzhi == kindId) doc.DeleteDaike(0, records[i]);
    }
}

// The table's insertion, which the member of the same name hides.
void InsertRange(RentoufeiFanweiTable& table, const jgrentoufei_fanwei& range) {
    AddRentoufeiFanwei(table, range);
}

}  // namespace

// Research groups and their activity slots ------------------------------------------------------------

void CCourseDoc::AddJiaoyanInfo(jgJiaoyanInfo group, int notify) {
    EditTable(notify, kHintJiaoyanAdded, [&] { InsertJiaoyan(current_.tables.JiaoyanzuInfo, group); });
}

bool CCourseDoc::DeleteJiaoyanInfo(int notify, jgJiaoyanInfo group) {
    if (FindGradeIndex(current_.tables.JiaoyanzuInfo, group.id) < 0) return false;
    bool teacherDeleted = false;
    const QList<jgTeacherInfo> teachers = current_.tables.TeacherInfo.ById();
    for (int i = teachers.size() - 1; i >= 0; --i) {
        if (teachers[i].jiaoyanzu == group.id || teachers[i].grade == group.id) {
            teacherDeleted = DeleteTeacherInfo(0, teachers[i]) || teacherDeleted;
        }
    }
    bool slotDeleted = false;
    const QList<jgjiaoyan_huodong_ts> slots = current_.tables.jiaoyan_huodong_ts.Items();
    for (int i = slots.size() - 1; i >= 0; --i) {
        if (slots[i].jiaoyanzu == group.id) slotDeleted = DeleteJiaoyanHuodongTs(slots[i], 0) || slotDeleted;
    }
    RemoveJiaoyan(current_.tables.JiaoyanzuInfo, group.id);
    SetModifiedFlag();
    Announce(notify, kHintJiaoyanDeleted);
    if (teacherDeleted) UpdateAllViews(kHintTeacherDeleted);
    if (slotDeleted) UpdateAllViews(kHintHuodongDeleted);
    return true;
}

bool CCourseDoc::ModifyJiaoyanInfo(jgJiaoyanInfo group, int notify) {
    return EditTable(notify, kHintJiaoyanModified,
                     [&] { return ModifyJiaoyan(current_.tables.JiaoyanzuInfo, group); });
}

bool CCourseDoc::AddJiaoyanHuodongTs(jgjiaoyan_huodong_ts slot, int notify) {
    const bool inserted = InsertJiaoyanHuodong(slot, current_.tables.jiaoyan_huodong_ts);
    SetModifiedFlag();
    Announce(notify, kHintHuodongAdded);
    return inserted;
}

bool CCourseDoc::DeleteJiaoyanHuodongTs(jgjiaoyan_huodong_ts slot, int notify) {
    return EditTable(notify, kHintHuodongDeleted, [&] {
        JiaoyanHuodongTable& slots = current_.tables.jiaoyan_huodong_ts;
        const int at = FindJiaoyanHuodong(slots, slot.jiaoyanzu, slot.ts.day, slot.ts.period, slot.ts.part);
        if (at < 0) return false;
        slots.RemoveAt(at);
        return true;
    });
}

// Leave kinds -----------------------------------------------------------------------------------------

void CCourseDoc::AddQingjiaXingzhi(int notify, jgQingjiaXingzhi kind) {
    current_.tables.QingjiaXingzhi.Add(kind);
    SetModifiedFlag();
    // Substitution records left naming the id belong to an earlier kind of that id.
    DeleteDaikeOfKind(*this, kind.id);
    UpdateAllViews(kHintDaikeDeleted);
    Announce(notify, kHintQingjiaAdded);
}

bool CCourseDoc::DeleteQingjiaXingzhi(int notify, jgQingjiaXingzhi kind) {
    if (!current_.tables.QingjiaXingzhi.Remove(kind.id)) return false;
    SetModifiedFlag();
    Announce(notify, kHintQingjiaDeleted);
    DeleteDaikeOfKind(*this, kind.id);
    UpdateAllViews(kHintDaikeDeleted);
    return true;
}

bool CCourseDoc::ModifyQingjiaXingzhi(jgQingjiaXingzhi kind, int notify) {
    return EditTable(notify, kHintQingjiaModified, [&] {
        QingjiaXingzhiSet& kinds = current_.tables.QingjiaXingzhi;
        if (kinds.FindById(kind.id) < 0) return false;
        kinds.Replace(kind);
        return true;
    });
}

QingjiaXingzhiSet CCourseDoc::GetQingjiaXingzhi() const { return current_.tables.QingjiaXingzhi; }

QingjiaXingzhiSet CCourseDoc::GetSavedQingjiaXingzhi() const { return saved_.tables.QingjiaXingzhi; }

// Room kinds ------------------------------------------------------------------------------------------

void CCourseDoc::AddJiaoshiInfo(jgJiaoshiInfo kind, int notify) {
    InsertGradeInfo(current_.tables.JiaoshiInfo, kind);
    SetModifiedFlag();
    CreateRooms(*this, kind, 1, kind.num);
    UpdateAllViews(kHintRoomAdded);
    Announce(notify, kHintJiaoshiKindAdded);
}

bool CCourseDoc::DeleteJiaoshiInfo(int notify, jgJiaoshiInfo kind) {
    const QString id = kind.id;
    if (FindGradeIndex(current_.tables.JiaoshiInfo, id) < 0) return false;

    const QList<jgJiaoshiBanjiInfo> rooms = current_.tables.JiaoshiBanjiInfo.ById();
    for (int i = rooms.size() - 1; i >= 0; --i) {
        if (rooms[i].jiaoshi == id) DeleteJiaoshiBanjiInfo(rooms[i], 0);
    }

    const QList<jgGradeXuanke> hours = current_.tables.GradeXuanke.ByClass();
    for (int i = hours.size() - 1; i >= 0; --i) {
        if (hours[i].jiaoshi == id) DeleteGradeXuanke(0, hours[i]);
    }

    const QList<jgHebankeT> merged = current_.tables.Hebanke.CoursesById();
    for (int i = merged.size() - 1; i >= 0; --i) {
        if (merged[i].jiaoshi == id) DeleteHebanke(merged[i].id, 0);
    }

    RemoveGradeInfo(current_.tables.JiaoshiInfo, id);
    SetModifiedFlag();
    Announce(notify, kHintJiaoshiKindDeleted);
    for (int hint : {kHintHebankeDeleted, kHintGradeXuankeDeleted, kHintRoomDeleted}) UpdateAllViews(hint);
    return true;
}

bool CCourseDoc::ModifyJiaoshiInfo(int notify, jgJiaoshiInfo kind) {
    JiaoshiInfoTable& kinds = current_.tables.JiaoshiInfo;
    if (FindGradeIndex(kinds, kind.id) < 0) return false;
    const int old = GetJiaoyanById(kinds, kind.id).num;
    quorvan::ModifyGradeInfo(kinds, kind);
    SetModifiedFlag();
    // Only the count drives the rooms: a renamed kind keeps the names of its rooms.
    if (old > kind.num) {
        // Rooms numbered above the new count go with their lessons and venue restrictions; a room
        // whose id does not go on with a number counts as number 0 and stays.
        const QList<jgJiaoshiBanjiInfo> rooms = current_.tables.JiaoshiBanjiInfo.ById();
        for (int i = rooms.size() - 1; i >= 0; --i) {
            if (rooms[i].jiaoshi == kind.id && TrailingIdNumber(rooms[i].id) > kind.num) {
                DeleteJiaoshiBanjiInfo(rooms[i], 0);
            }
        }
        UpdateAllViews(kHintRoomDeleted);
    } else if (old < kind.num) {
        CreateRooms(*this, kind, old + 1, kind.num);
        UpdateAllViews(kHintRoomAdded);
    }
    Announce(notify, kHintJiaoshiKindModified);
    return true;
}

// Rooms and venues ------------------------------------------------------------------------------------

void CCourseDoc::AddJiaoshiBanjiInfo(jgJiaoshiBanjiInfo room, int notify) {
    EditTable(notify, kHintRoomAdded, [&] { InsertRoom(current_.tables.JiaoshiBanjiInfo, room); });
}

bool CCourseDoc::DeleteJiaoshiBanjiInfo(jgJiaoshiBanjiInfo room, int notify) {
    const QString id = room.id;
    if (FindRoomIndex(current_.tables.JiaoshiBanjiInfo, id) < 0) return false;

    // Lessons in the room go, locked ones too, each announced.
    QList<jgCourseAll> inRoom;
    const CourseAllSet& lessons = current_.CourseAll;
    for (int i = lessons.Count() - 1; i >= 0; --i) {
        const jgCourseAll lesson = lessons.GetAtInTeacherOrder(i);
        if (lesson.JiaoshiBanji == id) inRoom.append(lesson);
    }
    for (const jgCourseAll& lesson : inRoom) DeleteCourse(1, 1, lesson);

    const QList<jgchangdi_res_kepai> restrictions = current_.tables.changdi_res_kepai.Items();
    for (int i = restrictions.size() - 1; i >= 0; --i) {
        if (restrictions[i].owner == id) DeleteChangdiResKepai(restrictions[i], 0);
    }

    RemoveRoom(current_.tables.JiaoshiBanjiInfo, id);
    SetModifiedFlag();
    Announce(notify, kHintRoomDeleted);
    UpdateAllViews(kHintCoursesDeleted);
    UpdateAllViews(kHintChangdiKepaiChanged);
    return true;
}

bool CCourseDoc::ModifyJiaoshiBanjiInfo(jgJiaoshiBanjiInfo room, int notify) {
    // Lessons and restrictions go on naming the room by its id.
    return EditTable(notify, kHintRoomModified, [&] {
        JiaoshiBanjiTable& rooms = current_.tables.JiaoshiBanjiInfo;
        if (!RemoveRoom(rooms, room.id)) return false;
        InsertRoom(rooms, room);
        return true;
    });
}

// Professional titles ---------------------------------------------------------------------------------

void CCourseDoc::AddZhichengInfo(jgzhicheng_info title, int notify) {
    EditTable(notify, kHintZhichengAdded, [&] { current_.tables.zhicheng_info.Add(title); });
}

bool CCourseDoc::DeleteZhichengInfo(int notify, jgzhicheng_info title) {
    return EditTable(notify, kHintZhichengDeleted,
                     [&] { return current_.tables.zhicheng_info.Remove(title.id); });
}

void CCourseDoc::ModifyZhichengInfo(jgzhicheng_info title, int notify) {
    // A title the table does not hold is inserted.
    EditTable(notify, kHintZhichengModified, [&] { current_.tables.zhicheng_info.Replace(title); });
}

// Head-teacher kinds ----------------------------------------------------------------------------------

void CCourseDoc::AddBanzhurenType(jgbanzhuren_type kind, int notify) {
    EditTable(notify, kHintBanzhurenTypeAdded, [&] { current_.tables.banzhuren_type.Add(kind); });
}

bool CCourseDoc::DeleteBanzhurenType(int notify, jgbanzhuren_type kind) {
    return EditTable(notify, kHintBanzhurenTypeDeleted,
                     [&] { return current_.tables.banzhuren_type.Remove(kind.id); });
}

bool CCourseDoc::ModifyBanzhurenType(jgbanzhuren_type kind, int notify) {
    return EditTable(notify, kHintBanzhurenTypeModified, [&] {
        BanzhurenTypeSet& kinds = current_.tables.banzhuren_type;
        if (kinds.FindById(kind.id) < 0) return false;
        kinds.Replace(kind);
        return true;
    });
}

// Per-head fee ranges ---------------------------------------------------------------------------------

void CCourseDoc::AddRentoufeiFanwei(jgrentoufei_fanwei range, int notify) {
    EditTable(notify, kHintZhichengAdded, [&] { InsertRange(current_.tables.rentoufei_fanwei, range); });
}

bool CCourseDoc::DeleteRentoufeiFanwei(int notify, jgrentoufei_fanwei range) {
    return EditTable(notify, kHintZhichengDeleted,
                     [&] { return RemoveRentoufeiFanweiById(current_.tables.rentoufei_fanwei, range.id); });
}

bool CCourseDoc::ModifyRentoufeiFanwei(jgrentoufei_fanwei range, int notify) {
    return EditTable(notify, kHintZhichengModified,
                     [&] { return ReplaceRentoufeiFanwei(range, current_.tables.rentoufei_fanwei); });
}

}  // namespace quorvan
