/*
 * Holds one XML document with its save options, and reads, edits, loads and writes it, mostly by
 * element name. The content has one of two forms: a plain record, which a copied holder gets when
 * the document fits it, or a DocumentData with Xerces nodes. Calls that can work on the plain
 * record do so under the mutex; the others go through Settings::held(), which builds the nodes and
 * drops the record. New content comes in through hold(), which draws a new edit stamp, so a caller
 * can tell from editStamp() whether something it derived earlier is still current.
 */
#include "interfaces/xmlshim/xcsxmldomdocument.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMDocumentType.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/dom/DOMProcessingInstruction.hpp>

#include "interfaces/xmlshim/detail/access.h"
#include "interfaces/xmlshim/detail/documentdata.h"
#include "interfaces/xmlshim/detail/documentloader.h"
#include "interfaces/xmlshim/detail/documentwriter.h"
#include "interfaces/xmlshim/detail/domerror.h"
#include "interfaces/xmlshim/detail/elementwalk.h"
#include "interfaces/xmlshim/detail/encodingnames.h"
#include "interfaces/xmlshim/detail/plaindocument.h"
#include "interfaces/xmlshim/detail/utf16.h"
#include "interfaces/xmlshim/xcsxmlexception.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"

using xercesc::DOMDocument;
using xercesc::DOMException;
using xercesc::DOMNode;
using xmlshim::detail::Access;
using xmlshim::detail::DocumentData;
using xmlshim::detail::fromXml;
using xmlshim::detail::isShiftJisName;
using xmlshim::detail::nextEditStamp;
using xmlshim::detail::PlainDocument;
using xmlshim::detail::XercesRuntime;
using xmlshim::detail::raiseDomError;
using xmlshim::detail::toXml;
using xmlshim::detail::XmlName;
using xmlshim::detail::xmlChars;

namespace {

const char* const kShiftJis = "Shift_JIS";
const char16_t kStyleSheetTarget[] = u"xml-stylesheet";

// How many names plainKey keeps the form of.
constexpr std::size_t KEPT_KEYS = 8;

// The name looked for in a plain record, in UTF-16. The same few names are asked in turn for
// every record (the fields of each file of an image): the forms of the last few names are kept
// for the thread, the oldest given up first. Valid until the next call on the thread.
std::u16string_view plainKey(const std::string& name)
{
    struct Kept {
        std::array<std::string, KEPT_KEYS> names;
        std::array<std::u16string, KEPT_KEYS> keys;
        std::size_t used = 0;
        std::size_t oldest = 0;
    };
    // One pointer of the thread's own storage, the names on the heap.
    thread_local std::unique_ptr<Kept> kept;
    if (!kept)
        kept = std::make_unique<Kept>();
    for (std::size_t i = 0; i < kept->used; ++i) {
        if (kept->names[i] == name)
            return kept->keys[i];
    }
    // Converted before a slot is chosen, so that a conversion that throws leaves the table as it
    // was.
    std::u16string key = toXml(name);
    // Slots 0 to 7 fill in order; the ninth name replaces slot 0, the tenth slot 1, and after slot
    // 7 it begins at 0 again. Finding a name does not make it younger.
    std::size_t slot = kept->used;
    if (slot < KEPT_KEYS) {
        ++kept->used;
    } else {
        slot = kept->oldest;
        kept->oldest = (kept->oldest + 1) % KEPT_KEYS;
    }
    kept->names[slot] = name;
    kept->keys[slot] = std::move(key);
    return kept->keys[slot];
}

// An element's text: the value of its first child when that is text.
std::string elementText(const XcsXmlNode& element)
{
    XcsXmlNode first = element.getFirstChild();
    short type = first.getNodeType();
    if (type == XcsXmlNode::TEXT_NODE || type == XcsXmlNode::CDATA_SECTION_NODE)
        return first.getValue();
    // An element that begins with another kind of child, such as a comment, gives an empty string
    // even when text follows later.
    return std::string();
}

// Whether the element's text is `value` in the form setElementText gives it: one text node
// first, or none for an empty value, and no other text among its children.
bool holdsText(const XcsXmlNode& element, const std::string& value)
{
    bool textSeen = false;
    for (XcsXmlNode child = element.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        const short type = child.getNodeType();
        // A CDATA section is text too, but setElementText never writes one, so its presence asks
        // for a rewrite.
        if (type == XcsXmlNode::CDATA_SECTION_NODE)
            return false;
        if (type != XcsXmlNode::TEXT_NODE)
            continue;
        if (textSeen || child != element.getFirstChild() || child.getValue() != value)
            return false;
        textSeen = true;
    }
    // The value "a" needs a text node seen (true against false), an empty value needs none (false
    // against true). An empty text node under an empty value fails, and is cleared away by the
    // rewrite.
    return textSeen != value.empty();
}

// Replaces the element's text: its text children go, one text node (none for
// an empty value) takes their place before any element children. The text it
// already has is no change: left as it is, the document keeps its stamp.
void setElementText(XcsXmlNode element, const std::string& value)
{
    if (holdsText(element, value))
        return;
    XcsXmlNode child = element.getFirstChild();
    while (!child.isNull()) {
        // Taken before the removal, which cuts the child's link to its sibling.
        XcsXmlNode next = child.getNextSibling();
        short type = child.getNodeType();
        if (type == XcsXmlNode::TEXT_NODE || type == XcsXmlNode::CDATA_SECTION_NODE)
            element.removeChild(child);
        child = next;
    }
    if (!value.empty()) {
        XcsXmlDocument document = element.getOwner();
        element.insertBefore(document.createTextNode(value), element.getFirstChild());
    }
}

} // namespace

