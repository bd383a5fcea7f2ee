/*
 * A streaming XML pull reader. Bytes are appended to one buffer as they arrive, and each call to
 * Next reads one token from the cursor `at_`: a start, an end, a text, kMore when the token is cut
 * off at the buffer's end, kDone, or kError, which then stays. The stack `open_` holds the names
 * of the open elements; it pairs each end tag with its start and gives the depth. `name_`, `text_`
 * and the attributes describe only the latest token. Tokens longer than kMaxToken, nesting past
 * kMaxDepth, document types and UTF-16 input are refused.
 */
#include "sheet/xml_pull.h"

#include <cstdint>

namespace quorvan {

namespace {

bool IsXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The end of a name: a blank, "/", ">" or "=".
bool EndsName(char c) { return IsXmlBlank(c) || c == '/' || c == '>' || c == '='; }

// Drops a namespace prefix up to the last colon ("x:row" gives "row"); a name without one stands
// as it is.
std::string_view LocalPart(std::string_view name) {
    const size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Writes the code point as one to four UTF-8 bytes; for example 0xE9 gives C3 A9.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// The character of a reference "&...;" at the start of `text`; its length in `used`, 0 when it is not
// one (the "&" then stands as it is).
bool ResolveReference(std::string_view text, std::string& out, size_t& used) {
    // Only the first 12 bytes are searched, so a name of up to 10 characters fits ("&#x10FFFF;" is
    // the longest a number can be); a longer or unclosed reference is left as text.
    const size_t semicolon = text.substr(0, 12).find(';');
    if (semicolon == std::string_view::npos) return false;
    const std::string_view name = text.substr(1, semicolon - 1);
    used = semicolon + 1;
    if (name == "lt") {
        out += '<';
    } else if (name == "gt") {
        out += '>';
    } else if (name == "amp") {
        out += '&';
    } else if (name == "quot") {
        out += '"';
    } else if (name == "apos") {
        out += '\'';
    } else if (name.size() >= 2 && name[0] == '#') {
        // Only a lowercase "x" marks hex, so "&#x41;" and "&#65;" both give "A".
        const bool hex = name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty()) return false;
        uint32_t code = 0;
        for (char c : digits) {
            uint32_t d = 0;
            if (c >= '0' && c <= '9') {
                d = uint32_t(c - '0');
            } else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
                d = uint32_t((c | 0x20) - 'a' + 10);
            } else {
                return false;
            }
            code = code * (hex ? 16 : 10) + d;
            // Checked after each digit, so the value stays within Unicode and cannot wrap before
            // the next multiply.
            if (code > 0x10FFFF) return false;
        }
        // NUL and surrogate halves are refused, and the "&" is then copied as it is.
        if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) return false;
        AppendUtf8(out, code);
    } else {
        return false;
    }
    return true;
}

// A text or attribute value resolved: references, line ends as "\n" (in an attribute every line end,
// tab and line feed as a blank).
void Resolve(std::string_view raw, bool attribute, std::string& out) {
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '&') {
            size_t used = 0;
            if (ResolveReference(raw.substr(i), out, used)) {
                // The loop's own ++i adds the last byte; "&amp;" has used = 5, so i moves 5 in
                // all.
                i += used - 1;
                continue;
            }
            out += c;
        } else if (c == '\r') {
            // A CR LF pair counts as one line end, and so does a lone CR.
            if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
            out += attribute ? ' ' : '\n';
        } else if (attribute && (c == '\n' || c == '\t')) {
            out += ' ';
        } else {
            out += c;
        }
    }
}

}  // namespace

// Unread bytes from `at_` on are kept. With at_ at 70000 in a 100000-byte buffer, the 70000 read
// bytes are erased. Compacting only then keeps the buffer near one chunk plus one token, without
// moving bytes on every feed.
void XmlPull::Feed(std::string_view bytes) {
    // The bytes already read are dropped once they are the larger part of the buffer.
    if (at_ > 65536 && at_ > buffer_.size() / 2) {
        buffer_.erase(0, at_);
        at_ = 0;
    }
    buffer_.append(bytes);
}

