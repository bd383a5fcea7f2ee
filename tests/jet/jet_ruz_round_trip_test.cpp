// Each Jet database timetable that opens, saved as a ".ruz" file and opened again from it, holds the
// records of its expected content file with every value in its own member. The content files list a
// record's fields in the order the record declares its members, and the dump writes the members in that
// order too; the two are compared in order, key by key and value by value, so that a field table naming
// one member by another's name (the morning count read into the afternoon member, say) shows here even
// though every path through that table would carry the mistake back and forth unseen. The ".ruz" bytes
// are laid out by their own code, not by the field tables.

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/scripted_prompt.h"
#include "storage/file_road.h"
#include "storage/jet/mdb_timetable_reader.h"
#include "tests/jet/jet_test_util.h"

namespace quorvan {
namespace {

using jettest::JetFixture;
using jettest::Q;
using jettest::ReadAll;

// A JSON value whose objects keep their keys in the order of the text. An object's values are its items,
// each named by the key at the same place in `keys` (a vector of pairs would hold the type while it is
// still incomplete, which not every standard library accepts).
struct Ordered {
    QJsonValue scalar;  // strings, numbers, true, false, null
    bool isObject = false;
    bool isArray = false;
    std::vector<QString> keys;
    std::vector<Ordered> items;

    const Ordered* Member(const QString& key) const {
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == key) return &items[i];
        }
        return nullptr;
    }
    Ordered* Member(const QString& key) { return const_cast<Ordered*>(std::as_const(*this).Member(key)); }
};

// Reads well-formed JSON text; a scalar is handed to QJsonDocument alone, wrapped in an array.
class OrderedReader {
  public:
    explicit OrderedReader(QByteArray text) : text_(std::move(text)) {}

    Ordered Read() {
        Ordered v;
        Space();
        if (Peek() == '{') {
            v.isObject = true;
            ++at_;
            Space();
            if (Peek() == '}') return ++at_, v;
            while (true) {
                Space();
                const QString key = Scalar().toString();
                Space();
                EXPECT_EQ(Peek(), ':');
                ++at_;
                v.keys.push_back(key);
                v.items.push_back(Read());
                Space();
                if (text_.at(at_++) == '}') return v;
            }
        }
        if (Peek() == '[') {
            v.isArray = true;
            ++at_;
            Space();
            if (Peek() == ']') return ++at_, v;
            while (true) {
                v.items.push_back(Read());
                Space();
                if (text_.at(at_++) == ']') return v;
            }
        }
        v.scalar = Scalar();
        return v;
    }

  private:
    char Peek() const { return at_ < text_.size() ? text_.at(at_) : '\0'; }
    void Space() {
        while (at_ < text_.size() && QByteArrayView(" \t\r\n").contains(text_.at(at_))) ++at_;
    }
    QJsonValue Scalar() {
        const qsizetype start = at_;
        if (Peek() == '"') {
            for (++at_; text_.at(at_) != '"'; ++at_) {
                if (text_.at(at_) == '\\') ++at_;
            }
            ++at_;
        } else {
            while (at_ < text_.size() && !QByteArrayView(",]} \t\r\n").contains(text_.at(at_))) ++at_;
        }
        const QByteArray wrapped = '[' + text_.mid(start, at_ - start) + ']';
        return QJsonDocument::fromJson(wrapped).array().at(0);
    }

    QByteArray text_;
    qsizetype at_ = 0;
};

Ordered ReadOrdered(const QByteArray& text) { return OrderedReader(text).Read(); }

// The dump in the form of the content files (as jettest::DumpTables makes it, keeping the order): the
// school's cells and the head teachers' fixed cells as bare timeslices, and the alternate-week entries'
// head counts under their older names, in their places.
Ordered DumpOrdered(const DocData& data) {
    Ordered tables = ReadOrdered(DumpTimetableJson(data));
    for (const char* bare : {"TimesliceInfo", "Banzhuren_guding_timeslice"}) {
        Ordered* table = tables.Member(QString::fromLatin1(bare));
        if (table == nullptr) continue;
        for (Ordered& record : table->items) {
            const Ordered* ts = record.Member(Q("ts"));
            if (ts != nullptr) record = Ordered(*ts);
        }
    }
    if (Ordered* courses = tables.Member(Q("DanshuangKe"))) {
        for (Ordered& course : courses->items) {
            Ordered* entries = course.Member(Q("kecheng"));
            if (entries == nullptr) continue;
            for (Ordered& entry : entries->items) {
                for (QString& key : entry.keys) {
                    if (key == Q("renshu")) key = Q("zuhe_renshu");
                    if (key == Q("reserved")) key = Q("extra_num");
                }
            }
        }
    }
    return tables;
}

