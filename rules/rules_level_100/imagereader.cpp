/*
 * Turns the levelling part of a delivery image into records of the project. Names are checked and
 * subdivision codes exchanged on the management document, and the OTHRS entries are then tied to
 * the subdivision records already in the tree. For 1.00, createConvertList walks the management
 * file once from front to back and cuts it into a flat list: the kind's section, then each result
 * entry directly followed by its files. Helpers shared by these steps copy element values into
 * section documents.
 */
#include "rules/rules_level_100/imagereader.h"

#include <memory>
#include <vector>

#include "core/masters/schemamaster.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/mediumfiles.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "design/xmlreadhelper.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "rules/rules_level_100/assistfilereader.h"
#include "rules/rules_level_100/levelcommon.h"
#include "rules/rules_level_100/levelelements.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_level_100/leveltypes.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/sectionentries.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_level_100 {

using brisco::mediumfiles::isOneName;
using brisco::IPelna;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;

namespace {

const char* const MAKER_SOFTWARE_100 = "測量成果作成ソフトウエア情報";

// For an element getValue gives the tag name, compared here without regard to case. A null node
// matches nothing, so a cursor that has run out may be passed.
bool isNamed(const XcsXmlNode& node, const char* name)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE && cp932::equalsNoCase(node.getValue(), name);
}

// The text of an element's first child when the element holds one.
bool firstText(const XcsXmlNode& node, std::string& text)
{
    // Only the first child is looked at. When that child is itself an element, as in a file
    // record, text receives its tag name and the answer is still true.
    if (node.isNull() || node.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        return false;
    const XcsXmlNode first = node.getFirstChild();
    if (first.isNull())
        return false;
    text = first.getValue();
    return true;
}

// Writes the element at `node`, which holds `text`, into the section under its name; a run of a
// repeated element keeps each of its values and leaves `node` on the run's last element.
void writeValue(XcsXmlNode& node, const std::string& text, XcsXmlDOMDocument& section)
{
    if (!brisco::storeSectionValue(node, section))
        section.setXmlData(node.getValue(), text, true);
}

// Writes each child of `parent` that holds a value into the section under its name.
void writeChildren(const XcsXmlNode& parent, XcsXmlDOMDocument& section)
{
    // writeValue takes child by reference and may move it to the end of a run: with three repeated
    // elements in a row the loop goes on behind the third, so none is stored twice.
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        std::string text;
        if (firstText(child, text))
            writeValue(child, text, section);
    }
}

// The n-th (from 1) subdivision record directly below the kind folder; null when there are fewer.
IPelna* subdivisionAt(TreeNode* kind, unsigned index)
{
    // The number counts from 1 while the vector counts from 0: number 2 takes element 1, and 0 or
    // a number past the end gives null.
    const std::vector<IPelna*> subdivisions = objectsFrom(kind, SUBDIVISION_FILE);
    return index >= 1 && index <= subdivisions.size() ? subdivisions[index - 1] : nullptr;
}

// The first folder or file name of the document's entries that would lead out of its folder;
// empty when every name stays inside.
std::string leavingName(const std::vector<XcsXmlNode>& entries)
{
    // An entry that lacks one of the elements, or holds it empty, passes. The search stops at the
    // first name refused, so the log shows just that one.
    for (const XcsXmlNode& entry : entries) {
        for (const char* element : {DIVISION_FOLDER_ELEMENT, SUBDIVISION_FOLDER_ELEMENT, RESULT_FILE_NAME_ELEMENT}) {
            for (const XcsXmlNode& named : rules_survey_100::elementsBelow(entry, element)) {
                std::string text;
                if (firstText(named, text) && !isOneName(text))
                    return text;
            }
        }
    }
    return {};
}

// Runs the command over the bag in process, leaving no undo record.
bool runCommandInProcess(unsigned command, veltro::CommandParameter* bag)
{
    // The command exists only for this call; a command that could not be made answers false
    // without running.
    std::unique_ptr<veltro::ICommand> created = makeCommand(command, bag);
    return created && veltro::runInProcessCommand(created.get());
}

// From 2.00 the renaming of a medium's codes takes the subdivision information along.
bool renamesSubdivisionInfo(brisco::IRule* rule)
{
    return levelVersionOf(rule) == LevelVersion::V200;
}

}  // namespace

std::string ImageReader::schemaVersion() const
{
    return "1.0";
}

