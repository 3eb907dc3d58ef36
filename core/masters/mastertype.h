#pragma once
// The key of every master: {product id, master type id}.

namespace brisco {

struct MASTER_TYPE {
    unsigned productID = 0;
    unsigned masterTypeID = 0;
};

inline bool operator<(const MASTER_TYPE& a, const MASTER_TYPE& b)
{
    return a.productID != b.productID ? a.productID < b.productID : a.masterTypeID < b.masterTypeID;
}

inline bool operator==(const MASTER_TYPE& a, const MASTER_TYPE& b)
{
    return a.productID == b.productID && a.masterTypeID == b.masterTypeID;
}

// Master type ids fixed in code; their files are configuration.
constexpr unsigned MT_SCHEMA = 1;
constexpr unsigned MT_APPLICATION = 2;
constexpr unsigned MT_EXTENSION = 3;
constexpr unsigned MT_TEMPLATE = 4;
constexpr unsigned MT_PELNATYPE = 5;
constexpr unsigned MT_PUBLICRECORDS = 6;
constexpr unsigned MT_CODE = 7;
constexpr unsigned MT_TEMPLATEAPPLY = 8;
constexpr unsigned MT_ASSISTFILE = 11;
constexpr unsigned MT_SPECDEF = 81;
constexpr unsigned MT_STRUCT = 82;
constexpr unsigned MT_IMAGELOAD = 83;

} // namespace brisco
