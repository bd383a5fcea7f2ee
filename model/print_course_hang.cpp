/*
 * Keeps the rows a printed timetable is laid out along, answers lookups over them, and converts
 * each row to and from its block bytes. A row's bytes mix fields written from its field table with
 * rectangles and fonts written by hand. Read and Write therefore split the field places at
 * `start_time` and splice the hand-written parts in between and after. Per-day texts follow as a
 * count and then each text's own bytes. Rows stay in ascending `id` order because every insertion,
 * including the stream reader's, goes through InsertPrintCourseHang, and the kind queries walk
 * rows in that order.
 */
#include "model/print_course_hang.h"

#include <QTime>

#include "model/block_fields.h"

namespace quorvan {
namespace {

// The face name always takes 32 UTF-16 units in the block. The writer keeps at most 31 real units,
// so the last unit is always zero, and the reader takes the units back as 16 int32 pairs.
constexpr int kFaceUnits = 32;

// Four bytes of a LOGFONT packed into one little-endian int32, first byte lowest.
int32_t PackBytes(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    // Each byte is widened to unsigned before shifting, so a high byte never shifts into an int's
    // sign bit. For example, a=0x01, b=c=0, d=0x02 gives 0x02000001.
    return static_cast<int32_t>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b) << 8 |
                                static_cast<uint32_t>(c) << 16 | static_cast<uint32_t>(d) << 24);
}

void UnpackBytes(int32_t packed, uint8_t& a, uint8_t& b, uint8_t& c, uint8_t& d) {
    // Converting to unsigned first keeps `>> 24` from sign-extending. Bytes come out in the same
    // order PackBytes put them in.
    const auto u = static_cast<uint32_t>(packed);
    a = static_cast<uint8_t>(u);
    b = static_cast<uint8_t>(u >> 8);
    c = static_cast<uint8_t>(u >> 16);
    d = static_cast<uint8_t>(u >> 24);
}

