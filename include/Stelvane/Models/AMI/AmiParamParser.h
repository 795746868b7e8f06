// Typed access, by dotted name, to the parameters in an IBIS-AMI parameter string.
#pragma once

#include "IbisParser/common/ami.h"

namespace Telvora::AMI {

/// A key names the outermost branch, every branch below it and the leaf, as in
/// "rq71m40_tx.emphasis"; case matters, and the first match in the text wins. A read takes the
/// first value of the leaf. It returns false, and leaves its argument alone, when the string did
/// not parse, there is no such leaf, or the value is of another type.
class ParamParser {
public:
    /// A null string holds no parameters. Throws std::bad_alloc when memory runs out, since the
    /// parameters would otherwise seem to be missing and give way to their defaults. That
    /// exception cannot be caught outside the library (see DFModel.h).
    explicit ParamParser(const char* pcParameters);
    ParamParser(const ParamParser&) = delete;
    ParamParser& operator=(const ParamParser&) = delete;
    ~ParamParser();

    bool GetValue(double& dValue, const char* pcKey) const;
    /// Cuts the number toward zero; fails when an int cannot hold the result.
    bool GetValue(int& iValue, const char* pcKey) const;
    bool GetValue(bool& bValue, const char* pcKey) const;
    /// Frees the text that pcValue holds, if any, and gives it a copy that the caller frees. Both
    /// are memory of malloc's.
    bool GetValue(char*& pcValue, const char* pcKey) const;

    _tagLeafStruct* GetLeaf(const char* pcKey) const;

    /// Searches a branch, which may be null, whose enclosing branches have the path pcPrefix.
    static _tagLeafStruct* FindLeafWithName(const _tagBranchStruct* pBranch, const char* pcKey,
                                            const char* pcPrefix);

    /// True when the first child is a leaf, as in the branch that declares one parameter.
    static bool IsParamLeafBranch(const _tagBranchStruct* pBranch);

private:
    const char* FirstValue(const char* pcKey, AMI_VALUE_TYPE type) const;

    bool m_bIsValid = false;
    PTREE m_pOutTree = nullptr;
};

} // namespace Telvora::AMI