// What a holder owns: its content, the path last loaded or saved, and the save options. At most
// one of plain and document is set; both are empty until the holder is given content. held() and
// hold() lock the mutex themselves, so code that already holds it must not call them: std::mutex
// cannot be locked twice by one thread.
struct XcsXmlDOMDocument::Settings
{
    // What a copy holds until its nodes are asked for (see PlainDocument);
    // document is null meanwhile. Encoding and standalone are the holder's.
    struct Plain
    {
        PlainDocument content;
        std::string encoding;
        bool standalone;
        std::shared_ptr<XercesRuntime> runtime; // for the build
    };

    Settings() = default;
    // A copy is content of its own.
    Settings(const Settings& other)
        : path(other.path)
        , charCode(other.charCode)
        , format(other.format)
        , sync(other.sync)
        , replaced(nextEditStamp())
    {
        // Only the source is locked; no other thread can know the object under construction yet.
        std::lock_guard lock(other.mutex);
        if (other.plain) {
            plain = other.plain;
        } else if (other.document) {
            // Nodes are turned into the plain form where from() accepts the document; otherwise
            // the document is cloned. Encoding, standalone and runtime go along separately, as the
            // record does not carry them.
            if (std::optional<PlainDocument> content = PlainDocument::from(*other.document->document))
                plain = Plain{std::move(*content), other.document->encoding, other.document->standalone,
                              other.document->runtime};
            else
                document = other.document->clone();
        }
    }
    // Takes over everything but the mutex, which cannot be moved. The stamp comes along too: the
    // copy constructor drew it fresh, so an assignment shows as a change of content.
    Settings& operator=(Settings&& other) noexcept
    {
        document = std::move(other.document);
        plain = std::move(other.plain);
        path = std::move(other.path);
        charCode = other.charCode;
        format = other.format;
        sync = other.sync;
        replaced = other.replaced;
        return *this;
    }

    // The document, built first when the holder keeps it plain.
    const std::shared_ptr<DocumentData>& held()
    {
        std::lock_guard lock(mutex);
        if (plain) {
            // Built before plain is reset, so the holder still has its record if build() throws.
            // The stamp in replaced stays, since only the form changes and not the content.
            document = std::make_shared<DocumentData>(nullptr, plain->content.build(), plain->encoding,
                                                      plain->standalone);
            plain.reset();
        }
        return document;
    }
    // Replaces the content.
    void hold(std::shared_ptr<DocumentData> replacement)
    {
        std::lock_guard lock(mutex);
        plain.reset();
        document = std::move(replacement);
        // A new stamp is drawn even if the replacement is the document already held.
        replaced = nextEditStamp();
    }
    // What editStamp() answers; the caller holds the mutex.
    unsigned long long stamp() const
    {
        // A plain record has only this stamp, which the plain setters renew themselves. With nodes
        // the later of two counts: replaced 12 and edited 15 give 15.
        if (!document)
            return replaced;
        document->watched.store(true, std::memory_order_relaxed);
        return std::max(replaced, document->edited.load(std::memory_order_relaxed));
    }