XmlPull::Token XmlPull::Fail() {
    failed_ = true;
    return Token::kError;
}

// A partial token waits for more bytes unless the input is finished or the part already held is
// larger than kMaxToken. This bounds what any token can buffer.
XmlPull::Token XmlPull::NeedMore(size_t tokenBytes) {
    if (finished_ || tokenBytes > kMaxToken) return Fail();
    return Token::kMore;
}

std::string_view XmlPull::Name() const { return LocalPart(name_); }

// Only the first attributeCount_ entries belong to the current tag; any entries past them are
// storage kept from earlier tags.
const std::string* XmlPull::Attribute(std::string_view localName) const {
    for (int i = 0; i < attributeCount_; ++i) {
        if (LocalPart(attributes_[size_t(i)].first) == localName) return &attributes_[size_t(i)].second;
    }
    return nullptr;
}

XmlPull::Token XmlPull::Next() {
    if (failed_) return Token::kError;
    // A self-closing tag was reported as a start while its name stayed on `open_`. This call pops
    // it and gives the matching end.
    if (pendingEnd_) {
        pendingEnd_ = false;
        name_ = std::move(open_.back());
        open_.pop_back();
        return Token::kEnd;
    }
    // A UTF-8 byte order mark is skipped. The first 3 bytes are awaited before deciding, unless
    // the input is already finished.
    if (!started_) {
        if (buffer_.size() < 3 && !finished_) return NeedMore(buffer_.size());
        started_ = true;
        const std::string_view head(buffer_);
        if (head.substr(0, 3) == "\xEF\xBB\xBF") {
            at_ = 3;
        } else if (head.substr(0, 2) == "\xFF\xFE" || head.substr(0, 2) == "\xFE\xFF") {
            return Fail();  // UTF-16: never written by a spreadsheet program
        }
    }
    while (true) {
        const std::string_view rest = std::string_view(buffer_).substr(at_);
        if (rest.empty()) {
            if (!finished_) return Token::kMore;
            // Done only once a root was read and every element is closed; an empty document, or
            // one cut off inside an element, fails.
            return open_.empty() && sawRoot_ ? Token::kDone : Fail();
        }
        // Outside the root only blanks may stand; any other text before or after it fails.
        if (rest[0] != '<' && open_.empty()) {
            // Blanks around the root are passed over as they come, however many.
            size_t blanks = 0;
            while (blanks < rest.size() && IsXmlBlank(rest[blanks])) ++blanks;
            if (blanks < rest.size() && rest[blanks] != '<') return Fail();
            at_ += blanks;
            continue;
        }
        // A text runs up to the next "<". Until that "<" arrives the text waits, and it is bounded
        // by NeedMore.
        if (rest[0] != '<') {
            size_t end = rest.find('<');
            if (end == std::string_view::npos) {
                if (!finished_) return NeedMore(rest.size());
                end = rest.size();
            }
            if (end > kMaxToken) return Fail();
            const std::string_view raw = rest.substr(0, end);
            at_ += end;
            Resolve(raw, false, text_);
            return Token::kText;
        }
        // Markup: enough bytes to tell its kind ("<![CDATA[" is the longest opening).
        if (rest.size() < 9 && !finished_) return NeedMore(rest.size());
        if (rest.substr(0, 2) == "<?") {
            const size_t end = rest.find("?>", 2);
            if (end == std::string_view::npos) return NeedMore(rest.size());
            at_ += end + 2;
            continue;
        }
        if (rest.substr(0, 4) == "<!--") {
            const size_t end = rest.find("-->", 4);
            if (end == std::string_view::npos) return NeedMore(rest.size());
            at_ += end + 3;
            continue;
        }
        if (rest.substr(0, 9) == "<![CDATA[") {
            const size_t end = rest.find("]]>", 9);
            if (end == std::string_view::npos) return NeedMore(rest.size());
            if (open_.empty() || end > kMaxToken) return Fail();
            // CDATA content is kept verbatim, with no reference resolution; CDATA outside the root
            // fails.
            text_.assign(rest.substr(9, end - 9));
            at_ += end + 3;
            return Token::kText;
        }
        // Any other "<!" fails, so no declarations or entities are ever expanded.
        if (rest.substr(0, 2) == "<!") return Fail();  // a document type: no declarations, no entities
        if (rest.substr(0, 2) == "</") {
            const size_t end = rest.find('>');
            if (end == std::string_view::npos) return NeedMore(rest.size());
            std::string_view name = rest.substr(2, end - 2);
            while (!name.empty() && IsXmlBlank(name.back())) name.remove_suffix(1);
            // The whole name, with its prefix and without trailing blanks, must equal the
            // innermost open element.
            if (open_.empty() || name != open_.back()) return Fail();
            name_ = std::move(open_.back());
            open_.pop_back();
            at_ += end + 1;
            return Token::kEnd;
        }
        return StartTag(rest);
    }
}

