#include "framework/kernel/checkproductid.h"

#include <cstdlib>
#include <fstream>

namespace veltro {

namespace {

// The text of a file as it is read, for finding the ASCII names and quotes of the root's start
// tag: UTF-16 (marked by its byte order mark) is taken unit by unit, any unit beyond ASCII
// standing as one byte that is none; other bytes are taken as they are.
class FileText {
public:
    void append(const std::string& bytes)
    {
        m_pending += bytes;
        if (m_kind == Kind::UNKNOWN) {
            if (m_pending.size() < 2)
                return;
            const auto first = static_cast<unsigned char>(m_pending[0]);
            const auto second = static_cast<unsigned char>(m_pending[1]);
            m_kind = first == 0xFF && second == 0xFE ? Kind::LITTLE
                     : first == 0xFE && second == 0xFF ? Kind::BIG
                                                        : Kind::BYTES;
            if (m_kind != Kind::BYTES)
                m_pending.erase(0, 2);
        }
        if (m_kind == Kind::BYTES) {
            m_text += m_pending;
            m_pending.clear();
            return;
        }
        std::size_t at = 0;
        for (; at + 1 < m_pending.size(); at += 2) {
            const auto low = static_cast<unsigned char>(m_pending[at + (m_kind == Kind::LITTLE ? 0 : 1)]);
            const auto high = static_cast<unsigned char>(m_pending[at + (m_kind == Kind::LITTLE ? 1 : 0)]);
            m_text.push_back(high == 0 && low < 0x80 ? static_cast<char>(low) : '\x80');
        }
        m_pending.erase(0, at);
    }

    const std::string& text() const { return m_text; }

private:
    enum class Kind { UNKNOWN, BYTES, LITTLE, BIG };
    std::string m_pending;
    std::string m_text;
    Kind m_kind = Kind::UNKNOWN;
};

}  // namespace

unsigned CheckProductID::getProductID()
{
    if (m_productId != 0)
        return m_productId;
    std::ifstream file(m_path, std::ios::binary);
    if (!file.is_open())
        return 0;
    static const std::string ROOT = "<pelnadata";
    FileText read;
    std::string id;
    std::string line;
    std::string::size_type root = std::string::npos;
    // The attribute may be split over lines, so the lines are accumulated until the root's
    // start tag is whole; the id stands in that tag or nowhere.
    while (std::getline(file, line)) {
        const std::string::size_type before = read.text().size();
        read.append(line + '\n');
        const std::string& text = read.text();
        if (root == std::string::npos) {
            root = text.find(ROOT, before < ROOT.size() ? 0 : before - ROOT.size());
            if (root == std::string::npos)
                continue;
        }
        const std::string::size_type end = text.find('>', root);
        if (end == std::string::npos)
            continue;
        const std::string::size_type attribute = text.find("productID", root);
        if (attribute < end) {
            const std::string::size_type open = text.find('"', attribute);
            const std::string::size_type close = open == std::string::npos ? open : text.find('"', open + 1);
            if (close != std::string::npos) {
                id = text.substr(open + 1, close - open - 1);
                m_recorded = true;
            }
        }
        break;
    }
    if (!m_recorded) {
        switch (getFileType()) {
        case QDS: id = "1001"; break;
        case QDK: id = "2001"; break;
        case OTHER: break;
        }
    }
    m_productId = static_cast<unsigned>(std::atoi(id.c_str()));
    return m_productId;
}

unsigned CheckProductID::check(unsigned productId) const
{
    if (productId == m_productId)
        return 1;
    return m_productId != 0 && !m_recorded ? 2 : 0;
}

CheckProductID::eFileType CheckProductID::getFileType() const
{
    const std::string::size_type dot = m_path.rfind('.');
    if (dot == std::string::npos)
        return OTHER;
    const std::string extension = m_path.substr(dot + 1);
    if (extension == "qds")
        return QDS;
    if (extension == "qdk")
        return QDK;
    return OTHER;
}

}  // namespace veltro
