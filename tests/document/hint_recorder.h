#pragma once
// Records the view-update hints a document announces, in order, for the tests of its edits.

#include <vector>

#include "document/course_doc.h"

namespace quorvan {

class HintRecorder {
public:
    explicit HintRecorder(CCourseDoc& doc) : doc_(doc) {
        token_ = doc_.AddObserver([this](int hint, const void*) { hints_.push_back(hint); });
    }
    ~HintRecorder() { doc_.RemoveObserver(token_); }
    HintRecorder(const HintRecorder&) = delete;
    HintRecorder& operator=(const HintRecorder&) = delete;

    const std::vector<int>& Hints() const { return hints_; }
    void Reset() { hints_.clear(); }

private:
    CCourseDoc& doc_;
    int token_ = 0;
    std::vector<int> hints_;
};

}  // namespace quorvan