bool ImageReader::refusesNames(XcsXmlNode& root)
{
    // An empty string stands for "nothing found", so the document is refused only when a name was
    // returned.
    const std::string leaving = leavingName(rules_survey_100::elementsBelow(root, surveykind::kindOf(getIRule()).resultElement));
    if (leaving.empty())
        return false;
    tarnel::XmlReadHelper::ReadXmlSeriousError("管理ファイルの名前がフォルダの外を指しています: " + leaving);
    return true;
}

void ImageReader::exchange(XcsXmlNode&, XcsXmlNodeList& entries, brisco::IAssistFileReader& reader)
{
    // Every levelling rule's section reader is this module's.
    static_cast<AssistFileReader&>(reader).exchangeTag(entries, renamesSubdivisionInfo(getIRule()));
}

bool ImageReader::exchangeTag(XcsXmlDOMDocument* document)
{
    XcsXmlNodeList entries = document->getDocument().getElementsByTagName(surveykind::kindOf(getIRule()).resultElement);
    return AssistFileReader(getIRule()).exchangeTag(entries, renamesSubdivisionInfo(getIRule()));
}

bool ImageReader::getPelnaID(std::string name, std::string value, unsigned& entryType, unsigned& fileType)
{
    // The element name is compared without regard to case, but the folder name must match exactly:
    // "WORK" sets the types, "work" answers false. WORK and DATA share one pair of types.
    if (!cp932::equalsNoCase(name, DIVISION_FOLDER_ELEMENT))
        return true;
    if (value == "WORK" || value == "DATA") {
        entryType = WORK_ENTRY;
        fileType = WORK_FILE;
        return true;
    }
    if (value == "OTHRS") {
        entryType = OTHRS_ENTRY;
        fileType = OTHRS_FILE;
        return true;
    }
    return false;
}

void ImageReader::addSaikubunTag(TreeNode* entryNode)
{
    IPelna* entry = entryNode ? entryNode->getReference() : nullptr;
    brisco::PelnaXmlData* data = recordOf(entry);
    if (!data)
        return;
    const std::string name = data->getData(RESULT_NAME_ELEMENT);
    const std::string parentPath = data->getData(GROUP_FOLDER_ELEMENT) + "/" + data->getData(DIVISION_FOLDER_ELEMENT);
    // The class gives the position, from 0, at which the file name carries the subdivision's
    // character. The name is that of the entry's first child; without a child, or with a name too
    // short, the character is '\0' rather than a read past the end.
    eachNumberedClass(parentPath, name, [&](SurveyClassMasterOperator&, const std::string&, std::size_t position) {
        TreeNode* first = entryNode->getFirstChild();
        const std::string firstName = first && first->getReference() ? first->getReference()->getName() : std::string();
        const char character = position < firstName.size() ? firstName[position] : '\0';
        const unsigned index = SurveyClassMasterOperator::getQuestionIndex(character);
        if (index == 0)
            return true;
        // If the character gives index 2, the second subdivision record lends its name; if there
        // is no such record the entry keeps its information unchanged.
        if (IPelna* subdivision = subdivisionAt(getBaseNode(), index))
            runCommandInProcess(XML_UPDATE_COMMAND, newUpdateBag(entry, SUBDIVISION_INFO_ELEMENT, subdivision->getName()));
        return true;
    });
}

void ImageReader::registManualFiles(const std::string& mediumFolder)
{
    registWorkFiles(mediumFolder);
}

bool ImageReader::readAllImage(std::string mediaFolder, std::string tempFolder, brisco::ReadFileMap& files,
                               unsigned first, unsigned second)
{
    // The files of other guidelines on a later disk are no failure of the read.
    return holdsManagementFile(tempFolder) &&
           surveykind::ImageReader::readAllImage(mediaFolder, tempFolder, files, first, second);
}

bool ImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    // The exception thrown on a failed load is caught right below, so a document that does not
    // load and an error while its section is read both end in the same false.
    try {
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        std::list<std::string> errors;
        if (!document->load(path, errors, false))
            throw brisco::PelnaCoreException();
        return readAssistSection(*document, info);
    } catch (...) {
        return false;
    }
}

bool ImageReader::readConvertFile(ConvertList&, std::string, bool)
{
    return true;
}

