#pragma once
// A settings file of a test in a folder of its own: its bytes written before and read back after the code
// under test touches it.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorvan::testing {

class SettingsFileTest : public ::testing::Test {
  protected:
    explicit SettingsFileTest(const char* name) : name_(QString::fromLatin1(name)) {}

    QString Path() const { return dir_.filePath(name_); }

    void WriteFile(const QByteArray& bytes) const {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadFile() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;

  private:
    QString name_;
};

}  // namespace quorvan::testing
