#pragma once
// The settings file of the desktop program, in the INI form Qt's settings class writes: sections sorted by
// name, "[General]" for the keys outside any group, keys sorted by name, keys and values escaped as that
// form escapes them, so that the file reads and looks as it always has. Unlike that class it never waits
// on what stands under the file's name and never writes through it: only a regular file of at most
// kMaxBytes is read (a link, a FIFO, a device read as no file; a larger file as defaults), and the file is
// written whole through the data-file road, which replaces a link or any other non-regular file.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

namespace quorvan {

class SettingsFile {
  public:
    // A settings file holds a few short values; anything larger is not read.
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    // Reads the file at `path` at once.
    explicit SettingsFile(const QString& path);

    bool Contains(const QString& key) const { return values_.count(key) != 0; }
    // The text stored under `key` (a key is "group/name", or "name" outside any group); "" when absent
    // or when the value is a list.
    QString Text(const QString& key) const;
    // The bytes stored under `key`: a byte array's own bytes, a text's UTF-8; empty when absent.
    QByteArray Bytes(const QString& key) const;

    void SetText(const QString& key, const QString& value);
    void SetInt(const QString& key, int value);
    void SetBytes(const QString& key, const QByteArray& value);

    // Writes every value whole through the data-file road: "" on success, else the refusal or failure
    // line. A regular file too large to be read is kept as it is: nothing is written over it.
    QString Save() const;

    // The file's bytes for the values held.
    QByteArray Serialize() const;

  private:
    // A value as the file holds it once unescaped: one text, or a list of texts (a value with commas).
    struct Value {
        QStringList items;
        bool list = false;
    };

    void Parse(QByteArrayView bytes);

    QString path_;
    bool tooLarge_ = false;
    std::map<QString, Value> values_;
};

}  // namespace quorvan
