#pragma once
// Reading a database file can take long (the reader program may run until its deadline): the desktop
// opens it on a worker thread while the window stays painted and a busy box without buttons blocks
// other input. The schema upgrade and the load, which may ask the user, stay on the UI thread.

#include "storage/jet_timetable_reader.h"

class QWidget;

namespace quorvan {

class BackgroundJetReader : public JetTimetableReader {
  public:
    // `parent` owns the busy box while it shows; none when null.
    BackgroundJetReader(JetTimetableReader& inner, QWidget* parent) : inner_(inner), parent_(parent) {}

    OpenResult Open(const QString& path, JetError& error) override;
    bool UpgradeSchema() override { return inner_.UpgradeSchema(); }
    bool Load(CCourseDoc& doc) override { return inner_.Load(doc); }
    void Close() override { inner_.Close(); }

  private:
    JetTimetableReader& inner_;
    QWidget* parent_ = nullptr;
};

}  // namespace quorvan
