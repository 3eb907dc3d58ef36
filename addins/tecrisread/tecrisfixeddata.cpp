/*
 * Reads the XML mapping file into plain members that the dialog queries by version key. The
 * product ID must be set before load, which builds the file's path from it. loadFile first fills
 * the general settings from the header element, then appends one record per version; the getters
 * search those records and answer with empty or zero values for an unknown key. Numbers among the
 * general settings stay text until they are asked for.
 */
#include "addins/tecrisread/tecrisfixeddata.h"

#include <cstdlib>
#include <memory>

#include "core/runtime/coremain.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/path.h"

namespace Tecris {

namespace {

// Only a leading text node counts: an empty element, or one that begins with a child element or a
// comment, gives "".
std::string textOf(const XcsXmlNode& element)
{
    XcsXmlNode child = element.getFirstChild();
    return child.isNull() || child.getNodeType() != XcsXmlNode::TEXT_NODE ? std::string() : child.getValue();
}

// Returns `node` itself when it is already an element, and a null node at the end of the siblings.
// This steps over the white space and comments between elements.
XcsXmlNode nextElement(XcsXmlNode node)
{
    while (!node.isNull() && node.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        node = node.getNextSibling();
    return node;
}

XcsXmlNode firstElementChild(const XcsXmlNode& node)
{
    return nextElement(node.getFirstChild());
}

XcsXmlNode nextElementSibling(const XcsXmlNode& node)
{
    return nextElement(node.getNextSibling());
}

}  // namespace

CTecrisFixedData::~CTecrisFixedData() = default;

int CTecrisFixedData::getEngineerDataPosition()
{
    return std::atoi(m_engineerPosition.c_str());
}

// The first record with the key wins, so of two records under key 0 the later one is never found.
// The record stays owned by m_versions.
const TecrisVersionData* CTecrisFixedData::version(int key) const
{
    for (const auto& record : m_versions) {
        if (record->key == key)
            return record.get();
    }
    return nullptr;
}

std::string CTecrisFixedData::getVersionName(int key)
{
    const TecrisVersionData* record = version(key);
    return record ? record->name : std::string();
}

int CTecrisFixedData::getKeywordColumn(int key, bool start)
{
    const TecrisVersionData* record = version(key);
    if (!record)
        return 0;
    return start ? record->keywordStart : record->keywordEnd;
}

std::map<std::string, std::string> CTecrisFixedData::getEngineerColumns(int key)
{
    const TecrisVersionData* record = version(key);
    return record ? record->engineerColumns : std::map<std::string, std::string>();
}

void CTecrisFixedData::getTermSpecials(std::string& start, std::string& end, std::string& format)
{
    start = m_termStartSpecial;
    end = m_termEndSpecial;
    format = m_dateFormat;
}

bool CTecrisFixedData::load()
{
    return loadFile(pelna::path::join(pelna::path::join(brisco::CoreMain::getMasterPath(m_productId), "conf"),
                                      "tecrisread0100.xml"));
}

bool CTecrisFixedData::loadFile(const std::string& path)
{
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document->load(path, false))
        return false;
    XcsXmlDocument root = document->getDocument();

    // Maps each header element's name to the member it fills. Elements not listed here are
    // ignored, and a setting missing from the file leaves its member unchanged.
    const std::map<std::string, std::string*> settings{
        {"キーワードマスタファイル", &m_keywordMaster},
        {"フィルター文字列", &m_filterText},
        {"ファイルダイアログタイトル", &m_dialogTitle},
        {"業務概要スペシャル値", &m_summarySpecial},
        {"納品書データスペシャル値", &m_deliveryNoteSpecial},
        {"履行期間着手スペシャル値", &m_termStartSpecial},
        {"履行期間完了スペシャル値", &m_termEndSpecial},
        {"フォーマット文字列", &m_dateFormat},
        {"技術者データ位置", &m_engineerPosition},
    };
    XcsXmlNode header = root.getElementsByTagName("Fixed_Header").item(0);
    if (!header.isNull()) {
        for (XcsXmlNode child = firstElementChild(header); !child.isNull(); child = nextElementSibling(child)) {
            // For an element node getValue yields the element's name, while in textOf it yields
            // the content of a text node.
            auto setting = settings.find(child.getValue());
            if (setting != settings.end())
                *setting->second = textOf(child);
        }
    }

    // Starts at the first version element and follows its sibling elements without checking their
    // names, so whatever element comes after it on that level is read as a version record too.
    for (XcsXmlNode record = root.getElementsByTagName("バージョン毎データ").item(0); !record.isNull();
         record = nextElementSibling(record)) {
        auto data = std::make_unique<TecrisVersionData>();
        for (XcsXmlNode child = firstElementChild(record); !child.isNull(); child = nextElementSibling(child)) {
            const std::string name = child.getValue();
            if (name == "Tecrisバージョン") {
                data->name = textOf(child);
            } else if (name == "業務キーワードカラム開始番号") {
                data->keywordStart = std::atoi(textOf(child).c_str());
            } else if (name == "業務キーワードカラム終了番号") {
                data->keywordEnd = std::atoi(textOf(child).c_str());
            } else if (name == "技術者データカラム番号") {
                // The children are taken in pairs, date column then data column: 35, 36, 40, 41
                // give 35 -> 36 and 40 -> 41. An odd last child is dropped, and a repeated date
                // column keeps its last partner.
                for (XcsXmlNode key = firstElementChild(child); !key.isNull();) {
                    XcsXmlNode value = nextElementSibling(key);
                    if (value.isNull())
                        break;
                    data->engineerColumns[textOf(key)] = textOf(value);
                    key = nextElementSibling(value);
                }
            } else {
                // The unfinished record is discarded, but header settings and version records
                // stored before it remain.
                return false;
            }
        }
        // The key comes from the name alone, so it is set after the children are read, whatever
        // their order. A record without a name gets 0.
        data->key = data->name == "TECRIS 3.0" ? 1 : 0;
        m_versions.push_back(std::move(data));
    }
    return true;
}

}  // namespace Tecris
