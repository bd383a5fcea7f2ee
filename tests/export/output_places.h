#pragma once
// What the export tests put where an output file belongs, and how they read the refusals of a run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "test_text.h"

namespace quorvan {

// A file holding `bytes`, made anew.
inline void PutPlaceFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

inline QByteArray PlaceBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A symbolic link at `path` leading to `target` as written.
inline void PutPlaceLink(const char* target, const QString& path) {
    ASSERT_EQ(::symlink(target, QFile::encodeName(path).constData()), 0) << path.toStdString();
}

struct PlaceRefusal {
    const char* file;    // relative to the export folder
    const char* reason;  // a part of the refusal
};

// The run's failure lines are the refusals of these files, in this order: each names its file and says why.
inline void ExpectPlaceRefusals(const QStringList& failures, const QString& folder,
                                std::initializer_list<PlaceRefusal> refused) {
    ASSERT_EQ(failures.size(), qsizetype(refused.size())) << failures.join(u'\n').toStdString();
    qsizetype i = 0;
    for (const PlaceRefusal& r : refused) {
        const QString& line = failures[i++];
        EXPECT_TRUE(line.startsWith(Q("不能写入") + folder + u'/' + Q(r.file) + u':')) << line.toStdString();
        EXPECT_TRUE(line.contains(Q(r.reason))) << line.toStdString();
    }
}

}  // namespace quorvan