    std::shared_ptr<DocumentData> document;
    std::optional<Plain> plain;
    std::string path;
    // While it is -1, save() decides by its keepEncoding argument.
    int charCode = -1; // not set
    bool format = true;
    bool sync = true;
    // When the content was last replaced, or a plain copy's text changed.
    unsigned long long replaced = nextEditStamp();
    // Readers on several threads may ask for a plain copy's nodes at once.
    mutable std::mutex mutex;
};

XcsXmlDOMDocument::XcsXmlDOMDocument()
    : m_settings(std::make_unique<Settings>())
{
}

XcsXmlDOMDocument::XcsXmlDOMDocument(const XcsXmlDOMDocument& other)
    : m_settings(std::make_unique<Settings>(*other.m_settings))
{
}

XcsXmlDOMDocument::~XcsXmlDOMDocument() = default;

XcsXmlDOMDocument& XcsXmlDOMDocument::operator=(const XcsXmlDOMDocument& other)
{
    if (this != &other) {
        // Copied first, then moved in: if the copy throws, this holder keeps what it had.
        Settings copy(*other.m_settings);
        *m_settings = std::move(copy);
    }
    return *this;
}

// Leaves a plain record plain, so asking for the stamp costs no build of the nodes.
unsigned long long XcsXmlDOMDocument::editStamp() const
{
    std::lock_guard lock(m_settings->mutex);
    return m_settings->stamp();
}

// Ends the plain form. Once nodes are handed out, edits made through them have to show in the
// holder, so no second form may stand beside them.
XcsXmlDocument XcsXmlDOMDocument::getDocument() const
{
    return Access::document(m_settings->held());
}

// Copies the root element into the target's document without placing it there. A plain record is
// built straight into that document, so this holder needs no nodes of its own for the copy.
XcsXmlNode XcsXmlDOMDocument::importDocumentElement(XcsXmlDocument& target) const
{
    {
        // The block ends the lock before getDocument() below, which locks the same mutex through
        // held().
        std::lock_guard lock(m_settings->mutex);
        if (const std::optional<Settings::Plain>& plain = m_settings->plain) {
            auto* into = static_cast<DOMDocument*>(Access::target(target));
            // Checked here because buildElement takes a reference; on the other path importNode
            // makes the same check.
            if (!into)
                throw XcsXmlException("importDocumentElement: the document is null");
            try {
                return Access::node(Access::data(target), plain->content.buildElement(*into));
            } catch (const DOMException& error) {
                raiseDomError("importDocumentElement", error);
            }
        }
    }
    XcsXmlNode root = getDocument().getDocumentElement();
    return root.isNull() ? XcsXmlNode() : target.importNode(root, true);
}

XcsXmlDocument XcsXmlDOMDocument::createDocument(const std::string& rootName)
{
    std::shared_ptr<DocumentData> fresh = DocumentData::createEmpty();
    try {
        // The root is added before hold() is called, so a name that Xerces refuses throws while
        // the holder still has its former content.
        fresh->document->appendChild(fresh->document->createElement(XmlName(rootName).chars()));
    } catch (const DOMException& error) {
        raiseDomError(("createDocument \"" + rootName + "\"").c_str(), error);
    }
    m_settings->hold(fresh);
    // The new document comes from no file, so the former path must not stay.
    m_settings->path.clear();
    return getDocument();
}

// Takes over the element's document as it is when the element is all it holds and nobody else owns
// it; otherwise makes a new document around a copy of the element.
void XcsXmlDOMDocument::holdCopyOf(const XcsXmlNode& element)
{
    // Copied: a document read from a file (it keeps its encoding), one with a
    // DOCTYPE or instruction beside the root, one that anyone else holds.
    const std::shared_ptr<DocumentData>& data = Access::data(element);
    DOMNode* node = Access::target(element);
    // A count of 1 means that the element passed in is the only owner. The root being both the
    // first and the last child proves that nothing stands beside it.
    if (data && data.use_count() == 1 && data->document && data->encoding.empty() && !data->standalone
        && node == data->document->getDocumentElement() && node == data->document->getFirstChild()
        && node == data->document->getLastChild()) {
        m_settings->hold(data);
        m_settings->path.clear();
        return;
    }
    // The element keeps a share of its data, so it outlives the replacement here even when it came
    // from this holder.
    XcsXmlDocument copy = createDocument(element.getValue());
    // createDocument makes a bare root of the same name. It has to go first, because a document
    // takes only one root element; the import then brings the attributes and children.
    copy.removeChild(copy.getDocumentElement());
    copy.appendChild(copy.importNode(element, true));
}

