#pragma once
// A small tree of markup elements and its serialiser: one UTF-16 text made of the elements' names,
// attributes, texts and children, written exactly as given. Nothing is escaped and nothing is added
// (no declaration, no blanks or line breaks between elements, no short form for an empty element), so
// each caller puts in what its output needs: the XML timetable file escapes its texts itself, the HTML
// export puts "<br>" and "&nbsp;" into its texts on purpose.
//
// Every element and attribute lives on the heap. An element owns its attributes and its children, a
// MarkupDocument owns its root; attribute and child lists are doubly linked in insertion order.

#include <QString>
#include <cstdint>

namespace quorvan {

// What elements and attributes share.
struct MarkupItem {
    static constexpr int32_t kElement = 2;
    static constexpr int32_t kText = 3;  // a text node: only its text is put out

    QString name;
    QString text;  // an element's text content, an attribute's value
    int32_t kind = kElement;
};

// One attribute of an element, linked to the previous and the next attribute of that element.
class MarkupAttr : public MarkupItem {
  public:
    MarkupAttr() = default;
    MarkupAttr(const QString& attrName, const QString& value);
    MarkupAttr(const MarkupAttr&) = delete;
    MarkupAttr& operator=(const MarkupAttr&) = delete;

    MarkupAttr* Prev() const { return prev_; }
    MarkupAttr* Next() const { return next_; }

  private:
    friend class MarkupNode;
    MarkupAttr* prev_ = nullptr;
    MarkupAttr* next_ = nullptr;
};

// One element with its attributes and children.
class MarkupNode : public MarkupItem {
  public:
    MarkupNode() = default;
    MarkupNode(const QString& elementName, const QString& elementText);
    MarkupNode(const MarkupNode&) = delete;
    MarkupNode& operator=(const MarkupNode&) = delete;

    // Creates an element and links it as the last child of `parent`; nullptr (nothing created) when
    // `parent` is null.
    static MarkupNode* AddChild(MarkupNode* parent, const QString& name, const QString& text);
    // Links an element that has no parent yet as the last child of `parent`; a null element or parent
    // changes nothing.
    static void AppendChild(MarkupNode* child, MarkupNode* parent);
    static void AppendChildNode(MarkupNode* child, MarkupNode* parent) { AppendChild(child, parent); }
    // Links an attribute that belongs to no element yet as the last attribute of `element`; a null
    // attribute or element changes nothing.
    static void AppendAttr(MarkupAttr* attr, MarkupNode* element);
    // Creates visua="1.0.8" as the last attribute of `element` and returns it; nullptr for a null element.
    static MarkupAttr* AddVersionAttr(MarkupNode* element);

    // Frees the element's attributes, then its children with their subtrees, then the element; a null
    // element does nothing. DeleteTree also sets the pointer to null.
    static void FreeTree(MarkupNode* node);
    static void DeleteTree(MarkupNode*& node);
    // Frees one element or attribute alone (its links are not followed).
    static void Free(MarkupNode* node);
    static void Free(MarkupAttr* attr);

    MarkupAttr* FirstAttr() const { return firstAttr_; }
    MarkupNode* FirstChild() const { return firstChild_; }
    MarkupNode* Prev() const { return prev_; }
    MarkupNode* Next() const { return next_; }
    MarkupNode* Parent() const { return parent_; }

  private:
    ~MarkupNode() = default;  // freed only through Free / FreeTree

    MarkupAttr* firstAttr_ = nullptr;
    MarkupAttr* lastAttr_ = nullptr;  // kept so that appending does not walk the list
    MarkupNode* firstChild_ = nullptr;
    MarkupNode* lastChild_ = nullptr;
    MarkupNode* prev_ = nullptr;
    MarkupNode* next_ = nullptr;
    MarkupNode* parent_ = nullptr;
};

// The text of an element and its subtree; empty for a null element. A text node gives its text alone;
// an element with an empty name gives its text and its children without tags of its own.
QString MarkupToText(const MarkupNode* node);

// Owner of one root element.
class MarkupDocument {
  public:
    MarkupDocument() = default;
    explicit MarkupDocument(MarkupNode* root) : root_(root) {}
    ~MarkupDocument() { MarkupNode::FreeTree(root_); }
    MarkupDocument(const MarkupDocument&) = delete;
    MarkupDocument& operator=(const MarkupDocument&) = delete;

    MarkupNode* Root() const { return root_; }
    // Frees the previous root with its whole tree, then takes `root`.
    void SetRoot(MarkupNode* root);

    QString ToText() const { return MarkupToText(root_); }

  private:
    MarkupNode* root_ = nullptr;
};

// Writes the document's text to `path` as the bytes FF FE followed by its UTF-16LE code units, as a web
// page through the checked output road (an ".html" name, never `openedTimetable`, a regular file or
// none, replaced as a whole: a failed write leaves an existing file as it was). Returns "" on success,
// else the refusal or failure line, which names the file and says why.
QString WriteMarkupFile(const MarkupDocument& document, const QString& path, const QString& openedTimetable);

}  // namespace quorvan
