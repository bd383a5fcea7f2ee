#pragma once
// Dense numbers for short texts (ids and names): each distinct text gets the next number, 0 upwards,
// and keeps it until the table is emptied. Hot look-ups (the course set's keys, the scheduler's rules
// in use) turn a text into a number once and then index arrays with it.

#include <QString>
#include <cstdint>
#include <vector>

namespace quorvan {

class TextNumbers {
  public:
    void Clear();
    int32_t Count() const { return static_cast<int32_t>(texts_.size()); }
    const QString& Text(int32_t number) const { return texts_[static_cast<size_t>(number)]; }

    // The text's number, -1 when it was never added.
    int32_t Find(const QString& text) const {
        if (table_.empty()) return -1;
        return Probe(text, HashOf(text)).number;
    }
    // The text's number, added when new.
    int32_t Add(const QString& text);

    // FNV-1a over the UTF-16 code units: the texts are short names.
    static uint32_t HashOf(const QString& text) {
        uint32_t h = 2166136261u;
        const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
        for (qsizetype i = 0, n = text.size(); i < n; ++i) h = (h ^ p[i]) * 16777619u;
        return h;
    }

  private:
    struct Probed {
        int32_t number;  // -1 when absent
        size_t empty;    // the free place the text would take when absent
    };
    Probed Probe(const QString& text, uint32_t hash) const {
        const size_t mask = table_.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const int32_t number = table_[i];
            if (number < 0) return {-1, i};
            const size_t k = static_cast<size_t>(number);
            if (hashes_[k] == hash && Same(texts_[k], text)) return {number, i};
        }
    }
    static bool Same(const QString& a, const QString& b) {
        const qsizetype n = a.size();
        if (n != b.size()) return false;
        const char16_t* p = reinterpret_cast<const char16_t*>(a.constData());
        const char16_t* q = reinterpret_cast<const char16_t*>(b.constData());
        if (p == q) return true;
        for (qsizetype i = 0; i < n; ++i) {
            if (p[i] != q[i]) return false;
        }
        return true;
    }
    void Grow();

    std::vector<int32_t> table_;    // open addressing, a power of two long (or empty), -1 where free
    std::vector<QString> texts_;    // by number
    std::vector<uint32_t> hashes_;  // by number
};

}  // namespace quorvan
