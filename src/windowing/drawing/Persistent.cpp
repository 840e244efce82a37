/*
 * Implements assignment in two steps: the destination is asked first, then the source through
 * AssignTo, and if neither takes it on, the error names both classes.
 */
#include "windowing/drawing/Persistent.h"

#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace rb {
namespace {

std::wstring ClassNameOf(const TPersistent& object) {
    const char* const mangled = typeid(object).name();
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and
    // then the mangled name is used. "rb::TFont" is reported as "TFont".
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return ReplaceAll(FromUtf8(name ? name.get() : mangled), L"rb::", L"");
}

[[noreturn]] void RaiseAssignError(std::wstring_view sourceName, const TPersistent& dest) {
    throw EConvertError(Format(L"Cannot assign a %s to a %s", sourceName, ClassNameOf(dest)));
}

} // namespace

void TPersistent::Assign(const TPersistent* source) {
    if (!source)
        RaiseAssignError(L"null", *this);
    // A class's AssignTo must not call Assign on the destination with itself again, or the two
    // would recurse.
    source->AssignTo(*this);
}

void TPersistent::AssignTo(TPersistent& dest) const {
    RaiseAssignError(ClassNameOf(*this), dest);
}

} // namespace rb
