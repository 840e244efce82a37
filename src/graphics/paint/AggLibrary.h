#pragma once

#include "graphics/paint/VectorEngine.h"

#include <memory>

namespace rb {

struct TVectorEngineDeleter {
    void operator()(IVectorEngine* engine) const { engine->Free(); }
};
using TVectorEnginePtr = std::unique_ptr<IVectorEngine, TVectorEngineDeleter>;

/// The rasteriser's factory; null while it is not bound.
extern TAggCreateInstance AggCreateInstance;

/// Looks the factory up in the primitive library, which must have been loaded before.
void BindAggLibrary();
void UnbindAggLibrary();

/// A new rasteriser for the bitmap, not yet attached to pixels. Raises when the factory is not bound.
TVectorEnginePtr CreateVectorEngine(void* bitmap);

} // namespace rb
