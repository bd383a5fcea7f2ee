/*
 * Maps small codes to fixed display texts and back through three tables, each indexed from its own
 * first code. It also gives the grade id of a class, the number after an id's first three
 * characters, and rounding to int.
 */
#include "model/code_texts.h"

#include <climits>
#include <cmath>

#include "model/banji_info_set.h"
#include "model/value_conversions.h"

namespace quorvan {

namespace {

// Texts of codes 0..n-1 of a table whose first code is `first`.
template <int N>
QString TextOf(const char16_t* const (&texts)[N], int32_t code, int32_t first) {
    // The index is the code minus the table's first code: CourseKindText(3) reads index 2.
    const int32_t i = code - first;
    return i >= 0 && i < N ? QString::fromUtf16(texts[i]) : QString();
}

template <int N>
bool CodeOf(const char16_t* const (&texts)[N], const QString& text, int32_t first, int32_t& code) {
    for (int i = 0; i < N; ++i) {
        // The text must match exactly, and the first matching entry wins.
        if (text == QStringView(texts[i])) {
            code = first + i;
            return true;
        }
    }
    return false;
}

constexpr const char16_t* kHalfDays[] = {u"早读", u"上午", u"下午", u"晚上"};
constexpr const char16_t* kCourseKinds[] = {u"正课", u"早读", u"晚自习", u"自习"};
constexpr const char16_t* kHoursKinds[] = {u"基本", u"超课时", u"其它"};

}  // namespace

QString HalfDayText(int32_t part) { return TextOf(kHalfDays, part, 0); }
QString CourseKindText(int32_t type) { return TextOf(kCourseKinds, type, 1); }
QString HoursKindText(int32_t type) { return TextOf(kHoursKinds, type, 0); }

bool ParseCourseKind(const QString& text, int32_t& type) { return CodeOf(kCourseKinds, text, 1, type); }
bool ParseHoursKind(const QString& text, int32_t& type) { return CodeOf(kHoursKinds, text, 0, type); }

QString BanjiTextById(const QString& id, const BanjiInfoSet& classes) { return classes.GetById(id).grade; }

// An id of three characters or fewer gives 0 without reading any number.
int TrailingIdNumber(const QString& id) { return id.size() > 3 ? TextToInt(id.mid(3)) : 0; }

int RoundToInt(double x) {
    if (std::isnan(x)) return 0;
    // One half is added or subtracted before truncating: 2.5 gives 3, -2.5 gives -3, 2.4 gives 2.
    const double r = std::trunc(x > 0 ? x + 0.5 : x - 0.5);
    // Clamped before the cast, since converting a double outside the int range is undefined.
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

}  // namespace quorvan
