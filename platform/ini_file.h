#pragma once
// A settings file of sections and "key=value" lines, read and written with the semantics of the
// classic private-profile functions: section and key names match without regard to case, integers are
// read from their leading digits, texts are cut to a buffer length, and a missing file or key gives the
// caller's default. Files are read as UTF-8, UTF-16LE with a byte-order mark, or GB18030 (bytes that are
// not valid UTF-8); they are written as UTF-8, atomically, keeping every other line and its order.

#include <QString>
#include <vector>

namespace quorvan {

class IniFile {
  public:
    // The longest text a read returns unless the caller asks for more: a 260-unit buffer less its
    // terminator.
    static constexpr int kMaxTextLength = 259;

    // kLossy: read, but its bytes could not all be decoded (they read as replacement characters).
    enum class LoadState { kMissing, kLoaded, kUnreadable, kLossy };

    // Reads the file at once; a missing or unreadable file reads as empty.
    explicit IniFile(const QString& path);

    const QString& Path() const { return path_; }
    LoadState State() const { return state_; }
    // Reads the file again; changes not yet saved are dropped.
    LoadState Reload();

    // The value of the first key of that name in the first section of that name, without the blanks
    // around it and without one pair of matching quotes around it, cut to maxLength UTF-16 units
    // (a surrogate pair is never split). The default, cut the same way, when the key is missing.
    QString ReadText(const QString& section, const QString& key, const QString& defaultValue = QString(),
                     int maxLength = kMaxTextLength) const;
    // The integer the value starts with: blanks, an optional sign, then decimal digits up to the first
    // other character, accumulated modulo 2^32 ("12ab" is 12, "abc" is 0, "-7" is -7). The default when
    // the key is missing or its value is empty.
    int ReadInt(const QString& section, const QString& key, int defaultValue) const;
    // A real stored as an integer of a hundred times its value.
    double ReadHundredths(const QString& section, const QString& key, double defaultValue) const;
    bool Contains(const QString& section, const QString& key) const;

    // Changes a key in memory (adding the key, and its section, at their end when absent); Save writes
    // them. Line breaks in names and values become blanks so that a value can never start a line; a value
    // with blanks at its edges or a pair of quotes around it is written in double quotes, so that it
    // reads back as set.
    void SetText(const QString& section, const QString& key, const QString& value);
    void SetInt(const QString& section, const QString& key, int value);
    void SetHundredths(const QString& section, const QString& key, double value);

    // Reads the file as it now is on disk, applies the changes made since the last save in their order
    // and replaces the file atomically. False, with the changes kept, when the file exists but cannot be
    // read or decoded without loss (it is never overwritten then) or cannot be written.
    bool Save();

    // One key written at once, as the private-profile write does: read, change, replace.
    static bool WriteText(const QString& path, const QString& section, const QString& key,
                          const QString& value);
    static bool WriteInt(const QString& path, const QString& section, const QString& key, int value);

    // trunc(x * 100 ± 1e-7), the sign of x kept, so that 0.29 is stored as 29 and not 28; values outside
    // the int range are clamped and NaN stores 0.
    static int ToHundredths(double value);
    static double FromHundredths(int stored) { return stored / 100.0; }

    // Parsing of an integer value as ReadInt does, with the default for an empty text.
    static int ParseInt(const QString& value, int defaultValue);
    // Decoding of the file's bytes: UTF-16LE after its mark, UTF-8 (its mark dropped) when valid,
    // GB18030 otherwise. `lossless` tells whether every byte was decoded.
    static QString Decode(const QByteArray& bytes, bool* lossless = nullptr);
    // The encoding Decode reads the bytes in (a name QStringDecoder knows), and in `body` the bytes it
    // decodes (after the mark), for a reader that decodes a large text piece by piece.
    static const char* TextEncoding(QByteArrayView bytes, QByteArrayView& body);

  private:
    struct Line {
        QString raw;  // the line as read, written back unchanged unless the entry was set
        QString key;
        QString value;
        bool entry = false;
        bool changed = false;
    };
    struct Section {
        QString name;
        bool header = true;  // false only for the lines before the first section header
        bool added = false;  // made by a change, not read from the file
        std::vector<Line> lines;
    };
    struct Change {
        QString section;
        QString key;
        QString value;
    };

    static std::vector<Section> Parse(const QString& text);
    static LoadState LoadInto(const QString& path, std::vector<Section>& sections);
    static void Apply(std::vector<Section>& sections, const Change& change);
    static QByteArray Serialize(const std::vector<Section>& sections);
    const Line* Find(const QString& section, const QString& key) const;

    QString path_;
    LoadState state_ = LoadState::kMissing;
    std::vector<Section> sections_;
    std::vector<Change> pending_;
};

}  // namespace quorvan
