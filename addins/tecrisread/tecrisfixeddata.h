#pragma once
// The mapping file conf/tecrisread0100.xml: the file dialog's texts, the special
// codes handled apart, the date format and, per TECRIS version, the keyword and
// engineer-data columns.

#include <list>
#include <map>
#include <memory>
#include <string>

namespace Tecris {

struct TecrisVersionData {
    int key = 0;  // 0 "TECRIS 4.0" (and any unknown name), 1 "TECRIS 3.0"
    std::string name;
    int keywordStart = 0;
    int keywordEnd = 0;
    // Date column of an engineer entry -> its data column (decimal texts).
    std::map<std::string, std::string> engineerColumns;
};

class CTecrisFixedData {
public:
    CTecrisFixedData() = default;
    virtual ~CTecrisFixedData();
    CTecrisFixedData(const CTecrisFixedData&) = delete;
    CTecrisFixedData& operator=(const CTecrisFixedData&) = delete;

    virtual std::string getFilterText() { return m_filterText; }
    virtual std::string getDialogTitle() { return m_dialogTitle; }
    virtual std::string getKeywordMasterFile() { return m_keywordMaster; }
    virtual std::string getSummarySpecial() { return m_summarySpecial; }
    virtual std::string getDeliveryNoteSpecial() { return m_deliveryNoteSpecial; }
    virtual int getEngineerDataPosition();
    virtual std::string getVersionName(int key);
    virtual int getKeywordColumn(int key, bool start);
    virtual std::map<std::string, std::string> getEngineerColumns(int key);
    virtual void getTermSpecials(std::string& start, std::string& end, std::string& format);
    // Reads conf/tecrisread0100.xml of the product's master folder.
    virtual bool load();

    // Reads a mapping file; false when it is missing, not well formed or holds
    // an unknown element inside a version record.
    bool loadFile(const std::string& path);
    void setProductID(unsigned productId) { m_productId = productId; }

private:
    const TecrisVersionData* version(int key) const;

    unsigned m_productId = 0;
    std::list<std::unique_ptr<TecrisVersionData>> m_versions;
    std::string m_keywordMaster;
    std::string m_filterText;
    std::string m_dialogTitle;
    std::string m_summarySpecial;
    std::string m_deliveryNoteSpecial;
    std::string m_termStartSpecial;
    std::string m_termEndSpecial;
    std::string m_dateFormat;
    std::string m_engineerPosition;
};

}  // namespace Tecris
