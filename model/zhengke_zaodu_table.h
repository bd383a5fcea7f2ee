#pragma once
// The links between a main course (正课) and its morning-reading course (早读), held twice: by main
// course and by morning-reading course, each array in DESCENDING ordinal order of its key. Every main
// course and every morning-reading course has at most one link; the link form keeps that, the table
// does not check it. The table is a value: construction, copy and destruction stand for its clone
// and free operations.
//
// Absence never fails: finders give -1, getters the default link, removal of an absent main course
// changes nothing.

#include <QByteArray>
#include <QList>
#include <QString>

#include "model/record_fields.h"

namespace quorvan {

class BlockReader;
struct BlockSource;

struct jgZhengkeZaodu {
    QString zhengke;  // subject id of the main course
    QString zaodu;    // subject id of the morning-reading course

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& r, jgZhengkeZaodu& out);

    friend bool operator==(const jgZhengkeZaodu&, const jgZhengkeZaodu&) = default;
};

template <>
struct RecordFields<jgZhengkeZaodu> {
    using R = jgZhengkeZaodu;
    static constexpr RecordField<R> kFields[] = {
        {"zhengke", &R::zhengke, Ruz(0)},
        {"zaodu", &R::zaodu, Ruz(1)},
    };
};
inline constexpr int jgZhengkeZaodu::kMinBlockBytes = RuzMinBytes<jgZhengkeZaodu>();

class ZhengkeZaoduTable {
  public:
    ZhengkeZaoduTable() = default;

    int Count() const { return static_cast<int>(byZhengke_.size()); }
    const QList<jgZhengkeZaodu>& ByZhengke() const { return byZhengke_; }
    const QList<jgZhengkeZaodu>& ByZaodu() const { return byZaodu_; }

    // Inserts the link into both arrays, before the first link whose key is not greater; returns its
    // position among the links by morning-reading course. No duplicate check.
    friend int InsertZhengkeZaodu(ZhengkeZaoduTable& t, const QString& zhengke, const QString& zaodu);
    // Replaces the links by these, each array sorted once, links of an equal key in the order given (a
    // reader's fill keeps the file's order); a link
    // whose main course an earlier one holds is dropped when `refusePresent` (what testing the table
    // for it before each insertion drops).
    void Assign(QList<jgZhengkeZaodu> links, bool refusePresent);
    // Removes the stored link of the link's main course from both arrays; false (no change) when the
    // main course has no link.
    friend bool RemoveZhengkeZaodu(ZhengkeZaoduTable& t, const jgZhengkeZaodu& link);

    // Block 38: per link by main course the texts `zhengke` and `zaodu`. Returns the bytes written.
    friend int WriteZhengkeZaoduStream(const ZhengkeZaoduTable& t, QByteArray& out, int& count);
    // Empties the table and takes every link of the block, unchecked, as inserting them would. True for a
    // skipped block (inverted range, negative count); false when the block lies outside the file, cannot hold
    // its count or is cut short (the links read before stay).
    friend bool ReadZhengkeZaoduStream(const BlockSource& block, ZhengkeZaoduTable& t);

  private:
    QList<jgZhengkeZaodu> byZhengke_;
    QList<jgZhengkeZaodu> byZaodu_;
};

inline int InsertZhengkeZaodu(ZhengkeZaoduTable& t, const jgZhengkeZaodu& link) {
    return InsertZhengkeZaodu(t, link.zhengke, link.zaodu);
}

// Position of a link of the main course among the links by main course / of the morning-reading
// course among the links by morning-reading course, or -1.
int FindZhengkeZaoduByZhengke(const ZhengkeZaoduTable& t, const QString& zhengke);
int FindZhengkeZaoduByZaodu(const ZhengkeZaoduTable& t, const QString& zaodu);
// Whether the link's main course has a link (its morning-reading course is not compared).
bool HasZhengkeZaodu(const ZhengkeZaoduTable& t, const jgZhengkeZaodu& link);
// Copies; the default link outside the array.
jgZhengkeZaodu GetZhengkeZaoduAt(const ZhengkeZaoduTable& t, int index);
jgZhengkeZaodu GetZhengkeZaoduByZaoduAt(const ZhengkeZaoduTable& t, int index);
// The link of the morning-reading course; the default link when there is none.
jgZhengkeZaodu GetLinkByZaodu(const ZhengkeZaoduTable& t, const QString& zaodu);

}  // namespace quorvan
