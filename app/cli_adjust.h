#pragma once
// quorvan-cli commands of the manual adjustment: the soundness check of a timetable file and the copy
// of lessons by day or by period.

#include <QStringList>

// soundness FILE: one tab-separated line per finding in class order: class id, subject id, teacher id,
// the timeslice codes joined by ",", the reason number and its text.
int SoundnessCommand(QStringList args);

// copy IN OUT --classes all|ID,... (--day SRC:DST | --cell SRC:DST) [--repeat N]: the copy form with those
// classes selected (weekday numbers by day, timeslice codes by period). A failing check prints the
// form's text, exit 1, nothing written; else OUT is saved and the number of lessons added printed.
int CopyCommand(QStringList args);

// The commands' usage blocks.
QString SoundnessUsage();
QString CopyUsage();
