/*
 * Builds single-line JSON objects as text. Each Field overload writes its key through Key and then
 * its value, with AppendJsonString escaping texts and JsonNumberText formatting reals. Members
 * appear in call order, and repeated keys are not checked.
 */
#include "storage/json_record.h"

#include <QLocale>
#include <cmath>

namespace quorvan {

namespace {

QString JsonNumberText(double value) {
    // JSON has no NaN or infinity, so these become null; other values use the shortest form that
    // reads back exactly, e.g. 0.1 as "0.1".
    if (!std::isfinite(value)) return QStringLiteral("null");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace

void AppendJsonString(QString& out, const QString& text) {
    out += u'"';
    for (QChar c : text) {
        switch (c.unicode()) {
            case u'"':
                out += QStringLiteral("\\\"");
                break;
            case u'\\':
                out += QStringLiteral("\\\\");
                break;
            case u'\n':
                out += QStringLiteral("\\n");
                break;
            case u'\r':
                out += QStringLiteral("\\r");
                break;
            case u'\t':
                out += QStringLiteral("\\t");
                break;
            default:
                if (c.unicode() < 0x20) {
                    out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                } else {
                    out += c;
                }
        }
    }
    out += u'"';
}

JsonRecord& JsonRecord::Field(const char* name, const QString& value) {
    Key(name);
    AppendJsonString(text_, value);
    return *this;
}

JsonRecord& JsonRecord::Field(const char* name, int32_t value) {
    Key(name);
    text_ += QString::number(value);
    return *this;
}

JsonRecord& JsonRecord::Field(const char* name, double value) {
    Key(name);
    text_ += JsonNumberText(value);
    return *this;
}

JsonRecord& JsonRecord::Field(const char* name, const OleDate& value) {
    Key(name);
    text_ += u'[' + JsonNumberText(value.value) + QStringLiteral(", ") + QString::number(value.status) + u']';
    return *this;
}

JsonRecord& JsonRecord::Field(const char* name, const Timeslice& value) {
    Key(name);
    text_ += QStringLiteral("[%1, %2, %3]").arg(value.day).arg(value.period).arg(value.part);
    return *this;
}

// The text is appended unchecked, so the caller must pass a complete JSON value.
JsonRecord& JsonRecord::Raw(const char* name, const QString& json) {
    Key(name);
    text_ += json;
    return *this;
}

void JsonRecord::Key(const char* name) {
    // text_ starts as "{", so a size of 1 means no member yet, and no separator is written.
    text_ += text_.size() == 1 ? QString() : QStringLiteral(", ");
    AppendJsonString(text_, QString::fromLatin1(name));
    text_ += QStringLiteral(": ");
}

}  // namespace quorvan
