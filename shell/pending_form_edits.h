#pragma once
// A form that holds edits not yet applied to the document (its own confirmation applies them), asked
// before the timetable is saved.

namespace quorvan {

class PendingFormEdits {
  public:
    virtual ~PendingFormEdits() = default;
    // Asks about the edits not yet applied and applies them when told to; false stops the save.
    virtual bool ReadyToSave() = 0;
};

}  // namespace quorvan