std::string XcsXmlDOMDocument::getPath() const
{
    return m_settings->path;
}

XcsXmlNode XcsXmlDOMDocument::firstElement(const std::string& name) const
{
    // Builds the nodes if need be, so calls that can answer from the plain record try that before
    // they come here.
    const std::shared_ptr<DocumentData>& data = m_settings->held();
    if (!data || !data->document)
        return XcsXmlNode();
    return Access::node(data, xmlshim::detail::firstElementNamed(data->document, XmlName(name).view()));
}

std::string XcsXmlDOMDocument::getXmlData(const std::string& name) const
{
    {
        std::lock_guard lock(m_settings->mutex);
        if (const std::optional<Settings::Plain>& plain = m_settings->plain) {
            const int at = plain->content.find(plainKey(name), 0);
            // A missing element and an empty one both give an empty string; the caller cannot tell
            // them apart.
            return at < 0 ? std::string() : fromXml(plain->content.text(at));
        }
    }
    return elementText(firstElement(name));
}

// Appends to the list without clearing it and returns the number of elements found: a list of 2
// entries and 3 matches give a list of 5 and the result 3.
int XcsXmlDOMDocument::getXmlData(const std::string& name, std::list<std::string>& values) const
{
    {
        std::lock_guard lock(m_settings->mutex);
        if (const std::optional<Settings::Plain>& plain = m_settings->plain) {
            // One key serves the whole loop; it stays valid because nothing in the loop calls
            // plainKey again.
            const std::u16string_view key = plainKey(name);
            int count = 0;
            for (int at = plain->content.find(key, 0); at >= 0; at = plain->content.find(key, at + 1), ++count)
                values.push_back(fromXml(plain->content.text(at)));
            return count;
        }
    }
    XcsXmlNodeList elements = getDocument().getElementsByTagName(name);
    for (int i = 0; i < elements.getLength(); ++i)
        values.push_back(elementText(elements.item(i)));
    return elements.getLength();
}

// Gives the elements in document order, with name, text and the place of the parent in the same
// list. A root a whose child b holds x gives (a, empty, -1) and (b, x, 0).
std::vector<XcsXmlDOMDocument::ElementEntry> XcsXmlDOMDocument::listElements() const
{
    std::vector<ElementEntry> elements;
    {
        std::lock_guard lock(m_settings->mutex);
        if (const std::optional<Settings::Plain>& plain = m_settings->plain) {
            const PlainDocument& content = plain->content;
            elements.reserve(static_cast<std::size_t>(content.count()));
            for (int i = 0; i < content.count(); ++i) {
                elements.push_back({fromXml(content.name(i)),
                                    content.holdsElements(i) ? std::string() : fromXml(content.text(i)),
                                    content.parent(i)});
            }
            return elements;
        }
    }
    XcsXmlDocument document = getDocument();
    if (document.isNull())
        return elements;
    // Depth first without recursion: the open ancestors with their places, -1 for one that is no element.
    std::vector<std::pair<XcsXmlNode, int>> open;
    XcsXmlNode node = document.getFirstChild();
    while (!node.isNull() || !open.empty()) {
        // The children of the innermost open ancestor are done: go on with that ancestor's next
        // sibling. The walk ends when there is neither a node nor an open ancestor left.
        if (node.isNull()) {
            node = open.back().first.getNextSibling();
            open.pop_back();
            continue;
        }
        XcsXmlNode first = node.getFirstChild();
        int place = -1;
        if (node.getNodeType() == XcsXmlNode::ELEMENT_NODE) {
            const bool text = !first.isNull() && first.getNodeType() != XcsXmlNode::ELEMENT_NODE;
            elements.push_back({node.getValue(), text ? first.getValue() : std::string(),
                                open.empty() ? -1 : open.back().second});
            place = static_cast<int>(elements.size()) - 1;
        }
        if (!first.isNull()) {
            // The place goes with the node, so that its children can name it as their parent.
            open.emplace_back(node, place);
            node = first;
        } else {
            node = node.getNextSibling();
        }
    }
    return elements;
}

