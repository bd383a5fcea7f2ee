#pragma once
// quorvan-cli commands of the manual adjustment: the soundness check of a timetable file.

#include <QStringList>

// soundness FILE: one tab-separated line per finding in class order: class id, subject id, teacher id,
// the timeslice codes joined by ",", the reason number and its text.
int SoundnessCommand(QStringList args);
