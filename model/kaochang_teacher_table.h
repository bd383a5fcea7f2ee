#pragma once
// The invigilation table: one record per teacher invigilating an exam item in a room of a session,
// in four orders: by session then teacher, by room then teacher, by teacher then session and by item
// then teacher, a new record before the records of an equal pair. The pair (session, teacher)
// identifies a record for lookup: the invigilation arrangement keeps it unique, a teacher invigilating
// at most once in a session.
//
// The table is a value: construction, copy and assignment stand for its init, clone, copy and free
// operations. Absent records and bad positions never fail: finders give -1, getters a default
// record, a removal that finds nothing changes nothing and gives false.

#include <QByteArray>
#include <QList>
#include <QString>
#include <tuple>

#include "model/exam_lists.h"
#include "model/record_fields.h"

namespace quorvan {

class BlockReader;
class BlockWriter;
struct BlockSource;

struct jgKaochang_Teacher {  // an invigilation
    QString changci;         // session id
    QString kaochang;        // room id
    QString xiangmu;         // item id
    QString teacher;         // teacher id

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& r, jgKaochang_Teacher& out);
    void Write(BlockWriter& w) const;

    friend bool operator==(const jgKaochang_Teacher&, const jgKaochang_Teacher&) = default;
};

template <>
struct RecordFields<jgKaochang_Teacher> {
    using R = jgKaochang_Teacher;
    static constexpr RecordField<R> kFields[] = {
        {"changci", &R::changci, Ruz(0)},
        {"kaochang", &R::kaochang, Ruz(1)},
        {"xiangmu", &R::xiangmu, Ruz(2)},
        {"teacher", &R::teacher, Ruz(3)},
    };
};
inline constexpr int jgKaochang_Teacher::kMinBlockBytes = RuzMinBytes<jgKaochang_Teacher>();

class KaochangTeacherTable {
  public:
    struct BySession {
        static auto Key(const jgKaochang_Teacher& r) { return std::tie(r.changci, r.teacher); }
    };
    struct ByRoom {
        static auto Key(const jgKaochang_Teacher& r) { return std::tie(r.kaochang, r.teacher); }
    };
    struct ByTeacher {
        static auto Key(const jgKaochang_Teacher& r) { return std::tie(r.teacher, r.changci); }
    };
    struct ByItem {
        static auto Key(const jgKaochang_Teacher& r) { return std::tie(r.xiangmu, r.teacher); }
    };

    int Count() const { return orders_.Count(); }
    const QList<jgKaochang_Teacher>& ItemsBySession() const { return orders_.In<BySession>().Items(); }
    const QList<jgKaochang_Teacher>& ItemsByRoom() const { return orders_.In<ByRoom>().Items(); }
    const QList<jgKaochang_Teacher>& ItemsByTeacher() const { return orders_.In<ByTeacher>().Items(); }
    const QList<jgKaochang_Teacher>& ItemsByItem() const { return orders_.In<ByItem>().Items(); }
    void Clear(int growStep = 0) { orders_.Clear(growStep); }

    // Inserts into the by-session, by-room, by-item and by-teacher orders.
    friend void AddKaochangTeacher(KaochangTeacherTable& t, const jgKaochang_Teacher& record);
    // Replaces the records by these, each order sorted once, records of an equal key in the order given (a
    // reader's fill keeps the file's order).
    friend void AssignKaochangTeacher(KaochangTeacherTable& t, const QList<jgKaochang_Teacher>& records);
    // When FindKaochangTeacher finds the record, removes that stored record from all four orders;
    // false, with no change, when it does not.
    friend bool RemoveKaochangTeacher(KaochangTeacherTable& t, const jgKaochang_Teacher& record);

    // Position in the by-session order of a record with the record's session and teacher (its room and
    // item are not looked at), or -1.
    friend int FindKaochangTeacher(const KaochangTeacherTable& t, const jgKaochang_Teacher& record);
    friend bool ContainsKaochangTeacher(const jgKaochang_Teacher& record, const KaochangTeacherTable& t);
    // Whether the teacher invigilates in the session.
    friend bool IsTeacherBusyInSession(const KaochangTeacherTable& t, const QString& changci,
                                       const QString& teacher);
    // Number of the teacher's records; 0 when none.
    friend int CountKaochangTeacherOfTeacher(const KaochangTeacherTable& t, const QString& teacher);

    friend jgKaochang_Teacher GetKaochangTeacherAt(const KaochangTeacherTable& t, int index);  // by session
    friend int FindKaochangTeacherRoomFirst(const KaochangTeacherTable& t, const QString& kaochang);
    friend int FindKaochangTeacherRoomLast(const KaochangTeacherTable& t, const QString& kaochang);
    friend jgKaochang_Teacher GetKaochangTeacherRoomAt(const KaochangTeacherTable& t, int index);
    friend int FindKaochangTeacherTeacherFirst(const KaochangTeacherTable& t, const QString& teacher);
    friend int FindKaochangTeacherTeacherLast(const KaochangTeacherTable& t, const QString& teacher);
    friend jgKaochang_Teacher GetKaochangTeacherTeacherAt(const KaochangTeacherTable& t, int index);
    friend int FindKaochangTeacherItemFirst(const KaochangTeacherTable& t, const QString& xiangmu);
    friend int FindKaochangTeacherItemLast(const KaochangTeacherTable& t, const QString& xiangmu);
    friend jgKaochang_Teacher GetKaochangTeacherItemAt(const KaochangTeacherTable& t, int index);

    // The block: every record in by-session order. Returns the bytes written and sets `count`.
    friend int WriteKaochangTeacherStream(const KaochangTeacherTable& t, QByteArray& out, int& count);
    // Empties the table and adds every record of the block. True for a skipped block (inverted range,
    // negative count); false when the block lies outside the file, cannot hold its count or is cut
    // short (the records read before stay).
    friend bool ReadKaochangTeacherStream(const BlockSource& block, KaochangTeacherTable& t);

  private:
    exams::ExamOrders<jgKaochang_Teacher, BySession, ByRoom, ByTeacher, ByItem> orders_;
};

}  // namespace quorvan