// Sets the text of the first element of that name or of all of them; false means there is none.
// The plain record is used when the targets can take the text there. If one cannot, the record is
// still unchanged and the call goes on with the nodes.
bool XcsXmlDOMDocument::setXmlData(const std::string& name, const std::string& value, bool firstOnly)
{
    {
        std::lock_guard lock(m_settings->mutex);
        if (std::optional<Settings::Plain>& plain = m_settings->plain) {
            PlainDocument& content = plain->content;
            const std::u16string_view key = plainKey(name);
            const int first = content.find(key, 0);
            if (first < 0)
                return false;
            // Most callers set the first alone: it is found once and takes the text without a copy.
            const auto next = [&](int at) { return firstOnly ? -1 : content.find(key, at + 1); };
            // An element that holds elements keeps them and gets no text; a
            // text before them is more than the plain form holds.
            bool fits = true;
            // All targets are checked before the first text is set, so that no half-changed record
            // goes on to the nodes. An empty value always fits, as an element that holds elements
            // has no text to lose.
            for (int at = first; !value.empty() && fits && at >= 0; at = next(at))
                fits = !content.holdsElements(at);
            if (fits) {
                std::u16string text = toXml(value);
                for (int at = first; at >= 0; at = next(at)) {
                    // With firstOnly the next place is -1, so the body runs once and the text
                    // moved away is not read again.
                    if (!content.holdsElements(at))
                        content.setText(at, firstOnly ? std::move(text) : text);
                }
                m_settings->replaced = nextEditStamp();
                return true;
            }
        }
    }
    if (firstOnly) {
        XcsXmlNode first = firstElement(name);
        if (first.isNull())
            return false;
        setElementText(first, value);
        return true;
    }
    XcsXmlNodeList elements = getDocument().getElementsByTagName(name);
    if (elements.getLength() == 0)
        return false;
    // Only text nodes change in this loop, so the elements and their indexes stay the same.
    for (int i = 0; i < elements.getLength(); ++i)
        setElementText(elements.item(i), value);
    return true;
}

// Writes into the first child of the first match below the root and leaves the other children
// alone, where setXmlData replaces all text children.
bool XcsXmlDOMDocument::setFirstChildValue(const std::string& name, const std::string& value)
{
    {
        std::lock_guard lock(m_settings->mutex);
        // An empty value makes an empty text node, which the plain form does not hold; an element
        // as the first child is refused by the nodes, with their reason.
        if (std::optional<Settings::Plain>& plain = m_settings->plain; plain && !value.empty()) {
            PlainDocument& content = plain->content;
            // The search starts at 1 to pass over the root at 0, because the nodes below are also
            // searched only beneath the root element.
            const int first = content.find(plainKey(name), 1);
            if (first < 0)
                return false;
            if (!content.holdsElements(first)) {
                content.setText(first, toXml(value));
                m_settings->replaced = nextEditStamp();
                return true;
            }
        }
    }
    XcsXmlDocument document = getDocument();
    XcsXmlNodeList elements = document.getDocumentElement().getElementsByTagName(name);
    if (elements.getLength() == 0)
        return false;
    XcsXmlNode first = elements.item(0);
    // An element without children gets a text node of its own, even for an empty value.
    if (first.getFirstChild().isNull())
        first.appendChild(document.createTextNode(value));
    else
        first.getFirstChild().setValue(value);
    return true;
}

