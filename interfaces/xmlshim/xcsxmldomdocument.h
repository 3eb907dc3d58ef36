#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlerror.h"

// Document holder: loads, builds and saves one XML document. Made through
// XmlDocumentFactory::createDocument(); the caller deletes it.
//
// Loading reads whatever encoding the file declares, drops text nodes that
// hold only white space between elements, and reads DTDs and external
// entities only from local files inside the document's own folder (a DTD at a
// network address is never fetched: a plain load skips it, a validating load
// fails and says so).
//
// Saving writes the XML declaration, the DOCTYPE with its SYSTEM identifier
// and any xml-stylesheet instruction, in the encoding of setCharCode(); when
// none was set, in the encoding the file was loaded with (Shift_JIS for a new
// document) if keepEncoding is true, else in UTF-16.
class XcsXmlDOMDocument
{
public:
    enum CharCode : int { CHARCODE_UTF16 = 0, CHARCODE_SHIFT_JIS = 1 };

    virtual ~XcsXmlDOMDocument();

    // Copies the other holder's document (a deep copy, so the two stay apart)
    // and its settings. A small document of elements and texts is copied
    // without its Xerces nodes, which are built when first asked for.
    XcsXmlDOMDocument& operator=(const XcsXmlDOMDocument& other);

    // The held document; a null handle while the holder is empty.
    XcsXmlDocument getDocument() const;
    // A deep copy of the held document's root element, made in `target` and not
    // yet placed there (as target.importNode of it). A document kept plain is
    // copied without its own nodes being built. Null while the holder is empty.
    XcsXmlNode importDocumentElement(XcsXmlDocument& target) const;
    // Replaces the content by a new document holding an empty root element.
    XcsXmlDocument createDocument(const std::string& rootName);
    // Replaces the content by a new document whose root element is a deep copy
    // of `element`. When `element` is all there is of a built document that no
    // other handle or holder keeps, that document is taken over uncopied: no
    // one else can tell the two apart.
    void holdCopyOf(const XcsXmlNode& element);
    // The file last loaded or saved; "" for none.
    std::string getPath() const;
    // A number that differs after every change to what the holder holds: a
    // load, a new, copied or taken-over document, a change through it or
    // through any node of its tree (also by a holder sharing it). Numbers are
    // drawn from one sequence for the process: one once answered never stands
    // for other content, in this holder or any other.
    unsigned long long editStamp() const;

    // Text (value of the first child) of the first element of that name; "".
    std::string getXmlData(const std::string& name) const;
    // Appends the texts of all elements of that name, in document order;
    // answers how many were appended.
    int getXmlData(const std::string& name, std::list<std::string>& values) const;

    struct ElementEntry
    {
        std::string name;
        // The value of the first child when that is no element; "" without one.
        std::string text;
        // The parent's place in the list; -1 when the parent is no element.
        int parent;
    };
    // The held document's elements in document order, as a walk over its
    // nodes sees them. A document kept plain is read without building its
    // nodes. Empty while the holder is empty.
    std::vector<ElementEntry> listElements() const;
    // Sets the text of the first element of that name (firstOnly) or of every
    // element of that name; an empty value leaves the element without text.
    // False, with nothing changed, when no element has that name.
    bool setXmlData(const std::string& name, const std::string& value, bool firstOnly);
    // Gives the first element of that name below the root the value: as its
    // first child's value when it has a child, else as a new text. False,
    // with nothing changed, when no element below the root has that name;
    // throws XcsXmlException when the first child is an element. A document
    // kept plain is changed without building its nodes.
    bool setFirstChildValue(const std::string& name, const std::string& value);
    // Replaces the run of elements of that name (the first one and its
    // siblings of the same name) by one element per value, in place. False,
    // with nothing changed, when no element has that name.
    bool setXmlData(const std::string& name, const std::list<std::string>& values);

    // Loads the file; on failure the holder keeps what it held and errors
    // (when given) lists the problems. validate checks the document against
    // the DTD its DOCTYPE names.
    virtual bool load(const std::string& path, std::vector<XcsXmlError>& errors, bool validate);
    // The same, with the problems as texts "line L, column C: message"
    // (followed by " (in FILE)" when the problem lies in another file).
    virtual bool load(const std::string& path, std::list<std::string>& errors, bool validate);
    virtual bool load(const std::string& path, bool validate);
    // Writes the file through a temporary beside it, so that a failed save
    // leaves an existing file as it was; true once written. Throws
    // XcsXmlException, saying why, when the file cannot be written.
    virtual bool save(const std::string& path, bool keepEncoding);
    // Takes over a document, such as a node's owner; both then share it.
    virtual void setDocument(const XcsXmlDocument& document);
    // CHARCODE_SHIFT_JIS or CHARCODE_UTF16; false for any other code.
    virtual bool setCharCode(int code);
    // The xml-stylesheet instruction before the root (type text/xsl);
    // an empty name removes it.
    virtual void setStyleSheet(const std::string& href);
    // The DOCTYPE of the root element with that SYSTEM identifier, and the
    // declaration's standalone value; an empty name removes the DOCTYPE.
    virtual void setDocType(const std::string& systemId, bool standalone);

    // Indented output (the default) or everything on one line.
    void setFormatOutput(bool format);
    // Whether save waits until the file is on the disk (the default); a
    // scratch file, deleted after use, need not. Unsynced, a save into an
    // empty file (one reserved for it) writes into that file.
    void setSyncOnSave(bool sync);

protected:
    XcsXmlDOMDocument();
    XcsXmlDOMDocument(const XcsXmlDOMDocument& other);

private:
    struct Settings;
    // The first element of that name in document order; null when none.
    XcsXmlNode firstElement(const std::string& name) const;
    std::unique_ptr<Settings> m_settings;
};
