/*
 * Lays down the result codes, text types and interfaces that the other VST 3 headers build on.
 * Objects are reached through FUnknown, where queryInterface trades an interface ID for a pointer
 * and addRef and release keep the count that decides the object's life. A factory lists its
 * classes by index and creates instances by class ID, and IPluginBase brackets the working life of
 * such an instance. State passes through IBStream, while connected objects send each other an
 * IMessage with its values in an IAttributeList.
 */
#pragma once

#include "plugin/vst3/FUID.h"

#include <cstddef>
#include <cstdint>

// The binary interface of VST 3 on 64-bit Windows: the basics, the factory and the host context. Vst3Audio.h and
// Vst3Edit.h declare the rest.
//
// An interface is called by slot, so the order of its operations is fixed, and it has neither a virtual destructor nor
// overloads. Booleans are bytes.

namespace rb {

/// Layouts are pinned for 64-bit code only. 32-bit code uses these interfaces just between objects of our own.
constexpr bool Vst3LayoutIsFree = sizeof(void*) != 8;

using tresult = std::int32_t;
// Success and true are both 0 and false is 1, so a tresult used directly as a condition reads
// backwards. Compare it with a constant instead.
constexpr tresult kResultOk = 0;
constexpr tresult kResultTrue = 0;
constexpr tresult kResultFalse = 1;
// The failure codes have the top bit set and turn negative in the cast, while kResultFalse is
// positive. A test for less than zero therefore misses a plain "no".
constexpr auto kNotImplemented = static_cast<tresult>(0x80004001);
constexpr auto kNoInterface = static_cast<tresult>(0x80004002);
constexpr auto kInternalError = static_cast<tresult>(0x80004005);
constexpr auto kNotInitialized = static_cast<tresult>(0x8000FFFF);
constexpr auto kInvalidArgument = static_cast<tresult>(0x80070057);

using TBool = std::uint8_t;
using String128 = wchar_t[128];
using ParamID = std::uint32_t;

struct FUnknown {
    // The same ID as IUnknown of COM, whose three slots also stand in this order.
    static constexpr TUID iid = MakeTUID(0x00000000, 0x00000000, 0xC0000000, 0x00000046);

    // A pointer handed out on success carries a reference that the caller has to release.
    virtual tresult queryInterface(const TUID& interfaceID, void** object) = 0;
    virtual std::uint32_t addRef() = 0;
    virtual std::uint32_t release() = 0;
};

struct IPluginBase : FUnknown {
    static constexpr TUID iid = MakeTUID(0x22888DDB, 0x156E45AE, 0x8358B348, 0x08190625);

    virtual tresult Initialize(FUnknown* context) = 0;
    virtual tresult Terminate() = 0;
};

enum TBStreamSeekMode : std::int32_t { kIBSeekSet, kIBSeekCur, kIBSeekEnd };

/// Every pointer for a result may be null.
struct IBStream : FUnknown {
    static constexpr TUID iid = MakeTUID(0xC3BF6EA2, 0x30994752, 0x9B6BF990, 0x1EE33E9B);

    virtual tresult Read(void* buffer, std::int32_t count, std::int32_t* countRead) = 0;
    virtual tresult Write(const void* buffer, std::int32_t count, std::int32_t* countWritten) = 0;
    virtual tresult Seek(std::int64_t position, std::int32_t mode, std::int64_t* result) = 0;
    virtual tresult Tell(std::int64_t* position) = 0;
};

struct PFactoryInfo {
    char vendor[64];
    char url[256];
    char email[128];
    std::int32_t flags;
};
static_assert(sizeof(PFactoryInfo) == 452 && offsetof(PFactoryInfo, email) == 320);

struct PClassInfo {
    TUID cid;
    std::int32_t cardinality;
    char category[32];
    char name[64];
};
static_assert(sizeof(PClassInfo) == 116 && offsetof(PClassInfo, name) == 52);

// Begins with the fields of PClassInfo in the same order, up to 116. The flags follow there, then
// subCategories at 120, vendor at 248, version at 312 and sdkVersion at 376.
struct PClassInfo2 {
    TUID cid;
    std::int32_t cardinality;
    char category[32];
    char name[64];
    std::uint32_t classFlags;
    char subCategories[128];
    char vendor[64];
    char version[64];
    char sdkVersion[64];
};
static_assert(sizeof(PClassInfo2) == 440 && offsetof(PClassInfo2, subCategories) == 120);
static_assert(offsetof(PClassInfo2, vendor) == 248 && offsetof(PClassInfo2, sdkVersion) == 376);

struct IPluginFactory : FUnknown {
    static constexpr TUID iid = MakeTUID(0x7A4D811C, 0x52114A1F, 0xAED9D2EE, 0x0B43BF9F);

    virtual tresult getFactoryInfo(PFactoryInfo* info) = 0;
    virtual std::int32_t countClasses() = 0;
    virtual tresult getClassInfo(std::int32_t index, PClassInfo* info) = 0;
    virtual tresult createInstance(const TUID& classID, const TUID& interfaceID, void** object) = 0;
};

// Deriving keeps the inherited slots in front: FUnknown has 0 to 2 and IPluginFactory 3 to 6, so
// getClassInfo2 is slot 7.
struct IPluginFactory2 : IPluginFactory {
    static constexpr TUID iid = MakeTUID(0x0007B650, 0xF24B4C0B, 0xA464EDB9, 0xF00B2ABB);

    virtual tresult getClassInfo2(std::int32_t index, PClassInfo2* info) = 0;
};

struct IAttributeList : FUnknown {
    static constexpr TUID iid = MakeTUID(0x1E5F0AEB, 0xCC7F4533, 0xA2544011, 0x38AD5EE4);

    virtual tresult setInt(const char* id, std::int64_t value) = 0;
    virtual tresult getInt(const char* id, std::int64_t* value) = 0;
    virtual tresult setFloat(const char* id, double value) = 0;
    virtual tresult getFloat(const char* id, double* value) = 0;
    virtual tresult setString(const char* id, const wchar_t* text) = 0;
    // The size is in bytes, not characters: a String128 is passed as 256.
    virtual tresult getString(const char* id, wchar_t* text, std::uint32_t sizeInBytes) = 0;
    virtual tresult setBinary(const char* id, const void* data, std::uint32_t sizeInBytes) = 0;
    virtual tresult getBinary(const char* id, const void** data, std::uint32_t* sizeInBytes) = 0;
};

struct IMessage : FUnknown {
    static constexpr TUID iid = MakeTUID(0x936F033B, 0xC6C047DB, 0xBB0882F8, 0x13C1E613);

    virtual const char* GetMessageID() = 0;
    virtual void SetMessageID(const char* id) = 0;
    virtual IAttributeList* GetAttributes() = 0;
};

struct IConnectionPoint : FUnknown {
    static constexpr TUID iid = MakeTUID(0x70A4156F, 0x6E6E4026, 0x989148BF, 0xAA60D8D1);

    virtual tresult connect(IConnectionPoint* other) = 0;
    virtual tresult disconnect(IConnectionPoint* other) = 0;
    virtual tresult notify(IMessage* message) = 0;
};

struct IHostApplication : FUnknown {
    static constexpr TUID iid = MakeTUID(0x58E595CC, 0xDB2D4969, 0x8B6AAF8C, 0x36A664E5);

    // As a parameter, String128 is just a wchar_t pointer. The compiler doesn't check the length,
    // so the caller must bring room for 128 characters.
    virtual tresult GetName(String128 name) = 0;
    virtual tresult CreateInstance(const TUID& classID, const TUID& interfaceID, void** object) = 0;
};

} // namespace rb