// Replaces the elements of that name under the parent of the first match with one element for each
// value. Elements of the same name under other parents stay, and an empty list removes the run
// without a substitute. Without a first match there is no place to insert at, so the answer is
// false.
bool XcsXmlDOMDocument::setXmlData(const std::string& name, const std::list<std::string>& values)
{
    XcsXmlDocument document = getDocument();
    XcsXmlNode first = firstElement(name);
    if (first.isNull())
        return false;
    XcsXmlNode parent = first.getParentNode();
    // Build the new run first, so that a bad value changes nothing.
    std::vector<XcsXmlNode> run;
    for (const std::string& value : values) {
        XcsXmlNode element = document.createElement(name);
        // An empty value makes an element without a text node, the form setElementText leaves as
        // well.
        if (!value.empty())
            element.appendChild(document.createTextNode(value));
        run.push_back(element);
    }
    XcsXmlNode after;
    for (XcsXmlNode child = first; !child.isNull();) {
        XcsXmlNode next = child.getNextSibling();
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && child.getValue() == name) {
            parent.removeChild(child);
            // Ends as the node behind the last element removed. Children n, x, n, y and two values
            // become x, n, n, y. It is null when the last child was removed; the run then goes to
            // the end, as a null reference means in the DOM.
            after = next;
        }
        child = next;
    }
    for (const XcsXmlNode& element : run)
        parent.insertBefore(element, after);
    return true;
}

bool XcsXmlDOMDocument::load(const std::string& path, std::vector<XcsXmlError>& errors, bool validate)
{
    std::shared_ptr<DocumentData> loaded = xmlshim::detail::loadDocument(path, validate, errors);
    // A failed load leaves the content, the path and the stamp as they were.
    if (!loaded)
        return false;
    m_settings->hold(loaded);
    m_settings->path = path;
    return true;
}

bool XcsXmlDOMDocument::load(const std::string& path, std::list<std::string>& errors, bool validate)
{
    std::vector<XcsXmlError> records;
    bool loaded = load(path, records, validate);
    std::error_code error;
    // Made absolute and normalised so that it can be compared with the file names in the records.
    std::filesystem::path file = std::filesystem::absolute(path, error).lexically_normal();
    // The records are passed on after a successful load too, so a filled list alone does not mean
    // failure.
    for (const XcsXmlError& record : records) {
        std::string text = "line " + std::to_string(record.line) + ", column " + std::to_string(record.column)
                           + ": " + record.message;
        // The file is named only when it is not the one being loaded, as with an external DTD.
        if (!record.file.empty() && std::filesystem::path(record.file).lexically_normal() != file)
            text += " (in " + record.file + ")";
        errors.push_back(text);
    }
    return loaded;
}

bool XcsXmlDOMDocument::load(const std::string& path, bool validate)
{
    std::vector<XcsXmlError> ignored;
    return load(path, ignored, validate);
}

// Writes the document and takes over the path. A failure comes as an exception, so the result is
// always true.
bool XcsXmlDOMDocument::save(const std::string& path, bool keepEncoding)
{
    const std::shared_ptr<DocumentData>& document = m_settings->held();
    if (!document)
        throw XcsXmlException("save: the holder has no document");
    // A code set with setCharCode wins over keepEncoding. For Shift_JIS the document's own name
    // for the encoding is kept if isShiftJisName accepts it. With no code set, keepEncoding false
    // gives UTF-16; true gives the document's encoding, or Shift_JIS where it has none.
    std::string encoding;
    if (m_settings->charCode == CHARCODE_UTF16)
        encoding = "UTF-16";
    else if (m_settings->charCode == CHARCODE_SHIFT_JIS)
        encoding = isShiftJisName(document->encoding) ? document->encoding : kShiftJis;
    else if (!keepEncoding)
        encoding = "UTF-16";
    else
        encoding = document->encoding.empty() ? kShiftJis : document->encoding;

    // The whole output is made in memory before the file is touched, so a document that cannot be
    // serialized leaves the old file as it is.
    std::string bytes = xmlshim::detail::serializeDocument(*document, encoding, m_settings->format);
    std::string message;
    if (!xmlshim::detail::writeFileReplacing(path, bytes, m_settings->sync, message))
        throw XcsXmlException("save: " + path + " cannot be written: " + message);
    // Reached only after a successful write, so a failed save keeps the former path.
    m_settings->path = path;
    return true;
}

void XcsXmlDOMDocument::setDocument(const XcsXmlDocument& document)
{
    // The data is shared, not copied: edits through the given document show in this holder too.
    // The path stays as it was.
    m_settings->hold(Access::data(document));
}

