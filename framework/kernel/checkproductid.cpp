#include "framework/kernel/checkproductid.h"

#include <cstdlib>
#include <fstream>

namespace veltro {

unsigned CheckProductID::getProductID()
{
    if (m_productId != 0)
        return m_productId;
    std::ifstream file(m_path);
    if (!file.is_open())
        return 0;
    std::string text;
    std::string id;
    bool found = false;
    std::string line;
    // The attribute may be split over lines, so the lines are accumulated.
    while (std::getline(file, line)) {
        text += line;
        text += '\n';
        if (text.find("pelnadata") == std::string::npos)
            continue;
        const std::string::size_type attribute = text.find("productID");
        if (attribute == std::string::npos)
            continue;
        const std::string::size_type open = text.find('"', attribute);
        const std::string::size_type close = open == std::string::npos ? open : text.find('"', open + 1);
        if (close == std::string::npos)
            continue;
        id = text.substr(open + 1, close - open - 1);
        found = true;
        break;
    }
    if (!found) {
        switch (getFileType()) {
        case QDS: id = "1001"; break;
        case QDK: id = "2001"; break;
        case OTHER: break;
        }
    }
    m_productId = static_cast<unsigned>(std::atoi(id.c_str()));
    return m_productId;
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
