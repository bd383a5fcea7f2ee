/*
 * Keeps the main-course/morning-reading links in two QLists, byZhengke_ and byZaodu_, each sorted
 * in descending ordinal order of its key and both holding the same links. Descending turns a
 * sought key into a sign comparator reversed against ascending order, and DescendingPair does the
 * same for pairs in sorting; both feed the shared sorted-list helpers. Insertion and removal touch
 * both lists, while finders and getters read one.
 */
#include "model/zhengke_zaodu_table.h"

#include "model/block_fields.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {

namespace {

// Sign of the element's key minus the sought key in a descending array: the greater text first.
auto Descending(QString jgZhengkeZaodu::*field, const QString& key) {
    // Key and element are swapped, which reverses the sign: for key "b" and element "c",
    // CompareOrdinal("b","c") < 0 marks "c" as earlier, so greater text comes first.
    return [field, key](const jgZhengkeZaodu& e) { return CompareOrdinal(key, e.*field); };
}

// The array order by a field: the greater text first.
auto DescendingPair(QString jgZhengkeZaodu::*field) {
    return [field](const jgZhengkeZaodu& a, const jgZhengkeZaodu& b) {
        // b is compared against a, so the greater text ranks earlier in the sort.
        return CompareOrdinal(b.*field, a.*field);
    };
}

jgZhengkeZaodu At(const QList<jgZhengkeZaodu>& list, int index) {
    return index >= 0 && index < list.size() ? list[index] : jgZhengkeZaodu{};
}

}  // namespace

bool jgZhengkeZaodu::Read(BlockReader& r, jgZhengkeZaodu& out) { return ReadRuzFields(r, out); }

int InsertZhengkeZaodu(ZhengkeZaoduTable& t, const QString& zhengke, const QString& zaodu) {
    const jgZhengkeZaodu link{zhengke, zaodu};
    InsertSorted(t.byZhengke_, link, Descending(&jgZhengkeZaodu::zhengke, zhengke), Tie::kBeforeEqual);
    // Returns the position in byZaodu_; the position in byZhengke_ is discarded. Tie::kBeforeEqual
    // puts the new link ahead of links with an equal key.
    return static_cast<int>(
        InsertSorted(t.byZaodu_, link, Descending(&jgZhengkeZaodu::zaodu, zaodu), Tie::kBeforeEqual));
}

void ZhengkeZaoduTable::Assign(QList<jgZhengkeZaodu> links, bool refusePresent) {
    // Dropping repeats before either copy is made means both arrays receive the same links; the
    // first link of each main course in the given order survives.
    if (refusePresent) KeepFirstOfEachKey(links, DescendingPair(&jgZhengkeZaodu::zhengke));
    // Copied before links is sorted and moved, so both sorts start from the given order and ties
    // keep it.
    byZaodu_ = links;
    SortInFileOrder(byZaodu_, DescendingPair(&jgZhengkeZaodu::zaodu));
    SortInFileOrder(links, DescendingPair(&jgZhengkeZaodu::zhengke));
    byZhengke_ = std::move(links);
}

bool RemoveZhengkeZaodu(ZhengkeZaoduTable& t, const jgZhengkeZaodu& link) {
    const int i = FindZhengkeZaoduByZhengke(t, link.zhengke);
    if (i < 0) return false;
    // The stored link leaves both arrays, so that they keep holding the same links even when the
    // caller's morning-reading course differs from the stored one.
    const jgZhengkeZaodu stored = t.byZhengke_[i];
    t.byZhengke_.removeAt(i);
    // Only the run of the stored morning-reading course is scanned, and within it the main course
    // picks the link, since an unchecked table may hold several links sharing a morning-reading
    // course.
    const int first = LowerBoundOf(t.byZaodu_, Descending(&jgZhengkeZaodu::zaodu, stored.zaodu));
    // When first is negative, nothing is removed from byZaodu_, though the link has already left
    // byZhengke_.
    for (int j = first; first >= 0 && j < t.byZaodu_.size() && t.byZaodu_[j].zaodu == stored.zaodu; ++j) {
        if (t.byZaodu_[j].zhengke == stored.zhengke) {
            t.byZaodu_.removeAt(j);
            break;
        }
    }
    return true;
}

int WriteZhengkeZaoduStream(const ZhengkeZaoduTable& t, QByteArray& out, int& count) {
    // Written in main-course order; the reader sorts both arrays afresh anyway.
    return WriteBlockWith(t.byZhengke_, &WriteRuzFields<jgZhengkeZaodu>, out, count);
}

bool ReadZhengkeZaoduStream(const BlockSource& block, ZhengkeZaoduTable& t) {
    return ReadBlockSortedOnce<jgZhengkeZaodu>(
        block, jgZhengkeZaodu::kMinBlockBytes, &jgZhengkeZaodu::Read,
        [&](QList<jgZhengkeZaodu> links) { t.Assign(std::move(links), false); });
}

int FindZhengkeZaoduByZhengke(const ZhengkeZaoduTable& t, const QString& zhengke) {
    return ProbeSearch(t.ByZhengke(), Descending(&jgZhengkeZaodu::zhengke, zhengke));
}

int FindZhengkeZaoduByZaodu(const ZhengkeZaoduTable& t, const QString& zaodu) {
    return ProbeSearch(t.ByZaodu(), Descending(&jgZhengkeZaodu::zaodu, zaodu));
}

bool HasZhengkeZaodu(const ZhengkeZaoduTable& t, const jgZhengkeZaodu& link) {
    return FindZhengkeZaoduByZhengke(t, link.zhengke) >= 0;
}

jgZhengkeZaodu GetZhengkeZaoduAt(const ZhengkeZaoduTable& t, int index) { return At(t.ByZhengke(), index); }

jgZhengkeZaodu GetZhengkeZaoduByZaoduAt(const ZhengkeZaoduTable& t, int index) {
    return At(t.ByZaodu(), index);
}

jgZhengkeZaodu GetLinkByZaodu(const ZhengkeZaoduTable& t, const QString& zaodu) {
    // A -1 from the finder falls through to At's range check and yields the default link.
    return GetZhengkeZaoduByZaoduAt(t, FindZhengkeZaoduByZaodu(t, zaodu));
}

}  // namespace quorvan