bool XcsXmlDOMDocument::setCharCode(int code)
{
    // An unknown code is refused and the former setting stays in force.
    if (code != CHARCODE_UTF16 && code != CHARCODE_SHIFT_JIS)
        return false;
    m_settings->charCode = code;
    return true;
}

// Puts one xml-stylesheet instruction directly before the root in place of those that stood before
// it. An empty href only removes them; instructions behind the root are not touched.
void XcsXmlDOMDocument::setStyleSheet(const std::string& href)
{
    const std::shared_ptr<DocumentData>& data = m_settings->held();
    if (!data)
        throw XcsXmlException("setStyleSheet: the holder has no document");
    // A quote would end the href value early and the closing mark would end the instruction, so
    // both are refused before anything changes.
    if (href.find('"') != std::string::npos || href.find("?>") != std::string::npos)
        throw XcsXmlException("setStyleSheet: \"" + href + "\" cannot stand in a style-sheet instruction");
    DOMDocument* document = data->document;
    DOMNode* root = document->getDocumentElement();
    for (DOMNode* child = document->getFirstChild(); child && child != root;) {
        DOMNode* next = child->getNextSibling();
        // Xerces hands a removed node to the caller, and release() frees it; the next sibling was
        // taken beforehand for that reason.
        if (child->getNodeType() == DOMNode::PROCESSING_INSTRUCTION_NODE
            && std::u16string_view(reinterpret_cast<const char16_t*>(child->getNodeName())) == kStyleSheetTarget)
            document->removeChild(child)->release();
        child = next;
    }
    // Noted for the removals already, since the early return and a throw below do not reach the
    // second note.
    data->noteEdit();
    if (href.empty())
        return;
    std::u16string text = toXml("type=\"text/xsl\" href=\"" + href + "\"");
    try {
        DOMNode* instruction = document->createProcessingInstruction(
            reinterpret_cast<const XMLCh*>(kStyleSheetTarget), xmlChars(text));
        // With no root element the reference is null and the instruction goes to the end of the
        // document.
        document->insertBefore(instruction, root);
    } catch (const DOMException& error) {
        raiseDomError("setStyleSheet", error);
    }
    data->noteEdit();
}

// Replaces the DOCTYPE with one for the system identifier and sets the standalone flag. An empty
// identifier leaves the document without a DOCTYPE but still sets the flag.
void XcsXmlDOMDocument::setDocType(const std::string& systemId, bool standalone)
{
    const std::shared_ptr<DocumentData>& data = m_settings->held();
    if (!data)
        throw XcsXmlException("setDocType: the holder has no document");
    DOMDocument* document = data->document;
    xercesc::DOMElement* root = document->getDocumentElement();
    if (!root)
        throw XcsXmlException("setDocType: the document has no root element");
    if (systemId.find('"') != std::string::npos)
        throw XcsXmlException("setDocType: \"" + systemId + "\" cannot stand as a system identifier");
    // Noted before the first change, because an exception below can come after the old DOCTYPE has
    // gone.
    data->noteEdit();
    try {
        // A document takes only one DOCTYPE, so the old one has to leave before the new one is
        // inserted.
        if (DOMNode* old = document->getDoctype())
            document->removeChild(old)->release();
        if (!systemId.empty()) {
            static const XMLCh core[] = u"Core";
            xercesc::DOMImplementation* implementation =
                xercesc::DOMImplementationRegistry::getDOMImplementation(core);
            std::u16string id = toXml(systemId);
            // The DOCTYPE carries the root's tag name, as a valid document requires, and no public
            // identifier.
            xercesc::DOMDocumentType* type =
                implementation->createDocumentType(root->getTagName(), nullptr, xmlChars(id));
            // Placed before the first child, because a DOCTYPE has to come before the root
            // element.
            document->insertBefore(type, document->getFirstChild());
        }
    } catch (const DOMException& error) {
        raiseDomError("setDocType", error);
    }
    // Reached only when the DOM work succeeded, so after an exception the flag keeps its old
    // value.
    data->standalone = standalone;
}

void XcsXmlDOMDocument::setFormatOutput(bool format)
{
    m_settings->format = format;
}

// Read at the next save(), which passes it to writeFileReplacing; the document and its stamp stay
// as they are.
void XcsXmlDOMDocument::setSyncOnSave(bool sync)
{
    m_settings->sync = sync;
}