// The first row whose `id` equals, by a linear scan from the front.
int IndexOfId(const QList<jgprint_course_hang>& rows, int32_t id) {
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Only the first match counts. InsertPrintCourseHang refuses duplicate ids, so in a table
        // filled through it this is the only match.
        if (rows[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

QString HourMinuteText(const OleDate& d) {
    // An invalid date yields an empty text rather than a time.
    if (!d.IsValid()) return {};
    const QTime t = d.WholeSeconds().TimeOfDay();
    return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QString();
}

QString PrintedTimeSpan(const OleDate& start, const OleDate& end) {
    const QString from = HourMinuteText(start);
    const QString to = HourMinuteText(end);
    // Midnight counts as unset, but only when both ends are unset does the span vanish. A start of
    // 08:00 with an invalid end still gives "08:00-".
    const auto unset = [](const QString& time) { return time.isEmpty() || time == u"00:00"; };
    if (unset(from) && unset(to)) return QString();
    // A single hyphen here, while RebuildTimeText joins with "--".
    return from + u'-' + to;
}

QString PrintCourseHangKindText(int32_t kind) {
    switch (kind) {
        case kHangPeriod:
            return QStringLiteral("节次(具体的某节课)");
        case kHangPeriodGap:
            return QStringLiteral("分隔(节次与节次之间)");
        case kHangWubieGap:
            return QStringLiteral("午别间隔(午别与午别之间)");
        case kHangCustom:
            return QStringLiteral("自定义课节");
        default:
            return {};
    }
}

LogFont PrintCourseHangFont(int32_t height) {
    LogFont f;
    f.height = height;
    f.weight = 400;
    f.char_set = LogFont::kCharsetGb2312;
    f.pitch_and_family = LogFont::kFamilyModern;
    f.face_name = QStringLiteral("仿宋");
    return f;
}

void WriteLogFont(BlockWriter& w, const LogFont& font) {
    w.Int32(font.height);
    w.Int32(font.width);
    w.Int32(font.escapement);
    w.Int32(font.orientation);
    w.Int32(font.weight);
    w.Int32(PackBytes(font.italic, font.underline, font.strike_out, font.char_set));
    w.Int32(PackBytes(font.out_precision, font.clip_precision, font.quality, font.pitch_and_family));
    // A 40-unit name keeps its first 31 units plus 1 zero; a 2-unit name is written as 2 units and
    // 30 zeros.
    const QString face = font.face_name.left(kFaceUnits - 1);
    // Written one unit at a time as int16. ReadLogFont takes them back two at a time as int32, low
    // half first.
    for (int i = 0; i < kFaceUnits; ++i) w.Int16(i < face.size() ? face[i].unicode() : 0);
}

bool ReadLogFont(BlockReader& r, LogFont& font) {
    int32_t bytes1 = 0;
    int32_t bytes2 = 0;
    if (!r.Int32(font.height) || !r.Int32(font.width) || !r.Int32(font.escapement) ||
        !r.Int32(font.orientation) || !r.Int32(font.weight) || !r.Int32(bytes1) || !r.Int32(bytes2)) {
        return false;
    }
    // Unpacks in the same byte order WriteLogFont packed, so italic lands in the lowest byte of
    // the first word.
    UnpackBytes(bytes1, font.italic, font.underline, font.strike_out, font.char_set);
    UnpackBytes(bytes2, font.out_precision, font.clip_precision, font.quality, font.pitch_and_family);
    // The face name ends at its first zero unit; what follows it is not significant.
    QString face;
    bool ended = false;
    // All 16 pairs are read even after the terminating zero, so the reader always ends on the byte
    // after the font.
    for (int i = 0; i < kFaceUnits / 2; ++i) {
        int32_t pair = 0;
        if (!r.Int32(pair)) return false;
        for (const char16_t unit :
             {static_cast<char16_t>(pair & 0xFFFF), static_cast<char16_t>((pair >> 16) & 0xFFFF)}) {
            if (unit == 0) ended = true;
            if (!ended) face.append(QChar(unit));
        }
    }
    font.face_name = face;
    return true;
}

void WriteRect(BlockWriter& w, const Rect& rect) {
    w.Int32(rect.left);
    w.Int32(rect.top);
    w.Int32(rect.right);
    w.Int32(rect.bottom);
}

bool ReadRect(BlockReader& r, Rect& rect) {
    // Stops at the first failed read, leaving the later coordinates as they were.
    return r.Int32(rect.left) && r.Int32(rect.top) && r.Int32(rect.right) && r.Int32(rect.bottom);
}

// The fonts and rectangles have no field in the tables: their bytes follow the fields by hand.
bool STR_INT::Read(BlockReader& r, STR_INT& out) {
    // The order must match Write exactly: fields, font, three rectangles, second font.
    return ReadRuzFields(r, out) && ReadLogFont(r, out.font) && ReadRect(r, out.rct) &&
           ReadRect(r, out.text_rct) && ReadRect(r, out.text2_rct) && ReadLogFont(r, out.font2);
}

void STR_INT::Write(BlockWriter& w) const {
    WriteRuzFields(w, *this);
    WriteLogFont(w, font);
    WriteRect(w, rct);
    WriteRect(w, text_rct);
    WriteRect(w, text2_rct);
    WriteLogFont(w, font2);
}

void jgprint_course_hang::RebuildTimeText() {
    // An invalid time gives an empty half, e.g. "08:00--" when only the start is valid.
    time_text = HourMinuteText(start_time) + QStringLiteral("--") + HourMinuteText(end_time);
}

namespace {
// The block places of a printed row before its first two rectangles, and those up to the next ones.
constexpr int kRowPlacesBeforeRects = RuzPlaceOf<jgprint_course_hang>(&jgprint_course_hang::start_time);
// With the table's places, places 0 to 6 (title through `hanggao_xishu`) come before the first two
// rectangles, and places 7 and 8 (the two times) follow them.
constexpr int kRowPlaces = RuzFieldCount<jgprint_course_hang>();
}  // namespace

// The fields of the table are interleaved with rectangles and fonts, which have none, and followed by
// the per-day texts after their count: the parts without a field are read and written by hand.
bool jgprint_course_hang::Read(BlockReader& r, jgprint_course_hang& out) {
    using R = jgprint_course_hang;
    // Stays 0 if the count read fails, so no texts are read.
    int32_t n = 0;
    if (!ReadRuzFields<R, 0, kRowPlacesBeforeRects>(r, out) || !ReadRect(r, out.rct) ||
        !ReadRect(r, out.rct_body) || !ReadRuzFields<R, kRowPlacesBeforeRects, kRowPlaces>(r, out) ||
        !ReadRect(r, out.title_rct) || !ReadLogFont(r, out.title_font) || !ReadRect(r, out.time_rct) ||
        !ReadLogFont(r, out.time_font) || !r.Int32(n)) {
        return false;
    }
    // `out` may already hold texts from an earlier use; they must not mix with the new ones.
    out.day_texts.clear();
    // A count the rest of the block cannot hold is damage; reading on would fail anyway.
    if (n > r.Remaining() / STR_INT::kMinBlockBytes) return false;
    for (int32_t i = 0; i < n; ++i) {
        STR_INT text;
        if (!STR_INT::Read(r, text)) return false;
        // Texts go through the front-comparison rule, so the list order can differ from the stored
        // order.
        AddPrintCourseHangDayText(out, text);
    }
    return true;
}

void jgprint_course_hang::Write(BlockWriter& w) const {
    using R = jgprint_course_hang;
    WriteRuzFields<R, 0, kRowPlacesBeforeRects>(w, *this);
    WriteRect(w, rct);
    WriteRect(w, rct_body);
    WriteRuzFields<R, kRowPlacesBeforeRects, kRowPlaces>(w, *this);
    WriteRect(w, title_rct);
    WriteLogFont(w, title_font);
    WriteRect(w, time_rct);
    WriteLogFont(w, time_font);
    // The count is written before the texts, as Read expects.
    w.Int32(static_cast<int32_t>(day_texts.size()));
    for (const STR_INT& text : day_texts) text.Write(w);
}

void AddPrintCourseHangDayText(jgprint_course_hang& row, const STR_INT& text) {
    // Only the first text is compared. Values arriving 3,2,1 end as 1,2,3, while 1,3,2 end as
    // 1,3,2.
    if (!row.day_texts.isEmpty() && row.day_texts.front().value >= text.value) {
        row.day_texts.prepend(text);
    } else {
        row.day_texts.append(text);
    }
}

int FindPrintCourseHangById(const PrintCourseHangTable& t, const jgprint_course_hang& row) {
    return IndexOfId(t.rows_, row.id);
}

jgprint_course_hang GetPrintCourseHangAt(const PrintCourseHangTable& t, int index) {
    // An index outside the list gets a default row instead of an out-of-range access.
    return index >= 0 && index < t.Count() ? t.rows_[index] : jgprint_course_hang{};
}

bool InsertPrintCourseHang(PrintCourseHangTable& t, const jgprint_course_hang& row) {
    // A duplicate id is refused before any change, which keeps each id unique in the list.
    if (IndexOfId(t.rows_, row.id) >= 0) return false;
    // Moves past every row with a smaller id, since equal ids were refused above. Inserting id 2
    // into ids 0,1,3 stops at position 2.
    qsizetype at = 0;
    while (at < t.rows_.size() && t.rows_[at].id <= row.id) ++at;
    t.rows_.insert(at, row);
    return true;
}

bool ModifyPrintCourseHang(PrintCourseHangTable& t, const jgprint_course_hang& row) {
    const int at = IndexOfId(t.rows_, row.id);
    if (at < 0) return false;
    // The id is unchanged, so the ascending order survives the replacement.
    t.rows_[at] = row;
    return true;
}

bool RemovePrintCourseHangById(PrintCourseHangTable& t, const jgprint_course_hang& row) {
    const int at = IndexOfId(t.rows_, row.id);
    if (at < 0) return false;
    t.rows_.removeAt(at);
    return true;
}

bool HasPrintCourseHangPeriod(const PrintCourseHangTable& t, int32_t wubie, int32_t kejie) {
    for (const jgprint_course_hang& r : t.rows_) {
        if (r.type == kHangPeriod && r.wubie == wubie && r.kejie == kejie) return true;
    }
    return false;
}

jgprint_course_hang FindPrintCourseHangPeriod(const PrintCourseHangTable& t, int32_t wubie, int32_t kejie) {
    for (const jgprint_course_hang& r : t.rows_) {
        if (r.type == kHangPeriod && r.wubie == wubie && r.kejie == kejie) return r;
    }
    return {};
}

int CountPrintCourseHangInWubie(const PrintCourseHangTable& t, int32_t wubie) {
    int n = 0;
    for (const jgprint_course_hang& r : t.rows_) {
        // Only separators between parts of the day are left out; period separators and custom rows
        // count.
        if (r.wubie == wubie && r.type != kHangWubieGap) ++n;
    }
    return n;
}

bool GetPrintCourseHangWubieSpan(const PrintCourseHangTable& t, int32_t wubie, int32_t& top,
                                 int32_t& bottom) {
    const jgprint_course_hang* first = nullptr;
    const jgprint_course_hang* last = nullptr;
    for (const jgprint_course_hang& r : t.rows_) {
        // First and last are taken in list order, which is ascending `id`.
        if (r.wubie != wubie || r.type == kHangWubieGap) continue;
        if (!first) first = &r;
        last = &r;
    }
    if (!first) return false;
    // The result depends on frames that the layout has already filled in.
    top = first->rct.top;
    bottom = last->rct.bottom;
    return true;
}

int WritePrintCourseHangStream(const PrintCourseHangTable& t, QByteArray& out, int& count) {
    return WriteBlock(t.rows_, out, count);
}

bool ReadPrintCourseHangStream(const BlockSource& block, PrintCourseHangTable& t) {
    return ReadBlock<jgprint_course_hang>(
        block,
        [&t](int32_t count) {
            // The table is emptied only once the block's count has been read.
            t.rows_.clear();
            t.rows_.reserve(count);
        },
        [&t](jgprint_course_hang row) {
            // The stored `time_text` is replaced by one built from the two times.
            row.RebuildTimeText();
            // The insert's result is ignored, so a row with an id already read is dropped
            // silently. Rows end in id order whatever their stored order.
            InsertPrintCourseHang(t, row);
        });
}

}  // namespace quorvan
