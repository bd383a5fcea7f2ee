#pragma once
// One value read from a spreadsheet cell or a database field: empty, a number, a text, a boolean, a
// date or an error. The readers produce it; the conversions of model/value_conversions.h turn it into
// the plain values that records hold.

#include <QString>

#include "platform/ole_date.h"

namespace quorvan {

class CellValue {
  public:
    enum class Type { kEmpty, kNumber, kText, kBool, kDate, kError };

    CellValue() = default;  // empty
    static CellValue FromNumber(double v) { return CellValue(Type::kNumber, v); }
    static CellValue FromText(QString text) {
        CellValue c(Type::kText);
        c.text_ = std::move(text);
        return c;
    }
    static CellValue FromBool(bool v) { return CellValue(Type::kBool, v ? 1.0 : 0.0); }
    static CellValue FromDate(OleDate date) {
        CellValue c(Type::kDate);
        c.date_ = date;
        return c;
    }
    static CellValue ErrorValue() { return CellValue(Type::kError); }

    Type GetType() const { return type_; }
    bool IsEmpty() const { return type_ == Type::kEmpty; }
    // The payload of the value's own type; 0, false, an empty text or a null date for the others.
    double Number() const { return type_ == Type::kNumber ? number_ : 0.0; }
    bool Bool() const { return type_ == Type::kBool && number_ != 0.0; }
    const QString& Text() const { return text_; }
    OleDate Date() const { return type_ == Type::kDate ? date_ : OleDate::Null(); }

  private:
    explicit CellValue(Type type, double number = 0.0) : type_(type), number_(number) {}

    Type type_ = Type::kEmpty;
    double number_ = 0.0;  // the number, or 1/0 for a boolean
    QString text_;
    OleDate date_;
};

}  // namespace quorvan
