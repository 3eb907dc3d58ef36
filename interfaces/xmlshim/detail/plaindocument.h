#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <xercesc/dom/DOMDocument.hpp>

namespace xmlshim::detail {

// The content of a small document of elements, attributes and texts alone,
// where an element holds either elements or at most one text: what a record
// copied from its section's default is. Copies share the elements and keep
// their own texts, so that a project's thousands of records are not each
// built node by node in Xerces before anyone asks for their nodes.
class PlainDocument
{
public:
    // Null when the document is of another kind or too large to be worth it.
    static std::optional<PlainDocument> from(const xercesc::DOMDocument& document);

    // The same document in Xerces, on Xerces' own memory.
    xercesc::DOMDocument* build() const;
    // Its root element made in another document, not yet placed there.
    xercesc::DOMElement* buildElement(xercesc::DOMDocument& document) const;

    // The first element of that name at or after index from, in document
    // order; -1 when none.
    int find(std::u16string_view name, int from) const;
    // Whether the element holds elements (and so no text).
    bool holdsElements(int element) const;
    // The text of the element; "" when it has none.
    std::u16string_view text(int element) const;
    // Gives a childless element one text, or none for an empty value.
    void setText(int element, std::u16string value);
    // The elements, numbered in document order from 0.
    int count() const;
    std::u16string_view name(int element) const;
    // -1 for the root.
    int parent(int element) const;

private:
    struct Element
    {
        std::u16string name;
        std::vector<std::pair<std::u16string, std::u16string>> attributes;
        int parent; // -1 for the root
        bool holdsElements;
    };
    struct Shape
    {
        std::vector<Element> elements; // document order
        std::u16string version;
        bool standalone = false;
    };

    std::shared_ptr<const Shape> m_shape;
    std::vector<std::optional<std::u16string>> m_texts;
};

} // namespace xmlshim::detail
