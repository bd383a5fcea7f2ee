/*
 * Maps each distinct text to a dense number using an open-addressing table of indices into texts_.
 * Add probes with the text's hash, appends the text and its hash under the next number and fills
 * the free slot found. Grow then rebuilds the table from the stored hashes.
 */
#include "model/text_numbers.h"

#include <algorithm>

namespace quorvan {

void TextNumbers::Clear() {
    table_.clear();
    texts_.clear();
    hashes_.clear();
}

int32_t TextNumbers::Add(const QString& text) {
    const uint32_t hash = HashOf(text);
    // The first Add creates 16 slots, a power of two, so that hash & mask is a valid index.
    if (table_.empty()) table_.assign(16, -1);
    const Probed found = Probe(text, hash);
    if (found.number >= 0) return found.number;
    const int32_t number = Count();
    texts_.push_back(text);
    hashes_.push_back(hash);
    // found.empty is the free slot where Probe stopped.
    table_[found.empty] = number;
    // At most half full.
    if (texts_.size() * 2 > table_.size()) Grow();
    return number;
}

void TextNumbers::Grow() {
    // The doubled length stays a power of two, so the mask is still all low bits.
    table_.assign(table_.size() * 2, -1);
    const size_t mask = table_.size() - 1;
    for (size_t k = 0; k < texts_.size(); ++k) {
        size_t i = hashes_[k] & mask;
        while (table_[i] >= 0) i = (i + 1) & mask;
        table_[i] = static_cast<int32_t>(k);
    }
}

}  // namespace quorvan
