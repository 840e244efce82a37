#pragma once

#include "plugin/vst3/Vst3Object.h"
#include "runtime/ByteReader.h"

#include <map>
#include <string>
#include <variant>

namespace rb {

/// Named values of four kinds. Names are case-sensitive, and each has one value: a getter of another kind fails.
class TVST3AttributeList final : public TVst3Object<IAttributeList> {
public:
    tresult setInt(const char* id, std::int64_t value) override;
    tresult getInt(const char* id, std::int64_t* value) override;
    tresult setFloat(const char* id, double value) override;
    tresult getFloat(const char* id, double* value) override;
    tresult setString(const char* id, const wchar_t* text) override;
    /// A text that fills the buffer has no terminator.
    tresult getString(const char* id, wchar_t* text, std::uint32_t sizeInBytes) override;
    tresult setBinary(const char* id, const void* data, std::uint32_t sizeInBytes) override;
    /// The bytes stay the list's.
    tresult getBinary(const char* id, const void** data, std::uint32_t* sizeInBytes) override;

private:
    template <typename Value, typename... Args>
    tresult Set(const char* id, Args... args);
    template <typename Value, typename Receiver>
    tresult Get(const char* id, Receiver receiver) const;

    std::map<std::string, std::variant<std::int64_t, double, std::wstring, TBytes>, std::less<>> FAttributes;
};

/// What the two halves of a plugin send each other. They have the host make it.
class TVST3Message final : public TVst3Object<IMessage> {
public:
    const char* GetMessageID() override { return FID.c_str(); }
    void SetMessageID(const char* id) override { FID = id ? id : ""; }
    /// Adds no reference.
    IAttributeList* GetAttributes() override { return FAttributes.Get(); }

private:
    std::string FID;
    TInterfacePtr<TVST3AttributeList> FAttributes = MakeVst3Object<TVST3AttributeList>();
};

} // namespace rb
