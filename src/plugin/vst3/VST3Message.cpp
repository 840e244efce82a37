/*
 * Keeps a message's attributes in a map from id to a value of one of several types. The typed
 * setters and getters all pass through Set and Get, which handle ids, replacement and type checks
 * in one place.
 */
#include "plugin/vst3/VST3Message.h"

namespace rb {

template <typename Value, typename... Args>
tresult TVST3AttributeList::Set(const char* id, Args... args) {
    return AnswerPlugin(L"TVST3AttributeList", [&] {
        // Setting an id again replaces its value, even one of another type. A null id counts as
        // the empty one, here and in Get.
        FAttributes.insert_or_assign(id ? id : "", Value(args...));
        return kResultOk;
    });
}

template <typename Value, typename Receiver>
tresult TVST3AttributeList::Get(const char* id, Receiver receiver) const {
    const auto entry = FAttributes.find(id ? id : "");
    // The type must match exactly: after setInt, getFloat with the same id answers kResultFalse
    // and leaves the caller's value alone.
    const Value* const value = entry != FAttributes.end() ? std::get_if<Value>(&entry->second) : nullptr;
    if (!value)
        return kResultFalse;
    receiver(*value);
    return kResultOk;
}

tresult TVST3AttributeList::setInt(const char* id, std::int64_t value) {
    return Set<std::int64_t>(id, value);
}

tresult TVST3AttributeList::getInt(const char* id, std::int64_t* value) {
    return Get<std::int64_t>(id, [=](std::int64_t stored) { StoreResult(value, stored); });
}

tresult TVST3AttributeList::setFloat(const char* id, double value) {
    return Set<double>(id, value);
}

tresult TVST3AttributeList::getFloat(const char* id, double* value) {
    return Get<double>(id, [=](double stored) { StoreResult(value, stored); });
}

tresult TVST3AttributeList::setString(const char* id, const wchar_t* text) {
    return Set<std::wstring>(id, text ? text : L"");
}

tresult TVST3AttributeList::getString(const char* id, wchar_t* text, std::uint32_t sizeInBytes) {
    if (!text)
        return kInvalidArgument;
    return Get<std::wstring>(id, [=](const std::wstring& stored) {
        // Clearing the buffer first supplies the terminator, which copy does not write: in ten
        // bytes with two-byte characters, "gain" takes four places and the fifth stays zero.
        std::memset(text, 0, sizeInBytes);
        stored.copy(text, sizeInBytes / sizeof(wchar_t));
    });
}

tresult TVST3AttributeList::setBinary(const char* id, const void* data, std::uint32_t sizeInBytes) {
    const auto* const bytes = static_cast<const std::uint8_t*>(data);
    // Null data makes an empty range whatever size is claimed, so nothing is read from it.
    return Set<TBytes>(id, bytes, bytes ? bytes + sizeInBytes : bytes);
}

tresult TVST3AttributeList::getBinary(const char* id, const void** data, std::uint32_t* sizeInBytes) {
    return Get<TBytes>(id, [=](const TBytes& stored) {
        // The plugin gets a pointer into the stored bytes, not a copy, so it lasts only until that
        // attribute is replaced or the list goes.
        StoreResult(data, stored.data());
        StoreResult(sizeInBytes, static_cast<std::uint32_t>(stored.size()));
    });
}

} // namespace rb