// Every cut-off return hands back kMore without moving `at_`, so the whole tag is scanned again
// from its "<" once more bytes arrive. attributeCount_ is reset so that a rescan overwrites the
// entries.
XmlPull::Token XmlPull::StartTag(std::string_view rest) {
    const size_t n = rest.size();
    size_t i = 1;
    while (i < n && !EndsName(rest[i])) ++i;
    if (i == n) return NeedMore(n);
    const std::string_view name = rest.substr(1, i - 1);
    if (name.empty()) return Fail();
    attributeCount_ = 0;
    bool selfClosing = false;
    while (true) {
        while (i < n && IsXmlBlank(rest[i])) ++i;
        if (i == n) return NeedMore(n);
        if (rest[i] == '>') {
            ++i;
            break;
        }
        if (rest[i] == '/') {
            if (i + 1 == n) return NeedMore(n);
            if (rest[i + 1] != '>') return Fail();
            i += 2;
            selfClosing = true;
            break;
        }
        const size_t nameStart = i;
        while (i < n && !EndsName(rest[i])) ++i;
        if (i == n) return NeedMore(n);
        const std::string_view attribute = rest.substr(nameStart, i - nameStart);
        if (attribute.empty()) return Fail();
        while (i < n && IsXmlBlank(rest[i])) ++i;
        if (i == n) return NeedMore(n);
        if (rest[i] != '=') return Fail();
        ++i;
        while (i < n && IsXmlBlank(rest[i])) ++i;
        if (i == n) return NeedMore(n);
        const char quote = rest[i];
        if (quote != '"' && quote != '\'') return Fail();
        // The value ends at the next matching quote, so a ">" inside it belongs to the value.
        const size_t close = rest.find(quote, i + 1);
        if (close == std::string_view::npos) return NeedMore(n);
        if (attributeCount_ == kMaxAttributes) return Fail();
        // The list only grows; entries are reused across tags, so their strings keep their
        // storage.
        if (size_t(attributeCount_) == attributes_.size()) attributes_.emplace_back();
        auto& [key, value] = attributes_[size_t(attributeCount_++)];
        key.assign(attribute);
        Resolve(rest.substr(i + 1, close - i - 1), true, value);
        i = close + 1;
    }
    // The depth and the tag's length are checked only once the tag is complete.
    if (Depth() == kMaxDepth || i > kMaxToken) return Fail();
    open_.emplace_back(name);
    name_ = open_.back();
    sawRoot_ = true;
    // A self-closing tag is still pushed, so its start is seen at its true depth. The next call to
    // Next reports its end.
    pendingEnd_ = selfClosing;
    at_ += i;
    return Token::kStart;
}

}  // namespace quorvan
