#pragma once
// A pull reader of a workbook's XML parts, fed in chunks as they inflate. It keeps the token being read
// and the names of the open elements, never the document, so its memory does not grow with the part:
// a token longer than kMaxToken bytes, more than kMaxDepth open elements or more than kMaxAttributes
// attributes on one element are errors. It reads UTF-8 XML (with or without a byte-order mark) without
// a document type declaration: texts and attribute values get the five predefined entities and the
// character references resolved and their line ends made "\n"; comments and processing instructions
// are passed over; a CDATA section is a text. End tags must match their start tags.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvan {

class XmlPull {
  public:
    // kMore: the bytes fed so far end inside a token (feed more, or Finish); kDone: the document ended
    // well after Finish; kError: the part is not XML this reader reads (it stays so).
    enum class Token { kStart, kEnd, kText, kMore, kDone, kError };

    static constexpr size_t kMaxToken = size_t(1) << 20;
    static constexpr int kMaxDepth = 256;
    static constexpr int kMaxAttributes = 256;

    void Feed(std::string_view bytes);
    // No more bytes come: the next tokens end the document or fail it.
    void Finish() { finished_ = true; }
    Token Next();

    // The local name (without its prefix) of the element just started or ended.
    std::string_view Name() const;
    // The open elements, the one just started included (the root is at depth 1); after an end, the
    // elements still open.
    int Depth() const { return static_cast<int>(open_.size()); }
    // The text just read, resolved.
    const std::string& Text() const { return text_; }
    // An attribute of the element just started, by local name, resolved; null when it has none.
    const std::string* Attribute(std::string_view localName) const;

  private:
    Token Fail();
    // The current token runs past the bytes fed: more are needed, unless it is too long or none come.
    Token NeedMore(size_t tokenBytes);
    Token StartTag(std::string_view rest);

    std::string buffer_;
    size_t at_ = 0;
    bool finished_ = false;
    bool failed_ = false;
    bool started_ = false;  // the first bytes were looked at (byte-order mark)
    bool sawRoot_ = false;
    bool pendingEnd_ = false;  // the element just started closed itself ("<x/>")
    std::vector<std::string> open_;
    std::string name_;
    std::string text_;
    std::vector<std::pair<std::string, std::string>> attributes_;
    int attributeCount_ = 0;
};

}  // namespace quorvan
