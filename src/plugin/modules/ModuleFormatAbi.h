#pragma once

#include "plugin/modules/ModuleAbi.h"

// How a format module tells the catalogue of its formats and their plugins. Called by slot; texts are UTF-8.

namespace rb {

#pragma pack(push, 1)

struct TModulePluginEntry {
    TModulePluginIdentity Identity;
    TPluginKind Kind = pkUndetermined;
    char VendorName[128] = {};
    std::int16_t BitSize = 0; ///< 32 or 64, or 0 when undetermined.
};
static_assert(sizeof(TModulePluginEntry) == 796 && offsetof(TModulePluginEntry, Kind) == 664);
static_assert(offsetof(TModulePluginEntry, VendorName) == 666 && offsetof(TModulePluginEntry, BitSize) == 794);

#pragma pack(pop)

class IFormatModulePluginList {
public:
    virtual void Release() = 0;
    virtual void Unused1() = 0;
    virtual void Unused2() = 0;
    virtual void Unused3() = 0;
    virtual void Unused4() = 0;
    virtual void Unused5() = 0;
    virtual void Refresh() = 0;
    virtual std::int32_t Count() = 0;
    virtual TModuleBool GetEntry(std::int32_t index, TModulePluginEntry* entry) = 0;

protected:
    ~IFormatModulePluginList() = default;
};

/// Belongs to its IFormatModuleList.
class IFormatModuleFormat {
public:
    virtual const char* GetName() = 0;
    virtual std::int32_t GetID() = 0;
    /// May be null; the caller releases it.
    virtual IFormatModulePluginList* GetPluginList() = 0;
    virtual void GetIDText(const TModulePluginIdentity* identity, char* buffer, std::int32_t size) = 0;
    virtual std::uint8_t GetFlags() = 0;

protected:
    ~IFormatModuleFormat() = default;
};

class IFormatModuleList {
public:
    virtual void Release() = 0;
    virtual std::int32_t Count() = 0;
    /// May be null.
    virtual IFormatModuleFormat* GetFormat(std::int32_t index) = 0;

protected:
    ~IFormatModuleList() = default;
};

/// The export "CreateFormatList". The result may be null; the caller releases it.
using TCreateFormatList = IFormatModuleList* (*)();

} // namespace rb