// Where `actual` first differs from `expected` (objects key by key in order, numbers as doubles), or "".
QString FirstDifference(const Ordered& expected, const Ordered& actual, const QString& at) {
    if (expected.isObject != actual.isObject || expected.isArray != actual.isArray) return at + Q(": kind");
    if (expected.isObject) {
        const size_t n = std::max(expected.keys.size(), actual.keys.size());
        for (size_t i = 0; i < n; ++i) {
            if (i >= expected.keys.size() || i >= actual.keys.size()) {
                return at + Q(": %1 fields, expected %2").arg(actual.keys.size()).arg(expected.keys.size());
            }
            const QString& key = expected.keys[i];
            const QString& gotKey = actual.keys[i];
            if (gotKey != key)
                return at + Q(": field %1 is \"%2\", expected \"%3\"").arg(i + 1).arg(gotKey, key);
            const QString inner = FirstDifference(expected.items[i], actual.items[i], at + u'.' + key);
            if (!inner.isEmpty()) return inner;
        }
        return QString();
    }
    if (expected.isArray) {
        if (expected.items.size() != actual.items.size()) {
            return at + Q(": %1 items, expected %2").arg(actual.items.size()).arg(expected.items.size());
        }
        for (size_t i = 0; i < expected.items.size(); ++i) {
            const QString inner = FirstDifference(expected.items[i], actual.items[i], at + Q("[%1]").arg(i));
            if (!inner.isEmpty()) return inner;
        }
        return QString();
    }
    const bool same = expected.scalar.isDouble() && actual.scalar.isDouble()
                          ? expected.scalar.toDouble() == actual.scalar.toDouble()
                          : expected.scalar == actual.scalar;
    if (same) return QString();
    const auto text = [](const QJsonValue& v) {
        return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
    };
    return at + Q(": ") + text(actual.scalar) + Q(", expected ") + text(expected.scalar);
}

class JetRuzRoundTripTest : public JetFixture {};

TEST_F(JetRuzRoundTripTest, EachFileSavedAsRuzAndOpenedAgainHoldsItsExpectedRecords) {
    struct Case {
        const char* file;
        const char* expected;
    };
    const Case cases[] = {
        {"complete.qv", "complete.expected.json"},
        {"old-schema.qv", "old-schema.expected.json"},
        {"old-schema-upgraded.qv", "old-schema.expected.json"},
        {"old-schema-nozuheke.qv", "old-schema-nozuheke.expected.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ScriptedPrompt prompt(PromptAnswer::kYes);
        MdbTimetableReader jet(&prompt);
        CCourseDoc fromJet;
        ASSERT_EQ(OpenCourseFile(fromJet, Copy(Q(c.file)), &jet), QString());
        const QString ruz = Path(Q(c.file) + Q(".ruz"));
        ASSERT_EQ(SaveCourseFileAs(fromJet, ruz, prompt), QString());

        CCourseDoc reopened;
        ASSERT_EQ(OpenCourseFile(reopened, ruz), QString());
        EXPECT_EQ(reopened.FileKind(), CCourseDoc::kContainerFile);
        Ordered expected = ReadOrdered(ReadAll(jettest::FixturePath(Q(c.expected))));
        Ordered* expectedTables = expected.Member(Q("tables"));
        ASSERT_NE(expectedTables, nullptr);
        // The class record block of a ".ruz" file holds no head teacher text.
        for (Ordered& record : expectedTables->Member(Q("BanjiInfo"))->items) {
            record.Member(Q("banzhuren"))->scalar = QString();
        }
        const Ordered actual = DumpOrdered(reopened.current);
        // Tables by name (the content files and the dump list them in different orders).
        ASSERT_EQ(actual.keys.size(), expectedTables->keys.size());
        for (size_t i = 0; i < expectedTables->keys.size(); ++i) {
            const QString& name = expectedTables->keys[i];
            const Ordered* got = actual.Member(name);
            ASSERT_NE(got, nullptr) << name.toStdString();
            EXPECT_EQ(FirstDifference(expectedTables->items[i], *got, name), QString());
        }
    }
}

}  // namespace
}  // namespace quorvan
