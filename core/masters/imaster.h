#pragma once
// One master file held in memory, with its one-editor lock and the shared
// cache of its records.

#include <memory>
#include <string>
#include <vector>

#include "core/masters/mastertype.h"
#include "interfaces/xmlshim/xmldomdocument.h"

namespace brisco {

class IMasterOperator;
class MasterDataEx;

using MasterDocument = XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>;
using MasterRecordList = std::vector<MasterDataEx*>;

class IMaster {
public:
    explicit IMaster(MASTER_TYPE type);
    IMaster(const IMaster& other);
    IMaster& operator=(const IMaster& other);
    virtual ~IMaster();

    virtual bool load(const std::string& path, bool remember);
    // Holds a document read from path elsewhere, as a successful
    // load(path, true) of it would.
    void take(std::unique_ptr<MasterDocument> document, const std::string& path);
    // The same with a document that stays shared, unchanged: the first ask
    // for this master's document copies it, so that masters nobody reads
    // cost no copy.
    void share(std::shared_ptr<const MasterDocument> document, const std::string& path);
    virtual bool save();
    virtual std::string& getPath();
    virtual MASTER_TYPE getType() const;
    virtual bool isLoad() const;
    virtual bool getLock(IMasterOperator* op);
    virtual bool unLock(IMasterOperator* op);
    virtual bool isData() const;

    // The document; raises PelnaCoreException when there is none.
    virtual MasterDocument& getMasterDocument();
    virtual MasterRecordList* getVozDataList();

    // Differs after every change to the document (a load, an edit through an
    // operator or a record, a header written), across all masters, and stays
    // while it has none, also while an editor holds the lock: the lock alone
    // changes nothing. 0 for a master without a document. What is built from
    // the document may be kept under it.
    virtual unsigned long long getRevision() const;

protected:
    void setPath(const std::string& path);
    void changed();
    // Whether the master holds a shared document not yet asked for.
    bool holdsSharedDocument() const;

private:
    struct Shared;
    void dropDocument();
    // The document, copied first from a shared one; null when there is none.
    MasterDocument* heldDocument() const;

    IMasterOperator* m_lockOwner = nullptr;
    MASTER_TYPE m_type;
    bool m_loaded = false;
    std::shared_ptr<Shared> m_shared;
    std::string m_path;
};

} // namespace brisco
