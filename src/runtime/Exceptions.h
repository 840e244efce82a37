#pragma once

#include <exception>
#include <string>

namespace rb {

/// Root of the system's errors. The message is meant for a log or for the user.
class Exception : public std::exception {
public:
    explicit Exception(std::wstring message);

    const std::wstring& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    std::wstring FMessage;
    std::string FUtf8;
};

/// An error class that adds nothing to its base but a type to catch.
template <typename Tag, typename Base = Exception>
class EKind : public Base {
public:
    using Base::Base;
};

using EConvertError = EKind<struct TConvertTag>;
using EListError = EKind<struct TListTag>;
using EStringListError = EKind<struct TStringListTag>;
using EInvalidOperation = EKind<struct TInvalidOperationTag>;
using EInvalidGraphic = EKind<struct TInvalidGraphicTag>;
using EOutOfResources = EKind<struct TOutOfResourcesTag>;
using EOSError = EKind<struct TOSTag>;
using ERegistryException = EKind<struct TRegistryTag>;
using EStreamError = EKind<struct TStreamTag>;
using EReadError = EKind<struct TReadTag, EStreamError>;
using EWriteError = EKind<struct TWriteTag, EStreamError>;
using EFOpenError = EKind<struct TOpenTag, EStreamError>;
using EFCreateError = EKind<struct TCreateTag, EStreamError>;

/// The message of any exception, also of one that is not ours. In a catch block the default is the caught one.
std::wstring ExceptionMessage(const std::exception_ptr& exception = std::current_exception());

} // namespace rb