bool ImageReader::createConvertList(std::string path, ConvertList& list)
{
    std::unique_ptr<XcsXmlDOMDocument> source(readWorkingCopy(path));
    if (!source)
        return false;
    try {
        brisco::SchemaMaster* schema = getSchemaMaster();
        if (!schema)
            return false;
        XcsXmlNode root = source->getDocument().getDocumentElement();
        // The cursor moves over the root's children by position: an optional software element,
        // then the result information, then one further element. Only the first is recognised by
        // name, so their order must hold.
        XcsXmlNode cursor = root.getFirstChild();
        // Without a section document for the management file there is nothing to fill, and the
        // answer is true with the list untouched.
        std::unique_ptr<XcsXmlDOMDocument> kind = brisco::newSectionDocument(*schema, MANAGEMENT_FILE);
        if (!kind)
            return true;
        XcsXmlNode top = kind->getDocument().getDocumentElement();
        // The kind's element may be the section's root or lie below it; when neither is found the
        // root itself takes the version attribute.
        XcsXmlNode kindRoot = isNamed(top, "SUIJUN") ? top : getFirstElementByTagName(top, "SUIJUN");
        if (kindRoot.isNull())
            kindRoot = top;
        kindRoot.setAttribute("DTD_version", root.getAttribute("DTD_version"));
        if (isNamed(cursor, SOFTWARE_ELEMENT)) {
            writeChildren(cursor, *kind);
            cursor = cursor.getNextSibling();
        }
        // The result information: its count into the kind's record, its entries listed apart.
        XcsXmlNode entry;
        if (!cursor.isNull()) {
            // The count is expected as the first child of the result information, and every
            // sibling after it is taken as a result entry. With a count and three entries, entry
            // starts at the second child and the loop below runs three times.
            XcsXmlNode count = cursor.getFirstChild();
            std::string text;
            if (firstText(count, text))
                kind->setXmlData(count.getValue(), text, true);
            entry = count.isNull() ? XcsXmlNode() : count.getNextSibling();
            cursor = cursor.getNextSibling();
        }
        if (!cursor.isNull())
            writeChildren(cursor, *kind);
        // release hands the document over to the list, and kind is empty from here on. The kind's
        // section has to be listed before the entries, which follow in document order.
        list.emplace_back(kind.release(), MANAGEMENT_FILE);

        // An entry for which no section document can be made is left out together with its files.
        // Sections listed before a later failure remain in the list.
        for (; !entry.isNull(); entry = entry.getNextSibling()) {
            std::unique_ptr<XcsXmlDOMDocument> entryDocument = brisco::newSectionDocument(*schema, WORK_ENTRY);
            if (!entryDocument)
                continue;
            // Both types start at 0 for each entry and are set when the division folder element is
            // met, so that element has to stand before the first file record, where the loop ends.
            unsigned entryType = 0;
            unsigned fileType = 0;
            XcsXmlNode software;
            XcsXmlNode firstFile;
            for (XcsXmlNode child = entry.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
                if (isNamed(child, MAKER_SOFTWARE_100)) {
                    software = child;
                    continue;
                }
                std::string value;
                // getPelnaID is asked for each child that holds something and answers true for
                // other elements than the division folder. A division that is neither WORK, DATA
                // nor OTHRS is skipped, and its value is not written to the entry.
                if (!firstText(child, value) || !getPelnaID(child.getValue(), value, entryType, fileType))
                    continue;
                if (isNamed(child, FILE_RECORD_ELEMENT_100)) {
                    firstFile = child;
                    break;
                }
                writeValue(child, value, *entryDocument);
            }
            // The software information is set aside during the loop and written last, so its
            // values come after the entry's own.
            if (!software.isNull())
                writeChildren(software, *entryDocument);
            list.emplace_back(entryDocument.release(), entryType);
            // From the first file record on, each remaining sibling is treated as a file. The
            // documents are built on the WORK_FILE section for OTHRS files too; what tells them
            // apart is the fileType listed with them.
            for (XcsXmlNode file = firstFile; !file.isNull(); file = file.getNextSibling()) {
                std::unique_ptr<XcsXmlDOMDocument> fileDocument = brisco::newSectionDocument(*schema, WORK_FILE);
                if (!fileDocument)
                    continue;
                writeChildren(file, *fileDocument);
                list.emplace_back(fileDocument.release(), fileType);
            }
        }
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        // A core exception goes on to the caller with its message, while any other one becomes
        // false; this handler must therefore stand before the catch-all.
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

}  // namespace rules_level_100
