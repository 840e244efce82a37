/*
 * Looks up the rasteriser's factory in the primitive library and wraps each engine it makes in an
 * owning pointer.
 */
#include "graphics/paint/AggLibrary.h"

#include "foundation/Primitives.h"
#include "runtime/Exceptions.h"

namespace rb {

TAggCreateInstance AggCreateInstance = nullptr;

void BindAggLibrary() {
    UnbindAggLibrary();
    if (const HMODULE library = GetIppLibraryHandle()) {
        void* const entry = reinterpret_cast<void*>(GetProcAddress(library, "AggCreateInstance"));
        AggCreateInstance = reinterpret_cast<TAggCreateInstance>(entry);
    }
}

void UnbindAggLibrary() {
    AggCreateInstance = nullptr;
}

TVectorEnginePtr CreateVectorEngine(void* bitmap) {
    TVectorEnginePtr engine(AggCreateInstance ? AggCreateInstance(bitmap) : nullptr);
    // An unbound factory and a factory that returns null end in the same exception, so callers
    // never receive a null engine.
    if (!engine)
        throw EOutOfResources(L"The vector rasteriser of sigprim.dll is not available");
    return engine;
}

} // namespace rb
