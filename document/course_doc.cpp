#include "document/course_doc.h"

#include <algorithm>

namespace quorvan {

namespace {
// The school record after a clear: the head's defaults, no weekdays and no cells.
void ResetSchool(jgSchoolInfo& school) {
    school.Head() = jgSchoolInfoHead{};
    school.xingqi_info = XingqiInfoTable{};
    school.timeslice_info.Clear();
}
}  // namespace

CCourseDoc::CCourseDoc() { ClearAllData(); }

void CCourseDoc::ClearAllData() {
    modified_ = false;
    current_.tables = DocTables{};
    saved_.tables = DocTables{};
    current_.CourseAll = CourseAllSet{};
    saved_.CourseAll = CourseAllSet{};
    added_courses_ = CourseAllSet{};
    ResetSchool(current_.SchoolInfo);
    saved_.SchoolInfo = current_.SchoolInfo;
}

void CCourseDoc::CopyWorkingToReference() {
    saved_.SchoolInfo = current_.SchoolInfo;
    saved_.tables = current_.tables;
    added_courses_ = CourseAllSet{};
    modified_ = false;
}

void CCourseDoc::CopyFrom(const CCourseDoc& source) {
    if (&source == this) return;
    // Assigning every member over the old contents gives what clearing first would, without freeing
    // and reallocating the large arrays.
    modified_ = false;
    saved_ = source.saved;
    current_ = source.current;
    added_courses_ = source.added_courses;
}

int CCourseDoc::AddObserver(Observer observer) {
    observers_.emplace_back(nextObserver_, std::move(observer));
    return nextObserver_++;
}

void CCourseDoc::RemoveObserver(int token) {
    std::erase_if(observers_, [token](const auto& entry) { return entry.first == token; });
}

void CCourseDoc::UpdateAllViews(int hint, const void* sender) const {
    // The observers registered when the notification starts, looked up again before each call: one
    // removed meanwhile (a view deleted by another view's update) is never called, one added meanwhile
    // waits for the next notification.
    std::vector<int> tokens;
    tokens.reserve(observers_.size());
    for (const auto& entry : observers_) tokens.push_back(entry.first);
    for (int token : tokens) {
        const auto it = std::find_if(observers_.begin(), observers_.end(),
                                     [token](const auto& entry) { return entry.first == token; });
        if (it == observers_.end()) continue;
        // A copy, so that the observer may remove itself while it runs.
        const Observer observer = it->second;
        observer(hint, sender);
    }
}

}  // namespace quorvan
